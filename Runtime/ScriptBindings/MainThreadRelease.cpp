#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include <mutex>
#include <utility>
#include <vector>
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct PendingRelease
{
    NativeReleaseFunction release;
    void* object;
};

std::mutex& QueueLock()
{
    static std::mutex s_Lock;
    return s_Lock;
}

std::vector<PendingRelease>& Queue()
{
    static std::vector<PendingRelease> s_Queue;
    return s_Queue;
}

void ReleaseAtShutdown(void*)
{
    ProcessPendingMainThreadReleases();
}

StaticInitCleanup s_ShutdownRelease(nullptr, &ReleaseAtShutdown, 0);
} // namespace

void ReleaseOnMainThread(NativeReleaseFunction release, void* object)
{
    if (release == nullptr)
        return;
    if (CurrentThreadIsMainThread())
    {
        release(object);
        return;
    }
    std::lock_guard<std::mutex> lock(QueueLock());
    Queue().push_back({release, object});
}

void ProcessPendingMainThreadReleases()
{
    for (;;)
    {
        std::vector<PendingRelease> batch;
        {
            std::lock_guard<std::mutex> lock(QueueLock());
            batch.swap(Queue());
        }
        if (batch.empty())
            return;
        for (const PendingRelease& pending : batch)
            pending.release(pending.object);
    }
}

size_t GetPendingMainThreadReleaseCount()
{
    std::lock_guard<std::mutex> lock(QueueLock());
    return Queue().size();
}
