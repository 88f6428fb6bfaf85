#include <gtest/gtest.h>
#include <vector>
#include "PlatformDependent/iPhonePlayer/VideoReadBufferPool.h"

namespace
{
class VideoPoolManualTimer final : public VideoReadBufferPurgeTimer
{
public:
    void Start(void (*tick)()) override
    {
        ++starts;
        this->tick = tick;
    }
    void Cancel() override
    {
        ++cancels;
        tick = nullptr;
    }
    void Fire(int times = 1)
    {
        for (int i = 0; i < times && tick != nullptr; ++i)
            tick();
    }
    int starts = 0;
    int cancels = 0;
    void (*tick)() = nullptr;
};

class VideoReadBufferPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DestroyVideoReadBufferPool();
        SetVideoReadBufferPurgeTimer(&m_Timer);
        CreateVideoReadBufferPool();
    }
    void TearDown() override
    {
        DestroyVideoReadBufferPool();
        SetVideoReadBufferPurgeTimer(nullptr);
    }
    VideoPoolManualTimer m_Timer;
};
}  // namespace

TEST(VideoReadBufferPoolClasses, RequestsMapToPowerOfTwoClassesFrom128KiBTo16MiB)
{
    const struct
    {
        size_t n;
        int sizeClass;
    } cases[] = {
        {0, 0}, {1, 0}, {131072, 0}, {131073, 1}, {262144, 1}, {1048576, 3}, {4194304, 5}, {4194305, 6}, {16777216, 7},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(VideoReadBufferClassOf(c.n), c.sizeClass) << c.n;
        EXPECT_GE(VideoReadBufferClassSize(c.sizeClass), c.n);
    }
    EXPECT_EQ(VideoReadBufferClassSize(0), 131072u);
    EXPECT_EQ(VideoReadBufferClassSize(7), 16777216u);
}

TEST_F(VideoReadBufferPoolTest, TakingHandsOutTheNewestBufferOfTheClassFirst)
{
    void* a = TakeVideoReadBuffer(200000);
    void* b = TakeVideoReadBuffer(200000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
    GiveBackVideoReadBuffer(a, 200000);
    GiveBackVideoReadBuffer(b, 150000);  // same class
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 2);
    EXPECT_EQ(GetPooledVideoReadBufferCount(1), 2);
    EXPECT_EQ(TakeVideoReadBuffer(140000), b) << "last in, first out";
    EXPECT_EQ(TakeVideoReadBuffer(262144), a);
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 0);
    void* other = TakeVideoReadBuffer(1000);
    EXPECT_NE(other, a) << "another class allocates";
    GiveBackVideoReadBuffer(a, 200000);
    GiveBackVideoReadBuffer(b, 200000);
    GiveBackVideoReadBuffer(other, 1000);
}

TEST_F(VideoReadBufferPoolTest, RequestsAbove16MiBAreRefused)
{
    EXPECT_EQ(TakeVideoReadBuffer(kVideoReadBufferMaxSize + 1), nullptr);
    void* largest = TakeVideoReadBuffer(kVideoReadBufferMaxSize);
    EXPECT_NE(largest, nullptr);
    GiveBackVideoReadBuffer(largest, kVideoReadBufferMaxSize);
}

TEST_F(VideoReadBufferPoolTest, TimerStartsWithTheFirstPooledBufferAndStopsWhenNoneIsLeft)
{
    void* a = TakeVideoReadBuffer(1);
    void* b = TakeVideoReadBuffer(1);
    EXPECT_FALSE(IsVideoReadBufferPurgeTimerRunning());
    GiveBackVideoReadBuffer(a, 1);
    EXPECT_EQ(m_Timer.starts, 1);
    EXPECT_TRUE(IsVideoReadBufferPurgeTimerRunning());
    GiveBackVideoReadBuffer(b, 1);
    EXPECT_EQ(m_Timer.starts, 1) << "already running";
    // Two in one class: threshold 8, so both outlive eight ticks and go on the ninth and tenth.
    m_Timer.Fire(9);
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 2);
    m_Timer.Fire(1);
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 1) << "the oldest goes first, then the threshold rises by one";
    EXPECT_EQ(m_Timer.cancels, 0);
    m_Timer.Fire(1);
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 0);
    EXPECT_EQ(m_Timer.cancels, 1) << "cancelled after the tick that emptied the pool";
    EXPECT_FALSE(IsVideoReadBufferPurgeTimerRunning());
    void* c = TakeVideoReadBuffer(1);
    GiveBackVideoReadBuffer(c, 1);
    EXPECT_EQ(m_Timer.starts, 2) << "restarted with the next pooled buffer";
}

TEST_F(VideoReadBufferPoolTest, ALoneBufferIsFreedOnTheEleventhTickAndACrowdedClassDrainsSooner)
{
    void* alone = TakeVideoReadBuffer(1);
    GiveBackVideoReadBuffer(alone, 1);
    m_Timer.Fire(10);
    EXPECT_EQ(GetPooledVideoReadBufferCount(0), 1) << "still pooled after ten ticks";
    m_Timer.Fire(1);
    EXPECT_EQ(GetPooledVideoReadBufferCount(0), 0) << "freed on the eleventh";

    std::vector<void*> crowd;
    for (int i = 0; i < 9; ++i)
        crowd.push_back(TakeVideoReadBuffer(300000));
    for (void* buffer : crowd)
        GiveBackVideoReadBuffer(buffer, 300000);
    ASSERT_EQ(GetPooledVideoReadBufferCount(2), 9);
    // Nine idle: threshold 1 (10 - 9), so after two ticks the ages exceed it.
    m_Timer.Fire(2);
    EXPECT_EQ(GetPooledVideoReadBufferCount(2), 9);
    m_Timer.Fire(1);
    EXPECT_LT(GetPooledVideoReadBufferCount(2), 9) << "a crowded class starts draining on the third tick";
}

TEST_F(VideoReadBufferPoolTest, WithoutThePoolBuffersAreAllocatedAndFreedDirectly)
{
    DestroyVideoReadBufferPool();
    void* buffer = TakeVideoReadBuffer(1);
    ASSERT_NE(buffer, nullptr);
    GiveBackVideoReadBuffer(buffer, 1);
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 0);
    EXPECT_EQ(m_Timer.starts, 0);
}

TEST_F(VideoReadBufferPoolTest, ShutdownCancelsTheTimerAndFreesIdleBuffers)
{
    void* buffer = TakeVideoReadBuffer(5000000);
    GiveBackVideoReadBuffer(buffer, 5000000);
    DestroyVideoReadBufferPool();
    EXPECT_EQ(m_Timer.cancels, 1);
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 0);
}

// The built-in timer runs a thread; shutting the pool down while it runs
// stops and joins it without waiting for a tick.
TEST(VideoReadBufferPoolThreadTimer, ShutdownStopsTheRunningTimerThread)
{
    DestroyVideoReadBufferPool();
    SetVideoReadBufferPurgeTimer(nullptr);
    CreateVideoReadBufferPool();
    void* buffer = TakeVideoReadBuffer(1);
    GiveBackVideoReadBuffer(buffer, 1);
    EXPECT_TRUE(IsVideoReadBufferPurgeTimerRunning());
    DestroyVideoReadBufferPool();
    EXPECT_FALSE(IsVideoReadBufferPurgeTimerRunning());
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 0);
}
