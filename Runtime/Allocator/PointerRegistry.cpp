#include "Runtime/Allocator/PointerRegistry.h"
#include "Runtime/Allocator/LowLevelAllocator.h"

namespace
{
// Words per table: entries followed by the live-children count.
constexpr size_t kLevel1Words = 129;
constexpr size_t kLevel2Words = 129;
constexpr size_t kLevel3Words = 33;
constexpr size_t kLeafWords = 17;
constexpr size_t kLevel1Count = 128;
constexpr size_t kLevel2Count = 128;
constexpr size_t kLevel3Count = 32;
constexpr size_t kLeafCount = 16; // the leaf's count word follows 16 32-bit bit words

inline uint32_t Index1(uint32_t low) { return low >> 25; }
inline uint32_t Index2(uint32_t low) { return (low >> 18) & 127; }
inline uint32_t Index3(uint32_t low) { return (low >> 13) & 31; }
inline uint32_t LeafWord(uint32_t low) { return (low >> 9) & 15; }
inline uint32_t LeafBit(uint32_t low) { return (low >> 4) & 31; }

inline uint64_t* Child(uint64_t* table, uint32_t index) { return reinterpret_cast<uint64_t*>(table[index]); }
inline uint32_t* LeafBits(uint64_t* leaf) { return reinterpret_cast<uint32_t*>(leaf); }

inline uint32_t HashKey(uint32_t key) { return key * 2654435761u; }
}

PointerRegistry::~PointerRegistry()
{
    for (uint32_t r = 0; r < m_RegionCapacity; ++r)
    {
        uint64_t* l1 = m_Regions[r].root;
        if (!m_Regions[r].used || l1 == nullptr)
            continue;
        for (size_t i1 = 0; i1 < kLevel1Count; ++i1)
        {
            uint64_t* l2 = Child(l1, static_cast<uint32_t>(i1));
            if (l2 == nullptr)
                continue;
            for (size_t i2 = 0; i2 < kLevel2Count; ++i2)
            {
                uint64_t* l3 = Child(l2, static_cast<uint32_t>(i2));
                if (l3 == nullptr)
                    continue;
                for (size_t i3 = 0; i3 < kLevel3Count; ++i3)
                {
                    if (uint64_t* leaf = Child(l3, static_cast<uint32_t>(i3)))
                        FreeTable(leaf, kLeafWords);
                }
                FreeTable(l3, kLevel3Words);
            }
            FreeTable(l2, kLevel2Words);
        }
        FreeTable(l1, kLevel1Words);
    }
    if (m_Regions != nullptr)
        LowLevelAllocator::Free(m_Regions, m_RegionCapacity * sizeof(Region));
    const size_t spareWords[3] = {kLevel1Words, kLevel3Words, kLeafWords};
    for (int i = 0; i < 3; ++i)
    {
        if (m_Spares[i] != nullptr)
            FreeTable(m_Spares[i], spareWords[i]);
    }
}

int PointerRegistry::SpareIndex(size_t words)
{
    static_assert(kLevel1Words == kLevel2Words, "the two upper levels share their spare");
    return words == kLevel1Words ? 0 : (words == kLevel3Words ? 1 : 2);
}

uint64_t* PointerRegistry::NewTable(size_t words)
{
    uint64_t*& spare = m_Spares[SpareIndex(words)];
    if (spare != nullptr)
    {
        uint64_t* table = spare;
        spare = nullptr;
        return table;
    }
    uint64_t* table = static_cast<uint64_t*>(LowLevelAllocator::Calloc(words, sizeof(uint64_t)));
    if (table != nullptr)
        m_BookKeeping += words * sizeof(uint64_t);
    return table;
}

void PointerRegistry::RetireTable(uint64_t* table, size_t words)
{
    // An emptied table is all zero: no live children, count 0.
    uint64_t*& spare = m_Spares[SpareIndex(words)];
    if (spare == nullptr)
        spare = table;
    else
        FreeTable(table, words);
}

void PointerRegistry::FreeTable(uint64_t* table, size_t words)
{
    m_BookKeeping -= words * sizeof(uint64_t);
    LowLevelAllocator::Free(table, words * sizeof(uint64_t));
}

PointerRegistry::Region* PointerRegistry::FindRegion(uint32_t key)
{
    if (m_LastRegion != nullptr && m_LastKey == key)
        return m_LastRegion;
    if (m_RegionCapacity == 0)
        return nullptr;
    const uint32_t mask = m_RegionCapacity - 1;
    for (uint32_t i = HashKey(key) & mask;; i = (i + 1) & mask)
    {
        Region& region = m_Regions[i];
        if (!region.used)
            return nullptr;
        if (region.key == key)
        {
            m_LastRegion = &region;
            m_LastKey = key;
            m_LastRoot = region.root;
            return &region;
        }
    }
}

uint64_t* PointerRegistry::FindRoot(uint32_t key)
{
    if (m_LastRegion != nullptr && m_LastKey == key)
        return m_LastRoot;
    Region* region = FindRegion(key);
    return region ? region->root : nullptr;
}

void PointerRegistry::SetRoot(Region& region, uint64_t* root)
{
    region.root = root;
    if (&region == m_LastRegion)
        m_LastRoot = root;
}

bool PointerRegistry::GrowRegions()
{
    const uint32_t capacity = m_RegionCapacity == 0 ? 8 : m_RegionCapacity * 2;
    Region* regions = static_cast<Region*>(LowLevelAllocator::Calloc(capacity, sizeof(Region)));
    if (regions == nullptr)
        return false;
    const uint32_t mask = capacity - 1;
    for (uint32_t r = 0; r < m_RegionCapacity; ++r)
    {
        if (!m_Regions[r].used)
            continue;
        uint32_t i = HashKey(m_Regions[r].key) & mask;
        while (regions[i].used)
            i = (i + 1) & mask;
        regions[i] = m_Regions[r];
    }
    if (m_Regions != nullptr)
    {
        LowLevelAllocator::Free(m_Regions, m_RegionCapacity * sizeof(Region));
        m_BookKeeping -= m_RegionCapacity * sizeof(Region);
    }
    m_Regions = regions;
    m_RegionCapacity = capacity;
    m_BookKeeping += capacity * sizeof(Region);
    m_LastRegion = nullptr;
    m_LastRoot = nullptr;
    return true;
}

PointerRegistry::Region* PointerRegistry::FindOrAddRegion(uint32_t key)
{
    if (Region* region = FindRegion(key))
        return region;
    // Regions stay once made (their tables go when empty), so the directory
    // never needs deletion markers; keep it at most half full.
    if ((m_RegionCount + 1) * 2 > m_RegionCapacity && !GrowRegions())
        return nullptr;
    const uint32_t mask = m_RegionCapacity - 1;
    uint32_t i = HashKey(key) & mask;
    while (m_Regions[i].used)
        i = (i + 1) & mask;
    m_Regions[i].key = key;
    m_Regions[i].used = 1;
    m_Regions[i].root = nullptr;
    ++m_RegionCount;
    m_LastRegion = &m_Regions[i];
    m_LastKey = key;
    m_LastRoot = nullptr;
    return m_LastRegion;
}

bool PointerRegistry::Add(const void* ptr)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if ((address & 15) != 0)
        return false;
    const uint32_t low = static_cast<uint32_t>(address);
    Region* region = FindOrAddRegion(static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
    if (region == nullptr)
        return false;

    // The lookup made `region` the cached one, so its root is at hand.
    uint64_t* l1 = m_LastRoot;
    if (l1 == nullptr)
    {
        if ((l1 = NewTable(kLevel1Words)) == nullptr)
            return false;
        SetRoot(*region, l1);
    }

    // The child table at `index`, made when missing; a parent counts its
    // children in the word at `countSlot`.
    auto childOrNew = [&](uint64_t* parent, uint32_t index, size_t words, size_t countSlot) -> uint64_t* {
        uint64_t* child = Child(parent, index);
        if (child != nullptr)
            return child;
        if ((child = NewTable(words)) == nullptr)
        {
            Prune(*region, low);
            return nullptr;
        }
        parent[index] = reinterpret_cast<uint64_t>(child);
        ++parent[countSlot];
        return child;
    };
    uint64_t* l2 = childOrNew(l1, Index1(low), kLevel2Words, kLevel1Count);
    if (l2 == nullptr)
        return false;
    uint64_t* l3 = childOrNew(l2, Index2(low), kLevel3Words, kLevel2Count);
    if (l3 == nullptr)
        return false;
    uint64_t* leaf = childOrNew(l3, Index3(low), kLeafWords, kLevel3Count);
    if (leaf == nullptr)
        return false;
    uint32_t& word = LeafBits(leaf)[LeafWord(low)];
    const uint32_t bit = 1u << LeafBit(low);
    if ((word & bit) == 0)
    {
        word |= bit;
        ++leaf[kLeafCount];
        ++m_LiveCount;
    }
    return true;
}

bool PointerRegistry::Contains(const void* ptr)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if ((address & 15) != 0)
        return false;
    uint64_t* root = FindRoot(static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
    if (root == nullptr)
        return false;
    const uint32_t low = static_cast<uint32_t>(address);
    uint64_t* l2 = Child(root, Index1(low));
    if (l2 == nullptr)
        return false;
    uint64_t* l3 = Child(l2, Index2(low));
    if (l3 == nullptr)
        return false;
    uint64_t* leaf = Child(l3, Index3(low));
    if (leaf == nullptr)
        return false;
    return (LeafBits(leaf)[LeafWord(low)] >> LeafBit(low)) & 1u;
}

bool PointerRegistry::RemoveAddress(uintptr_t address)
{
    if ((address & 15) != 0)
        return false;
    Region* region = FindRegion(static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
    if (region == nullptr || m_LastRoot == nullptr)
        return false;
    const uint32_t low = static_cast<uint32_t>(address);
    uint64_t* l2 = Child(m_LastRoot, Index1(low));
    if (l2 == nullptr)
        return false;
    uint64_t* l3 = Child(l2, Index2(low));
    if (l3 == nullptr)
        return false;
    uint64_t* leaf = Child(l3, Index3(low));
    if (leaf == nullptr)
        return false;
    uint32_t& word = LeafBits(leaf)[LeafWord(low)];
    const uint32_t bit = 1u << LeafBit(low);
    if ((word & bit) == 0)
        return false;
    word &= ~bit;
    --m_LiveCount;
    if (--leaf[kLeafCount] == 0)
        Prune(*region, low);
    return true;
}

void PointerRegistry::Prune(Region& region, uint32_t low)
{
    uint64_t* l1 = region.root;
    if (l1 == nullptr)
        return;
    uint64_t* l2 = Child(l1, Index1(low));
    uint64_t* l3 = l2 ? Child(l2, Index2(low)) : nullptr;
    uint64_t* leaf = l3 ? Child(l3, Index3(low)) : nullptr;
    if (leaf != nullptr && leaf[kLeafCount] == 0)
    {
        RetireTable(leaf, kLeafWords);
        l3[Index3(low)] = 0;
        --l3[kLevel3Count];
    }
    if (l3 != nullptr && l3[kLevel3Count] == 0)
    {
        RetireTable(l3, kLevel3Words);
        l2[Index2(low)] = 0;
        --l2[kLevel2Count];
    }
    if (l2 != nullptr && l2[kLevel2Count] == 0)
    {
        RetireTable(l2, kLevel2Words);
        l1[Index1(low)] = 0;
        --l1[kLevel1Count];
    }
    if (l1[kLevel1Count] == 0)
    {
        RetireTable(l1, kLevel1Words);
        SetRoot(region, nullptr);
    }
}
