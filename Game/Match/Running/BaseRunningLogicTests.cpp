#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Running/RunnerPlayApplier.h"
#include "Game/Data/MoverConstants.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"

NUVEX_RUNNING_TEST_CLASSES();

namespace
{
using RunningTesting::RunningFixture;

class BaseRunningLogicTest : public RunningFixture
{
};

TEST_F(BaseRunningLogicTest, GetRunnerMapsPositionsToSlots)
{
    Game::FieldMover* second = AddRunner(12);
    struct Case
    {
        int32_t position;
        int32_t index;
        bool found;
    };
    for (const Case& c : {Case{0, -2, false}, Case{9, -1, false}, Case{14, -1, false}, Case{12, 2, true}, Case{11, 1, false}})
    {
        int32_t index = 99;
        Game::FieldMover* runner = m_Running->GetRunner(c.position, index);
        EXPECT_EQ(c.index, index) << c.position;
        EXPECT_EQ(c.found ? second : nullptr, runner) << c.position;
    }
    EXPECT_EQ(nullptr, m_Running->GetRunnerSlot(4));
    EXPECT_EQ(nullptr, m_Running->GetRunnerSlot(-1));
}

TEST_F(BaseRunningLogicTest, SetupMakesTheCompanionsWithTheController)
{
    ASSERT_NE(nullptr, m_Running->m_PlayApplier);
    ASSERT_NE(nullptr, m_Running->m_FieldingStart);
    ASSERT_NE(nullptr, m_Running->m_Decider);
    ASSERT_NE(nullptr, m_Running->m_Judge);
    EXPECT_EQ(m_Controller, m_Running->m_PlayApplier->get_Controller());
    EXPECT_EQ(m_Controller, m_Running->m_FieldingStart->get_Controller());
    EXPECT_EQ(m_Controller, m_Running->m_Decider->get_Controller());
    EXPECT_EQ(m_Controller, m_Running->m_Judge->get_Controller());
    EXPECT_EQ(m_Controller, m_Running->m_Controller);
}

TEST_F(BaseRunningLogicTest, ResetKeepingRunnersPutsEachBackToRestOnItsBase)
{
    Game::FieldMover* first = AddRunner(11);
    Game::FieldMover* third = AddRunner(13);
    // Move the runners about: first heads to second, third is out.
    m_Running->SendRunnerToBase(first, 2, 0);
    third->m_Out = true;
    third->SetStealStartTime(1.5f);
    m_Running->m_PlayCode = 7;
    m_Running->m_StealStarted = true;
    m_Running->AddPendingArrival(13);
    ASSERT_EQ(7, first->get_State());

    m_Running->Reset(true);
    EXPECT_EQ(1, first->get_State());
    EXPECT_EQ(1, first->get_TargetBase());
    EXPECT_EQ(9, first->get_Kind());
    EXPECT_EQ(11, third->get_Kind());
    EXPECT_FALSE(third->get_IsOut());
    EXPECT_EQ(0.0f, third->get_StealStartTime());
    EXPECT_TRUE(first->get_OnBase());
    EXPECT_EQ(0, m_Running->get_PlayCode());
    EXPECT_FALSE(m_Running->get_StealStarted());
    for (int32_t base = 0; base < 4; ++base)
    {
        EXPECT_EQ(base == 1 ? 11 : (base == 3 ? 13 : 0), m_Running->GetBaseOccupant(base)) << base;
        EXPECT_EQ(0, m_Running->m_BaseTargets[base]) << base;
        EXPECT_EQ(0, m_Running->GetPendingArrival(base)) << base;
    }
    EXPECT_EQ(first, Slot(1));
    EXPECT_TRUE(first->get_Forced()) << "the runner on first is forced";
    EXPECT_FALSE(third->get_Forced());

    // A runner already at rest re-enters the state: its flags are reset.
    first->SetHoldMark(true);
    m_Running->Reset(true);
    EXPECT_FALSE(first->get_HoldMark());
}

TEST_F(BaseRunningLogicTest, ResetWithoutKeepingEmptiesEverySlotAndEntry)
{
    AddRunner(10);
    AddRunner(11);
    AddRunner(12);
    m_Running->SetBaseTarget(12, 3, false);
    m_Running->AddPendingArrival(11);
    m_Running->Reset(false);
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(nullptr, Slot(i)) << i;
        EXPECT_EQ(0, m_Running->m_BaseTargets[i]) << i;
        EXPECT_EQ(0, m_Running->GetPendingArrival(i)) << i;
    }
    EXPECT_TRUE(m_Running->NoRunnersOnBase());
}

TEST_F(BaseRunningLogicTest, BeginPlayAlignsStealingClocksAndAppliesTheOutcome)
{
    Game::FieldMover* first = AddRunner(11);
    Game::FieldMover* second = AddRunner(12);
    m_Running->Reset(true);
    // Second is on his way to third, started 0.4 s into the pitch.
    m_Running->SendRunnerToBase(second, 3, 0);
    second->m_Stealing = true;
    second->SetStealStartTime(0.4f);
    first->SetClock(5.0f);
    m_Controller->m_PitchClock = 1.5f;
    // An outcome that leaves the runners alone (one that holds them starts
    // their runs back on new clocks).
    m_Fielders->m_PlanCode = 13;
    m_State->m_Outs = 2;
    m_Running->m_StealStarted = true;
    m_Running->BeginPlay();
    EXPECT_FLOAT_EQ(1.1f, second->get_Clock()) << "the stealing runner's run clock";
    EXPECT_FLOAT_EQ(0.0f, first->get_Clock());
    EXPECT_EQ(13, m_Running->get_PlayCode());
    EXPECT_EQ(2, m_Running->get_StartOuts());
    EXPECT_FALSE(m_Running->get_StealStarted());
}

TEST_F(BaseRunningLogicTest, ApplyFieldingOutcomeRecomputesForcedFlags)
{
    Game::FieldMover* second = AddRunner(12);
    Game::FieldMover* third = AddRunner(13);
    second->SetForced(true);
    m_State->m_Outs = 1;
    m_Running->ApplyFieldingOutcome(false, 4);
    EXPECT_FALSE(second->get_Forced()) << "second and third only: neither is forced";
    EXPECT_FALSE(third->get_Forced());
    EXPECT_EQ(4, m_Running->get_PlayCode());
    EXPECT_EQ(1, m_Running->get_StartOuts());
    m_Running->OnBallFielded(true, 4);
    EXPECT_TRUE(m_Running->get_BallFielded());
}

TEST_F(BaseRunningLogicTest, SendRunnerToBaseRefusesBasesBehindAndRepeatedTargets)
{
    Game::FieldMover* second = AddRunner(12);
    m_Running->SendRunnerToBase(second, 1, 0);
    EXPECT_EQ(1, second->get_State()) << "never sent behind its starting base";
    EXPECT_EQ(2, second->get_TargetBase());
    m_Running->SendRunnerToBase(second, 3, 0);
    EXPECT_EQ(7, second->get_State());
    EXPECT_EQ(3, second->get_TargetBase());
    EXPECT_TRUE(second->get_Advancing());
    second->m_State = 5;
    m_Running->SendRunnerToBase(second, 3, 0);
    EXPECT_EQ(5, second->get_State()) << "already heading there";
    // In state 8 (part of the way) the same target is sent again.
    second->m_State = 8;
    m_Running->SendRunnerToBase(second, 3, 6);
    EXPECT_EQ(7, second->get_State());
    EXPECT_EQ(6, second->get_AnimDriver()->m_RunAction) << "the follow-up becomes the run action";
    m_Running->SendRunnerToBase(nullptr, 3, 0);
}

TEST_F(BaseRunningLogicTest, SendRunnerToBaseReversesByKind)
{
    // A batter-runner heading for second (kind 2), reached first.
    Game::FieldMover* runner = AddRunner(10);
    runner->m_Base = 1;
    runner->m_TargetBase = 2;
    runner->m_Kind = 2;
    m_Running->SendRunnerToBase(runner, 1, 0);
    EXPECT_EQ(11, runner->get_State());
    EXPECT_EQ(10, m_Running->GetBaseTarget(1));
    ASSERT_EQ(1u, m_Moves.size());
    EXPECT_EQ("10:5", m_Moves[0]);
    EXPECT_EQ(5, runner->get_Kind()) << "turning back toward first";

    Game::FieldMover* other = AddRunner(11);
    other->m_Base = 1;
    other->m_TargetBase = 2;
    other->m_Kind = 2;
    other->m_State = 7;
    m_Running->SendRunnerToBase(other, 3, 0);
    EXPECT_EQ(7, other->get_State()) << "keeps its direction";
    EXPECT_EQ(1u, m_Moves.size());
}

TEST_F(BaseRunningLogicTest, OccupiedBaseRefusesANewcomer)
{
    m_Running->SetBaseOccupant(1, 11, false, true);
    m_Running->SetBaseOccupant(1, 12, false, true);
    EXPECT_EQ(11, m_Running->GetBaseOccupant(1));
    EXPECT_EQ(0, m_Running->GetBaseOccupant(2));
    m_Running->SetBaseOccupant(2, 11, false, true);
    EXPECT_EQ(0, m_Running->GetBaseOccupant(1)) << "moved, recorded once";
    EXPECT_EQ(11, m_Running->GetBaseOccupant(2));
    m_Running->SetBaseOccupant(2, 13, false, false);
    EXPECT_EQ(11, m_Running->GetBaseOccupant(2)) << "removing an unrecorded position changes nothing";
    m_Running->SetBaseOccupant(3, 13, true, true);
    EXPECT_EQ(0, m_Running->GetBaseOccupant(3)) << "skip";
    m_Running->SetBaseOccupant(4, 13, false, true);
    EXPECT_EQ(0, m_Running->GetBaseOccupant(4));
    m_Running->SetBaseOccupant(0, 11, false, false);
    EXPECT_EQ(0, m_Running->GetBaseOccupant(2));
}

TEST_F(BaseRunningLogicTest, SetBaseTargetRecordsOnceAndAsksForCoverage)
{
    m_Running->SetBaseTarget(12, 3, false);
    m_Running->SetBaseTarget(13, 4, false);
    EXPECT_EQ(13, m_Running->m_BaseTargets[0]) << "home at index 0";
    EXPECT_EQ(13, m_Running->GetBaseTarget(4));
    EXPECT_EQ(12, m_Running->GetBaseTarget(3));
    EXPECT_EQ((std::vector<int32_t>{3, 4}), m_Coverage);
    m_Running->SetBaseTarget(12, 2, false);
    EXPECT_EQ(0, m_Running->GetBaseTarget(3));
    EXPECT_EQ(2, m_Running->IndexOfBaseTarget(12));
    m_Running->SetBaseTarget(12, 2, true);
    EXPECT_EQ(-1, m_Running->IndexOfBaseTarget(12));
    EXPECT_EQ(3u, m_Coverage.size()) << "clearing asks for nothing";
}

TEST_F(BaseRunningLogicTest, BatterRunnerCountsAsHeadingToFirstWhileTheBallIsInPlay)
{
    m_State->m_Contact = true;
    // The batter's slot is empty between batters: nobody heads to first.
    EXPECT_EQ(0, m_Running->GetBaseTarget(1));
    Game::FieldMover* batter = AddRunner(10);
    EXPECT_EQ(10, m_Running->GetBaseTarget(1)) << "kind 8 at the plate";
    batter->m_Out = true;
    EXPECT_EQ(0, m_Running->GetBaseTarget(1));
    batter->m_Kind = 1;
    EXPECT_EQ(10, m_Running->GetBaseTarget(1)) << "running to first";
    m_State->m_Contact = false;
    EXPECT_EQ(0, m_Running->GetBaseTarget(1));
    m_State->m_Contact = true;
    m_Running->SetBaseTarget(11, 1, false);
    EXPECT_EQ(11, m_Running->GetBaseTarget(1));
}

TEST_F(BaseRunningLogicTest, MoveRunnerSlotMovesThePlayerToItsNewPosition)
{
    Game::FieldMover* batter = AddRunner(10);
    m_Running->MoveRunnerSlot(10, 12);
    EXPECT_EQ(nullptr, Slot(0));
    EXPECT_EQ(batter, Slot(2));
    EXPECT_EQ(12, batter->get_Player()->get_Position());
    EXPECT_EQ(12, m_Running->GetBaseOccupant(2));
    m_Running->MoveRunnerSlot(12, 12);
    EXPECT_EQ(batter, Slot(2));
    m_Running->MoveRunnerSlot(12, 0);
    EXPECT_EQ(nullptr, Slot(2));
}

TEST_F(BaseRunningLogicTest, CountsFindsAndOccupancy)
{
    Game::FieldMover* batter = AddRunner(10);
    Game::FieldMover* first = AddRunner(11);
    Game::FieldMover* third = AddRunner(13);
    batter->SetScores(true);
    third->SetScores(true);
    first->m_Out = true;
    EXPECT_EQ(2, m_Running->CountRunners(0));
    EXPECT_EQ(0, m_Running->CountRunners(1));
    EXPECT_EQ(1, m_Running->CountRunners(2));
    EXPECT_EQ(2, m_Running->CountRunners(3)) << "the batter-runner counts";
    EXPECT_EQ(0, m_Running->CountRunners(5));
    EXPECT_EQ(5, m_Running->GetOccupancyCode());

    // Kinds: base, base + 4, base + 8.
    batter->m_Kind = 2;
    third->m_Kind = 11;
    first->m_Kind = 9;
    EXPECT_EQ(batter, m_Running->FindRunnerByKind(2, false));
    EXPECT_EQ(first, m_Running->FindRunnerByKind(1, false));
    EXPECT_EQ(third, m_Running->FindRunnerByKind(3, false));
    third->m_Kind = 12;
    EXPECT_EQ(nullptr, m_Running->FindRunnerByKind(4, false)) << "scoring runners need includeScoring";
    EXPECT_EQ(third, m_Running->FindRunnerByKind(4, true));
    third->SetScores(false);
    third->m_Kind = 11;
    third->m_Stealing = true;
    EXPECT_EQ(third, m_Running->FindRunnerByKind(4, false)) << "the runner on third stealing";
    int32_t index = 0;
    batter->m_AssignedBase = 3;
    EXPECT_EQ(batter, m_Running->FindRunnerByAssignedBase(3, index));
    EXPECT_EQ(0, index);
}

TEST_F(BaseRunningLogicTest, OccupancyCodesOfEveryCombination)
{
    for (int32_t code = 0; code <= 7; ++code)
    {
        m_Running->Reset(false);
        Occupy(code);
        EXPECT_EQ(code, m_Running->GetOccupancyCode()) << code;
        EXPECT_EQ(code == 0, m_Running->NoRunnersOnBase());
    }
}

TEST_F(BaseRunningLogicTest, ReportRunnerBaseCodesGoToTheRelayThenTheRecord)
{
    AddRunner(12);
    struct Case
    {
        bool forward;
        int32_t base;
        const char* move;
    };
    for (const Case& c : {Case{true, 1, "12:1"}, Case{true, 3, "12:3"}, Case{false, 1, "12:5"}, Case{false, 3, "12:7"}, Case{true, 4, "12:4"},
             Case{false, 4, "12:4"}, Case{false, 0, "12:4"}})
    {
        m_Moves.clear();
        m_Running->ReportRunnerBase(12, c.forward, c.base, 0);
        ASSERT_EQ(1u, m_Moves.size());
        EXPECT_EQ(c.move, m_Moves[0]) << c.base << " " << c.forward;
    }
    Game::RunnerEventRecord* record = m_Running->get_EventRecord();
    ASSERT_EQ(7, record->Count(2));
    EXPECT_EQ(7, record->GetBaseCode(2, 3));
    m_Running->ReportRunnerBase(11, true, 2, 5);
    EXPECT_EQ("11:2:5", m_Moves.back()) << "the relay hears of it";
    EXPECT_EQ(0, record->Count(1)) << "no runner at 11: nothing recorded";
}

TEST_F(BaseRunningLogicTest, HideAndPutRunnersOnTheField)
{
    AddRunner(11);
    AddRunner(12);
    AddRunner(13);
    m_Running->PutRunnerOnField(12, false, 0);
    EXPECT_EQ(nullptr, Slot(2));
    EXPECT_EQ(5, m_Running->GetOccupancyCode());
    m_Running->PutRunnerOnField(20, false, 0);
    EXPECT_TRUE(m_Running->NoRunnersOnBase());
    m_Running->HideRunner(9);

    // From the batting order: the defence registers the player there and
    // the runner takes its lead.
    Game::MatchPlayer* player = NewPlayer(4, 8.0f, {{11, 1.0f}});
    m_Away->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    (*m_Away->m_BattingOrder)[3] = player;
    ActorTesting::FillTable<Game::RunningTuning>({{9, 3.0f}}, 20);
    m_Running->PutRunnerOnField(11, true, 3);
    ASSERT_EQ(player->m_Mover, Slot(1));
    EXPECT_EQ(11, player->get_Position());
    EXPECT_FLOAT_EQ(4.0f, player->m_Mover->get_LeadDistance());
    EXPECT_TRUE(player->m_Mover->get_Forced());
}

TEST_F(BaseRunningLogicTest, SwingTimesByActionZoneAndHand)
{
    struct Case
    {
        int32_t action;
        int32_t zone;
        bool hand;
        int32_t constant;  // -1: 0
    };
    for (const Case& c : {Case{100, 5, false, 34}, Case{1, 5, true, 33}, Case{0, 1, false, 47}, Case{0, 1, true, 56}, Case{0, 9, false, 55},
             Case{0, 9, true, 64}, Case{0, 10, false, -1}, Case{0, 0, true, -1}, Case{2, 3, false, -1}})
    {
        m_State->m_HitDetail = c.zone;
        const float expected = c.constant < 0 ? 0.0f : Game::MoverConstants::Get(c.constant);
        EXPECT_FLOAT_EQ(expected, m_Running->GetSwingTime(c.action, c.hand)) << c.action << " zone " << c.zone;
    }
    m_State->m_HitDetail = 2;
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(29), m_Running->GetBatterPhaseTime(1, 0, false, false));
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(30), m_Running->GetBatterPhaseTime(2, 0, false, false));
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(31), m_Running->GetBatterPhaseTime(2, 0, true, false));
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(48), m_Running->GetBatterPhaseTime(3, 0, true, false));
    EXPECT_FLOAT_EQ(0.0f, m_Running->GetBatterPhaseTime(4, 0, true, false));
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(31) + Game::MoverConstants::Get(48), m_Running->SumBatterPhaseTimes(2, 3, 0, true, false));
    EXPECT_FLOAT_EQ(0.0f, Game::MoverConstants::Get(65));
}

TEST_F(BaseRunningLogicTest, BatterPhaseSchedulesTheRunStartOnThePlayClock)
{
    Game::DelayedCallScheduler::Init(m_Fielders);
    Game::FieldMover* batter = AddRunner(10);
    m_State->m_Contact = true;
    m_State->m_HitDetail = 5;
    m_Running->StartBatterPhase(3, true);
    EXPECT_EQ(3, batter->get_AnimDriver()->m_Phase);
    EXPECT_TRUE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::BaseRunningLogic::kRunStartName)));
    m_Fielders->m_PlayClock = Game::MoverConstants::Get(51) + 0.01f;
    Game::DelayedCallScheduler::Tick();
    EXPECT_EQ(7, batter->get_State()) << "sent to first";
    EXPECT_EQ(1, batter->get_TargetBase());
    EXPECT_EQ(1, batter->get_Kind());

    struct Case
    {
        bool inPlay;
        bool hold;
        int32_t action;
        bool schedule;
    };
    for (const Case& c : {Case{false, false, 0, true}, Case{true, true, 0, true}, Case{true, false, 2, true}, Case{true, false, 3, true},
             Case{true, false, 0, false}})
    {
        Game::DelayedCallScheduler::Clear();
        m_State->m_Contact = c.inPlay;
        m_State->m_Foul = c.hold;
        m_State->m_HitKind = c.action;
        m_Running->StartBatterPhase(3, c.schedule);
        EXPECT_FALSE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::BaseRunningLogic::kRunStartName)))
            << c.inPlay << c.hold << c.action << c.schedule;
    }
    // Phase 2 schedules the swing step even without scheduling the run.
    Game::DelayedCallScheduler::Clear();
    m_Running->StartBatterPhase(2, false);
    EXPECT_TRUE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::BaseRunningLogic::kSwingStepName)));
}

TEST_F(BaseRunningLogicTest, RunStartOfAnOutBatterOnlyPlaysItsAction)
{
    Game::FieldMover* batter = AddRunner(10);
    batter->m_Out = true;
    m_Running->OnBatterRunStart();
    EXPECT_EQ(1, batter->get_State());
    EXPECT_EQ(4, batter->get_AnimDriver()->m_RunAction);
    EXPECT_TRUE(batter->get_AnimDriver()->m_Restarted);
}

TEST_F(BaseRunningLogicTest, BatterDriverValuesWithoutABatter)
{
    int32_t a = 0, b = 0;
    m_Running->GetBatterDriverValues(0, a, b);
    EXPECT_EQ(-1, a);
    EXPECT_EQ(5, b);
    Game::FieldMover* batter = AddRunner(10);
    batter->get_AnimDriver()->m_Phase = 2;
    batter->get_AnimDriver()->m_RunAction = 3;
    m_Running->GetBatterDriverValues(0, a, b);
    EXPECT_EQ(2, a);
    EXPECT_EQ(3, b);
}

TEST_F(BaseRunningLogicTest, HoldMarksMayRunAndTargets)
{
    Game::FieldMover* first = AddRunner(11);
    Game::FieldMover* second = AddRunner(12);
    Game::FieldMover* third = AddRunner(13);
    m_Running->SetHoldMarks(true, 4);
    EXPECT_TRUE(first->get_HoldMark());
    EXPECT_TRUE(second->get_HoldMark());
    EXPECT_FALSE(third->get_HoldMark());
    m_Running->SetMayRun(false, 0);
    EXPECT_FALSE(first->get_MayRun());
    m_Running->SetMayRun(true, 13);
    EXPECT_TRUE(third->get_MayRun());
    EXPECT_FALSE(second->get_MayRun());
    m_Running->SetRunnerTargets(12, 3);
    EXPECT_EQ(3, second->get_TargetBase());
    EXPECT_FALSE(second->get_MayRun());
    EXPECT_TRUE(first->get_MayRun());
}

TEST_F(BaseRunningLogicTest, HoldingAndReturningStealers)
{
    Game::FieldMover* first = AddRunner(11);
    Game::FieldMover* second = AddRunner(12);
    m_Running->HoldRunner(first);
    EXPECT_TRUE(first->get_Committed());
    EXPECT_EQ(4, first->get_State()) << "not stealing: holds";

    // A stealer heading for third gives up: the order is withdrawn and it
    // is sent back to the base it reached.
    m_State->m_Steals->SetGo(2, true);
    second->m_Stealing = true;
    second->m_TargetBase = 3;
    second->m_Kind = 3;
    second->m_State = 3;
    m_Running->SetBaseTarget(12, 3, false);
    m_Running->ReturnStealingRunner(second);
    EXPECT_FALSE(m_State->m_Steals->GetGo(2));
    EXPECT_EQ(2, second->get_TargetBase());
    EXPECT_EQ(11, second->get_State()) << "turned back";

    // With two out a stealer is left alone.
    Game::FieldMover* third = AddRunner(13);
    third->m_Stealing = true;
    third->m_State = 3;
    m_State->m_Outs = 2;
    m_Running->ReturnStealingRunner(third);
    EXPECT_EQ(3, third->get_State());
}

TEST_F(BaseRunningLogicTest, MoveRunnerToBaseFromTheRelay)
{
    EXPECT_FALSE(m_Running->MoveRunnerToBase(12, 3));
    Game::FieldMover* second = AddRunner(12);
    EXPECT_TRUE(m_Running->MoveRunnerToBase(12, 3));
    EXPECT_EQ(7, second->get_State());
    EXPECT_EQ(12, m_Running->GetBaseTarget(3));
}

TEST_F(BaseRunningLogicTest, RetreatTrailingRunnersSendsTheOneBehindBack)
{
    Game::FieldMover* second = AddRunner(12);
    Game::FieldMover* third = AddRunner(13);
    m_Running->SendRunnerToBase(second, 3, 0);
    ASSERT_EQ(3, second->get_TargetBase());
    EXPECT_TRUE(m_Running->RetreatTrailingRunners(13, 3));
    EXPECT_EQ(2, second->get_TargetBase());
    EXPECT_EQ(11, second->get_State());
    EXPECT_FALSE(m_Running->RetreatTrailingRunners(13, 3)) << "no longer heading there";
    (void)third;
    second->SetForced(true);
    second->m_TargetBase = 3;
    EXPECT_FALSE(m_Running->RetreatTrailingRunners(13, 3)) << "a forced runner cannot retreat";
}

TEST_F(BaseRunningLogicTest, AMoveRunsToArrival)
{
    Game::FieldMover* first = AddRunner(11, 9.0f);
    m_Running->SendRunnerToBase(first, 2, 0);
    EXPECT_EQ(11, m_Running->GetBaseTarget(2));
    EXPECT_EQ(0, m_Running->GetBaseOccupant(1)) << "left its base";
    EXPECT_TRUE(first->IsMoving());
    Run(4.0f);
    EXPECT_FALSE(first->IsMoving());
    EXPECT_EQ(10, first->get_State());
    EXPECT_EQ(2, first->get_ReachedBase());
    EXPECT_EQ(10, first->get_Kind());
    EXPECT_EQ(11, m_Running->GetBaseOccupant(2));
}

TEST_F(BaseRunningLogicTest, MoverWithoutADriverKeepsItsState)
{
    Game::FieldMover* first = AddRunner(11);
    first->m_AnimDriver = nullptr;
    first->m_State = 1;
    m_Running->SendRunnerToBase(first, 2, 0);
    EXPECT_EQ(1, first->get_State());
}

TEST_F(BaseRunningLogicTest, UpdateTicksTheRunnersClocks)
{
    Game::FieldMover* first = AddRunner(11);
    first->SetClock(0.0f);
    m_Running->Update();
    EXPECT_GE(first->get_Clock(), 0.0f);
}
}  // namespace
