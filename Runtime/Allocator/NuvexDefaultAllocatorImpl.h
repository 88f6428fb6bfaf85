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
inline constexpr size_t kBlockOverhead = 23;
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
    bool registered;
    {
        Mutex::AutoLock lock(m_Mutex);
        registered = m_Registry.Add(user);
        if (registered)
            RegisterAllocationData(size, NuvexDefaultAllocatorDetail::kBlockOverhead);
    }
    if (!registered)
    {
        LLAllocator::Free(raw, rawSize);
        return nullptr;
    }
    return user;
}

template<class LLAllocator>
bool NuvexDefaultAllocator<LLAllocator>::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return false;
    size_t size;
    {
        Mutex::AutoLock lock(m_Mutex);
        if (!m_Registry.Remove(ptr))
            return false;
        size = AllocationHeader::GetSize(ptr);
        RegisterDeallocationData(size, NuvexDefaultAllocatorDetail::kBlockOverhead);
    }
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
    {
        Mutex::AutoLock lock(m_Mutex);
        RegisterDeallocationData(oldSize, NuvexDefaultAllocatorDetail::kBlockOverhead);
        if (reinterpret_cast<uintptr_t>(user) != oldAddress)
        {
            m_Registry.RemoveAddress(oldAddress);
            registered = m_Registry.Add(user);
        }
        if (registered)
            RegisterAllocationData(size, NuvexDefaultAllocatorDetail::kBlockOverhead);
    }
    // No memory left for the registry: the block is still the caller's, but
    // this allocator can no longer recognise it.
    if (!registered)
        ReportMemoryMessage(kMemoryErrorLogMode, "Overflow in memory allocator.");
    return user;
}

template<class LLAllocator>
bool NuvexDefaultAllocator<LLAllocator>::Contains(const void* ptr)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Registry.Contains(ptr);
}

template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetPtrSize(const void* ptr)
{
    return AllocationHeader::GetSize(ptr);
}

template<class LLAllocator>
size_t NuvexDefaultAllocator<LLAllocator>::GetBookKeepingMemorySize() const
{
    return m_BookKeepingMemoryUsage + m_Registry.GetBookKeepingSize();
}
