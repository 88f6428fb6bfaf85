#pragma once
// One request to the asynchronous reader: read `size` bytes at `offset` of
// the file `path` into `buffer`.
//
// The caller owns the command. It must stay alive, and its path, buffer,
// size and offset unchanged, from AsyncReadManager::Request until its status
// is no longer kAsyncReadInProgress (or AsyncReadManager::WaitDone returned).
#include <atomic>
#include <cstdint>
#include "Runtime/Threads/PlatformSemaphore.h"
#include "Runtime/Utilities/CoreString.h"

enum AsyncReadStatus : int32_t
{
    kAsyncReadSucceeded = 0,  // exactly `size` bytes were read
    kAsyncReadInProgress = 1, // queued or being read
    kAsyncReadFailed = 2      // skipped, not opened, short read, or never run
};

struct AsyncReadCommand
{
    // The semaphore a waiter sleeps on lives as long as the command.
    AsyncReadCommand() { semaphore.Create(); }
    AsyncReadCommand(const AsyncReadCommand&) = delete;
    AsyncReadCommand& operator=(const AsyncReadCommand&) = delete;

    core::string path;
    void* buffer = nullptr;
    uint64_t size = 0;
    uint64_t offset = 0;
    // An AsyncReadStatus. Any thread may read it; a command that is not in
    // progress is not touched by the reader any more.
    std::atomic<int32_t> status{kAsyncReadSucceeded};
    // Non-zero when the reader thread takes the command: it fails without
    // touching the file. The owner may set it while the command is queued.
    std::atomic<int32_t> skip{0};
    // Free for the caller's own bookkeeping.
    void* owner = nullptr;
    // Set under the reader's queue lock while a thread waits in WaitDone;
    // cleared, under the same lock, by the completion that wakes it.
    bool waiting = false;
    PlatformSemaphore semaphore;
};
