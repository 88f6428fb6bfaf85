#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/RunnerWatch.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/UserThrowRequest.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Online/MatchNetRelay.h"

namespace HeldBallTesting
{
// A group whose runner heading for each base and his time to it the test
// sets; the out-making events and the runners played at a base are noted.
// With `m_OutOnEvent` a runner played at his base leaves it (put out).
class Group : public FieldUnitTesting::Group
{
public:
    Game::FieldMover* m_RunnerAt[6];
    float m_RunnerTime[6];
    bool m_OutOnEvent;
    Game::FieldMover* FindRunnerMover(int32_t base, bool) override { return base >= 0 && base <= 5 ? m_RunnerAt[base] : nullptr; }
    float GetRunnerTimeRatio(int32_t base) override
    {
        return base >= 0 && base <= 5 && m_RunnerAt[base] != nullptr ? m_RunnerTime[base] : -1.0f;
    }
    void AdvanceRunnerMover(int32_t base) override { FieldUnitTesting::Note("advance(" + std::to_string(base) + ")"); }
    void ReportFieldingEvent(int32_t kind, Game::MatchPlayer* player, int32_t base) override
    {
        Events() += "(" + std::to_string(kind) + "," + std::to_string(player != nullptr ? player->m_Position : -1) + "," + std::to_string(base) + ") ";
        if (m_OutOnEvent && base >= 0 && base <= 5)
            m_RunnerAt[base] = nullptr;
    }
    static std::string& Events()
    {
        static std::string events;
        return events;
    }
};

class Coverage : public Game::FieldingCoverage
{
public:
    Game::FielderMotion* m_Covers[6];
    Game::FielderMotion* GetBaseFielder(int32_t base, bool backup) override { return !backup && base >= 1 && base <= 5 ? m_Covers[base] : nullptr; }
};

// The peer's messages, noted.
class Relay : public Game::MatchNetRelay
{
public:
    void SendThrow(Game::ThrowRecord* record, Game::ThrowContext* context) override
    {
        FieldUnitTesting::Note("sendThrow(" + std::to_string(record->m_Base) + "," + std::to_string(record->m_FielderKey) + ">" +
                               std::to_string(context->m_ReceiverKey) + ")");
    }
    void SendCatch(Game::CatchRecord* record) override { FieldUnitTesting::Note("sendCarry(" + std::to_string(record->m_Code) + ")"); }
    void SendBallHandled(Game::FieldBall*, int32_t action, int32_t kind, Game::MatchPlayer*, float, float) override
    {
        FieldUnitTesting::Note("sendTouch(" + std::to_string(action) + "," + std::to_string(kind) + ")");
    }
};

class OnlineMode : public Game::PlayState
{
public:
    int32_t GetKind() override { return 4; }
};
}  // namespace HeldBallTesting

NUVEX_SCRIPT_CLASS(HeldBallTesting::Group, FieldUnitTesting::Group, NUVEX_GAME_ASSEMBLY, "HeldBallTesting", "Group");
NUVEX_SCRIPT_CLASS(HeldBallTesting::Coverage, Game::FieldingCoverage, NUVEX_GAME_ASSEMBLY, "HeldBallTesting", "Coverage");
NUVEX_SCRIPT_CLASS(HeldBallTesting::Relay, Game::MatchNetRelay, NUVEX_GAME_ASSEMBLY, "HeldBallTesting", "Relay");
NUVEX_SCRIPT_CLASS(HeldBallTesting::OnlineMode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "HeldBallTesting", "OnlineMode");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Log;
using NuvexEngine::Vector3;

bool HeldBallPending(const char* key)
{
    return Game::DelayedCallScheduler::IsPending(ScriptingStringNew(key));
}

// The infield of a ground ball to the shortstop: the pitcher, catcher,
// first baseman on his bag, second baseman covering second, shortstop with
// the ball, third baseman; the controller's ball on the real builder over
// the analytic field; the fielding side run by the game (the user bats).
class FielderGroupHeldBallTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        ControlTesting::Clock().deltaTime = 1.0f / 60.0f;
        HeldBallTesting::Group::Events().clear();
        m_Held = ScriptNew<HeldBallTesting::Group>();
        m_Group = m_Held;
        m_Group->Bind(m_Controller);
        Game::DelayedCallScheduler::Init(m_Group);
        m_Covers = ScriptNew<HeldBallTesting::Coverage>();
        m_Covers->m_Owner = m_Group;
        m_Group->m_Coverage = m_Covers;
        m_Controller->m_ModeSlot = ScriptNew<Game::PlayModeSlot>();
        m_Controller->m_PlayStates = ScriptNew<Game::PlayStateMachine>();
        m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Away = ScriptNew<Game::MatchTeam>();
        m_Home = ScriptNew<Game::MatchTeam>();
        m_Away->m_IsUser = true;
        m_Away->m_Controller = m_Controller;
        m_Home->m_Controller = m_Controller;
        m_Controller->m_AwayTeam = m_Away;
        m_Controller->m_HomeTeam = m_Home;
        m_Relay = ScriptNew<HeldBallTesting::Relay>();
        Game::MatchContext::s_Relay = m_Relay;
        m_Ball = ScriptNew<Game::MatchBall>();
        m_Ball->m_Controller = m_Controller;
        m_Ball->m_Trajectory = ScriptNew<Game::TrajectoryBuilder>();
        m_Ball->m_Trajectory->m_CachedPtr = &FieldUnitTesting::g_LiveMarker;
        m_Controller->m_Ball = m_Ball;
        const Vector3 places[6] = {Vector3(0, 0, 18.4f), Vector3(0, 0, -1), Vector3(19.1f, 0, 19.4f), Vector3(0, 0, 38.5f), Vector3(-10, 0, 32),
                                   Vector3(-20, 0, 24)};
        for (int32_t position = 1; position <= 6; ++position)
        {
            m_Seated[position] = Seat(position, places[position - 1]);
            // The ball leaves his hand at shoulder height.
            m_Seated[position].unit->m_Body = places[position - 1] + Vector3(0, 1.5f, 0);
        }
        m_Seated[1].unit->m_Player->m_Position = 1;
        m_Covers->m_Covers[1] = m_Seated[3].unit;
        m_Covers->m_Covers[2] = m_Seated[4].unit;
        m_Covers->m_Covers[3] = m_Seated[5].unit;
        m_Covers->m_Covers[4] = m_Seated[2].unit;
        m_Covers->m_Covers[5] = m_Seated[4].unit;
        m_Running->m_Count = 2;
        // The play clock of this group times the steps (objects made above
        // may have made groups of their own).
        Game::DelayedCallScheduler::Init(m_Group);
        Log().clear();
    }
    void TearDown() override
    {
        Game::MatchContext::s_Relay = nullptr;
        ControlTesting::RemoveOptions();
        CatchPlanTest::TearDown();
    }
    // A runner heading for `base`, `time` seconds from it.
    Game::FieldMover* Runner(int32_t base, float time, bool forced)
    {
        Game::FieldMover* runner = ScriptNew<Game::FieldMover>();
        runner->m_Player = ScriptNew<Game::MatchPlayer>();
        runner->m_Player->m_Position = 10 + base;
        runner->m_Forced = forced;
        m_Held->m_RunnerAt[base] = runner;
        m_Held->m_RunnerTime[base] = time;
        return runner;
    }
    // The shortstop holds the ball (caught, ready to act).
    void ShortstopHolds()
    {
        m_Group->m_BallHolderPosition = 6;
        m_Seated[6].unit->m_Task = 2;
        m_Group->m_ClockRunning = true;
    }
    // Frames at 60 a second until `seconds` of play clock have passed.
    void Step(float seconds)
    {
        const int32_t frames = static_cast<int32_t>(std::lround(seconds * 60.0f));
        for (int32_t i = 0; i < frames; ++i)
        {
            m_Group->Update();
            m_Ball->m_Trajectory->FixedStep(1.0f / 60.0f);
        }
    }
    void Online()
    {
        m_Controller->m_ModeSlot->m_Mode = ScriptNew<HeldBallTesting::OnlineMode>();
    }
    // The fielding side (home) is the user's, throwing by hand (no option
    // store: every option off).
    void UserFieldsByHand()
    {
        m_Away->m_IsUser = false;
        m_Home->m_IsUser = true;
    }
    // A throw or a carry to the base is under way.
    bool BallGoesTo(int32_t base)
    {
        const bool thrown = m_Group->get_ThrowFlight()->get_Active() && m_Group->get_ThrowFlight()->get_Info()->m_Target == base;
        const bool carried = m_Group->get_BallCarry()->get_Active() && m_Group->get_BallCarry()->get_Base() == base;
        return thrown || carried;
    }

    HeldBallTesting::Group* m_Held = nullptr;
    HeldBallTesting::Coverage* m_Covers = nullptr;
    HeldBallTesting::Relay* m_Relay = nullptr;
    Game::MatchBall* m_Ball = nullptr;
    Game::MatchTeam* m_Away = nullptr;
    Game::MatchTeam* m_Home = nullptr;
    Fielder m_Seated[7]{};
};

TEST_F(FielderGroupHeldBallTest, AGroundBallToTheShortstopTurnsTheDoublePlay)
{
    Runner(2, 10.0f, true);
    Runner(1, 10.0f, true);
    m_Held->m_OutOnEvent = true;
    ShortstopHolds();
    m_Group->DecideNextAction(0, 0);
    ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active()) << "the shortstop throws";
    EXPECT_TRUE(HeldBallPending(Game::FielderGroup::kReleaseStepKey));
    EXPECT_EQ(m_Seated[4].unit, m_Group->get_ThrowReception()->get_Receiver());
    Step(6.0f);
    EXPECT_EQ("(2,4,2) (2,3,1) ", HeldBallTesting::Group::Events());
    EXPECT_EQ(3, m_Group->m_BallHolderPosition) << "the first baseman holds the ball";
    EXPECT_EQ(16, m_Seated[3].unit->m_Task) << "with nobody left to play he waits";
    EXPECT_TRUE(m_Group->get_RunnerWatch()->IsArmed());
    EXPECT_TRUE(m_Group->m_BallArrived);
    EXPECT_TRUE(std::isfinite(m_Ball->m_Trajectory->get_TotalTime()));
    EXPECT_EQ(std::string::npos, Log().find("sendThrow")) << "offline nothing goes to a peer";
}

TEST_F(FielderGroupHeldBallTest, ALateReleaseStillThrowsAFiniteBall)
{
    Runner(2, 10.0f, true);
    ShortstopHolds();
    m_Group->DecideNextAction(0, 0);
    ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active());
    // The release comes long after the planned catch.
    m_Group->m_PlayClock = m_Group->get_ThrowReception()->get_PlannedCatchTime() + 3.0f;
    m_Group->ReleaseThrow();
    Game::ThrowInfo* info = m_Group->get_ThrowFlight()->get_Info();
    EXPECT_TRUE(std::isfinite(info->m_LaunchSpeed));
    EXPECT_GT(info->m_LaunchSpeed, 0.0f);
    EXPECT_TRUE(std::isfinite(m_Ball->m_Trajectory->get_TotalTime()));
    EXPECT_GT(m_Ball->m_Trajectory->get_TotalTime(), 0.0f);
    EXPECT_TRUE(HeldBallPending(Game::FielderGroup::kThrowArrivalKey));
    EXPECT_GT(m_Group->get_ThrowReception()->get_Info()->m_CatchTime, m_Group->m_PlayClock);
    EXPECT_TRUE(m_Group->get_ThrowFlight()->get_Done());
    EXPECT_EQ(0, m_Group->m_BallHolderPosition);
}

// The throw to second is released from the shortstop's hand; the arrival
// step comes when the ball's path has covered the distance to the target
// point, 0.9 m short of it unless the throw is a toss.
TEST_F(FielderGroupHeldBallTest, ATossIsTimedToTheFullDistanceAnyOtherThrow0Point9MetresShort)
{
    for (bool toss : {false, true})
    {
        Runner(2, 10.0f, true);
        ShortstopHolds();
        m_Group->get_ThrowFlight()->Reset();
        m_Group->get_ThrowReception()->Reset();
        m_Group->m_PlayClock = 0.0f;
        m_Group->DecideNextAction(0, 0);
        ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active());
        Game::ThrowInfo* info = m_Group->get_ThrowFlight()->get_Info();
        info->m_Toss = toss;
        m_Group->m_PlayClock = m_Group->m_ReleaseTime;
        m_Group->ReleaseThrow();
        const Vector3 from = m_Seated[6].unit->m_Body;
        const float distance = Vector3::Distance(Vector3(from.x, 0, from.z), Vector3(info->m_TargetPoint.x, 0, info->m_TargetPoint.z));
        const float covered = toss ? distance : distance - 0.9f;
        const float flight = m_Ball->m_Trajectory->TimeAtPathDistance(covered);
        EXPECT_GT(flight, 0.0f) << "toss " << toss;
        EXPECT_FLOAT_EQ(m_Group->m_PlayClock + flight, m_Group->get_ThrowReception()->get_Info()->m_CatchTime) << "toss " << toss;
        EXPECT_FLOAT_EQ(m_Ball->m_Trajectory->PositionAt(flight).y * 100.0f, m_Group->get_ThrowReception()->get_Info()->m_CatchHeight)
            << "the catch height in centimetres";
        EXPECT_EQ(m_Seated[4].unit, m_Group->get_ThrowReception()->get_Receiver());
        EXPECT_EQ(9, m_Seated[4].unit->m_Task) << "the receiver is planned";
        Game::DelayedCallScheduler::Clear();
    }
}

TEST_F(FielderGroupHeldBallTest, NothingIsDecidedWithThreeOutsOrWhileAThrowIsUnderWay)
{
    Runner(2, 10.0f, true);
    ShortstopHolds();
    SetOuts(3);
    m_Group->DecideNextAction(0, 0);
    EXPECT_FALSE(m_Group->get_ThrowFlight()->get_Active());
    EXPECT_EQ(2, m_Seated[6].unit->m_Task);

    SetOuts(0);
    m_Group->get_ThrowFlight()->set_Active(true);
    m_Group->DecideNextAction(0, 0);
    EXPECT_FALSE(HeldBallPending(Game::FielderGroup::kReleaseStepKey));
    EXPECT_EQ(2, m_Seated[6].unit->m_Task);
}

TEST_F(FielderGroupHeldBallTest, APeersFieldingIsLeftToThePeer)
{
    Runner(2, 10.0f, true);
    ShortstopHolds();
    Online();
    m_Group->DecideNextAction(0, 0);
    EXPECT_FALSE(m_Group->get_ThrowFlight()->get_Active()) << "the computer-run side is fielded by its peer";
    EXPECT_EQ("", Log());
}

TEST_F(FielderGroupHeldBallTest, TheUsersThrowGoesToThePeerOnlyOnline)
{
    Runner(2, 10.0f, true);
    UserFieldsByHand();
    ShortstopHolds();
    m_Group->RequestUserThrow(2);
    ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active());
    EXPECT_EQ(std::string::npos, Log().find("sendThrow"));

    m_Group->get_ThrowFlight()->Reset();
    m_Group->get_ThrowReception()->Reset();
    m_Seated[6].unit->m_Task = 2;
    Online();
    Log().clear();
    m_Group->RequestUserThrow(2);
    ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active());
    EXPECT_NE(std::string::npos, Log().find("sendThrow(2,6>4)")) << Log();
}

TEST_F(FielderGroupHeldBallTest, AUserThrowingByHandWaitsForHisRequest)
{
    Runner(2, 10.0f, true);
    UserFieldsByHand();
    ShortstopHolds();
    m_Group->DecideNextAction(0, 0);
    EXPECT_FALSE(m_Group->get_ThrowFlight()->get_Active());
    EXPECT_EQ(16, m_Seated[6].unit->m_Task) << "he waits with the ball";

    // Asked while he is busy with a throw under way, the base is kept for
    // the next decision.
    m_Seated[6].unit->m_Task = 6;
    m_Group->get_ThrowFlight()->set_Active(true);
    m_Group->RequestUserThrow(3);
    EXPECT_EQ(3, m_Group->get_UserThrowRequest()->get_Target());
    m_Group->get_ThrowFlight()->Reset();
    m_Seated[6].unit->m_Task = 2;
    m_Group->DecideNextAction(0, 0);
    EXPECT_TRUE(BallGoesTo(3));
    EXPECT_EQ(0, m_Group->get_UserThrowRequest()->get_Target()) << "served and cleared";
}

TEST_F(FielderGroupHeldBallTest, WithAutomaticThrowsOnTheUsersSideThrowsByItself)
{
    Runner(2, 10.0f, true);
    UserFieldsByHand();
    ControlTesting::InstallOptions([](int32_t option) { return option == 4; });
    ShortstopHolds();
    m_Group->DecideNextAction(0, 0);
    EXPECT_TRUE(BallGoesTo(2));
}

TEST_F(FielderGroupHeldBallTest, AnInfielderNeverThrowsToTheCutOffMan)
{
    Runner(2, 10.0f, true);
    UserFieldsByHand();
    ShortstopHolds();
    m_Group->RequestUserThrow(5);
    EXPECT_FALSE(m_Group->get_ThrowFlight()->get_Active());
}

// A base touch under way at second: the user's request for second leaves
// it alone, one for third abandons it first.
TEST_F(FielderGroupHeldBallTest, AUserRequestKeepsOrAbandonsTheRunningTouch)
{
    Game::BaseStepExecution* step = m_Group->get_BaseStep();
    for (int32_t base : {2, 3})
    {
        Runner(2, 10.0f, false);
        Runner(3, 10.0f, false);
        UserFieldsByHand();
        ShortstopHolds();
        m_Group->get_ThrowFlight()->Reset();
        Game::BaseStepData* data = step->m_Data;
        step->set_Active(true);
        step->set_Done(false);
        data->m_Unit = m_Seated[6].unit;
        data->m_Base = 2;
        data->m_StartTime = 0.0f;
        data->m_EndTime = 1.0f;
        m_Group->RequestUserThrow(base);
        if (base == 2)
        {
            EXPECT_FALSE(step->get_Done()) << "the touch of second goes on";
            EXPECT_FALSE(m_Group->get_ThrowFlight()->get_Active());
        }
        else
        {
            EXPECT_TRUE(step->get_Done()) << "abandoned for the play at third";
            EXPECT_TRUE(BallGoesTo(3)) << "the ball goes to third";
        }
    }
}

TEST_F(FielderGroupHeldBallTest, ARunnerArrivingAfterTheTouchIsOutAtOnceOneBeforeIsTimed)
{
    Game::BaseStepExecution* step = m_Group->get_BaseStep();
    Game::FieldMover* runner = Runner(2, 10.0f, false);
    ShortstopHolds();
    auto touch = [&](float endTime) {
        step->Reset();
        step->set_Active(true);
        step->m_Data->m_Unit = m_Seated[6].unit;
        step->m_Data->m_Base = 2;
        step->m_Data->m_Runner = runner->m_Player;
        step->m_Data->m_StartTime = 0.5f;
        step->m_Data->m_EndTime = endTime;
    };
    m_Group->m_PlayClock = 2.0f;
    touch(1.5f);
    m_Group->OnRunnerArrival(2, false, false);
    EXPECT_EQ("(5,12,2) ", HeldBallTesting::Group::Events());
    EXPECT_TRUE(step->get_Done());
    EXPECT_FLOAT_EQ(2.0f, step->m_Data->m_EndTime) << "touched when he arrived";
    EXPECT_EQ(2, m_Covers->get_PendingBase());

    HeldBallTesting::Group::Events().clear();
    touch(3.0f);
    m_Group->OnRunnerArrival(2, false, false);
    EXPECT_EQ("", HeldBallTesting::Group::Events());
    EXPECT_TRUE(HeldBallPending(Game::FielderGroup::kBaseTouchStepKey));
    m_Group->OnRunnerArrival(2, true, false);
    m_Group->AbandonBaseStep(true);
    EXPECT_FALSE(HeldBallPending(Game::FielderGroup::kBaseTouchStepKey)) << "abandoning cancels the timed touch";
    EXPECT_TRUE(step->get_Done());
    EXPECT_EQ(16, m_Seated[6].unit->m_Task);
}

TEST_F(FielderGroupHeldBallTest, TheBaseTouchGoesToThePeerOnlyWhenTheUserFields)
{
    Game::BaseStepExecution* step = m_Group->get_BaseStep();
    UserFieldsByHand();
    Online();
    ShortstopHolds();
    step->set_Active(true);
    step->m_Data->m_Unit = m_Seated[6].unit;
    step->m_Data->m_Base = 2;
    m_Group->ResolveBaseStep();
    EXPECT_NE(std::string::npos, Log().find("sendTouch(2,2)")) << Log();

    m_Home->m_IsUser = false;
    m_Away->m_IsUser = true;
    Log().clear();
    HeldBallTesting::Group::Events().clear();
    step->set_Done(false);
    m_Group->ResolveBaseStep();
    EXPECT_EQ("", Log()) << "the peer's touch is the peer's";
    EXPECT_EQ("", HeldBallTesting::Group::Events());
}

TEST_F(FielderGroupHeldBallTest, TheCarrierReportsHisBaseAndWaits)
{
    Game::BallCarryExecution* carry = m_Group->get_BallCarry();
    carry->set_Active(true);
    carry->m_Data->m_Unit = m_Seated[3].unit;
    carry->m_Data->m_Base = 1;
    m_Group->m_BallHolderPosition = 3;
    m_Group->OnCarryArrived();
    EXPECT_EQ("(2,3,1) ", HeldBallTesting::Group::Events());
    EXPECT_TRUE(carry->get_Done());
    EXPECT_TRUE(m_Group->m_BallArrived);
    EXPECT_EQ(16, m_Seated[3].unit->m_Task);
}

TEST_F(FielderGroupHeldBallTest, AThrowCaughtByAGoneReceiverLeavesNobodyHolding)
{
    Game::ThrowReception* reception = m_Group->get_ThrowReception();
    reception->set_Active(true);
    reception->get_Info()->m_Receiver = nullptr;
    m_Group->m_BallHolderPosition = 0;
    m_Group->OnThrowArrived();
    EXPECT_TRUE(reception->get_Done());
    EXPECT_EQ(0, m_Group->m_BallHolderPosition);
    EXPECT_TRUE(m_Group->m_BallArrived);
}

TEST_F(FielderGroupHeldBallTest, ADroppedThrowBecomesAPickup)
{
    Runner(2, 10.0f, true);
    ShortstopHolds();
    m_Group->DecideNextAction(0, 0);
    ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active());
    m_Group->get_ThrowReception()->get_Info()->m_Flag = true;
    m_Group->m_PlayClock = m_Group->m_ReleaseTime;
    m_Group->ReleaseThrow();
    EXPECT_FALSE(HeldBallPending(Game::FielderGroup::kThrowArrivalKey));
    EXPECT_TRUE(HeldBallPending(Game::FielderGroup::kLooseThrowStepKey));
    EXPECT_FALSE(m_Group->get_ThrowReception()->get_Info()->m_AtBase);
    m_Group->OnLooseThrow();
    EXPECT_TRUE(m_Group->get_ThrowReception()->get_Done());
    EXPECT_EQ(0, m_Group->m_BallHolderPosition);
}

TEST_F(FielderGroupHeldBallTest, APickoffIsThrownOncePerHeldBallPlay)
{
    Runner(1, 10.0f, false);
    m_Group->m_PlayFromHold = false;
    m_Group->PickoffThrow(1);
    EXPECT_TRUE(m_Group->m_PlayFromHold);
    EXPECT_EQ(1, m_Group->m_BallHolderPosition);
    EXPECT_TRUE(m_Group->m_ClockRunning);
    ASSERT_TRUE(m_Group->get_ThrowFlight()->get_Active());
    EXPECT_EQ(m_Seated[3].unit, m_Group->get_ThrowReception()->get_Receiver());
    EXPECT_TRUE(m_Seated[1].unit->m_GroundSnapOn);
    EXPECT_TRUE(HeldBallPending(Game::FielderGroup::kReleaseStepKey));

    m_Group->get_ThrowFlight()->Reset();
    m_Group->PickoffThrow(2);
    EXPECT_FALSE(m_Group->get_ThrowFlight()->get_Active()) << "one pick-off per held-ball play";
}

TEST_F(FielderGroupHeldBallTest, ARunnerTargetingFirstMattersOnlyWhenHeGoesBack)
{
    Game::FieldMover* runner = Runner(1, 5.0f, false);
    m_Covers->set_PendingBase(0);
    m_Group->SetupCoverage(1);
    EXPECT_EQ(0, m_Covers->get_PendingBase());
    runner->m_Kind = 5;
    m_Group->SetupCoverage(1);
    EXPECT_EQ(1, m_Covers->get_PendingBase());
    m_Group->SetupCoverage(3);
    EXPECT_EQ(3, m_Covers->get_PendingBase());
}
}  // namespace
