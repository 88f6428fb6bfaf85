#include <gtest/gtest.h>
#include "Game/Core/ExpireTimer.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
double g_ExpireTimerTestNow = 0.0;
double ExpireTimerTestClock()
{
    return g_ExpireTimerTestNow;
}

class ExpireTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ExpireTimerTestNow = 1000.0;
        Game::ExpireTimer::SetClock(&ExpireTimerTestClock);
    }
    void TearDown() override { Game::ExpireTimer::SetClock(nullptr); }
};

TEST_F(ExpireTimerTest, RunsUntilItsSecondsHavePassedOnTheInjectedClock)
{
    Game::ExpireTimer* timer = Game::ExpireTimer::New(30);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_DOUBLE_EQ(30.0, timer->GetRemaining());
    g_ExpireTimerTestNow += 29.5;
    EXPECT_FALSE(timer->IsExpired());
    EXPECT_DOUBLE_EQ(0.5, timer->GetRemaining());
    g_ExpireTimerTestNow += 0.5;
    EXPECT_TRUE(timer->IsExpired()) << "an expiry equal to now has passed";
    EXPECT_DOUBLE_EQ(0.0, timer->GetRemaining());
}

TEST_F(ExpireTimerTest, ANewTimerAndAStartAtZeroOrBelowAreExpired)
{
    Game::ExpireTimer* timer = ScriptNew<Game::ExpireTimer>();
    EXPECT_TRUE(timer->IsExpired());
    timer->Start(10);
    EXPECT_TRUE(timer->IsRunning());
    timer->Start(0);
    EXPECT_TRUE(timer->IsExpired()) << "restarting at 0 stops it";
    timer->Start(-5);
    EXPECT_DOUBLE_EQ(0.0, timer->GetRemaining());
}
}  // namespace
