#pragma once
// Delegates of the script runtime as script code uses them: multicast
// delegates (an ordered list of target and method entries), their creation
// from a target and a method, combination, removal, invocation list, the
// target and method read back, invocation, and the class library's
// compare-and-exchange on a reference field. Implemented by the runtime
// stand-in (Platform/Host/ScriptRuntime).
//
// A delegate type is a script class derived from ScriptingDelegate
// (System.MulticastDelegate) that registers an instance method "Invoke"
// whose parameters are the delegate's; its C++ body calls InvokeEntries.
//
//   class Handler : public ScriptingDelegate { public: void Invoke(int32_t v) { InvokeEntries(v); } };
//   NUVEX_SCRIPT_CLASS(Handler, ScriptingDelegate, "Assembly-CSharp.dll", "Game", "Handler", kScriptingClassSealed);
//   NUVEX_SCRIPT_METHOD(Handler, Invoke);
//
// Delegates are immutable: combining and removing make new delegates. A
// delegate with no entries is null.
#include <cstdint>
#include <type_traits>
#include "Runtime/Scripting/ScriptClass.h"

class ScriptingMethodInfo;

class ScriptingDelegate : public ScriptingObject
{
public:
    // The target and method of the last entry (Delegate.Target and .Method).
    ScriptingObject* GetTarget() const { return m_Target; }
    ScriptingMethodPtr GetMethod() const { return m_Method; }
    ScriptingMethodInfo* GetMethodInfo() const;
    // The number of entries and the entry at an index (a delegate of one
    // entry each); GetInvocationList as a new array.
    int32_t GetEntryCount() const;
    ScriptingDelegate* GetEntry(int32_t index);
    ScriptingArrayOf<ScriptingDelegate*>* GetInvocationList();

    // Calls every entry in order with the same arguments; exceptions of an
    // entry propagate and the later entries are not called. A virtual
    // method runs the override of its target's class.
    template<class... A>
    void InvokeEntries(A... arguments)
    {
        if (m_Entries == nullptr)
        {
            CallEntry(this, arguments...);
            return;
        }
        ScriptingArrayOf<ScriptingDelegate*>* entries = m_Entries;
        int32_t count = m_EntryCount;
        for (int32_t i = 0; i < count; ++i)
            CallEntry(entries->Begin()[i], arguments...);
    }

    // Fields (read by the runtime; set only at creation).
    ScriptingObject* m_Target;                       // null for a static method
    ScriptingMethodPtr m_Method;                     // metadata, not a managed reference
    ScriptingInvoker m_Invoker;
    ScriptingArrayOf<ScriptingDelegate*>* m_Entries; // null for a single entry
    int32_t m_EntryCount;

private:
    template<class A>
    static void* ArgumentAddress(A& value)
    {
        if constexpr (std::is_pointer_v<A> && std::is_base_of_v<ScriptingObject, std::remove_cv_t<std::remove_pointer_t<A>>>)
            return const_cast<ScriptingObject*>(static_cast<const ScriptingObject*>(value));
        else
            return &value;
    }
    template<class... A>
    static void CallEntry(ScriptingDelegate* entry, A&... arguments)
    {
        if constexpr (sizeof...(A) == 0)
            entry->m_Invoker(entry->m_Method, entry->m_Target, nullptr);
        else
        {
            void* args[] = {ArgumentAddress(arguments)...};
            entry->m_Invoker(entry->m_Method, entry->m_Target, args);
        }
    }
};

// Delegate.CreateDelegate(type, target, method): a delegate of the class
// bound to target and method. Raises ArgumentException when the method does
// not fit the class's Invoke (parameter count, each parameter the same type
// or, for references, a base class of the delegate's; a void result), and
// when an instance method has no target or a static method has one.
ScriptingDelegate* ScriptingDelegateCreate(ScriptingClassPtr delegateClass, ScriptingObjectPtr target, ScriptingMethodPtr method);
// Delegate.Combine(a, b): a's entries, then b's; null when both are null.
// Raises ArgumentException when the two are of different classes.
ScriptingDelegate* ScriptingDelegateCombine(ScriptingDelegate* a, ScriptingDelegate* b);
// Delegate.Remove(source, value): source without the last occurrence of
// value's entries as a contiguous run (entries equal when their targets are
// the same object and their methods the same method); null when nothing is
// left; source itself when the run does not occur.
ScriptingDelegate* ScriptingDelegateRemove(ScriptingDelegate* source, ScriptingDelegate* value);

// Interlocked.CompareExchange(ref location, value, comparand): stores value
// when the location holds comparand; answers what it held.
ScriptingObjectPtr ScriptingInterlockedCompareExchange(ScriptingObjectPtr* location, ScriptingObjectPtr value, ScriptingObjectPtr comparand);
template<class T>
inline T* ScriptInterlockedCompareExchange(T** location, T* value, T* comparand)
{
    return static_cast<T*>(ScriptingInterlockedCompareExchange(reinterpret_cast<ScriptingObjectPtr*>(location), value, comparand));
}
