#pragma once
// Reads byte ranges of files on a background thread, so that a caller can
// ask for the next block of a file before it needs it and only wait when it
// gets there; synchronous reads go through the same object.
//
// Open files stay open in two caches of ten files each: one for the reader
// thread, one for synchronous reads, so a synchronous read never waits
// behind the background queue. The reader thread runs commands strictly in
// request order.
//
// Locks: the queue lock guards the pending list and every command's status
// and waiting flag; each cache has its own lock. No two are ever held at once.
//
// A block reader asks for its next block every few microseconds, so neither
// side goes to sleep at once: the reader thread looks for new requests for a
// short while after its batch, and a waiter watches its command for a short
// while before it sleeps. A request only signals the reader thread when it
// actually sleeps.
#include "Runtime/AsyncRead/AsyncReadCommand.h"
#include "Runtime/AsyncRead/OpenFileCache.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Threads/PlatformSemaphore.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/DynamicArray.h"
#include <atomic>

class AsyncReadManager
{
public:
    // Builds the queue and the caches and starts the reader thread
    // "AsyncReadManager".
    AsyncReadManager();
    // Stops the reader thread after the batch it is working on; commands it
    // has not taken by then fail (status kAsyncReadFailed) and their waiters
    // wake. Then closes every cached file.
    ~AsyncReadManager();
    AsyncReadManager(const AsyncReadManager&) = delete;
    AsyncReadManager& operator=(const AsyncReadManager&) = delete;

    // Queues the command (status kAsyncReadInProgress) for the reader
    // thread. Any thread. Once the manager is shutting down the command fails
    // at once instead.
    void Request(AsyncReadCommand& command);
    // Returns once the command is no longer in progress; at once when it is
    // not. Any thread but the reader's; one waiter per command.
    void WaitDone(AsyncReadCommand& command);
    // Reads on the calling thread through the synchronous cache: status
    // kAsyncReadSucceeded when the file opened and exactly `size` bytes were
    // read at `offset`, kAsyncReadFailed otherwise. `skip` is not consulted.
    void SyncRead(AsyncReadCommand& command);
    // Closes `path` in both caches (the reader's first). Call it before
    // deleting or replacing a file, after the file's own commands finished.
    void ForceCloseFile(core::string_ref path);

private:
    // Lets the tests raise the reader thread's quit flag at a chosen point.
    friend struct AsyncReadManagerTestAccess;

    static void* ThreadEntry(void* self);
    void ThreadMain();
    void CompleteCommand(AsyncReadCommand& command, int32_t status);

    dynamic_array<AsyncReadCommand*> m_Pending;
    Mutex m_QueueLock;
    Thread m_Thread;
    PlatformSemaphore m_WakeUp; // signalled for a sleeping reader, and at shutdown
    OpenFileCache m_ReaderCache;
    Mutex m_ReaderCacheLock;
    OpenFileCache m_SyncCache;
    Mutex m_SyncCacheLock;
    // Set under the queue lock once the reader thread has stopped.
    bool m_Closed;
    // Requests queued and not yet taken by the reader thread.
    std::atomic<int32_t> m_PendingCount{0};
    // Set by the reader thread right before it sleeps on m_WakeUp; the
    // request that clears it gives the signal.
    std::atomic<bool> m_ReaderSleeping{false};
};

// The engine's one instance: created during engine initialisation, released
// at shutdown. GetAsyncReadManager is valid in between.
void CreateAsyncReadManager();
void ReleaseAsyncReadManager();
AsyncReadManager& GetAsyncReadManager();
// The instance, or null outside that time.
AsyncReadManager* GetAsyncReadManagerIfCreated();
