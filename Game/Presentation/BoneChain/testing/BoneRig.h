#pragma once
// Test support: a small transform hierarchy standing in for the engine's,
// enough for the look-at chain and the limb chains. Each node has a parent,
// a local position, rotation and scale; world values are composed through
// the parents (scales per axis, which is exact for the uniform scales the
// tests use). The engine's Transform position, rotation, scale and parent
// natives, Component.transform (for components the rig owns) and the frame
// time answer from the rig; the quaternion natives are the engine's own.
// A binding keeps the first native it resolves for the whole executable,
// so every test of the executable goes through this one rig.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>
#include "Runtime/ScriptBindings/MathBindings.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Transform.h"

namespace BoneRigTesting
{
using NuvexEngine::Quaternion;
using NuvexEngine::Transform;
using NuvexEngine::Vector3;

struct RigNode
{
    int parent;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;
    Transform* transform;
    ScriptingGCHandle handle;
};

inline int g_BoneRigLiveMarker = 0;

inline std::vector<RigNode>& Nodes()
{
    static std::vector<RigNode> s_Nodes;
    return s_Nodes;
}
inline std::unordered_map<const void*, int>& NodeOf()
{
    static std::unordered_map<const void*, int> s_Index;
    return s_Index;
}
inline float& DeltaTime()
{
    static float s_DeltaTime = 0.02f;
    return s_DeltaTime;
}

inline Quaternion Conjugate(const Quaternion& q)
{
    return Quaternion(-q.x, -q.y, -q.z, q.w);
}

inline int Find(ScriptingObjectPtr transform)
{
    auto found = NodeOf().find(transform);
    EXPECT_NE(found, NodeOf().end()) << "a transform outside the rig";
    return found == NodeOf().end() ? 0 : found->second;
}

inline Quaternion WorldRotation(int node)
{
    const RigNode& n = Nodes()[node];
    return n.parent < 0 ? n.localRotation : WorldRotation(n.parent) * n.localRotation;
}
inline Vector3 WorldScale(int node)
{
    const RigNode& n = Nodes()[node];
    return n.parent < 0 ? n.localScale : Vector3::Scale(WorldScale(n.parent), n.localScale);
}
inline Vector3 WorldPosition(int node)
{
    const RigNode& n = Nodes()[node];
    if (n.parent < 0)
        return n.localPosition;
    return WorldPosition(n.parent) + WorldRotation(n.parent) * Vector3::Scale(WorldScale(n.parent), n.localPosition);
}

// The natives.
inline void RigGetPosition(ScriptingObjectPtr self, Vector3* out)
{
    *out = WorldPosition(Find(self));
}
inline void RigSetPosition(ScriptingObjectPtr self, const Vector3* value)
{
    RigNode& n = Nodes()[Find(self)];
    if (n.parent < 0)
    {
        n.localPosition = *value;
        return;
    }
    const Vector3 local = Conjugate(WorldRotation(n.parent)) * (*value - WorldPosition(n.parent));
    const Vector3 scale = WorldScale(n.parent);
    n.localPosition = Vector3(local.x / scale.x, local.y / scale.y, local.z / scale.z);
}
inline void RigGetRotation(ScriptingObjectPtr self, Quaternion* out)
{
    *out = WorldRotation(Find(self));
}
inline void RigSetRotation(ScriptingObjectPtr self, const Quaternion* value)
{
    RigNode& n = Nodes()[Find(self)];
    n.localRotation = n.parent < 0 ? *value : Conjugate(WorldRotation(n.parent)) * *value;
}
inline void RigGetLocalRotation(ScriptingObjectPtr self, Quaternion* out)
{
    *out = Nodes()[Find(self)].localRotation;
}
inline void RigSetLocalRotation(ScriptingObjectPtr self, const Quaternion* value)
{
    Nodes()[Find(self)].localRotation = *value;
}
inline void RigGetLocalScale(ScriptingObjectPtr self, Vector3* out)
{
    *out = Nodes()[Find(self)].localScale;
}
inline void RigSetLocalScale(ScriptingObjectPtr self, const Vector3* value)
{
    Nodes()[Find(self)].localScale = *value;
}
inline ScriptingObjectPtr RigGetParent(ScriptingObjectPtr self)
{
    const int parent = Nodes()[Find(self)].parent;
    return parent < 0 ? nullptr : Nodes()[parent].transform;
}
inline ScriptingObjectPtr RigComponentTransform(ScriptingObjectPtr component)
{
    return Nodes()[Find(component)].transform;
}
inline float RigDeltaTime()
{
    return DeltaTime();
}

// Empties the rig (every node's transform released) and installs the
// natives.
inline void Reset()
{
    for (RigNode& n : Nodes())
        ScriptingGCHandleFree(n.handle);
    Nodes().clear();
    NodeOf().clear();
    DeltaTime() = 0.02f;
    RegisterMathInternalCalls();
    const std::pair<const char*, const void*> natives[] = {
        {"NuvexEngine.Transform::get_position_Injected", reinterpret_cast<const void*>(&RigGetPosition)},
        {"NuvexEngine.Transform::set_position_Injected", reinterpret_cast<const void*>(&RigSetPosition)},
        {"NuvexEngine.Transform::get_rotation_Injected", reinterpret_cast<const void*>(&RigGetRotation)},
        {"NuvexEngine.Transform::set_rotation_Injected", reinterpret_cast<const void*>(&RigSetRotation)},
        {"NuvexEngine.Transform::get_localRotation_Injected", reinterpret_cast<const void*>(&RigGetLocalRotation)},
        {"NuvexEngine.Transform::set_localRotation_Injected", reinterpret_cast<const void*>(&RigSetLocalRotation)},
        {"NuvexEngine.Transform::get_localScale_Injected", reinterpret_cast<const void*>(&RigGetLocalScale)},
        {"NuvexEngine.Transform::set_localScale_Injected", reinterpret_cast<const void*>(&RigSetLocalScale)},
        {"NuvexEngine.Transform::GetParent", reinterpret_cast<const void*>(&RigGetParent)},
        {"NuvexEngine.Component::get_transform", reinterpret_cast<const void*>(&RigComponentTransform)},
        {"NuvexEngine.Time::get_deltaTime", reinterpret_cast<const void*>(&RigDeltaTime)},
    };
    for (const auto& native : natives)
        AddInternalCall(native.first, native.second);
}

// A new node under `parent` (-1 for a root); answers its index.
inline int Add(int parent, const Vector3& localPosition, const Quaternion& localRotation = Quaternion::get_identity())
{
    Transform* transform = static_cast<Transform*>(ScriptingObjectNew(ScriptingClassOf<Transform>()));
    transform->m_CachedPtr = &g_BoneRigLiveMarker;
    Nodes().push_back({parent, localPosition, localRotation, Vector3::get_one(), transform, ScriptingGCHandleNew(transform, false)});
    const int index = static_cast<int>(Nodes().size()) - 1;
    NodeOf()[transform] = index;
    return index;
}
inline Transform* T(int node)
{
    return Nodes()[node].transform;
}
// Makes `component.transform` answer the node's transform.
inline void Own(ScriptingObjectPtr component, int node)
{
    NodeOf()[component] = node;
}

// A rotation of `degrees` about world up (+y turns +z towards +x).
inline Quaternion Yaw(float degrees)
{
    const float half = degrees * 0.017453292f * 0.5f;
    return Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

// Checks, within `tolerance`.
inline void ExpectVector(const Vector3& expected, const Vector3& got, float tolerance, const std::string& what)
{
    EXPECT_NEAR(expected.x, got.x, tolerance) << what << ".x";
    EXPECT_NEAR(expected.y, got.y, tolerance) << what << ".y";
    EXPECT_NEAR(expected.z, got.z, tolerance) << what << ".z";
}
// The same rotation (q and -q are one rotation): the angle between them is
// below `degrees`.
inline void ExpectRotation(const Quaternion& expected, const Quaternion& got, float degrees, const std::string& what)
{
    // From the chord between the two unit quaternions (the nearer of q and
    // -q), in double: an arc cosine of a float dot product cannot tell
    // rotations apart below a few hundredths of a degree.
    double same = 0.0;
    double opposite = 0.0;
    const float e[] = {expected.x, expected.y, expected.z, expected.w};
    const float g[] = {got.x, got.y, got.z, got.w};
    for (int i = 0; i < 4; ++i)
    {
        same += (static_cast<double>(e[i]) - g[i]) * (static_cast<double>(e[i]) - g[i]);
        opposite += (static_cast<double>(e[i]) + g[i]) * (static_cast<double>(e[i]) + g[i]);
    }
    const double chord = std::sqrt(std::fmin(same, opposite));
    const double angle = 4.0 * std::asin(std::fmin(chord * 0.5, 1.0)) * 57.29577951308232;
    EXPECT_LT(angle, degrees) << what << ": (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w << "), expected (" << expected.x
                              << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}
}  // namespace BoneRigTesting
