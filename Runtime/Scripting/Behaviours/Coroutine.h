#pragma once
// The native record of one running coroutine of a script component: the
// script enumerator the engine steps one MoveNext at a time, and what the
// coroutine waits for. The value each step yields decides the wake-up:
//
//   null or any other object   the dynamic pass after Update of the next frame
//   WaitForSeconds             the same, after that many seconds
//   WaitForFixedUpdate         the next fixed-rate pass
//   WaitForEndOfFrame          the end-of-frame pass
//   an enumerator              a nested coroutine, run at once; this one goes
//                              on when it finishes
//   a Coroutine                when that coroutine finishes
//   an AsyncOperation          when the operation completes
//
// Reference counting (a plain count: main thread only): the start holds one
// reference while it runs the first step, a step in progress holds one and
// every pending wake-up holds one (a delayed call, released by its
// clean-up; the link from the coroutine waited for; an operation's
// callback). At 0 the coroutine has finished: it is unlinked, its links are
// cleared, its enumerator is let go, and it is freed unless a script
// Coroutine object still names it, whose finaliser frees it then.
#include <cstdint>
#include "Runtime/Scripting/ManagedObjectHandle.h"
#include "Runtime/Scripting/ScriptingForward.h"

class AsyncOperation;
class CodeBehaviour;
class Object;

class Coroutine
{
public:
    // Steps the coroutine once (holding a reference meanwhile) and
    // schedules its wake-up from what it yielded. `threw` (may be null)
    // tells whether the step raised. Answers whether the caller still owns
    // its reference (false: the coroutine was stopped during the step and
    // that reference was the last).
    static bool Run(Coroutine* coroutine, bool* threw);
    // Drops one reference; at 0 finishes the record (see above). Answers
    // whether the record still exists.
    static bool Release(Coroutine* coroutine);
    // The delayed-call and operation callback: runs the coroutine when
    // `behaviour` still owns it; otherwise logs "Coroutine continue failure".
    static int32_t ContinueCoroutine(Object* behaviour, void* coroutine);
    // The delayed-call clean-up: Release.
    static void ReleaseCallback(void* coroutine);
    // The script Coroutine object's finaliser (any thread): the record is
    // let go by the main thread (MainThreadRelease.h).
    static void CleanupCoroutineGC(Coroutine* coroutine);
    // The main-thread half of CleanupCoroutineGC.
    static void CleanupCoroutineGCOnMainThread(void* coroutine);

    // Reads Current and schedules the wake-up it asks for.
    void ProcessCurrent();
    void HandleYieldValue(ScriptingObjectPtr value);

    // The list of a behaviour's coroutines, oldest first.
    Coroutine* m_Previous = nullptr;
    Coroutine* m_Next = nullptr;
    ManagedObjectHandle m_Enumerator;
    ScriptingMethodPtr m_Method = nullptr;    // the coroutine's method, null when started from an enumerator
    ScriptingMethodPtr m_MoveNext = nullptr;
    ScriptingMethodPtr m_Current = nullptr;
    CodeBehaviour* m_Owner = nullptr;          // null once stopped
    int32_t m_RefCount = 0;
    bool m_ReferencedByScript = false;
    bool m_Done = false;
    bool m_Nested = false;
    Coroutine* m_ContinueWhenFinished = nullptr;  // the coroutine waiting for this one
    Coroutine* m_WaitingFor = nullptr;            // the coroutine this one waits for
    AsyncOperation* m_AsyncOperation = nullptr;   // the operation this one waits for (one reference)

    ScriptingObjectPtr GetEnumerator() const { return m_Enumerator.object; }

private:
    void Schedule(int32_t mode, float delay);
    static void Free(Coroutine* coroutine);
};

// A behaviour's coroutines, oldest first (new ones are appended).
struct CoroutineList
{
    Coroutine* first = nullptr;
    Coroutine* last = nullptr;

    bool IsEmpty() const { return first == nullptr; }
    void Append(Coroutine& coroutine);
    // Does nothing for a record in no list.
    void Remove(Coroutine& coroutine);
    bool Contains(const Coroutine& coroutine) const;
};

// Invoke by name: `name` is called on the behaviour after `time` seconds in
// the fixed-rate or dynamic passes, then every `repeatRate` seconds when the
// rate is not 0. Cancel and IsInvoking match names byte for byte; a null
// name matches every name in their all-names forms only.
void ScriptingInvokeDelayed(CodeBehaviour& behaviour, const char* name, float time, float repeatRate);
void ScriptingCancelInvoke(CodeBehaviour& behaviour, const char* name);
void ScriptingCancelInvoke(CodeBehaviour& behaviour);
bool ScriptingIsInvoking(CodeBehaviour& behaviour, const char* name);
bool ScriptingIsInvoking(CodeBehaviour& behaviour);
