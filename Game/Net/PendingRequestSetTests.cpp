#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Net/PendingRequestSet.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
int64_t g_PendingSetTestNow = 0;
int64_t PendingSetTestClock() { return g_PendingSetTestNow; }
constexpr int64_t kPendingSetTestSecond = 10000000;

class PendingRequestSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PendingSetTestNow = 1000 * kPendingSetTestSecond;
        m_Previous = ScriptingSetLocalClock(&PendingSetTestClock);
        Game::PendingRequestSet::Clear1();
        Game::PendingRequestSet::Clear2();
        Game::PendingRequestSet::Clear3();
        Game::PendingRequestSet::Clear4();
        Game::PendingRequestSet::Touch();
    }
    void TearDown() override { ScriptingSetLocalClock(m_Previous); }
    static void Advance(double seconds) { g_PendingSetTestNow += static_cast<int64_t>(seconds * kPendingSetTestSecond); }

    ScriptingLocalClock m_Previous = nullptr;
};
}  // namespace

TEST_F(PendingRequestSetTest, BeginRefusesASecondMarkOfThePendingOpcode)
{
    using Set = Game::PendingRequestSet;
    EXPECT_TRUE(Set::Begin1(7010));
    EXPECT_FALSE(Set::Begin1(7010));
    EXPECT_EQ(1, Set::GetCount(1));
    EXPECT_TRUE(Set::IsPending1(7010));
    EXPECT_FALSE(Set::IsPending2(7010));  // each slot has its own list
    EXPECT_TRUE(Set::Begin2(7010));
    EXPECT_TRUE(Set::End1(7010));
    EXPECT_FALSE(Set::End1(7010));
    EXPECT_TRUE(Set::Begin1(7010));  // answered: may go again
}

TEST_F(PendingRequestSetTest, EndRemovesTheFirstOccurrenceAndSlotFourNeverRefuses)
{
    using Set = Game::PendingRequestSet;
    EXPECT_TRUE(Set::Begin4(12001));
    EXPECT_TRUE(Set::Begin4(12001));
    EXPECT_EQ(2, Set::GetCount(4));
    EXPECT_FALSE(Set::IsPending4(12001));  // the slot-3 list, which no request marks
    EXPECT_TRUE(Set::Begin3(12001));
    EXPECT_TRUE(Set::IsPending4(12001));
    EXPECT_FALSE(Set::Begin4(12001));
    EXPECT_TRUE(Set::End4(12001));
    EXPECT_EQ(1, Set::GetCount(4));
    EXPECT_TRUE(Set::End4(12001));
    EXPECT_FALSE(Set::End4(12001));
    EXPECT_EQ(0, Set::GetCount(4));
}

TEST_F(PendingRequestSetTest, ResetLogsAndClearsSlotsOneAndTwoOnly)
{
    using Set = Game::PendingRequestSet;
    Set::Begin1(7010);
    Set::Begin2(10001);
    Set::Begin3(9);
    Set::Begin4(12001);
    GameLogTesting::Recorder log;
    Set::Reset();
    EXPECT_EQ(3, log.Count(Game::GameLogKind::Error));  // slots 1, 2 and 3
    EXPECT_EQ(0, Set::GetCount(1));
    EXPECT_EQ(0, Set::GetCount(2));
    EXPECT_EQ(1, Set::GetCount(3));
    EXPECT_EQ(1, Set::GetCount(4));
    EXPECT_FALSE(Set::End1(7010));
}

TEST_F(PendingRequestSetTest, TimedOutOnlyWithSlotOneOrTwoMarksOfThatAge)
{
    using Set = Game::PendingRequestSet;
    Set::Begin4(12001);
    Advance(3600);
    EXPECT_FALSE(Set::IsTimedOut(30));  // slot 4 plays no part
    Set::Begin2(10001);
    Advance(29.9);
    EXPECT_FALSE(Set::IsTimedOut(30));
    Advance(0.1);
    EXPECT_TRUE(Set::IsTimedOut(30));
    const int64_t before = Set::GetLastActivityTicks();
    EXPECT_FALSE(Set::Begin2(10001));  // a refused mark touches nothing
    EXPECT_EQ(before, Set::GetLastActivityTicks());
    Set::Touch();
    EXPECT_FALSE(Set::IsTimedOut(30));
}
