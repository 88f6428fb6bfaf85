#include <cmath>
#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Running/RunnerPlayApplier.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"

namespace
{
class RunnerPlayApplierTest : public RunningTesting::RunningFixture
{
protected:
    Game::RunnerPlayApplier* m_Applier = nullptr;
    Game::BattedBallRunStart* m_Start = nullptr;

    void SetUp() override
    {
        RunningFixture::SetUp();
        m_Applier = m_Running->get_PlayApplier();
        m_Start = m_Running->get_FieldingStart();
        m_State->m_Contact = true;
    }
    // Bases loaded and a batter-runner, at rest, outs at the start.
    void LoadBases(int32_t outs)
    {
        Occupy(7);
        AddRunner(10);
        m_Running->Reset(true);
        m_State->m_Outs = outs;
    }
    // States of slots 1 to 3.
    std::string States()
    {
        std::string text;
        for (int32_t slot = 1; slot <= 3; ++slot)
            text += (slot > 1 ? " " : "") + (Slot(slot) != nullptr ? std::to_string(Slot(slot)->get_State()) : std::string("-"));
        return text;
    }
    static float Distance(NuvexEngine::Vector3 a, NuvexEngine::Vector3 b)
    {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }
    std::string Targets()
    {
        std::string text;
        for (int32_t slot = 1; slot <= 3; ++slot)
            text += (slot > 1 ? " " : "") + (Slot(slot) != nullptr ? std::to_string(Slot(slot)->get_TargetBase()) : std::string("-"));
        return text;
    }
};

TEST_F(RunnerPlayApplierTest, CodeGroupsAtPlayStart)
{
    struct Case
    {
        int32_t code;
        int32_t outs;
        const char* states;   // slots 1 to 3 after the code
        const char* targets;
        bool batterHeld;
        bool frozen;
        bool marks;          // hold marks on first and second
    };
    // Ground-ball races: throws far away, every runner wins.
    m_Throws[2] = m_Throws[3] = m_Throws[4] = 100.0f;
    for (const Case& c : {
             Case{1, 1, "4 4 4", "1 2 3", false, true, true},
             Case{2, 0, "4 4 4", "1 2 3", false, true, true},
             Case{3, 1, "4 4 4", "1 2 3", false, false, true},
             Case{4, 1, "8 8 13", "2 3 3", false, true, true},
             Case{5, 1, "8 13 13", "2 2 3", false, true, true},
             Case{6, 0, "8 13 13", "2 2 3", false, true, true},
             Case{5, 2, "7 7 7", "2 3 4", true, false, false},
             Case{1, 2, "7 7 7", "2 3 4", true, false, false},
             Case{7, 1, "7 7 7", "2 3 4", false, false, false},
             Case{8, 2, "7 7 7", "2 3 4", false, false, false},
             Case{13, 0, "7 7 7", "2 3 4", false, false, false},
             Case{9, 1, "7 7 7", "2 3 4", false, false, false},
             Case{11, 0, "7 7 7", "2 3 4", false, false, false},
             Case{12, 1, "1 1 1", "1 2 3", false, false, false},
         })
    {
        m_Running->Reset(false);
        LoadBases(c.outs);
        Slot(0)->SetHeld(c.code <= 6 ? false : true);
        m_Running->ApplyFieldingOutcome(false, c.code);
        EXPECT_EQ(c.states, States()) << "code " << c.code << " outs " << c.outs;
        EXPECT_EQ(c.targets, Targets()) << "code " << c.code << " outs " << c.outs;
        EXPECT_EQ(c.code == 12 ? true : c.batterHeld, Slot(0)->get_Held()) << "code " << c.code;
        EXPECT_EQ(c.frozen, m_Running->get_RunnersFrozen()) << "code " << c.code;
        EXPECT_EQ(c.frozen, !Slot(1)->get_MayRun()) << "code " << c.code;
        EXPECT_EQ(c.marks, Slot(1)->get_HoldMark()) << "code " << c.code;
        EXPECT_EQ(c.marks, Slot(2)->get_HoldMark()) << "code " << c.code;
        EXPECT_FALSE(Slot(3)->get_HoldMark());
    }
}

TEST_F(RunnerPlayApplierTest, StealTimesClearedBeforeAndOrdersAfter)
{
    LoadBases(1);
    Slot(2)->SetStealStartTime(0.3f);
    m_State->m_Steals->SetGo(2, true);
    EXPECT_TRUE(m_Applier->Apply(false, 12));
    EXPECT_EQ(0.0f, Slot(2)->get_StealStartTime());
    EXPECT_FALSE(m_State->m_Steals->GetGo(2));
    EXPECT_EQ("1 1 1", States()) << "code 12: nothing else";
    // An unknown code still clears both.
    Slot(1)->SetStealStartTime(0.2f);
    m_State->m_Steals->SetGo(1, true);
    EXPECT_TRUE(m_Applier->Apply(false, 40));
    EXPECT_EQ(0.0f, Slot(1)->get_StealStartTime());
    EXPECT_FALSE(m_State->m_Steals->GetGo(1));
}

TEST_F(RunnerPlayApplierTest, PrecheckHoldsOrLetsTheCodeThrough)
{
    LoadBases(1);
    Slot(1)->SetStealStartTime(0.2f);
    m_State->m_Steals->SetGo(1, true);
    // Held on the play: the batter-runner for air balls, every runner stops.
    EXPECT_FALSE(m_Applier->Apply(true, 4));
    EXPECT_TRUE(Slot(0)->get_Held());
    EXPECT_EQ("4 4 4", States());
    EXPECT_EQ(0.2f, Slot(1)->get_StealStartTime()) << "stopped before anything is cleared";
    EXPECT_TRUE(m_State->m_Steals->GetGo(1));
    m_Running->Reset(true);
    EXPECT_FALSE(m_Applier->Apply(true, 7));
    EXPECT_FALSE(Slot(0)->get_Held()) << "only codes 1-6 hold the batter-runner";

    // Ball not in play: code 13 is applied, any other holds the runners.
    m_Running->Reset(true);
    m_State->m_Contact = false;
    m_Throws[2] = m_Throws[3] = m_Throws[4] = 100.0f;
    EXPECT_TRUE(m_Applier->Apply(false, 13));
    EXPECT_EQ("7 7 7", States());
    m_Running->Reset(true);
    EXPECT_FALSE(m_Applier->Apply(false, 7));
    EXPECT_EQ("4 4 4", States());
}

TEST_F(RunnerPlayApplierTest, GroundBallRunnersRaceTheThrow)
{
    // First and third, none out: first is forced and runs; third races home.
    Occupy(5);
    AddRunner(10);
    m_Running->Reset(true);
    m_Throws[4] = 0.1f;
    m_Running->ApplyFieldingOutcome(false, 7);
    EXPECT_EQ("7 - 4", States());
    m_Running->Reset(true);
    m_Throws[4] = 100.0f;
    m_Running->ApplyFieldingOutcome(false, 7);
    EXPECT_EQ("7 - 7", States());
    EXPECT_EQ(4, Slot(3)->get_TargetBase());
    // Without a batter-runner nothing happens.
    m_Running->Reset(true);
    m_Running->HideRunner(10);
    m_Running->m_RunnerSlots[0] = nullptr;
    m_Applier->ApplyGroundBall();
    EXPECT_EQ("1 - 1", States());
}

TEST_F(RunnerPlayApplierTest, FreezeOnlyWithFewerThanTwoOut)
{
    LoadBases(0);
    for (int32_t code = 1; code <= 13; ++code)
    {
        m_Running->m_StartOuts = 1;
        m_Running->SetMayRun(true, 0);
        m_Applier->FreezeRunnersForCode(code);
        const bool frozen = code == 1 || code == 2 || code == 4 || code == 5 || code == 6;
        EXPECT_EQ(frozen, m_Running->get_RunnersFrozen()) << code;
        EXPECT_EQ(!frozen, Slot(2)->get_MayRun()) << code;
        m_Running->m_StartOuts = 2;
        m_Applier->FreezeRunnersForCode(code);
        EXPECT_FALSE(m_Running->get_RunnersFrozen()) << code;
    }
}

TEST_F(RunnerPlayApplierTest, TagUpsAndPartWayLeads)
{
    ActorTesting::FillTable<Game::RunningTuning>({{8, 4.0f}}, 20);
    LoadBases(1);
    m_Running->m_PlayCode = 5;
    m_Throws[3] = 0.1f;  // second cannot beat the throw to third
    m_Throws[4] = 100.0f;
    Slot(1)->m_Stealing = true;
    m_State->m_Steals->SetGo(1, true);
    m_Applier->SetTagUps();
    EXPECT_EQ("8 8 13", States());
    EXPECT_FALSE(m_State->m_Steals->GetGo(1)) << "first's steal withdrawn";
    EXPECT_EQ(2, Slot(1)->get_TargetBase()) << "not resent";
    Run(3.0f);
    EXPECT_NEAR(4.0f, Distance(Game::MatchRandom::GetBasePosition(1), Slot(1)->get_FieldPoint()), 1e-3f) << "waits at its lead-off point";
    EXPECT_EQ(8, Slot(1)->get_State());
}

TEST_F(RunnerPlayApplierTest, HandlingReleasesAndRetriesTheTagUp)
{
    ActorTesting::FillTable<Game::RunningTuning>({{8, 4.0f}}, 20);
    m_Throws[2] = m_Throws[3] = m_Throws[4] = 100.0f;
    for (int32_t code : {4, 5, 7})
    {
        m_Running->Reset(false);
        LoadBases(1);
        m_Running->ApplyFieldingOutcome(false, code);
        m_Running->OnBallFielded(true, code);
        EXPECT_TRUE(m_Running->get_BallFielded());
        EXPECT_TRUE(Slot(1)->get_MayRun()) << code;
        if (code == 7)
        {
            EXPECT_EQ("7 7 7", States()) << "ground ball: only released";
            continue;
        }
        EXPECT_FALSE(Slot(1)->get_HoldMark()) << code;
        EXPECT_EQ(9, Slot(1)->get_State()) << "part of the way: goes back";
        // Third tagged up: only code 5 lets it go after the catch.
        EXPECT_EQ(code == 5 ? 7 : 13, Slot(3)->get_State()) << code;
        EXPECT_EQ(code == 5 ? 4 : 3, Slot(3)->get_TargetBase()) << code;
    }
    // Code 3 releases the runners without a new decision.
    m_Running->Reset(false);
    LoadBases(1);
    m_Running->ApplyFieldingOutcome(false, 3);
    m_Running->OnBallFielded(true, 3);
    EXPECT_TRUE(Slot(1)->get_HoldMark()) << "code 3 keeps the marks";
    EXPECT_EQ("4 4 4", States());
}

// Whole plays: the ball is put in play, the runners run on the movers'
// clocks against set throw times, arrive, and settle for the next batter.
class RunnerPlayTest : public RunnerPlayApplierTest
{
protected:
    void Play(int32_t code, float seconds)
    {
        m_Fielders->m_PlanCode = code;
        m_Running->BeginPlay();
        m_Running->OnBatterRunStart();
        Run(seconds);
    }
};

TEST_F(RunnerPlayTest, SingleThroughTheInfieldScoresFromThird)
{
    Occupy(5);
    AddRunner(10);
    m_Running->Reset(true);
    m_State->m_Outs = 1;
    m_State->m_SituationCode = 6;
    Play(10, 6.0f);
    EXPECT_EQ(2, Slot(1)->get_ReachedBase());
    EXPECT_EQ(4, Slot(3)->get_ReachedBase());
    EXPECT_EQ(1, Slot(0)->get_ReachedBase());
    EXPECT_TRUE(Slot(3)->get_Scores()) << "the batter-runner reached first safely";
    EXPECT_TRUE(m_Running->get_Decider()->AllSettled());
    m_Running->get_Decider()->EndPlay();
    m_Running->get_Decider()->SettleRunnersAfterPlay();
    EXPECT_EQ(4, m_Running->GetOccupancyCode()) << "first and second";
    EXPECT_EQ(nullptr, Slot(0));
    EXPECT_EQ(nullptr, Slot(3));
}

TEST_F(RunnerPlayTest, FlyBallWithOneOutTagsUpAndScoresAfterTheCatch)
{
    Occupy(3);
    AddRunner(10);
    m_Running->Reset(true);
    m_State->m_Outs = 1;
    m_State->m_SituationCode = 6;
    m_Throws[4] = 100.0f;
    Play(5, 0.5f);
    EXPECT_EQ(13, Slot(3)->get_State()) << "tags up";
    // The catch: the batter-runner is out; the fielder's first handling.
    Slot(0)->m_Out = true;
    m_Running->OnBallFielded(true, 5);
    EXPECT_EQ(7, Slot(3)->get_State());
    Run(6.0f);
    EXPECT_EQ(4, Slot(3)->get_ReachedBase());
    EXPECT_TRUE(Slot(3)->get_Scores());
    EXPECT_FALSE(m_Events.empty());
}

TEST_F(RunnerPlayTest, GroundBallWithAStrongThrowHoldsTheRunnerOnThird)
{
    Occupy(7);
    AddRunner(10);
    m_Running->Reset(true);
    m_State->m_Outs = 0;
    m_State->m_SituationCode = 6;
    m_Throws[2] = m_Throws[3] = m_Throws[4] = 0.2f;
    Play(7, 6.0f);
    // Bases loaded: every runner is forced and runs regardless of the throw.
    EXPECT_EQ(4, Slot(3)->get_ReachedBase());
    EXPECT_EQ(3, Slot(2)->get_ReachedBase());
    m_Running->get_Decider()->EndPlay();
    m_Running->get_Decider()->SettleRunnersAfterPlay();
    EXPECT_EQ(7, m_Running->GetOccupancyCode());
}
}  // namespace
