#include <gtest/gtest.h>
#include <cfloat>
#include <functional>
#include <string>
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"

namespace
{
constexpr int64_t kExpireTimerTestSecond = 10000000;
int64_t g_ExpireTimerTestNow = 0;

int64_t ExpireTimerTestClock()
{
    return g_ExpireTimerTestNow;
}

std::string ExpireTimerRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "";
}

class ExpireTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ExpireTimerTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&ExpireTimerTestClock);
        m_Timer = ScriptNew<Game::ExpireTimer>();
    }
    void TearDown() override { ScriptingSetLocalClock(nullptr); }
    static void Step(double seconds) { g_ExpireTimerTestNow += static_cast<int64_t>(seconds * kExpireTimerTestSecond); }

    Game::ExpireTimer* m_Timer = nullptr;
};

TEST_F(ExpireTimerTest, ANewTimerHoldsTheMinimumAndHasExpired)
{
    EXPECT_EQ(0, m_Timer->get_ExpireTime().ticks);
    EXPECT_TRUE(m_Timer->IsExpired());
    EXPECT_EQ(-g_ExpireTimerTestNow, m_Timer->get_Remaining().ticks);
}

TEST_F(ExpireTimerTest, StartSetsTheExpiryFromNowAndItExpiresAtThatMoment)
{
    m_Timer->Start(60);
    EXPECT_EQ(g_ExpireTimerTestNow + 60 * kExpireTimerTestSecond, m_Timer->get_ExpireTime().ticks);
    EXPECT_EQ(ScriptingDateTimeKind::Local, m_Timer->get_ExpireTime().kind);
    EXPECT_FALSE(m_Timer->IsExpired());
    EXPECT_EQ(60.0, m_Timer->get_TotalSeconds());
    Step(59.5);
    EXPECT_FALSE(m_Timer->IsExpired());
    Step(0.5);
    EXPECT_TRUE(m_Timer->IsExpired()) << "the expiry itself counts as expired";
    m_Timer->Start(0);
    EXPECT_TRUE(m_Timer->IsExpired());
}

TEST_F(ExpireTimerTest, ComponentsOfRemainingTruncateTowardZero)
{
    struct Case
    {
        int32_t seconds;
        double step;
        int32_t days, hours, minutes, secs;
    };
    const Case cases[] = {
        {90061, 0.0, 1, 1, 1, 1},
        {90061, 0.25, 1, 1, 1, 0},
        {-5, 0.0, 0, 0, 0, -5},
        {-90061, 0.0, -1, -1, -1, -1},
        {3600, 0.0, 0, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        const int64_t start = g_ExpireTimerTestNow;
        m_Timer->Start(c.seconds);
        Step(c.step);
        EXPECT_EQ(c.days, m_Timer->get_RemainingDays()) << c.seconds;
        EXPECT_EQ(c.hours, m_Timer->get_RemainingHours()) << c.seconds;
        EXPECT_EQ(c.minutes, m_Timer->get_RemainingMinutes()) << c.seconds;
        EXPECT_EQ(c.secs, m_Timer->get_RemainingSeconds()) << c.seconds;
        g_ExpireTimerTestNow = start;
    }
    m_Timer->Start(5400);
    EXPECT_DOUBLE_EQ(1.5, m_Timer->get_TotalHours());
    EXPECT_DOUBLE_EQ(90.0, m_Timer->get_TotalMinutes());
    EXPECT_DOUBLE_EQ(5400.0 / 86400.0, m_Timer->get_TotalDays());
}

TEST_F(ExpireTimerTest, TheFourStartForms)
{
    m_Timer->StartHms(1, 2, 3);
    EXPECT_EQ(3723 * kExpireTimerTestSecond, m_Timer->get_Remaining().ticks);
    m_Timer->StartSpan(ScriptingTimeSpan{42});
    EXPECT_EQ(42, m_Timer->get_Remaining().ticks);
    m_Timer->StartFloat(0.1f);
    EXPECT_EQ(static_cast<int64_t>(0.1f * 10000000.0f), m_Timer->get_Remaining().ticks) << "the product in single precision";
    m_Timer->StartFloat(2.5f);
    EXPECT_EQ(25000000, m_Timer->get_Remaining().ticks);
    m_Timer->StartFloat(FLT_MAX);
    EXPECT_EQ(ScriptingDateTime::kMaxTicks, m_Timer->get_ExpireTime().ticks);
    EXPECT_EQ(ScriptingDateTimeKind::Unspecified, m_Timer->get_ExpireTime().kind);
    Step(1.0e9);
    EXPECT_FALSE(m_Timer->IsExpired()) << "never expires";
    m_Timer->StartFloat(-FLT_MAX);
    EXPECT_EQ(0, m_Timer->get_ExpireTime().ticks);
    EXPECT_TRUE(m_Timer->IsExpired());
    m_Timer->StartSpan(ScriptingTimeSpan::get_MaxValue());
    EXPECT_EQ(ScriptingDateTime::kMaxTicks, m_Timer->get_ExpireTime().ticks);
    m_Timer->StartSpan(ScriptingTimeSpan::get_MinValue());
    EXPECT_EQ(0, m_Timer->get_ExpireTime().ticks);
}

TEST_F(ExpireTimerTest, TheHmsFormWrapsIn32Bits)
{
    m_Timer->StartHms(596524, 0, 0);  // 2147486400 s wraps to -2147480896
    EXPECT_EQ(static_cast<int64_t>(static_cast<int32_t>(596524u * 3600u)) * kExpireTimerTestSecond, m_Timer->get_Remaining().ticks);
    EXPECT_TRUE(m_Timer->IsExpired());
}

TEST_F(ExpireTimerTest, AnExpiryOutOfRangeRaisesAndKeepsTheOldOne)
{
    m_Timer->Start(60);
    const int64_t kept = m_Timer->get_ExpireTime().ticks;
    EXPECT_EQ("ArgumentOutOfRangeException", ExpireTimerRaised([&] { m_Timer->StartSpan(ScriptingTimeSpan{ScriptingDateTime::kMaxTicks}); }));
    EXPECT_EQ(kept, m_Timer->get_ExpireTime().ticks);
    EXPECT_EQ("ArgumentOutOfRangeException", ExpireTimerRaised([&] { m_Timer->StartSpan(ScriptingTimeSpan{-g_ExpireTimerTestNow - 1}); }));
    EXPECT_EQ("OverflowException", ExpireTimerRaised([&] { m_Timer->StartSpan(ScriptingTimeSpan{INT64_MAX - 1}); }));
    EXPECT_NE("", ExpireTimerRaised([&] { m_Timer->StartFloat(1.0e30f); }));
    EXPECT_EQ(kept, m_Timer->get_ExpireTime().ticks);
}

TEST_F(ExpireTimerTest, FollowsTheWallClockSetForwardOrBack)
{
    m_Timer->Start(600);
    Step(3600);
    EXPECT_TRUE(m_Timer->IsExpired());
    Step(-7200);
    EXPECT_FALSE(m_Timer->IsExpired());
    EXPECT_EQ(4200.0, m_Timer->get_TotalSeconds());
}

TEST(ExpireTimerClock, ReadsTheSystemLocalClockByDefault)
{
    Game::ExpireTimer* timer = ScriptNew<Game::ExpireTimer>();
    timer->Start(60);
    EXPECT_GT(timer->get_ExpireTime().ticks, 630000000000000000LL) << "a date after 1997";
    EXPECT_FALSE(timer->IsExpired());
}
}  // namespace
