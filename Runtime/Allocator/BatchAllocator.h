#pragma once
// Lays out several arrays in one labelled block. Each Add names a pointer to
// fill, an element size, a count and an alignment; Commit makes one
// allocation and fills every pointer. A pointer may itself live in an array
// of the same block (an array of records pointing at later arrays): give the
// owner entry's index and, as `slot`, the byte offset of the pointer inside
// the owner's array.
//
//     BatchAllocator batch;
//     batch.Init();
//     int nodes = batch.Add(&m_Nodes, -1, sizeof(Node), nodeCount, alignof(Node));
//     batch.Add(reinterpret_cast<void*>(offsetof(Node, children)), nodes, sizeof(int), childCount, 4);
//     void* block = batch.Commit(kMemAnimation);   // free with that label
#include "Runtime/Allocator/MemoryLabels.h"
#include <cstddef>
#include <cstdint>

class BatchAllocator
{
public:
    static constexpr int kMaxEntries = 32;

    // Starts an empty layout: size 0, alignment 4.
    void Init();
    // Adds an array of `count` elements of `elementSize` bytes aligned to
    // `alignment` (a power of two). `owner` is -1 when `slot` is the address
    // of the pointer to fill, else the index of an earlier entry whose array
    // holds the pointer at byte offset `slot`. Answers the entry's index, or
    // -1 when the layout is full or too large (Commit then fails).
    int Add(void* slot, int owner, size_t elementSize, size_t count, size_t alignment);
    // Template form for a typed pointer outside the block.
    template<typename T>
    int Add(T*& pointer, size_t count, size_t alignment = alignof(T))
    {
        return Add(static_cast<void*>(&pointer), -1, sizeof(T), count, alignment);
    }
    // Rounds the total up to 64 bytes and makes the alignment at least 64.
    void AlignTo64();
    // One allocation of the total size under `label`, then every pointer is
    // filled in entry order. Answers the block (free it under `label`), or
    // null when the allocation or the layout failed; pointers outside the
    // block are then set to null.
    void* Commit(MemLabelId label);

    size_t GetTotalSize() const { return m_TotalSize; }
    size_t GetAlignment() const { return m_Alignment; }
    int GetEntryCount() const { return m_EntryCount; }

private:
    struct Entry
    {
        void* slot;
        int32_t owner;
        size_t offset;
    };

    size_t m_TotalSize = 0;
    int m_EntryCount = 0;
    size_t m_Alignment = 4;
    bool m_Failed = false;
    Entry m_Entries[kMaxEntries];
};
