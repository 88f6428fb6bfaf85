#pragma once
// Test support (included by tests only): an analytic field in place of the
// physics module's colliders. Planes and axis-aligned boxes, each on a layer
// and with an optional game object, answer FieldQuery's ray and sphere
// casts; the stand-in natives give the layer numbers of the game's field
// layers ("Ground" 10, "Marker" 12, "Field" 13, any other name -1) and a
// game object's FieldSurface (the one the test attached, or null).
//
// A binding wrapper keeps the first native it resolves, so every test of
// the executable goes through these same natives; they read the field
// installed now. Install in SetUp, Uninstall in TearDown.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/FieldSurface.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/GameObject.h"

namespace AnalyticFieldTesting
{
struct Collider
{
    bool box;
    // A plane: a point and its unit normal (both sides are solid faces).
    NuvexEngine::Vector3 point;
    NuvexEngine::Vector3 normal;
    // A box: its corners.
    NuvexEngine::Vector3 min;
    NuvexEngine::Vector3 max;
    int32_t layer;
    NuvexEngine::GameObject* object;
};

class AnalyticField
{
public:
    static AnalyticField*& Current()
    {
        static AnalyticField* s_Current = nullptr;
        return s_Current;
    }

    void Install()
    {
        Current() = this;
        Game::FieldQuery::SetCast(&Cast);
        InstallNatives();
    }
    // The natives alone: layer names resolve and no game object has a
    // surface, with or without a field.
    static void InstallNatives()
    {
        AddInternalCall("NuvexEngine.LayerMask::NameToLayer(System.String)", reinterpret_cast<const void*>(&NameToLayer));
        AddInternalCall("NuvexEngine.GameObject::GetComponentFastPath(System.Type,System.IntPtr)", reinterpret_cast<const void*>(&GetComponentFastPath));
    }
    // A scene stand-in of the same executable answers its own components
    // first (null: none).
    using ComponentLookup = ScriptingObjectPtr (*)(ScriptingObjectPtr gameObject, ScriptingObjectPtr type);
    static ComponentLookup& ComponentHook()
    {
        static ComponentLookup s_Hook = nullptr;
        return s_Hook;
    }
    void Uninstall()
    {
        Game::FieldQuery::SetCast(nullptr);
        Current() = nullptr;
    }

    void AddPlane(NuvexEngine::Vector3 point, NuvexEngine::Vector3 normal, int32_t layer, NuvexEngine::GameObject* object = nullptr)
    {
        m_Colliders.push_back(Collider{false, point, NuvexEngine::Vector3::Normalize(normal), {}, {}, layer, object});
    }
    void AddBox(NuvexEngine::Vector3 min, NuvexEngine::Vector3 max, int32_t layer, NuvexEngine::GameObject* object = nullptr)
    {
        m_Colliders.push_back(Collider{true, {}, {}, min, max, layer, object});
    }
    // A live game object (its native pointer a marker nobody reads
    // through), with a FieldSurface of the kind and value when asked.
    NuvexEngine::GameObject* NewObject(bool withSurface, int32_t kind = 0, int32_t value = 0)
    {
        auto* object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        object->m_CachedPtr = this;
        m_Held.push_back(ScriptingGCHandleNew(object, false));
        if (withSurface)
        {
            auto* surface = static_cast<Game::FieldSurface*>(ScriptingObjectNew(ScriptingClassOf<Game::FieldSurface>()));
            surface->m_CachedPtr = this;
            surface->m_Kind = kind;
            surface->m_Value = value;
            m_Held.push_back(ScriptingGCHandleNew(surface, false));
            m_Surfaces[object] = surface;
        }
        return object;
    }
    ~AnalyticField()
    {
        for (ScriptingGCHandle handle : m_Held)
            ScriptingGCHandleFree(handle);
        if (Current() == this)
            Uninstall();
    }
    AnalyticField() = default;
    AnalyticField(const AnalyticField&) = delete;
    AnalyticField& operator=(const AnalyticField&) = delete;

    // Every cast asked of the field: "ray|sphere(r) origin -> direction max mask"
    // (while recordCasts holds; a benchmark turns it off).
    std::vector<std::string> casts;
    bool recordCasts = true;

private:
    std::vector<Collider> m_Colliders;
    std::map<NuvexEngine::GameObject*, Game::FieldSurface*> m_Surfaces;
    std::vector<ScriptingGCHandle> m_Held;

    static std::string Text(const NuvexEngine::Vector3& v)
    {
        char text[96];
        std::snprintf(text, sizeof(text), "(%g,%g,%g)", v.x, v.y, v.z);
        return text;
    }

    static int32_t NameToLayer(ScriptingStringPtr name)
    {
        const std::string text = name != nullptr ? ScriptingStringToUtf8(name) : std::string();
        if (text == "Ground")
            return 10;
        if (text == "Marker")
            return 12;
        if (text == "Field")
            return 13;
        return -1;
    }

    static void GetComponentFastPath(ScriptingObjectPtr self, ScriptingObjectPtr type, void* slotEnd)
    {
        ScriptingObjectPtr* slot = static_cast<ScriptingObjectPtr*>(slotEnd) - 1;
        *slot = nullptr;
        if (ComponentHook() != nullptr)
        {
            *slot = ComponentHook()(self, type);
            if (*slot != nullptr)
                return;
        }
        AnalyticField* field = Current();
        if (field == nullptr)
            return;
        auto it = field->m_Surfaces.find(static_cast<NuvexEngine::GameObject*>(self));
        if (it != field->m_Surfaces.end())
            *slot = it->second;
    }

    // The entry distance of a ray into a plane or box grown by the radius,
    // with the surface normal there; false when it does not enter within
    // [0, maxDistance].
    static bool Enter(const Collider& c, const NuvexEngine::Vector3& o, float radius, const NuvexEngine::Vector3& d, float maxDistance, float& t,
                      NuvexEngine::Vector3& normal)
    {
        if (!c.box)
        {
            const float denom = NuvexEngine::Vector3::Dot(d, c.normal);
            const float side = NuvexEngine::Vector3::Dot(o - c.point, c.normal) >= 0.0f ? 1.0f : -1.0f;
            if (denom == 0.0f || denom * side > 0.0f)
                return false;
            const NuvexEngine::Vector3 shifted = c.point + c.normal * (side * radius);
            t = NuvexEngine::Vector3::Dot(shifted - o, c.normal) / denom;
            normal = c.normal * side;
            return t >= 0.0f && t <= maxDistance;
        }
        float tEnter = -1e30f;
        float tExit = 1e30f;
        int axisEnter = -1;
        for (int axis = 0; axis < 3; ++axis)
        {
            const float lo = c.min[axis] - radius;
            const float hi = c.max[axis] + radius;
            if (d[axis] == 0.0f)
            {
                if (o[axis] < lo || o[axis] > hi)
                    return false;
                continue;
            }
            float t0 = (lo - o[axis]) / d[axis];
            float t1 = (hi - o[axis]) / d[axis];
            if (t0 > t1)
                std::swap(t0, t1);
            if (t0 > tEnter)
            {
                tEnter = t0;
                axisEnter = axis;
            }
            if (t1 < tExit)
                tExit = t1;
        }
        // A cast that starts inside a box does not hit it.
        if (tEnter > tExit || tEnter < 0.0f || tEnter > maxDistance || axisEnter < 0)
            return false;
        t = tEnter;
        normal = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
        normal[axisEnter] = d[axisEnter] > 0.0f ? -1.0f : 1.0f;
        return true;
    }

    static bool Cast(const NuvexEngine::Vector3& origin, float radius, const NuvexEngine::Vector3& direction, float maxDistance, int32_t mask,
                     Game::FieldHit& hit)
    {
        AnalyticField* field = Current();
        if (field == nullptr)
            return false;
        if (field->recordCasts)
            field->Note(origin, radius, direction, maxDistance, mask);
        bool found = false;
        for (const Collider& c : field->m_Colliders)
        {
            if ((static_cast<uint32_t>(mask) & (1u << (static_cast<uint32_t>(c.layer) & 31u))) == 0)
                continue;
            float t = 0.0f;
            NuvexEngine::Vector3 normal;
            if (!Enter(c, origin, radius, direction, maxDistance, t, normal))
                continue;
            if (found && t >= hit.distance)
                continue;
            found = true;
            hit.distance = t;
            hit.normal = normal;
            hit.point = origin + direction * t - normal * radius;
            hit.object = c.object;
        }
        return found;
    }

    void Note(const NuvexEngine::Vector3& origin, float radius, const NuvexEngine::Vector3& direction, float maxDistance, int32_t mask)
    {
        char kind[32];
        if (radius > 0.0f)
            std::snprintf(kind, sizeof(kind), "sphere(%g) ", radius);
        else
            std::snprintf(kind, sizeof(kind), "ray ");
        char tail[48];
        std::snprintf(tail, sizeof(tail), " %.2f %#x", maxDistance, static_cast<unsigned>(mask));
        casts.push_back(kind + Text(origin) + " -> " + Text(direction) + tail);
    }
};
}  // namespace AnalyticFieldTesting
