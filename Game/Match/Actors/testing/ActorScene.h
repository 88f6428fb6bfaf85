#pragma once
// Test support: the engine natives a player model needs beyond the ball's
// scene (BallScene.h): object names, cloning a prefab's hierarchy, adding
// components, the components under an object, and the enabled switch of
// behaviours (the fielder unit's, FieldUnitTestSupport.h, so that one
// native serves the executable). Objects outside a scene answer neutral
// values, so that tests of model users without a scene still bind models.
//
// InstallModelNatives leaves the shared transform hooks as they were: a
// test that answers positions and rotations itself keeps its own.
#include <string>
#include <vector>
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "ScriptApi/Core/Component.h"

namespace ActorSceneTesting
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;

inline Node* ActorSceneNode(ScriptingObjectPtr objectOrTransform)
{
    BallScene* scene = BallScene::Current();
    return scene != nullptr ? scene->NodeOf(objectOrTransform) : nullptr;
}

inline Node* ActorSceneComponentNode(ScriptingObjectPtr component)
{
    BallScene* scene = BallScene::Current();
    if (scene == nullptr)
        return nullptr;
    for (Node* node : scene->Nodes())
        for (NuvexEngine::Component* own : node->components)
            if (own == component)
                return node;
    return nullptr;
}

inline void ActorSceneSetName(ScriptingObjectPtr object, ScriptingStringPtr name)
{
    if (Node* node = ActorSceneNode(object))
        node->name = name != nullptr ? ScriptingStringToUtf8(name) : "";
}

inline ScriptingStringPtr ActorSceneGetName(ScriptingObjectPtr object)
{
    Node* node = ActorSceneNode(object);
    if (node == nullptr)
        node = ActorSceneComponentNode(object);
    return ScriptingStringNew(node != nullptr ? node->name.c_str() : "");
}

inline bool ActorSceneGetEnabled(ScriptingObjectPtr behaviour)
{
    auto it = FieldUnitTesting::Enabled().find(behaviour);
    return it == FieldUnitTesting::Enabled().end() || it->second;
}

inline bool ActorSceneActiveInHierarchy(ScriptingObjectPtr object)
{
    for (Node* node = ActorSceneNode(object); node != nullptr; node = node->parent)
        if (!node->active)
            return false;
    return ActorSceneNode(object) != nullptr;
}

inline bool ActorSceneIsA(ScriptingObjectPtr object, ScriptingClassPtr klass)
{
    ScriptingClassPtr own = ScriptingObjectGetClass(object);
    return own == klass || ScriptingClassIsSubclassOf(own, klass);
}

inline ScriptingObjectPtr ActorSceneAddComponent(ScriptingObjectPtr object, ScriptingObjectPtr type)
{
    BallScene* scene = BallScene::Current();
    Node* node = ActorSceneNode(object);
    if (scene == nullptr || node == nullptr)
        return nullptr;
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
    auto* component = static_cast<NuvexEngine::Component*>(ScriptingObjectNew(klass));
    return scene->AddComponent(node, component);
}

inline void ActorSceneCollect(Node* node, ScriptingClassPtr klass, bool recursive, bool includeInactive, std::vector<ScriptingObjectPtr>& found)
{
    if (!includeInactive && !node->active)
        return;
    if (ActorSceneIsA(node->transform, klass))
        found.push_back(node->transform);
    for (NuvexEngine::Component* component : node->components)
        if (ActorSceneIsA(component, klass))
            found.push_back(component);
    if (!recursive)
        return;
    for (Node* child : BallScene::Current()->Nodes())
        if (child->parent == node)
            ActorSceneCollect(child, klass, true, includeInactive, found);
}

inline ScriptingObjectPtr ActorSceneGetComponents(ScriptingObjectPtr object, ScriptingObjectPtr type, int32_t, int32_t recursive, int32_t includeInactive,
                                                  int32_t, ScriptingObjectPtr)
{
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
    std::vector<ScriptingObjectPtr> found;
    if (Node* node = ActorSceneNode(object))
        ActorSceneCollect(node, klass, recursive != 0, includeInactive != 0, found);
    ScriptingArrayPtr array = ScriptingArrayNew(klass, sizeof(ScriptingObjectPtr), found.size());
    auto* items = static_cast<ScriptingObjectPtr*>(array->Data());
    for (size_t i = 0; i < found.size(); ++i)
        items[i] = found[i];
    return array;
}

// A copy of the node's hierarchy (names, poses, active flags and
// components of the same classes), the copy of the root unparented.
inline Node* ActorSceneCloneNode(BallScene* scene, Node* node, Node* parent)
{
    Node* copy = scene->NewObject(node->name, parent);
    copy->localPosition = node->localPosition;
    copy->localRotation = node->localRotation;
    copy->localScale = node->localScale;
    copy->active = node->active;
    for (NuvexEngine::Component* component : node->components)
        scene->AddComponent(copy, static_cast<NuvexEngine::Component*>(ScriptingObjectNew(ScriptingObjectGetClass(component))));
    std::vector<Node*> children;
    for (Node* child : scene->Nodes())
        if (child->parent == node)
            children.push_back(child);
    for (Node* child : children)
        ActorSceneCloneNode(scene, child, copy);
    return copy;
}

inline ScriptingObjectPtr ActorSceneClone(ScriptingObjectPtr original)
{
    BallScene* scene = BallScene::Current();
    Node* node = ActorSceneNode(original);
    if (scene == nullptr || node == nullptr)
        return nullptr;
    return ActorSceneCloneNode(scene, node, nullptr)->object;
}

// Registers the natives (and the ball scene's and the analytic field's),
// keeping the shared transform hooks.
inline void InstallModelNatives()
{
    const ActorTesting::SharedTransformHooks kept = ActorTesting::TransformHooks();
    BallScene::InstallNatives();
    ActorTesting::TransformHooks() = kept;
    const std::pair<const char*, const void*> natives[] = {
        {"NuvexEngine.Object::SetName(NuvexEngine.Object,System.String)", reinterpret_cast<const void*>(&ActorSceneSetName)},
        {"NuvexEngine.Object::GetName(NuvexEngine.Object)", reinterpret_cast<const void*>(&ActorSceneGetName)},
        {"NuvexEngine.Object::Internal_CloneSingle(NuvexEngine.Object)", reinterpret_cast<const void*>(&ActorSceneClone)},
        {"NuvexEngine.GameObject::Internal_AddComponentWithType(System.Type)", reinterpret_cast<const void*>(&ActorSceneAddComponent)},
        {"NuvexEngine.GameObject::GetComponentsInternal(System.Type,System.Boolean,System.Boolean,System.Boolean,System.Boolean,System.Object)",
         reinterpret_cast<const void*>(&ActorSceneGetComponents)},
        {"NuvexEngine.GameObject::get_activeInHierarchy()", reinterpret_cast<const void*>(&ActorSceneActiveInHierarchy)},
        {"NuvexEngine.Behaviour::get_enabled()", reinterpret_cast<const void*>(&ActorSceneGetEnabled)},
        {"NuvexEngine.Behaviour::set_enabled(System.Boolean)", reinterpret_cast<const void*>(&FieldUnitTesting::SetEnabledNative)},
    };
    for (const auto& native : natives)
        AddInternalCall(native.first, native.second);
}
}  // namespace ActorSceneTesting
