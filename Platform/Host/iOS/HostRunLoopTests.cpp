#include "Platform/Host/iOS/HostRunLoop.h"
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{
class HostRunLoopTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHostRunLoopForTests(); }
    void TearDown() override { ResetHostRunLoopForTests(); }
    std::string m_Order;
};
} // namespace

TEST_F(HostRunLoopTest, AZeroDelayPerformRunsOnTheNextTurnNotTheOneThatScheduledIt)
{
    PerformAfterDelay(this, 0.0, [this] {
        m_Order += "a";
        PerformAfterDelay(this, 0.0, [this] { m_Order += "b"; });
    });
    EXPECT_TRUE(RunMainRunLoopTurn());
    EXPECT_EQ(m_Order, "a") << "the perform scheduled inside the turn waits for the next";
    EXPECT_EQ(GetPendingPerformCount(this), 1);
    EXPECT_TRUE(RunMainRunLoopTurn());
    EXPECT_EQ(m_Order, "ab");
    EXPECT_FALSE(RunMainRunLoopTurn()) << "nothing left";
}

TEST_F(HostRunLoopTest, MainQueueBlocksRunInOrderBeforePerformsAndTimers)
{
    PerformAfterDelay(this, 0.0, [this] { m_Order += "p"; });
    const int32_t timer = AddRunLoopTimer(0.0, [this] { m_Order += "t"; });
    QueueMainBlock([this] { m_Order += "1"; });
    std::thread other([this] { QueueMainBlock([this] { m_Order += "2"; }); });
    other.join();
    EXPECT_EQ(GetQueuedMainBlockCount(), 2);
    RunMainRunLoopTurn();
    EXPECT_EQ(m_Order, "12pt");
    InvalidateRunLoopTimer(timer);
    EXPECT_FALSE(IsRunLoopTimerValid(timer));
}

TEST_F(HostRunLoopTest, TimersFireAtTheirIntervalOnTheVirtualClockAndNotWhilePaused)
{
    int fired = 0;
    const int32_t timer = AddRunLoopTimer(0.25, [&fired] { ++fired; });
    RunMainRunLoop(1.0);
    EXPECT_EQ(fired, 4);
    EXPECT_DOUBLE_EQ(HostRunLoopNow(), 1.0) << "the virtual clock jumps; nothing sleeps";
    SetRunLoopTimerPaused(timer, true);
    RunMainRunLoop(1.0);
    EXPECT_EQ(fired, 4);
    EXPECT_LT(NextMainRunLoopWork(), 0.0) << "a paused timer is no work";
    SetRunLoopTimerPaused(timer, false);
    SetRunLoopTimerInterval(timer, 0.5);
    RunMainRunLoop(1.0);
    EXPECT_EQ(fired, 6);
}

TEST_F(HostRunLoopTest, ATimerMayInvalidateItselfWhileFiring)
{
    int fired = 0;
    int32_t timer = 0;
    timer = AddRunLoopTimer(0.0, [&] {
        ++fired;
        InvalidateRunLoopTimer(timer);
    });
    RunMainRunLoopTurn();
    RunMainRunLoopTurn();
    EXPECT_EQ(fired, 1);
}

TEST_F(HostRunLoopTest, RunningForAWhileRunsDuePerformsInTimeOrderAndCancelledOnesNever)
{
    int other = 0;
    PerformAfterDelay(this, 0.3, [this] { m_Order += "late"; });
    PerformAfterDelay(this, 0.1, [this] { m_Order += "early,"; });
    PerformAfterDelay(&other, 0.2, [this] { m_Order += "cancelled,"; });
    CancelPreviousPerformRequests(&other);
    RunMainRunLoop(0.2);
    EXPECT_EQ(m_Order, "early,");
    RunMainRunLoop(0.2);
    EXPECT_EQ(m_Order, "early,late");
}

TEST_F(HostRunLoopTest, AnInstalledClockIsTheOneWaitedOn)
{
    static double s_TestNow = 10.0;
    HostRunLoopClock clock;
    clock.now = [] { return s_TestNow; };
    clock.waitUntil = [](double time) { s_TestNow = time; };
    clock.real = true;
    SetHostRunLoopClock(clock);
    EXPECT_TRUE(HostRunLoopClockIsReal());
    int fired = 0;
    AddRunLoopTimer(1.0, [&fired] { ++fired; });
    RunMainRunLoop(2.5);
    EXPECT_EQ(fired, 2);
    EXPECT_DOUBLE_EQ(s_TestNow, 12.5);
}

TEST_F(HostRunLoopTest, RunningForInputRunsDueWorkOnlyAndNeverWaits)
{
    PerformAfterDelay(this, 1.0, [this] { m_Order += "later"; });
    RunMainRunLoopForInput();
    EXPECT_EQ(m_Order, "");
    EXPECT_DOUBLE_EQ(HostRunLoopNow(), 0.0);
    QueueMainBlock([this] { m_Order += "now"; });
    RunMainRunLoopForInput();
    EXPECT_EQ(m_Order, "now");
}
