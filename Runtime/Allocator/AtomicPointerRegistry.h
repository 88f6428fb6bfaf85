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
    inline bool Add(const void* ptr);
    // Clears the pointer; false when it was not registered.
    bool Remove(const void* ptr) { return RemoveAddress(reinterpret_cast<uintptr_t>(ptr)); }
    // The same by address, for blocks the system has already moved or freed.
    inline bool RemoveAddress(uintptr_t address);
    inline bool Contains(const void* ptr) const;

    // A thread's last leaves: one entry per 8 KiB range modulo the size.
    struct LeafCacheEntry
    {
        uint64_t serial;
        uintptr_t range;
        std::atomic<uint8_t>* leaf;
    };
    static constexpr size_t kLeafCacheSize = 512;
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
    // The leaf of `address` (16-byte aligned) by walking the tables; made
    // when missing and `make` is set. Null when absent or out of memory.
    std::atomic<uint8_t>* WalkToLeaf(uintptr_t address, bool make);
    // The thread's remembered leaf of `address`, or null.
    inline std::atomic<uint8_t>* CachedLeaf(uintptr_t address) const;
    bool AddSlow(uintptr_t address);
    std::atomic<uint8_t>* FindLeafByteSlow(uintptr_t address) const;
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

extern thread_local AtomicPointerRegistry::LeafCacheEntry t_AtomicRegistryLeafCache[AtomicPointerRegistry::kLeafCacheSize]
    __attribute__((tls_model("initial-exec")));

inline std::atomic<uint8_t>* AtomicPointerRegistry::CachedLeaf(uintptr_t address) const
{
    const uintptr_t range = address >> 13;
    const LeafCacheEntry& entry = t_AtomicRegistryLeafCache[range % kLeafCacheSize];
    return entry.serial == m_Serial && entry.range == range ? entry.leaf : nullptr;
}

// Index of an address's granule in its leaf (bits 4-12).
inline uint32_t AtomicRegistryGranule(uintptr_t address)
{
    return static_cast<uint32_t>(address >> 4) & 511;
}

inline bool AtomicPointerRegistry::Add(const void* ptr)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    std::atomic<uint8_t>* leaf = CachedLeaf(address);
    if (__builtin_expect(leaf == nullptr || (address & 15) != 0, 0))
        return AddSlow(address);
    leaf[AtomicRegistryGranule(address)].store(1, std::memory_order_relaxed);
    return true;
}

inline bool AtomicPointerRegistry::Contains(const void* ptr) const
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    std::atomic<uint8_t>* leaf = CachedLeaf(address);
    const std::atomic<uint8_t>* byte = leaf != nullptr && (address & 15) == 0 ? leaf + AtomicRegistryGranule(address) : FindLeafByteSlow(address);
    return byte != nullptr && byte->load(std::memory_order_relaxed) != 0;
}

inline bool AtomicPointerRegistry::RemoveAddress(uintptr_t address)
{
    std::atomic<uint8_t>* leaf = CachedLeaf(address);
    std::atomic<uint8_t>* byte = leaf != nullptr && (address & 15) == 0 ? leaf + AtomicRegistryGranule(address) : FindLeafByteSlow(address);
    if (byte == nullptr || byte->load(std::memory_order_relaxed) == 0)
        return false;
    byte->store(0, std::memory_order_relaxed);
    return true;
}
