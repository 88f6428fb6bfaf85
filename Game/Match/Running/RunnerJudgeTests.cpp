#include <cmath>
#include <gtest/gtest.h>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Data/MoverConstants.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
float g_RunnerJudgeDraw = 50.0f;
float RunnerJudgeTestDraw(float, float) { return g_RunnerJudgeDraw; }
float RunnerJudgeTestFlight(int32_t, float) { return 0.5f; }
float RunnerJudgeTestDelivery() { return 0.9f; }

class RunnerJudgeTest : public RunningTesting::RunningFixture
{
protected:
    Game::RunnerJudge* m_Judge = nullptr;

    void SetUp() override
    {
        RunningFixture::SetUp();
        m_Judge = m_Running->get_Judge();
        PitchTesting::InstallRandom();
        PitchTesting::Randoms().floatHook = &RunnerJudgeTestDraw;
        g_RunnerJudgeDraw = 50.0f;
    }
    void TearDown() override
    {
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        ScriptListClear(Game::SituationRuleTable::GetRows());
        ScriptListClear(Game::RunnerRuleTable::GetRows());
        RunningFixture::TearDown();
    }
    static float Distance(NuvexEngine::Vector3 a, NuvexEngine::Vector3 b)
    {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }
    static NuvexEngine::Vector3 Base(int32_t base) { return Game::MatchRandom::GetBasePosition(base); }
    // Seconds a runner of speed 8 needs between two bases.
    static float BaseRun() { return Distance(Base(1), Base(2)) / 8.0f; }
};

TEST_F(RunnerJudgeTest, RunTimeFromSpeedOrTheMoveOrThePath)
{
    EXPECT_EQ(-1.0f, m_Judge->GetRunTime(nullptr, false, Base(1), Base(2)));
    Game::FieldMover* first = AddRunner(11, 7.0f, {{6, 1.0f}});
    EXPECT_FLOAT_EQ(8.0f, Game::RunnerJudge::GetRunSpeed(first));
    EXPECT_FLOAT_EQ(BaseRun(), m_Judge->GetRunTime(first, true, Base(1), Base(2))) << "not moving: distance over speed";
    m_Running->SendRunnerToBase(first, 2, 0);
    Run(0.5f);
    const float remaining = first->GetRemainingTime();
    EXPECT_GT(remaining, 0.0f);
    EXPECT_FLOAT_EQ(remaining, m_Judge->GetRunTime(first, false, Base(1), Base(3)));
    EXPECT_EQ(-1.0f, m_Judge->GetRunTime(first, true, Base(1), Base(3))) << "no path";
    {
        // A rounding leg (kind 2) from first of the runner's own set: its
        // whole time at the runner's speed.
        Game::RunPathRow* leg = ScriptNew<Game::RunPathRow>();
        leg->m_Kind = 2;
        leg->m_StartBaseKey = leg->m_LegBase = 1;
        leg->m_Start = Base(1);
        leg->m_End = Base(2);
        leg->m_DistA0 = leg->m_DistA1 = 10.0f;
        Game::RunPathTable::get_Instance()->AddRow(leg);
        const float segments = Game::MoverConstants::Get(39);
        Game::MoverConstants::get_Instance()->Set(39, 8.0f);
        first->m_Paths = ScriptNew<Game::RunPathSet>();
        first->m_Paths->Build(0.0f, 0.0f, 8.0f);
        Game::RunPathTable::get_Instance()->Unload();
        Game::MoverConstants::get_Instance()->Set(39, segments);
    }
    const float pathTime = first->m_Paths->FindRow(2, 1, 1)->m_TotalTime;
    EXPECT_GT(pathTime, BaseRun() * 0.99f) << "the curve is no shorter than the straight leg";
    EXPECT_FLOAT_EQ(pathTime, m_Judge->GetRunTime(first, true, Base(1), Base(3)));
    EXPECT_EQ(-1.0f, Game::RunnerJudge::TimeForDistance(nullptr, 1.0f));
    EXPECT_EQ(-1.0f, Game::RunnerJudge::DistanceForTime(nullptr, 1.0f));
    EXPECT_FLOAT_EQ(2.0f, Game::RunnerJudge::TimeForDistance(first, 16.0f));
    EXPECT_FLOAT_EQ(16.0f, Game::RunnerJudge::DistanceForTime(first, 2.0f));
}

TEST_F(RunnerJudgeTest, ExtraBaseRaceBeatsTheThrowByAnyMarginAfterItsCredit)
{
    // Kind 1 from first (not moving): t1 = the run to second, credit
    // ability 6 (0 here).
    Game::FieldMover* first = AddRunner(11);
    first->m_Base = 1;
    const float run = BaseRun();
    struct Case
    {
        float throwTime;
        bool goes;
    };
    for (const Case& c : {Case{run + 0.01f, true}, Case{run, false}, Case{run - 0.5f, false}})
    {
        m_Throws[2] = c.throwTime;
        EXPECT_EQ(c.goes, m_Judge->CanAdvance(1, first, false, false)) << c.throwTime;
    }
    // The credit moves the line.
    (*first->get_Player()->m_Abilities->m_Derived)[6] = 1.0f;
    m_Throws[2] = run - 0.5f;
    EXPECT_TRUE(m_Judge->CanAdvance(1, first, false, false)) << "speed 9, credit 1";
    EXPECT_FALSE(m_Judge->CanAdvance(1, nullptr, false, false));
}

TEST_F(RunnerJudgeTest, NextBaseRaceAndItsFailures)
{
    m_State->m_Outs = 2;  // any code lets runners go on
    Game::FieldMover* second = AddRunner(12);
    m_Running->SendRunnerToBase(second, 3, 0);
    m_Throws[4] = 100.0f;
    m_ForcedAsked.clear();
    EXPECT_TRUE(m_Judge->CanAdvance(0, second, false, false));
    ASSERT_FALSE(m_ForcedAsked.empty());
    EXPECT_FALSE(m_ForcedAsked.back()) << "the runner's forced flag goes with the throw time";
    m_Throws[4] = 0.1f;
    EXPECT_FALSE(m_Judge->CanAdvance(0, second, false, false));

    // Past home: false, and the runner behind heading to the same base
    // turns back.
    Game::FieldMover* third = AddRunner(13);
    m_Running->SendRunnerToBase(third, 4, 0);
    second->m_TargetBase = 4;
    second->m_Kind = 4;
    second->m_Base = 3;
    second->SetForced(false);
    EXPECT_FALSE(m_Judge->CanAdvance(0, third, false, false));
    EXPECT_EQ(3, second->get_TargetBase()) << "sent back to the base it reached";
    EXPECT_EQ(11, second->get_State());

    // Outcome code without advance (one out, code 1).
    m_State->m_Outs = 1;
    m_Running->m_PlayCode = 1;
    Game::FieldMover* first = AddRunner(11);
    m_Throws[3] = 100.0f;
    EXPECT_FALSE(m_Judge->CanAdvance(0, first, false, false));
}

TEST_F(RunnerJudgeTest, GroundBallRaceShortcutsAndPositions)
{
    Occupy(7);
    EXPECT_TRUE(m_Judge->CanAdvance(2, Slot(3), false, true)) << "forced: no race";
    m_Running->Reset(false);
    Occupy(5);
    m_Throws[4] = 0.0f;
    m_State->m_Outs = 0;
    EXPECT_FALSE(m_Judge->CanAdvance(2, Slot(3), false, true)) << "no out yet: races and loses";
    m_State->m_Outs = 1;
    EXPECT_TRUE(m_Judge->CanAdvance(2, Slot(3), false, true)) << "first and third, one out";

    m_Running->Reset(false);
    Occupy(6);
    m_State->m_Outs = 0;
    m_Throws[3] = 100.0f;
    m_Throws[4] = 100.0f;
    EXPECT_TRUE(m_Judge->CanAdvance(2, Slot(3), false, true));
    EXPECT_FALSE(m_Judge->CanAdvance(2, Slot(2), false, true)) << "a runner on third not running home blocks second";
    Slot(3)->m_Kind = 4;
    EXPECT_TRUE(m_Judge->CanAdvance(2, Slot(2), false, true));
    // Not automatic: no race at all.
    m_Away->m_AutoPlay = 0;
    Slot(3)->m_Kind = 11;
    EXPECT_FALSE(m_Judge->CanAdvance(2, Slot(3), false, true));
    Game::RunnerJudge::s_AutoRunOption = [](Game::MatchTeam*) { return true; };
    EXPECT_TRUE(m_Judge->CanAdvance(2, Slot(3), false, true)) << "the auto-run option";
    // Credit: ability 8.
    m_Throws[4] = 0.2f;
    EXPECT_FALSE(m_Judge->CanAdvance(2, Slot(3), false, true));
    (*Slot(3)->get_Player()->m_Abilities->m_Derived)[8] = 10.0f;
    EXPECT_TRUE(m_Judge->CanAdvance(2, Slot(3), false, true));
}

TEST_F(RunnerJudgeTest, TagUpRaceNeedsASendCodeAndTheRunnersAhead)
{
    Occupy(6);
    m_Throws[3] = 100.0f;
    m_Throws[4] = 100.0f;
    for (int32_t code : {4, 5, 6, 7})
    {
        m_Running->m_PlayCode = code;
        EXPECT_EQ(code == 5 || code == 6, m_Judge->CanAdvance(3, Slot(3), false, true)) << code;
    }
    m_Running->m_PlayCode = 5;
    m_State->m_Foul = true;
    EXPECT_FALSE(m_Judge->CanAdvance(3, Slot(3), false, true)) << "runners held";
    m_State->m_Foul = false;
    Slot(2)->SetOnBase(false);
    EXPECT_FALSE(m_Judge->CanAdvance(3, Slot(2), false, true)) << "off its base without flagB";
    EXPECT_TRUE(m_Judge->CanAdvance(3, Slot(2), true, true));
    Slot(2)->SetOnBase(true);
    m_Throws[4] = 0.0f;
    EXPECT_FALSE(m_Judge->CanAdvance(3, Slot(2), false, true)) << "the runner on third cannot go";
    EXPECT_TRUE(Game::RunDecider::IsSendCode(nullptr, false, true, 6));
    EXPECT_FALSE(Game::RunDecider::IsSendCode(nullptr, false, false, 6));
    EXPECT_FALSE(Game::RunDecider::IsSendCode(nullptr, true, true, 5));
}

TEST_F(RunnerJudgeTest, CanTakeBaseCheckingAhead)
{
    Game::FieldMover* first = AddRunner(11);
    Game::FieldMover* second = AddRunner(12);
    EXPECT_TRUE(m_Judge->CanTakeBase(3, 4, true, true)) << "no runner";
    EXPECT_FALSE(m_Judge->CanTakeBase(1, 2, true, true)) << "second stands on it";
    EXPECT_TRUE(m_Judge->CanTakeBase(2, 3, true, true));
    second->SetStealStartTime(0.2f);
    EXPECT_FALSE(m_Judge->CanTakeBase(2, 3, true, true)) << "steal start set";
    second->SetStealStartTime(0.0f);
    second->SetMayRun(false);
    EXPECT_FALSE(m_Judge->CanTakeBase(2, 3, true, true));
    second->SetMayRun(true);
    m_State->m_Foul = true;
    EXPECT_FALSE(m_Judge->CanTakeBase(2, 3, true, true));
    m_State->m_Foul = false;
    second->SetCommitted(true);
    EXPECT_TRUE(m_Judge->CanTakeBase(2, 3, true, true));
    EXPECT_FALSE(second->get_Committed()) << "an empty base uncommits";
    EXPECT_FALSE(m_Judge->CanTakeBase(2, 2, true, true)) << "its own target";
    // Second is leaving: first may follow when second's race holds.
    m_State->m_Outs = 2;
    m_Running->SendRunnerToBase(second, 3, 0);
    m_Running->SetBaseOccupant(2, 12, false, true);
    m_Running->SetBaseTarget(12, 2, false);
    second->m_TargetBase = 2;
    m_Throws[3] = 100.0f;
    EXPECT_TRUE(m_Judge->CanTakeBase(1, 2, true, true));
    EXPECT_FALSE(m_Judge->CanTakeBase(1, 2, true, false)) << "without judging the runner ahead";
    (void)first;
}

TEST_F(RunnerJudgeTest, CanTakeBaseGoingBack)
{
    Game::FieldMover* first = AddRunner(11);
    first->m_Base = 1;
    first->m_Kind = 5;
    m_Running->SetBaseOccupant(0, 11, false, false);  // it left first
    EXPECT_FALSE(m_Judge->CanTakeBase(1, 1, false, false)) << "forced and not committed";
    first->SetCommitted(true);
    EXPECT_TRUE(m_Judge->CanTakeBase(1, 1, false, false)) << "base empty";
    first->m_Stealing = true;
    EXPECT_FALSE(m_Judge->CanTakeBase(1, 1, false, false));
    first->m_Stealing = false;
    // The batter-runner heading to first blocks unless held.
    AddRunner(10);
    m_Running->SetBaseOccupant(1, 11, false, false);
    m_Running->SetBaseTarget(10, 1, false);
    EXPECT_FALSE(m_Judge->CanTakeBase(1, 1, false, false));
    Slot(0)->SetHeld(true);
    EXPECT_TRUE(m_Judge->CanTakeBase(1, 1, false, false));
    EXPECT_EQ(-2, Game::RunnerJudge::SlotIndexOf(0));
    EXPECT_EQ(-1, Game::RunnerJudge::SlotIndexOf(5));
    EXPECT_EQ(3, Game::RunnerJudge::SlotIndexOf(13));
    EXPECT_EQ(-1, Game::RunnerJudge::SlotIndexOf(14));
}

TEST_F(RunnerJudgeTest, CodeAllowsAdvanceByCodeAndHandling)
{
    m_Controller->m_Ball = ScriptNew<Game::MatchBall>();
    Game::TrajectoryBuilder* trajectory = ScriptNew<Game::TrajectoryBuilder>();
    m_Controller->m_Ball->m_Trajectory = trajectory;
    for (int32_t code = 0; code <= 13; ++code)
    {
        m_Running->m_PlayCode = code;
        m_Running->m_BallFielded = false;
        const bool early = code == 2 || code == 6 || code == 8 || code == 9 || code == 10 || code == 11;
        EXPECT_EQ(early, m_Judge->CodeAllowsAdvance()) << code;
        m_Running->m_BallFielded = true;
        trajectory->m_FirstLandingPassed = false;
        EXPECT_EQ(code >= 9 && code <= 11, m_Judge->CodeAllowsAdvance()) << code;
        trajectory->m_FirstLandingPassed = true;
        EXPECT_EQ(early, m_Judge->CodeAllowsAdvance()) << code;
    }
    m_Running->m_PlayCode = 1;
    m_State->m_Outs = 2;
    EXPECT_TRUE(m_Judge->CodeAllowsAdvance());
}

TEST_F(RunnerJudgeTest, AutomaticDecisionOutsideAndInsideRelayPlay)
{
    m_Away->m_AutoPlay = 0;
    EXPECT_FALSE(m_Judge->IsAutoDecision(true, true));
    m_Away->m_AutoPlay = 1;
    EXPECT_TRUE(m_Judge->IsAutoDecision(false, false));
    Install(4, 0);
    m_Controller->m_ModeSlot->m_Kind = 4;
    ASSERT_TRUE(m_Controller->IsOnlineKind());
    EXPECT_TRUE(m_Judge->IsAutoDecision(true, false));
    EXPECT_FALSE(m_Judge->IsAutoDecision(false, true));
    m_State->m_AutoPlayAllowed = true;
    EXPECT_TRUE(m_Judge->IsAutoDecision(false, false));
    m_State->m_AutoPlayAllowed = false;
    EXPECT_FALSE(m_Judge->IsAutoDecision(false, false));
}

TEST_F(RunnerJudgeTest, NearNextBaseIsStrictAtBothDistances)
{
    ActorTesting::FillTable<Game::RunningTuning>({{10, 5.0f}, {11, 3.0f}}, 20);
    Game::FieldMover* first = AddRunner(11);
    const NuvexEngine::Vector3 to = Base(2), from = Base(1);
    const float length = Distance(from, to);
    auto at = [&](float metresFromSecond) {
        const float t = 1.0f - metresFromSecond / length;
        first->set_FieldPoint(NuvexEngine::Vector3(from.x + (to.x - from.x) * t, 0.0f, from.z + (to.z - from.z) * t));
    };
    at(3.0f);
    EXPECT_FALSE(Game::RunnerJudge::IsNearNextBase(first, true));
    at(2.9f);
    EXPECT_TRUE(Game::RunnerJudge::IsNearNextBase(first, true));
    at(5.0f);
    EXPECT_FALSE(Game::RunnerJudge::IsNearNextBase(first, false));
    at(5.1f);
    EXPECT_TRUE(Game::RunnerJudge::IsNearNextBase(first, false));
    EXPECT_FALSE(Game::RunnerJudge::IsNearNextBase(nullptr, true));
}

TEST_F(RunnerJudgeTest, CommandRunnerForwardAndBack)
{
    ActorTesting::FillTable<Game::RunningTuning>({{10, 5.0f}, {11, 3.0f}}, 20);
    Game::FieldMover* first = AddRunner(11);
    m_Running->CountRunners(0);
    m_Judge->CommandRunner(2, true);
    EXPECT_EQ(7, first->get_State()) << "standing on first, sent to second";
    EXPECT_EQ(2, first->get_TargetBase());
    // Far from second: the user sends it back.
    m_Judge->CommandRunner(1, false);
    EXPECT_EQ(1, first->get_TargetBase()) << "committed back";
    EXPECT_EQ(11, first->get_State());
    // A runner with a hold mark ignores a forward command.
    Game::FieldMover* third = AddRunner(13);
    third->SetHoldMark(true);
    m_Judge->CommandRunner(4, true);
    EXPECT_EQ(1, third->get_State());
    // Running to third, still far away: not accepted.
    Game::FieldMover* second = AddRunner(12);
    m_Running->HideRunner(13);
    m_Running->SetBaseOccupant(0, 13, false, false);
    m_Running->SendRunnerToBase(second, 3, 0);
    m_Judge->CommandRunner(4, true);
    EXPECT_EQ(3, second->get_TargetBase());
}

TEST_F(RunnerJudgeTest, ArrivalsCountTheRunWhenTheBatterIsSafe)
{
    m_State->m_SituationCode = 6;
    Game::FieldMover* batter = AddRunner(10);
    Game::FieldMover* third = AddRunner(13);
    third->m_Base = 4;
    // Batter still on its way: the run waits.
    batter->SetOnBase(false);
    EXPECT_TRUE(m_Judge->OnRunnerArrived(third));
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(13, m_Running->GetPendingArrival(3));
    EXPECT_FALSE(third->get_Scores());
    // The batter reaches first safely: its arrival, then the held run.
    third->m_Kind = 12;
    batter->SetOnBase(true);
    EXPECT_TRUE(m_Judge->OnRunnerArrived(batter));
    EXPECT_EQ((std::vector<int32_t>{310, 313}), m_Events);
    EXPECT_TRUE(third->get_Scores());
    EXPECT_EQ(12, third->get_Kind());
    EXPECT_EQ(0, m_Running->GetPendingArrival(3));

    // Batter out: the run counts at once.
    m_Events.clear();
    third->SetScores(false);
    batter->m_Out = true;
    EXPECT_TRUE(m_Judge->OnRunnerArrived(third));
    EXPECT_TRUE(third->get_Scores());
    EXPECT_EQ((std::vector<int32_t>{313}), m_Events);
    // Three out: nothing.
    m_Events.clear();
    m_State->m_Outs = 3;
    EXPECT_FALSE(m_Judge->OnRunnerArrived(third));
    EXPECT_TRUE(m_Events.empty());
    EXPECT_FALSE(m_Judge->OnRunnerArrived(nullptr));
}

TEST_F(RunnerJudgeTest, ArrivalsByTheSituationCode)
{
    Game::FieldMover* first = AddRunner(11);
    struct Case
    {
        int32_t situation;
        bool mute;
        bool answer;
        size_t events;
    };
    for (const Case& c : {Case{11, false, true, 0}, Case{3, false, true, 0}, Case{0, false, false, 1}, Case{2, true, true, 0}})
    {
        m_Events.clear();
        m_State->m_SituationCode = c.situation;
        m_State->m_ThrowPending = c.mute;
        EXPECT_EQ(c.answer, m_Judge->OnRunnerArrived(first)) << c.situation;
        EXPECT_EQ(c.events, m_Events.size()) << c.situation;
    }
    m_State->m_SituationCode = 4;
    first->SetForced(true);
    EXPECT_TRUE(m_Judge->CheckSituation(first, false));
    first->SetForced(false);
    EXPECT_FALSE(m_Judge->CheckSituation(first, false));
    first->m_Out = true;
    EXPECT_FALSE(m_Judge->CheckSituation(first, true));
}

TEST_F(RunnerJudgeTest, MayScoreAndTheDecidedGame)
{
    Game::FieldMover* third = AddRunner(13);
    third->m_Base = 3;
    EXPECT_FALSE(m_Judge->MayScore(third)) << "not home yet";
    third->m_Base = 4;
    EXPECT_TRUE(m_Judge->MayScore(third));
    m_State->SetInning(9);
    m_State->SetHalf(1);
    m_State->AddRuns(1, 1);
    EXPECT_FALSE(m_Judge->MayScore(third)) << "the home side leads while it bats in the ninth";
    m_State->SetHalf(0);
    EXPECT_TRUE(m_Judge->MayScore(third));
    third->m_Out = true;
    EXPECT_FALSE(m_Judge->MayScore(third));
    third->m_Out = false;
    m_State->m_Outs = 3;
    EXPECT_FALSE(m_Judge->MayScore(third));
}

TEST_F(RunnerJudgeTest, GameDecidedCountsScoringRunnersWhenAsked)
{
    Game::RunDecider* decider = m_Running->get_Decider();
    Game::FieldMover* third = AddRunner(13);
    third->SetScores(true);
    m_State->SetInning(9);
    m_State->SetHalf(1);
    EXPECT_TRUE(decider->IsGameDecided(true));
    EXPECT_FALSE(decider->IsGameDecided(false));
    m_State->SetHalf(0);
    EXPECT_FALSE(decider->IsGameDecided(true));
    m_State->SetInning(8);
    m_State->SetHalf(1);
    EXPECT_FALSE(decider->IsGameDecided(true));
}

TEST_F(RunnerJudgeTest, ReleasePendingArrivalsAnnouncesThemOnce)
{
    Game::FieldMover* second = AddRunner(12);
    Game::FieldMover* third = AddRunner(13);
    third->m_Kind = 12;
    second->m_Kind = 11;
    m_Running->AddPendingArrival(13);
    m_Running->AddPendingArrival(12);
    m_Running->AddPendingArrival(0);
    m_Judge->ReleasePendingArrivals();
    EXPECT_EQ((std::vector<int32_t>{312, 313}), m_Events);
    EXPECT_TRUE(third->get_Scores());
    EXPECT_FALSE(second->get_Scores());
    EXPECT_EQ(12, third->get_Kind()) << "restored";
    EXPECT_EQ(11, second->get_Kind());
    m_Events.clear();
    m_Judge->ReleasePendingArrivals();
    EXPECT_TRUE(m_Events.empty());
}

TEST_F(RunnerJudgeTest, ForcedFlagsFromTheOccupancy)
{
    struct Case
    {
        int32_t code;
        bool first, second, third;
    };
    for (const Case& c : {Case{7, true, true, true}, Case{6, false, false, false}, Case{5, true, false, false}, Case{4, true, true, false},
             Case{3, false, false, false}})
    {
        m_Running->Reset(false);
        Occupy(c.code);
        AddRunner(10);
        m_Judge->UpdateForcedFlags();
        EXPECT_TRUE(Slot(0)->get_Forced()) << c.code;
        if (Slot(1) != nullptr)
            EXPECT_EQ(c.first, Slot(1)->get_Forced()) << c.code;
        if (Slot(2) != nullptr)
            EXPECT_EQ(c.second, Slot(2)->get_Forced()) << c.code;
        if (Slot(3) != nullptr)
            EXPECT_EQ(c.third, Slot(3)->get_Forced()) << c.code;
    }
}

TEST_F(RunnerJudgeTest, ForcedFlagsAfterAnOutOrASafeArrival)
{
    Occupy(7);
    AddRunner(10);
    m_Judge->UpdateForcedFlags();
    // The runner on first out on a force: the runners ahead are no longer forced.
    Slot(1)->m_Out = true;
    m_Judge->UpdateForcedAfterOut(11, true);
    EXPECT_FALSE(Slot(2)->get_Forced());
    EXPECT_FALSE(Slot(3)->get_Forced());
    EXPECT_TRUE(Slot(0)->get_Forced()) << "the batter-runner is not out";
    Slot(0)->m_Out = true;
    m_Judge->UpdateForcedAfterOut(12, true);
    EXPECT_TRUE(Slot(0)->get_Forced()) << "second was not forced: nothing below changes";
    Slot(2)->SetForced(true);
    m_Judge->UpdateForcedAfterOut(12, true);
    EXPECT_FALSE(Slot(0)->get_Forced());
    EXPECT_FALSE(Slot(1)->get_Forced());

    // Safe: forced when everyone below is on and not out, it advances one base.
    m_Running->Reset(false);
    Occupy(4);
    AddRunner(10);
    Slot(2)->m_Advancing = true;
    Slot(2)->m_TargetBase = 3;
    m_Judge->UpdateForcedAfterOut(12, false);
    EXPECT_TRUE(Slot(2)->get_Forced());
    Slot(2)->m_Stealing = true;
    m_Judge->UpdateForcedAfterOut(12, false);
    EXPECT_FALSE(Slot(2)->get_Forced());
    Slot(2)->m_Stealing = false;
    Slot(1)->m_Out = true;
    m_Judge->UpdateForcedAfterOut(12, false);
    EXPECT_FALSE(Slot(2)->get_Forced());
}

TEST_F(RunnerJudgeTest, LeadOffPlaceAndPoint)
{
    ActorTesting::FillTable<Game::RunningTuning>({{8, 4.0f}, {9, 3.0f}}, 20);
    Game::FieldMover* first = AddRunner(11, 8.0f, {{10, 2.0f}, {11, 0.5f}});
    m_Judge->PlaceLeadOff(1);
    EXPECT_FLOAT_EQ(3.5f, first->get_LeadDistance());
    EXPECT_NEAR(3.5f, Distance(Base(1), first->get_FieldPoint()), 1e-4f);
    EXPECT_LT(Distance(first->get_FieldPoint(), Base(2)), Distance(Base(1), Base(2)));
    first->m_TargetBase = 2;
    const NuvexEngine::Vector3 point = m_Judge->GetLeadOffPoint(first);
    EXPECT_NEAR(6.0f, Distance(Base(1), point), 1e-4f);
    EXPECT_NEAR(Distance(Base(1), Base(2)) - 6.0f, Distance(point, Base(2)), 1e-3f);
    const NuvexEngine::Vector3 none = m_Judge->GetLeadOffPoint(nullptr);
    EXPECT_EQ(0.0f, none.x + none.y + none.z);
    m_Judge->PlaceLeadOff(3);
}

TEST_F(RunnerJudgeTest, SafetyMarginAgainstTheThrow)
{
    Game::FieldMover* first = AddRunner(11);
    m_Throws[2] = 5.0f;
    EXPECT_FLOAT_EQ(5.0f, m_Judge->GetSafetyMargin(first)) << "on its base, not moving";
    first->m_Base = 2;
    first->set_FieldPoint(Base(2));
    // Off its starting base the margin takes the throw of the base after
    // reached + 1 (ThrowTimeToNextBase (reached + 1)).
    m_Throws[4] = 6.0f;
    EXPECT_FLOAT_EQ(6.0f - BaseRun(), m_Judge->GetSafetyMargin(first));
    EXPECT_EQ(0.0f, m_Judge->GetSafetyMargin(nullptr));
}

TEST_F(RunnerJudgeTest, StealOrdersThatCannotBeCarriedOutAreDropped)
{
    Game::StealOrders* orders = m_State->m_Steals;
    struct Case
    {
        int32_t code;
        bool go1, go2, go3;
        bool after1, after2;
    };
    for (const Case& c : {Case{7, true, true, false, false, false}, Case{7, true, true, true, true, true}, Case{4, true, false, false, false, false},
             Case{5, true, false, false, true, false}, Case{6, false, true, false, false, false}})
    {
        m_Running->Reset(false);
        Occupy(c.code);
        orders->Clear();
        orders->SetGo(1, c.go1);
        orders->SetJump(1, 0.3f);
        orders->SetGo(2, c.go2);
        orders->SetGo(3, c.go3);
        m_Judge->ValidateStealOrders();
        EXPECT_EQ(c.after1, orders->GetGo(1)) << c.code << c.go1 << c.go2 << c.go3;
        EXPECT_EQ(c.after2, orders->GetGo(2)) << c.code << c.go1 << c.go2 << c.go3;
        EXPECT_EQ(c.go1 && !c.after1 ? 0.0f : 0.3f, orders->GetJump(1));
    }
}

TEST_F(RunnerJudgeTest, StealStartNeedsTheRunnerToBeLateBackAndTheDraw)
{
    ActorTesting::FillTable<Game::RunningTuning>({{17, 40.0f}, {18, 0.5f}}, 20);
    Game::FieldMover* first = AddRunner(11, 8.0f, {{15, 10.0f}, {17, 0.0f}});
    first->SetLeadOff(8.0f);  // one second back to first
    const float defence = Game::FieldingConstants::Get(23) + 0.1f;
    m_Throws[2] = 1.5f - defence;  // back 1 + 0.5 = 1.5: at most the defence -> no start
    EXPECT_FALSE(m_Judge->ShouldStartSteal(first, true));
    m_Throws[2] = 1.4f - defence;
    g_RunnerJudgeDraw = 50.0f;
    EXPECT_TRUE(m_Judge->ShouldStartSteal(first, true)) << "50 <= 40 + 10";
    g_RunnerJudgeDraw = 50.5f;
    EXPECT_FALSE(m_Judge->ShouldStartSteal(first, true));
    EXPECT_FALSE(m_Judge->ShouldStartSteal(first, false));
}

class RunnerJudgeStealTest : public RunnerJudgeTest
{
protected:
    Game::FieldMover* m_Runner = nullptr;

    void SetUp() override
    {
        RunnerJudgeTest::SetUp();
        ActorTesting::FillTable<Game::RunningTuning>({{12, 0.5f}, {15, 0.0f}}, 20);
        m_Runner = AddRunner(11);
        m_Defense->m_Pitcher = NewPlayer(1);
        for (int32_t slot = 0; slot < Game::PlayerAbilities::kSlotCount; ++slot)
            (*m_Defense->m_Pitcher->m_Abilities->m_Slots)[slot] = ScriptNew<Game::AbilitySlot>();
        m_Defense->m_Catcher = NewPlayer(2);
        Game::RunnerJudge::s_PitchFlightTime = &RunnerJudgeTestFlight;
        Game::RunnerJudge::s_DeliveryTime = &RunnerJudgeTestDelivery;
    }
    // The catcher's throw making the margin run - (delivery + throw) exact.
    void SetMargin(float margin)
    {
        const float run = BaseRun();
        const float delivery = 0.9f + 1.1f * 0.5f;
        m_Fielders->m_CatcherThrow = run - margin - delivery - Game::FieldingConstants::Get(23) - 0.1f;
    }
    void AddSituation(int32_t id, int32_t outs, int32_t balls, int32_t strikes, int32_t scoreCode, int32_t minLead, int32_t maxLead)
    {
        Game::SituationRule* rule = ScriptNew<Game::SituationRule>();
        rule->m_Value = id;
        rule->m_Bases = 1;
        rule->m_Outs = outs;
        rule->m_Balls = balls;
        rule->m_Strikes = strikes;
        rule->m_ScoreCode = scoreCode;
        rule->m_MinLead = minLead;
        rule->m_MaxLead = maxLead;
        ScriptListAdd(Game::SituationRuleTable::GetRows(), rule);
    }
    void AddChance(int32_t category, int32_t situation, float low, float high)
    {
        Game::RunnerRule* rule = ScriptNew<Game::RunnerRule>();
        rule->m_KeyA = 1;
        rule->m_KeyB = category;
        rule->m_KeyC = situation;
        rule->m_ChanceLow = low;
        rule->m_ChanceHigh = high;
        ScriptListAdd(Game::RunnerRuleTable::GetRows(), rule);
    }
};

TEST_F(RunnerJudgeStealTest, MarginCategoriesAtTheBandEdges)
{
    EXPECT_EQ(1, Game::RunnerJudge::StealCategory(-0.5f, 0.5f));
    EXPECT_EQ(2, Game::RunnerJudge::StealCategory(0.5f, 0.5f));
    EXPECT_EQ(0, Game::RunnerJudge::StealCategory(0.49f, 0.5f));
    EXPECT_EQ(0, Game::RunnerJudge::StealCategory(-0.49f, 0.5f));
    // Through the decision: each category has its own chance row.
    AddSituation(40, -1, -1, -1, -1, -1, -1);
    AddChance(0, 40, 0.0f, 0.0f);
    AddChance(1, 40, 0.0f, 1.0f);
    AddChance(2, 40, 1.0f, 0.0f);
    g_RunnerJudgeDraw = 50.0f;
    SetMargin(-1.0f);
    EXPECT_TRUE(m_Judge->DecideSteal(11)) << "clearly early: category 1";
    SetMargin(1.0f);
    EXPECT_FALSE(m_Judge->DecideSteal(11)) << "category 2 decides by its high probability, 0";
    SetMargin(0.0f);
    EXPECT_FALSE(m_Judge->DecideSteal(11));
}

TEST_F(RunnerJudgeStealTest, TwoOutFullCountLooksUpTheSituationWithMinusOnes)
{
    SetMargin(-1.0f);
    SetCount(2, 3, 2);
    // Only a row with score state -1 and lead -1 to -1 matches.
    AddSituation(7, 2, 3, 2, 0, 0, 0);
    AddSituation(8, 2, 3, 2, -1, -1, -1);
    AddChance(1, 8, 1.0f, 1.0f);
    AddChance(-1, 7, 1.0f, 1.0f);
    EXPECT_FALSE(m_Judge->DecideSteal(11)) << "category -1 with situation 8 has no row";
    AddChance(-1, 8, 0.0f, 1.0f);
    EXPECT_TRUE(m_Judge->DecideSteal(11));
}

TEST_F(RunnerJudgeStealTest, ScoreStateFromTheRunnersSide)
{
    SetMargin(-1.0f);
    m_State->AddRuns(2, 1);  // the home side leads by 2
    AddSituation(11, -1, -1, -1, 2, -2, -2);  // trailing by 2
    AddSituation(12, -1, -1, -1, 1, 2, 2);    // leading by 2
    AddChance(1, 11, 0.0f, 1.0f);
    EXPECT_TRUE(m_Judge->DecideSteal(11)) << "an away runner trails by 2";
    m_Runner->get_Player()->m_Side = 1;
    EXPECT_FALSE(m_Judge->DecideSteal(11)) << "a home runner leads: situation 12 has no chance row";
    EXPECT_FALSE(m_Judge->DecideSteal(12)) << "no runner";
    ScriptListClear(Game::SituationRuleTable::GetRows());
    EXPECT_FALSE(m_Judge->DecideSteal(11)) << "no situation";
}

TEST_F(RunnerJudgeTest, CancelStealWithdrawsTheOrderAndTheTarget)
{
    Game::RunDecider* decider = m_Running->get_Decider();
    Game::FieldMover* first = AddRunner(11);
    EXPECT_TRUE(decider->CancelSteal(nullptr, true));
    EXPECT_TRUE(decider->CancelSteal(first, true)) << "not stealing";
    m_State->m_Steals->SetGo(1, true);
    m_State->m_Steals->SetJump(1, 0.2f);
    first->m_Stealing = true;
    first->m_TargetBase = 2;
    first->m_Kind = 2;
    m_Running->SetBaseTarget(11, 2, false);
    EXPECT_FALSE(decider->CancelSteal(first, false));
    EXPECT_FALSE(m_State->m_Steals->GetGo(1));
    EXPECT_EQ(0.0f, m_State->m_Steals->GetJump(1));
    EXPECT_EQ(-1, m_Running->IndexOfBaseTarget(11));
    EXPECT_EQ(2, first->get_TargetBase()) << "not resent";
    EXPECT_FALSE(decider->CancelSteal(first, true));
    EXPECT_EQ(1, first->get_TargetBase());
    EXPECT_EQ(11, first->get_State());
}
}  // namespace
