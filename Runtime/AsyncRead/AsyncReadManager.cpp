#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/SpinWaitPause.h"
#include <chrono>

namespace
{
constexpr size_t kReservedCommands = 16;
// How long the reader thread looks for new requests after a batch, and a
// waiter watches its command, before going to sleep: longer than a block
// read from the page cache takes, far shorter than a scheduler wake-up.
constexpr double kAsyncReadReaderSpinSeconds = 50e-6;
constexpr double kAsyncReadWaiterSpinSeconds = 20e-6;
constexpr int kAsyncReadPausesPerClockCheck = 16;

AsyncReadManager* s_AsyncReadManager = nullptr;

// Busy-waits until `done` answers true or `seconds` have passed; answers
// whether it came true.
template<typename Condition>
bool AsyncReadSpinUntil(Condition done, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;)
    {
        for (int i = 0; i < kAsyncReadPausesPerClockCheck; ++i)
        {
            if (done())
                return true;
            SpinWaitPause();
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return done();
    }
}
} // namespace

AsyncReadManager::AsyncReadManager()
    : m_Pending(kMemFile)
    , m_ReaderCache(kMemFile)
    , m_SyncCache(kMemFile)
    , m_Closed(false)
{
    m_Pending.reserve(kReservedCommands);
    m_WakeUp.Create();
    m_Thread.SetName("AsyncReadManager");
    ThreadRun(m_Thread, &AsyncReadManager::ThreadEntry, this);
}

AsyncReadManager::~AsyncReadManager()
{
    m_Thread.SignalQuit();
    m_WakeUp.Signal();
    m_Thread.WaitForExit();

    // The reader thread leaves behind whatever was queued after it took its
    // last batch. Left in progress, those commands would keep their owners
    // waiting for ever, so they fail here, and so does any request that
    // still comes in.
    Mutex::AutoLock lock(m_QueueLock);
    m_Closed = true;
    for (AsyncReadCommand* command : m_Pending)
        CompleteCommand(*command, kAsyncReadFailed);
    m_Pending.clear_dealloc();
}

void AsyncReadManager::Request(AsyncReadCommand& command)
{
    {
        Mutex::AutoLock lock(m_QueueLock);
        if (m_Closed)
        {
            CompleteCommand(command, kAsyncReadFailed);
            return;
        }
        command.status.store(kAsyncReadInProgress);
        m_Pending.push_back(&command);
        m_PendingCount.fetch_add(1);
    }
    // Both flags are sequentially consistent: either the reader sees the
    // count before it sleeps, or this request sees it asleep and wakes it.
    if (m_ReaderSleeping.exchange(false))
        m_WakeUp.Signal();
}

void AsyncReadManager::WaitDone(AsyncReadCommand& command)
{
    if (command.status.load() != kAsyncReadInProgress)
        return;
    if (AsyncReadSpinUntil([&command] { return command.status.load() != kAsyncReadInProgress; },
                           kAsyncReadWaiterSpinSeconds))
        return;
    // The flag is set under the lock the final status is stored under, so the
    // completion either comes before the check below or sees the flag and
    // signals.
    m_QueueLock.Lock();
    if (command.status.load() != kAsyncReadInProgress)
    {
        m_QueueLock.Unlock();
        return;
    }
    command.waiting = true;
    m_QueueLock.Unlock();
    // The completing side clears the flag before it signals, and nothing of
    // the manager is touched after the wake: the last completions come from
    // the shutdown, which destroys the manager right after.
    do
        command.semaphore.WaitForSignal();
    while (command.status.load() == kAsyncReadInProgress);
}

void AsyncReadManager::SyncRead(AsyncReadCommand& command)
{
    int32_t status = kAsyncReadFailed;
    {
        Mutex::AutoLock lock(m_SyncCacheLock);
        File* file = m_SyncCache.GetOpenFile(command.path);
        if (file != nullptr && file->ReadAt(command.offset, command.buffer, command.size) == command.size)
            status = kAsyncReadSucceeded;
    }
    command.status.store(status);
}

void AsyncReadManager::ForceCloseFile(core::string_ref path)
{
    {
        Mutex::AutoLock lock(m_ReaderCacheLock);
        m_ReaderCache.CloseFile(path);
    }
    Mutex::AutoLock lock(m_SyncCacheLock);
    m_SyncCache.CloseFile(path);
}

void* AsyncReadManager::ThreadEntry(void* self)
{
    static_cast<AsyncReadManager*>(self)->ThreadMain();
    return nullptr;
}

void AsyncReadManager::ThreadMain()
{
    dynamic_array<AsyncReadCommand*> batch(kMemFile);
    batch.reserve(kReservedCommands);
    while (!m_Thread.IsQuitSignaled())
    {
        const bool hasWork = AsyncReadSpinUntil(
            [this] { return m_PendingCount.load(std::memory_order_relaxed) != 0 || m_Thread.IsQuitSignaled(); },
            kAsyncReadReaderSpinSeconds);
        if (!hasWork)
        {
            m_ReaderSleeping.store(true);
            // A request that came in before the flag was up did not signal:
            // take the flag back (unless that request's successor already
            // did, and signalled) and go on without sleeping.
            if (m_PendingCount.load() == 0 || !m_ReaderSleeping.exchange(false))
                m_WakeUp.WaitForSignal();
            continue;
        }
        {
            Mutex::AutoLock lock(m_QueueLock);
            batch.assign(m_Pending.begin(), m_Pending.end());
            m_Pending.clear();
            m_PendingCount.store(0);
        }
        for (AsyncReadCommand* command : batch)
        {
            if (command->skip.load() != 0)
            {
                CompleteCommand(*command, kAsyncReadFailed);
                continue;
            }
            int32_t status = kAsyncReadFailed;
            {
                // The read itself happens under the cache lock only, never
                // under the queue lock.
                Mutex::AutoLock lock(m_ReaderCacheLock);
                File* file = m_ReaderCache.GetOpenFile(command->path);
                if (file != nullptr && file->ReadAt(command->offset, command->buffer, command->size) == command->size)
                    status = kAsyncReadSucceeded;
            }
            CompleteCommand(*command, status);
        }
        batch.clear();
    }
}

void AsyncReadManager::CompleteCommand(AsyncReadCommand& command, int32_t status)
{
    Mutex::AutoLock lock(m_QueueLock);
    // Once the status is stored the owner may free a command nobody waits
    // on, so the flag is read (and cleared for the waiter) first.
    const bool wake = command.waiting;
    command.waiting = false;
    command.status.store(status);
    if (wake)
        command.semaphore.Signal();
}

void CreateAsyncReadManager()
{
    if (s_AsyncReadManager == nullptr)
        s_AsyncReadManager = NUVEX_NEW(AsyncReadManager, kMemFile)();
}

void ReleaseAsyncReadManager()
{
    NUVEX_DELETE(s_AsyncReadManager, kMemFile);
    s_AsyncReadManager = nullptr;
}

AsyncReadManager& GetAsyncReadManager()
{
    return *s_AsyncReadManager;
}

AsyncReadManager* GetAsyncReadManagerIfCreated()
{
    return s_AsyncReadManager;
}
