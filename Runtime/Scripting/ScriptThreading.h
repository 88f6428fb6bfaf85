#pragma once
// The class library's threading as script code uses it: managed thread
// ids, the monitor lock (lock statement), a settable event, the per-thread
// synchronization context and the application domain's unhandled-exception
// event. Implemented by the runtime stand-in (Platform/Host/ScriptRuntime).
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"

// Thread.CurrentThread.ManagedThreadId: 1 for the first thread that asks,
// then counting up; fixed for the life of a thread.
int32_t ScriptThreadGetManagedThreadId();

// Monitor.Enter / Monitor.Exit on a managed object (recursive for the
// owning thread). Exit by a thread that does not hold the lock raises
// System.Threading.SynchronizationLockException; null raises
// System.ArgumentNullException ("obj").
void ScriptMonitorEnter(ScriptingObjectPtr object);
void ScriptMonitorExit(ScriptingObjectPtr object);
// Whether the calling thread holds the object's lock.
bool ScriptMonitorIsEntered(ScriptingObjectPtr object);

// lock (object) { ... }: released on every way out, exceptions included.
class ScriptMonitorLock
{
public:
    explicit ScriptMonitorLock(ScriptingObjectPtr object) : m_Object(object) { ScriptMonitorEnter(object); }
    ~ScriptMonitorLock() { ScriptMonitorExit(m_Object); }
    ScriptMonitorLock(const ScriptMonitorLock&) = delete;
    ScriptMonitorLock& operator=(const ScriptMonitorLock&) = delete;

private:
    ScriptingObjectPtr m_Object;
};

// System.Threading.ManualResetEvent: Set releases every waiter until Reset.
class ScriptingManualResetEvent : public ScriptingObject
{
public:
    bool m_Signaled;

    void Construct(bool initialState) { m_Signaled = initialState; }
    using ScriptingObject::Construct;
    bool Set();
    bool Reset();
    bool WaitOne();
    bool get_IsSet() const { return m_Signaled; }
};

// System.Threading.SendOrPostCallback.
class ScriptingSendOrPostCallback : public ScriptingDelegate
{
public:
    void Invoke(ScriptingObject* state) { InvokeEntries(state); }
};

// System.Threading.SynchronizationContext: one current context per thread
// (none until one is set).
class ScriptingSynchronizationContext : public ScriptingObject
{
public:
    // Post: runs the callback now, on the calling thread (the base class's
    // behaviour is a thread-pool call; this runtime has no pool).
    virtual void Post(ScriptingSendOrPostCallback* callback, ScriptingObject* state);

    static ScriptingSynchronizationContext* get_Current();
    static void SetSynchronizationContext(ScriptingSynchronizationContext* context);
};

// System.UnhandledExceptionEventArgs.
class ScriptingUnhandledExceptionEventArgs : public ScriptingObject
{
public:
    ScriptingObject* m_ExceptionObject;
    bool m_IsTerminating;

    ScriptingObject* get_ExceptionObject() const { return m_ExceptionObject; }
    bool get_IsTerminating() const { return m_IsTerminating; }
};

// System.UnhandledExceptionEventHandler.
class ScriptingUnhandledExceptionEventHandler : public ScriptingDelegate
{
public:
    void Invoke(ScriptingObject* sender, ScriptingUnhandledExceptionEventArgs* args) { InvokeEntries(sender, args); }
};

// System.AppDomain, the one domain of the process.
class ScriptingAppDomain : public ScriptingObject
{
public:
    static ScriptingAppDomain* get_CurrentDomain();
    // Listeners are added and removed lock-free (compare-and-exchange).
    void add_UnhandledException(ScriptingUnhandledExceptionEventHandler* handler);
    void remove_UnhandledException(ScriptingUnhandledExceptionEventHandler* handler);

    static ScriptingUnhandledExceptionEventHandler* s_UnhandledException;
};

// Raises the domain's unhandled-exception event for an exception object
// (any object) that escaped every handler of a thread the runtime started;
// the domain is the sender. A listener's own exception is swallowed: nothing
// is left to catch it. Answers whether anyone listened.
bool ScriptingRaiseUnhandledException(ScriptingObjectPtr exceptionObject, bool isTerminating);
