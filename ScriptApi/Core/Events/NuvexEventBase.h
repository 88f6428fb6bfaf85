#pragma once
// NuvexEngine.Events.NuvexEventBase: the serializable event. It keeps the
// persistent listeners of its data (a PersistentCallGroup, turned into calls
// once per load at the first invocation) and the runtime listeners that code
// adds, and calls them in one fixed order: persistent listeners in the order
// of the data, then runtime listeners in the order they were added.
//
// Invocation walks a snapshot (InvokableCallList.h): a listener added during
// an invocation is first called by the next one, and a later listener
// removed during an invocation is still called this time. Nothing is
// caught: a listener's exception ends the invocation and reaches the caller.
// Main thread only; only a call's listener field is safe to change from
// several threads.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/Events/InvokableCallList.h"

class ScriptingMethodInfo;

namespace NuvexEngine::Events
{
class BaseInvokableCall;
class PersistentCall;
class PersistentCallGroup;
enum class PersistentCallMode : int32_t;

class NuvexEventBase : public ScriptingObject
{
public:
    InvokableCallList* m_Calls;
    PersistentCallGroup* m_PersistentCalls;
    // The event class's assembly-qualified name.
    ScriptingStringPtr m_TypeName;
    // The persistent listeners must be built into the call list again.
    bool m_CallsDirty;

    void Construct();

    // The method a persistent listener of mode 0 names on the target, with
    // the event's own argument types; null when there is none.
    virtual ScriptingMethodInfo* FindEventMethod(ScriptingStringPtr name, ScriptingObject* target) = 0;
    // A call of the event's own kind for target and method.
    virtual BaseInvokableCall* CreateEventCall(ScriptingObject* target, ScriptingMethodInfo* method) = 0;

    int32_t PersistentCallCount();
    // The listener's method name; "" for a null element. Outside the list:
    // ArgumentOutOfRangeException.
    ScriptingStringPtr PersistentMethodNameAt(int32_t index);

    void AddCall(BaseInvokableCall* call);
    // Removes every runtime call of that target and method.
    void RemoveListener(ScriptingObject* target, ScriptingMethodInfo* method);
    // Removes the runtime calls; persistent listeners stay.
    void RemoveAllListeners();
    // Builds the persistent calls when dirty, then answers the executing
    // calls (the call list's snapshot itself).
    InvokableCallList::CallArray* PrepareInvoke();

    ScriptingMethodInfo* FindMethod(PersistentCall* call);
    ScriptingMethodInfo* FindMethod(ScriptingStringPtr name, ScriptingObject* target, PersistentCallMode mode, ScriptingClassPtr argumentType);
    // The first method of that name with exactly these parameter types on
    // the target's class or its bases (System.Object excluded), instance
    // methods only, whose parameters agree with the types on being
    // primitive; null when none.
    static ScriptingMethodInfo* FindListenerMethod(ScriptingObject* target, ScriptingStringPtr name, const ScriptingTypePtr* types, int count);

    void MarkPersistentCallsDirty();
    void RebuildPersistentCallsIfDirty();

    void OnBeforeSerialize() {}
    void OnAfterDeserialize();
    ScriptingStringPtr ToString();
};
}  // namespace NuvexEngine::Events
