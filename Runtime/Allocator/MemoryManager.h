#pragma once
// The process-wide router of labelled memory. Every engine allocation names
// a memory label; the manager turns (size, alignment, label) into a call on
// the allocator serving that label, keeps temporary memory on per-thread
// stacks and a frame-scoped linear allocator, runs on a safe fallback heap
// before the allocators exist and after they are gone, and writes the
// out-of-memory report. The global operator new and delete go through it
// under the label NewDelete.
//
// Allocate, Reallocate and Deallocate may be called from any thread. The
// routing tables change only in InitializeAllocators and at the main
// thread's ThreadCleanup, before worker threads start and after they stop.
#include "Runtime/Allocator/MemoryMacros.h"
#include <atomic>
#include <cstddef>
#include <cstdint>

class BaseAllocator;
class TLSAllocator;

class MemoryManager
{
public:
    static constexpr int kMaxAllocators = 16;
    static constexpr size_t kMainThreadTempAllocatorSize = 1048576;

    // Creates the fallback allocator and routes every label to it. The
    // process's manager is GetMemoryManager(); tests may make their own.
    MemoryManager();
    // Shuts the allocators down when still initialised, then frees the
    // fallback heap. The process's manager is never destroyed.
    ~MemoryManager();
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    // Null when the request cannot be served: after the out-of-memory
    // report, or silently with kAllocateOptionReturnNullIfOutOfMemory. The
    // alignment is raised to at least 16; size 0 gives a 1-byte block.
    void* Allocate(size_t size, size_t align, MemLabelId label, int options = kAllocateOptionNone, const char* file = "", int line = 0);
    // Null ptr allocates; size 0 frees and answers null. On failure the old
    // block stays valid.
    void* Reallocate(void* ptr, size_t size, size_t align, MemLabelId label, int options = kAllocateOptionNone, const char* file = "", int line = 0);
    // Frees under the label the block was allocated with; null does nothing.
    void Deallocate(void* ptr, MemLabelId label);
    // The number of Allocate calls and resizing Reallocate calls the calling
    // thread has made of any manager; shows that some work allocates nothing.
    static uint64_t GetCurrentThreadAllocationCount();
    // Frees through whichever allocator owns the block. A pointer no
    // allocator owns is left alone (and reported while the allocators exist).
    void DeallocateAnyLabel(void* ptr);

    BaseAllocator* GetAllocator(MemLabelId label) const;
    // The label memory of `label` takes when it is handed to another thread.
    MemLabelId GetCorrespondingThreadLabel(MemLabelId label) const;
    // The first listed allocator owning the pointer, then the fallback, then
    // the temporary allocator; null when none does.
    BaseAllocator* GetAllocatorContainingPtr(const void* ptr);

    // Every engine thread calls these at its start and end. On the main
    // thread the first call creates the allocators and the last one tears
    // them down again.
    void ThreadInitialize(size_t tempSize);
    void ThreadCleanup();
    // The main thread's start-up call: a 1048576-byte temporary stack.
    void InitializeMainThread();
    // Once per frame with false, once at shutdown with true.
    void FrameMaintenance(bool cleanup);

    // Formats the out-of-memory report (with an overview of every listed
    // allocator when there is room) to the console and the log.
    void OutOfMemoryError(size_t size, size_t align, MemLabelId label, int line, const char* file);

    bool IsInitialized() const { return m_IsInitialized.load(std::memory_order_acquire); }
    bool IsSingleAllocatorMode() const { return m_SingleAllocatorMode; }
    int GetAllocatorCount() const { return m_NumAllocators; }
    BaseAllocator* GetAllocatorAtIndex(int index) const;
    BaseAllocator* GetFallbackAllocator() const { return m_FallbackAllocator; }
    BaseAllocator* GetTempAllocator() const;
    // Live blocks of labels 0 to 4 the fallback heap handed out before the
    // allocators existed.
    int GetTempBlocksBeforeInitialization() const { return m_TempBlocksBeforeInitialization.load(); }

private:
    struct LabelRoute
    {
        BaseAllocator* allocator;
        MemLabelIdentifier threadLabel;
    };

    void InitializeAllocators();
    void ShutdownAllocators();
    void RouteAllLabels(BaseAllocator* allocator);
    void AddAllocator(BaseAllocator* allocator);
    template<class T, class... Args>
    T* CreateAllocator(Args&&... args);
    BaseAllocator* AllocatorFor(MemLabelIdentifier label) const;

    BaseAllocator* m_FallbackAllocator = nullptr;
    TLSAllocator* m_TempAllocator = nullptr;
    BaseAllocator* m_Allocators[kMaxAllocators] = {};
    int m_NumAllocators = 0;
    LabelRoute m_Labels[kMemLabelCount] = {};
    bool m_TempAllocatorCreated = false;
    std::atomic<bool> m_IsInitialized{false};
    bool m_SingleAllocatorMode = false;
    std::atomic<int> m_TempBlocksBeforeInitialization{0};

    // Allocator objects live inside the manager, never on the heap.
    static constexpr size_t kFallbackStorageSize = 256;
    static constexpr size_t kArenaSize = 4096;
    alignas(64) unsigned char m_FallbackStorage[kFallbackStorageSize];
    alignas(64) unsigned char m_Arena[kArenaSize];
    size_t m_ArenaUsed = 0;
};

// The process's memory manager, created on first use in static storage.
MemoryManager& GetMemoryManager();

// Player-loop callback, once per frame: the process's manager's
// FrameMaintenance(false), which ages the frame-scoped job allocator.
void AllocatorFrameMaintenanceCallback();
