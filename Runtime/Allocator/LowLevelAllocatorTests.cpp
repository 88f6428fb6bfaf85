#include "Runtime/Allocator/LowLevelAllocator.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <vector>

TEST(LowLevelAllocator, AlignedBlocksHonourTheAlignmentForEverySize)
{
    // Sizes that are multiples of the alignment are the ones a heap may
    // answer from its ordinary size classes; all must come back aligned.
    for (size_t align : {16u, 32u, 64u, 128u, 256u, 4096u})
    {
        std::vector<void*> blocks;
        for (size_t size : {1u, 16u, 100u, 256u, 300u, 512u, 1024u, 4096u, 65536u})
        {
            for (int repeat = 0; repeat < 8; ++repeat)
            {
                void* p = SystemHeapAlignedMalloc(size, align);
                ASSERT_NE(nullptr, p) << size << " at " << align;
                EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % align) << size << " at " << align << " from " << SystemHeapName();
                EXPECT_GE(SystemHeapBlockSize(p), size);
                memset(p, 0x5A, size);
                blocks.push_back(p);
            }
        }
        for (void* p : blocks)
            LowLevelAllocator::Free(p, 0);
    }
}

TEST(LowLevelAllocator, CallocZeroesAndRefusesOverflowingProducts)
{
    unsigned char* p = static_cast<unsigned char*>(LowLevelAllocator::Calloc(100, 3));
    ASSERT_NE(nullptr, p);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(0, p[i]);
    LowLevelAllocator::Free(p, 300);
    EXPECT_EQ(nullptr, LowLevelAllocator::Calloc(static_cast<size_t>(-1) / 2, 3));
}

TEST(LowLevelAllocator, ReallocKeepsTheBytes)
{
    char* p = static_cast<char*>(LowLevelAllocator::Malloc(32));
    ASSERT_NE(nullptr, p);
    strcpy(p, "kept across a move");
    p = static_cast<char*>(LowLevelAllocator::Realloc(p, 100000, 32));
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("kept across a move", p);
    LowLevelAllocator::Free(p, 100000);
}
