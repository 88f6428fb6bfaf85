#pragma once
// Member definitions of NuvexDefaultAllocator; included by its .cpp for the
// system heap and by tests that put another heap underneath.
#include "Runtime/Allocator/NuvexDefaultAllocator.h"
#include "Runtime/Allocator/AllocationHeader.h"
#include <cstring>

namespace NuvexDefaultAllocatorDetail
{
// Every block's overhead in the statistics: header plus the slack of the
// default 16-byte alignment.
inline constexpr int64_t kBlockOverhead = 23;
// The registry has one bit per 16-byte granule, so blocks are at least
// 16-byte aligned to keep ownership exact.
inline size_t RaiseAlignment(size_t align) { return align < 16 ? 16 : align; }
}

template<class LLAllocator>
NuvexDefaultAllocator<LLAllocator>::NuvexDefaultAllocator(const char* name)
    : BaseAllocator(name)
{
}

template<class LLAllocator>
NuvexDefaultAllocator<LLAllocator>::~NuvexDefaultAllocator() = default;

template<class LLAllocator>
void* NuvexDefaultAllocator<LLAllocator>::Allocate(size_t size, size_t align)
{
    align = NuvexDefaultAllocatorDetail::RaiseAlignment(align);
    if (!AllocationHeader::RawSizeFits(size, align))
        return nullptr;
    const size_t rawSize = AllocationHeader::RawSize(size, align);
    void* raw = LLAllocator::Malloc(rawSize);
    if (raw == nullptr)
        return nullptr;
    void* user = AllocationHeader::Write(raw, size, align);
    if (!m_Registry.Add(user))
    {
        LLAllocator::Free(raw, rawSize);
        return nullptr;
    }
    m_Counters.AddBlock(static_cast<int64_t>(size));
    return user;
}

template<class LLAllocator>
bool NuvexDefaultAllocator<LLAllocator>::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return false;
    if (!m_Registry.Remove(ptr))
        return false;
    const size_t size = AllocationHeader::GetSize(ptr);
    m_Counters.RemoveBlock(static_cast<int64_t>(size));
    LLAllocator::Free(AllocationHeader::GetRaw(ptr), size);
    return true;
}

template<class LLAllocator>
void NuvexDefaultAllocator<LLAllocator>::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    if (!TryDeallocate(ptr))
        ReportPointerNotOwned(m_Name, ptr);
}

template<class LLAllocator>
void* NuvexDefaultAllocator<LLAllocator>::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    align = NuvexDefaultAllocatorDetail::RaiseAlignment(align);
    if (!AllocationHeader::RawSizeFits(size, align))
        return nullptr;

    if (!Contains(ptr))
    {
        ReportPointerNotOwned(m_Name, ptr);
        return nullptr;
    }
    const size_t oldSize = AllocationHeader::GetSize(ptr);
    const size_t oldPadding = AllocationHeader::GetPadding(ptr);

    // The block stays registered until the system has moved it: when the
    // system refuses, the caller still owns an intact, registered block.
    const uintptr_t oldAddress = reinterpret_cast<uintptr_t>(ptr);
    void* oldRaw = AllocationHeader::GetRaw(ptr);
    void* raw = LLAllocator::Realloc(oldRaw, AllocationHeader::RawSize(size, align), AllocationHeader::RawSize(oldSize, align));
    if (raw == nullptr)
        return nullptr;

    const size_t padding = AllocationHeader::PaddingFor(raw, align);
    if (padding != oldPadding)
    {
        char* base = static_cast<char*>(raw) + AllocationHeader::kHeaderSize;
        memmove(base + padding, base + oldPadding, size < oldSize ? size : oldSize);
    }
    void* user = AllocationHeader::WriteAt(raw, padding, size);

    bool registered = true;
    if (reinterpret_cast<uintptr_t>(user) != oldAddress)
    {
        m_Registry.RemoveAddress(oldAddress);
        registered = m_Registry.Add(user);
    }
    if (registered)
        m_Counters.ResizeBlock(static_cast<int64_t>(oldSize), static_cast<int64_t>(size));
    else
    {
        // No memory left for the registry: the block is still the caller's,
        // but this allocator can no longer recognise it.
        m_Counters.RemoveBlock(static_cast<int64_t>(oldSize));
        ReportMemoryMessage(kMemoryErrorLogMode, "Overflow in memory allocator.");
    }
    return user;
}

template<class LLAllocator>
bool NuvexDefaultAllocator<LLAllocator>::Contains(const void* ptr)
{
    return m_Registry.Contains(ptr);
}

template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetPtrSize(const void* ptr)
{
    return AllocationHeader::GetSize(ptr);
}

// Every block counts its size as allocated and kBlockOverhead as
// bookkeeping; reserved is both.
template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetAllocatedMemorySize() const
{
    return static_cast<size_t>(m_Counters.GetBytes());
}

template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetReservedMemorySize() const
{
    return static_cast<size_t>(m_Counters.GetBytes() + m_Counters.GetCount() * NuvexDefaultAllocatorDetail::kBlockOverhead);
}

template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetPeakAllocatedMemorySize() const
{
    return static_cast<size_t>(m_Counters.GetPeakBytes());
}

template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetBookKeepingMemorySize() const
{
    return static_cast<size_t>(m_Counters.GetCount() * NuvexDefaultAllocatorDetail::kBlockOverhead) + m_Registry.GetBookKeepingSize();
}

template<class LLAllocator>
int32_t NuvexDefaultAllocator<LLAllocator>::GetNumberOfAllocations() const
{
    return static_cast<int32_t>(m_Counters.GetCount());
}
