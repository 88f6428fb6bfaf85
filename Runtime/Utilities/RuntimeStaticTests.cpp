#include "Runtime/Utilities/RuntimeStatic.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstdint>
#include <latch>
#include <thread>
#include <vector>

namespace
{
std::atomic<int> s_Constructed{0};
std::atomic<int> s_Destroyed{0};

struct Counted
{
    Counted() { s_Constructed.fetch_add(1); }
    ~Counted() { s_Destroyed.fetch_add(1); }
    int value = 17;
};

struct alignas(64) Wide
{
    char bytes[64];
};

class RuntimeStaticTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_Constructed = 0;
        s_Destroyed = 0;
    }
};
}

TEST_F(RuntimeStaticTest, CreatedOnFirstUseUnlessAskedAtOnce)
{
    RuntimeStatic<Counted> later("Area", "Later");
    EXPECT_FALSE(later.IsCreated());
    EXPECT_EQ(0, s_Constructed.load());
    EXPECT_EQ(17, later->value);
    EXPECT_EQ(1, s_Constructed.load());
    EXPECT_EQ(later.Get(), later.Get());

    RuntimeStatic<Counted> now("Area", "Now", false);
    EXPECT_TRUE(now.IsCreated());
    EXPECT_EQ(2, s_Constructed.load());

    later.Destroy();
    now.Destroy();
    EXPECT_EQ(2, s_Destroyed.load());
}

TEST_F(RuntimeStaticTest, NamesAreCopiedAndCutTo31Characters)
{
    const char longName[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    RuntimeStatic<Counted> holder(longName, nullptr);
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", holder.GetAreaName());
    EXPECT_STREQ("", holder.GetObjectName());
    holder.Initialize("Managers", "KelvoCompilerService", true);
    EXPECT_STREQ("Managers", holder.GetAreaName());
    EXPECT_STREQ("KelvoCompilerService", holder.GetObjectName());
    EXPECT_EQ(kMemManager, holder.GetLabel());
    EXPECT_EQ(16u, holder.GetAlignment());
}

TEST_F(RuntimeStaticTest, ObjectsHonourTheirAlignment)
{
    RuntimeStatic<Wide> holder("Area", "Wide", true, kMemDefault);
    EXPECT_EQ(64u, holder.GetAlignment());
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(holder.Get()) % 64);
    holder.Destroy();
}

TEST_F(RuntimeStaticTest, ConcurrentFirstUseCreatesOneObject)
{
    constexpr int kThreads = 8;
    for (int round = 0; round < 20; ++round)
    {
        s_Constructed = 0;
        RuntimeStatic<Counted> holder("Area", "Shared");
        std::latch start(kThreads);
        std::vector<Counted*> seen(kThreads, nullptr);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
        {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                seen[t] = holder.Get();
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(1, s_Constructed.load()) << "round " << round;
        for (Counted* object : seen)
            EXPECT_EQ(seen[0], object);
        holder.Destroy();
    }
}

TEST_F(RuntimeStaticTest, EngineStartCreatesAndShutdownDestroys)
{
    RuntimeStatic<Counted> holder("Area", "Engine");
    ExecuteInitializations();
    EXPECT_TRUE(holder.IsCreated());
    ExecuteCleanups();
    EXPECT_FALSE(holder.IsCreated());
    EXPECT_EQ(1, s_Destroyed.load());

    // The next start gets a fresh object.
    ExecuteInitializations();
    EXPECT_TRUE(holder.IsCreated());
    EXPECT_EQ(2, s_Constructed.load());
    ExecuteCleanups();
}

namespace
{
RuntimeStatic<Counted>* s_Inner = nullptr;

struct UsesAnother
{
    UsesAnother() : innerValue(s_Inner->Get()->value) {}
    int innerValue;
};
}

TEST_F(RuntimeStaticTest, ConstructorMayUseAnotherRuntimeStatic)
{
    RuntimeStatic<Counted> inner("Area", "Inner");
    s_Inner = &inner;
    RuntimeStatic<UsesAnother> outer("Area", "Outer");
    EXPECT_EQ(17, outer->innerValue);
    outer.Destroy();
    inner.Destroy();
}
