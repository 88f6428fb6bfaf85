#include <gtest/gtest.h>
#include <cmath>
#include "Game/Data/MoverConstants.h"
#include "Game/Data/RunPathTable.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Running/PathMove.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"

namespace
{
using Game::FieldMover;
using Game::MatchRandom;
using Game::MoverConstants;
using NuvexEngine::Vector3;

float FieldMoverTestDistance(Vector3 a, Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The lead calls the presentation hooks receive: "time:index:argument" and
// "follow:base:time".
std::vector<std::string>* g_FieldMoverTestHooks = nullptr;

float FieldMoverTestLeadTime(Game::MatchController*, int32_t index, int32_t argument)
{
    g_FieldMoverTestHooks->push_back("time:" + std::to_string(index) + ":" + std::to_string(argument));
    return index == 70 ? 1.25f : 0.75f;
}

void FieldMoverTestFollow(Game::MatchController*, int32_t base, float time)
{
    char text[64];
    std::snprintf(text, sizeof(text), "follow:%d:%.2f", base, time);
    g_FieldMoverTestHooks->push_back(text);
}

class FieldMoverTest : public RunningTesting::RunningFixture
{
protected:
    std::vector<std::string> m_Hooks;

    void SetUp() override
    {
        RunningFixture::SetUp();
        PitchTesting::InstallRandom();  // every even draw comes out true
        Game::RunPathTable::get_Instance()->Unload();
        g_FieldMoverTestHooks = &m_Hooks;
        FieldMover::s_LeadTime = &FieldMoverTestLeadTime;
        FieldMover::s_FollowBase = &FieldMoverTestFollow;
    }
    void TearDown() override
    {
        FieldMover::s_LeadTime = nullptr;
        FieldMover::s_FollowBase = nullptr;
        g_FieldMoverTestHooks = nullptr;
        Game::RunPathTable::get_Instance()->Unload();
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        RunningFixture::TearDown();
    }
    // A rounding leg (kind 2) of the runner on first from first to second,
    // and the mover's path set built from it.
    void AddRoundingLeg(FieldMover* mover)
    {
        Game::RunPathRow* row = ScriptNew<Game::RunPathRow>();
        row->m_Kind = 2;
        row->m_StartBaseKey = 1;
        row->m_LegBase = 1;
        row->m_Start = MatchRandom::GetBasePosition(1);
        row->m_End = MatchRandom::GetBasePosition(2);
        row->m_AngleA0 = row->m_AngleA1 = -20.0f;
        row->m_DistA0 = row->m_DistA1 = 12.0f;
        row->m_AngleB0 = row->m_AngleB1 = -10.0f;
        row->m_DistB0 = row->m_DistB1 = 4.0f;
        Game::RunPathTable::get_Instance()->AddRow(row);
        mover->m_Paths = ScriptNew<Game::RunPathSet>();
        mover->m_Paths->Build(0.0f, 0.0f, 8.0f);
    }
};

TEST_F(FieldMoverTest, InitWithoutAnActorMakesOnlyTheTimerAndTheMoverIgnoresStateChanges)
{
    Game::MatchPlayer* player = NewPlayer(11);
    FieldMover* mover = ScriptNew<FieldMover>();
    player->m_Mover = mover;
    mover->Init(player);
    EXPECT_EQ(m_Controller, mover->get_Controller());
    EXPECT_EQ(player, mover->get_Player());
    ASSERT_NE(nullptr, mover->get_Timer());
    EXPECT_EQ(nullptr, mover->get_AnimDriver());
    EXPECT_EQ(nullptr, mover->get_Straight());
    EXPECT_EQ(nullptr, mover->get_Path());
    EXPECT_EQ(nullptr, mover->get_Paths());
    mover->ChangeState(1, true);
    EXPECT_EQ(0, mover->get_State()) << "no driver: every change is ignored";
}

TEST_F(FieldMoverTest, InitWithAnActorBuildsTheMovesTheDriverAndThePathSetForTheRunnersSpeed)
{
    Game::MatchPlayer* player = NewPlayer(12, 7.5f, {{6, 0.5f}, {12, 0.3f}});
    player->m_Actor = Game::MatchNew<Game::PlayerActor>(player);
    FieldMover* mover = ScriptNew<FieldMover>();
    player->m_Mover = mover;
    mover->Init(player);
    ASSERT_NE(nullptr, mover->get_AnimDriver());
    EXPECT_EQ(mover, mover->get_AnimDriver()->get_Mover());
    EXPECT_EQ(m_Controller, mover->get_AnimDriver()->get_Controller());
    EXPECT_EQ(m_Running, mover->get_AnimDriver()->get_BaseRunning());
    ASSERT_NE(nullptr, mover->get_Straight());
    ASSERT_NE(nullptr, mover->get_Path());
    ASSERT_NE(nullptr, mover->get_Paths());
    EXPECT_FLOAT_EQ(8.0f, mover->get_Paths()->get_Speed()) << "ability 1 + ability 6";
    EXPECT_FLOAT_EQ(0.3f, mover->get_Paths()->get_RatioA()) << "ability 12";
    EXPECT_FLOAT_EQ(MoverConstants::Get(41), mover->get_Paths()->get_RatioB());
    mover->ChangeState(1, false);
    EXPECT_EQ(1, mover->get_State());
}

TEST_F(FieldMoverTest, ChangeStateIgnoresNonRunnersAndTheSameStateWithoutForce)
{
    FieldMover* mover = AddRunner(11);
    ASSERT_EQ(1, mover->get_State());
    mover->ChangeState(11, false);
    ASSERT_EQ(11, mover->get_State());
    mover->Step(0.25f);
    mover->Step(0.25f);
    EXPECT_FLOAT_EQ(0.5f, mover->get_Timer()->get_Elapsed());
    mover->ChangeState(11, false);
    EXPECT_FLOAT_EQ(0.5f, mover->get_Timer()->get_Elapsed()) << "the same state without force does nothing";
    mover->ChangeState(11, true);
    EXPECT_FLOAT_EQ(0.0f, mover->get_Timer()->get_Elapsed()) << "forced: exit and entry again, the timer restarted";
    EXPECT_TRUE(mover->get_Timer()->get_Running());

    mover->get_Player()->m_Position = 5;
    mover->ChangeState(2, true);
    EXPECT_EQ(11, mover->get_State()) << "no longer a runner";
}

TEST_F(FieldMoverTest, FixedStepUpdatesTheStateThenAdvancesOnlyARunningTimer)
{
    FieldMover* mover = AddRunner(11);
    mover->ChangeState(2, false);
    mover->get_Timer()->Start(false);
    mover->Step(0.1f);
    EXPECT_FLOAT_EQ(0.0f, mover->get_Timer()->get_Elapsed()) << "stopped: unchanged";
    mover->SetClock(1.0f);
    mover->Step(0.25f);
    EXPECT_FLOAT_EQ(1.25f, mover->get_Clock());

    // A state's update runs before the time moves on: the hesitation ends
    // on the first step whose elapsed time is already past its pause.
    mover->ChangeState(11, false);
    mover->SetTimerElapsed(MoverConstants::Get(35));
    mover->Step(0.1f);
    EXPECT_EQ(11, mover->get_State()) << "not yet past the pause when the update ran";
    mover->Step(0.1f);
    EXPECT_EQ(7, mover->get_State());
}

TEST_F(FieldMoverTest, StartRunModesAndTheFallbackToTheStraightMove)
{
    FieldMover* mover = AddRunner(11, 8.0f);
    const Vector3 from = MatchRandom::GetBasePosition(1);
    const Vector3 to = MatchRandom::GetBasePosition(2);
    mover->StartRun(0, true, from, to);
    ASSERT_EQ(mover->get_Straight(), mover->get_CurrentMove());
    EXPECT_FLOAT_EQ(FieldMoverTestDistance(from, to) / 8.0f, mover->get_Straight()->GetDuration());
    EXPECT_FALSE(mover->CurrentMoveIsPath());
    EXPECT_TRUE(mover->get_Timer()->get_Running());

    // Mode 1 without a row keeps the move under way unchanged.
    mover->get_Straight()->m_Duration = 9.0f;
    mover->StartRun(1, true, from, to);
    EXPECT_EQ(mover->get_Straight(), mover->get_CurrentMove());
    EXPECT_FLOAT_EQ(9.0f, mover->get_Straight()->GetDuration());

    // Without a row and without a move, mode 1 runs straight.
    mover->m_CurrentMove = nullptr;
    mover->StartRun(1, true, from, to);
    EXPECT_EQ(mover->get_Straight(), mover->get_CurrentMove());
    EXPECT_FLOAT_EQ(FieldMoverTestDistance(from, to) / 8.0f, mover->get_Straight()->GetDuration());

    // With the rounding row the path move runs it.
    AddRoundingLeg(mover);
    mover->StartRun(1, true, from, to);
    ASSERT_EQ(mover->get_Path(), mover->get_CurrentMove());
    EXPECT_TRUE(mover->CurrentMoveIsPath());
    EXPECT_FALSE(mover->get_Straight()->get_IsPath());
    ASSERT_NE(nullptr, mover->get_Path()->get_Row());
    EXPECT_EQ(1, mover->get_Path()->get_Row()->m_LegBase);
    EXPECT_FLOAT_EQ(0.0f, mover->get_Timer()->get_Elapsed());
}

TEST_F(FieldMoverTest, ChoosePathByStartBasePlayCodeAndTime)
{
    FieldMover* third = AddRunner(13);
    FieldMover* first = AddRunner(11, 8.0f);
    struct Case
    {
        int32_t code;
        bool straight;
        int32_t kind;
    };
    const Case cases[] = {{0, true, 0}, {5, true, 0}, {7, true, 0}, {8, true, 0}, {13, true, 0},
                          {9, true, 1}, {12, false, 2}, {14, false, 3}};
    for (const Case& c : cases)
    {
        m_Running->set_PlayCode(c.code);
        int32_t kind = -1;
        EXPECT_EQ(c.straight, first->ChoosePath(kind)) << c.code;
        EXPECT_EQ(c.kind, kind) << c.code;
        kind = -1;
        EXPECT_TRUE(third->ChoosePath(kind)) << "from third always straight, code " << c.code;
        EXPECT_EQ(0, kind);
    }
    // By time, heading for second: the ball to third against the run to
    // second and half the run on (27.0 / 8 x 1.5 = 5.06 s).
    first->m_TargetBase = 2;
    for (int32_t code : {6, 10, 11})
    {
        m_Running->set_PlayCode(code);
        int32_t kind = -1;
        m_Throws[4] = 4.0f;
        EXPECT_TRUE(first->ChoosePath(kind)) << "the ball is quicker: he stops, code " << code;
        EXPECT_EQ(0, kind);
        m_Throws[4] = 5.5f;
        EXPECT_FALSE(first->ChoosePath(kind)) << "he rounds the base, code " << code;
        EXPECT_EQ(2, kind);
    }
    // A runner already on a path keeps rounding.
    AddRoundingLeg(first);
    first->StartRun(1, true, MatchRandom::GetBasePosition(1), MatchRandom::GetBasePosition(2));
    m_Throws[4] = 1.0f;
    int32_t kind = -1;
    EXPECT_FALSE(first->ChoosePath(kind));
    EXPECT_EQ(2, kind);
}

TEST_F(FieldMoverTest, SetTargetFourCases)
{
    FieldMover* second = AddRunner(12);
    struct Case
    {
        int32_t current, next, goal;
        bool advancing;
        int32_t base;
        bool force;
        int32_t wantNext, wantGoal;
        const char* what;
    };
    const Case cases[] = {
        {2, 3, 3, true, 4, true, 4, 4, "force sets both"},
        {2, 3, 3, true, 4, false, 3, 4, "between bases going on: only the goal"},
        {2, 3, 3, false, 2, false, 2, 2, "between bases going back: both"},
        {2, 2, 2, true, 0, false, 2, 2, "standing: raised to the start base"},
        {2, 2, 2, true, 3, false, 3, 3, "standing: both"},
    };
    for (const Case& c : cases)
    {
        second->m_Base = c.current;
        second->m_TargetBase = c.next;
        second->m_AssignedBase = c.goal;
        second->m_Advancing = c.advancing;
        second->SetTarget(c.base, c.force);
        EXPECT_EQ(c.wantNext, second->get_TargetBase()) << c.what;
        EXPECT_EQ(c.wantGoal, second->get_AssignedBase()) << c.what;
    }
}

TEST_F(FieldMoverTest, ResetOnBaseSetsLegsAndFlagsAndKeepsForced)
{
    for (int32_t position : {11, 12, 13})
    {
        FieldMover* mover = AddRunner(position);
        mover->m_Base = mover->m_TargetBase = mover->m_AssignedBase = 4;
        mover->m_Kind = 3;
        mover->m_Advancing = mover->m_OnBase = mover->m_MayRun = false;
        mover->m_Stealing = mover->m_Flag = mover->m_Committed = mover->m_Scored = mover->m_Awarded = true;
        mover->m_Forced = true;
        mover->m_StealStartTime = 2.0f;
        mover->get_AnimDriver()->m_TriggerDistance = 3.0f;
        mover->get_AnimDriver()->m_Arrived = true;
        mover->ResetOnBase();
        const int32_t start = position - 10;
        EXPECT_EQ(start, mover->get_ReachedBase());
        EXPECT_EQ(start, mover->get_TargetBase());
        EXPECT_EQ(start, mover->get_AssignedBase());
        EXPECT_EQ(position - 2, mover->get_RunLeg());
        EXPECT_TRUE(mover->get_Advancing() && mover->get_OnBase() && mover->get_MayRun() && mover->get_StateEntered());
        EXPECT_FALSE(mover->get_Stealing() || mover->get_Flag() || mover->get_Committed() || mover->get_Scores() || mover->get_Awarded());
        EXPECT_TRUE(mover->get_Forced()) << "kept";
        EXPECT_FLOAT_EQ(0.0f, mover->get_WaitTime());
        EXPECT_FLOAT_EQ(0.0f, mover->get_AnimDriver()->get_TriggerDistance());
        EXPECT_FALSE(mover->get_AnimDriver()->get_Arrived());
    }
    FieldMover* batter = AddRunner(10);
    batter->m_Kind = 1;
    batter->ResetOnBase();
    EXPECT_EQ(1, batter->get_RunLeg()) << "the batter's leg is left";
    EXPECT_EQ(0, batter->get_TargetBase());
}

TEST_F(FieldMoverTest, SetFlagStartsForcedRunnersByTheForceCount)
{
    struct Case
    {
        int32_t forcedBehind;  // forced runners besides the one flagged
        bool forced, twoOuts, behind, otherSent;
        int32_t starts, clears;
        const char* what;
    };
    const Case cases[] = {
        {0, false, false, false, false, 1, 0, "not forced: start"},
        {2, true, false, false, false, 1, 0, "three forced: start"},
        {1, true, false, false, false, 0, 1, "two forced: the orders cleared"},
        {0, true, false, true, false, 0, 0, "a runner behind: nothing yet"},
        {0, true, false, false, false, 1, 0, "alone, fewer than two outs: start"},
        {0, true, true, false, false, 1, 0, "two outs, one sent and forced: start"},
        {0, true, true, false, true, 0, 0, "two outs, two runners forced out: no start"},
    };
    for (const Case& c : cases)
    {
        m_Running->Reset(false);
        m_Running->m_ForcedStarts = 0;
        m_Running->m_OrderClears = 0;
        SetCount(c.twoOuts ? 2 : 0, 0, 0);
        FieldMover* second = AddRunner(12);
        FieldMover* behind = c.behind ? AddRunner(11) : nullptr;
        FieldMover* others[2] = {AddRunner(13), AddRunner(10)};
        if (behind != nullptr)
            behind->SetForced(false);
        for (FieldMover* other : others)
            other->SetForced(false);
        for (int32_t i = 0; i < c.forcedBehind; ++i)
            others[i]->SetForced(true);
        if (c.otherSent)
            for (FieldMover* other : others)
            {
                other->SetForced(true);
                other->m_Out = true;
            }
        second->SetForced(c.forced);
        second->m_Awarded = true;
        second->SetFlag(true);
        EXPECT_TRUE(second->get_Flag()) << c.what;
        EXPECT_FALSE(second->get_Awarded()) << c.what;
        EXPECT_EQ(c.starts, m_Running->m_ForcedStarts) << c.what;
        EXPECT_EQ(c.clears, m_Running->m_OrderClears) << c.what;
    }
}

TEST_F(FieldMoverTest, SetFlagWithTwoOutsOnAForcedRunnerClearsEveryScoringFlag)
{
    FieldMover* first = AddRunner(11);
    FieldMover* third = AddRunner(13);
    third->SetScores(true);
    first->SetScores(true);
    SetCount(1, 0, 0);
    first->SetForced(true);
    first->SetFlag(true);
    EXPECT_TRUE(third->get_Scores()) << "one out: the run still counts";
    SetCount(2, 0, 0);
    first->SetForced(true);
    first->SetFlag(true);
    EXPECT_FALSE(third->get_Scores());
    EXPECT_FALSE(first->get_Scores());
}

TEST_F(FieldMoverTest, SetFlagStartsTheBatterOutOfTheBoxUnlessTheSituationHoldsHim)
{
    for (int32_t situation : {0, 5, 7})
    {
        m_Running->Reset(false);
        FieldMover* batter = AddRunner(10);
        batter->ChangeState(3, false);
        batter->m_OnBase = true;
        batter->get_AnimDriver()->m_TriggerDistance = 2.0f;
        batter->get_AnimDriver()->m_Arrived = true;
        m_State->m_SituationCode = situation;
        batter->SetFlag(true);
        const bool starts = situation == 0;
        EXPECT_EQ(!starts, batter->get_StateEntered()) << situation;
        EXPECT_EQ(starts ? 0.0f : 2.0f, batter->get_AnimDriver()->get_TriggerDistance()) << situation;
        EXPECT_EQ(!starts, batter->get_AnimDriver()->get_Arrived()) << situation;
    }
}

TEST_F(FieldMoverTest, PlaceOnBaseLineSetsTheRunnerAtHisLead)
{
    FieldMover* first = AddRunner(11);
    first->PlaceOnBaseLine(3.0f);
    EXPECT_FLOAT_EQ(3.0f, first->get_LineOffset());
    EXPECT_FLOAT_EQ(3.0f, first->get_LeadDistance());
    const Vector3 base = MatchRandom::GetBasePosition(1);
    EXPECT_NEAR(3.0f, FieldMoverTestDistance(base, first->GetActorPosition()), 1e-4f);
    EXPECT_NEAR(FieldMoverTestDistance(base, MatchRandom::GetBasePosition(2)) - 3.0f,
                FieldMoverTestDistance(first->GetActorPosition(), MatchRandom::GetBasePosition(2)), 1e-4f)
        << "on the line to second";
}

TEST_F(FieldMoverTest, NotifyArrivalClaimsTheNextBaseOnce)
{
    m_Running->m_ClaimOpen = true;
    FieldMover* first = AddRunner(11);
    first->m_TargetBase = 2;
    first->SetForced(true);
    first->NotifyArrival();
    EXPECT_TRUE(m_State->GetBaseClaimed(2));
    EXPECT_FALSE(first->get_Forced());
    EXPECT_TRUE(first->get_Stealing()) << "settled";
    EXPECT_EQ(std::vector<std::string>{"11:2"}, m_Moves);
    first->NotifyArrival();
    EXPECT_EQ(1u, m_Moves.size()) << "settled and no new claim: nothing told";

    m_Running->m_ClaimOpen = false;
    FieldMover* second = AddRunner(12);
    second->m_TargetBase = 3;
    second->SetForced(true);
    second->NotifyArrival();
    EXPECT_TRUE(second->get_Forced()) << "no claim";
    EXPECT_EQ(2u, m_Moves.size()) << "the direction is still told";
}

TEST_F(FieldMoverTest, LeadOffSignalFollowsTheRunnersLead)
{
    m_Controller->m_CameraDirector = ScriptNew<Game::MatchCameraDirector>();
    FieldMover* third = AddRunner(13);
    third->m_TargetBase = 4;
    m_Controller->m_CameraDirector->m_ViewId = 57;
    third->LeadOffSignal();
    m_Controller->m_CameraDirector->m_ViewId = 58;
    third->LeadOffSignal();
    EXPECT_TRUE(m_Hooks.empty()) << "views 57 and 58 follow no lead";
    m_Controller->m_CameraDirector->m_ViewId = 1;
    third->LeadOffSignal();
    EXPECT_EQ((std::vector<std::string>{"time:70:13", "follow:4:1.25"}), m_Hooks);

    m_Hooks.clear();
    FieldMover* batter = AddRunner(10);
    batter->m_TargetBase = 1;
    batter->LeadOffSignal();
    EXPECT_EQ((std::vector<std::string>{"time:69:21", "follow:1:0.75"}), m_Hooks);
    EXPECT_GT(batter->get_AnimDriver()->get_TriggerDistance(), 0.0f) << "motion 2 or 3, not fired";

    m_Hooks.clear();
    FieldMover* second = AddRunner(12);
    second->m_TargetBase = 3;
    second->LeadOffSignal();
    char text[64];
    std::snprintf(text, sizeof(text), "follow:3:%.2f", MoverConstants::Get(16));
    EXPECT_EQ(std::vector<std::string>{text}, m_Hooks);
}

TEST_F(FieldMoverTest, CanSettleBySituationCatchAndFlag)
{
    FieldMover* first = AddRunner(11);
    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    m_Fielders->m_CatchPlan = plan;
    struct Case
    {
        int32_t situation;
        bool forced, caught, flag, settles;
        const char* what;
    };
    const Case cases[] = {
        {0, false, false, false, true, "free"},
        {3, false, false, false, false, "situation 3"},
        {11, false, false, false, false, "situation 11"},
        {4, true, false, false, false, "situation 4, forced"},
        {4, false, false, false, true, "situation 4, not forced"},
        {0, false, true, false, false, "the ball caught"},
        {0, false, false, true, false, "flagged"},
    };
    for (const Case& c : cases)
    {
        m_State->m_SituationCode = c.situation;
        first->m_Forced = c.forced;
        plan->m_Done = c.caught;
        first->m_Flag = c.flag;
        EXPECT_EQ(c.settles, first->CanSettle()) << c.what;
    }
}

TEST_F(FieldMoverTest, ShouldHoldBehindARunnerGoingBackOrByTheHoldTest)
{
    FieldMover* first = AddRunner(11);
    FieldMover* second = AddRunner(12);
    first->m_AssignedBase = 2;
    second->m_Advancing = true;
    EXPECT_FALSE(first->ShouldHold()) << "the runner ahead goes on";
    second->m_Advancing = false;
    EXPECT_TRUE(first->ShouldHold()) << "the runner ahead stays";
    // Heading past an empty base: the hold test with the advance check.
    first->m_AssignedBase = 3;
    m_Running->m_HoldTest = true;
    EXPECT_FALSE(first->ShouldHold()) << "no throw coming: he may go on";
    m_Throws[2] = 0.0f;
    m_Throws[3] = 0.0f;
    EXPECT_TRUE(first->ShouldHold()) << "the ball is there first";
    m_Running->m_HoldTest = false;
    EXPECT_FALSE(first->ShouldHold());
}

TEST_F(FieldMoverTest, PreparingARunnerResetsHisDriver)
{
    FieldMover* first = AddRunner(11);
    first->get_AnimDriver()->m_TriggerDistance = 3.0f;
    first->get_AnimDriver()->m_Arrived = true;
    m_Running->PrepareRunner(first);
    EXPECT_FLOAT_EQ(0.0f, first->get_AnimDriver()->get_TriggerDistance());
    EXPECT_FALSE(first->get_AnimDriver()->get_Arrived());
    m_Running->PrepareRunner(nullptr);
}

TEST_F(FieldMoverTest, SmallAnswers)
{
    FieldMover* first = AddRunner(11, 8.0f);
    EXPECT_FLOAT_EQ(0.0f, first->DistanceToBase(2)) << "no actor";
    first->m_Forced = false;
    EXPECT_FALSE(first->IsCommitted());
    first->m_Forced = true;
    EXPECT_TRUE(first->IsCommitted());
    first->m_Forced = false;
    first->m_Committed = true;
    EXPECT_TRUE(first->IsCommitted());
    first->StartRun(0, true, MatchRandom::GetBasePosition(1), MatchRandom::GetBasePosition(2));
    first->SetTimerElapsed(1.0f);
    EXPECT_NEAR(FieldMoverTestDistance(MatchRandom::GetBasePosition(1), MatchRandom::GetBasePosition(2)) / 8.0f - 1.0f,
                first->RemainingMoveTime(), 1e-4f);
    first->get_Paths()->SetSpeed(4.0f);
    EXPECT_FLOAT_EQ(2.5f, first->TimeForDistance(10.0f));
    EXPECT_EQ(m_Running, first->get_BaseRunning());
    FieldMover* bare = ScriptNew<FieldMover>();
    EXPECT_FLOAT_EQ(-1.0f, bare->RemainingMoveTime()) << "no timer";
    EXPECT_FALSE(bare->CurrentMoveIsPath());
}
}  // namespace
