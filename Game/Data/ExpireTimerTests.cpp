#include <gtest/gtest.h>
#include "Game/Data/ExpireTimer.h"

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

TEST_F(ExpireTimerTest, StartSetsTheExpiryFromNowAndItExpiresAtThatMoment)
{
    Game::ExpireTimer* timer = ScriptNew<Game::ExpireTimer>();
    EXPECT_TRUE(timer->IsExpired()) << "a new timer has expired";
    timer->Start(60);
    EXPECT_EQ(1060.0, timer->get_Expiry());
    EXPECT_FALSE(timer->IsExpired());
    EXPECT_EQ(60.0, timer->GetRemaining());
    g_ExpireTimerTestNow = 1059.5;
    EXPECT_FALSE(timer->IsExpired());
    g_ExpireTimerTestNow = 1060.0;
    EXPECT_TRUE(timer->IsExpired()) << "the expiry itself counts as expired";
    timer->Start(0);
    EXPECT_TRUE(timer->IsExpired());
}

TEST_F(ExpireTimerTest, TheSystemClockComesBackForNull)
{
    Game::ExpireTimer::SetClock(nullptr);
    EXPECT_GT(Game::ExpireTimer::Now(), 1.0e9) << "seconds since the epoch";
}
}  // namespace
