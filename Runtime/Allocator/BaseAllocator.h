#pragma once
// The interface every allocator of the memory manager implements, with the
// statistics each one keeps. The memory manager routes each labelled request
// to one of them.
#include <cstddef>
#include <cstdint>

class BaseAllocator
{
public:
    // `name` must outlive the allocator; it appears in memory reports. The
    // identifier comes from a process-wide counter (the first allocator gets 1).
    explicit BaseAllocator(const char* name);
    virtual ~BaseAllocator();
    BaseAllocator(const BaseAllocator&) = delete;
    BaseAllocator& operator=(const BaseAllocator&) = delete;

    // Null when the request cannot be served. `align` is a power of two.
    virtual void* Allocate(size_t size, size_t align) = 0;
    // Null when the request cannot be served; the old block then stays valid.
    virtual void* Reallocate(void* ptr, size_t size, size_t align) = 0;
    // Frees a block of this allocator. A pointer it does not own is reported
    // and left alone.
    virtual void Deallocate(void* ptr) = 0;
    // Frees the block when this allocator owns it and answers whether it did.
    virtual bool TryDeallocate(void* ptr);
    virtual bool Contains(const void* ptr) = 0;
    // Usable size of a block of this allocator.
    virtual size_t GetPtrSize(const void* ptr) = 0;
    // False makes the memory manager skip this allocator when it looks for
    // the owner of a pointer.
    virtual bool IsAvailable() { return true; }
    virtual bool CheckIntegrity() { return true; }

    virtual size_t GetAllocatedMemorySize() const { return m_TotalAllocatedBytes; }
    virtual size_t GetReservedMemorySize() const { return m_TotalReservedBytes; }
    virtual size_t GetPeakAllocatedMemorySize() const { return m_PeakAllocatedBytes; }
    virtual size_t GetBookKeepingMemorySize() const { return m_BookKeepingMemoryUsage; }
    virtual int32_t GetNumberOfAllocations() const { return m_NumAllocations; }

    // Per-thread set-up and tear-down; the temporary allocator keeps a stack
    // per thread, the others ignore them.
    virtual void ThreadInitialize(BaseAllocator* allocator) { (void)allocator; }
    virtual void ThreadCleanup() {}
    // Called once per frame with false and once at shutdown with true.
    virtual void FrameMaintenance(bool cleanup) { (void)cleanup; }

    const char* GetName() const { return m_Name; }
    uint32_t GetAllocatorIdentifier() const { return m_AllocatorIdentifier; }

protected:
    // Statistics helpers; callers hold the allocator's lock where it has one.
    void RegisterAllocationData(size_t requestedSize, size_t overhead)
    {
        ++m_NumAllocations;
        m_TotalAllocatedBytes += requestedSize;
        m_BookKeepingMemoryUsage += overhead;
        m_TotalReservedBytes += requestedSize + overhead;
        if (m_TotalAllocatedBytes > m_PeakAllocatedBytes)
            m_PeakAllocatedBytes = m_TotalAllocatedBytes;
    }
    void RegisterDeallocationData(size_t requestedSize, size_t overhead)
    {
        --m_NumAllocations;
        m_TotalAllocatedBytes -= requestedSize;
        m_BookKeepingMemoryUsage -= overhead;
        m_TotalReservedBytes -= requestedSize + overhead;
    }
    void UpdatePeak()
    {
        if (m_TotalAllocatedBytes > m_PeakAllocatedBytes)
            m_PeakAllocatedBytes = m_TotalAllocatedBytes;
    }

    const char* m_Name;
    uint32_t m_AllocatorIdentifier;
    int32_t m_NumAllocations = 0;
    size_t m_TotalAllocatedBytes = 0;
    size_t m_TotalReservedBytes = 0;
    size_t m_PeakAllocatedBytes = 0;
    size_t m_BookKeepingMemoryUsage = 0;
};

// Log modes of the memory manager's and the allocators' messages.
enum MemoryLogMode : int32_t
{
    kMemoryErrorLogMode = 0x11,
    kMemoryOverflowWarningLogMode = 0x200,
    kOutOfMemoryLogMode = 0x8011
};

// Formats into a stack buffer (no heap use) and reports to the log sink.
void ReportMemoryMessage(int32_t mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The one report for a pointer that an allocator or the manager is asked to
// free or resize but does not own: the block is left alone.
void ReportPointerNotOwned(const char* allocatorName, const void* ptr);
