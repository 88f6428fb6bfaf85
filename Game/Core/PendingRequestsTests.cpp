#include <gtest/gtest.h>
#include "Game/Core/PendingRequests.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
constexpr int64_t kPendingRequestsTestSecond = 10000000;
int64_t g_PendingRequestsTestNow = 0;

int64_t PendingRequestsTestClock()
{
    return g_PendingRequestsTestNow;
}

class PendingRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PendingRequestsTestNow = 638000000000000000;
        m_Previous = ScriptingSetLocalClock(&PendingRequestsTestClock);
        Game::PendingRequests::Clear();
    }
    void TearDown() override
    {
        Game::PendingRequests::Clear();
        ScriptingSetLocalClock(m_Previous);
    }
    static void Step(double seconds) { g_PendingRequestsTestNow += static_cast<int64_t>(seconds * kPendingRequestsTestSecond); }

    ScriptingLocalClock m_Previous = nullptr;
};

TEST_F(PendingRequestsTest, AnIdIsListedOnceUntilRemoved)
{
    EXPECT_FALSE(Game::PendingRequests::Contains(10003));
    EXPECT_TRUE(Game::PendingRequests::TryAdd(10003));
    EXPECT_TRUE(Game::PendingRequests::Contains(10003));
    EXPECT_FALSE(Game::PendingRequests::TryAdd(10003)) << "already under way";
    EXPECT_EQ(1, Game::PendingRequests::GetCount()) << "never listed twice";
    EXPECT_TRUE(Game::PendingRequests::Remove(10003));
    EXPECT_FALSE(Game::PendingRequests::Contains(10003));
    EXPECT_TRUE(Game::PendingRequests::TryAdd(10003)) << "free again after the reply";
}

TEST_F(PendingRequestsTest, RemoveOfAnUnlistedIdAnswersFalseAndKeepsTheRest)
{
    Game::PendingRequests::TryAdd(7);
    Game::PendingRequests::TryAdd(8);
    EXPECT_FALSE(Game::PendingRequests::Remove(10003));
    EXPECT_EQ(2, Game::PendingRequests::GetCount());
    EXPECT_TRUE(Game::PendingRequests::Remove(7));
    EXPECT_FALSE(Game::PendingRequests::Remove(7)) << "gone already";
    EXPECT_TRUE(Game::PendingRequests::Contains(8));
    Game::PendingRequests::Clear();
    EXPECT_EQ(0, Game::PendingRequests::GetCount());
    EXPECT_FALSE(Game::PendingRequests::Contains(8));
}

TEST_F(PendingRequestsTest, SuccessfulAddsAndTouchTimeSetLastAdded)
{
    Game::PendingRequests::TryAdd(1);
    EXPECT_EQ(g_PendingRequestsTestNow, Game::PendingRequests::GetLastAddedTicks());
    const int64_t added = g_PendingRequestsTestNow;
    Step(5);
    EXPECT_FALSE(Game::PendingRequests::TryAdd(1));
    EXPECT_EQ(added, Game::PendingRequests::GetLastAddedTicks()) << "a refused add keeps the time";
    Game::PendingRequests::TouchTime();
    EXPECT_EQ(g_PendingRequestsTestNow, Game::PendingRequests::GetLastAddedTicks());
}

TEST_F(PendingRequestsTest, StaleOnceTheLimitHasPassedSinceTheLastAdd)
{
    EXPECT_FALSE(Game::PendingRequests::IsStale(0.0)) << "nothing listed";
    Game::PendingRequests::TryAdd(10003);
    EXPECT_TRUE(Game::PendingRequests::IsStale(0.0)) << "at the limit counts";
    Step(29.5);
    EXPECT_FALSE(Game::PendingRequests::IsStale(30.0));
    Step(0.5);
    EXPECT_TRUE(Game::PendingRequests::IsStale(30.0));
    Game::PendingRequests::TouchTime();
    EXPECT_FALSE(Game::PendingRequests::IsStale(30.0)) << "touched anew";
    Step(1000);
    Game::PendingRequests::Clear();
    EXPECT_FALSE(Game::PendingRequests::IsStale(30.0)) << "empty is never stale, however old";
}
}  // namespace
