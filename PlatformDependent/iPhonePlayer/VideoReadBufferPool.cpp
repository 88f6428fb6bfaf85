#include "PlatformDependent/iPhonePlayer/VideoReadBufferPool.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>
#include "PlatformDependent/iPhonePlayer/SimpleLock.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/SpinWaitPause.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class VideoPoolSpinLock
{
public:
    void Lock()
    {
        while (m_Held.exchange(true, std::memory_order_acquire))
            SpinWaitPause();
    }
    void Unlock() { m_Held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_Held{false};
};

struct VideoPoolEntry
{
    void* buffer;
    int32_t age;  // purge ticks spent idle
};

struct VideoPoolClass
{
    VideoPoolSpinLock lock;
    std::vector<VideoPoolEntry> entries;  // oldest first
};

struct VideoPoolTable
{
    VideoPoolClass classes[kVideoReadBufferClassCount];
};

// The built-in timer: a thread that ticks once a second until cancelled.
// Cancel only signals (it runs under the pool's timer lock, which a tick in
// progress may be waiting for); a finished thread is joined by the next
// Start or by the destructor.
class VideoPoolThreadTimer final : public VideoReadBufferPurgeTimer
{
public:
    ~VideoPoolThreadTimer() override
    {
        Cancel();
        if (m_Started)
            m_Thread.WaitForExit();
    }
    void Start(void (*tick)()) override
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Running)
                return;
        }
        if (m_Started)
            m_Thread.WaitForExit();  // a cancelled thread finishing its last tick
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Tick = tick;
            m_Running = true;
        }
        m_Started = true;
        ThreadRun(m_Thread, &VideoPoolThreadTimer::Run, this);
    }
    void Cancel() override
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Running = false;
        }
        m_Wake.notify_all();
    }

private:
    static void* Run(void* self)
    {
        VideoPoolThreadTimer& timer = *static_cast<VideoPoolThreadTimer*>(self);
        std::unique_lock<std::mutex> lock(timer.m_Mutex);
        while (timer.m_Running)
        {
            if (timer.m_Wake.wait_for(lock, std::chrono::seconds(1), [&] { return !timer.m_Running; }))
                break;
            void (*tick)() = timer.m_Tick;
            lock.unlock();
            tick();
            lock.lock();
        }
        return nullptr;
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    Thread m_Thread;
    void (*m_Tick)() = nullptr;
    bool m_Running = false;
    bool m_Started = false;  // a thread was run and not joined yet
};

VideoPoolTable* s_VideoPoolTable = nullptr;
std::atomic<int32_t> s_VideoPoolCount{0};
SimpleLock* s_VideoPoolTimerLock = nullptr;
VideoPoolThreadTimer* s_VideoPoolDefaultTimer = nullptr;
VideoReadBufferPurgeTimer* s_VideoPoolTimer = nullptr;
bool s_VideoPoolTimerRunning = false;

VideoReadBufferPurgeTimer& VideoPoolTimer()
{
    if (s_VideoPoolTimer != nullptr)
        return *s_VideoPoolTimer;
    if (s_VideoPoolDefaultTimer == nullptr)
        s_VideoPoolDefaultTimer = new VideoPoolThreadTimer();
    return *s_VideoPoolDefaultTimer;
}

void* AllocateVideoPoolBuffer(int sizeClass)
{
    return NUVEX_MALLOC_ALIGNED(kMemVideo, VideoReadBufferClassSize(sizeClass), 16);
}

// Start and stop decisions re-read the count under the timer lock: a buffer
// given back while a tick decides to stop must not be left without a timer.
void StartVideoPoolTimerIfNeeded()
{
    if (s_VideoPoolTimerLock == nullptr)
        return;
    SimpleLockScope scope(*s_VideoPoolTimerLock);
    if (!s_VideoPoolTimerRunning && s_VideoPoolCount.load(std::memory_order_acquire) > 0)
    {
        s_VideoPoolTimerRunning = true;
        VideoPoolTimer().Start(&PurgeVideoReadBuffers);
    }
}

void CancelVideoPoolTimerIfIdle(bool force)
{
    if (s_VideoPoolTimerLock == nullptr)
        return;
    SimpleLockScope scope(*s_VideoPoolTimerLock);
    if (s_VideoPoolTimerRunning && (force || s_VideoPoolCount.load(std::memory_order_acquire) == 0))
    {
        s_VideoPoolTimerRunning = false;
        VideoPoolTimer().Cancel();
    }
}

void VideoPoolStartup(void*)
{
    CreateVideoReadBufferPool();
}

void VideoPoolShutdown(void*)
{
    DestroyVideoReadBufferPool();
}

StaticInitCleanup s_VideoPoolNode(&VideoPoolStartup, &VideoPoolShutdown, 0);
}  // namespace

int VideoReadBufferClassOf(size_t n)
{
    int sizeClass = 0;
    while (sizeClass < kVideoReadBufferClassCount - 1 && VideoReadBufferClassSize(sizeClass) < n)
        ++sizeClass;
    return sizeClass;
}

size_t VideoReadBufferClassSize(int sizeClass)
{
    return kVideoReadBufferMinSize << sizeClass;
}

void* TakeVideoReadBuffer(size_t n)
{
    if (n > kVideoReadBufferMaxSize)
        return nullptr;
    const int sizeClass = VideoReadBufferClassOf(n);
    if (VideoPoolTable* table = s_VideoPoolTable)
    {
        VideoPoolClass& pool = table->classes[sizeClass];
        void* buffer = nullptr;
        pool.lock.Lock();
        if (!pool.entries.empty())
        {
            buffer = pool.entries.back().buffer;
            pool.entries.pop_back();
        }
        pool.lock.Unlock();
        if (buffer != nullptr)
        {
            s_VideoPoolCount.fetch_sub(1, std::memory_order_acq_rel);
            return buffer;
        }
    }
    return AllocateVideoPoolBuffer(sizeClass);
}

void GiveBackVideoReadBuffer(void* buffer, size_t n)
{
    if (buffer == nullptr)
        return;
    VideoPoolTable* table = s_VideoPoolTable;
    if (table == nullptr || n > kVideoReadBufferMaxSize)
    {
        NUVEX_FREE(kMemVideo, buffer);
        return;
    }
    VideoPoolClass& pool = table->classes[VideoReadBufferClassOf(n)];
    pool.lock.Lock();
    pool.entries.push_back({buffer, 0});
    pool.lock.Unlock();
    if (s_VideoPoolCount.fetch_add(1, std::memory_order_acq_rel) + 1 == 1)
        StartVideoPoolTimerIfNeeded();
}

void PurgeVideoReadBuffers()
{
    VideoPoolTable* table = s_VideoPoolTable;
    if (table == nullptr)
        return;
    std::vector<void*> freed;
    for (VideoPoolClass& pool : table->classes)
    {
        pool.lock.Lock();
        int32_t threshold = 10 - static_cast<int32_t>(pool.entries.size());
        size_t removed = 0;
        while (removed < pool.entries.size() && pool.entries[removed].age > (threshold > 1 ? threshold : 1))
        {
            freed.push_back(pool.entries[removed].buffer);
            ++removed;
            ++threshold;
        }
        pool.entries.erase(pool.entries.begin(), pool.entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (VideoPoolEntry& entry : pool.entries)
            ++entry.age;
        pool.lock.Unlock();
        if (removed > 0)
            s_VideoPoolCount.fetch_sub(static_cast<int32_t>(removed), std::memory_order_acq_rel);
    }
    for (void* buffer : freed)
        NUVEX_FREE(kMemVideo, buffer);
    if (s_VideoPoolCount.load(std::memory_order_acquire) == 0)
        CancelVideoPoolTimerIfIdle(false);
}

void SetVideoReadBufferPurgeTimer(VideoReadBufferPurgeTimer* timer)
{
    s_VideoPoolTimer = timer;
}

int32_t GetPooledVideoReadBufferCount()
{
    return s_VideoPoolCount.load(std::memory_order_acquire);
}

int32_t GetPooledVideoReadBufferCount(int sizeClass)
{
    VideoPoolTable* table = s_VideoPoolTable;
    if (table == nullptr || sizeClass < 0 || sizeClass >= kVideoReadBufferClassCount)
        return 0;
    VideoPoolClass& pool = table->classes[sizeClass];
    pool.lock.Lock();
    const int32_t count = static_cast<int32_t>(pool.entries.size());
    pool.lock.Unlock();
    return count;
}

bool IsVideoReadBufferPurgeTimerRunning()
{
    if (s_VideoPoolTimerLock == nullptr)
        return false;
    SimpleLockScope scope(*s_VideoPoolTimerLock);
    return s_VideoPoolTimerRunning;
}

void CreateVideoReadBufferPool()
{
    if (s_VideoPoolTable != nullptr)
        return;
    s_VideoPoolTimerLock = new SimpleLock();
    s_VideoPoolTable = new VideoPoolTable();
}

void DestroyVideoReadBufferPool()
{
    VideoPoolTable* table = s_VideoPoolTable;
    if (table == nullptr)
        return;
    // Buffers given back from now on are freed directly and start no timer;
    // a tick in progress still holds the table, so it is freed only once the
    // timer's thread has ended.
    s_VideoPoolTable = nullptr;
    CancelVideoPoolTimerIfIdle(true);
    delete s_VideoPoolDefaultTimer;
    s_VideoPoolDefaultTimer = nullptr;
    for (VideoPoolClass& pool : table->classes)
        for (VideoPoolEntry& entry : pool.entries)
            NUVEX_FREE(kMemVideo, entry.buffer);
    s_VideoPoolCount.store(0, std::memory_order_release);
    delete table;
    delete s_VideoPoolTimerLock;
    s_VideoPoolTimerLock = nullptr;
}
