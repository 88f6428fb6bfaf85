#include "ScriptApi/Core/Component.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
Transform* Component::get_transform()
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.Component::get_transform()"};
    return static_cast<Transform*>(s_Native(this));
}

GameObject* Component::get_gameObject()
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.Component::get_gameObject()"};
    return static_cast<GameObject*>(s_Native(this));
}

Component* Component::GetComponent(ScriptingSystemType* type)
{
    return ScriptNotNull(get_gameObject())->GetComponent(type);
}

void Component::GetComponentFastPath(ScriptingSystemType* type, void* slotEnd)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingObjectPtr, void*)> s_Native{
        "NuvexEngine.Component::GetComponentFastPath(System.Type,System.IntPtr)"};
    s_Native(this, type, slotEnd);
}

Component* Component::GetComponentInChildren(ScriptingSystemType* type, bool includeInactive)
{
    return ScriptNotNull(get_gameObject())->GetComponentInChildren(type, includeInactive);
}

Component* Component::GetComponentInParent(ScriptingSystemType* type)
{
    return ScriptNotNull(get_gameObject())->GetComponentInParent(type);
}

void Component::GetComponentsForListInternal(ScriptingSystemType* type, ScriptingObjectPtr resultList)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingObjectPtr, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.Component::GetComponentsForListInternal(System.Type,System.Object)"};
    s_Native(this, type, resultList);
}

void Component::GetComponents(ScriptingSystemType* type, ScriptingListOf<Component*>* results)
{
    GetComponentsForListInternal(type, results);
}

ScriptingArrayPtr Component::CastArrayToElementClass(ScriptingObjectPtr array, ScriptingClassPtr elementClass)
{
    if (array == nullptr)
        return nullptr;
    ScriptingArrayPtr typed = static_cast<ScriptingArrayPtr>(array);
    if (!ScriptingClassIsSubclassOf(ScriptingArrayGetElementClass(typed), elementClass))
        ScriptingCastChecked(array, ScriptingClassGetArrayClass(elementClass, 1));  // raises InvalidCastException
    return typed;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::Component, NuvexEngine::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Component");
NUVEX_SCRIPT_LIST(NuvexEngine::Component*);
NUVEX_SCRIPT_METHOD(NuvexEngine::Component, get_transform);
NUVEX_SCRIPT_METHOD(NuvexEngine::Component, get_gameObject);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Component, "GetComponent",
                       static_cast<NuvexEngine::Component* (NuvexEngine::Component::*)(ScriptingSystemType*)>(&NuvexEngine::Component::GetComponent));
NUVEX_SCRIPT_METHOD(NuvexEngine::Component, GetComponentFastPath);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Component, "GetComponentInChildren",
                       static_cast<NuvexEngine::Component* (NuvexEngine::Component::*)(ScriptingSystemType*, bool)>(&NuvexEngine::Component::GetComponentInChildren));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Component, "GetComponentInParent",
                       static_cast<NuvexEngine::Component* (NuvexEngine::Component::*)(ScriptingSystemType*)>(&NuvexEngine::Component::GetComponentInParent));
NUVEX_SCRIPT_METHOD(NuvexEngine::Component, GetComponentsForListInternal);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Component, "GetComponents",
                       static_cast<void (NuvexEngine::Component::*)(ScriptingSystemType*, ScriptingListOf<NuvexEngine::Component*>*)>(
                           &NuvexEngine::Component::GetComponents));
