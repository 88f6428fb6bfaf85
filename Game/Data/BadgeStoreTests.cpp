#include <gtest/gtest.h>
#include "Game/Data/BadgeStore.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
int64_t g_BadgeStoreTestNow = 0;
int64_t BadgeStoreTestClock()
{
    return g_BadgeStoreTestNow;
}
constexpr int64_t kBadgeStoreTestSecond = 10000000;

// The local clock is the test's: badges expire as it moves.
class BadgeStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_BadgeStoreTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&BadgeStoreTestClock);
        m_Badges = ScriptNew<Game::BadgeStore>();
    }
    void TearDown() override { ScriptingSetLocalClock(nullptr); }
    static void Step(int64_t seconds) { g_BadgeStoreTestNow += seconds * kBadgeStoreTestSecond; }

    Game::BadgeStore* m_Badges = nullptr;
};

TEST_F(BadgeStoreTest, ABadgeIsLitWhileItsCountIsPositiveAndItsTimeHasNotRunOut)
{
    m_Badges->Set(1, 3, 60);
    m_Badges->Set(2, 1, -1);
    m_Badges->Set(3, 0, 60);
    EXPECT_TRUE(m_Badges->IsLit(1));
    EXPECT_TRUE(m_Badges->IsLit(2));
    EXPECT_FALSE(m_Badges->IsLit(3)) << "count 0 stores nothing";
    EXPECT_EQ(4, m_Badges->GetLitTotal());
    Step(61);
    EXPECT_FALSE(m_Badges->IsLit(1)) << "its time ran out";
    EXPECT_EQ(3, m_Badges->GetCount(1)) << "the count stays";
    EXPECT_TRUE(m_Badges->IsLit(2)) << "negative seconds: no time limit";
    m_Badges->Set(1, 2, 10);
    EXPECT_TRUE(m_Badges->IsLit(1)) << "the timer restarts";
    m_Badges->Set(2, -5, 0);
    EXPECT_FALSE(m_Badges->IsLit(2));
    EXPECT_EQ(0, m_Badges->GetCount(2)) << "a count below 0 removes the kind";
    EXPECT_EQ(2, m_Badges->GetLitTotal());
}

}  // namespace
