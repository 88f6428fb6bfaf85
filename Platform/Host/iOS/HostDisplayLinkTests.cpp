#include "Platform/Host/iOS/HostDisplayLink.h"
#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostRunLoop.h"

namespace
{
class HostDisplayLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHostRunLoopForTests();
        ResetHostApplicationForTests();
        HostSetDisplayLinkFrameBudget(-1);
        HostSetDisplayLinkBudgetPaced(false);
    }
    void TearDown() override { SetUp(); }
};
} // namespace

TEST_F(HostDisplayLinkTest, TicksAtThePreferredRateUpToTheScreensMaximum)
{
    int ticks = 0;
    NSRef<CADisplayLink> link(CADisplayLink::displayLinkWithTarget([&ticks] { ++ticks; }));
    RunMainRunLoop(1.0);
    EXPECT_EQ(ticks, 0) << "not on the run loop yet";
    link->addToRunLoop();
    const struct
    {
        int64_t preferred;
        int expectedPerSecond;
    } cases[] = {{0, 60}, {30, 30}, {120, 60}, {10, 10}};
    for (const auto& c : cases)
    {
        link->setPreferredFramesPerSecond(c.preferred);
        ticks = 0;
        RunMainRunLoop(1.0);
        EXPECT_NEAR(ticks, c.expectedPerSecond, 1) << c.preferred;
    }
    link->setFrameInterval(2);
    ticks = 0;
    RunMainRunLoop(1.0);
    EXPECT_NEAR(ticks, 30, 1) << "every second refresh";
}

TEST_F(HostDisplayLinkTest, APausedOrInvalidatedLinkDoesNotTick)
{
    int ticks = 0;
    NSRef<CADisplayLink> link(CADisplayLink::displayLinkWithTarget([&ticks] { ++ticks; }));
    link->setPaused(true);
    link->addToRunLoop();
    RunMainRunLoop(1.0);
    EXPECT_EQ(ticks, 0);
    link->setPaused(false);
    RunMainRunLoop(0.5);
    EXPECT_GT(ticks, 0);
    link->invalidate();
    const int before = ticks;
    RunMainRunLoop(1.0);
    EXPECT_EQ(ticks, before);
    EXPECT_FALSE(link->isValid());
}

TEST_F(HostDisplayLinkTest, AFrameBudgetTicksBackToBackThenEndsTheRun)
{
    HostSetDisplayLinkFrameBudget(3);
    int ticks = 0;
    NSRef<CADisplayLink> link(CADisplayLink::displayLinkWithTarget([&ticks] { ++ticks; }));
    link->addToRunLoop();
    for (int turn = 0; turn < 5; ++turn)
        RunMainRunLoopTurn();
    EXPECT_EQ(ticks, 3) << "one tick per turn, no more than the budget";
    EXPECT_EQ(HostDisplayLinkTicksRun(), 3);
    EXPECT_DOUBLE_EQ(HostRunLoopNow(), 0.0) << "no clock was waited on";
}

TEST_F(HostDisplayLinkTest, APacedBudgetTicksAtTheRateThenEndsTheRun)
{
    HostSetDisplayLinkFrameBudget(45);
    HostSetDisplayLinkBudgetPaced(true);
    int ticks = 0;
    NSRef<CADisplayLink> link(CADisplayLink::displayLinkWithTarget([&ticks] { ++ticks; }));
    link->setPreferredFramesPerSecond(30);
    link->addToRunLoop();
    for (int turn = 0; turn < 5; ++turn)
        RunMainRunLoopTurn();
    EXPECT_LE(ticks, 1) << "not back to back";
    RunMainRunLoop(1.0);
    EXPECT_NEAR(ticks, 30, 1) << "the link's rate";
    RunMainRunLoop(1.0);
    EXPECT_EQ(ticks, 45) << "no more than the budget";
    EXPECT_EQ(HostDisplayLinkTicksRun(), 45);
}

TEST_F(HostDisplayLinkTest, ATickMayInvalidateAndReleaseItsOwnLink)
{
    int ticks = 0;
    CADisplayLink* link = nullptr;
    link = CADisplayLink::displayLinkWithTarget([&] {
        ++ticks;
        link->invalidate();
        link->Release();
    });
    link->addToRunLoop();
    RunMainRunLoop(1.0);
    EXPECT_EQ(ticks, 1);
}
