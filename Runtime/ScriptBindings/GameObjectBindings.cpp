#include "Runtime/ScriptBindings/GameObjectBindings.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Misc/AddComponent.h"
#include "Runtime/Misc/CreateGameObject.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/ScriptingComponentQuery.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformPath.h"

namespace
{
ScriptingObjectPtr GameObjectBindingsFirstOnlyQuery(GameObject& gameObject, ScriptingSystemTypeObjectPtr type, bool recursive,
                                                    bool includeInactive, int32_t direction)
{
    ScriptingComponentQueryRecord query;
    query.gameObject = &gameObject;
    query.type = type;
    query.recursive = recursive;
    query.firstOnly = true;
    query.includeInactive = includeInactive;
    query.direction = direction;
    query.typedArray = true;
    return BindingWrapperOfManaged(ScriptingComponentQueryOrRaise(query));
}

// The managed caller passes the address just past its pointer-sized slot.
ScriptingObjectPtr& GameObjectBindingsSlotBefore(void* slotEnd)
{
    return *(static_cast<ScriptingObjectPtr*>(slotEnd) - 1);
}

void GameObjectBindingsFastPath(GameObject* gameObject, ScriptingSystemTypeObjectPtr type, void* slotEnd)
{
    // Script code can pass any address; a null one would be written through
    // just below address 0.
    ScriptingCheckResultAddress(slotEnd, "resultSlotEnd");
    ScriptingObjectPtr& slot = GameObjectBindingsSlotBefore(slotEnd);
    if (gameObject == nullptr)
    {
        slot = nullptr;
        ScriptingRaiseEmptyNullReferenceException();
    }
    slot = ScriptingGetComponentFast(*gameObject, type);
}

ScriptingObjectPtr GameObjectBindingsTransformOf(GameObject& gameObject)
{
    return gameObject.GetComponentCount() > 0 ? BindingWrapperOf(&gameObject.GetComponentAtIndex(0)) : nullptr;
}
} // namespace

namespace GameObject_Bindings
{
void Internal_CreateGameObject(ScriptingObjectPtr self, ScriptingStringPtr name)
{
    ManagedStringArgument text(name);
    GameObject* gameObject = CreateGameObjectForScript(text.Utf8OrNull());
    ConnectManagedWrapper(self, gameObject);
}

ScriptingObjectPtr CreatePrimitive(int32_t type)
{
    return BindingWrapperOf(CreatePrimitiveGameObject(type));
}

ScriptingObjectPtr Find(ScriptingStringPtr name)
{
    ManagedStringArgument text(name);
    Transform* found = FindTransformByPath(text.Utf8());
    return found != nullptr ? BindingWrapperOf(found->GetGameObjectPtr()) : nullptr;
}

ScriptingObjectPtr get_transform(ScriptingObjectPtr self)
{
    return GameObjectBindingsTransformOf(BindingSelf<GameObject>(self));
}

ScriptingObjectPtr GetComponent(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type)
{
    // First only, the game object alone, inactive included, typed: the
    // fast single lookup is that query (a null type raises the same way).
    return ScriptingGetComponentFast(BindingSelf<GameObject>(self), type);
}

ScriptingObjectPtr GetComponentInChildren(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, int32_t includeInactive)
{
    return GameObjectBindingsFirstOnlyQuery(BindingSelf<GameObject>(self), type, true, BindingBool(includeInactive), 0);
}

ScriptingObjectPtr GetComponentInParent(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type)
{
    return GameObjectBindingsFirstOnlyQuery(BindingSelf<GameObject>(self), type, true, false, 1);
}

ScriptingObjectPtr GetComponentsInternal(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, int32_t typedArray,
                                         int32_t recursive, int32_t includeInactive, int32_t searchUpward,
                                         ScriptingObjectPtr resultList)
{
    ScriptingComponentQueryRecord query;
    query.gameObject = &BindingSelf<GameObject>(self);
    query.type = type;
    query.resultList = resultList;
    query.recursive = BindingBool(recursive);
    query.includeInactive = BindingBool(includeInactive);
    query.direction = BindingBool(searchUpward) ? 1 : 0;
    query.typedArray = BindingBool(typedArray);
    return ScriptingComponentQueryOrRaise(query);
}

void GetComponentFastPath(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, void* slotEnd)
{
    // A null reference raises at once; a destroyed game object is the
    // "no game object" case: null in the slot, then the exception.
    if (self == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    GameObjectBindingsFastPath(BindingObjectArgument<GameObject>(self), type, slotEnd);
}

ScriptingObjectPtr GetComponentByName(ScriptingObjectPtr self, ScriptingStringPtr typeName)
{
    GameObject& gameObject = BindingSelf<GameObject>(self);
    ManagedStringArgument name(typeName);
    return Scripting::GetScriptingWrapperOfComponentOfGameObject(gameObject, name.Utf8());
}

ScriptingObjectPtr Internal_AddComponentWithType(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type)
{
    return CodeAddComponentWithType(BindingSelf<GameObject>(self), type);
}

int32_t get_layer(ScriptingObjectPtr self)
{
    return static_cast<int32_t>(BindingSelf<GameObject>(self).GetLayer());
}

void set_layer(ScriptingObjectPtr self, int32_t layer)
{
    BindingSelf<GameObject>(self).SetLayer(static_cast<uint32_t>(layer));
}

bool get_active(ScriptingObjectPtr self)
{
    return BindingSelf<GameObject>(self).IsActiveInHierarchy();
}

bool get_activeInHierarchy(ScriptingObjectPtr self)
{
    return BindingSelf<GameObject>(self).IsActiveInHierarchy();
}

bool get_activeSelf(ScriptingObjectPtr self)
{
    return BindingSelf<GameObject>(self).IsSelfActive();
}

void SetActive(ScriptingObjectPtr self, int32_t value)
{
    BindingSelf<GameObject>(self).SetActive(BindingBool(value));
}

void SendMessage(ScriptingObjectPtr self, ScriptingStringPtr methodName, ScriptingObjectPtr value, int32_t options)
{
    (void)options;
    GameObject& gameObject = BindingSelf<GameObject>(self);
    ManagedStringArgument name(methodName);
    Scripting::SendScriptingMessage(gameObject, name.Utf8(), value);
}
} // namespace GameObject_Bindings

namespace Component_Bindings
{
ScriptingObjectPtr get_transform(ScriptingObjectPtr self)
{
    GameObject* gameObject = BindingSelf<Nuvex::Component>(self).GetGameObjectPtr();
    if (gameObject == nullptr)
    {
        ScriptingExceptionPtr exception = ScriptingCreateNuvexException("The component is not attached to any game object!");
        if (exception == nullptr)
            return nullptr;
        ScriptingRaiseException(exception);
    }
    return GameObjectBindingsTransformOf(*gameObject);
}

ScriptingObjectPtr get_gameObject(ScriptingObjectPtr self)
{
    return BindingWrapperOf(BindingSelf<Nuvex::Component>(self).GetGameObjectPtr());
}

void GetComponentsForListInternal(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, ScriptingObjectPtr resultList)
{
    Nuvex::Component& component = BindingSelf<Nuvex::Component>(self);
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    ScriptingComponentQueryRecord query;
    query.gameObject = gameObject;
    query.type = type;
    query.resultList = resultList;
    query.includeInactive = true;
    ScriptingComponentQueryOrRaise(query);
}

void GetComponentFastPath(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, void* slotEnd)
{
    GameObjectBindingsFastPath(BindingSelf<Nuvex::Component>(self).GetGameObjectPtr(), type, slotEnd);
}
} // namespace Component_Bindings

namespace Behaviour_Bindings
{
bool get_enabled(ScriptingObjectPtr self)
{
    return BindingSelf<Nuvex::Component>(self).GetEnabled();
}

void set_enabled(ScriptingObjectPtr self, int32_t value)
{
    BindingSelf<Nuvex::Component>(self).SetEnabled(BindingBool(value));
}

bool get_isActiveAndEnabled(ScriptingObjectPtr self)
{
    return BindingSelf<Behaviour>(self).IsAddedToManager();
}
} // namespace Behaviour_Bindings

void RegisterGameObjectInternalCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    static const Entry kGameObjectBindingEntries[] = {
        {"NuvexEngine.GameObject::Internal_CreateGameObject", reinterpret_cast<const void*>(&GameObject_Bindings::Internal_CreateGameObject)},
        {"NuvexEngine.GameObject::CreatePrimitive", reinterpret_cast<const void*>(&GameObject_Bindings::CreatePrimitive)},
        {"NuvexEngine.GameObject::Find", reinterpret_cast<const void*>(&GameObject_Bindings::Find)},
        {"NuvexEngine.GameObject::get_transform", reinterpret_cast<const void*>(&GameObject_Bindings::get_transform)},
        {"NuvexEngine.Component::get_transform", reinterpret_cast<const void*>(&Component_Bindings::get_transform)},
        {"NuvexEngine.Component::get_gameObject", reinterpret_cast<const void*>(&Component_Bindings::get_gameObject)},
        {"NuvexEngine.GameObject::GetComponent", reinterpret_cast<const void*>(&GameObject_Bindings::GetComponent)},
        {"NuvexEngine.GameObject::GetComponentInChildren", reinterpret_cast<const void*>(&GameObject_Bindings::GetComponentInChildren)},
        {"NuvexEngine.GameObject::GetComponentInParent", reinterpret_cast<const void*>(&GameObject_Bindings::GetComponentInParent)},
        {"NuvexEngine.GameObject::GetComponentsInternal", reinterpret_cast<const void*>(&GameObject_Bindings::GetComponentsInternal)},
        {"NuvexEngine.Component::GetComponentsForListInternal",
         reinterpret_cast<const void*>(&Component_Bindings::GetComponentsForListInternal)},
        {"NuvexEngine.GameObject::GetComponentFastPath", reinterpret_cast<const void*>(&GameObject_Bindings::GetComponentFastPath)},
        {"NuvexEngine.Component::GetComponentFastPath", reinterpret_cast<const void*>(&Component_Bindings::GetComponentFastPath)},
        {"NuvexEngine.GameObject::GetComponentByName", reinterpret_cast<const void*>(&GameObject_Bindings::GetComponentByName)},
        {"NuvexEngine.GameObject::Internal_AddComponentWithType",
         reinterpret_cast<const void*>(&GameObject_Bindings::Internal_AddComponentWithType)},
        {"NuvexEngine.GameObject::get_layer", reinterpret_cast<const void*>(&GameObject_Bindings::get_layer)},
        {"NuvexEngine.GameObject::set_layer", reinterpret_cast<const void*>(&GameObject_Bindings::set_layer)},
        {"NuvexEngine.GameObject::get_active", reinterpret_cast<const void*>(&GameObject_Bindings::get_active)},
        {"NuvexEngine.GameObject::get_activeInHierarchy", reinterpret_cast<const void*>(&GameObject_Bindings::get_activeInHierarchy)},
        {"NuvexEngine.GameObject::get_activeSelf", reinterpret_cast<const void*>(&GameObject_Bindings::get_activeSelf)},
        {"NuvexEngine.GameObject::SetActive", reinterpret_cast<const void*>(&GameObject_Bindings::SetActive)},
        {"NuvexEngine.GameObject::SendMessage", reinterpret_cast<const void*>(&GameObject_Bindings::SendMessage)},
        {"NuvexEngine.Behaviour::get_enabled", reinterpret_cast<const void*>(&Behaviour_Bindings::get_enabled)},
        {"NuvexEngine.Behaviour::set_enabled", reinterpret_cast<const void*>(&Behaviour_Bindings::set_enabled)},
        {"NuvexEngine.Behaviour::get_isActiveAndEnabled", reinterpret_cast<const void*>(&Behaviour_Bindings::get_isActiveAndEnabled)},
    };
    for (const Entry& entry : kGameObjectBindingEntries)
        AddInternalCall(entry.name, entry.function);
}
