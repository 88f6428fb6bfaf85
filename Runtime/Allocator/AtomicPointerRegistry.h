#pragma once
// Exact set of the block pointers an allocator handed out, safe to use from
// any number of threads at once without a lock: lookups only read, and
// adding or removing a pointer is a single byte store once the tables of its
// address range exist (tables are made on demand and published with a
// compare-and-swap).
//
// Same address split as PointerRegistry (regions of 4 GiB by the upper 32
// bits, then tables indexed by bits 25-31, 18-24 and 13-17), but a leaf has
// one byte per 16-byte granule (512 bytes for bits 4-12) instead of one bit:
// neighbouring blocks, which different threads may add and remove at the
// same time, then never share a word that would need an atomic
// read-modify-write. Tables stay until the registry is destroyed, so a
// lookup never reads a table that another thread is freeing; an address
// range the heap used once is usually used again.
//
// A pointer is added by the thread that got its block and removed by the
// one that frees it; the system heap orders a block's release before its
// reuse, so the byte stores of one block never race.
//
// Each thread remembers the leaves it used last (a small cache keyed by the
// registry's serial number, never reused), so most operations go straight
// to the leaf instead of walking the four levels.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

class AtomicPointerRegistry
{
public:
    AtomicPointerRegistry();
    ~AtomicPointerRegistry();
    AtomicPointerRegistry(const AtomicPointerRegistry&) = delete;
    AtomicPointerRegistry& operator=(const AtomicPointerRegistry&) = delete;

    // Only 16-byte aligned pointers can be registered. False when the
    // pointer is misaligned or the tables could not be made.
    bool Add(const void* ptr);
    // Clears the pointer; false when it was not registered.
    bool Remove(const void* ptr) { return RemoveAddress(reinterpret_cast<uintptr_t>(ptr)); }
    // The same by address, for blocks the system has already moved or freed.
    bool RemoveAddress(uintptr_t address);
    bool Contains(const void* ptr) const;
    // Bytes of tables and region directories currently held.
    size_t GetBookKeepingSize() const { return m_BookKeeping.load(std::memory_order_relaxed); }

private:
    typedef std::atomic<void*> Slot;
    struct Region
    {
        // Key + 1 in the low 33 bits (0 = free entry); written last.
        std::atomic<uint64_t> tag;
        Slot* root; // fixed once the entry is published
    };
    struct Directory
    {
        uint32_t capacity;
        Directory* previous; // replaced directories, freed with the registry
        Region regions[1];
    };

    Slot* FindRoot(uint32_t key) const;
    Slot* AddRegion(uint32_t key);
    // The child table at `index` of `table`, made when missing (null when
    // the system refuses the memory).
    Slot* ChildOrNew(Slot* table, uint32_t index, size_t bytes);
    // Leaf byte of `address` when its tables exist, else null.
    std::atomic<uint8_t>* FindLeafByte(uintptr_t address) const;
    // The leaf of `address` (16-byte aligned) by walking the tables; made
    // when missing and `make` is set. Null when absent or out of memory.
    std::atomic<uint8_t>* WalkToLeaf(uintptr_t address, bool make);
    std::atomic<uint8_t>* Leaf(uintptr_t address, bool make) const;
    void* NewTable(size_t bytes);
    Directory* NewDirectory(uint32_t capacity);
    void FreeTree(Slot* table, int level);

    const uint64_t m_Serial;
    std::atomic<Directory*> m_Directory{nullptr};
    // The region found last: most programs use one or two.
    mutable std::atomic<Region*> m_Hint{nullptr};
    std::atomic<size_t> m_BookKeeping{0};
    // Adding a region (rare) takes turns; lookups never take it.
    std::mutex m_RegionLock;
    uint32_t m_RegionCount = 0;
};
