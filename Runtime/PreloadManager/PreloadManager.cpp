#include "Runtime/PreloadManager/PreloadManager.h"
#include <atomic>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/PlatformTicks.h"

namespace
{
PreloadManager* s_PreloadManager = nullptr;
PreloadManagerHooks s_PreloadManagerHooks;

void PreloadManagerSleep(double seconds)
{
    if (s_PreloadManagerHooks.sleep != nullptr)
        s_PreloadManagerHooks.sleep(seconds);
    else
        Thread::Sleep(seconds);
}

float PreloadTicksToMs(uint64_t ticks)
{
    return static_cast<float>(TicksToMilliseconds(ticks));
}

void PreloadManagerUpdateHook()
{
    GetPreloadManager().UpdatePreloading();
}
} // namespace

PreloadManager::PreloadManager()
    : m_PendingQueue(kMemDynamicArray), m_IntegrationList(kMemDynamicArray)
{
    m_Thread.SetName("NuvexPreload");
    m_Thread.SetPriority(kThreadPriorityBelowNormal);
    m_Thread.SetTempAllocatorSize(kTempAllocatorSize);
    m_WorkSemaphore.Create();
    m_IntegrationSemaphore.Create();
}

PreloadManager::~PreloadManager()
{
    Stop();
}

int32_t PreloadManager::GetFrameBudgetMs(int32_t priority)
{
    switch (priority)
    {
        case 0: return 2;
        case 1: return 4;
        case 2: return 10;
        case 3: return 4;
        case 4: return 50;
        default: return 4;
    }
}

void PreloadManager::Enqueue(PreloadManagerOperation& operation)
{
    {
        Mutex::AutoLock lock(m_QueueMutex);
        operation.AddRef();
        m_PendingQueue.push_back(&operation);
    }
    m_WorkSemaphore.Signal();
}

bool PreloadManager::HasWork()
{
    Mutex::AutoLock lock(m_QueueMutex);
    return !m_PendingQueue.empty() || !m_IntegrationList.empty();
}

void PreloadManager::StartThreadIfNeeded(uint32_t flags)
{
    if (m_Thread.IsRunning() || (flags & kPreloadIntegrateStopping) != 0)
        return;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        if (m_PendingQueue.empty())
            return;
    }
    // A thread that left its loop is joined before it is run again.
    m_Thread.WaitForExit();
    m_ScriptDomain = ScriptingGetRootDomain();
    m_Thread.SetTempAllocatorSize(kTempAllocatorSize);
    ThreadRun(m_Thread, &PreloadManager::ThreadEntry, this);
}

void* PreloadManager::ThreadEntry(void* self)
{
    static_cast<PreloadManager*>(self)->RunThreadLoop();
    return nullptr;
}

void PreloadManager::RunThreadLoop()
{
    const bool attach = m_ScriptDomain != nullptr;
    m_ScriptDomain = nullptr;
    if (attach)
        ScriptingThreadAttachIfNeeded();
    for (;;)
    {
        m_WorkSemaphore.WaitForSignal();
        GetGlobalCallbacks().preloadThreadIteration.Invoke();
        if (m_Thread.IsQuitSignaled())
            break;
        ProcessOneOperation();
        // The thread's temporary allocator is a stack that every allocation
        // unwinds: there is nothing to maintain between operations.
    }
    if (attach)
        ScriptingThreadDetachIfNeeded();
}

void PreloadManager::ProcessOneOperation()
{
    PreloadManagerOperation* operation = nullptr;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        if (m_PendingQueue.empty())
            return;
        // The highest priority; among equal ones the earliest queued.
        size_t chosen = 0;
        int32_t best = m_PendingQueue[0]->GetPriority();
        for (size_t i = 1; i < m_PendingQueue.size(); ++i)
        {
            const int32_t priority = m_PendingQueue[i]->GetPriority();
            if (priority > best)
            {
                best = priority;
                chosen = i;
            }
        }
        operation = m_PendingQueue[chosen];
        m_PendingQueue.erase(m_PendingQueue.begin() + chosen);
        m_IntegrationList.push_back(operation);
    }

    const uint64_t start = GetPlatformTicks();
    operation->m_StartTicks = start;
    operation->RunOnPreloadThread();
    operation->m_PerformTicks = GetPlatformTicks() - start;

    const bool canContinue = operation->CanContinueWithoutIntegration();
    // SetState issues the full barrier before publishing state 1; after it
    // the main thread may complete and release the operation at any time.
    operation->SetState(kPreloadOperationPerformed);
    if (!canContinue)
        m_IntegrationSemaphore.WaitForSignal();
}

bool PreloadManager::IntegrateStep(uint32_t flags, int32_t budgetMs)
{
    StartThreadIfNeeded(flags);
    if (s_PreloadManagerHooks.configureAsyncUpload != nullptr)
        s_PreloadManagerHooks.configureAsyncUpload();

    PreloadManagerOperation* operation = nullptr;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        if (m_IntegrationList.empty())
            return false;
        operation = m_IntegrationList[0];
    }

    const PreloadOperationState state = operation->GetState();
    const uint64_t integrateStart = GetPlatformTicks();
    const bool integrated = operation->IntegrateInSlices(budgetMs);
    operation->m_IntegrationTicks += GetPlatformTicks() - integrateStart;
    if (!integrated)
        return false;

    const bool activationAllowed = operation->GetActivationAllowed();
    const bool mayComplete = (flags & (kPreloadIntegrateStopping | kPreloadIntegrateWaitForAll)) != 0 || activationAllowed;
    // An operation whose thread work has not finished is never completed;
    // one that forbids activation stays at the front, blocking the others.
    if (state != kPreloadOperationPerformed || !mayComplete)
        return false;

    {
        Mutex::AutoLock lock(m_QueueMutex);
        m_IntegrationList.erase(m_IntegrationList.begin());
    }

    const uint64_t finishStart = GetPlatformTicks();
    operation->FinishOnMainThread();
    const uint64_t finishTicks = GetPlatformTicks() - finishStart;

    if (!operation->CanContinueWithoutIntegration())
        m_IntegrationSemaphore.Signal();

    operation->ReportTimings(PreloadTicksToMs(operation->m_PerformTicks), PreloadTicksToMs(finishTicks),
                             PreloadTicksToMs(operation->m_IntegrationTicks),
                             PreloadTicksToMs(GetPlatformTicks() - operation->m_StartTicks));

    operation->SetState(kPreloadOperationDone);
    operation->InvokeCompletionEvent();
    operation->Release();
    return true;
}

void PreloadManager::UpdatePreloading()
{
    bool blocking = false;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        for (PreloadManagerOperation* operation : m_PendingQueue)
            blocking = operation->NeedsBlockingCompletion() || blocking;
        for (PreloadManagerOperation* operation : m_IntegrationList)
            blocking = operation->NeedsBlockingCompletion() || blocking;
    }
    if (blocking)
    {
        WaitUntilIdle();
        return;
    }

    const int32_t budget = GetFrameBudgetMs(m_Thread.GetPriority());
    const uint64_t start = GetPlatformTicks();
    int32_t left = budget;
    while (IntegrateStep(0, left))
    {
        const uint64_t elapsedMs = TicksToNanoseconds(GetPlatformTicks() - start) / 1000000u;
        left = budget - static_cast<int32_t>(elapsedMs < static_cast<uint64_t>(budget) ? elapsedMs : budget);
        if (left <= 0)
            break;
    }
    GetGlobalCallbacks().loadingStep.Invoke(false);
}

void PreloadManager::WaitUntilIdle()
{
    const ThreadPriority remembered = m_Thread.GetPriority();
    m_Thread.SetPriority(kThreadPriorityHigh);
    while (HasWork())
    {
        IntegrateStep(kPreloadIntegrateWaitForAll, 16);
        PreloadManagerSleep(0.010);
        PreloadManagerSleep(0.001);
        GetGlobalCallbacks().loadingStep.Invoke(HasWork());
    }
    m_Thread.SetPriority(remembered);
}

void PreloadManager::Stop()
{
    m_Thread.SignalQuit();
    std::atomic_thread_fence(std::memory_order_seq_cst);
    m_WorkSemaphore.Signal();

    for (;;)
    {
        bool integrating;
        {
            Mutex::AutoLock lock(m_QueueMutex);
            integrating = !m_IntegrationList.empty();
        }
        if (!m_Thread.IsRunning() && !integrating)
            break;
        IntegrateStep(kPreloadIntegrateStopping, 2147483647);
        PreloadManagerSleep(0.010);
    }

    m_Thread.WaitForExit();
    m_WorkSemaphore.Reset();

    Mutex::AutoLock lock(m_QueueMutex);
    for (PreloadManagerOperation* operation : m_PendingQueue)
    {
        operation->CancelCallback();
        operation->Release();
    }
    m_PendingQueue.clear();
    m_ScriptDomain = nullptr;
}

PreloadManager& GetPreloadManager()
{
    if (s_PreloadManager == nullptr)
        s_PreloadManager = NUVEX_NEW(PreloadManager, kMemManager)();
    return *s_PreloadManager;
}

PreloadManager* GetPreloadManagerPtr()
{
    return s_PreloadManager;
}

void StopPreloadManager()
{
    if (s_PreloadManager != nullptr)
        s_PreloadManager->Stop();
}

void ReleasePreloadManager()
{
    if (s_PreloadManager == nullptr)
        return;
    NUVEX_DELETE(s_PreloadManager, kMemManager);
    s_PreloadManager = nullptr;
}

void EnqueuePreloadOperation(PreloadManagerOperation& operation)
{
    GetPreloadManager().Enqueue(operation);
}

void InstallPreloadManagerLoopHooks()
{
    GetPlayerLoopCoreHooks().updatePreloading = &PreloadManagerUpdateHook;
}

void ClearPreloadManagerLoopHooks()
{
    GetPlayerLoopCoreHooks().updatePreloading = nullptr;
}

PreloadManagerHooks& GetPreloadManagerHooks()
{
    return s_PreloadManagerHooks;
}
