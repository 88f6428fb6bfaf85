#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMath.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/testing/ThrowPlannerTestSupport.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(ThrowPlannerTesting::Group, FieldUnitTesting::Group, NUVEX_GAME_ASSEMBLY, "ThrowPlannerTesting", "Group");
NUVEX_SCRIPT_CLASS(ThrowPlannerTesting::Coverage, Game::FieldingCoverage, NUVEX_GAME_ASSEMBLY, "ThrowPlannerTesting", "Coverage");
NUVEX_SCRIPT_CLASS(ThrowPlannerTesting::Planner, Game::ThrowPlanner, NUVEX_GAME_ASSEMBLY, "ThrowPlannerTesting", "Planner");

namespace
{
using FieldUnitTesting::Fielder;
using Game::PlayAction;
using NuvexEngine::Vector3;
using ThrowTesting::Random;

Vector3 Base(int32_t base)
{
    return Game::MatchRandom::GetBasePosition(base);
}

class ThrowPlannerPlanTest : public ThrowPlannerTesting::ThrowPlannerTest
{
};

TEST_F(ThrowPlannerPlanTest, TheGroupsPlannerHasSixEmptyActionsAndResetEmptiesThem)
{
    Game::ThrowPlanner* planner = ScriptNew<Game::FielderGroup>()->get_ThrowPlanner();
    ASSERT_NE(nullptr, planner);
    EXPECT_EQ(nullptr, planner->GetSlot(0));
    for (int32_t slot = 1; slot <= 6; ++slot)
    {
        ASSERT_NE(nullptr, planner->GetSlot(slot)) << slot;
        EXPECT_EQ(0, planner->GetSlot(slot)->m_Kind) << slot;
    }
    EXPECT_EQ(FLT_MAX, planner->get_ReadyTime());
    planner->GetSlot(3)->m_Kind = 6;
    planner->m_Chosen = 3;
    planner->m_FollowUp = true;
    planner->m_ReadyTime = 2.0f;
    planner->Reset();
    EXPECT_EQ(0, planner->GetSlot(3)->m_Kind);
    EXPECT_EQ(0, planner->get_Chosen());
    EXPECT_FALSE(planner->get_FollowUp());
    EXPECT_EQ(FLT_MAX, planner->get_ReadyTime());
}

TEST_F(ThrowPlannerPlanTest, ClearingTheGroupResetsItsPlanner)
{
    Fielder holder = Cover(6, Vector3(-8, 0, 30), 0);
    Cover(4, Base(2), 2);
    m_Planner->PlanActions(holder.unit);
    ASSERT_EQ(6, Slot(2)->m_Kind);
    m_Planner->m_Chosen = 2;
    m_Group->Clear();
    EXPECT_EQ(0, Slot(2)->m_Kind);
    EXPECT_EQ(0, m_Planner->get_Chosen());
    EXPECT_EQ(FLT_MAX, m_Planner->get_ReadyTime());
}

TEST_F(ThrowPlannerPlanTest, ANullOrDeadHolderWritesNothingAndSlotSixIsNeverWritten)
{
    Slot(2)->m_Kind = 6;
    Slot(6)->m_Kind = 99;
    m_Planner->PlanActions(nullptr);
    EXPECT_EQ(6, Slot(2)->m_Kind) << "no reset either";
    EXPECT_EQ(FLT_MAX, m_Planner->get_ReadyTime());
    Fielder holder = Cover(6, Vector3(-8, 0, 30), 0);
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(0, Slot(2)->m_Kind) << "a slot without a cover is emptied";
    EXPECT_EQ(99, Slot(6)->m_Kind);
    EXPECT_FLOAT_EQ(Clock(), m_Planner->get_ReadyTime());
}

TEST_F(ThrowPlannerPlanTest, AHolderCoveringTheTargetTouchesWalksCarriesOrDoesNothingByHisTask)
{
    const Vector3 nearFirst(19.1f, 0, 22.4f);  // 3 m from the bag
    Fielder holder = Cover(3, nearFirst, 1);
    const struct
    {
        int32_t task;
        bool runner;
        int32_t kind;
    } cases[] = {{10, true, 0}, {2, true, 11}, {16, true, 10}, {16, false, 11}, {5, true, 10}, {0, false, 10}};
    for (const auto& c : cases)
    {
        holder.unit->m_Task = c.task;
        holder.unit->m_TaskStartTime = 0.0f;
        m_Runners->m_RunnerAt[1] = nullptr;
        if (c.runner)
            Runner(1, 3.0f);
        m_Planner->PlanActions(holder.unit);
        PlayAction* action = Slot(1);
        EXPECT_EQ(c.kind, action->m_Kind) << "task " << c.task;
        if (c.kind == 11)
        {
            EXPECT_FLOAT_EQ(0.45f, action->m_Duration) << c.task;
            EXPECT_FLOAT_EQ(Clock(), action->m_StartTime) << c.task;
            EXPECT_FLOAT_EQ(Clock(), action->m_ReleaseTime) << c.task;
            EXPECT_EQ(nullptr, action->m_Receiver) << c.task;
        }
        if (c.kind == 10 && c.task == 16)
        {
            EXPECT_FLOAT_EQ(3.0f / 2.5f, action->m_Duration) << "a walk at 2.5 m/s";
            EXPECT_TRUE(action->m_RunToBase);
            EXPECT_EQ(holder.unit, action->m_Receiver);
        }
        if (c.kind == 10 && c.task != 16)
        {
            EXPECT_FLOAT_EQ(Game::FieldingMath::RunTime(holder.unit, nearFirst, Base(1)), action->m_Duration) << c.task;
            EXPECT_FALSE(action->m_RunToBase);
        }
    }
    // A runner with a flag set is not walked at; at the base the holder
    // touches it.
    holder.unit->m_Task = 16;
    Runner(1, 3.0f)->m_Flag2 = true;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(11, Slot(1)->m_Kind);
    Runner(1, 3.0f);
    holder.actor->m_At = Base(1) + Vector3(0.4f, 0, 0);
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(11, Slot(1)->m_Kind) << "within 0.5 m of the base";
}

TEST_F(ThrowPlannerPlanTest, AReceiverInTaskNineTouchesTheBaseHisThrowCameToAtTheBase)
{
    Fielder holder = Cover(4, Vector3(0.5f, 0, 37), 2);
    holder.unit->m_Task = 9;
    Game::ThrowReception* reception = m_Group->get_ThrowReception();
    reception->m_Info->m_Target = 2;
    reception->m_Info->m_AtBase = true;
    reception->m_Info->m_PlannedCatchTime = 11.0f;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(11, Slot(2)->m_Kind);
    reception->m_Info->m_AtBase = false;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(10, Slot(2)->m_Kind) << "not at the base: he carries it there";
    EXPECT_FLOAT_EQ(11.1f, Slot(2)->m_StartTime) << "ready 0.1 s after the planned catch";
}

TEST_F(ThrowPlannerPlanTest, ShortDistancesAreCarriedTossedOrThrown)
{
    // The second baseman with the ball, the shortstop on the bag.
    Cover(6, Base(2), 2);
    const struct
    {
        float d;
        int32_t kind;
        bool toss;
        float extra;
    } cases[] = {{1.9f, 10, false, 0}, {2.0f, 6, true, 0.3f}, {4.5f, 6, true, 0.4f}, {6.9f, 6, true, 0.496f}, {7.0f, 6, false, 0}};
    for (const auto& c : cases)
    {
        Fielder holder = Seat(4, Base(2) + Vector3(c.d, 0, 0));
        m_Planner->PlanActions(holder.unit);
        PlayAction* action = Slot(2);
        EXPECT_EQ(c.kind, action->m_Kind) << c.d;
        EXPECT_EQ(c.toss, action->m_Toss) << c.d;
        if (c.toss)
        {
            EXPECT_TRUE(action->m_OnTheMove) << c.d;
            EXPECT_FLOAT_EQ(Clock() + 0.4f, action->m_StartTime) << c.d;
            EXPECT_FLOAT_EQ(Clock() + 1.1f, action->m_ReleaseTime) << c.d;
            EXPECT_NEAR(0.7f + c.extra, action->m_Duration, 1e-4f) << c.d;
            EXPECT_EQ(m_Coverage->m_Covers[2], action->m_Receiver);
        }
    }
    EXPECT_EQ("", Random().log) << "no throw beyond 40 m";
}

TEST_F(ThrowPlannerPlanTest, ATossBeforeTheCoverArrivesIsTimedToHimOrCarriedWhenTheHolderIsFaster)
{
    // The cover jogs 30 m to second base (6 s + 0.1 s); the holder is 5 m
    // away.
    Fielder holder = Seat(4, Base(2) + Vector3(5, 0, 0));
    Cover(6, Base(2) + Vector3(-30, 0, 0), 2);
    holder.unit->m_SprintStartSpeed = holder.unit->m_SprintTopSpeed = 0.5f;
    m_Planner->PlanActions(holder.unit);
    PlayAction* action = Slot(2);
    EXPECT_EQ(6, action->m_Kind);
    EXPECT_TRUE(action->m_TimedToCover);
    EXPECT_FLOAT_EQ(Clock(), action->m_StartTime);
    EXPECT_FLOAT_EQ(Clock() + 0.7f, action->m_ReleaseTime);
    EXPECT_NEAR(30.0f / 5.0f + 0.1f, action->m_Duration, 1e-4f);
    holder.unit->m_SprintStartSpeed = holder.unit->m_SprintTopSpeed = 8.0f;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(10, Slot(2)->m_Kind) << "he gets there first";
}

class ThrowPlannerThrowTest : public ThrowPlannerTesting::ThrowPlannerTest
{
protected:
    // The centre fielder d metres out from second base throws to it; the
    // shortstop waits on the bag.
    Fielder Throw(float d)
    {
        Cover(6, Base(2), 2);
        Fielder holder = Seat(8, Base(2) + Vector3(0, 0, d));
        m_Planner->PlanActions(holder.unit);
        return holder;
    }
};

TEST_F(ThrowPlannerThrowTest, AThrowIsReleasedAfterTheDelayAndEndsAtItsArrival)
{
    Fielder holder = Throw(30.0f);
    PlayAction* action = Slot(2);
    float flight = 0.0f;
    ASSERT_TRUE(Game::ThrowMath::ComputeThrow(holder.unit, 2, flight, false, Base(2) + Vector3(0, 0, 30), Base(2)));
    EXPECT_EQ(6, action->m_Kind);
    EXPECT_FALSE(action->m_TimedToCover);
    EXPECT_FLOAT_EQ(Clock(), action->m_StartTime);
    EXPECT_FLOAT_EQ(Clock() + 0.7f, action->m_ReleaseTime);
    EXPECT_NEAR(0.7f + flight, action->m_Duration, 1e-4f);
    EXPECT_EQ(m_Coverage->m_Covers[2], action->m_Receiver);
}

TEST_F(ThrowPlannerThrowTest, OnlyThrowsBeyondFortyMetresDrawWideThenBounce)
{
    const struct
    {
        float d;
        std::deque<int32_t> draws;
        bool wide;
        bool bounce;
        const char* log;
    } cases[] = {
        {40.0f, {}, false, false, ""},
        {55.0f, {12, 64}, true, true, "i(0,100) i(0,100) "},
        {55.0f, {13, 65}, false, false, "i(0,100) i(0,100) "},
        {70.0f, {50, 99}, false, true, "i(0,100) i(0,100) "},
        {90.0f, {0, 99}, true, true, "i(0,100) i(0,100) "},
    };
    for (const auto& c : cases)
    {
        Random().ints = c.draws;
        Random().log.clear();
        Throw(c.d);
        EXPECT_EQ(c.log, Random().log) << c.d;
        EXPECT_EQ(c.wide, Slot(2)->m_WideThrow) << c.d;
        EXPECT_EQ(c.bounce, Slot(2)->m_BounceThrow) << c.d;
    }
}

TEST_F(ThrowPlannerThrowTest, SlotsAreVisitedFromTheCutoffManDownToFirst)
{
    // Every cover 45 m or more from the left fielder: every slot throws and
    // draws twice, slot 5 first.
    Fielder holder = Seat(7, Vector3(-40, 0, 90));
    Cover(1, Vector3(-20, 0, 45), 5);
    Cover(2, Base(4), 4);
    Cover(5, Base(3), 3);
    Cover(6, Base(2), 2);
    Cover(3, Base(1), 1);
    holder.unit->m_ThrowSpeed = 60.0f;
    Random().ints = {99, 99, 99, 99, 0, 99, 99, 99, 99, 99};
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(std::string(10 * 9, ' ').size(), Random().log.size()) << Random().log;
    EXPECT_FALSE(Slot(5)->m_WideThrow);
    EXPECT_TRUE(Slot(3)->m_WideThrow) << "the fifth draw is the wide draw of slot 3";
    for (int32_t slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(6, Slot(slot)->m_Kind) << slot;
}

TEST_F(ThrowPlannerThrowTest, AnImpossibleThrowIsRelayedByAnOutfielderAndCarriedByAnInfielder)
{
    // 15 m/s slowing at 2 m/s^2 carries about 51 m: home plate, 110 m
    // away, is out of reach; the cut-off man 40 m away is not.
    Fielder holder = Seat(8, Vector3(0, 0, 110));
    holder.unit->m_ThrowSpeed = 15.0f;
    Fielder cut = Cover(6, Vector3(0, 0, 70), 5);
    Cover(2, Base(4), 4);
    m_Planner->PlanActions(holder.unit);
    PlayAction* cutoff = Slot(5);
    ASSERT_EQ(6, cutoff->m_Kind);
    PlayAction* relay = Slot(4);
    EXPECT_EQ(7, relay->m_Kind);
    EXPECT_EQ(5, relay->m_Target);
    EXPECT_EQ(cut.unit, relay->m_Receiver);
    EXPECT_FLOAT_EQ(cutoff->m_StartTime, relay->m_StartTime);
    EXPECT_FLOAT_EQ(cutoff->m_ReleaseTime, relay->m_ReleaseTime);
    EXPECT_FLOAT_EQ(cutoff->m_Duration, relay->m_Duration);
    float leg = 0.0f;
    ASSERT_TRUE(Game::ThrowMath::ComputeThrow(cut.unit, 4, leg, false, Vector3(0, 0, 70), Base(4)));
    EXPECT_NEAR(relay->m_StartTime + relay->m_Duration + leg + 0.7f + 0.1f, relay->m_RelayArrivalTime, 1e-4f);

    // Without a receiver in slot 5 he carries; so does an infielder.
    m_Coverage->m_Covers[5] = nullptr;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(10, Slot(4)->m_Kind);
    m_Coverage->m_Covers[5] = cut.unit;
    holder.player->m_Position = 6;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(10, Slot(4)->m_Kind) << "an infielder carries";
    EXPECT_EQ(4, Slot(4)->m_Target);
}

TEST_F(ThrowPlannerThrowTest, TheReadyTimeOnlyGrowsAndATouchBeforeAnyThrowStartsAtTheClock)
{
    // Task 2 with the holder ready in 1 s: his own touch at the cut-off
    // slot comes first and starts now; the throw to second waits for him.
    Fielder holder = Cover(1, Vector3(0, 0, 18), 5);
    Cover(6, Base(2), 2);
    holder.unit->m_Task = 2;
    holder.unit->m_TaskStartTime = Clock() + 1.0f;
    m_Planner->PlanActions(holder.unit);
    EXPECT_EQ(11, Slot(5)->m_Kind);
    EXPECT_FLOAT_EQ(Clock(), Slot(5)->m_StartTime);
    EXPECT_EQ(6, Slot(2)->m_Kind);
    EXPECT_FLOAT_EQ(Clock() + 1.0f, Slot(2)->m_StartTime);
    EXPECT_FLOAT_EQ(Clock() + 1.0f, m_Planner->get_ReadyTime());
    // Task 1: half a second later, and a quick release.
    holder.unit->m_Task = 1;
    m_Planner->PlanActions(holder.unit);
    EXPECT_FLOAT_EQ(Clock() + 0.5f, Slot(2)->m_StartTime);
    EXPECT_TRUE(Slot(2)->m_QuickRelease);
}

TEST_F(ThrowPlannerThrowTest, ARunningCatchLetsAnInfielderThrowOnTheMoveFromTheCatchPoint)
{
    // The shortstop catches on the run towards first base at (-4, 0, 30),
    // 0.2 s from now; he would be ready only in 1 s, so the throw on the
    // move leaves 0.4 s after the catch.
    const Vector3 catchPoint(-4, 0, 30);
    const Vector3 run = Vector3::Normalize(Base(1) - catchPoint);
    Fielder holder = Seat(6, catchPoint - run * 6.0f);
    Cover(3, Base(1), 1);
    holder.unit->m_Task = 3;
    holder.unit->m_TaskStartTime = Clock() + 1.0f;
    m_Planner->m_Catch.hasChoice = true;
    m_Planner->m_Catch.startPoint = catchPoint - run * 6.0f;
    m_Planner->m_Catch.catchPoint = catchPoint;
    m_Planner->m_Catch.catchTime = Clock() + 0.2f;
    m_Planner->m_Catch.runningCatch = true;
    m_Planner->PlanActions(holder.unit);
    PlayAction* action = Slot(1);
    EXPECT_TRUE(action->m_CatchOnTheRun);
    ASSERT_EQ(6, action->m_Kind);
    EXPECT_TRUE(action->m_OnTheMove) << "first base lies ahead of his run";
    EXPECT_EQ(run, action->m_RunDirection);
    EXPECT_FLOAT_EQ(Clock() + 0.6f, action->m_StartTime);
    EXPECT_FLOAT_EQ(Clock() + 1.3f, action->m_ReleaseTime);
    float flight = 0.0f;
    ASSERT_TRUE(Game::ThrowMath::ComputeThrow(holder.unit, 1, flight, false, catchPoint, Base(1)));
    EXPECT_NEAR(0.3f + flight, action->m_Duration, 1e-4f) << "measured from the ready time";
    // Caught too long ago: no throw on the move.
    m_Planner->m_Catch.catchTime = Clock() - 0.5f;
    m_Planner->PlanActions(holder.unit);
    EXPECT_FALSE(Slot(1)->m_CatchOnTheRun);
    EXPECT_FALSE(Slot(1)->m_OnTheMove);
    // Without a running catch row the flag stays clear.
    m_Planner->m_Catch.catchTime = Clock() + 0.2f;
    m_Planner->m_Catch.runningCatch = false;
    m_Planner->PlanActions(holder.unit);
    EXPECT_FALSE(Slot(1)->m_CatchOnTheRun);
    EXPECT_FALSE(Slot(1)->m_OnTheMove);
    EXPECT_FLOAT_EQ(Clock() + 1.0f, Slot(1)->m_StartTime);
}

class ThrowPlannerChoiceTest : public ThrowPlannerTesting::ThrowPlannerTest
{
protected:
    void SetUp() override
    {
        ThrowPlannerTest::SetUp();
        m_Holder = Seat(6, Vector3(-8, 0, 30));
        m_Group->m_BallHolderPosition = 6;
    }
    // Slot `slot` ends `left` seconds from now (a throw: plus the tag time
    // unless the runner is forced).
    PlayAction* Plan(int32_t slot, float left, int32_t kind = 6)
    {
        PlayAction* action = Slot(slot);
        action->Reset();
        action->m_Kind = kind;
        action->m_Holder = m_Holder.unit;
        action->m_Receiver = m_Holder.unit;
        action->m_Target = slot;
        action->m_StartTime = Clock();
        action->m_Duration = left;
        return action;
    }
    void SetOuts(int32_t outs) { m_Controller->m_State->set_Outs(outs); }
    Fielder m_Holder;
};

TEST_F(ThrowPlannerChoiceTest, NothingIsChosenWithThreeOutsOrWithoutBaseRunning)
{
    Plan(2, 1.0f);
    Runner(2, 5.0f);
    SetOuts(3);
    EXPECT_EQ(nullptr, m_Planner->ChooseAction(false, 0));
    EXPECT_EQ(nullptr, m_Planner->ChooseByRunners());
    EXPECT_EQ(0, m_Planner->get_Chosen());
    SetOuts(0);
    m_Controller->m_Running = nullptr;
    EXPECT_EQ(nullptr, m_Planner->ChooseAction(false, 0));
    m_Controller->m_Running = ScriptNew<Game::BaseRunningLogic>();
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(false, 0));
    EXPECT_EQ(2, m_Planner->get_Chosen());
}

TEST_F(ThrowPlannerChoiceTest, TheMostAdvancedBaseTheBallWinsIsChosen)
{
    // The tag adds 0.45 s to a throw for a runner who is not forced.
    Plan(2, 1.0f);
    Plan(3, 1.5f);
    Plan(4, 2.0f);
    Runner(2, 2.0f);
    Runner(3, 2.0f);
    Runner(4, 2.1f);
    EXPECT_EQ(Slot(3), m_Planner->ChooseByRunners()) << "1.95 < 2 at third, 2.45 not below 2.1 at home";
    m_Runners->m_RunnerAt[3]->m_Flag3 = true;
    EXPECT_EQ(Slot(2), m_Planner->ChooseByRunners()) << "a runner with a flag is skipped";
    m_Runners->m_RunnerAt[3]->m_Flag3 = false;
    m_Runners->m_RunnerAt[4]->m_Forced = true;
    EXPECT_EQ(Slot(4), m_Planner->ChooseByRunners()) << "forced: no tag time";
}

TEST_F(ThrowPlannerChoiceTest, AnInfieldHolderThrowsToTheMostAdvancedCloseBaseAndAnOutfielderToTheCutoffMan)
{
    Plan(2, 2.0f);
    Plan(5, 1.0f);
    Runner(2, 2.2f);
    // 2.45 - 0.5 < 2.2: close, not won.
    EXPECT_EQ(Slot(2), m_Planner->ChooseByRunners());
    EXPECT_EQ(2, m_Planner->get_Chosen());
    m_Runners->m_RunnerTime[2] = 1.95f;
    EXPECT_EQ(nullptr, m_Planner->ChooseByRunners()) << "0.5 s late is not close";
    m_Runners->m_RunnerTime[2] = 2.15f;
    EXPECT_EQ(Slot(2), m_Planner->ChooseByRunners()) << "0.3 s late is close";
    m_Group->m_BallHolderPosition = 8;
    EXPECT_EQ(Slot(5), m_Planner->ChooseByRunners());
    EXPECT_EQ(5, m_Planner->get_Chosen());
    m_Planner->m_Catch.hasChoice = true;
    m_Planner->m_Catch.endsPlay = true;
    EXPECT_EQ(nullptr, m_Planner->ChooseByRunners()) << "a catch that ends the play";
}

TEST_F(ThrowPlannerChoiceTest, FirstBaseIsPlayedOnlyWithAnInfieldHolderAndNotOnTheBatterInAHoldPlay)
{
    Plan(1, 1.0f);
    Game::FieldMover* batter = Runner(1, 3.0f);
    EXPECT_EQ(Slot(1), m_Planner->ChooseByRunners());
    m_Holder.player->m_Position = 9;
    EXPECT_EQ(nullptr, m_Planner->ChooseByRunners()) << "an outfielder's action at first";
    m_Holder.player->m_Position = 6;
    batter->m_Flag2 = true;
    EXPECT_EQ(nullptr, m_Planner->ChooseByRunners());
    batter->m_Kind = 8;
    EXPECT_EQ(Slot(1), m_Planner->ChooseByRunners()) << "the second flag does not count for kind 8";
    m_Group->m_PlayFromHold = true;
    EXPECT_EQ(nullptr, m_Planner->ChooseByRunners()) << "kind 8 during a hold play";
}

TEST_F(ThrowPlannerChoiceTest, ATagPlayAtTheHoldersOwnBaseComesFirstWhenClose)
{
    Plan(3, 0.45f, 11);
    Plan(2, 0.5f);
    Runner(2, 5.0f);
    Game::FieldMover* runner = Runner(3, 0.2f);
    EXPECT_EQ(Slot(3), m_Planner->ChooseAction(true, 3)) << "0.45 - 0.5 < 0.2";
    EXPECT_EQ(0, m_Planner->get_Chosen());
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(false, 3)) << "only for the user's fielding";
    runner->m_Forced = true;
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(true, 3)) << "not on a forced runner";
}

TEST_F(ThrowPlannerChoiceTest, AHoldPlayGoesStraightToTheRunners)
{
    Plan(1, 1.0f);
    Plan(2, 1.0f);
    Runner(1, 3.0f, true);
    Runner(2, 3.0f, true);
    m_Group->m_PlayFromHold = true;
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(false, 0));
    EXPECT_FALSE(m_Planner->get_FollowUp()) << "no double play from a hold";
}

TEST_F(ThrowPlannerChoiceTest, TheLastOutAtFirstAndTheSecondThrowOfADoublePlayGoToFirst)
{
    Plan(1, 1.0f);
    Plan(3, 1.0f);
    Runner(1, 3.0f, true);
    Runner(3, 3.0f);
    SetOuts(2);
    EXPECT_EQ(Slot(1), m_Planner->ChooseAction(false, 0)) << "the last out at first";
    SetOuts(1);
    EXPECT_EQ(Slot(3), m_Planner->ChooseAction(false, 0));
    m_Planner->m_FollowUp = true;
    EXPECT_EQ(Slot(1), m_Planner->ChooseAction(false, 0));
    EXPECT_FALSE(m_Planner->get_FollowUp());
    m_Planner->m_FollowUp = true;
    m_Runners->m_RunnerTime[1] = 0.5f;
    EXPECT_EQ(Slot(3), m_Planner->ChooseAction(false, 0)) << "the batter beats it: the normal choice";
    EXPECT_FALSE(m_Planner->get_FollowUp());
}

class ThrowPlannerDoublePlayTest : public ThrowPlannerChoiceTest
{
protected:
    void SetUp() override
    {
        ThrowPlannerChoiceTest::SetUp();
        m_Pivot2 = Seat(4, Base(2));
        m_Pivot4 = Seat(2, Base(4));
        Plan(2, 0.8f)->m_Receiver = m_Pivot2.unit;
        Plan(4, 0.8f)->m_Receiver = m_Pivot4.unit;
        Plan(1, 3.0f);
        Runner(1, 4.0f, true);
        Runner(2, 3.0f, true);
        Runner(4, 3.0f, true);
    }
    float Total(int32_t first, const Vector3& from, Fielder& pivot)
    {
        float flight = 0.0f;
        EXPECT_TRUE(Game::ThrowMath::ComputeThrow(pivot.unit, 1, flight, true, from, Base(1)));
        return Slot(first)->m_Duration + 0.25f + 0.7f + flight;
    }
    Fielder m_Pivot2;
    Fielder m_Pivot4;
};

TEST_F(ThrowPlannerDoublePlayTest, TheDoublePlayThroughSecondIsPreferredWithOutsAndTheFasterWithoutAndSetsTheFollowUp)
{
    // Home plate is farther from first with a slower leg: through second
    // finishes first.
    const float total2 = Total(2, Base(2), m_Pivot2);
    const float total4 = Total(4, Vector3(0, 0, 0), m_Pivot4);
    ASSERT_LT(total2, 4.0f);
    ASSERT_LT(total4, 4.0f);
    SetOuts(1);
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(false, 0));
    EXPECT_TRUE(m_Planner->get_FollowUp());
    m_Planner->m_FollowUp = false;
    SetOuts(0);
    m_Pivot4.unit->m_ThrowSpeed = 60.0f;
    const float fast4 = Total(4, Vector3(0, 0, 0), m_Pivot4);
    ASSERT_LT(fast4, total2);
    EXPECT_EQ(Slot(4), m_Planner->ChooseAction(false, 0)) << "no out: the one that finishes first";
    m_Planner->m_FollowUp = false;
    SetOuts(1);
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(false, 0)) << "one out: through second";
}

TEST_F(ThrowPlannerDoublePlayTest, ADoublePlayNeedsBothRunnersForcedAndTheBatterBeaten)
{
    m_Runners->m_RunnerAt[4] = nullptr;
    m_Runners->m_RunnerAt[2]->m_Forced = false;
    m_Planner->ChooseAction(false, 0);
    EXPECT_FALSE(m_Planner->get_FollowUp()) << "the runner at second is not forced";
    m_Runners->m_RunnerAt[2]->m_Forced = true;
    m_Runners->m_RunnerTime[1] = Total(2, Base(2), m_Pivot2);
    m_Planner->ChooseAction(false, 0);
    EXPECT_FALSE(m_Planner->get_FollowUp()) << "a tie at first is no double play";
    m_Runners->m_RunnerTime[1] = 4.0f;
    EXPECT_EQ(Slot(2), m_Planner->ChooseAction(false, 0));
    EXPECT_TRUE(m_Planner->get_FollowUp());
}

TEST_F(ThrowPlannerChoiceTest, TheTimeLeftCountsFromAnOnTheFlyCatchUnderWayAndTheRelaysArrival)
{
    PlayAction* relay = Plan(4, 2.0f, 7);
    relay->m_RelayArrivalTime = Clock() + 4.0f;
    Plan(2, 1.0f);
    EXPECT_FLOAT_EQ(1.45f, m_Planner->GetTimeLeft(2, false));
    EXPECT_FLOAT_EQ(1.0f, m_Planner->GetTimeLeft(2, true));
    EXPECT_FLOAT_EQ(2.45f, m_Planner->GetTimeLeft(4, false)) << "the plain time without a catch under way";
    m_Planner->m_Catch.open = true;
    m_Planner->m_Catch.hasChoice = true;
    m_Planner->m_Catch.onTheFly = true;
    m_Planner->m_Catch.catchTime = Clock() + 0.5f;
    EXPECT_FLOAT_EQ(0.5f, m_Planner->GetTimeLeft(2, true)) << "from the catch";
    EXPECT_FLOAT_EQ(3.95f, m_Planner->GetTimeLeft(4, false)) << "the relay's arrival";
    m_Planner->m_Catch.onTheFly = false;
    EXPECT_FLOAT_EQ(1.0f, m_Planner->GetTimeLeft(2, true));
    for (int32_t slot : {0, 7, -1, 100})
    {
        EXPECT_EQ(FLT_MAX, m_Planner->GetTimeLeft(slot, false)) << slot;
        EXPECT_EQ(FLT_MAX, m_Planner->GetEndTime(slot)) << slot;
    }
    EXPECT_FLOAT_EQ(Clock() + 1.0f, m_Planner->GetEndTime(2));
}
}  // namespace
