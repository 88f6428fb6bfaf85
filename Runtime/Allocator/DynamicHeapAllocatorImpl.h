#pragma once
// Member definitions of DynamicHeapAllocator; included by its .cpp for the
// system heap and by tests that put another heap underneath.
#include "Runtime/Allocator/DynamicHeapAllocator.h"
#include "Runtime/Allocator/AllocationHeader.h"
#include "Runtime/Allocator/Tlsf.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/CurrentThread.h"
#include <cstring>
#include <initializer_list>

namespace DynamicHeapAllocatorDetail
{
constexpr size_t kPoolHeaderSize = 64;
// Pools hold their size in 32 bits.
constexpr size_t kMaxPoolSize = static_cast<size_t>(1) << 31;

// Rounds a request the way the pools' size classes are cut, so a freed
// block fits the next request of the same class exactly. False on overflow.
inline bool RoundRequest(size_t size, size_t align, size_t& rounded)
{
    size_t c = (size + align - 1) & ~(align - 1);
    if (c < size)
        return false;
    if (c >= 33)
    {
        const uint32_t classWidth = static_cast<uint32_t>(c / 32);
        const int shift = classWidth == 0 ? 0 : 31 - __builtin_clz(classWidth);
        const size_t granule = static_cast<size_t>(1) << shift;
        const size_t up = (c + granule - 1) & ~(granule - 1);
        if (up < c)
            return false;
        c = up;
    }
    rounded = c;
    return true;
}
}

template<class LLAllocator>
DynamicHeapAllocator<LLAllocator>::DynamicHeapAllocator(size_t poolSize, size_t splitSize, bool useLocking, void*, const char* name)
    : BaseAllocator(name)
    , m_SplitSize(splitSize)
    , m_UseLocking(useLocking)
    , m_PoolSize(poolSize > DynamicHeapAllocatorDetail::kMaxPoolSize ? DynamicHeapAllocatorDetail::kMaxPoolSize : poolSize)
{
    m_SmallPools.head.next = m_SmallPools.head.prev = &m_SmallPools.head;
    m_LargePools.head.next = m_LargePools.head.prev = &m_LargePools.head;
}

template<class LLAllocator>
DynamicHeapAllocator<LLAllocator>::~DynamicHeapAllocator()
{
    Mutex::AutoLock lock(m_Mutex);
    while (m_SmallPools.head.next != &m_SmallPools.head)
        ReleasePool(m_SmallPools.head.next);
    while (m_LargePools.head.next != &m_LargePools.head)
        ReleasePool(m_LargePools.head.next);
}

template<class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::Lock(bool force)
{
    if (m_UseLocking || force)
        m_Mutex.Lock();
}

template<class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::Unlock(bool force)
{
    if (m_UseLocking || force)
        m_Mutex.Unlock();
}

template<class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::Unlink(PoolElement* pool)
{
    pool->prev->next = pool->next;
    pool->next->prev = pool->prev;
    pool->next = pool->prev = pool;
}

template<class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::MoveToFront(PoolList& list, PoolElement* pool)
{
    if (list.head.next == pool)
        return;
    Unlink(pool);
    pool->next = list.head.next;
    pool->prev = &list.head;
    list.head.next->prev = pool;
    list.head.next = pool;
}

template<class LLAllocator>
typename DynamicHeapAllocator<LLAllocator>::PoolElement* DynamicHeapAllocator<LLAllocator>::FindPoolContaining(const void* ptr)
{
    const char* p = static_cast<const char*>(ptr);
    for (PoolList* list : {&m_SmallPools, &m_LargePools})
    {
        for (PoolElement* pool = list->head.next; pool != &list->head; pool = pool->next)
        {
            if (p >= pool->memory && p < pool->memory + pool->size)
                return pool;
        }
    }
    return nullptr;
}

template<class LLAllocator>
typename DynamicHeapAllocator<LLAllocator>::LargeAllocation* DynamicHeapAllocator<LLAllocator>::FindLargeAllocation(const void* ptr, LargeAllocation** previous)
{
    LargeAllocation* prev = nullptr;
    for (LargeAllocation* large = m_LargeAllocations; large != nullptr; prev = large, large = large->next)
    {
        if (large->user == ptr)
        {
            if (previous != nullptr)
                *previous = prev;
            return large;
        }
    }
    return nullptr;
}

template<class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::AllocateFromPool(PoolElement* pool, size_t size, size_t align)
{
    void* ptr = TlsfMemalign(pool->tlsf, align, size);
    if (ptr == nullptr)
        return nullptr;
    ++pool->liveBlocks;
    m_TotalAllocatedBytes += TlsfBlockSize(ptr);
    UpdatePeak();
    return ptr;
}

template<class LLAllocator>
typename DynamicHeapAllocator<LLAllocator>::PoolElement* DynamicHeapAllocator<LLAllocator>::CreatePool(PoolList& list, size_t request)
{
    size_t poolSize = m_PoolSize;
    char* memory = static_cast<char*>(LLAllocator::Malloc(poolSize));
    while (memory == nullptr && poolSize > 2 * request)
    {
        poolSize /= 2;
        memory = static_cast<char*>(LLAllocator::Malloc(poolSize));
    }
    if (memory == nullptr)
        return nullptr;
    using DynamicHeapAllocatorDetail::kPoolHeaderSize;
    static_assert(sizeof(PoolElement) <= kPoolHeaderSize, "pool record must fit in front of the pool");
    TlsfControl* tlsf = poolSize > kPoolHeaderSize ? TlsfCreateWithPool(memory + kPoolHeaderSize, poolSize - kPoolHeaderSize) : nullptr;
    if (tlsf == nullptr)
    {
        LLAllocator::Free(memory, poolSize);
        return nullptr;
    }
    PoolElement* pool = reinterpret_cast<PoolElement*>(memory);
    pool->tlsf = tlsf;
    pool->memory = memory;
    pool->size = static_cast<uint32_t>(poolSize);
    pool->liveBlocks = 0;
    pool->next = pool->prev = pool;
    m_TotalReservedBytes += poolSize;
    Mutex::AutoLock relink(m_Mutex);
    pool->next = list.head.next;
    pool->prev = &list.head;
    list.head.next->prev = pool;
    list.head.next = pool;
    return pool;
}

template<class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::ReleasePool(PoolElement* pool)
{
    {
        Mutex::AutoLock relink(m_Mutex);
        Unlink(pool);
    }
    TlsfDestroy(pool->tlsf);
    m_TotalReservedBytes -= pool->size;
    LLAllocator::Free(pool->memory, pool->size);
}

template<class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::AllocateLarge(size_t size, size_t align)
{
    if (!AllocationHeader::RawSizeFits(size, align))
        return nullptr;
    const size_t rawSize = AllocationHeader::RawSize(size, align);
    void* raw = nullptr;
    constexpr int kProbeCount = 5;
    for (int probe = 1; probe <= kProbeCount; ++probe)
    {
        raw = LLAllocator::Malloc(rawSize);
        if (raw != nullptr)
            break;
        if (probe == kProbeCount)
        {
            LogConsolePrintf("DynamicHeapAllocator out of memory - Could not get memory for large allocation %llu!\n", static_cast<unsigned long long>(size));
            return nullptr;
        }
        LogConsolePrintf("DynamicHeapAllocator allocation probe %d failed - Could not get memory for large allocation %llu.\n", probe, static_cast<unsigned long long>(size));
        LLAllocator::WaitBeforeRetry(probe * 0.05);
    }
    LargeAllocation* record = static_cast<LargeAllocation*>(LLAllocator::Malloc(sizeof(LargeAllocation)));
    if (record == nullptr)
    {
        LLAllocator::Free(raw, rawSize);
        return nullptr;
    }
    void* user = AllocationHeader::Write(raw, size, align);
    record->raw = raw;
    record->user = user;
    record->rawSize = rawSize;
    record->requestedSize = size;
    record->next = m_LargeAllocations;
    m_LargeAllocations = record;
    m_TotalReservedBytes += size;
    m_TotalAllocatedBytes += size;
    m_BookKeepingMemoryUsage += rawSize - size;
    UpdatePeak();
    return user;
}

template<class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::Allocate(size_t size, size_t align)
{
    if (align == 0)
        align = 1;
    size_t rounded;
    if (!DynamicHeapAllocatorDetail::RoundRequest(size, align, rounded))
    {
        ReportMemoryMessage(kMemoryErrorLogMode, "Size overflow in allocator.");
        return nullptr;
    }
    Lock();
    PoolList& list = m_SplitSize > rounded ? m_SmallPools : m_LargePools;
    void* ptr = nullptr;
    PoolElement* mostRecent = list.head.next != &list.head ? list.head.next : nullptr;
    if (m_PoolSize > size && mostRecent != nullptr)
        ptr = AllocateFromPool(mostRecent, rounded, align);
    if (ptr == nullptr && m_PoolSize / 4 > size)
    {
        for (PoolElement* pool = list.head.next; pool != &list.head; pool = pool->next)
        {
            if (pool != mostRecent && (ptr = AllocateFromPool(pool, rounded, align)) != nullptr)
            {
                Mutex::AutoLock relink(m_Mutex);
                MoveToFront(list, pool);
                break;
            }
        }
    }
    if (ptr == nullptr && m_PoolSize > 2 * size)
    {
        if (PoolElement* pool = CreatePool(list, size))
            ptr = AllocateFromPool(pool, rounded, align);
    }
    if (ptr == nullptr)
        ptr = AllocateLarge(size, align);
    if (ptr != nullptr)
        ++m_NumAllocations;
    Unlock();
    return ptr;
}

template<class LLAllocator>
bool DynamicHeapAllocator<LLAllocator>::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return true;
    Lock();
    if (PoolElement* pool = FindPoolContaining(ptr))
    {
        m_TotalAllocatedBytes -= TlsfBlockSize(ptr);
        --m_NumAllocations;
        TlsfFree(pool->tlsf, ptr);
        if (--pool->liveBlocks == 0)
            ReleasePool(pool);
        Unlock();
        return true;
    }
    LargeAllocation* previous = nullptr;
    if (LargeAllocation* large = FindLargeAllocation(ptr, &previous))
    {
        m_TotalAllocatedBytes -= large->requestedSize;
        m_BookKeepingMemoryUsage -= large->rawSize - large->requestedSize;
        --m_NumAllocations;
        if (previous != nullptr)
            previous->next = large->next;
        else
            m_LargeAllocations = large->next;
        m_TotalReservedBytes -= large->requestedSize;
        LLAllocator::Free(large->raw, large->rawSize);
        LLAllocator::Free(large, sizeof(LargeAllocation));
        Unlock();
        return true;
    }
    Unlock();
    return false;
}

template<class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::Deallocate(void* ptr)
{
    if (!TryDeallocate(ptr))
        ReportPointerNotOwned(m_Name, ptr);
}

template<class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (size == 0)
    {
        Deallocate(ptr);
        return nullptr;
    }
    if (align == 0)
        align = 1;
    Lock();
    size_t oldSize;
    if (PoolElement* pool = FindPoolContaining(ptr))
    {
        oldSize = TlsfBlockSize(ptr);
        const size_t rounded = (size + align - 1) & ~(align - 1);
        void* moved = rounded >= size ? TlsfReallocAligned(pool->tlsf, ptr, align, rounded) : nullptr;
        if (moved != nullptr)
        {
            m_TotalAllocatedBytes += TlsfBlockSize(moved);
            UpdatePeak();
            m_TotalAllocatedBytes -= oldSize;
            Unlock();
            return moved;
        }
    }
    else if (LargeAllocation* large = FindLargeAllocation(ptr, nullptr))
    {
        oldSize = AllocationHeader::GetSize(large->user);
    }
    else
    {
        Unlock();
        ReportPointerNotOwned(m_Name, ptr);
        return nullptr;
    }
    void* fresh = Allocate(size, align);
    if (fresh != nullptr)
    {
        memcpy(fresh, ptr, size < oldSize ? size : oldSize);
        TryDeallocate(ptr);
    }
    Unlock();
    return fresh;
}

template<class LLAllocator>
bool DynamicHeapAllocator<LLAllocator>::Contains(const void* ptr)
{
    const bool lock = m_UseLocking || !CurrentThreadIsMainThread();
    Lock(lock);
    const bool owned = FindPoolContaining(ptr) != nullptr || FindLargeAllocation(ptr, nullptr) != nullptr;
    Unlock(lock);
    return owned;
}

template<class LLAllocator>
size_t DynamicHeapAllocator<LLAllocator>::GetPtrSize(const void* ptr)
{
    const bool lock = m_UseLocking || !CurrentThreadIsMainThread();
    Lock(lock);
    size_t size = 0;
    if (FindPoolContaining(ptr) != nullptr)
        size = TlsfBlockSize(ptr);
    else if (FindLargeAllocation(ptr, nullptr) != nullptr)
        size = AllocationHeader::GetSize(ptr);
    Unlock(lock);
    return size;
}

template<class LLAllocator>
bool DynamicHeapAllocator<LLAllocator>::CheckIntegrity()
{
    Mutex::AutoLock lock(m_Mutex);
    int errors = 0;
    for (PoolList* list : {&m_SmallPools, &m_LargePools})
    {
        for (PoolElement* pool = list->head.next; pool != &list->head; pool = pool->next)
            errors += TlsfCheck(pool->tlsf) + TlsfWalkPool(pool->tlsf, nullptr, nullptr);
    }
    return errors == 0;
}

template<class LLAllocator>
int DynamicHeapAllocator<LLAllocator>::GetPoolCount()
{
    Mutex::AutoLock lock(m_Mutex);
    int count = 0;
    for (PoolList* list : {&m_SmallPools, &m_LargePools})
    {
        for (PoolElement* pool = list->head.next; pool != &list->head; pool = pool->next)
            ++count;
    }
    return count;
}
