#pragma once
// NuvexEngine.Behaviour, a component that can be enabled and disabled, and
// NuvexEngine.CodeBehaviour, the base class of every game script (also the
// class the attribute queries stop at): delayed calls by method name,
// coroutines, the immediate-mode layout switch and `print`. The engine does
// the work (scheduling, look-up by name, timing); these members check their
// arguments and pick the binding. The wrappers raise
// System.NullReferenceException for a null or destroyed behaviour from the
// native. Main thread only.
#include "ScriptApi/Core/Component.h"

class ScriptingIEnumerator;

namespace NuvexEngine
{
class Behaviour : public Component
{
public:
    bool get_enabled();
    void set_enabled(bool value);
    // Enabled, and its game object active in the hierarchy.
    bool get_isActiveAndEnabled();
};

class Coroutine;

class CodeBehaviour : public Behaviour
{
public:
    // Whether any delayed call is pending; cancels them all.
    bool IsInvoking();
    void CancelInvoke();
    // Calls the method `time` seconds from now, once.
    void Invoke(ScriptingStringPtr methodName, float time);
    // Then every `repeatRate` seconds; a rate of 0 calls once. A rate at or
    // below 0.00001 other than 0 (negatives too) raises NuvexException and
    // schedules nothing; NaN goes ahead.
    void InvokeRepeating(ScriptingStringPtr methodName, float time, float repeatRate);
    void CancelInvoke(ScriptingStringPtr methodName);
    bool IsInvoking(ScriptingStringPtr methodName);

    // A null or empty method name raises System.NullReferenceException; an
    // object that is not a script component System.ArgumentException.
    Coroutine* StartCoroutine(ScriptingStringPtr methodName);
    Coroutine* StartCoroutine(ScriptingStringPtr methodName, ScriptingObjectPtr value);
    // A null routine raises System.NullReferenceException (before the
    // script-component test, System.ArgumentException).
    Coroutine* StartCoroutine(ScriptingIEnumerator* routine);
    // The older name of StartCoroutine(routine).
    Coroutine* StartCoroutine_Auto(ScriptingIEnumerator* routine);
    void StopCoroutine(ScriptingIEnumerator* routine);
    void StopCoroutine(Coroutine* routine);
    // Straight to the engine (a null name included).
    void StopCoroutine(ScriptingStringPtr methodName);
    void StopAllCoroutines();

    bool get_useGUILayout();
    void set_useGUILayout(bool value);
    // The script class name the engine recorded.
    ScriptingStringPtr GetScriptClassName();

    // Debug.Log of the message (log type 3).
    static void print(ScriptingObjectPtr message);

    // The fixed texts of the refusals, each shared by every member raising it.
    static constexpr const char* kRepeatRateMessage = "InvokeRepeating: the repeat rate must be 0 or greater than 0.00001.";
    static constexpr const char* kMissingMethodNameMessage = "A coroutine needs the name of a method: it is null or empty.";
    static constexpr const char* kNullRoutineMessage = "A coroutine routine is null.";
    static constexpr const char* kNotScriptComponentMessage =
        "Coroutines can only be started or stopped on a CodeBehaviour that is a script component.";

private:
    // Raises System.ArgumentException unless this is a script component.
    void RequireScriptComponent();
};
}  // namespace NuvexEngine
