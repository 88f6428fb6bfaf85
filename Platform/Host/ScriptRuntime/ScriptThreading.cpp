// The class library's threading: managed thread ids, monitors, the manual
// reset event, the per-thread synchronization context and the application
// domain's unhandled-exception event.
#include "Runtime/Scripting/ScriptThreading.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace
{
std::atomic<int32_t> s_ScriptThreadingNextThreadId{1};
thread_local int32_t t_ScriptThreadingManagedId = 0;

// One record per object whose lock is held or awaited; the object's address
// is the key (the collector never moves objects, and an object is reachable
// from its lockers' stacks while the record exists). One mutex guards the
// table: monitors are short-held here, and a table per object would need
// space in every object header, which this runtime does not have.
struct ScriptMonitorRecord
{
    std::thread::id owner;
    int32_t recursion = 0;
    int32_t waiters = 0;
    std::condition_variable released;
};
std::mutex s_ScriptMonitorMutex;
std::unordered_map<const void*, ScriptMonitorRecord*> s_ScriptMonitors;

// Events wait on the monitor table's mutex too, each on a condition of
// its own made while someone waits.
std::condition_variable s_ScriptEventSignalled;

// The current context of each thread, behind a strong handle: a managed
// reference must not live in thread-local storage, which the collector does
// not scan.
thread_local ScriptingGCHandle t_ScriptSynchronizationContext = 0;
thread_local bool t_ScriptSynchronizationContextSet = false;

ScriptingAppDomain* s_ScriptAppDomain;
std::once_flag s_ScriptAppDomainOnce;
}  // namespace

ScriptingUnhandledExceptionEventHandler* ScriptingAppDomain::s_UnhandledException = nullptr;

int32_t ScriptThreadGetManagedThreadId()
{
    if (t_ScriptThreadingManagedId == 0)
        t_ScriptThreadingManagedId = s_ScriptThreadingNextThreadId.fetch_add(1);
    return t_ScriptThreadingManagedId;
}

void ScriptMonitorEnter(ScriptingObjectPtr object)
{
    if (object == nullptr)
        ScriptingRaiseArgumentNullException("obj");
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(s_ScriptMonitorMutex);
    ScriptMonitorRecord*& slot = s_ScriptMonitors[object];
    if (slot == nullptr)
        slot = new ScriptMonitorRecord();
    ScriptMonitorRecord* record = slot;
    if (record->recursion > 0 && record->owner == self)
    {
        ++record->recursion;
        return;
    }
    ++record->waiters;
    record->released.wait(lock, [record] { return record->recursion == 0; });
    --record->waiters;
    record->owner = self;
    record->recursion = 1;
}

void ScriptMonitorExit(ScriptingObjectPtr object)
{
    if (object == nullptr)
        ScriptingRaiseArgumentNullException("obj");
    bool owned = false;
    {
        std::lock_guard<std::mutex> lock(s_ScriptMonitorMutex);
        auto found = s_ScriptMonitors.find(object);
        if (found != s_ScriptMonitors.end() && found->second->recursion > 0 && found->second->owner == std::this_thread::get_id())
        {
            owned = true;
            ScriptMonitorRecord* record = found->second;
            if (--record->recursion == 0)
            {
                record->owner = std::thread::id();
                if (record->waiters == 0)
                {
                    s_ScriptMonitors.erase(found);
                    delete record;
                }
                else
                {
                    record->released.notify_one();
                }
            }
        }
    }
    if (!owned)
        ScriptingRaiseCorlibException("System.Threading", "SynchronizationLockException", "Object synchronization method was called from an unsynchronized block of code.");
}

bool ScriptMonitorIsEntered(ScriptingObjectPtr object)
{
    std::lock_guard<std::mutex> lock(s_ScriptMonitorMutex);
    auto found = s_ScriptMonitors.find(object);
    return found != s_ScriptMonitors.end() && found->second->recursion > 0 && found->second->owner == std::this_thread::get_id();
}

bool ScriptingManualResetEvent::Set()
{
    std::lock_guard<std::mutex> lock(s_ScriptMonitorMutex);
    m_Signaled = true;
    s_ScriptEventSignalled.notify_all();
    return true;
}

bool ScriptingManualResetEvent::Reset()
{
    std::lock_guard<std::mutex> lock(s_ScriptMonitorMutex);
    m_Signaled = false;
    return true;
}

bool ScriptingManualResetEvent::WaitOne()
{
    std::unique_lock<std::mutex> lock(s_ScriptMonitorMutex);
    s_ScriptEventSignalled.wait(lock, [this] { return m_Signaled; });
    return true;
}

void ScriptingSynchronizationContext::Post(ScriptingSendOrPostCallback* callback, ScriptingObject* state)
{
    ScriptNotNull(callback)->Invoke(state);
}

ScriptingSynchronizationContext* ScriptingSynchronizationContext::get_Current()
{
    if (!t_ScriptSynchronizationContextSet)
        return nullptr;
    return static_cast<ScriptingSynchronizationContext*>(ScriptingGCHandleGetTarget(t_ScriptSynchronizationContext));
}

void ScriptingSynchronizationContext::SetSynchronizationContext(ScriptingSynchronizationContext* context)
{
    if (t_ScriptSynchronizationContextSet)
        ScriptingGCHandleFree(t_ScriptSynchronizationContext);
    t_ScriptSynchronizationContextSet = context != nullptr;
    t_ScriptSynchronizationContext = context != nullptr ? ScriptingGCHandleNew(context, false) : 0;
}

ScriptingAppDomain* ScriptingAppDomain::get_CurrentDomain()
{
    std::call_once(s_ScriptAppDomainOnce, [] { s_ScriptAppDomain = ScriptNew<ScriptingAppDomain>(); });
    return s_ScriptAppDomain;
}

namespace
{
void ScriptAppDomainPublish(ScriptingUnhandledExceptionEventHandler* value, bool add)
{
    using Handler = ScriptingUnhandledExceptionEventHandler;
    Handler* read = ScriptingAppDomain::s_UnhandledException;
    for (;;)
    {
        ScriptingDelegate* changed = add ? ScriptingDelegateCombine(read, value) : ScriptingDelegateRemove(read, value);
        Handler* next = ScriptCast<Handler>(changed);
        Handler* found = ScriptInterlockedCompareExchange(&ScriptingAppDomain::s_UnhandledException, next, read);
        if (found == read)
            return;
        read = found;
    }
}
}  // namespace

void ScriptingAppDomain::add_UnhandledException(ScriptingUnhandledExceptionEventHandler* handler)
{
    ScriptAppDomainPublish(handler, true);
}

void ScriptingAppDomain::remove_UnhandledException(ScriptingUnhandledExceptionEventHandler* handler)
{
    ScriptAppDomainPublish(handler, false);
}

bool ScriptingRaiseUnhandledException(ScriptingObjectPtr exceptionObject, bool isTerminating)
{
    ScriptingUnhandledExceptionEventHandler* handlers = ScriptingAppDomain::s_UnhandledException;
    if (handlers == nullptr)
        return false;
    ScriptingUnhandledExceptionEventArgs* args = ScriptNew<ScriptingUnhandledExceptionEventArgs>();
    args->m_ExceptionObject = exceptionObject;
    args->m_IsTerminating = isTerminating;
    try
    {
        handlers->Invoke(ScriptingAppDomain::get_CurrentDomain(), args);
    }
    catch (const ScriptingManagedException&)
    {
        // Nothing above the handler could catch it.
    }
    return true;
}

namespace
{
class ScriptThreadingThreadClass : public ScriptingObject
{
public:
    static int32_t get_ManagedThreadId() { return ScriptThreadGetManagedThreadId(); }
};
class ScriptThreadingMonitorClass : public ScriptingObject
{
public:
    static void Enter(ScriptingObject* obj) { ScriptMonitorEnter(obj); }
    static void Exit(ScriptingObject* obj) { ScriptMonitorExit(obj); }
    static bool IsEntered(ScriptingObject* obj) { return ScriptMonitorIsEntered(obj); }
};
}  // namespace

void ScriptRuntime::RegisterCorlibThreading()
{
    // Function-local registrars: they run here, once.
    NUVEX_SCRIPT_CLASS(ScriptThreadingThreadClass, ScriptingObject, "mscorlib.dll", "System.Threading", "Thread", kScriptingClassSealed);
    NUVEX_SCRIPT_METHOD(ScriptThreadingThreadClass, get_ManagedThreadId);
    NUVEX_SCRIPT_CLASS(ScriptThreadingMonitorClass, ScriptingObject, "mscorlib.dll", "System.Threading", "Monitor", kScriptingClassSealed);
    NUVEX_SCRIPT_METHOD(ScriptThreadingMonitorClass, Enter);
    NUVEX_SCRIPT_METHOD(ScriptThreadingMonitorClass, Exit);
    NUVEX_SCRIPT_METHOD(ScriptThreadingMonitorClass, IsEntered);
    NUVEX_SCRIPT_CLASS(ScriptingManualResetEvent, ScriptingObject, "mscorlib.dll", "System.Threading", "ManualResetEvent", kScriptingClassSealed);
    NUVEX_SCRIPT_FIELD(ScriptingManualResetEvent, m_Signaled, kScriptingFieldPrivate);
    NUVEX_SCRIPT_CONSTRUCTOR(ScriptingManualResetEvent, static_cast<void (ScriptingManualResetEvent::*)(bool)>(&ScriptingManualResetEvent::Construct));
    NUVEX_SCRIPT_METHOD(ScriptingManualResetEvent, Set);
    NUVEX_SCRIPT_METHOD(ScriptingManualResetEvent, Reset);
    NUVEX_SCRIPT_METHOD(ScriptingManualResetEvent, WaitOne);
    NUVEX_SCRIPT_CLASS(ScriptingSendOrPostCallback, ScriptingDelegate, "mscorlib.dll", "System.Threading", "SendOrPostCallback", kScriptingClassSealed);
    NUVEX_SCRIPT_METHOD(ScriptingSendOrPostCallback, Invoke);
    NUVEX_SCRIPT_CLASS(ScriptingSynchronizationContext, ScriptingObject, "mscorlib.dll", "System.Threading", "SynchronizationContext");
    NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptingSynchronizationContext, Post);
    NUVEX_SCRIPT_METHOD(ScriptingSynchronizationContext, get_Current);
    NUVEX_SCRIPT_METHOD(ScriptingSynchronizationContext, SetSynchronizationContext);
    NUVEX_SCRIPT_CLASS(ScriptingUnhandledExceptionEventArgs, ScriptingObject, "mscorlib.dll", "System", "UnhandledExceptionEventArgs", kScriptingClassSerializable);
    NUVEX_SCRIPT_FIELD(ScriptingUnhandledExceptionEventArgs, m_ExceptionObject, kScriptingFieldPrivate);
    NUVEX_SCRIPT_FIELD(ScriptingUnhandledExceptionEventArgs, m_IsTerminating, kScriptingFieldPrivate);
    NUVEX_SCRIPT_METHOD(ScriptingUnhandledExceptionEventArgs, get_ExceptionObject);
    NUVEX_SCRIPT_METHOD(ScriptingUnhandledExceptionEventArgs, get_IsTerminating);
    NUVEX_SCRIPT_CLASS(ScriptingUnhandledExceptionEventHandler, ScriptingDelegate, "mscorlib.dll", "System", "UnhandledExceptionEventHandler", kScriptingClassSealed);
    NUVEX_SCRIPT_METHOD(ScriptingUnhandledExceptionEventHandler, Invoke);
    NUVEX_SCRIPT_CLASS(ScriptingAppDomain, ScriptingObject, "mscorlib.dll", "System", "AppDomain", kScriptingClassSealed);
    NUVEX_SCRIPT_STATIC_FIELD(ScriptingAppDomain, s_UnhandledException, kScriptingFieldPrivate);
    NUVEX_SCRIPT_METHOD(ScriptingAppDomain, get_CurrentDomain);
    NUVEX_SCRIPT_METHOD(ScriptingAppDomain, add_UnhandledException);
    NUVEX_SCRIPT_METHOD(ScriptingAppDomain, remove_UnhandledException);
}
