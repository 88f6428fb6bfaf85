#pragma once
// Exact set of the block pointers an allocator handed out, one bit per
// 16-byte granule of the address space, so "does this allocator own this
// pointer?" is answered without touching the block.
//
// Addresses are split by their upper 32 bits into regions, found through a
// small open-addressing table that grows as needed, so blocks anywhere in
// the 64-bit address space can be registered (heap, mappings and thread
// arenas may lie far apart). Inside a region the low 32 bits index four
// levels of tables: bits 25-31 (128 entries), 18-24 (128 entries), 13-17
// (32 entries) and a leaf of 16 32-bit words indexed by bits 9-12, one bit
// per granule (bits 4-8). Every table keeps the count of its live children
// after its entries; tables are made on demand from the system heap and freed
// when their count falls to 0, except that one emptied table of each size is
// kept for the next use, so a range that empties and fills again (a few
// short-lived blocks) does not go back to the system heap every time.
//
// Not thread-safe: the owning allocator locks around every call.
#include <cstddef>
#include <cstdint>

class PointerRegistry
{
public:
    PointerRegistry() = default;
    ~PointerRegistry();
    PointerRegistry(const PointerRegistry&) = delete;
    PointerRegistry& operator=(const PointerRegistry&) = delete;

    // Only 16-byte aligned pointers can be registered. False when the
    // pointer is misaligned or the tables could not be made.
    bool Add(const void* ptr);
    // Clears the pointer; false when it was not registered.
    bool Remove(const void* ptr) { return RemoveAddress(reinterpret_cast<uintptr_t>(ptr)); }
    // The same by address, for blocks the system has already moved or freed.
    bool RemoveAddress(uintptr_t address);
    bool Contains(const void* ptr);
    // Bytes of tables and region directory currently held.
    size_t GetBookKeepingSize() const { return m_BookKeeping; }
    bool IsEmpty() const { return m_LiveCount == 0; }

private:
    struct Region
    {
        uint32_t key;
        uint32_t used;
        uint64_t* root;
    };

    // The root table of `key`'s region, or null.
    uint64_t* FindRoot(uint32_t key);
    Region* FindRegion(uint32_t key);
    void SetRoot(Region& region, uint64_t* root);
    Region* FindOrAddRegion(uint32_t key);
    bool GrowRegions();
    uint64_t* NewTable(size_t words);
    // Keeps the (empty) table as the spare of its size, or frees it.
    void RetireTable(uint64_t* table, size_t words);
    void FreeTable(uint64_t* table, size_t words);
    static int SpareIndex(size_t words);
    // Frees the tables on the path of `low` whose count is 0, leaf first.
    void Prune(Region& region, uint32_t low);

    Region* m_Regions = nullptr;
    uint32_t m_RegionCapacity = 0;
    uint32_t m_RegionCount = 0;
    // The region of the last lookup with its key and root held here, so the
    // common case (one heap region) needs no load through the directory.
    Region* m_LastRegion = nullptr;
    uint32_t m_LastKey = 0;
    uint64_t* m_LastRoot = nullptr;
    size_t m_BookKeeping = 0;
    size_t m_LiveCount = 0;
    // One empty table per size (129, 33 and 17 words), all zero.
    uint64_t* m_Spares[3] = {};
};
