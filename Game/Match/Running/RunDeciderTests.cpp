#include <gtest/gtest.h>
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Data/MoverConstants.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Running/StraightMove.h"

namespace
{
float g_RunDeciderDraw = 100.0f;
float RunDeciderTestDraw(float, float) { return g_RunDeciderDraw; }

class RunDeciderTest : public RunningTesting::RunningFixture
{
protected:
    Game::RunDecider* m_Decider = nullptr;
    std::vector<std::string> m_AnimatorCalls;
    Game::EngineAnimatorCalls* m_SavedCalls = nullptr;

    void SetUp() override
    {
        RunningFixture::SetUp();
        m_Decider = m_Running->get_Decider();
        RunningTesting::AnimatorCalls* calls = ScriptNew<RunningTesting::AnimatorCalls>();
        calls->m_Calls = &m_AnimatorCalls;
        m_SavedCalls = Game::EngineAnimatorCalls::s_Current;
        Game::EngineAnimatorCalls::set_Current(calls);
        PitchTesting::InstallRandom();
        PitchTesting::Randoms().floatHook = &RunDeciderTestDraw;
        g_RunDeciderDraw = 100.0f;
    }
    void TearDown() override
    {
        Game::EngineAnimatorCalls::set_Current(m_SavedCalls);
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        RunningFixture::TearDown();
    }
    Game::FieldMover* AddAnimatedRunner(int32_t position)
    {
        Game::FieldMover* runner = AddRunner(position);
        runner->get_Player()->m_PlayerAnimator = Game::PlayerAnimator::New(ScriptNew<Game::StealOrders>());
        return runner;
    }
    Game::StealOrders* Orders() { return m_State->m_Steals; }
    // The run-animation parameter name of an id.
    static std::string Name(int32_t id) { return ScriptingStringToUtf8(Game::AnimParams::Bat(id)); }
    std::string Joined()
    {
        std::string text;
        for (const std::string& call : m_AnimatorCalls)
            text += call + ",";
        return text;
    }
    void Order(int32_t slot, float start)
    {
        Orders()->SetGo(slot, true);
        Orders()->SetJump(slot, start);
    }
    // Each slot's (target, kind, scores) as "t/k/s" texts, "-" when empty.
    std::string Awards()
    {
        std::string text;
        for (int32_t slot = 0; slot <= 3; ++slot)
        {
            Game::FieldMover* r = Slot(slot);
            text += (slot > 0 ? " " : "");
            text += r == nullptr ? "-" : std::to_string(r->get_TargetBase()) + "/" + std::to_string(r->get_Kind()) + "/" + (r->get_Scores() ? "s" : "n");
        }
        return text;
    }
};

TEST_F(RunDeciderTest, AwardWithTheBasesLoadedMovesEveryoneAndScoresFromThird)
{
    Occupy(7);
    AddAnimatedRunner(10);
    m_Running->Reset(true);
    m_AnimatorCalls.clear();  // the reset's own motion writes
    m_Decider->AwardBases(false);
    EXPECT_EQ("1/9/n 2/10/n 3/11/n 4/12/s", Awards());
    EXPECT_TRUE(Slot(3)->get_OnBase());
    const std::string resets = "reset " + Name(2) + ",reset " + Name(0) + ",reset " + Name(1) + ",";
    EXPECT_EQ(resets + "int " + Name(5) + "=2,int " + Name(6) + "=0," + resets + "trigger " + Name(2) + ",", Joined())
        << "the batter-runner's animator: triggers reset, values 2 and 0, the trigger";
}

TEST_F(RunDeciderTest, AwardWithFirstAndThirdPinsTheUnforcedRunner)
{
    Occupy(5);
    AddAnimatedRunner(10);
    m_Running->Reset(true);
    m_AnimatorCalls.clear();  // the reset's own motion writes
    Order(3, 0.3f);
    Order(1, 0.2f);
    Slot(3)->m_TargetBase = 4;
    m_Decider->AdvanceOnAward(true);
    EXPECT_EQ("1/9/n 2/10/n - 3/11/n", Awards()) << "third keeps its base";
    EXPECT_FALSE(Orders()->GetGo(3));
    EXPECT_TRUE(Orders()->GetGo(1)) << "a forced runner's order stays";
    EXPECT_EQ("int " + Name(5) + "=3", m_AnimatorCalls[3]);

    // Without pinning the unforced runner is left alone.
    m_Running->Reset(true);
    Order(3, 0.3f);
    Slot(3)->m_TargetBase = 4;
    m_Decider->AdvanceOnAward(false);
    EXPECT_EQ(4, Slot(3)->get_TargetBase());
    EXPECT_TRUE(Orders()->GetGo(3));
}

TEST_F(RunDeciderTest, AwardAdvancesAnUnforcedRunnerWithEverySlotBelowFilled)
{
    // Runners on first and second with the batter: all forced anyway; make
    // second unforced to see the filled-slots rule carry it.
    Occupy(4);
    AddRunner(10);
    m_Running->Reset(true);
    Slot(2)->SetForced(false);
    Order(2, 0.5f);
    m_Decider->AdvanceOnAward(false);
    EXPECT_EQ("1/9/n 2/10/n 3/11/n -", Awards());
    EXPECT_FALSE(Orders()->GetGo(2)) << "cleared before the award";
}

TEST_F(RunDeciderTest, TwoBaseAwardScoresFromSecondAndThird)
{
    Occupy(7);
    AddRunner(10);
    m_Running->Reset(true);
    m_Decider->AdvanceRunners();
    EXPECT_EQ("2/10/n 3/11/n 4/12/s 4/12/s", Awards());
}

TEST_F(RunDeciderTest, HomeRunHidesTheBaseRunnersAndScoresEveryone)
{
    Occupy(3);
    Game::FieldMover* batter = AddAnimatedRunner(10);
    m_Running->Reset(true);
    m_AnimatorCalls.clear();  // the reset's own motion writes
    m_Decider->HomeRun();
    EXPECT_EQ("4/12/s - - 4/12/s", Awards());
    EXPECT_EQ(1, batter->get_State());
    EXPECT_EQ("int " + Name(5) + "=4", m_AnimatorCalls[3]) << "the trot";
    EXPECT_EQ(2, m_Running->CountRunners(3));
}

TEST_F(RunDeciderTest, EndPlayStopsEveryRunnerOnce)
{
    Occupy(1);
    Game::FieldMover* first = Slot(1);
    m_Running->SendRunnerToBase(first, 2, 0);
    ASSERT_TRUE(first->IsMoving());
    m_Decider->EndPlay();
    EXPECT_EQ(14, first->get_State());
    // The run to second is over: he walks off to his bench.
    const NuvexEngine::Vector3 bench = Game::MatchRandom::GetDugoutPoint(first->get_Player()->get_Side() != 0);
    EXPECT_EQ(first->get_Straight(), first->get_CurrentMove());
    EXPECT_FLOAT_EQ(bench.x, first->get_Straight()->m_To.x);
    EXPECT_FLOAT_EQ(bench.z, first->get_Straight()->m_To.z);
    first->m_CloseCalls = 0;
    m_Decider->EndPlay();
    EXPECT_EQ(14, first->get_State());
}

TEST_F(RunDeciderTest, SettlingMovesRunnersToTheSlotsOfTheirBases)
{
    Occupy(5);
    Game::FieldMover* batter = AddRunner(10);
    Game::FieldMover* first = Slot(1);
    Game::FieldMover* third = Slot(3);
    batter->m_TargetBase = 2;
    first->m_TargetBase = 3;
    third->m_TargetBase = 4;
    m_Decider->SettleRunnersAfterPlay();
    EXPECT_EQ(nullptr, Slot(0));
    EXPECT_EQ(nullptr, Slot(1));
    EXPECT_EQ(batter, Slot(2));
    EXPECT_EQ(first, Slot(3));
    EXPECT_EQ(12, batter->get_Player()->get_Position());
    EXPECT_EQ(13, first->get_Player()->get_Position());
    EXPECT_EQ(1, batter->get_State()) << "back at rest on its new base";
    EXPECT_EQ(2, batter->get_ReachedBase());
    EXPECT_EQ(6, m_Running->GetOccupancyCode());

    // An out runner leaves the bases; with three out nobody moves.
    Slot(2)->m_Out = true;
    m_Decider->SettleRunnersAfterPlay();
    EXPECT_EQ(3, m_Running->GetOccupancyCode());
    m_State->m_Outs = 3;
    Slot(3)->m_TargetBase = 4;
    m_Decider->SettleRunnersAfterPlay();
    EXPECT_EQ(3, m_Running->GetOccupancyCode());
}

TEST_F(RunDeciderTest, RunnersOnThePitchHoldOrAreNamed)
{
    Occupy(7);
    m_Decider->StartRunnersOnPitch(2);
    EXPECT_EQ(4, Slot(1)->get_State());
    EXPECT_EQ(5, Slot(2)->get_State());
    EXPECT_EQ(4, Slot(3)->get_State());
    EXPECT_TRUE(Slot(2)->get_OnBase()) << "no lead: stands on its base";
}

TEST_F(RunDeciderTest, TwoOutFullCountClearsTheForcedRunnersOrders)
{
    struct Case
    {
        int32_t code;
        bool kept1, kept2, kept3;
    };
    for (const Case& c : {Case{7, false, false, false}, Case{4, false, false, true}, Case{1, false, true, true}, Case{6, true, true, true}})
    {
        m_Running->Reset(false);
        Occupy(c.code);
        SetCount(2, 3, 2);
        for (int32_t slot = 1; slot <= 3; ++slot)
            Order(slot, 0.1f);
        m_Decider->StartRunnersOnPitch(0);
        // Orders of empty bases are not looked at here.
        if (Slot(1) != nullptr)
            EXPECT_EQ(c.kept1, Orders()->GetGo(1)) << c.code;
        if (Slot(2) != nullptr)
            EXPECT_EQ(c.kept2, Orders()->GetGo(2)) << c.code;
        if (Slot(3) != nullptr)
            EXPECT_EQ(c.kept3, Orders()->GetGo(3)) << c.code;
    }
    EXPECT_FALSE(m_Decider->NotTwoOutFullCount());
    SetCount(2, 3, 1);
    EXPECT_TRUE(m_Decider->NotTwoOutFullCount());
}

TEST_F(RunDeciderTest, StealOrdersStartTheRunnersBehindAFreeRunner)
{
    Occupy(7);
    Order(3, 0.3f);
    Order(2, 0.2f);
    Order(1, 0.1f);
    m_Decider->ApplyStealOrders(false);
    for (int32_t slot = 1; slot <= 3; ++slot)
    {
        EXPECT_EQ(3, Slot(slot)->get_State()) << slot;
        EXPECT_TRUE(Slot(slot)->get_Stealing()) << slot;
        EXPECT_FALSE(Slot(slot)->get_OnBase());
        EXPECT_FALSE(Slot(slot)->get_Forced());
        EXPECT_EQ(10 + slot, m_Running->GetBaseTarget(slot + 1));
    }
    EXPECT_FLOAT_EQ(0.1f, Slot(1)->get_StealStartTime());
    EXPECT_TRUE(m_Running->get_StealStarted());

    m_Running->Reset(true);
    Order(3, 0.3f);
    m_Decider->ApplyStealOrders(true);
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(20), Slot(3)->get_StealStartTime()) << "automatic start time";
}

TEST_F(RunDeciderTest, ARunnerAheadWithoutAnOrderBlocks)
{
    Occupy(7);
    Order(2, 0.2f);
    Order(1, 0.1f);
    m_Decider->ApplyStealOrders(false);
    EXPECT_FALSE(Orders()->GetGo(1));
    EXPECT_FALSE(Orders()->GetGo(2));
    EXPECT_FALSE(m_Running->get_StealStarted()) << "no one starts";
    for (int32_t slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(1, Slot(slot)->get_State());

    m_Running->Reset(false);
    Occupy(4);
    Order(1, 0.1f);
    Order(3, 0.4f);
    m_Decider->ApplyStealOrders(false);
    EXPECT_FALSE(Orders()->GetGo(1)) << "second holds: first's order goes";
    EXPECT_FALSE(Orders()->GetGo(3)) << "no runner on third";
    EXPECT_EQ(1, Slot(1)->get_State());
}

TEST_F(RunDeciderTest, StealOrdersOnPitchMayStartByTheDraw)
{
    Occupy(1);
    Order(1, 0.1f);
    ActorTesting::FillTable<Game::RunningTuning>({{17, 100.0f}, {18, 10.0f}}, 20);
    m_Throws[2] = 0.0f;
    g_RunDeciderDraw = 100.0f;
    m_Decider->StartRunnersOnPitch(0);
    EXPECT_EQ(1, Slot(1)->get_State()) << "a runner with an order is not held";
    EXPECT_TRUE(Orders()->GetGo(1));
}

TEST_F(RunDeciderTest, StopAllRunnersSendsStealersBack)
{
    Occupy(3);
    Order(3, 0.3f);
    m_Decider->ApplyStealOrders(false);
    ASSERT_TRUE(Slot(3)->get_Stealing());
    m_Running->Reset(false);
    Occupy(5);
    Order(3, 0.3f);
    m_Decider->ApplyStealOrders(false);
    m_Decider->StopAllRunners();
    EXPECT_EQ(12, Slot(3)->get_State());
    EXPECT_EQ(3, Slot(3)->get_TargetBase());
    EXPECT_EQ(4, Slot(1)->get_State());
}

TEST_F(RunDeciderTest, SituationQueries)
{
    Occupy(7);
    AddRunner(10);
    EXPECT_FALSE(m_Decider->MoreThanOneForcedOut());
    Slot(1)->m_Out = true;
    Slot(1)->SetForced(true);
    EXPECT_FALSE(m_Decider->MoreThanOneForcedOut());
    Slot(0)->m_Out = true;
    Slot(0)->SetForced(true);
    EXPECT_TRUE(m_Decider->MoreThanOneForcedOut());

    EXPECT_TRUE(m_Decider->AllSettled());
    Slot(2)->m_Kind = 3;
    EXPECT_FALSE(m_Decider->AllSettled()) << "still running";
    m_State->m_SituationCode = 13;
    EXPECT_TRUE(m_Decider->AllSettled());
    m_State->m_SituationCode = 7;
    EXPECT_TRUE(m_Decider->AllSettled());
    m_State->m_SituationCode = 6;
    Slot(2)->m_Out = true;
    EXPECT_TRUE(m_Decider->AllSettled());
}

TEST_F(RunDeciderTest, CloseCallWithinTheWindow)
{
    Occupy(1);
    Game::FieldMover* first = Slot(1);
    m_Running->SendRunnerToBase(first, 2, 0);
    const float remaining = first->GetRemainingTime();
    const float window = Game::MoverConstants::Get(16);
    Game::RunDecider::CheckCloseCall(first, remaining + window * 2.0f);
    EXPECT_EQ(0, first->m_CloseCalls);
    Game::RunDecider::CheckCloseCall(first, remaining + window * 0.5f);
    EXPECT_EQ(1, first->m_CloseCalls);
    Game::RunDecider::CheckCloseCall(nullptr, 0.0f);
}

TEST_F(RunDeciderTest, ControllerHooksReachTheOperations)
{
    Occupy(1);
    AddRunner(10);
    m_Running->Reset(true);
    Game::RunDecider* hooks = m_Running->get_Decider();
    hooks->AwardBases(false);
    EXPECT_EQ(2, Slot(1)->get_TargetBase());
    m_Running->Reset(true);
    Order(1, 0.2f);
    hooks->ResetChoice();
    EXPECT_EQ(3, Slot(1)->get_State()) << "the steal order starts on the pitch";
    EXPECT_FLOAT_EQ(Game::MoverConstants::Get(20), Slot(1)->get_StealStartTime()) << "the game runs the bases";
    Slot(1)->get_AnimDriver()->m_RunAction = 5;
    hooks->Reset();
    EXPECT_EQ(0, Slot(1)->get_AnimDriver()->m_RunAction);
}
}  // namespace
