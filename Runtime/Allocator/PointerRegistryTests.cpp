#include "Runtime/Allocator/PointerRegistry.h"
#include <gtest/gtest.h>
#include <cstdint>

namespace
{
const void* Address(uint64_t value)
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(value));
}
}

TEST(PointerRegistry, KnowsExactlyTheRegisteredPointers)
{
    PointerRegistry registry;
    EXPECT_TRUE(registry.Add(Address(0x7f0000001000)));
    EXPECT_TRUE(registry.Contains(Address(0x7f0000001000)));
    EXPECT_FALSE(registry.Contains(Address(0x7f0000001010))) << "the next granule is not registered";
    EXPECT_FALSE(registry.Contains(Address(0x7f0000000ff0))) << "the previous granule is not registered";
    EXPECT_FALSE(registry.Contains(Address(0x7f0000001008))) << "an interior pointer is not a block pointer";
    EXPECT_TRUE(registry.Remove(Address(0x7f0000001000)));
    EXPECT_FALSE(registry.Contains(Address(0x7f0000001000)));
    EXPECT_FALSE(registry.Remove(Address(0x7f0000001000))) << "a second removal finds nothing";
}

TEST(PointerRegistry, RefusesMisalignedPointers)
{
    PointerRegistry registry;
    EXPECT_FALSE(registry.Add(Address(0x1008)));
    EXPECT_FALSE(registry.Contains(Address(0x1008)));
    EXPECT_TRUE(registry.IsEmpty());
}

TEST(PointerRegistry, HoldsAddressesSpreadOverManyFourGigabyteRegions)
{
    // Heap, mappings and thread arenas can lie anywhere in the address space;
    // more regions than a fixed handful must all work at once.
    PointerRegistry registry;
    std::vector<uint64_t> addresses;
    for (uint64_t region = 0; region < 40; ++region)
        addresses.push_back((region * 0x31) << 32 | (region * 0x10010u & 0xFFFFFFF0u));
    addresses.push_back(0x10);
    addresses.push_back(0x00007FFFFFFFFFF0ull);
    addresses.push_back(0xFFFFFFFFFFFFFFF0ull);
    for (uint64_t a : addresses)
        ASSERT_TRUE(registry.Add(Address(a))) << std::hex << a;
    for (uint64_t a : addresses)
    {
        EXPECT_TRUE(registry.Contains(Address(a))) << std::hex << a;
        EXPECT_FALSE(registry.Contains(Address(a ^ 0x100000000ull))) << "same low bits in another region " << std::hex << a;
    }
    for (uint64_t a : addresses)
        EXPECT_TRUE(registry.Remove(Address(a))) << std::hex << a;
    EXPECT_TRUE(registry.IsEmpty());
}

TEST(PointerRegistry, FreesTablesWhenTheirLastPointerGoesKeepingOneSpareOfEachSize)
{
    constexpr size_t kTables = 1032 + 1032 + 264 + 136; // the four levels of one path
    PointerRegistry registry;
    ASSERT_TRUE(registry.Add(Address(0x5555000000)));
    const size_t directory = registry.GetBookKeepingSize() - kTables;
    ASSERT_TRUE(registry.Add(Address(0x5555000010)));
    EXPECT_EQ(directory + kTables, registry.GetBookKeepingSize()) << "a neighbour shares every table";

    // Paths that share only the root table.
    const uint64_t others[] = {0x5502000000, 0x5504000000, 0x5506000000};
    for (uint64_t a : others)
        ASSERT_TRUE(registry.Add(Address(a)));
    EXPECT_EQ(directory + kTables + 3 * (1032 + 264 + 136), registry.GetBookKeepingSize());

    for (uint64_t a : others)
        ASSERT_TRUE(registry.Remove(Address(a)));
    ASSERT_TRUE(registry.Remove(Address(0x5555000000)));
    ASSERT_TRUE(registry.Remove(Address(0x5555000010)));
    EXPECT_TRUE(registry.IsEmpty());
    EXPECT_EQ(directory + 1032 + 264 + 136, registry.GetBookKeepingSize()) << "one spare table of each size is kept";

    // Filling the range again takes the spares first.
    ASSERT_TRUE(registry.Add(Address(0x5555000000)));
    EXPECT_EQ(directory + kTables, registry.GetBookKeepingSize());
    EXPECT_TRUE(registry.Contains(Address(0x5555000000)));
    EXPECT_FALSE(registry.Contains(Address(0x5555000010))) << "a reused table starts empty";
}

TEST(PointerRegistry, GranulesOfOneLeafAreIndependent)
{
    PointerRegistry registry;
    const uint64_t base = 0x12345678000ull;
    for (uint64_t i = 0; i < 512; i += 2)
        ASSERT_TRUE(registry.Add(Address(base + i * 16)));
    for (uint64_t i = 0; i < 512; ++i)
        EXPECT_EQ(i % 2 == 0, registry.Contains(Address(base + i * 16))) << i;
}
