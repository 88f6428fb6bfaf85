#include "Runtime/Allocator/Tlsf.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{
class TlsfPool : public ::testing::Test
{
protected:
    static constexpr size_t kBytes = 256 * 1024;
    void SetUp() override
    {
        m_Memory.resize(kBytes / 16 + 1);
        m_Tlsf = TlsfCreateWithPool(m_Memory.data(), kBytes);
        ASSERT_NE(nullptr, m_Tlsf);
    }
    void ExpectSound()
    {
        EXPECT_EQ(0, TlsfCheck(m_Tlsf));
        EXPECT_EQ(0, TlsfWalkPool(m_Tlsf, nullptr, nullptr));
    }
    struct WalkCount
    {
        int used = 0;
        int free = 0;
        size_t freeBytes = 0;
    };
    WalkCount Walk()
    {
        WalkCount count;
        TlsfWalkPool(m_Tlsf, [](void*, size_t size, bool used, void* user) {
            WalkCount& c = *static_cast<WalkCount*>(user);
            if (used)
                ++c.used;
            else
            {
                ++c.free;
                c.freeBytes += size;
            }
        }, &count);
        return count;
    }

    struct alignas(16) Chunk
    {
        unsigned char bytes[16];
    };
    std::vector<Chunk> m_Memory;
    TlsfHandle m_Tlsf = nullptr;
};
}

TEST_F(TlsfPool, StartsAsOneFreeBlockOverThePool)
{
    WalkCount count = Walk();
    EXPECT_EQ(0, count.used);
    EXPECT_EQ(1, count.free);
    EXPECT_EQ(kBytes - TlsfOverhead(), count.freeBytes);
    ExpectSound();
}

TEST_F(TlsfPool, BlocksAreAlignedDistinctAndAtLeastTheRequestedSize)
{
    std::vector<void*> blocks;
    for (size_t size : {1u, 15u, 16u, 17u, 100u, 511u, 512u, 513u, 4000u, 20000u})
    {
        void* p = TlsfMalloc(m_Tlsf, size);
        ASSERT_NE(nullptr, p) << size;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16) << size;
        EXPECT_GE(TlsfBlockSize(p), size);
        memset(p, 0x5A, size);
        blocks.push_back(p);
    }
    ExpectSound();
    for (void* p : blocks)
        TlsfFree(m_Tlsf, p);
    EXPECT_EQ(1, Walk().free) << "freed neighbours merge back into one block";
    ExpectSound();
}

TEST_F(TlsfPool, HonoursLargeAlignments)
{
    for (size_t align : {32u, 64u, 256u, 4096u})
    {
        void* p = TlsfMemalign(m_Tlsf, align, 100);
        ASSERT_NE(nullptr, p) << align;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % align) << align;
        ExpectSound();
        TlsfFree(m_Tlsf, p);
    }
    EXPECT_EQ(1, Walk().free);
}

TEST_F(TlsfPool, ReallocGrowsInPlaceIntoAFreeNeighbourAndKeepsBytes)
{
    char* p = static_cast<char*>(TlsfMalloc(m_Tlsf, 64));
    for (int i = 0; i < 64; ++i)
        p[i] = static_cast<char>(i);
    char* grown = static_cast<char*>(TlsfRealloc(m_Tlsf, p, 1000));
    EXPECT_EQ(p, grown) << "the rest of the pool follows the block";
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(static_cast<char>(i), grown[i]);
    char* shrunk = static_cast<char*>(TlsfRealloc(m_Tlsf, grown, 32));
    EXPECT_EQ(p, shrunk);
    EXPECT_GE(TlsfBlockSize(shrunk), 32u);
    EXPECT_LT(TlsfBlockSize(shrunk), 1000u);
    ExpectSound();
}

TEST_F(TlsfPool, ReallocMovesWhenTheNeighbourIsTaken)
{
    char* p = static_cast<char*>(TlsfMalloc(m_Tlsf, 64));
    void* blocker = TlsfMalloc(m_Tlsf, 64);
    memset(p, 7, 64);
    char* moved = static_cast<char*>(TlsfRealloc(m_Tlsf, p, 4096));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(p, moved);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(7, moved[i]);
    TlsfFree(m_Tlsf, blocker);
    TlsfFree(m_Tlsf, moved);
    EXPECT_EQ(1, Walk().free);
    ExpectSound();
}

TEST_F(TlsfPool, AnswersNullWhenThePoolIsFullAndRecoversAfterFrees)
{
    std::vector<void*> blocks;
    for (void* p; (p = TlsfMalloc(m_Tlsf, 1000)) != nullptr;)
        blocks.push_back(p);
    EXPECT_GT(blocks.size(), 200u);
    EXPECT_EQ(nullptr, TlsfMalloc(m_Tlsf, kBytes));
    EXPECT_EQ(nullptr, TlsfMalloc(m_Tlsf, kTlsfMaxAllocationSize + 1));
    ExpectSound();
    for (void* p : blocks)
        TlsfFree(m_Tlsf, p);
    EXPECT_NE(nullptr, TlsfMalloc(m_Tlsf, 100000));
}

TEST_F(TlsfPool, StaysSoundThroughRandomChurn)
{
    std::mt19937 random(1234);
    std::vector<std::pair<unsigned char*, size_t>> live;
    for (int step = 0; step < 4000; ++step)
    {
        if (live.empty() || random() % 3 != 0)
        {
            const size_t size = 1 + random() % 2000;
            const size_t align = size_t(16) << (random() % 4);
            unsigned char* p = static_cast<unsigned char*>(random() % 2 ? TlsfMalloc(m_Tlsf, size) : TlsfMemalign(m_Tlsf, align, size));
            if (p != nullptr)
            {
                memset(p, static_cast<int>(size & 0xFF), size);
                live.push_back({p, size});
            }
        }
        else
        {
            const size_t index = random() % live.size();
            auto [p, size] = live[index];
            for (size_t i = 0; i < size; ++i)
                ASSERT_EQ(static_cast<unsigned char>(size & 0xFF), p[i]) << "a block's bytes were overwritten";
            if (random() % 2)
            {
                const size_t newSize = 1 + random() % 3000;
                unsigned char* moved = static_cast<unsigned char*>(TlsfRealloc(m_Tlsf, p, newSize));
                if (moved != nullptr)
                {
                    const size_t kept = std::min(size, newSize);
                    for (size_t i = 0; i < kept; ++i)
                        ASSERT_EQ(static_cast<unsigned char>(size & 0xFF), moved[i]);
                    memset(moved, static_cast<int>(newSize & 0xFF), newSize);
                    live[index] = {moved, newSize};
                }
            }
            else
            {
                TlsfFree(m_Tlsf, p);
                live.erase(live.begin() + static_cast<long>(index));
            }
        }
        if (step % 500 == 0)
            ExpectSound();
    }
    for (auto& block : live)
        TlsfFree(m_Tlsf, block.first);
    EXPECT_EQ(1, Walk().free);
    ExpectSound();
}

TEST(Tlsf, RefusesMemoryItCannotUse)
{
    alignas(16) unsigned char small[64];
    EXPECT_EQ(nullptr, TlsfCreateWithPool(small, sizeof(small)));
    alignas(16) static unsigned char buffer[32768];
    EXPECT_EQ(nullptr, TlsfCreateWithPool(buffer + 8, sizeof(buffer) - 8)) << "misaligned memory";
    EXPECT_NE(nullptr, TlsfCreateWithPool(buffer, sizeof(buffer)));
}
