#pragma once
// Structure-of-arrays storage: managers that keep many small records (the
// skinned-mesh renderer manager, the graphics device's resource tables) keep
// each field in its own array, all indexed by one integer. SoAStorage hands
// out and takes back those indices and keeps every registered column sized
// and initialised:
// - bit columns: one flag per index (bit i of word i / 32), each with a
//   default flag and a count of set flags (its own, or the storage's live
//   count);
// - value columns: elements of up to 16 bytes with a default value.
//
// Columns are registered while the capacity is 0, before the first
// allocation; their arrays are allocated only by growth (label Default,
// alignment 16) and freed when the column is removed. The capacity doubles
// from 1.
//
// Freed indices wait in a free list. With a reuse delay of 0 the newest is
// handed out first; with a delay d, an index comes back only once d other
// freed indices queue behind it, oldest first (so stale references to a
// freed index stay harmless for a while).
//
// Not synchronised: the owner serialises calls.
#include <cstdint>
#include "Runtime/Utilities/DynamicArray.h"

class SoAStorage
{
public:
    static constexpr uint32_t kMaxValueSize = 16;

    // A registered bit column: where the owner keeps the word-array pointer
    // and the set-bit counter, and the flag a new index starts with.
    struct BitColumn
    {
        uint32_t** words;
        int32_t* counter;
        bool defaultFlag;
    };
    // A registered value column: element size, where the owner keeps the
    // data pointer, and the value a new or freed index takes.
    struct ValueColumn
    {
        uint32_t elementSize;
        void** data;
        unsigned char defaultValue[kMaxValueSize];
    };

    SoAStorage();
    // Frees the storage's own arrays, not the columns' data.
    ~SoAStorage();
    SoAStorage(const SoAStorage&) = delete;
    SoAStorage& operator=(const SoAStorage&) = delete;

    // A free index (subject to the reuse delay) or a new one; every column
    // gets its default at the index.
    uint32_t Allocate();
    // Resets every column at the index (clearing bits, decrementing the
    // counters of set ones, writing default values) and queues the index.
    void Free(uint32_t index);
    // Forgets the free list and the handed-out count; capacity and columns stay.
    void Reset();
    // Drops the entries already handed out from the front of the free list
    // once at least max(reuse delay, unread entries) of them gathered.
    void CompactFreeList();

    void SetReuseDelay(uint32_t delay) { m_ReuseDelay = delay; }
    uint32_t GetReuseDelay() const { return m_ReuseDelay; }

    void AddBitColumn(const BitColumn& column);
    // Frees the column's words and nulls its pointer; the last record takes
    // the removed one's place. An unknown slot does nothing.
    void RemoveBitColumn(uint32_t** words);
    // `defaultValue` holds `elementSize` (at most 16) bytes.
    void AddValueColumn(uint32_t elementSize, void** data, const void* defaultValue);
    void RemoveValueColumn(void** data);

    int32_t GetCapacity() const { return m_Capacity; }
    int32_t GetUsedCount() const { return m_UsedCount; }
    // Set-bit counter of the bit columns without a counter of their own.
    int32_t GetLiveCount() const { return m_LiveCount; }
    int32_t* GetLiveCounter() { return &m_LiveCount; }
    size_t GetFreeListSize() const { return m_FreeList.size(); }
    uint32_t GetReadPosition() const { return m_ReadPosition; }
    size_t GetBitColumnCount() const { return m_BitColumns.size(); }
    size_t GetValueColumnCount() const { return m_ValueColumns.size(); }

private:
    void Grow();
    void ResizeBitWords(uint32_t** words, int32_t oldCapacity, int32_t newCapacity);

    int32_t m_Capacity;
    int32_t m_UsedCount;
    int32_t m_LiveCount;
    uint32_t m_ReuseDelay;
    uint32_t m_ReadPosition;
    dynamic_array<uint32_t> m_FreeList;
    dynamic_array<BitColumn> m_BitColumns;
    dynamic_array<ValueColumn> m_ValueColumns;
};

// An owner's bit column: registers itself on construction (word pointer
// null until the storage grows) and removes itself on destruction. Without a
// counter of its own it counts into the storage's live count.
class SoABitColumn
{
public:
    SoABitColumn(SoAStorage& storage, bool defaultFlag, bool ownCounter);
    ~SoABitColumn();
    SoABitColumn(const SoABitColumn&) = delete;
    SoABitColumn& operator=(const SoABitColumn&) = delete;

    bool Get(uint32_t index) const { return (m_Words[index >> 5] >> (index & 31)) & 1u; }
    void Set(uint32_t index, bool value);
    const uint32_t* GetWords() const { return m_Words; }
    // The set-bit count this column keeps (its own or the live count).
    int32_t GetCount() const { return *m_Counter; }

private:
    SoAStorage& m_Storage;
    uint32_t* m_Words;
    int32_t m_OwnCounter;
    int32_t* m_Counter;
};

// An owner's value column of plain elements of T (at most 16 bytes).
template<typename T>
class SoAValueColumn
{
    static_assert(sizeof(T) <= SoAStorage::kMaxValueSize, "value columns hold at most 16 bytes per element");

public:
    SoAValueColumn(SoAStorage& storage, const T& defaultValue) : m_Storage(storage), m_Data(nullptr), m_Default(defaultValue)
    {
        m_Storage.AddValueColumn(sizeof(T), &m_Data, &m_Default);
    }
    ~SoAValueColumn() { m_Storage.RemoveValueColumn(&m_Data); }
    SoAValueColumn(const SoAValueColumn&) = delete;
    SoAValueColumn& operator=(const SoAValueColumn&) = delete;

    T& operator[](uint32_t index) { return GetData()[index]; }
    const T& operator[](uint32_t index) const { return static_cast<const T*>(m_Data)[index]; }
    T* GetData() { return static_cast<T*>(m_Data); }

private:
    SoAStorage& m_Storage;
    void* m_Data; // kept as the storage writes it
    T m_Default;
};
