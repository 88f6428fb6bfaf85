#include "Runtime/ScriptBindings/CodeBehaviourBindings.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"

namespace CodeBehaviour_Bindings
{
void StopCoroutine(ScriptingObjectPtr self, ScriptingStringPtr methodName)
{
    CodeBehaviour& behaviour = BindingSelf<CodeBehaviour>(self);
    ManagedStringArgument name(methodName);
    behaviour.StopCoroutineByName(name.Utf8OrNull());
}

void StopAllCoroutines(ScriptingObjectPtr self)
{
    BindingSelf<CodeBehaviour>(self).StopAllCoroutines();
}

bool get_useGUILayout(ScriptingObjectPtr self)
{
    return BindingSelf<CodeBehaviour>(self).GetUseGUILayout();
}

void set_useGUILayout(ScriptingObjectPtr self, int32_t value)
{
    BindingSelf<CodeBehaviour>(self).SetUseGUILayout(BindingBool(value));
}

void Internal_CancelInvokeAll(ScriptingObjectPtr self)
{
    ScriptingCancelInvoke(BindingSelf<CodeBehaviour>(self));
}

bool Internal_IsInvokingAll(ScriptingObjectPtr self)
{
    return ScriptingIsInvoking(BindingSelf<CodeBehaviour>(self));
}

void InvokeDelayed(ScriptingObjectPtr self, ScriptingStringPtr methodName, float time, float repeatRate)
{
    CodeBehaviour& behaviour = BindingSelf<CodeBehaviour>(self);
    ManagedStringArgument name(methodName);
    ScriptingInvokeDelayed(behaviour, name.Utf8OrNull(), time, repeatRate);
}

void CancelInvoke(ScriptingObjectPtr self, ScriptingStringPtr methodName)
{
    CodeBehaviour& behaviour = BindingSelf<CodeBehaviour>(self);
    ManagedStringArgument name(methodName);
    ScriptingCancelInvoke(behaviour, name.Utf8OrNull());
}

bool IsInvoking(ScriptingObjectPtr self, ScriptingStringPtr methodName)
{
    CodeBehaviour& behaviour = BindingSelf<CodeBehaviour>(self);
    ManagedStringArgument name(methodName);
    return ScriptingIsInvoking(behaviour, name.Utf8OrNull());
}

bool IsObjectCodeBehaviour(ScriptingObjectPtr object)
{
    Object& native = BindingSelf<Object>(object);
    return native.GetInstanceID() != 0 && native.Is<CodeBehaviour>();
}

ScriptingObjectPtr StartCoroutineManaged(ScriptingObjectPtr self, ScriptingStringPtr methodName, ScriptingObjectPtr value)
{
    CodeBehaviour& behaviour = BindingSelf<CodeBehaviour>(self);
    ManagedStringArgument name(methodName);
    return behaviour.StartCoroutineManaged(name.Utf8OrNull(), value);
}

ScriptingObjectPtr StartCoroutineManaged2(ScriptingObjectPtr self, ScriptingObjectPtr enumerator)
{
    return BindingSelf<CodeBehaviour>(self).StartCoroutineManaged2(enumerator);
}

void StopCoroutineManaged(ScriptingObjectPtr self, ScriptingObjectPtr routine)
{
    Coroutine* record = routine != nullptr ? static_cast<Coroutine*>(ScriptingObjectGetNativePtr(routine)) : nullptr;
    BindingSelf<CodeBehaviour>(self).StopCoroutineByHandle(record);
}

void StopCoroutineFromEnumeratorManaged(ScriptingObjectPtr self, ScriptingObjectPtr enumerator)
{
    BindingSelf<CodeBehaviour>(self).StopCoroutineByEnumerator(enumerator);
}

ScriptingStringPtr GetScriptClassName(ScriptingObjectPtr self)
{
    return BindingStringResult(BindingSelf<CodeBehaviour>(self).GetScriptClassName());
}
} // namespace CodeBehaviour_Bindings

namespace Coroutine_Bindings
{
void ReleaseCoroutine(Coroutine* record)
{
    Coroutine::CleanupCoroutineGC(record);
}
} // namespace Coroutine_Bindings

void RegisterCodeBehaviourInternalCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    static const Entry kCodeBehaviourBindingEntries[] = {
        {"NuvexEngine.CodeBehaviour::StopCoroutine", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::StopCoroutine)},
        {"NuvexEngine.CodeBehaviour::StopAllCoroutines", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::StopAllCoroutines)},
        {"NuvexEngine.CodeBehaviour::get_useGUILayout", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::get_useGUILayout)},
        {"NuvexEngine.CodeBehaviour::set_useGUILayout", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::set_useGUILayout)},
        {"NuvexEngine.CodeBehaviour::Internal_CancelInvokeAll", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::Internal_CancelInvokeAll)},
        {"NuvexEngine.CodeBehaviour::Internal_IsInvokingAll", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::Internal_IsInvokingAll)},
        {"NuvexEngine.CodeBehaviour::InvokeDelayed", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::InvokeDelayed)},
        {"NuvexEngine.CodeBehaviour::CancelInvoke", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::CancelInvoke)},
        {"NuvexEngine.CodeBehaviour::IsInvoking", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::IsInvoking)},
        {"NuvexEngine.CodeBehaviour::IsObjectCodeBehaviour", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::IsObjectCodeBehaviour)},
        {"NuvexEngine.CodeBehaviour::StartCoroutineManaged", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::StartCoroutineManaged)},
        {"NuvexEngine.CodeBehaviour::StartCoroutineManaged2", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::StartCoroutineManaged2)},
        {"NuvexEngine.CodeBehaviour::StopCoroutineManaged", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::StopCoroutineManaged)},
        {"NuvexEngine.CodeBehaviour::StopCoroutineFromEnumeratorManaged", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::StopCoroutineFromEnumeratorManaged)},
        {"NuvexEngine.CodeBehaviour::GetScriptClassName", reinterpret_cast<const void*>(&CodeBehaviour_Bindings::GetScriptClassName)},
        {"NuvexEngine.Coroutine::ReleaseCoroutine", reinterpret_cast<const void*>(&Coroutine_Bindings::ReleaseCoroutine)},
    };
    for (const Entry& entry : kCodeBehaviourBindingEntries)
        AddInternalCall(entry.name, entry.function);
}
