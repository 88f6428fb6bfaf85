#pragma once
// Test support: the engine's GameObject.transform for stand-in models. Every
// model answers one live stand-in transform. A binding keeps the first
// native it resolves for the whole executable, so every test that binds a
// model installs this same native.
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Transform.h"

namespace ActorTesting
{
inline int g_ModelTransformLiveMarker = 0;

inline NuvexEngine::Transform*& ModelTransformSlot()
{
    static NuvexEngine::Transform* s_Transform = nullptr;
    return s_Transform;
}

// A scene stand-in of the same executable answers its own objects first.
using ModelTransformLookup = ScriptingObjectPtr (*)(ScriptingObjectPtr gameObject);
inline ModelTransformLookup& ModelTransformOverride()
{
    static ModelTransformLookup s_Override = nullptr;
    return s_Override;
}

inline ScriptingObjectPtr ModelTransformNative(ScriptingObjectPtr gameObject)
{
    if (ModelTransformOverride() != nullptr)
    {
        if (ScriptingObjectPtr own = ModelTransformOverride()(gameObject))
            return own;
    }
    return ModelTransformSlot();
}

// Installs the native; answers the shared transform, alive again.
inline NuvexEngine::Transform* InstallModelTransforms()
{
    NuvexEngine::Transform*& transform = ModelTransformSlot();
    if (transform == nullptr)
        transform = static_cast<NuvexEngine::Transform*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Transform>()));
    transform->m_CachedPtr = &g_ModelTransformLiveMarker;
    AddInternalCall("NuvexEngine.GameObject::get_transform()", reinterpret_cast<const void*>(&ModelTransformNative));
    return transform;
}

// Natives more than one test of the executable answers in its own way (a
// transform's world position and rotation, look rotations): installed once
// as these trampolines, each test sets the hooks it needs in its set-up.
// An unset hook answers zero (identity for rotations).
struct SharedTransformHooks
{
    void (*getPosition)(ScriptingObjectPtr transform, NuvexEngine::Vector3* out) = nullptr;
    void (*getRotation)(ScriptingObjectPtr transform, NuvexEngine::Quaternion* out) = nullptr;
    void (*lookRotation)(NuvexEngine::Vector3* forward, NuvexEngine::Vector3* up, NuvexEngine::Quaternion* out) = nullptr;
    void (*setRotation)(ScriptingObjectPtr transform, const NuvexEngine::Quaternion* value) = nullptr;
};

inline SharedTransformHooks& TransformHooks()
{
    static SharedTransformHooks s_Hooks;
    return s_Hooks;
}

inline void SharedGetPosition(ScriptingObjectPtr transform, NuvexEngine::Vector3* out)
{
    if (TransformHooks().getPosition != nullptr)
        TransformHooks().getPosition(transform, out);
    else
        *out = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
}
inline void SharedGetRotation(ScriptingObjectPtr transform, NuvexEngine::Quaternion* out)
{
    if (TransformHooks().getRotation != nullptr)
        TransformHooks().getRotation(transform, out);
    else
        *out = NuvexEngine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f);
}
inline void SharedLookRotation(NuvexEngine::Vector3* forward, NuvexEngine::Vector3* up, NuvexEngine::Quaternion* out)
{
    if (TransformHooks().lookRotation != nullptr)
        TransformHooks().lookRotation(forward, up, out);
    else
        *out = NuvexEngine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f);
}

inline void SharedSetRotation(ScriptingObjectPtr transform, const NuvexEngine::Quaternion* value)
{
    if (TransformHooks().setRotation != nullptr)
        TransformHooks().setRotation(transform, value);
}

inline void InstallSharedTransformNatives()
{
    AddInternalCall("NuvexEngine.Transform::set_rotation_Injected(NuvexEngine.Quaternion&)", reinterpret_cast<const void*>(&SharedSetRotation));
    AddInternalCall("NuvexEngine.Transform::get_position_Injected(NuvexEngine.Vector3&)", reinterpret_cast<const void*>(&SharedGetPosition));
    AddInternalCall("NuvexEngine.Transform::get_rotation_Injected(NuvexEngine.Quaternion&)", reinterpret_cast<const void*>(&SharedGetRotation));
    AddInternalCall("NuvexEngine.Quaternion::LookRotation_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)",
                    reinterpret_cast<const void*>(&SharedLookRotation));
}
}  // namespace ActorTesting
