#include "Runtime/Threads/Thread.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/CurrentThread.h"
#include <dlfcn.h>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// The system keeps at most this many characters of a thread name; longer
// names are cut rather than refused.
constexpr size_t kMaxThreadNameLength = 15;

int NoQosClass(pthread_attr_t*, int, int) { return 0; }
int NoThreadName(pthread_t, const char*) { return 0; }

ThreadPlatformFunctions LookUpDefaultFunctions()
{
    ThreadPlatformFunctions functions;
    // Both calls are optional extensions; take them from the C library when
    // it has them.
    void* qos = dlsym(RTLD_DEFAULT, "pthread_attr_set_qos_class_np");
    void* name = dlsym(RTLD_DEFAULT, "pthread_setname_np");
    functions.setQosClass = qos ? reinterpret_cast<int (*)(pthread_attr_t*, int, int)>(qos) : &NoQosClass;
    functions.setName = name ? reinterpret_cast<int (*)(pthread_t, const char*)>(name) : &NoThreadName;
    functions.getSchedParam = &pthread_getschedparam;
    functions.setSchedParam = &pthread_setschedparam;
    functions.priorityMin = &sched_get_priority_min;
    functions.priorityMax = &sched_get_priority_max;
    functions.nanoSleep = &nanosleep;
    return functions;
}

std::atomic<const ThreadPlatformFunctions*> s_Functions{nullptr};

const ThreadPlatformFunctions& Platform()
{
    const ThreadPlatformFunctions* functions = s_Functions.load(std::memory_order_acquire);
    return functions ? *functions : GetDefaultThreadPlatformFunctions();
}

int QosClassForPriority(ThreadPriority priority)
{
    switch (priority)
    {
        case kThreadPriorityBackground: return kThreadQosBackground;
        case kThreadPriorityBelowNormal: return kThreadQosUtility;
        case kThreadPriorityHigh: return kThreadQosUserInitiated;
        case kThreadPriorityRealtime: return kThreadQosUserInteractive;
        default: return kThreadQosDefault;
    }
}
}

const ThreadPlatformFunctions& GetDefaultThreadPlatformFunctions()
{
    static const ThreadPlatformFunctions s_Defaults = LookUpDefaultFunctions();
    return s_Defaults;
}

void SetThreadPlatformFunctions(const ThreadPlatformFunctions* functions)
{
    s_Functions.store(functions, std::memory_order_release);
}

Thread::Thread() = default;

bool Thread::IsCurrentThread() const
{
    return pthread_equal(m_RunningThread.load(), pthread_self()) != 0;
}

pthread_t Thread::GetCurrentThreadID()
{
    return pthread_self();
}

void Thread::SetMainThreadID()
{
    SetCurrentThreadAsMainThread();
}

void ThreadRun(Thread& thread, Thread::EntryFunction entry, void* userData, size_t stackSize, int32_t processorMask)
{
    const ThreadPlatformFunctions& platform = Platform();
    thread.m_DefaultPriority = 0;
    thread.m_ProcessorMask = processorMask;
    thread.m_QuitSignaled.store(false);
    thread.m_EntryPoint = entry;
    thread.m_UserData = userData;
    thread.m_Running.store(true);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize != 0)
        pthread_attr_setstacksize(&attributes, stackSize);
    else
        platform.setQosClass(&attributes, QosClassForPriority(thread.m_Priority), 0);

    pthread_t handle;
    int result = pthread_create(&handle, &attributes, &Thread::RunThreadWrapper, &thread);
    pthread_attr_destroy(&attributes);
    if (result != 0)
    {
        // Nothing runs; a later join does nothing.
        thread.m_Running.store(false);
        return;
    }
    thread.m_Thread = handle;
    thread.m_HasThread = true;

    int policy = 0;
    sched_param param{};
    if (platform.getSchedParam(handle, &policy, &param) == 0)
        thread.m_DefaultPriority = param.sched_priority;
    if (thread.m_Priority != kThreadPriorityNormal)
        thread.ApplyPriority();
}

void* Thread::RunThreadWrapper(void* self)
{
    Thread* thread = static_cast<Thread*>(self);
    thread->m_RunningThread.store(pthread_self());
    GetMemoryManager().ThreadInitialize(thread->m_TempAllocatorSize);
    if (thread->m_Name != nullptr)
    {
        char name[kMaxThreadNameLength + 1];
        strncpy(name, thread->m_Name, kMaxThreadNameLength);
        name[kMaxThreadNameLength] = '\0';
        Platform().setName(pthread_self(), name);
    }
    void* result = thread->m_EntryPoint(thread->m_UserData);
    thread->m_Running.store(false);
    GetMemoryManager().ThreadCleanup();
    return result;
}

void Thread::ApplyPriority()
{
    const ThreadPlatformFunctions& platform = Platform();
    int policy = 0;
    sched_param param{};
    if (platform.getSchedParam(m_Thread, &policy, &param) != 0)
        return;
    const int minimum = platform.priorityMin(policy);
    const int maximum = platform.priorityMax(policy);
    const int belowNormal = minimum + (m_DefaultPriority - minimum) / 2;

    int target;
    switch (m_Priority)
    {
        case kThreadPriorityBackground: target = minimum; break;
        case kThreadPriorityBelowNormal: target = belowNormal; break;
        case kThreadPriorityNormal: target = m_DefaultPriority; break;
        case kThreadPriorityHigh:
        case kThreadPriorityRealtime: target = maximum; break;
        default: target = minimum; break;
    }
    if (target == param.sched_priority)
        return;

    param.sched_priority = target;
    platform.setSchedParam(m_Thread, policy, &param);
    if (platform.getSchedParam(m_Thread, &policy, &param) != 0)
        return;
    const int chosen = param.sched_priority;
    if (chosen == target)
        return;
    // The system kept another value: make the stored priority say what it chose.
    if (chosen == minimum)
        m_Priority = kThreadPriorityBackground;
    else if (chosen == belowNormal)
        m_Priority = kThreadPriorityBelowNormal;
    else if (chosen == m_DefaultPriority)
        m_Priority = kThreadPriorityNormal;
    else if (chosen == maximum)
        m_Priority = kThreadPriorityHigh;
}

void Thread::SetPriority(ThreadPriority priority)
{
    if (priority == m_Priority)
        return;
    m_Priority = priority;
    if (IsRunning() && m_HasThread)
        ApplyPriority();
}

void Thread::SignalQuit()
{
    m_QuitSignaled.store(true);
}

void Thread::WaitForExit(bool signalQuit)
{
    if (IsRunning() && signalQuit)
        SignalQuit();
    if (IsCurrentThread())
    {
        char message[320];
        snprintf(message, sizeof(message), "***Thread '%s' tried to join itself!***", m_Name ? m_Name : "");
        DebugStringToFile(message, kLogModeError);
        return;
    }
    if (m_HasThread)
    {
        int result = pthread_join(m_Thread, nullptr);
        if (result != 0)
        {
            char message[64];
            snprintf(message, sizeof(message), "Error joining threads: %d", result);
            DebugStringToFile(message, kLogModeError);
        }
        m_HasThread = false;
        m_Thread = pthread_t{};
        // Thread identities are reused once joined.
        m_RunningThread.store(pthread_t{});
    }
    m_Running.store(false);
}

void Thread::Sleep(double seconds)
{
    if (!(seconds > 0.0))
        return;
    const float whole = std::floor(static_cast<float>(seconds));
    const long microseconds = static_cast<long>((seconds - static_cast<double>(whole)) * 1000000.0);
    timespec duration;
    duration.tv_sec = static_cast<time_t>(whole);
    duration.tv_nsec = microseconds * 1000;
    if (duration.tv_nsec < 0)
        duration.tv_nsec = 0;
    if (duration.tv_nsec > 999999999)
        duration.tv_nsec = 999999999;
    timespec remaining;
    const ThreadPlatformFunctions& platform = Platform();
    while (platform.nanoSleep(&duration, &remaining) != 0 && errno == EINTR)
        duration = remaining;
}

bool PlatformFlagQuery()
{
    return false;
}
