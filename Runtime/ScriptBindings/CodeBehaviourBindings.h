#pragma once
// The native implementations behind the script classes CodeBehaviour and
// Coroutine: starting and stopping coroutines, calls by name (Invoke), the
// GUI layout flag and the script's class name. Each follows the binding
// conventions (BindingConventions.h): the managed CodeBehaviour comes first
// (the receiver, or the first argument of the static ones), and a null or
// destroyed one raises System.NullReferenceException (empty message) before
// anything is done; strings are converted only when used, a null string
// reaching the engine as a null C string. Registered by
// RegisterCodeBehaviourInternalCalls under "NuvexEngine.CodeBehaviour::<name>"
// and "NuvexEngine.Coroutine::ReleaseCoroutine".
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

class Coroutine;

namespace CodeBehaviour_Bindings
{
void StopCoroutine(ScriptingObjectPtr self, ScriptingStringPtr methodName);
void StopAllCoroutines(ScriptingObjectPtr self);
bool get_useGUILayout(ScriptingObjectPtr self);
void set_useGUILayout(ScriptingObjectPtr self, int32_t value);
void Internal_CancelInvokeAll(ScriptingObjectPtr self);
bool Internal_IsInvokingAll(ScriptingObjectPtr self);
void InvokeDelayed(ScriptingObjectPtr self, ScriptingStringPtr methodName, float time, float repeatRate);
void CancelInvoke(ScriptingObjectPtr self, ScriptingStringPtr methodName);
bool IsInvoking(ScriptingObjectPtr self, ScriptingStringPtr methodName);
// Any engine object: whether it is a live script component.
bool IsObjectCodeBehaviour(ScriptingObjectPtr object);
ScriptingObjectPtr StartCoroutineManaged(ScriptingObjectPtr self, ScriptingStringPtr methodName, ScriptingObjectPtr value);
ScriptingObjectPtr StartCoroutineManaged2(ScriptingObjectPtr self, ScriptingObjectPtr enumerator);
// The record is read from the Coroutine object before the receiver is checked.
void StopCoroutineManaged(ScriptingObjectPtr self, ScriptingObjectPtr routine);
void StopCoroutineFromEnumeratorManaged(ScriptingObjectPtr self, ScriptingObjectPtr enumerator);
ScriptingStringPtr GetScriptClassName(ScriptingObjectPtr self);
} // namespace CodeBehaviour_Bindings

namespace Coroutine_Bindings
{
// The script Coroutine's finaliser (any thread).
void ReleaseCoroutine(Coroutine* record);
} // namespace Coroutine_Bindings

void RegisterCodeBehaviourInternalCalls();
