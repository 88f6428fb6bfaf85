#pragma once
// Test support (included by tests only): a small scene in place of the
// engine's objects, for the ball and its trajectory. Game objects with
// transforms (name, parent, local position, rotation and scale, active flag)
// and components attached to them answer the natives the ball reaches
// through the script API: finding objects and children, parenting, world
// and local poses, LookAt, activation and GetComponent.
//
// A binding wrapper keeps the first native it resolves for the whole test
// executable, so the natives here are the only ones of their names: the
// other stand-ins of the executable reach them through hooks (the model
// transforms of the actors, the analytic field's FieldSurface lookup, the
// shared transform natives of ModelTransforms.h).
// A component outside the scene answers the scene's fallback transform
// (FallbackTransform), whose world position is FallbackPosition.
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "Game/Match/Actors/testing/ModelTransforms.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Transform.h"

namespace BallSceneTesting
{
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

struct Node
{
    NuvexEngine::GameObject* object = nullptr;
    NuvexEngine::Transform* transform = nullptr;
    std::string name;
    Node* parent = nullptr;
    Vector3 localPosition = Vector3(0, 0, 0);
    Quaternion localRotation = Quaternion(0, 0, 0, 1);
    Vector3 localScale = Vector3(1, 1, 1);
    bool active = true;
    std::vector<NuvexEngine::Component*> components;
};

inline int g_BallSceneLiveMarker = 0;

inline Quaternion BallSceneConjugate(const Quaternion& q)
{
    return Quaternion(-q.x, -q.y, -q.z, q.w);
}

// The rotation whose forward (0, 0, 1) is `forward` (up kept vertical).
inline Quaternion BallSceneLookRotation(Vector3 forward)
{
    const float length = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
    if (length < 1e-6f)
        return Quaternion(0, 0, 0, 1);
    forward = forward * (1.0f / length);
    const float yaw = std::atan2(forward.x, forward.z);
    const float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, forward.y)));
    const Quaternion qYaw(0.0f, std::sin(yaw * 0.5f), 0.0f, std::cos(yaw * 0.5f));
    const Quaternion qPitch(std::sin(pitch * 0.5f), 0.0f, 0.0f, std::cos(pitch * 0.5f));
    return qYaw * qPitch;
}

class BallScene
{
public:
    static BallScene*& Current()
    {
        static BallScene* s_Current = nullptr;
        return s_Current;
    }
    // The transform and world position of components outside the scene.
    static NuvexEngine::Transform*& FallbackTransform()
    {
        static NuvexEngine::Transform* s_Transform = nullptr;
        return s_Transform;
    }
    static Vector3& FallbackPosition()
    {
        static Vector3 s_Position;
        return s_Position;
    }

    BallScene() = default;
    BallScene(const BallScene&) = delete;
    BallScene& operator=(const BallScene&) = delete;
    ~BallScene()
    {
        for (ScriptingGCHandle handle : m_Held)
            ScriptingGCHandleFree(handle);
        for (Node* node : m_Nodes)
            delete node;
        if (Current() == this)
            Uninstall();
    }

    void Install()
    {
        Current() = this;
        InstallNatives();
    }
    void Uninstall()
    {
        Current() = nullptr;
        ActorTesting::ModelTransformOverride() = nullptr;
        AnalyticFieldTesting::AnalyticField::ComponentHook() = nullptr;
    }

    // Every native of the scene; components outside a scene answer the
    // fallback transform.
    static void InstallNatives()
    {
        ActorTesting::InstallModelTransforms();
        ActorTesting::ModelTransformOverride() = &TransformOfObject;
        AnalyticFieldTesting::AnalyticField::InstallNatives();
        AnalyticFieldTesting::AnalyticField::ComponentHook() = &ComponentOf;
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Component::get_transform()", reinterpret_cast<const void*>(&ComponentTransform)},
            {"NuvexEngine.Component::get_gameObject()", reinterpret_cast<const void*>(&ComponentObject)},
            {"NuvexEngine.GameObject::Find(System.String)", reinterpret_cast<const void*>(&Find)},
            {"NuvexEngine.GameObject::SetActive(System.Boolean)", reinterpret_cast<const void*>(&SetActive)},
            {"NuvexEngine.GameObject::get_activeSelf()", reinterpret_cast<const void*>(&ActiveSelf)},
            {"NuvexEngine.GameObject::Internal_CreateGameObject(NuvexEngine.GameObject,System.String)", reinterpret_cast<const void*>(&CreateObject)},
            {"NuvexEngine.Object::Destroy(NuvexEngine.Object,System.Single)", reinterpret_cast<const void*>(&DestroyObject)},
            {"NuvexEngine.Transform::FindRelativeTransformWithPath(NuvexEngine.Transform,System.String,System.Boolean)",
             reinterpret_cast<const void*>(&FindChild)},
            {"NuvexEngine.Transform::GetParent()", reinterpret_cast<const void*>(&GetParent)},
            {"NuvexEngine.Transform::SetParent(NuvexEngine.Transform,System.Boolean)", reinterpret_cast<const void*>(&SetParent)},
            {"NuvexEngine.Transform::set_position_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&SetPosition)},
            {"NuvexEngine.Transform::set_localPosition_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&SetLocalPosition)},
            {"NuvexEngine.Transform::set_localRotation_Injected(NuvexEngine.Quaternion&)", reinterpret_cast<const void*>(&SetLocalRotation)},
            {"NuvexEngine.Transform::get_localScale_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&GetLocalScale)},
            {"NuvexEngine.Transform::set_localScale_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&SetLocalScale)},
            {"NuvexEngine.Transform::Internal_LookAt_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&LookAt)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
        ActorTesting::InstallSharedTransformNatives();
        ActorTesting::TransformHooks().getPosition = &GetPosition;
        ActorTesting::TransformHooks().getRotation = &GetRotation;
        ActorTesting::TransformHooks().lookRotation = &LookRotation;
        ActorTesting::TransformHooks().setRotation = &SetRotation;
        if (FallbackTransform() == nullptr)
        {
            FallbackTransform() = static_cast<NuvexEngine::Transform*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Transform>()));
            FallbackTransform()->m_CachedPtr = &g_BallSceneLiveMarker;
            ScriptingGCHandleNew(FallbackTransform(), false);
        }
    }

    // A live game object with its transform, under parent when given.
    Node* NewObject(const std::string& name, Node* parent = nullptr)
    {
        Node* node = new Node();
        node->name = name;
        node->parent = parent;
        node->object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        node->transform = static_cast<NuvexEngine::Transform*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Transform>()));
        node->object->m_CachedPtr = &g_BallSceneLiveMarker;
        node->transform->m_CachedPtr = &g_BallSceneLiveMarker;
        m_Held.push_back(ScriptingGCHandleNew(node->object, false));
        m_Held.push_back(ScriptingGCHandleNew(node->transform, false));
        m_Nodes.push_back(node);
        m_ByObject[node->object] = node;
        m_ByTransform[node->transform] = node;
        return node;
    }
    // Attaches a live component (made here when null) of class T.
    template<class T>
    T* AddComponent(Node* node, T* component = nullptr)
    {
        if (component == nullptr)
            component = static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
        component->m_CachedPtr = &g_BallSceneLiveMarker;
        m_Held.push_back(ScriptingGCHandleNew(component, false));
        node->components.push_back(component);
        m_ByComponent[component] = node;
        return component;
    }
    Node* NodeOf(ScriptingObjectPtr objectOrTransform)
    {
        auto it = m_ByObject.find(objectOrTransform);
        if (it != m_ByObject.end())
            return it->second;
        auto jt = m_ByTransform.find(objectOrTransform);
        return jt != m_ByTransform.end() ? jt->second : nullptr;
    }
    // The world pose of a node.
    static Vector3 WorldPosition(const Node* node)
    {
        if (node->parent == nullptr)
            return node->localPosition;
        const Vector3 scaled = Vector3::Scale(WorldScale(node->parent), node->localPosition);
        return WorldPosition(node->parent) + WorldRotation(node->parent) * scaled;
    }
    static Quaternion WorldRotation(const Node* node)
    {
        return node->parent == nullptr ? node->localRotation : WorldRotation(node->parent) * node->localRotation;
    }
    static Vector3 WorldScale(const Node* node)
    {
        return node->parent == nullptr ? node->localScale : Vector3::Scale(WorldScale(node->parent), node->localScale);
    }
    static void SetWorldPosition(Node* node, const Vector3& world)
    {
        if (node->parent == nullptr)
        {
            node->localPosition = world;
            return;
        }
        const Vector3 scale = WorldScale(node->parent);
        const Vector3 local = BallSceneConjugate(WorldRotation(node->parent)) * (world - WorldPosition(node->parent));
        node->localPosition = Vector3(local.x / scale.x, local.y / scale.y, local.z / scale.z);
    }

    // Objects destroyed through Object.Destroy.
    std::vector<std::string> destroyed;
    // Every node, in the order made.
    const std::vector<Node*>& Nodes() const { return m_Nodes; }

private:
    std::vector<Node*> m_Nodes;
    std::map<ScriptingObjectPtr, Node*> m_ByObject;
    std::map<ScriptingObjectPtr, Node*> m_ByTransform;
    std::map<ScriptingObjectPtr, Node*> m_ByComponent;
    std::vector<ScriptingGCHandle> m_Held;

    static Node* Lookup(ScriptingObjectPtr object)
    {
        BallScene* scene = Current();
        return scene != nullptr ? scene->NodeOf(object) : nullptr;
    }
    static ScriptingObjectPtr TransformOfObject(ScriptingObjectPtr object)
    {
        Node* node = Lookup(object);
        return node != nullptr ? node->transform : nullptr;
    }
    static ScriptingObjectPtr ComponentOf(ScriptingObjectPtr object, ScriptingObjectPtr type)
    {
        Node* node = Lookup(object);
        if (node == nullptr)
            return nullptr;
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
        for (NuvexEngine::Component* component : node->components)
        {
            ScriptingClassPtr own = ScriptingObjectGetClass(component);
            if (own == klass || ScriptingClassIsSubclassOf(own, klass))
                return component;
        }
        return nullptr;
    }
    static Node* ComponentNode(ScriptingObjectPtr component)
    {
        BallScene* scene = Current();
        if (scene == nullptr)
            return nullptr;
        auto it = scene->m_ByComponent.find(component);
        if (it != scene->m_ByComponent.end())
            return it->second;
        return scene->NodeOf(component);
    }
    static ScriptingObjectPtr ComponentTransform(ScriptingObjectPtr component)
    {
        Node* node = ComponentNode(component);
        return node != nullptr ? static_cast<ScriptingObjectPtr>(node->transform) : FallbackTransform();
    }
    static ScriptingObjectPtr ComponentObject(ScriptingObjectPtr component)
    {
        Node* node = ComponentNode(component);
        return node != nullptr ? node->object : nullptr;
    }
    static ScriptingObjectPtr Find(ScriptingStringPtr name)
    {
        BallScene* scene = Current();
        if (scene == nullptr || name == nullptr)
            return nullptr;
        const std::string wanted = ScriptingStringToUtf8(name);
        for (Node* node : scene->m_Nodes)
        {
            if (node->name == wanted && node->active)
                return node->object;
        }
        return nullptr;
    }
    static void SetActive(ScriptingObjectPtr object, int32_t value)
    {
        if (Node* node = Lookup(object))
            node->active = value != 0;
    }
    static bool ActiveSelf(ScriptingObjectPtr object)
    {
        Node* node = Lookup(object);
        return node != nullptr && node->active;
    }
    static void CreateObject(ScriptingObjectPtr self, ScriptingStringPtr name)
    {
        BallScene* scene = Current();
        if (scene == nullptr)
            return;
        Node* node = scene->NewObject(name != nullptr ? ScriptingStringToUtf8(name) : "New Game Object");
        // The script object under construction is the game object.
        scene->m_ByObject.erase(node->object);
        node->object = static_cast<NuvexEngine::GameObject*>(self);
        node->object->m_CachedPtr = &g_BallSceneLiveMarker;
        scene->m_ByObject[node->object] = node;
    }
    static void DestroyObject(ScriptingObjectPtr object, float)
    {
        Node* node = Lookup(object);
        if (node == nullptr)
            return;
        Current()->destroyed.push_back(node->name);
        node->active = false;
        node->name = "(destroyed)";
    }
    static ScriptingObjectPtr FindChild(ScriptingObjectPtr transform, ScriptingStringPtr name, int32_t)
    {
        BallScene* scene = Current();
        Node* parent = Lookup(transform);
        if (scene == nullptr || parent == nullptr || name == nullptr)
            return nullptr;
        const std::string wanted = ScriptingStringToUtf8(name);
        for (Node* node : scene->m_Nodes)
        {
            if (node->parent == parent && node->name == wanted)
                return node->transform;
        }
        return nullptr;
    }
    static ScriptingObjectPtr GetParent(ScriptingObjectPtr transform)
    {
        Node* node = Lookup(transform);
        return node != nullptr && node->parent != nullptr ? node->parent->transform : nullptr;
    }
    static void SetParent(ScriptingObjectPtr transform, ScriptingObjectPtr parent, int32_t worldPositionStays)
    {
        Node* node = Lookup(transform);
        if (node == nullptr)
            return;
        const Vector3 world = WorldPosition(node);
        node->parent = parent != nullptr ? Lookup(parent) : nullptr;
        if (worldPositionStays != 0)
            SetWorldPosition(node, world);
    }
    static void GetPosition(ScriptingObjectPtr transform, Vector3* value)
    {
        Node* node = Lookup(transform);
        *value = node != nullptr ? WorldPosition(node) : FallbackPosition();
    }
    static void SetPosition(ScriptingObjectPtr transform, const Vector3* value)
    {
        if (Node* node = Lookup(transform))
            SetWorldPosition(node, *value);
        else if (transform == FallbackTransform())
            FallbackPosition() = *value;
    }
    static void SetLocalPosition(ScriptingObjectPtr transform, const Vector3* value)
    {
        if (Node* node = Lookup(transform))
            node->localPosition = *value;
    }
    static void GetRotation(ScriptingObjectPtr transform, Quaternion* value)
    {
        Node* node = Lookup(transform);
        *value = node != nullptr ? WorldRotation(node) : Quaternion(0, 0, 0, 1);
    }
    static void SetRotation(ScriptingObjectPtr transform, const Quaternion* value)
    {
        if (Node* node = Lookup(transform))
            node->localRotation = node->parent != nullptr ? BallSceneConjugate(WorldRotation(node->parent)) * *value : *value;
    }
    static void SetLocalRotation(ScriptingObjectPtr transform, const Quaternion* value)
    {
        if (Node* node = Lookup(transform))
            node->localRotation = *value;
    }
    static void GetLocalScale(ScriptingObjectPtr transform, Vector3* value)
    {
        Node* node = Lookup(transform);
        *value = node != nullptr ? node->localScale : Vector3(1, 1, 1);
    }
    static void SetLocalScale(ScriptingObjectPtr transform, const Vector3* value)
    {
        if (Node* node = Lookup(transform))
            node->localScale = *value;
    }
    static void LookAt(ScriptingObjectPtr transform, const Vector3* target, const Vector3*)
    {
        Node* node = Lookup(transform);
        if (node == nullptr)
            return;
        const Quaternion world = BallSceneLookRotation(*target - WorldPosition(node));
        node->localRotation = node->parent != nullptr ? BallSceneConjugate(WorldRotation(node->parent)) * world : world;
    }
    static void LookRotation(Vector3* forward, Vector3*, Quaternion* result) { *result = BallSceneLookRotation(*forward); }
};
}  // namespace BallSceneTesting
