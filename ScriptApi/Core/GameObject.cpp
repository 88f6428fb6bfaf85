#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
void GameObject::Construct(ScriptingStringPtr name)
{
    Object::Construct();
    Internal_CreateGameObject(this, name);
}

void GameObject::Construct(ScriptingStringPtr name, ScriptingArrayOf<ScriptingSystemType*>* components)
{
    Construct(name);
    ScriptNotNull(components);
    for (int i = 0; i < components->Length(); ++i)
        AddComponent((*components)[i]);
}

GameObject* GameObject::CreatePrimitive(PrimitiveType type)
{
    static constinit BindingWrapper<ScriptingObjectPtr(int32_t)> s_Native{"NuvexEngine.GameObject::CreatePrimitive(NuvexEngine.PrimitiveType)"};
    return static_cast<GameObject*>(s_Native(static_cast<int32_t>(type)));
}

Component* GameObject::GetComponent(ScriptingSystemType* type)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::GetComponent(System.Type)"};
    return static_cast<Component*>(s_Native(this, type));
}

void GameObject::GetComponentFastPath(ScriptingSystemType* type, void* slotEnd)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingObjectPtr, void*)> s_Native{
        "NuvexEngine.GameObject::GetComponentFastPath(System.Type,System.IntPtr)"};
    s_Native(this, type, slotEnd);
}

Component* GameObject::GetComponentByName(ScriptingStringPtr type)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingStringPtr)> s_Native{"NuvexEngine.GameObject::GetComponentByName(System.String)"};
    return static_cast<Component*>(s_Native(this, type));
}

Component* GameObject::GetComponentInChildren(ScriptingSystemType* type, bool includeInactive)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr, int32_t)> s_Native{
        "NuvexEngine.GameObject::GetComponentInChildren(System.Type,System.Boolean)"};
    return static_cast<Component*>(s_Native(this, type, includeInactive ? 1 : 0));
}

Component* GameObject::GetComponentInParent(ScriptingSystemType* type)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::GetComponentInParent(System.Type)"};
    return static_cast<Component*>(s_Native(this, type));
}

ScriptingArrayPtr GameObject::GetComponentsInternal(ScriptingSystemType* type, bool useSearchTypeAsArrayReturnType, bool recursive,
                                                    bool includeInactive, bool reverse, ScriptingObjectPtr resultList)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr, int32_t, int32_t, int32_t, int32_t, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.GameObject::GetComponentsInternal(System.Type,System.Boolean,System.Boolean,System.Boolean,System.Boolean,System.Object)"};
    return static_cast<ScriptingArrayPtr>(s_Native(this, type, useSearchTypeAsArrayReturnType ? 1 : 0, recursive ? 1 : 0, includeInactive ? 1 : 0,
                                                   reverse ? 1 : 0, resultList));
}

Component* GameObject::Internal_AddComponentWithType(ScriptingSystemType* componentType)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.GameObject::Internal_AddComponentWithType(System.Type)"};
    return static_cast<Component*>(s_Native(this, componentType));
}

Transform* GameObject::get_transform()
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::get_transform()"};
    return static_cast<Transform*>(s_Native(this));
}

int32_t GameObject::get_layer()
{
    static constinit BindingWrapper<int32_t(ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::get_layer()"};
    return s_Native(this);
}

void GameObject::set_layer(int32_t value)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, int32_t)> s_Native{"NuvexEngine.GameObject::set_layer(System.Int32)"};
    s_Native(this, value);
}

bool GameObject::get_active()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::get_active()"};
    return s_Native(this);
}

void GameObject::SetActive(bool value)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, int32_t)> s_Native{"NuvexEngine.GameObject::SetActive(System.Boolean)"};
    s_Native(this, value ? 1 : 0);
}

bool GameObject::get_activeSelf()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::get_activeSelf()"};
    return s_Native(this);
}

bool GameObject::get_activeInHierarchy()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.GameObject::get_activeInHierarchy()"};
    return s_Native(this);
}

void GameObject::SendMessage(ScriptingStringPtr methodName, ScriptingObjectPtr value, SendMessageOptions options)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingStringPtr, ScriptingObjectPtr, int32_t)> s_Native{
        "NuvexEngine.GameObject::SendMessage(System.String,System.Object,NuvexEngine.SendMessageOptions)"};
    s_Native(this, methodName, value, static_cast<int32_t>(options));
}

void GameObject::Internal_CreateGameObject(GameObject* self, ScriptingStringPtr name)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.GameObject::Internal_CreateGameObject(NuvexEngine.GameObject,System.String)"};
    s_Native(self, name);
}

GameObject* GameObject::Find(ScriptingStringPtr name)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingStringPtr)> s_Native{"NuvexEngine.GameObject::Find(System.String)"};
    return static_cast<GameObject*>(s_Native(name));
}
}  // namespace NuvexEngine

#define GAME_OBJECT_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_ENUM(NuvexEngine::SendMessageOptions, GAME_OBJECT_CORE, "NuvexEngine", "SendMessageOptions");
NUVEX_SCRIPT_ENUM(NuvexEngine::PrimitiveType, GAME_OBJECT_CORE, "NuvexEngine", "PrimitiveType");
NUVEX_SCRIPT_CLASS(NuvexEngine::GameObject, NuvexEngine::Object, GAME_OBJECT_CORE, "NuvexEngine", "GameObject", kScriptingClassSealed);
NUVEX_SCRIPT_LIST(NuvexEngine::GameObject*);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::GameObject, static_cast<void (NuvexEngine::GameObject::*)(ScriptingStringPtr)>(&NuvexEngine::GameObject::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::GameObject, static_cast<void (NuvexEngine::GameObject::*)(ScriptingStringPtr, ScriptingArrayOf<ScriptingSystemType*>*)>(
                                                      &NuvexEngine::GameObject::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, CreatePrimitive);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::GameObject, "GetComponent",
                       static_cast<NuvexEngine::Component* (NuvexEngine::GameObject::*)(ScriptingSystemType*)>(&NuvexEngine::GameObject::GetComponent));
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, GetComponentFastPath);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, GetComponentByName);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::GameObject, "GetComponent",
                       static_cast<NuvexEngine::Component* (NuvexEngine::GameObject::*)(ScriptingStringPtr)>(&NuvexEngine::GameObject::GetComponent));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::GameObject, "GetComponentInChildren",
                       static_cast<NuvexEngine::Component* (NuvexEngine::GameObject::*)(ScriptingSystemType*, bool)>(&NuvexEngine::GameObject::GetComponentInChildren));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::GameObject, "GetComponentInParent",
                       static_cast<NuvexEngine::Component* (NuvexEngine::GameObject::*)(ScriptingSystemType*)>(&NuvexEngine::GameObject::GetComponentInParent));
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, GetComponentsInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, Internal_AddComponentWithType);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::GameObject, "AddComponent",
                       static_cast<NuvexEngine::Component* (NuvexEngine::GameObject::*)(ScriptingSystemType*)>(&NuvexEngine::GameObject::AddComponent));
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, get_transform);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, get_layer);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, set_layer);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, get_active);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, SetActive);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, get_activeSelf);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, get_activeInHierarchy);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, SendMessage);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, Internal_CreateGameObject);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, Find);
NUVEX_SCRIPT_METHOD(NuvexEngine::GameObject, get_gameObject);
#undef GAME_OBJECT_CORE
