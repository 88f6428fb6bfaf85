#include <gtest/gtest.h>
#include <cfloat>
#include "Game/Match/Fielding/RunnerLookup.h"
#include "Game/Match/Fielding/testing/RunnerLookupTestSupport.h"

NUVEX_SCRIPT_CLASS(RunnerLookupTesting::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "RunnerLookupTesting", "Running");
NUVEX_SCRIPT_CLASS(RunnerLookupTesting::Mover, Game::FieldMover, NUVEX_GAME_ASSEMBLY, "RunnerLookupTesting", "Mover");
NUVEX_SCRIPT_CLASS(RunnerLookupTesting::Group, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "RunnerLookupTesting", "Group");

namespace
{
using FieldUnitTesting::Log;
using Game::RunnerLookup;
using NuvexEngine::Vector3;
using RunnerLookupTesting::Mover;
using RunnerLookupTesting::RunnerLookupTest;

TEST_F(RunnerLookupTest, TheRunnerHeadingForEachBaseComesFromTheBaseRunning)
{
    Mover* fromFirst = AddRunner(11, 2);
    Mover* fromSecond = AddRunner(12, 3);
    Mover* fromThird = AddRunner(13, 4);
    Heads(11, 2);
    Heads(12, 3);
    EXPECT_EQ(fromFirst, RunnerLookup::GetRunner(m_Controller, 2, false));
    EXPECT_EQ(fromSecond, RunnerLookup::GetRunner(m_Controller, 3, false));
    EXPECT_EQ(fromThird, RunnerLookup::GetRunner(m_Controller, 4, false)) << "home plate: the runner of kind 4";
    EXPECT_EQ(nullptr, RunnerLookup::GetRunner(m_Controller, 1, false)) << "nobody heads for first";
    for (int32_t base : {0, 5, -1})
        EXPECT_EQ(nullptr, RunnerLookup::GetRunner(m_Controller, base, false)) << "base " << base;

    fromThird->m_Scored = true;
    EXPECT_EQ(nullptr, RunnerLookup::GetRunner(m_Controller, 4, false)) << "a runner already scoring is left out";
    EXPECT_EQ(fromThird, RunnerLookup::GetRunner(m_Controller, 4, true)) << "unless asked for";

    EXPECT_EQ(nullptr, RunnerLookup::GetRunner(nullptr, 2, false));
    m_Controller->m_Running = nullptr;
    EXPECT_EQ(nullptr, RunnerLookup::GetRunner(m_Controller, 2, false)) << "no base running";
    EXPECT_EQ(-1.0f, RunnerLookup::GetRunnerTimeRatio(m_Controller, 2));
    RunnerLookup::AdvanceRunnerMover(m_Controller, 2);
    EXPECT_EQ("", Log());
}

// First base: the runner recorded as heading there, else the batter-runner
// when he may still be counted on to run there.
TEST_F(RunnerLookupTest, AtFirstTheBatterRunnerCountsUnlessSentOnOrInAPlayFromTheHeldBall)
{
    struct Case
    {
        int32_t kind;
        bool flag;
        bool fromHold;
        bool found;
    };
    const Case cases[] = {
        {1, false, false, true}, {8, false, false, true}, {8, true, false, false}, {2, false, false, false},
        {9, false, false, false}, {1, false, true, false}, {8, false, true, false},
    };
    for (const Case& c : cases)
    {
        Mover* batter = AddRunner(10, c.kind);
        batter->m_Flag = c.flag;
        m_Group->m_PlayFromHold = c.fromHold;
        EXPECT_EQ(c.found ? batter : nullptr, RunnerLookup::GetRunner(m_Controller, 1, false))
            << "kind " << c.kind << " flag " << c.flag << " from hold " << c.fromHold;
    }

    // A runner recorded as heading to first is found even from the held ball.
    Mover* back = AddRunner(11, 5);
    Heads(11, 1);
    m_Group->m_PlayFromHold = true;
    EXPECT_EQ(back, RunnerLookup::GetRunner(m_Controller, 1, false));
}

TEST_F(RunnerLookupTest, TheTimeRatioIsTheRunnersTimeToTheBag)
{
    AddRunner(11, 2, Vector3(0, 1.2f, 28.5f), 4.0f);
    Heads(11, 2);
    EXPECT_FLOAT_EQ(2.5f, RunnerLookup::GetRunnerTimeRatio(m_Controller, 2)) << "10 m on the ground at 4 m/s";
    EXPECT_FLOAT_EQ(2.5f, m_Group->GetRunnerTimeRatio(2)) << "the group asks the lookup";
    EXPECT_EQ(-1.0f, RunnerLookup::GetRunnerTimeRatio(m_Controller, 3)) << "nobody runs to third";
    EXPECT_EQ(-1.0f, m_Group->GetRunnerTimeRatio(6));

    Mover* home = AddRunner(13, 4, Vector3(-9.55f, 0, 9.7f), 0.0f);
    EXPECT_EQ(FLT_MAX, RunnerLookup::GetRunnerTimeRatio(m_Controller, 4)) << "a runner without speed never gets there";
    home->get_Player()->m_Actor = nullptr;
    EXPECT_EQ(-1.0f, RunnerLookup::GetRunnerTimeRatio(m_Controller, 4)) << "nobody on the field to measure from";
}

TEST_F(RunnerLookupTest, AdvancingTellsTheRunningAndTheRunnerUnlessHeNoLongerReacts)
{
    Mover* runner = AddRunner(12, 3);
    Heads(12, 3);
    m_Group->AdvanceRunnerMover(3);
    EXPECT_EQ("throwTo(12,3) react(12) ", Log());

    Log().clear();
    runner->m_State = 10;
    RunnerLookup::AdvanceRunnerMover(m_Controller, 3);
    EXPECT_EQ("", Log()) << "run code 10: he does not react to throws";

    runner->m_State = 7;
    runner->m_Player = nullptr;
    RunnerLookup::AdvanceRunnerMover(m_Controller, 3);
    RunnerLookup::AdvanceRunnerMover(m_Controller, 2);
    EXPECT_EQ("", Log()) << "no player; nobody heading for second";
}

TEST_F(RunnerLookupTest, TheGroupFindsItsRunnersThroughTheLookup)
{
    Mover* runner = AddRunner(11, 2);
    Heads(11, 2);
    EXPECT_EQ(runner, m_Group->FindRunnerMover(2, false));
    EXPECT_EQ(nullptr, m_Group->FindRunnerMover(3, false));
}
}  // namespace
