#pragma once
// Test support: the engine's GameObject.transform for stand-in models. Every
// model answers one live stand-in transform. A binding keeps the first
// native it resolves for the whole executable, so every test that binds a
// model installs this same native.
#include "Runtime/Scripting/ScriptingApi.h"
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
}  // namespace ActorTesting
