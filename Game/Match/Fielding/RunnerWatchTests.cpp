#include <gtest/gtest.h>
#include "Game/Match/Fielding/RunnerWatch.h"
#include "Game/Match/Fielding/testing/RunnerLookupTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using FieldUnitTesting::Log;
using Game::RunnerWatch;
using RunnerLookupTesting::Mover;

class RunnerWatchTest : public RunnerLookupTesting::RunnerLookupTest
{
protected:
    void SetUp() override
    {
        RunnerLookupTest::SetUp();
        m_Watch = m_Group->get_RunnerWatch();
        m_Holder = FieldUnitTesting::MakeFielder(6, false).unit;
    }
    // Every run-state flag of the runner set or cleared.
    static void SetFlags(Mover* runner, bool flag, bool flag2, bool flag3)
    {
        runner->m_Flag = flag;
        runner->m_Flag2 = flag2;
        runner->m_Flag3 = flag3;
    }
    int32_t Recorded() { return m_Watch->m_Runners->get_Count(); }

    RunnerWatch* m_Watch = nullptr;
    Game::FielderMotion* m_Holder = nullptr;
};

TEST_F(RunnerWatchTest, TheGroupOwnsAResetWatch)
{
    ASSERT_NE(nullptr, m_Watch);
    EXPECT_EQ(m_Group, m_Watch->m_Owner);
    EXPECT_FALSE(m_Watch->IsArmed());
    EXPECT_EQ(nullptr, m_Watch->m_Holder);
    EXPECT_EQ(0, Recorded());
}

TEST_F(RunnerWatchTest, StartRecordsTheRunnersInPlayWithTheirKinds)
{
    Mover* toSecond = AddRunner(11, 2);
    Mover* toThird = AddRunner(12, 3);
    Mover* home = AddRunner(13, 4);
    Heads(11, 2);
    Heads(12, 3);
    toThird->m_Flag2 = true;
    m_Group->m_PlayClock = 2.5f;

    m_Watch->Start(nullptr);
    EXPECT_FALSE(m_Watch->IsArmed()) << "no holder, no watch";

    m_Watch->Start(m_Holder);
    EXPECT_TRUE(m_Watch->IsArmed());
    EXPECT_EQ(m_Holder, m_Watch->m_Holder);
    EXPECT_FLOAT_EQ(2.5f, m_Watch->m_LastPoll);
    EXPECT_EQ(2, Recorded()) << "the runner with a flag set is not recorded";
    Game::FieldMover* recorded = nullptr;
    int32_t kind = 0;
    EXPECT_TRUE(m_Watch->m_Runners->TryGetValue(2, recorded));
    EXPECT_EQ(toSecond, recorded);
    EXPECT_TRUE(m_Watch->m_RunnerKinds->TryGetValue(2, kind));
    EXPECT_EQ(2, kind);
    EXPECT_TRUE(m_Watch->m_Runners->TryGetValue(4, recorded));
    EXPECT_EQ(home, recorded);
    EXPECT_FALSE(m_Watch->m_Runners->ContainsKey(3));

    m_Watch->Reset();
    EXPECT_FALSE(m_Watch->IsArmed());
    EXPECT_EQ(0, Recorded());
    EXPECT_EQ(0.0f, m_Watch->m_LastPoll);
}

// A runner recorded heading for second, then what happens to him.
TEST_F(RunnerWatchTest, ARecordedRunnerIsAChangeUnlessHeIsOutOfPlayOnTheSameLeg)
{
    struct Case
    {
        const char* what;
        bool flag, flag2, flag3;
        int32_t kind;
        bool changed;
    };
    const Case cases[] = {
        {"still running", false, false, false, 2, true},
        {"out of play on the same leg", true, true, true, 2, false},
        {"out of play, now going back", true, true, true, 6, true},
        {"two flags only", true, false, true, 2, true},
    };
    for (const Case& c : cases)
    {
        Mover* runner = AddRunner(11, 2);
        Heads(11, 2);
        m_Watch->Start(m_Holder);
        SetFlags(runner, c.flag, c.flag2, c.flag3);
        runner->m_Kind = c.kind;
        EXPECT_EQ(c.changed, m_Watch->HasChanged()) << c.what;
    }

    AddRunner(11, 2);
    m_Watch->Start(m_Holder);
    Mover* other = AddRunner(11, 2);
    SetFlags(other, true, true, true);
    EXPECT_TRUE(m_Watch->HasChanged()) << "another runner in his place";
    m_Running->m_BaseTargets[2] = 0;
    EXPECT_TRUE(m_Watch->HasChanged()) << "nobody heads there any more";
}

TEST_F(RunnerWatchTest, WithNobodyRecordedOnlyARunnerInPlayIsAChange)
{
    m_Watch->Start(m_Holder);
    EXPECT_TRUE(m_Watch->IsArmed());
    EXPECT_EQ(0, Recorded());
    EXPECT_FALSE(m_Watch->HasChanged()) << "nobody heads anywhere";
    Mover* runner = AddRunner(12, 3);
    Heads(12, 3);
    struct Case
    {
        bool flag, flag2, flag3;
        bool changed;
    };
    const Case cases[] = {{true, false, false, false}, {false, false, true, false}, {false, true, false, false}, {false, false, false, true}};
    for (const Case& c : cases)
    {
        SetFlags(runner, c.flag, c.flag2, c.flag3);
        EXPECT_EQ(c.changed, m_Watch->HasChanged()) << c.flag << c.flag2 << c.flag3;
    }
}

TEST_F(RunnerWatchTest, PollLooksAtMostEveryTenthOfASecondAndRecordsAfresh)
{
    EXPECT_FALSE(m_Watch->Poll(5.0f)) << "not armed";
    Mover* runner = AddRunner(11, 2);
    Heads(11, 2);
    m_Group->m_PlayClock = 1.0f;
    m_Watch->Start(m_Holder);
    EXPECT_FALSE(m_Watch->Poll(1.1f)) << "not more than 0.1 s";
    EXPECT_FLOAT_EQ(1.0f, m_Watch->m_LastPoll);
    EXPECT_TRUE(m_Watch->Poll(1.15f)) << "the runner still in play";
    EXPECT_FLOAT_EQ(1.15f, m_Watch->m_LastPoll);
    EXPECT_EQ(1, Recorded());

    SetFlags(runner, true, true, true);
    EXPECT_FALSE(m_Watch->Poll(1.3f)) << "he is out of play on the same leg";
    EXPECT_FLOAT_EQ(1.3f, m_Watch->m_LastPoll);
    runner->m_Kind = 10;
    m_Group->m_PlayClock = 1.5f;
    EXPECT_TRUE(m_Watch->Poll(1.5f)) << "he reached the base";
    EXPECT_EQ(0, Recorded()) << "recorded afresh: a runner with flags set is not kept";
    EXPECT_TRUE(m_Watch->IsArmed());
}

// The group's frame step: the armed watch makes the group decide again
// every poll that finds a change, no more than every 0.1 s.
TEST_F(RunnerWatchTest, TheGroupDecidesAgainWhileARecordedRunnerRuns)
{
    AddRunner(11, 2);
    Heads(11, 2);
    m_Watch->Start(m_Holder);
    ControlTesting::Clock().deltaTime = 0.04f;
    m_Group->set_ClockRunning(true);
    for (int32_t frame = 0; frame < 8; ++frame)
        m_Group->Update();
    EXPECT_EQ("decide(0.12) decide(0.24) ", Log());
    EXPECT_TRUE(m_Watch->IsArmed()) << "the group is settled: the watch stays on";

    m_Group->Clear();
    EXPECT_FALSE(m_Watch->IsArmed()) << "the half-inning's end resets it";
}
}  // namespace
