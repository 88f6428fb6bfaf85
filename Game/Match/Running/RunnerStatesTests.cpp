#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "Game/Data/MoverConstants.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Running/MoveBase.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"

namespace
{
using Game::FieldMover;
using Game::MatchRandom;
using Game::MoverConstants;
using NuvexEngine::Vector3;

float RunnerStatesTestDistance(Vector3 a, Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

class RunnerStatesTest : public RunningTesting::RunningFixture
{
protected:
    std::vector<std::string> m_AnimatorCalls;
    Game::EngineAnimatorCalls* m_SavedCalls = nullptr;

    void SetUp() override
    {
        RunningFixture::SetUp();
        PitchTesting::InstallRandom();  // every even draw comes out true
        RunningTesting::AnimatorCalls* calls = ScriptNew<RunningTesting::AnimatorCalls>();
        calls->m_Calls = &m_AnimatorCalls;
        m_SavedCalls = Game::EngineAnimatorCalls::s_Current;
        Game::EngineAnimatorCalls::set_Current(calls);
    }
    void TearDown() override
    {
        Game::EngineAnimatorCalls::set_Current(m_SavedCalls);
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        RunningFixture::TearDown();
    }
    FieldMover* AddAnimatedRunner(int32_t position)
    {
        FieldMover* runner = AddRunner(position);
        runner->get_Player()->m_PlayerAnimator = Game::PlayerAnimator::New(ScriptNew<Game::StealOrders>());
        return runner;
    }
    // Fixed steps of 0.05 s while the mover stays in `state`, at most
    // `seconds`; answers the state it ends in.
    static int32_t StepWhile(FieldMover* mover, int32_t state, float seconds = 10.0f)
    {
        for (float t = 0.0f; t < seconds && mover->get_State() == state; t += 0.05f)
            mover->Step(0.05f);
        return mover->get_State();
    }
    bool Called(const std::string& call) { return std::find(m_AnimatorCalls.begin(), m_AnimatorCalls.end(), call) != m_AnimatorCalls.end(); }
    // The stance writes SetStance (a, b) makes.
    bool HasStance(int32_t a, int32_t b)
    {
        const std::string first = std::string("int ") + Game::RunnerAnimDriver::kStanceA + "=" + std::to_string(a);
        const std::string second = std::string("int ") + Game::RunnerAnimDriver::kStanceB + "=" + std::to_string(b);
        for (size_t i = 0; i + 1 < m_AnimatorCalls.size(); ++i)
            if (m_AnimatorCalls[i] == first && m_AnimatorCalls[i + 1] == second)
                return true;
        return false;
    }
};

TEST_F(RunnerStatesTest, ScrambleWalkRunAndReturnEndInReachBaseWhenTheirMoveIsDone)
{
    {
        FieldMover* second = AddRunner(12);
        second->ChangeState(4, false);
        EXPECT_EQ(10, StepWhile(second, 4)) << "scramble back";
        EXPECT_EQ(2, second->get_ReachedBase());
    }
    {
        FieldMover* first = AddRunner(11);
        first->PlaceOnBaseLine(3.0f);
        first->ChangeState(5, false);
        EXPECT_EQ(10, StepWhile(first, 5)) << "walk back";
        EXPECT_NEAR(0.0f, RunnerStatesTestDistance(MatchRandom::GetBasePosition(1), first->GetActorPosition()), 1e-3f);
    }
    {
        m_Running->Reset(false);
        FieldMover* first = AddRunner(11);
        m_Running->SendRunnerToBase(first, 2, 0);
        ASSERT_EQ(7, first->get_State());
        EXPECT_EQ(10, StepWhile(first, 7)) << "run";
        EXPECT_EQ(2, first->get_ReachedBase());
        EXPECT_EQ(10, first->get_RunLeg()) << "standing on second: base + 8";
        EXPECT_TRUE(first->get_OnBase());
    }
    {
        m_Running->Reset(false);
        FieldMover* third = AddRunner(13);
        third->PlaceOnBaseLine(4.0f);
        third->ChangeState(9, false);
        EXPECT_EQ(10, StepWhile(third, 9)) << "return from the lead";
        EXPECT_EQ(3, third->get_ReachedBase());
    }
}

TEST_F(RunnerStatesTest, HesitateGoesOnToRunAfterItsPause)
{
    FieldMover* first = AddAnimatedRunner(11);
    first->ChangeState(11, false);
    EXPECT_EQ(2, first->get_RunLeg()) << "advancing from first";
    EXPECT_TRUE(HasStance(1, 0));
    EXPECT_FALSE(first->get_OnBase());
    float t = 0.0f;
    while (first->get_State() == 11 && t < 5.0f)
    {
        first->Step(0.05f);
        t += 0.05f;
    }
    EXPECT_EQ(7, first->get_State());
    EXPECT_GT(t, MoverConstants::Get(35));
    EXPECT_LT(t, MoverConstants::Get(35) + 0.11f);
}

TEST_F(RunnerStatesTest, WalkBackFromAShortLeadStandsAtOnce)
{
    FieldMover* first = AddAnimatedRunner(11);
    first->PlaceOnBaseLine(MoverConstants::Get(1) * 0.5f);
    first->m_Kind = 2;
    first->ChangeState(5, false);
    EXPECT_TRUE(HasStance(2, 0));
    EXPECT_EQ(nullptr, first->get_CurrentMove()) << "no move";
    EXPECT_TRUE(first->get_OnBase());
    EXPECT_FALSE(first->get_StateEntered());
    EXPECT_EQ(9, first->get_RunLeg());
    first->Step(0.05f);
    EXPECT_EQ(5, first->get_State());
}

TEST_F(RunnerStatesTest, RunMapsTheLegItStartsFrom)
{
    struct Case
    {
        int32_t position, leg;
        bool advancing;
        int32_t want;
    };
    const Case cases[] = {{10, 8, true, 1}, {11, 9, true, 2}, {12, 10, true, 3}, {13, 11, true, 4},
                          {11, 9, false, 5}, {12, 10, false, 6}, {13, 11, false, 7}, {12, 3, true, 3}};
    for (const Case& c : cases)
    {
        m_Running->Reset(false);
        FieldMover* runner = AddRunner(c.position);
        runner->m_Kind = c.leg;
        runner->m_Advancing = c.advancing;
        runner->ChangeState(7, true);
        EXPECT_EQ(c.want, runner->get_RunLeg()) << c.position << " leg " << c.leg;
        EXPECT_FALSE(runner->get_OnBase());
    }
}

TEST_F(RunnerStatesTest, RunTagsUpAfterItsDelayAndGoesOnWithoutStoppingAtTheBase)
{
    ActorTesting::FillTable<Game::RunningTuning>({{5, 0.2f}}, 20);
    m_State->m_AutoPlayAllowed = true;
    m_Running->set_PlayCode(9);  // a play on which runners may take an extra base
    FieldMover* first = AddAnimatedRunner(11);
    m_Running->SendRunnerToBase(first, 2, 0);
    ASSERT_EQ(7, first->get_State());
    ASSERT_EQ(2, first->get_AssignedBase());
    first->Step(0.15f);
    first->Step(0.1f);
    EXPECT_TRUE(first->get_StateEntered()) << "not yet past the delay when the update ran";
    first->Step(0.05f);
    EXPECT_FALSE(first->get_StateEntered());
    EXPECT_EQ(3, first->get_AssignedBase()) << "goal + 1";
    EXPECT_FLOAT_EQ(MoverConstants::Get(15), first->get_AnimDriver()->get_TriggerDistance());
    // Near second with a goal beyond it: no arrival motion.
    while (first->get_State() == 7 && first->get_ReachedBase() == 1)
    {
        first->Step(0.05f);
        if (first->get_State() == 7)
            EXPECT_FALSE(first->get_AnimDriver()->get_Arrived());
    }
    EXPECT_EQ(7, first->get_State()) << "reached second and went on";
    EXPECT_EQ(2, first->get_ReachedBase());
    EXPECT_EQ(3, first->get_TargetBase());
    EXPECT_EQ(3, first->get_RunLeg()) << "advancing from second";
}

TEST_F(RunnerStatesTest, ReachBaseHoldsBehindARunnerStayingAndPushesTheRunnersBehind)
{
    FieldMover* first = AddRunner(11);
    FieldMover* third = AddRunner(13);
    third->m_Advancing = false;
    m_Running->m_Pushes = 0;
    std::vector<std::string> arrivals;
    m_Fielders->m_Arrivals = &arrivals;
    first->m_Base = 1;
    first->m_TargetBase = 2;
    first->m_AssignedBase = 3;
    first->ChangeState(10, false);
    m_Fielders->m_Arrivals = nullptr;
    EXPECT_EQ(std::vector<std::string>{"2:0:0"}, arrivals) << "the fielders hear of the base reached";
    EXPECT_EQ(10, first->get_State()) << "held: the runner on third stays";
    EXPECT_EQ(2, first->get_ReachedBase());
    EXPECT_EQ(2, first->get_TargetBase());
    EXPECT_EQ(2, first->get_AssignedBase());
    EXPECT_EQ(10, first->get_RunLeg());
    EXPECT_EQ(1, m_Running->m_Pushes);
    EXPECT_EQ(112, m_Running->m_LastPush);

    // Home: no push past third.
    m_Running->m_Pushes = 0;
    third->m_Base = 3;
    third->m_TargetBase = third->m_AssignedBase = 4;
    third->ChangeState(10, false);
    EXPECT_EQ(4, third->get_ReachedBase());
    EXPECT_EQ(12, third->get_RunLeg()) << "past home";
    EXPECT_EQ(0, m_Running->m_Pushes);
}

TEST_F(RunnerStatesTest, DiveBackStopsShortOfTheBaseWithTheDiveStance)
{
    for (int32_t position : {13, 11})
    {
        m_Running->Reset(false);
        m_AnimatorCalls.clear();
        FieldMover* runner = AddAnimatedRunner(position);
        runner->PlaceOnBaseLine(6.0f);
        runner->ChangeState(13, false);
        EXPECT_FLOAT_EQ(2.0f, runner->get_AnimDriver()->get_TriggerDistance());
        for (int32_t i = 0; i < 40 && !runner->get_AnimDriver()->get_Arrived(); ++i)
            runner->Step(0.05f);
        ASSERT_TRUE(runner->get_AnimDriver()->get_Arrived());
        EXPECT_TRUE(runner->get_CurrentMove()->get_Done()) << "ended early";
        const float distance = RunnerStatesTestDistance(runner->GetActorPosition(), MatchRandom::GetBasePosition(position - 10));
        EXPECT_LE(distance, 2.0f);
        EXPECT_GT(distance, 1.6f) << "stopped where he was";
        EXPECT_TRUE(HasStance(3, position == 13 ? 10 : 0));
        const Vector3 stop = runner->GetActorPosition();
        runner->Step(0.05f);
        EXPECT_EQ(13, runner->get_State());
        EXPECT_FLOAT_EQ(stop.x, runner->GetActorPosition().x) << "no further step";
    }
}

TEST_F(RunnerStatesTest, LeaveFieldTakesTheDetourOnlyWhilePlayGoesOnBesideOtherRunners)
{
    const Vector3 bench = MatchRandom::GetDugoutPoint(false);
    // The base whose line runs on the far side of this bench.
    const int32_t farBase = bench.x < 0.0f ? 1 : 3;
    const Vector3 detour(MatchRandom::GetBasePosition(farBase).x, bench.y, 0.0f);
    struct Case
    {
        int32_t outs, next;
        bool others;
        bool detours;
        const char* what;
    };
    const Case cases[] = {
        {1, farBase, true, true, "play goes on beside other runners"},
        {3, farBase, true, false, "three outs"},
        {1, farBase, false, false, "alone"},
        {1, 2, true, false, "from second the bench stays the target"},
    };
    for (const Case& c : cases)
    {
        m_Running->Reset(false);
        SetCount(c.outs, 0, 0);
        FieldMover* runner = AddRunner(11, 8.0f);
        if (c.others)
            AddRunner(13);
        runner->m_TargetBase = c.next;
        runner->ChangeState(14, false);
        Game::StraightMove* move = runner->get_Straight();
        ASSERT_EQ(move, runner->get_CurrentMove()) << c.what;
        const Vector3 want = c.detours ? detour : bench;
        EXPECT_FLOAT_EQ(want.x, move->m_To.x) << c.what;
        EXPECT_FLOAT_EQ(want.z, move->m_To.z) << c.what;
        EXPECT_FLOAT_EQ(2.0f * RunnerStatesTestDistance(move->m_From, move->m_To) / 8.0f, move->GetDuration()) << "walking, " << c.what;
        EXPECT_TRUE(runner->get_Timer()->get_Running());
    }
}

TEST_F(RunnerStatesTest, DelayedStartWithoutAWaitStartsOnTheFirstStepPastZero)
{
    FieldMover* first = AddAnimatedRunner(11);
    first->set_WaitTime(0.0f);
    first->ChangeState(3, false);
    EXPECT_TRUE(first->get_Timer()->get_Running());
    first->Step(0.05f);
    EXPECT_EQ(3, first->get_State()) << "elapsed 0 is not past the wait";
    first->Step(0.05f);
    EXPECT_EQ(7, first->get_State()) << "ordered to second";
    EXPECT_EQ(2, first->get_TargetBase());
    EXPECT_TRUE(Called(std::string("int ") + Game::RunnerAnimDriver::kMotionCode + "=102"));
}
}  // namespace
