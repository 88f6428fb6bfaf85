#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstring>

namespace
{
// The bytes of [position, position + size) that lie below `limit`.
uint64_t MemoryFileDataClamp(uint64_t position, uint64_t size, uint64_t limit)
{
    if (position >= limit)
        return 0;
    return size < limit - position ? size : limit - position;
}

// Signals given to a ring buffer's semaphores pile up to this many; a woken
// side always looks again, so extra signals only cost a loop.
constexpr int32_t kRingBufferSemaphoreMaximum = 1 << 20;
}

MemoryFileData::~MemoryFileData() = default;

void MemoryFileData::DeleteThis()
{
    const MemLabelId label = GetMemoryLabel();
    MemoryFileData* self = Identity();
    NUVEX_DELETE(self, label);
}

// ---------------------------------------------------------------------------

SingleBlockMemoryFileData::SingleBlockMemoryFileData(MemLabelId label, void* bytes, uint64_t length, bool takeOwnership)
    : MemoryFileData(label)
    , m_Bytes(static_cast<uint8_t*>(bytes))
    , m_Length(length)
    , m_Capacity(length)
    , m_Owned(takeOwnership)
{
    if (bytes == nullptr)
    {
        m_Length = 0;
        m_Capacity = 0;
        m_Owned = true;
        Reserve(length);
    }
}

SingleBlockMemoryFileData::~SingleBlockMemoryFileData()
{
    if (m_Owned && m_Bytes != nullptr)
        NUVEX_FREE(GetMemoryLabel(), m_Bytes);
}

bool SingleBlockMemoryFileData::Reserve(uint64_t capacity)
{
    if (capacity <= m_Capacity)
        return true;
    if (capacity > SIZE_MAX / 2)
        return false;
    uint8_t* grown = static_cast<uint8_t*>(NUVEX_MALLOC_NULL(GetMemoryLabel(), static_cast<size_t>(capacity)));
    if (grown == nullptr)
        return false;
    if (m_Length != 0)
        memcpy(grown, m_Bytes, static_cast<size_t>(m_Length));
    if (m_Owned && m_Bytes != nullptr)
        NUVEX_FREE(GetMemoryLabel(), m_Bytes);
    m_Bytes = grown;
    m_Capacity = capacity;
    m_Owned = true;
    return true;
}

bool SingleBlockMemoryFileData::LockContiguous(void*& pointer)
{
    m_Mutex.Lock();
    pointer = m_Length != 0 ? m_Bytes : nullptr;
    return true;
}

void SingleBlockMemoryFileData::UnlockContiguous(void*)
{
    m_Mutex.Unlock();
}

uint64_t SingleBlockMemoryFileData::Read(uint64_t position, uint64_t size, void* destination)
{
    Mutex::AutoLock lock(m_Mutex);
    const uint64_t count = MemoryFileDataClamp(position, size, m_Length);
    if (count != 0)
        memcpy(destination, m_Bytes + position, static_cast<size_t>(count));
    return count;
}

uint64_t SingleBlockMemoryFileData::Write(uint64_t position, uint64_t size, const void* source)
{
    Mutex::AutoLock lock(m_Mutex);
    if (size == 0)
        return 0;
    uint64_t count = size;
    if (!m_Owned)
    {
        count = MemoryFileDataClamp(position, size, m_Capacity);
        if (count == 0)
            return 0;
    }
    else if (count > UINT64_MAX - position)
    {
        return 0;
    }
    const uint64_t end = position + count;
    if (end > m_Capacity)
    {
        const uint64_t doubled = m_Capacity > UINT64_MAX / 2 ? UINT64_MAX : m_Capacity * 2;
        if (!Reserve(end > doubled ? end : doubled) && !Reserve(end))
            return 0;
    }
    // Bytes between the old length and the position read as zeros.
    if (position > m_Length)
        memset(m_Bytes + m_Length, 0, static_cast<size_t>(position - m_Length));
    memcpy(m_Bytes + position, source, static_cast<size_t>(count));
    if (end > m_Length)
        m_Length = end;
    return count;
}

void SingleBlockMemoryFileData::SetLength(uint64_t length)
{
    Mutex::AutoLock lock(m_Mutex);
    if (length > m_Capacity && !Reserve(length))
        return;
    if (length > m_Length)
        memset(m_Bytes + m_Length, 0, static_cast<size_t>(length - m_Length));
    m_Length = length;
}

uint64_t SingleBlockMemoryFileData::GetLength()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Length;
}

MemoryFileData* SingleBlockMemoryFileData::Clone()
{
    Mutex::AutoLock lock(m_Mutex);
    SingleBlockMemoryFileData* copy = NUVEX_NEW(SingleBlockMemoryFileData, kMemFile)(kMemFile, nullptr, m_Length, false);
    if (copy->m_Capacity < m_Length)
    {
        copy->Release();
        return nullptr;
    }
    if (m_Length != 0)
        memcpy(copy->m_Bytes, m_Bytes, static_cast<size_t>(m_Length));
    copy->m_Length = m_Length;
    return copy;
}

// ---------------------------------------------------------------------------

MultiBlocksMemoryFileData::MultiBlocksMemoryFileData(MemLabelId label, uint64_t blockSize)
    : MemoryFileData(label)
    , m_BlockSize(blockSize != 0 ? blockSize : kDefaultBlockSize)
    , m_Blocks(label)
{
    m_Blocks.reserve(64);
}

MultiBlocksMemoryFileData::~MultiBlocksMemoryFileData()
{
    for (uint8_t* block : m_Blocks)
    {
        if (block != nullptr)
            NUVEX_FREE(GetMemoryLabel(), block);
    }
}

bool MultiBlocksMemoryFileData::GrowSlots(uint64_t count)
{
    if (count <= m_Blocks.size())
        return true;
    // Every slot is a pointer; a count that could not be held is refused
    // rather than wrapped.
    if (count > (uint64_t(1) << 40) / sizeof(uint8_t*))
        return false;
    m_Blocks.resize_initialized(static_cast<size_t>(count), nullptr);
    return true;
}

bool MultiBlocksMemoryFileData::LockContiguous(void*& pointer)
{
    m_Mutex.Lock();
    pointer = nullptr;
    if (m_Length == 0)
        return true;
    if (m_Length <= m_BlockSize)
    {
        if (m_Blocks.empty() || m_Blocks[0] == nullptr)
        {
            // A length inside a block never written: give it zeros.
            if (!GrowSlots(1))
                return true;
            m_Blocks[0] = static_cast<uint8_t*>(NUVEX_MALLOC_NULL(GetMemoryLabel(), static_cast<size_t>(m_BlockSize)));
            if (m_Blocks[0] != nullptr)
                memset(m_Blocks[0], 0, static_cast<size_t>(m_BlockSize));
        }
        pointer = m_Blocks[0];
        return true;
    }
    uint8_t* copy = static_cast<uint8_t*>(NUVEX_MALLOC_NULL(GetMemoryLabel(), static_cast<size_t>(m_Length)));
    if (copy == nullptr)
        return true;
    for (uint64_t done = 0; done < m_Length;)
    {
        const uint64_t slot = done / m_BlockSize;
        const uint64_t count = m_Length - done < m_BlockSize ? m_Length - done : m_BlockSize;
        if (slot < m_Blocks.size() && m_Blocks[slot] != nullptr)
            memcpy(copy + done, m_Blocks[slot], static_cast<size_t>(count));
        else
            memset(copy + done, 0, static_cast<size_t>(count));
        done += count;
    }
    pointer = copy;
    return true;
}

void MultiBlocksMemoryFileData::UnlockContiguous(void* pointer)
{
    if (pointer != nullptr && (m_Blocks.empty() || pointer != m_Blocks[0]))
        NUVEX_FREE(GetMemoryLabel(), pointer);
    m_Mutex.Unlock();
}

uint64_t MultiBlocksMemoryFileData::Read(uint64_t position, uint64_t size, void* destination)
{
    Mutex::AutoLock lock(m_Mutex);
    const uint64_t count = MemoryFileDataClamp(position, size, m_Length);
    uint8_t* out = static_cast<uint8_t*>(destination);
    for (uint64_t done = 0; done < count;)
    {
        const uint64_t at = position + done;
        const uint64_t slot = at / m_BlockSize;
        const uint64_t offset = at % m_BlockSize;
        uint64_t piece = m_BlockSize - offset;
        if (piece > count - done)
            piece = count - done;
        if (slot < m_Blocks.size() && m_Blocks[slot] != nullptr)
            memcpy(out + done, m_Blocks[slot] + offset, static_cast<size_t>(piece));
        else
            memset(out + done, 0, static_cast<size_t>(piece));
        done += piece;
    }
    return count;
}

uint64_t MultiBlocksMemoryFileData::Write(uint64_t position, uint64_t size, const void* source)
{
    Mutex::AutoLock lock(m_Mutex);
    if (size == 0 || size > UINT64_MAX - position)
        return 0;
    if (!GrowSlots((position + size) / m_BlockSize + 1))
        return 0;
    const uint8_t* in = static_cast<const uint8_t*>(source);
    uint64_t done = 0;
    while (done < size)
    {
        const uint64_t at = position + done;
        const uint64_t slot = at / m_BlockSize;
        const uint64_t offset = at % m_BlockSize;
        uint64_t piece = m_BlockSize - offset;
        if (piece > size - done)
            piece = size - done;
        if (m_Blocks[slot] == nullptr)
        {
            m_Blocks[slot] = static_cast<uint8_t*>(NUVEX_MALLOC_NULL(GetMemoryLabel(), static_cast<size_t>(m_BlockSize)));
            if (m_Blocks[slot] == nullptr)
                break;
            // Bytes of a new block that this write does not cover read as zeros.
            memset(m_Blocks[slot], 0, static_cast<size_t>(m_BlockSize));
        }
        memcpy(m_Blocks[slot] + offset, in + done, static_cast<size_t>(piece));
        done += piece;
    }
    if (done != 0 && position + done > m_Length)
        m_Length = position + done;
    return done;
}

void MultiBlocksMemoryFileData::SetLength(uint64_t length)
{
    Mutex::AutoLock lock(m_Mutex);
    const uint64_t slots = length / m_BlockSize + 1;
    if (slots < m_Blocks.size())
    {
        for (size_t i = static_cast<size_t>(slots); i < m_Blocks.size(); ++i)
        {
            if (m_Blocks[i] != nullptr)
                NUVEX_FREE(GetMemoryLabel(), m_Blocks[i]);
        }
        m_Blocks.resize_uninitialized(static_cast<size_t>(slots));
    }
    else if (!GrowSlots(slots))
    {
        return;
    }
    // The kept last block's bytes past a shorter length must read as zeros
    // when the file grows again.
    if (length < m_Length)
    {
        const uint64_t slot = length / m_BlockSize;
        if (slot < m_Blocks.size() && m_Blocks[slot] != nullptr)
            memset(m_Blocks[slot] + length % m_BlockSize, 0, static_cast<size_t>(m_BlockSize - length % m_BlockSize));
    }
    m_Length = length;
}

uint64_t MultiBlocksMemoryFileData::GetLength()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Length;
}

MemoryFileData* MultiBlocksMemoryFileData::Clone()
{
    Mutex::AutoLock lock(m_Mutex);
    MultiBlocksMemoryFileData* copy = NUVEX_NEW(MultiBlocksMemoryFileData, kMemFile)(kMemFile, m_BlockSize);
    if (!copy->GrowSlots(m_Blocks.size()))
    {
        copy->Release();
        return nullptr;
    }
    for (size_t i = 0; i < m_Blocks.size(); ++i)
    {
        if (m_Blocks[i] == nullptr)
            continue;
        copy->m_Blocks[i] = static_cast<uint8_t*>(NUVEX_MALLOC_NULL(kMemFile, static_cast<size_t>(m_BlockSize)));
        if (copy->m_Blocks[i] == nullptr)
        {
            copy->Release();
            return nullptr;
        }
        memcpy(copy->m_Blocks[i], m_Blocks[i], static_cast<size_t>(m_BlockSize));
    }
    copy->m_Length = m_Length;
    return copy;
}

size_t MultiBlocksMemoryFileData::GetBlockSlotCount()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Blocks.size();
}

bool MultiBlocksMemoryFileData::HasBlock(size_t slot)
{
    Mutex::AutoLock lock(m_Mutex);
    return slot < m_Blocks.size() && m_Blocks[slot] != nullptr;
}

// ---------------------------------------------------------------------------

RingBufferMemoryFileData::RingBufferMemoryFileData(MemLabelId label)
    : MemoryFileData(label)
    , m_PublishedBlocks(label)
    , m_Pool(label)
    , m_BlockFreed(kRingBufferSemaphoreMaximum)
    , m_DataPublished(kRingBufferSemaphoreMaximum)
{
}

RingBufferMemoryFileData::~RingBufferMemoryFileData()
{
    m_BlockFreed.Signal();
    m_DataPublished.Signal();
    const MemLabelId label = GetMemoryLabel();
    if (m_WriteBlock != nullptr)
        NUVEX_FREE(label, m_WriteBlock);
    for (uint8_t* block : m_PublishedBlocks)
        NUVEX_FREE(label, block);
    for (uint8_t* block : m_Pool)
        NUVEX_FREE(label, block);
}

void RingBufferMemoryFileData::SetBlocking(bool blocking)
{
    m_Blocking.store(blocking, std::memory_order_release);
    if (!blocking)
    {
        m_BlockFreed.Signal();
        m_DataPublished.Signal();
    }
}

void RingBufferMemoryFileData::SetUnbounded(bool unbounded)
{
    Mutex::AutoLock lock(m_PoolMutex);
    m_Unbounded = unbounded;
}

void RingBufferMemoryFileData::RaiseBlockLimit(uint32_t count)
{
    Mutex::AutoLock lock(m_PoolMutex);
    if (count > m_BlockLimit)
        m_BlockLimit = count;
}

uint8_t* RingBufferMemoryFileData::TakeFreeBlock()
{
    Mutex::AutoLock lock(m_PoolMutex);
    if (!m_Pool.empty())
    {
        uint8_t* block = m_Pool.back();
        m_Pool.pop_back();
        return block;
    }
    if (!m_Unbounded && m_BlocksAllocated >= m_BlockLimit)
        return nullptr;
    uint8_t* block = static_cast<uint8_t*>(NUVEX_MALLOC_NULL(GetMemoryLabel(), static_cast<size_t>(kBlockSize)));
    if (block != nullptr)
        ++m_BlocksAllocated;
    return block;
}

uint64_t RingBufferMemoryFileData::Write(uint64_t, uint64_t size, const void* source)
{
    if (size == 0 || m_EndOfStream.load(std::memory_order_acquire))
        return 0;
    const uint8_t* in = static_cast<const uint8_t*>(source);
    uint64_t taken = 0;
    while (taken < size)
    {
        if (m_WriteBlock == nullptr)
        {
            m_WriteBlock = TakeFreeBlock();
            if (m_WriteBlock == nullptr)
            {
                if (!m_Blocking.load(std::memory_order_acquire))
                    break;
                m_BlockFreed.WaitForSignal();
                continue;
            }
            m_WriteFill = 0;
        }
        uint64_t piece = kBlockSize - m_WriteFill;
        if (piece > size - taken)
            piece = size - taken;
        memcpy(m_WriteBlock + m_WriteFill, in + taken, static_cast<size_t>(piece));
        m_WriteFill += piece;
        taken += piece;
        if (m_WriteFill == kBlockSize)
        {
            {
                Mutex::AutoLock lock(m_PublishedMutex);
                m_PublishedBlocks.push_back(m_WriteBlock);
                m_Published += kBlockSize;
            }
            m_WriteBlock = nullptr;
            m_WriteFill = 0;
            m_DataPublished.Signal();
        }
    }
    return taken;
}

uint64_t RingBufferMemoryFileData::Read(uint64_t position, uint64_t size, void* destination)
{
    if (size == 0)
        return 0;
    uint8_t* out = static_cast<uint8_t*>(destination);
    uint64_t copied = 0;
    while (copied < size)
    {
        uint64_t piece = 0;
        bool beforeStart = false;
        {
            Mutex::AutoLock lock(m_PublishedMutex);
            const uint64_t at = position + copied;
            if (at < m_Start)
            {
                beforeStart = true;
            }
            else if (at < m_Start + m_Published)
            {
                const uint64_t relative = at - m_Start;
                const uint64_t slot = relative / kBlockSize;
                const uint64_t offset = relative % kBlockSize;
                piece = kBlockSize - offset;
                if (piece > m_Published - relative)
                    piece = m_Published - relative;
                if (piece > size - copied)
                    piece = size - copied;
                memcpy(out + copied, m_PublishedBlocks[static_cast<size_t>(slot)] + offset, static_cast<size_t>(piece));
            }
        }
        if (beforeStart)
            break;
        if (piece != 0)
        {
            copied += piece;
            continue;
        }
        // Nothing there yet. A stream that has ended will not grow.
        if (!m_Blocking.load(std::memory_order_acquire) || m_EndOfStream.load(std::memory_order_acquire))
        {
            // The last publish may have come between the look and the flag.
            Mutex::AutoLock lock(m_PublishedMutex);
            if (position + copied >= m_Start && position + copied < m_Start + m_Published)
                continue;
            break;
        }
        m_DataPublished.WaitForSignal();
    }
    return copied;
}

void RingBufferMemoryFileData::Discard(uint64_t position)
{
    bool freed = false;
    {
        Mutex::AutoLock lock(m_PublishedMutex);
        if (position < m_Start + kBlockSize)
            return;
        while (m_Published >= kBlockSize && m_Start + kBlockSize <= position && !m_PublishedBlocks.empty())
        {
            uint8_t* block = m_PublishedBlocks[0];
            m_PublishedBlocks.erase(m_PublishedBlocks.begin());
            m_Start += kBlockSize;
            m_Published -= kBlockSize;
            Mutex::AutoLock poolLock(m_PoolMutex);
            m_Pool.push_back(block);
            freed = true;
        }
    }
    if (freed)
        m_BlockFreed.Signal();
}

void RingBufferMemoryFileData::FinishWriting()
{
    {
        Mutex::AutoLock lock(m_PublishedMutex);
        if (m_WriteBlock != nullptr && m_WriteFill != 0)
        {
            m_PublishedBlocks.push_back(m_WriteBlock);
            m_Published += m_WriteFill;
            m_WriteBlock = nullptr;
            m_WriteFill = 0;
        }
        m_EndOfStream.store(true, std::memory_order_release);
    }
    m_DataPublished.Signal();
}

bool RingBufferMemoryFileData::LockContiguous(void*& pointer)
{
    pointer = nullptr;
    return false;
}

uint64_t RingBufferMemoryFileData::GetLength()
{
    Mutex::AutoLock lock(m_PublishedMutex);
    return m_Start + m_Published;
}

uint64_t RingBufferMemoryFileData::GetStart()
{
    Mutex::AutoLock lock(m_PublishedMutex);
    return m_Start;
}

bool RingBufferMemoryFileData::IsEndOfStream()
{
    return m_EndOfStream.load(std::memory_order_acquire);
}

uint32_t RingBufferMemoryFileData::GetBlocksAllocated()
{
    Mutex::AutoLock lock(m_PoolMutex);
    return m_BlocksAllocated;
}
