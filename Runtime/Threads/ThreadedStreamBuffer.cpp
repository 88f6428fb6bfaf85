#include "Runtime/Threads/ThreadedStreamBuffer.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/PlatformSemaphore.h"
#include <sched.h>

namespace
{
// Empty rounds a side spins through before it goes to sleep.
const int kSpinsBeforeSleep = 10000;
const size_t kBufferAlignment = 64;
// Keeps the distance between the two sides' counters, at most two buffers,
// well inside the signed 32-bit range used to compare them modulo 2^32.
const uint32_t kLargestThreadedSize = 1u << 30;
const uint32_t kLargestChunkSize = 0x7fffffff;
const uint32_t kFirstGrowableSize = 4096;

uint32_t ClampToSize(int64_t value, uint32_t size)
{
    if (value < 0)
        return 0;
    return value > size ? size : static_cast<uint32_t>(value);
}

uint32_t AlignUp(uint32_t value, uint32_t alignment)
{
    if (alignment <= 1)
        return value;
    return (value + alignment - 1) / alignment * alignment;
}

void CallWaitHook(ThreadedStreamBuffer::WaitHook hook, bool sleeping)
{
    if (hook != nullptr)
        hook(sleeping);
}

// Clears a waiting flag that is set; answers whether this call cleared it (and
// so owes the sleeper its one signal).
bool ClaimWaitingFlag(std::atomic<uint32_t>& flag)
{
    uint32_t expected = 1;
    return flag.load(std::memory_order_seq_cst) == 1
        && flag.compare_exchange_strong(expected, 0, std::memory_order_seq_cst);
}
}

ThreadedStreamBuffer::ThreadedStreamBuffer(Mode mode, uint32_t size, MemLabelId label)
{
    ResetState();
    m_Label = label;
    Create(mode, size);
}

ThreadedStreamBuffer::ThreadedStreamBuffer(void* buffer, uint32_t size)
{
    ResetState();
    m_Mode = kModeFixed;
    m_MaxChunkSize = kLargestChunkSize;
    m_Reader.buffer = static_cast<uint8_t*>(buffer);
    m_Reader.size = size;
    m_Reader.limit = size;
    m_WriteCounter.store(size, std::memory_order_relaxed);
}

ThreadedStreamBuffer::ThreadedStreamBuffer(MemLabelId label)
{
    ResetState();
    m_Label = label;
}

ThreadedStreamBuffer::~ThreadedStreamBuffer()
{
    FreeOwnedMemory();
}

void ThreadedStreamBuffer::FreeOwnedMemory()
{
    if (m_OwnedBuffer != nullptr)
        NUVEX_FREE(m_Label, m_OwnedBuffer);
    NUVEX_DELETE(m_WriterSemaphore, kMemThread);
    NUVEX_DELETE(m_ReaderSemaphore, kMemThread);
    m_OwnedBuffer = nullptr;
    m_WriterSemaphore = nullptr;
    m_ReaderSemaphore = nullptr;
}

void ThreadedStreamBuffer::ResetState()
{
    m_Mode = kModeFixed;
    m_MaxChunkSize = kLargestChunkSize;
    m_OwnedBuffer = nullptr;
    m_WriterSemaphore = nullptr;
    m_ReaderSemaphore = nullptr;
    m_ReadCounter.store(0, std::memory_order_relaxed);
    m_WriteCounter.store(0, std::memory_order_relaxed);
    m_Reader.buffer = nullptr;
    m_Reader.position = m_Reader.limit = m_Reader.size = m_Reader.base = 0;
    m_Reader.writerWaiting.store(0, std::memory_order_relaxed);
    m_Writer.buffer = nullptr;
    m_Writer.position = m_Writer.limit = m_Writer.size = m_Writer.base = 0;
    m_Writer.readerWaiting.store(0, std::memory_order_relaxed);
    m_ReaderWaitHook = nullptr;
    m_WriterWaitHook = nullptr;
    m_ReaderIdleHook = nullptr;
    m_ReaderServiceHook.store(nullptr, std::memory_order_relaxed);
}

bool ThreadedStreamBuffer::Create(Mode mode, uint32_t size)
{
    if (m_OwnedBuffer != nullptr || m_Reader.buffer != nullptr)
    {
        ErrorString("ThreadedStreamBuffer::Create: the stream has been created already");
        return false;
    }
    if (mode != kModeThreaded && mode != kModeGrowable)
    {
        // A fixed stream reads an outside buffer; it is made by its own
        // constructor.
        ErrorString("ThreadedStreamBuffer::Create: only threaded and growable streams are created");
        return false;
    }
    if (mode != kModeGrowable && (size == 0 || size > kLargestThreadedSize))
    {
        ErrorString("ThreadedStreamBuffer::Create: the buffer size must be between 1 byte and 1 GiB");
        return false;
    }

    uint8_t* buffer = nullptr;
    if (size > 0)
    {
        buffer = static_cast<uint8_t*>(NUVEX_MALLOC_ALIGNED(m_Label, size, kBufferAlignment));
        if (buffer == nullptr)
            return false;
    }
    if (mode == kModeThreaded)
    {
        m_WriterSemaphore = NUVEX_NEW(PlatformSemaphore, kMemThread)();
        m_ReaderSemaphore = NUVEX_NEW(PlatformSemaphore, kMemThread)();
        if (m_WriterSemaphore == nullptr || m_ReaderSemaphore == nullptr
            || !m_WriterSemaphore->Create() || !m_ReaderSemaphore->Create())
        {
            m_OwnedBuffer = buffer;
            FreeOwnedMemory();
            return false;
        }
    }

    m_Mode = mode;
    m_MaxChunkSize = mode == kModeThreaded ? size / 2 : kLargestChunkSize;
    m_OwnedBuffer = buffer;
    m_Reader.buffer = m_Writer.buffer = buffer;
    m_Reader.size = m_Writer.size = size;
    m_Reader.position = m_Writer.position = 0;
    m_Reader.base = m_Writer.base = 0;
    m_Reader.limit = 0;
    m_Writer.limit = size;
    m_ReadCounter.store(0, std::memory_order_relaxed);
    m_WriteCounter.store(0, std::memory_order_relaxed);
    return true;
}

void ThreadedStreamBuffer::StartCountersAt(uint32_t total)
{
    m_Reader.base = m_Writer.base = total;
    m_ReadCounter.store(total, std::memory_order_relaxed);
    m_WriteCounter.store(total + (m_Mode == kModeFixed ? m_Reader.size : 0), std::memory_order_relaxed);
}

void ThreadedStreamBuffer::ResetWriting()
{
    m_Writer.position = 0;
    m_WriteCounter.store(0, std::memory_order_relaxed);
}

uint32_t ThreadedStreamBuffer::GetCurrentSize() const
{
    if (m_Mode == kModeGrowable)
        return m_Writer.base + m_Writer.position;
    return m_Reader.size;
}

void ThreadedStreamBuffer::SendWriteSignal()
{
    if (ClaimWaitingFlag(m_Writer.readerWaiting))
        m_ReaderSemaphore->Signal();
}

void ThreadedStreamBuffer::SendReadSignal()
{
    if (ClaimWaitingFlag(m_Reader.writerWaiting))
        m_WriterSemaphore->Signal();
}

// The counters are totals modulo 2^32: only their difference means anything,
// and it is taken as a signed 32-bit value, exact while the two sides are less
// than 2 GiB apart (they are never more than two buffers apart).
uint32_t ThreadedStreamBuffer::ComputeWriteLimit(uint32_t readCounter) const
{
    const int64_t readerAhead = static_cast<int32_t>(readCounter - m_Writer.base);
    return ClampToSize(readerAhead + m_Writer.size, m_Writer.size);
}

uint32_t ThreadedStreamBuffer::ComputeReadLimit(uint32_t writeCounter) const
{
    const int64_t published = static_cast<int32_t>(writeCounter - m_Reader.base);
    return ClampToSize(published, m_Reader.size);
}

ThreadedStreamBuffer::Range ThreadedStreamBuffer::HandleWriteOverflow(Range range)
{
    const uint32_t start = RangeStart(range);
    const uint32_t end = RangeEnd(range);
    if (end < start)
    {
        ErrorString("ThreadedStreamBuffer: a write request is larger than the stream can hold");
        return kInvalidRange;
    }
    if (m_Mode == kModeGrowable)
        return GrowForWrite(range);
    if (m_Mode != kModeThreaded)
    {
        ErrorString("ThreadedStreamBuffer: a fixed stream cannot be written");
        return kInvalidRange;
    }
    const uint32_t size = end - start;
    if (size > m_Writer.size)
    {
        ErrorString("ThreadedStreamBuffer: a write request is larger than the buffer");
        return kInvalidRange;
    }
    if (end > m_Writer.size)
    {
        // New lap: the request goes to offset 0 and the rest of this lap is
        // skipped (the reader makes the same decision at the same request).
        range = MakeRange(0, size);
        m_Writer.position = 0;
        m_Writer.base += m_Writer.size;
    }
    return WaitForRoom(range);
}

ThreadedStreamBuffer::Range ThreadedStreamBuffer::GrowForWrite(Range range)
{
    const uint32_t end = RangeEnd(range);
    if (end <= m_Writer.size)
    {
        m_Writer.limit = m_Writer.size;
        return range;
    }
    uint64_t newSize = end < kFirstGrowableSize ? kFirstGrowableSize : end;
    if (newSize < 2 * uint64_t(m_Writer.size))
        newSize = 2 * uint64_t(m_Writer.size);
    if (newSize > UINT32_MAX)
        newSize = UINT32_MAX;
    void* grown = ReallocInternal(m_OwnedBuffer, static_cast<size_t>(newSize), kBufferAlignment, m_Label,
        kAllocateOptionNone, "", __LINE__);
    if (grown == nullptr)
    {
        ErrorString("ThreadedStreamBuffer: could not grow the stream");
        return kInvalidRange;
    }
    m_OwnedBuffer = grown;
    m_Reader.buffer = m_Writer.buffer = static_cast<uint8_t*>(grown);
    m_Reader.size = m_Writer.size = static_cast<uint32_t>(newSize);
    m_Writer.limit = m_Writer.size;
    return range;
}

ThreadedStreamBuffer::Range ThreadedStreamBuffer::WaitForRoom(Range range)
{
    const uint32_t end = RangeEnd(range);
    uint32_t seen = m_ReadCounter.load(std::memory_order_acquire);
    uint32_t limit = ComputeWriteLimit(seen);
    for (int spin = 0; spin < kSpinsBeforeSleep && end > limit; ++spin)
    {
        seen = m_ReadCounter.load(std::memory_order_acquire);
        limit = ComputeWriteLimit(seen);
    }
    while (end > limit)
    {
        // Announce the sleep, then look at the reader's counter once more: the
        // reader publishes its counter before it looks at the flag, so either
        // it sees the flag and signals, or this check sees its progress. All
        // of these accesses are sequentially consistent for that reason.
        m_Reader.writerWaiting.store(1, std::memory_order_seq_cst);
        if (m_ReadCounter.load(std::memory_order_seq_cst) != seen && ClaimWaitingFlag(m_Reader.writerWaiting))
            m_WriterSemaphore->Signal();
        // A reader asleep waiting for data would never release room.
        SendWriteSignal();
        CallWaitHook(m_WriterWaitHook, true);
        m_WriterSemaphore->WaitForSignal();
        CallWaitHook(m_WriterWaitHook, false);
        seen = m_ReadCounter.load(std::memory_order_acquire);
        limit = ComputeWriteLimit(seen);
    }
    m_Writer.limit = limit;
    return range;
}

ThreadedStreamBuffer::Range ThreadedStreamBuffer::HandleReadOverflow(Range range)
{
    const uint32_t start = RangeStart(range);
    const uint32_t end = RangeEnd(range);
    if (end < start)
    {
        ErrorString("ThreadedStreamBuffer: a read request is larger than the stream can hold");
        return kInvalidRange;
    }
    if (m_Mode != kModeThreaded)
    {
        // One thread: nothing more will arrive while this call waits.
        const uint32_t limit = ComputeReadLimit(m_WriteCounter.load(std::memory_order_acquire));
        if (end <= limit)
        {
            m_Reader.limit = limit;
            return range;
        }
        ErrorString("ThreadedStreamBuffer: read past the end of the stream");
        return kInvalidRange;
    }
    const uint32_t size = end - start;
    if (size > m_Reader.size)
    {
        ErrorString("ThreadedStreamBuffer: a read request is larger than the buffer");
        return kInvalidRange;
    }
    if (end > m_Reader.size)
    {
        range = MakeRange(0, size);
        m_Reader.position = 0;
        m_Reader.base += m_Reader.size;
    }
    return WaitForData(range);
}

ThreadedStreamBuffer::Range ThreadedStreamBuffer::WaitForData(Range range)
{
    const uint32_t end = RangeEnd(range);
    uint32_t seen = m_WriteCounter.load(std::memory_order_acquire);
    uint32_t limit = ComputeReadLimit(seen);
    int spins = 0;
    while (end > limit)
    {
        ServiceHook service = m_ReaderServiceHook.load(std::memory_order_acquire);
        if (service != nullptr)
            service(*this);
        if (m_ReaderIdleHook != nullptr)
        {
            if (m_ReaderIdleHook())
                spins = -1; // a round that did work does not count
            else
                sched_yield();
        }
        if (++spins >= kSpinsBeforeSleep)
        {
            // The same announce-then-recheck handshake as the writer's.
            m_Writer.readerWaiting.store(1, std::memory_order_seq_cst);
            if (m_WriteCounter.load(std::memory_order_seq_cst) != seen && ClaimWaitingFlag(m_Writer.readerWaiting))
                m_ReaderSemaphore->Signal();
            // A writer asleep waiting for room would never send data.
            SendReadSignal();
            CallWaitHook(m_ReaderWaitHook, true);
            if (service != nullptr)
                service(*this);
            m_ReaderSemaphore->WaitForSignal();
            if (service != nullptr)
                service(*this);
            CallWaitHook(m_ReaderWaitHook, false);
            spins = 0;
        }
        seen = m_WriteCounter.load(std::memory_order_acquire);
        limit = ComputeReadLimit(seen);
    }
    m_Reader.limit = limit;
    return range;
}

uint32_t ThreadedStreamBuffer::StreamingChunkSize(uint32_t chunkSize) const
{
    if (chunkSize == 0 || chunkSize > m_MaxChunkSize)
        return m_MaxChunkSize;
    return chunkSize;
}

void ThreadedStreamBuffer::WriteStreamingData(const void* data, uint32_t size, uint32_t alignment, uint32_t chunkSize)
{
    WriteValueType<uint32_t>(size);
    const uint32_t chunk = StreamingChunkSize(chunkSize);
    const uint32_t slotAlignment = alignment > 4 ? alignment : 4;
    const uint8_t* source = static_cast<const uint8_t*>(data);
    for (uint32_t done = 0; done < size && chunk > 0;)
    {
        const uint32_t piece = size - done < chunk ? size - done : chunk;
        const uint32_t start = alignment > 4 ? AlignUp(m_Writer.position, alignment) : m_Writer.position;
        void* slot = ReserveWrite(start, AlignUp(piece, slotAlignment));
        if (slot == nullptr)
            return;
        memcpy(slot, source + done, piece);
        done += piece;
        WriteSubmitData();
    }
    WriteSubmitData();
}

void ThreadedStreamBuffer::ReadStreamingData(void* data, uint32_t size, uint32_t alignment, uint32_t chunkSize)
{
    const void* sizeWord = GetReadPointer(sizeof(uint32_t));
    if (sizeWord == nullptr)
        return;
    // The slots follow the size that was written, so the stream stays in step
    // even when the caller expects another size; the copy never exceeds the
    // caller's.
    uint32_t sent;
    memcpy(&sent, sizeWord, sizeof(sent));
    if (sent != size)
        ErrorString("ThreadedStreamBuffer::ReadStreamingData: the size read differs from the size written");
    const uint32_t chunk = StreamingChunkSize(chunkSize);
    const uint32_t slotAlignment = alignment > 4 ? alignment : 4;
    uint8_t* target = static_cast<uint8_t*>(data);
    for (uint32_t done = 0; done < sent && chunk > 0;)
    {
        const uint32_t piece = sent - done < chunk ? sent - done : chunk;
        const uint32_t start = alignment > 4 ? AlignUp(m_Reader.position, alignment) : m_Reader.position;
        const void* slot = ReserveRead(start, AlignUp(piece, slotAlignment));
        if (slot == nullptr)
            return;
        if (target != nullptr && done < size)
            memcpy(target + done, slot, size - done < piece ? size - done : piece);
        done += piece;
        ReadReleaseData();
    }
    ReadReleaseData();
}
