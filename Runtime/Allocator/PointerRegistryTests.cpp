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

TEST(PointerRegistry, FreesTablesWhenTheirLastPointerGoes)
{
    PointerRegistry registry;
    ASSERT_TRUE(registry.Add(Address(0x5555000000)));
    const size_t withOne = registry.GetBookKeepingSize();
    // Four levels of tables (1032 + 1032 + 264 + 136 bytes) beside the region directory.
    EXPECT_GE(withOne, 1032u + 1032u + 264u + 136u);
    ASSERT_TRUE(registry.Add(Address(0x5555000010)));
    EXPECT_EQ(withOne, registry.GetBookKeepingSize()) << "a neighbour shares every table";
    ASSERT_TRUE(registry.Remove(Address(0x5555000000)));
    ASSERT_TRUE(registry.Remove(Address(0x5555000010)));
    EXPECT_EQ(withOne - (1032u + 1032u + 264u + 136u), registry.GetBookKeepingSize());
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
