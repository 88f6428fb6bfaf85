#include "Runtime/Allocator/AtomicPointerRegistry.h"
#include "Runtime/Allocator/LowLevelAllocator.h"

namespace
{
constexpr size_t kAtomicRegistryLevel1Count = 128;
constexpr size_t kAtomicRegistryLevel2Count = 128;
constexpr size_t kAtomicRegistryLevel3Count = 32;
constexpr size_t kAtomicRegistryLeafBytes = 512;
constexpr uint64_t kAtomicRegistryKeyMask = 0x1FFFFFFFFull;

inline uint32_t AtomicRegistryIndex1(uint32_t low) { return low >> 25; }
inline uint32_t AtomicRegistryIndex2(uint32_t low) { return (low >> 18) & 127; }
inline uint32_t AtomicRegistryIndex3(uint32_t low) { return (low >> 13) & 31; }
inline uint32_t AtomicRegistryHash(uint32_t key) { return key * 2654435761u; }
inline uint64_t AtomicRegistryTag(uint32_t key) { return static_cast<uint64_t>(key) + 1; }

std::atomic<uint64_t> s_AtomicRegistryNextSerial{1};
}

thread_local AtomicPointerRegistry::LeafCacheEntry t_AtomicRegistryLeafCache[AtomicPointerRegistry::kLeafCacheSize]
    __attribute__((tls_model("initial-exec")));

AtomicPointerRegistry::AtomicPointerRegistry()
    : m_Serial(s_AtomicRegistryNextSerial.fetch_add(1, std::memory_order_relaxed))
{
}

AtomicPointerRegistry::~AtomicPointerRegistry()
{
    Directory* directory = m_Directory.load(std::memory_order_acquire);
    if (directory != nullptr)
    {
        for (uint32_t i = 0; i < directory->capacity; ++i)
        {
            if (directory->regions[i].tag.load(std::memory_order_relaxed) != 0)
                FreeTree(directory->regions[i].root, 1);
        }
    }
    while (directory != nullptr)
    {
        Directory* previous = directory->previous;
        LowLevelAllocator::Free(directory, 0);
        directory = previous;
    }
}

void AtomicPointerRegistry::FreeTree(Slot* table, int level)
{
    if (table == nullptr)
        return;
    const size_t count = level == 1 ? kAtomicRegistryLevel1Count : (level == 2 ? kAtomicRegistryLevel2Count : kAtomicRegistryLevel3Count);
    for (size_t i = 0; i < count; ++i)
    {
        void* child = table[i].load(std::memory_order_relaxed);
        if (child == nullptr)
            continue;
        if (level < 3)
            FreeTree(static_cast<Slot*>(child), level + 1);
        else
            LowLevelAllocator::Free(child, kAtomicRegistryLeafBytes);
    }
    LowLevelAllocator::Free(table, count * sizeof(Slot));
}

void* AtomicPointerRegistry::NewTable(size_t bytes)
{
    // Zeroed memory is a table of null slots (or clear bytes).
    void* table = LowLevelAllocator::Calloc(1, bytes);
    if (table != nullptr)
        m_BookKeeping.fetch_add(bytes, std::memory_order_relaxed);
    return table;
}

AtomicPointerRegistry::Directory* AtomicPointerRegistry::NewDirectory(uint32_t capacity)
{
    const size_t bytes = sizeof(Directory) + (capacity - 1) * sizeof(Region);
    Directory* directory = static_cast<Directory*>(NewTable(bytes));
    if (directory != nullptr)
        directory->capacity = capacity;
    return directory;
}

AtomicPointerRegistry::Slot* AtomicPointerRegistry::FindRoot(uint32_t key) const
{
    const uint64_t tag = AtomicRegistryTag(key);
    Region* hint = m_Hint.load(std::memory_order_acquire);
    if (hint != nullptr && hint->tag.load(std::memory_order_acquire) == tag)
        return hint->root;
    const Directory* directory = m_Directory.load(std::memory_order_acquire);
    if (directory == nullptr)
        return nullptr;
    const uint32_t mask = directory->capacity - 1;
    for (uint32_t i = AtomicRegistryHash(key) & mask;; i = (i + 1) & mask)
    {
        Region& region = const_cast<Region&>(directory->regions[i]);
        const uint64_t found = region.tag.load(std::memory_order_acquire);
        if (found == 0)
            return nullptr;
        if (found == tag)
        {
            m_Hint.store(&region, std::memory_order_release);
            return region.root;
        }
    }
}

AtomicPointerRegistry::Slot* AtomicPointerRegistry::AddRegion(uint32_t key)
{
    std::lock_guard<std::mutex> lock(m_RegionLock);
    if (Slot* root = FindRoot(key))
        return root;
    Directory* directory = m_Directory.load(std::memory_order_relaxed);
    // Regions are never removed, so the directory needs no deletion marks;
    // it is kept at most half full. A full one is copied into a larger one
    // and kept (lookups may still be reading it) until the registry goes.
    if (directory == nullptr || (m_RegionCount + 1) * 2 > directory->capacity)
    {
        const uint32_t capacity = directory == nullptr ? 8 : directory->capacity * 2;
        Directory* larger = NewDirectory(capacity);
        if (larger == nullptr)
            return nullptr;
        if (directory != nullptr)
        {
            for (uint32_t r = 0; r < directory->capacity; ++r)
            {
                const uint64_t tag = directory->regions[r].tag.load(std::memory_order_relaxed);
                if (tag == 0)
                    continue;
                uint32_t i = AtomicRegistryHash(static_cast<uint32_t>(tag - 1)) & (capacity - 1);
                while (larger->regions[i].tag.load(std::memory_order_relaxed) != 0)
                    i = (i + 1) & (capacity - 1);
                larger->regions[i].root = directory->regions[r].root;
                larger->regions[i].tag.store(tag, std::memory_order_relaxed);
            }
        }
        larger->previous = directory;
        m_Directory.store(larger, std::memory_order_release);
        directory = larger;
    }
    Slot* root = static_cast<Slot*>(NewTable(kAtomicRegistryLevel1Count * sizeof(Slot)));
    if (root == nullptr)
        return nullptr;
    const uint32_t mask = directory->capacity - 1;
    uint32_t i = AtomicRegistryHash(key) & mask;
    while (directory->regions[i].tag.load(std::memory_order_relaxed) != 0)
        i = (i + 1) & mask;
    directory->regions[i].root = root;
    directory->regions[i].tag.store(AtomicRegistryTag(key) & kAtomicRegistryKeyMask, std::memory_order_release);
    ++m_RegionCount;
    m_Hint.store(&directory->regions[i], std::memory_order_release);
    return root;
}

AtomicPointerRegistry::Slot* AtomicPointerRegistry::ChildOrNew(Slot* table, uint32_t index, size_t bytes)
{
    void* child = table[index].load(std::memory_order_acquire);
    if (child != nullptr)
        return static_cast<Slot*>(child);
    void* fresh = NewTable(bytes);
    if (fresh == nullptr)
        return nullptr;
    // Another thread may make the same table at once; the first one stays.
    if (table[index].compare_exchange_strong(child, fresh, std::memory_order_acq_rel, std::memory_order_acquire))
        return static_cast<Slot*>(fresh);
    LowLevelAllocator::Free(fresh, bytes);
    m_BookKeeping.fetch_sub(bytes, std::memory_order_relaxed);
    return static_cast<Slot*>(child);
}

std::atomic<uint8_t>* AtomicPointerRegistry::WalkToLeaf(uintptr_t address, bool make)
{
    const uint32_t key = static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32);
    const uint32_t low = static_cast<uint32_t>(address);
    Slot* root = FindRoot(key);
    if (root == nullptr && (!make || (root = AddRegion(key)) == nullptr))
        return nullptr;
    void* leaf;
    if (make)
    {
        Slot* l2 = ChildOrNew(root, AtomicRegistryIndex1(low), kAtomicRegistryLevel2Count * sizeof(Slot));
        Slot* l3 = l2 ? ChildOrNew(l2, AtomicRegistryIndex2(low), kAtomicRegistryLevel3Count * sizeof(Slot)) : nullptr;
        leaf = l3 ? ChildOrNew(l3, AtomicRegistryIndex3(low), kAtomicRegistryLeafBytes) : nullptr;
    }
    else
    {
        Slot* l2 = static_cast<Slot*>(root[AtomicRegistryIndex1(low)].load(std::memory_order_acquire));
        Slot* l3 = l2 ? static_cast<Slot*>(l2[AtomicRegistryIndex2(low)].load(std::memory_order_acquire)) : nullptr;
        leaf = l3 ? l3[AtomicRegistryIndex3(low)].load(std::memory_order_acquire) : nullptr;
    }
    if (leaf == nullptr)
        return nullptr;
    // Leaves live as long as the registry, so a thread may keep them.
    const uintptr_t range = address >> 13;
    LeafCacheEntry& entry = t_AtomicRegistryLeafCache[range % kLeafCacheSize];
    entry.serial = m_Serial;
    entry.range = range;
    entry.leaf = static_cast<std::atomic<uint8_t>*>(leaf);
    return entry.leaf;
}

bool AtomicPointerRegistry::AddSlow(uintptr_t address)
{
    if ((address & 15) != 0)
        return false;
    std::atomic<uint8_t>* leaf = WalkToLeaf(address, true);
    if (leaf == nullptr)
        return false;
    leaf[AtomicRegistryGranule(address)].store(1, std::memory_order_relaxed);
    return true;
}

std::atomic<uint8_t>* AtomicPointerRegistry::FindLeafByteSlow(uintptr_t address) const
{
    if ((address & 15) != 0)
        return nullptr;
    std::atomic<uint8_t>* leaf = const_cast<AtomicPointerRegistry*>(this)->WalkToLeaf(address, false);
    return leaf ? leaf + AtomicRegistryGranule(address) : nullptr;
}
