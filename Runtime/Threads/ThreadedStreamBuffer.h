#pragma once
// ThreadedStreamBuffer: a byte stream from one writer thread to one reader
// thread through a ring buffer. The writer appends values at its write
// position and publishes them with WriteSubmitData; the reader takes them in
// the same order and hands the space back with ReadReleaseData. Both sides
// wrap in step: a request that does not fit before the buffer end is placed at
// offset 0 by both sides, and the rest of that lap is skipped. So the stream
// has no framing of its own; both sides must make the same requests (the same
// sizes, the same alignments) in the same order.
//
// Modes:
//   kModeThreaded  a ring between two threads; each side spins and then sleeps
//                  while the other is behind (no lock on the fast path);
//   kModeFixed     one thread reads an outside buffer whose whole content is
//                  readable at once; nothing may be written;
//   kModeGrowable  one thread writes (and may read back) a buffer that grows
//                  instead of waiting.
//
// The byte counters are 32-bit and run modulo 2^32, so a stream may carry any
// amount of traffic. A request larger than the buffer (threaded and fixed
// modes), a write to a fixed stream and a read past the written data of a
// single-threaded stream are reported as errors and answered with null.
#include <atomic>
#include <cstdint>
#include <cstring>
#include "Runtime/Allocator/MemoryLabels.h"

class PlatformSemaphore;

class ThreadedStreamBuffer
{
public:
    enum Mode : int32_t
    {
        kModeThreaded = 0,
        kModeFixed = 1,
        kModeGrowable = 2
    };

    // Called with true just before a side goes to sleep and with false after
    // it wakes; runs on that side's thread.
    using WaitHook = void (*)(bool sleeping);
    // Called while the reader spins; answers whether it did some work (which
    // restarts the spin count before the reader sleeps).
    using IdleHook = bool (*)();
    // Called on each reader spin and around the reader's sleep.
    using ServiceHook = void (*)(ThreadedStreamBuffer& stream);

    // A stream of `mode` owning a `size`-byte buffer under `label`.
    ThreadedStreamBuffer(Mode mode, uint32_t size, MemLabelId label);
    // A fixed stream over `size` bytes at `buffer` (not owned), all readable.
    ThreadedStreamBuffer(void* buffer, uint32_t size);
    // An empty stream, to be made with Create.
    explicit ThreadedStreamBuffer(MemLabelId label);
    virtual ~ThreadedStreamBuffer();
    ThreadedStreamBuffer(const ThreadedStreamBuffer&) = delete;
    ThreadedStreamBuffer& operator=(const ThreadedStreamBuffer&) = delete;

    // Creates a threaded or growable stream: its buffer and, threaded, the two
    // semaphores. A threaded buffer holds 1 byte to 1 GiB; a growable one may
    // start empty. Answers false, with an error in the log, for a bad mode or
    // size, a stream made already, or when memory runs out.
    bool Create(Mode mode, uint32_t size);

    // --- Writer side ---------------------------------------------------------
    // Room for `size` bytes at the write position, waiting for the reader when
    // the ring is full (growing a growable stream); null on error.
    void* GetWritePointer(uint32_t size) { return ReserveWrite(m_Writer.position, size); }
    template<typename T> void WriteValueType(const T& value)
    {
        if (void* target = GetWritePointer(sizeof(T)))
            memcpy(target, &value, sizeof(T));
    }
    // Publishes everything written so far and wakes a sleeping reader.
    void WriteSubmitData()
    {
        m_WriteCounter.store(m_Writer.base + m_Writer.position, std::memory_order_seq_cst);
        SendWriteSignal();
    }
    // Moves `size` bytes through the stream: a 32-bit size word, then chunks of
    // at most `chunkSize` bytes (0 or more than GetMaxChunkSize means
    // GetMaxChunkSize), each in a slot aligned to `alignment` and published at
    // once, so the data may be larger than the buffer.
    void WriteStreamingData(const void* data, uint32_t size, uint32_t alignment, uint32_t chunkSize);
    // Forgets what was written: write position and write counter to 0.
    void ResetWriting();

    // --- Reader side ---------------------------------------------------------
    // The next `size` bytes, waiting for the writer when they are not
    // published yet; null on error. Valid until ReadReleaseData.
    const void* GetReadPointer(uint32_t size) { return ReserveRead(m_Reader.position, size); }
    template<typename T> T ReadValueType()
    {
        T value{};
        if (const void* source = GetReadPointer(sizeof(T)))
            memcpy(&value, source, sizeof(T));
        return value;
    }
    // Hands everything read so far back to the writer and wakes it when it
    // sleeps.
    void ReadReleaseData()
    {
        m_ReadCounter.store(m_Reader.base + m_Reader.position, std::memory_order_seq_cst);
        SendReadSignal();
    }
    // Takes what WriteStreamingData sent, size word included, with the same
    // `size`, `alignment` and `chunkSize`; copies it to `data` unless null.
    void ReadStreamingData(void* data, uint32_t size, uint32_t alignment, uint32_t chunkSize);

    // --- Signals and state ---------------------------------------------------
    // Wakes the reader when it sleeps waiting for data.
    virtual void SendWriteSignal();
    // Wakes the writer when it sleeps waiting for room.
    void SendReadSignal();
    // Every field to its empty value (fixed mode, no buffer, counters, flags
    // and hooks 0). Forgets an owned buffer without freeing it.
    virtual void ResetState();

    Mode GetMode() const { return m_Mode; }
    // Growable: the bytes written; otherwise the buffer size.
    uint32_t GetCurrentSize() const;
    uint32_t GetBufferSize() const { return m_Reader.size; }
    // The largest chunk streaming clients should send: half the buffer when
    // threaded, the largest signed 32-bit value otherwise.
    uint32_t GetMaxChunkSize() const { return m_MaxChunkSize; }
    const void* GetReadDataPointer() const { return m_Reader.buffer; }

    void SetReaderWaitHook(WaitHook hook) { m_ReaderWaitHook = hook; }
    void SetWriterWaitHook(WaitHook hook) { m_WriterWaitHook = hook; }
    void SetReaderIdleHook(IdleHook hook) { m_ReaderIdleHook = hook; }
    void SetReaderServiceHook(ServiceHook hook) { m_ReaderServiceHook.store(hook, std::memory_order_release); }

    // For tests of long-running streams: starts both sides' byte counts at
    // `total` instead of 0. Only on a stream nothing has gone through yet.
    void StartCountersAt(uint32_t total);

protected:
    // A range {start, end} of buffer offsets packed in one word, end in the
    // high half. The handlers answer kInvalidRange when a request cannot be
    // served.
    using Range = uint64_t;
    static constexpr Range MakeRange(uint32_t start, uint32_t end) { return (static_cast<uint64_t>(end) << 32) | start; }
    static constexpr uint32_t RangeStart(Range range) { return static_cast<uint32_t>(range); }
    static constexpr uint32_t RangeEnd(Range range) { return static_cast<uint32_t>(range >> 32); }
    static constexpr Range kInvalidRange = (uint64_t(0) << 32) | 1u;

    // Called when a request reaches past the current read limit: starts a new
    // lap when needed and waits until the data is there.
    virtual Range HandleReadOverflow(Range range);
    // Called when a request reaches past the current write limit: grows, or
    // starts a new lap when needed and waits until the room is there.
    virtual Range HandleWriteOverflow(Range range);

private:
    void* ReserveWrite(uint32_t start, uint32_t size)
    {
        uint32_t end = start + size;
        if (end > m_Writer.limit || end < start)
        {
            const Range range = HandleWriteOverflow(MakeRange(start, end));
            if (range == kInvalidRange)
                return nullptr;
            start = RangeStart(range);
            end = RangeEnd(range);
        }
        m_Writer.position = end;
        return m_Writer.buffer + start;
    }
    const void* ReserveRead(uint32_t start, uint32_t size)
    {
        uint32_t end = start + size;
        if (end > m_Reader.limit || end < start)
        {
            const Range range = HandleReadOverflow(MakeRange(start, end));
            if (range == kInvalidRange)
                return nullptr;
            start = RangeStart(range);
            end = RangeEnd(range);
        }
        m_Reader.position = end;
        return m_Reader.buffer + start;
    }

    uint32_t ComputeWriteLimit(uint32_t readCounter) const;
    uint32_t ComputeReadLimit(uint32_t writeCounter) const;
    uint32_t StreamingChunkSize(uint32_t chunkSize) const;
    Range WaitForRoom(Range range);
    Range WaitForData(Range range);
    Range GrowForWrite(Range range);
    void FreeOwnedMemory();

    // Each side's block and each published counter on its own cache line.
    struct alignas(64) ReaderBlock
    {
        uint8_t* buffer;
        uint32_t position;
        uint32_t limit; // bytes readable in the current lap
        uint32_t size;
        uint32_t base; // bytes of all completed laps, modulo 2^32
        std::atomic<uint32_t> writerWaiting;
    };
    struct alignas(64) WriterBlock
    {
        uint8_t* buffer;
        uint32_t position;
        uint32_t limit;
        uint32_t size;
        uint32_t base;
        std::atomic<uint32_t> readerWaiting;
    };

    Mode m_Mode;
    uint32_t m_MaxChunkSize;
    void* m_OwnedBuffer;
    MemLabelId m_Label;
    PlatformSemaphore* m_WriterSemaphore;
    PlatformSemaphore* m_ReaderSemaphore;
    alignas(64) std::atomic<uint32_t> m_ReadCounter; // read base + read position, by the reader
    alignas(64) std::atomic<uint32_t> m_WriteCounter; // write base + write position, by the writer
    ReaderBlock m_Reader;
    WriterBlock m_Writer;
    WaitHook m_ReaderWaitHook;
    WaitHook m_WriterWaitHook;
    IdleHook m_ReaderIdleHook;
    std::atomic<ServiceHook> m_ReaderServiceHook;
};
