#pragma once
// BlockQueue: a first-in-first-out queue for exactly one producer thread and
// one consumer thread, without locks and without an upper bound. Entries live
// in a chain of blocks: the first holds 1024 entries, each further block
// twice as many as the one before. Every block keeps its write count and its
// read count on cache lines of their own, each advanced by its one writer
// after the entry is written or read (a release store of the new count), so
// the two threads never write to one line. The consumer frees a block once it has read it to the end and the
// producer has linked the next one (the producer never touches a block again
// after linking its successor).
//
// Loading operations hand objects the preload thread has read to the main
// thread through these queues, and the main thread integrates them while the
// read goes on.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Allocator/MemoryMacros.h"

template<typename T>
class BlockQueue
{
    static_assert(std::is_trivially_copyable_v<T>, "BlockQueue entries are copied as plain bytes");

public:
    static constexpr size_t kFirstBlockCapacity = 1024;
    static constexpr size_t kCacheLineSize = 64;

    explicit BlockQueue(MemLabelId label = kMemSerialization) : m_Label(label) {}
    // Frees every block; entries not read are dropped. Neither thread may use
    // the queue any more.
    ~BlockQueue() { Clear(); }
    BlockQueue(const BlockQueue&) = delete;
    BlockQueue& operator=(const BlockQueue&) = delete;

    // Producer thread. False only when a new block cannot be allocated (the
    // entry is not queued).
    bool Push(const T& value)
    {
        Block* tail = m_Tail;
        if (tail == nullptr || m_TailWritten == tail->capacity)
        {
            Block* block = AllocateBlock(tail == nullptr ? kFirstBlockCapacity : tail->capacity * 2);
            if (block == nullptr)
                return false;
            if (tail == nullptr)
                m_Head.store(block, std::memory_order_release);
            else
                tail->next.store(block, std::memory_order_release);
            m_Tail = tail = block;
            m_TailWritten = 0;
        }
        tail->Entries()[m_TailWritten++] = value;
        // Only this thread writes the count: publishing the new value with
        // a release store is the addition, without a locked instruction.
        tail->writeCount.store(m_TailWritten, std::memory_order_release);
        return true;
    }

    // Consumer thread: the oldest entry, left in the queue; null when none
    // is written yet. Valid until the next PopFront.
    T* Front()
    {
        for (;;)
        {
            Block* head = m_ConsumerBlock;
            if (head == nullptr)
            {
                head = m_Head.load(std::memory_order_acquire);
                if (head == nullptr)
                    return nullptr;
                m_ConsumerBlock = head;
                m_HeadRead = 0;
                m_HeadKnownWritten = 0;
            }
            if (m_HeadRead < m_HeadKnownWritten)
                return head->Entries() + m_HeadRead;
            if (m_HeadRead < head->capacity)
            {
                m_HeadKnownWritten = head->writeCount.load(std::memory_order_acquire);
                if (m_HeadRead < m_HeadKnownWritten)
                    continue;
                return nullptr;
            }
            // Read to the end: move on once the producer has linked the next
            // block, which it never touches this one after.
            Block* next = head->next.load(std::memory_order_acquire);
            if (next == nullptr)
                return nullptr;
            m_Head.store(next, std::memory_order_relaxed);
            m_ConsumerBlock = next;
            m_HeadRead = 0;
            m_HeadKnownWritten = 0;
            FreeBlock(head);
        }
    }

    // Consumer thread, after a Front that answered an entry: takes it.
    void PopFront()
    {
        ++m_HeadRead;
        m_ConsumerBlock->readCount.store(m_HeadRead, std::memory_order_release);
    }

    // Consumer thread: the oldest entry into `out`; false when none is
    // written yet.
    bool TryPop(T& out)
    {
        T* front = Front();
        if (front == nullptr)
            return false;
        out = *front;
        PopFront();
        return true;
    }

    // Consumer thread: true when nothing written is waiting.
    bool IsEmpty() { return Front() == nullptr; }

    // Neither thread may use the queue meanwhile: frees every block and
    // starts again with no block.
    void Clear()
    {
        Block* block = m_Head.load(std::memory_order_acquire);
        while (block != nullptr)
        {
            Block* next = block->next.load(std::memory_order_acquire);
            FreeBlock(block);
            block = next;
        }
        m_Head.store(nullptr, std::memory_order_release);
        m_Tail = nullptr;
        m_TailWritten = 0;
        m_ConsumerBlock = nullptr;
        m_HeadRead = 0;
        m_HeadKnownWritten = 0;
    }

    // Tests and diagnostics: the counts of the block the consumer reads.
    size_t GetHeadBlockCapacity() const
    {
        Block* head = m_Head.load(std::memory_order_acquire);
        return head != nullptr ? head->capacity : 0;
    }
    size_t GetHeadBlockWriteCount() const
    {
        Block* head = m_Head.load(std::memory_order_acquire);
        return head != nullptr ? head->writeCount.load(std::memory_order_acquire) : 0;
    }
    size_t GetHeadBlockReadCount() const
    {
        Block* head = m_Head.load(std::memory_order_acquire);
        return head != nullptr ? head->readCount.load(std::memory_order_acquire) : 0;
    }
    // The addresses of the two counters of the consumer's block (null
    // without a block), for the layout check.
    const void* GetHeadBlockWriteCountAddress() const
    {
        Block* head = m_Head.load(std::memory_order_acquire);
        return head != nullptr ? &head->writeCount : nullptr;
    }
    const void* GetHeadBlockReadCountAddress() const
    {
        Block* head = m_Head.load(std::memory_order_acquire);
        return head != nullptr ? &head->readCount : nullptr;
    }

private:
    struct Block
    {
        alignas(kCacheLineSize) std::atomic<size_t> writeCount{0};
        alignas(kCacheLineSize) std::atomic<size_t> readCount{0};
        alignas(kCacheLineSize) std::atomic<Block*> next{nullptr};
        size_t capacity = 0;

        T* Entries() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + EntriesOffset()); }
        static constexpr size_t EntriesOffset()
        {
            return (sizeof(Block) + alignof(T) - 1) / alignof(T) * alignof(T);
        }
    };

    Block* AllocateBlock(size_t capacity)
    {
        void* memory = MallocInternal(Block::EntriesOffset() + capacity * sizeof(T), kCacheLineSize, m_Label,
                                      kAllocateOptionReturnNullIfOutOfMemory, "", __LINE__);
        if (memory == nullptr)
            return nullptr;
        Block* block = new (memory) Block();
        block->capacity = capacity;
        return block;
    }
    void FreeBlock(Block* block)
    {
        block->~Block();
        FreeAllocInternal(block, m_Label);
    }

    MemLabelId m_Label;
    // The first block not yet freed; written by the producer for the first
    // block only, then by the consumer.
    std::atomic<Block*> m_Head{nullptr};
    // Producer side.
    alignas(kCacheLineSize) Block* m_Tail = nullptr;
    size_t m_TailWritten = 0;
    // Consumer side.
    alignas(kCacheLineSize) Block* m_ConsumerBlock = nullptr;
    size_t m_HeadRead = 0;
    size_t m_HeadKnownWritten = 0;
};
