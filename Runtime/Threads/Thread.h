#pragma once
// Engine threads over POSIX threads. Every engine thread gets a temporary
// stack allocator (TempAlloc) for its lifetime, an optional name visible to
// debuggers and a scheduling priority.
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <atomic>
#include <cstddef>
#include <cstdint>

// Scheduling priority of a thread: the quality-of-service class it is created
// with (when it gets the platform's default stack) and the POSIX priority it
// gets when the priority changes.
enum ThreadPriority : int32_t
{
    kThreadPriorityBackground = 0,  // background class; policy minimum
    kThreadPriorityBelowNormal = 1, // utility class; halfway between minimum and default
    kThreadPriorityNormal = 2,      // default class; the priority read at creation
    kThreadPriorityMinimum = 3,     // default class; policy minimum
    kThreadPriorityHigh = 4,        // user-initiated class; policy maximum
    kThreadPriorityRealtime = 5     // user-interactive class; policy maximum
};

// Quality-of-service classes a thread can be created in.
enum ThreadQosClass : int32_t
{
    kThreadQosBackground = 9,
    kThreadQosUtility = 17,
    kThreadQosDefault = 21,
    kThreadQosUserInitiated = 25,
    kThreadQosUserInteractive = 33
};

class Thread
{
public:
    // Runs on the new thread; its result becomes the thread's result.
    typedef void* (*EntryFunction)(void* userData);

    static constexpr size_t kDefaultTempAllocatorSize = 65536;

    // Not running, normal priority, a 65536-byte temporary stack, no name.
    Thread();
    // Does not join: call WaitForExit first.
    ~Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Joins the thread. With signalQuit set and the thread running, asks it to
    // quit first. Called on the thread itself it logs an error and returns.
    void WaitForExit(bool signalQuit = false);
    // Asks the entry function to return; it polls IsQuitSignaled.
    void SignalQuit();

    bool IsRunning() const { return m_Running.load(std::memory_order_relaxed); }
    bool IsQuitSignaled() const { return m_QuitSignaled.load(std::memory_order_relaxed); }

    // Stores the priority and applies it when the thread runs.
    void SetPriority(ThreadPriority priority);
    ThreadPriority GetPriority() const { return m_Priority; }

    // The text must outlive the thread; null leaves the system's default name.
    void SetName(const char* name) { m_Name = name; }
    const char* GetName() const { return m_Name; }

    // Capacity in bytes of the thread's TempAlloc stack; set before the start.
    void SetTempAllocatorSize(size_t size) { m_TempAllocatorSize = size; }
    size_t GetTempAllocatorSize() const { return m_TempAllocatorSize; }

    int32_t GetProcessorMask() const { return m_ProcessorMask; }
    bool IsCurrentThread() const;

    static pthread_t GetCurrentThreadID();
    // Stores the calling thread as the engine's main thread.
    static void SetMainThreadID();
    // Sleeps the calling thread; values of 0 or less return at once.
    static void Sleep(double seconds);

private:
    friend void ThreadRun(Thread& thread, EntryFunction entry, void* userData, size_t stackSize, int32_t processorMask);
    static void* RunThreadWrapper(void* self);
    void ApplyPriority();

    pthread_t m_Thread{};
    bool m_HasThread = false;
    // Written by the thread itself before its entry runs, so a thread can
    // always recognise itself, even before ThreadRun has stored the handle.
    std::atomic<pthread_t> m_RunningThread{};
    int32_t m_DefaultPriority = 0;
    int32_t m_ProcessorMask = -1;
    void* m_UserData = nullptr;
    EntryFunction m_EntryPoint = nullptr;
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_QuitSignaled{false};
    ThreadPriority m_Priority = kThreadPriorityNormal;
    size_t m_TempAllocatorSize = kDefaultTempAllocatorSize;
    const char* m_Name = nullptr;
};

// Starts `entry(userData)` on a new thread. A stack size of 0 takes the
// platform's default stack; the processor mask is -1 for any processor.
// Calling it again is allowed once WaitForExit has returned.
void ThreadRun(Thread& thread, Thread::EntryFunction entry, void* userData, size_t stackSize = 0, int32_t processorMask = -1);

// A platform query that answers false on this system.
bool PlatformFlagQuery();

// The platform calls the thread code goes through. The defaults are the POSIX
// calls; the quality-of-service and naming calls are looked up by name at run
// time and do nothing where the system lacks them. Tests install their own.
struct ThreadPlatformFunctions
{
    int (*setQosClass)(pthread_attr_t* attributes, int qosClass, int relativePriority);
    int (*setName)(pthread_t thread, const char* name);
    int (*getSchedParam)(pthread_t thread, int* policy, sched_param* param);
    int (*setSchedParam)(pthread_t thread, int policy, const sched_param* param);
    int (*priorityMin)(int policy);
    int (*priorityMax)(int policy);
    int (*nanoSleep)(const timespec* duration, timespec* remaining);
};
const ThreadPlatformFunctions& GetDefaultThreadPlatformFunctions();
// Null restores the defaults. Not for use while engine threads run.
void SetThreadPlatformFunctions(const ThreadPlatformFunctions* functions);
