#include "Runtime/ScriptBindings/ObjectBindings.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GameCode/CloneObject.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/SceneBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// The script side reads the instance ID straight from the native pointer:
// the field directly after the virtual-table pointer.
constexpr int32_t kObjectBindingsInstanceIDOffset = 8;

} // namespace

namespace Object_Bindings
{
void Destroy(ScriptingObjectPtr obj, float t)
{
    Object* native = BindingObjectArgument<Object>(obj);
    Scripting::DestroyObjectFromScripting(native != nullptr ? native->GetInstanceID() : 0, t);
}

void DestroyImmediate(ScriptingObjectPtr obj, int32_t allowDestroyingAssets)
{
    (void)allowDestroyingAssets;
    Scripting::DestroyObjectFromScriptingImmediate(BindingObjectArgument<Object>(obj), false);
}

ScriptingArrayPtr FindObjectsOfType(ScriptingSystemTypeObjectPtr type)
{
    // Mode 1: scene objects in use only (no assets, nothing inactive).
    return FindAllObjectsOfType(type, 1);
}

void DontDestroyOnLoad(ScriptingObjectPtr obj)
{
    Object& object = BindingSelf<Object>(obj);
    GameObject* gameObject = nullptr;
    if (object.Is<GameObject>())
        gameObject = static_cast<GameObject*>(&object);
    else if (object.Is<Nuvex::Component>())
        gameObject = static_cast<Nuvex::Component&>(object).GetGameObjectPtr();
    if (gameObject == nullptr)
        return;
    Transform* transform = gameObject->QueryComponent<Transform>();
    if (transform != nullptr && transform->GetParent() != nullptr)
    {
        DebugStringToFile("DontDestroyOnLoad only work for root GameObjects or components on root GameObjects.",
                          kLogModeScriptingWarning, object.GetInstanceID());
        return;
    }
    GetSceneManager().MoveToDontDestroyOnLoadScene(*gameObject);
}

void set_hideFlags(ScriptingObjectPtr self, int32_t flags)
{
    BindingSelf<Object>(self).SetHideFlags(flags);
}

int32_t GetOffsetOfInstanceIDInCPlusPlusObject()
{
    return kObjectBindingsInstanceIDOffset;
}

ScriptingObjectPtr Internal_CloneSingle(ScriptingObjectPtr data)
{
    return BindingWrapperOf(CloneObject(BindingSelf<Object>(data)));
}

ScriptingObjectPtr Internal_CloneSingleWithParent(ScriptingObjectPtr data, ScriptingObjectPtr parent, int32_t keepWorldPose)
{
    Object& source = BindingSelf<Object>(data);
    Transform& parentTransform = BindingSelf<Transform>(parent);
    return BindingWrapperOf(CloneObjectWithParent(source, parentTransform, BindingBool(keepWorldPose)));
}

ScriptingObjectPtr Internal_InstantiateSingle_Injected(ScriptingObjectPtr data, const Vector3f* position, const Quaternionf* rotation)
{
    Object& source = BindingSelf<Object>(data);
    const Vector3f worldPosition = *position;
    const Quaternionf worldRotation = *rotation;
    return BindingWrapperOf(InstantiateObject(source, worldPosition, worldRotation));
}

ScriptingStringPtr ToString(ScriptingObjectPtr obj)
{
    return BindingStringResult(ObjectToString(BindingObjectArgument<Object>(obj)));
}

ScriptingStringPtr GetName(ScriptingObjectPtr obj)
{
    return BindingStringResult(BindingSelf<Object>(obj).GetName());
}

void SetName(ScriptingObjectPtr obj, ScriptingStringPtr name)
{
    Object& object = BindingSelf<Object>(obj);
    ManagedStringArgument text(name);
    object.SetName(text.Utf8());
}

ScriptingObjectPtr FindObjectFromInstanceID(int32_t instanceID)
{
    return GetManagedWrapperForInstanceID(instanceID);
}
} // namespace Object_Bindings

void RegisterObjectInternalCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    static const Entry kObjectBindingEntries[] = {
        {"NuvexEngine.Object::Destroy", reinterpret_cast<const void*>(&Object_Bindings::Destroy)},
        {"NuvexEngine.Object::DestroyImmediate", reinterpret_cast<const void*>(&Object_Bindings::DestroyImmediate)},
        {"NuvexEngine.Object::FindObjectsOfType", reinterpret_cast<const void*>(&Object_Bindings::FindObjectsOfType)},
        {"NuvexEngine.Object::DontDestroyOnLoad", reinterpret_cast<const void*>(&Object_Bindings::DontDestroyOnLoad)},
        {"NuvexEngine.Object::set_hideFlags", reinterpret_cast<const void*>(&Object_Bindings::set_hideFlags)},
        {"NuvexEngine.Object::GetOffsetOfInstanceIDInCPlusPlusObject",
         reinterpret_cast<const void*>(&Object_Bindings::GetOffsetOfInstanceIDInCPlusPlusObject)},
        {"NuvexEngine.Object::Internal_CloneSingle", reinterpret_cast<const void*>(&Object_Bindings::Internal_CloneSingle)},
        {"NuvexEngine.Object::Internal_CloneSingleWithParent",
         reinterpret_cast<const void*>(&Object_Bindings::Internal_CloneSingleWithParent)},
        {"NuvexEngine.Object::Internal_InstantiateSingle_Injected",
         reinterpret_cast<const void*>(&Object_Bindings::Internal_InstantiateSingle_Injected)},
        {"NuvexEngine.Object::ToString", reinterpret_cast<const void*>(&Object_Bindings::ToString)},
        {"NuvexEngine.Object::GetName", reinterpret_cast<const void*>(&Object_Bindings::GetName)},
        {"NuvexEngine.Object::SetName", reinterpret_cast<const void*>(&Object_Bindings::SetName)},
        {"NuvexEngine.Object::FindObjectFromInstanceID", reinterpret_cast<const void*>(&Object_Bindings::FindObjectFromInstanceID)},
    };
    for (const Entry& entry : kObjectBindingEntries)
        AddInternalCall(entry.name, entry.function);
}
