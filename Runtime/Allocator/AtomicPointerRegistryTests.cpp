#include "Runtime/Allocator/AtomicPointerRegistry.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
const void* AtomicRegistryAddress(uint64_t value)
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(value));
}
}

TEST(AtomicPointerRegistry, KnowsExactlyTheRegisteredPointers)
{
    AtomicPointerRegistry registry;
    EXPECT_TRUE(registry.Add(AtomicRegistryAddress(0x7f0000001000)));
    EXPECT_TRUE(registry.Contains(AtomicRegistryAddress(0x7f0000001000)));
    EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(0x7f0000001010))) << "the next granule is not registered";
    EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(0x7f0000000ff0))) << "the previous granule is not registered";
    EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(0x7f0000001008))) << "an interior pointer is not a block pointer";
    EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(0x800000001000))) << "same low bits in another region";
    EXPECT_TRUE(registry.Remove(AtomicRegistryAddress(0x7f0000001000)));
    EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(0x7f0000001000)));
    EXPECT_FALSE(registry.Remove(AtomicRegistryAddress(0x7f0000001000))) << "a second removal finds nothing";
}

TEST(AtomicPointerRegistry, RefusesMisalignedPointers)
{
    AtomicPointerRegistry registry;
    EXPECT_FALSE(registry.Add(AtomicRegistryAddress(0x1008)));
    EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(0x1008)));
    EXPECT_FALSE(registry.Remove(AtomicRegistryAddress(0x1008)));
}

TEST(AtomicPointerRegistry, HoldsAddressesSpreadOverManyFourGigabyteRegions)
{
    AtomicPointerRegistry registry;
    std::vector<uint64_t> addresses;
    for (uint64_t region = 0; region < 40; ++region)
        addresses.push_back((region * 0x31) << 32 | (region * 0x10010u & 0xFFFFFFF0u));
    addresses.push_back(0x10);
    addresses.push_back(0x00007FFFFFFFFFF0ull);
    addresses.push_back(0xFFFFFFFFFFFFFFF0ull);
    for (uint64_t a : addresses)
        ASSERT_TRUE(registry.Add(AtomicRegistryAddress(a))) << std::hex << a;
    for (uint64_t a : addresses)
    {
        EXPECT_TRUE(registry.Contains(AtomicRegistryAddress(a))) << std::hex << a;
        EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(a ^ 0x100000000ull))) << "same low bits in another region " << std::hex << a;
    }
    for (uint64_t a : addresses)
        EXPECT_TRUE(registry.Remove(AtomicRegistryAddress(a))) << std::hex << a;
    for (uint64_t a : addresses)
        EXPECT_FALSE(registry.Contains(AtomicRegistryAddress(a))) << std::hex << a;
}

TEST(AtomicPointerRegistry, TwoRegistriesAtTheSameRangeDoNotShareAnswers)
{
    // Each thread remembers the leaves it used last; a registry made after
    // another one went (possibly at the same address) must not see its leaves.
    uint64_t address = 0x5555000100;
    {
        AtomicPointerRegistry first;
        ASSERT_TRUE(first.Add(AtomicRegistryAddress(address)));
        EXPECT_TRUE(first.Contains(AtomicRegistryAddress(address)));
    }
    AtomicPointerRegistry second;
    EXPECT_FALSE(second.Contains(AtomicRegistryAddress(address)));
    AtomicPointerRegistry third;
    ASSERT_TRUE(third.Add(AtomicRegistryAddress(address)));
    EXPECT_FALSE(second.Contains(AtomicRegistryAddress(address)));
    EXPECT_TRUE(third.Contains(AtomicRegistryAddress(address)));
}

TEST(AtomicPointerRegistry, KeepsItsTablesAndCountsThemAsBookkeeping)
{
    AtomicPointerRegistry registry;
    EXPECT_EQ(0u, registry.GetBookKeepingSize());
    ASSERT_TRUE(registry.Add(AtomicRegistryAddress(0x5555000000)));
    const size_t oneRange = registry.GetBookKeepingSize();
    EXPECT_GT(oneRange, 512u) << "at least a leaf of one byte per granule";
    ASSERT_TRUE(registry.Add(AtomicRegistryAddress(0x5555000010)));
    EXPECT_EQ(oneRange, registry.GetBookKeepingSize()) << "a neighbour shares every table";
    ASSERT_TRUE(registry.Remove(AtomicRegistryAddress(0x5555000000)));
    ASSERT_TRUE(registry.Remove(AtomicRegistryAddress(0x5555000010)));
    EXPECT_EQ(oneRange, registry.GetBookKeepingSize()) << "emptied tables stay for the next blocks of the range";
}

TEST(AtomicPointerRegistry, NeighbouringBlocksOfManyThreadsAtOnceStayExact)
{
    // Threads add and remove interleaved granules of the same leaves, and
    // make tables of new ranges at the same time.
    AtomicPointerRegistry registry;
    constexpr int kThreads = 4;
    constexpr uint64_t kBase = 0x3000000000ull;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&registry, t] {
            for (int round = 0; round < 20; ++round)
            {
                for (uint64_t i = 0; i < 2048; ++i)
                    ASSERT_TRUE(registry.Add(AtomicRegistryAddress(kBase + (i * kThreads + static_cast<uint64_t>(t)) * 16)));
                for (uint64_t i = 0; i < 2048; ++i)
                {
                    const void* p = AtomicRegistryAddress(kBase + (i * kThreads + static_cast<uint64_t>(t)) * 16);
                    ASSERT_TRUE(registry.Contains(p));
                    if (i % 2 == 0)
                    {
                        ASSERT_TRUE(registry.Remove(p));
                    }
                }
                for (uint64_t i = 1; i < 2048; i += 2)
                    ASSERT_TRUE(registry.Remove(AtomicRegistryAddress(kBase + (i * kThreads + static_cast<uint64_t>(t)) * 16)));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (uint64_t i = 0; i < 2048 * kThreads; ++i)
        ASSERT_FALSE(registry.Contains(AtomicRegistryAddress(kBase + i * 16))) << i;
}
