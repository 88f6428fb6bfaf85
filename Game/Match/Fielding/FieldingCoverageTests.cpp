#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"

namespace CoverageTesting
{
using FieldUnitTesting::Note;
using FieldUnitTesting::Num;

std::string OrderText(Game::FielderOrder* order)
{
    return std::to_string(order->m_Unit->get_FieldPosition()) + "," + std::to_string(order->m_Type) + "," + Num(order->m_StartTime) + "," +
           Num(order->m_ArrivalTime) + "," + Num(order->m_Target.x) + "," + Num(order->m_Target.z);
}

// The motion planner and the relay, noting what reaches them.
class Planner : public Game::FielderMotionPlanner
{
public:
    void ExecuteOrder(Game::FielderOrder* order) override { Note("exec(" + OrderText(order) + ")"); }
};

class Relay : public Game::MatchNetRelay
{
public:
    void SendFielderOrder(Game::FielderOrder* order) override { Note("send(" + OrderText(order) + ")"); }
};

class Defense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_OnFirst;
    Game::MatchPlayer* m_OnThird;
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override { return position == 11 ? m_OnFirst : (position == 13 ? m_OnThird : nullptr); }
};

class OnlineMode : public Game::PlayState
{
public:
    int32_t GetKind() override { return 4; }
};

// The coverage with the pick-up phase's fielder set by the test.
class Coverage : public Game::FieldingCoverage
{
public:
    Game::FielderMotion* m_Pickup;
    Game::FielderMotion* GetPickupFielder() override { return m_Pickup; }
};

class Ball : public Game::MatchBall
{
public:
    Game::TrajectoryBuilder* m_Body;
    Game::TrajectoryBuilder* get_Trajectory() override { return m_Body; }
};

// The group's runner lookup, by base.
class Group : public FieldUnitTesting::Group
{
public:
    Game::FieldMover* m_Runners[5];
    Game::FieldMover* FindRunnerMover(int32_t base, bool) override { return base >= 1 && base <= 4 ? m_Runners[base] : nullptr; }
};
}  // namespace CoverageTesting

NUVEX_SCRIPT_CLASS(CoverageTesting::Planner, Game::FielderMotionPlanner, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "Planner");
NUVEX_SCRIPT_CLASS(CoverageTesting::Relay, Game::MatchNetRelay, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "Relay");
NUVEX_SCRIPT_CLASS(CoverageTesting::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "Defense");
NUVEX_SCRIPT_CLASS(CoverageTesting::OnlineMode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "OnlineMode");
NUVEX_SCRIPT_CLASS(CoverageTesting::Coverage, Game::FieldingCoverage, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "Coverage");
NUVEX_SCRIPT_CLASS(CoverageTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "Ball");
NUVEX_SCRIPT_CLASS(CoverageTesting::Group, FieldUnitTesting::Group, NUVEX_GAME_ASSEMBLY, "CoverageTesting", "Group");

namespace
{
using FieldUnitTesting::Log;
using NuvexEngine::Vector3;
using Game::FielderOrder;

constexpr float kNoTime = 3.4028235e38f;

// A fielder group of nine seated fielders sprinting a steady 8 m/s, fielded
// by the user (the top half, the home side the user's), with a recording
// motion planner and relay.
class FieldingCoverageTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Play = ScriptNew<CoverageTesting::Group>();
        m_Play->Bind(m_Controller);
        m_Group = m_Play;
        m_Plan = m_Play->get_CatchPlan();
        m_Coverage = ScriptNew<CoverageTesting::Coverage>();
        m_Coverage->m_Owner = m_Play;
        m_Play->m_Coverage = m_Coverage;
        m_Planner = ScriptNew<CoverageTesting::Planner>();
        m_Play->m_MotionPlanner = m_Planner;
        m_Defense = ScriptNew<CoverageTesting::Defense>();
        m_Controller->m_Defense = m_Defense;
        m_Controller->m_ModeSlot = ScriptNew<Game::PlayModeSlot>();
        m_Controller->m_PlayStates = ScriptNew<Game::PlayStateMachine>();
        m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Away = ScriptNew<Game::MatchTeam>();
        m_Home = ScriptNew<Game::MatchTeam>();
        m_Home->m_IsUser = true;
        m_Controller->m_AwayTeam = m_Away;
        m_Controller->m_HomeTeam = m_Home;
        m_Relay = ScriptNew<CoverageTesting::Relay>();
        Game::MatchContext::s_Relay = m_Relay;
        const Vector3 places[9] = {Vector3(0, 0, 18.4f), Vector3(0, 0, -1), Vector3(20, 0, 24), Vector3(10, 0, 36), Vector3(-20, 0, 24),
                                   Vector3(-10, 0, 36), Vector3(-45, 0, 75), Vector3(0, 0, 90), Vector3(45, 0, 75)};
        for (int32_t position = 1; position <= 9; ++position)
        {
            m_Seated[position] = Seat(position, places[position - 1]);
            m_Seated[position].player->m_Side = 1;
            Game::FielderMotion* unit = m_Seated[position].unit;
            unit->m_SprintStartSpeed = 8.0f;
            unit->m_SprintTopSpeed = 8.0f;
            unit->m_AccelDistance = 10.0f;
        }
        Log().clear();
    }
    void TearDown() override
    {
        Game::MatchContext::s_Relay = nullptr;
        CatchPlanTest::TearDown();
    }
    Game::FielderMotion* Unit(int32_t position) { return m_Seated[position].unit; }
    void UserBats()
    {
        m_Home->m_IsUser = false;
        m_Away->m_IsUser = true;
    }
    // An active plan whose choice has `position` catching at `point` at `time`.
    void PlanCatchBy(int32_t position, const Vector3& point, float time)
    {
        Game::CatchChoice* choice = ScriptNew<Game::CatchChoice>();
        choice->m_Fielder = Unit(position);
        choice->m_CatchPoint = point;
        choice->m_CatchTime = time;
        m_Plan->m_Choice = choice;
        m_Plan->m_CatchTime = time;
        m_Plan->set_Active(true);
    }
    // A low ground ball straight up the middle at 30 m/s.
    Game::TrajectoryBuilder* GroundBall()
    {
        CoverageTesting::Ball* ball = ScriptNew<CoverageTesting::Ball>();
        ball->m_Body = CatchPlanTesting::Batted(Vector3(0, 0.8f, 0.5f), 0.0f, 8.0f, 25.0f);
        m_Controller->m_Ball = ball;
        return ball->m_Body;
    }
    std::string Pending(int32_t position)
    {
        FielderOrder* order = m_Coverage->GetPendingOrder(Unit(position));
        return order != nullptr ? CoverageTesting::OrderText(order) : "-";
    }
    std::string Current(int32_t position)
    {
        FielderOrder* order = m_Coverage->GetOrder(Unit(position));
        return order != nullptr ? CoverageTesting::OrderText(order) : "-";
    }
    int32_t CurrentType(int32_t position)
    {
        FielderOrder* order = m_Coverage->GetOrder(Unit(position));
        return order != nullptr ? order->m_Type : 0;
    }

    CoverageTesting::Group* m_Play = nullptr;
    CoverageTesting::Coverage* m_Coverage = nullptr;
    CoverageTesting::Planner* m_Planner = nullptr;
    CoverageTesting::Defense* m_Defense = nullptr;
    CoverageTesting::Relay* m_Relay = nullptr;
    Game::MatchTeam* m_Away = nullptr;
    Game::MatchTeam* m_Home = nullptr;
    FieldUnitTesting::Fielder m_Seated[10] = {};
};

// --- Tables -------------------------------------------------------------------

TEST_F(FieldingCoverageTest, TablesStoreNoNullAndAnswerTheirNeutralValues)
{
    m_Coverage->SetCover(1, Unit(3));
    m_Coverage->SetCover(1, nullptr);
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(1, false));
    m_Coverage->SetCover(2, Unit(4));
    m_Coverage->SetCover(5, Unit(4));
    EXPECT_EQ(5, m_Coverage->GetCoveredBase(Unit(4)));
    EXPECT_EQ(0, m_Coverage->GetCoveredBase(nullptr));
    EXPECT_EQ(0, m_Coverage->GetCoveredBase(Unit(7)));

    // The first base with a cover whose backup is the unit loses it.
    m_Coverage->SetBackup(1, Unit(6));
    m_Coverage->SetBackup(2, Unit(6));
    m_Coverage->SetBackup(3, Unit(6));
    m_Coverage->RemoveFromBackups(Unit(6));
    EXPECT_EQ(Unit(6), m_Coverage->GetBaseFielder(1, true));
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(2, true));
    EXPECT_EQ(Unit(6), m_Coverage->GetBaseFielder(3, true));
    EXPECT_EQ(3, m_Coverage->GetBackedUpBase(Unit(6)));

    m_Coverage->SetBaseState(0, 3);
    EXPECT_EQ(0, m_Coverage->GetBaseState(0));
    m_Coverage->SetBaseState(2, 3);
    EXPECT_EQ(3, m_Coverage->GetBaseState(2));
    m_Coverage->SetBaseState(2, 0);
    EXPECT_EQ(0, m_Coverage->GetBaseState(2));
    EXPECT_EQ(kNoTime, m_Coverage->GetArrivalTime(1));
    m_Coverage->SetArrivalTime(1, 2.5f);
    EXPECT_EQ(2.5f, m_Coverage->GetArrivalTime(1));

    m_Coverage->set_PendingBase(2);
    m_Coverage->SetupFieldingCoverage(14);
    EXPECT_EQ(14, m_Coverage->get_PlayType());
    m_Coverage->Clear(false);
    EXPECT_EQ(Unit(4), m_Coverage->GetBaseFielder(2, false));
    EXPECT_EQ(kNoTime, m_Coverage->GetArrivalTime(1));
    EXPECT_EQ(0, m_Coverage->get_PlayType());
    EXPECT_EQ(0, m_Coverage->get_PendingBase());
    m_Coverage->Clear(true);
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(2, false));
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(3, true));
}

TEST_F(FieldingCoverageTest, StandardAssignmentLeavesTheCutOffEmpty)
{
    for (int32_t round = 0; round < 2; ++round)
    {
        m_Coverage->SetupFieldingCoverage(1);
        const int32_t covers[5] = {0, 3, 4, 5, 2};
        const int32_t backups[5] = {0, 1, 6, 6, 1};
        for (int32_t base = 1; base <= 4; ++base)
        {
            EXPECT_EQ(Unit(covers[base]), m_Coverage->GetBaseFielder(base, false));
            EXPECT_EQ(Unit(backups[base]), m_Coverage->GetBaseFielder(base, true));
        }
        EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(5, false));
        EXPECT_EQ(0, m_Coverage->get_PlayType());
    }
    // Whoever fields.
    UserBats();
    m_Coverage->Clear(true);
    m_Coverage->SetupFieldingCoverage(1);
    EXPECT_EQ(Unit(3), m_Coverage->GetBaseFielder(1, false));
}

TEST_F(FieldingCoverageTest, PickoffCoversSendsTheBaseCoversToTheirBags)
{
    m_Coverage->SetupFieldingCoverage(2);
    EXPECT_EQ(2, m_Coverage->get_PlayType());
    EXPECT_EQ(4, CurrentType(3));
    EXPECT_EQ(4, CurrentType(4));
    EXPECT_EQ(4, CurrentType(5));
    EXPECT_EQ(0, CurrentType(2));
}

TEST_F(FieldingCoverageTest, CutOffAssignmentByHitAngle)
{
    struct Case
    {
        float angle;
        int32_t cutOff;
        int32_t second;
    };
    for (const Case& c : {Case{12.0f, 4, 6}, Case{0.0f, 6, 4}, Case{-30.0f, 6, 4}})
    {
        SCOPED_TRACE(c.angle);
        m_Controller->m_State->set_LaunchB(c.angle);
        // Not fielded by the user: the cut-off assignment stands all the same.
        UserBats();
        m_Coverage->SetupFieldingCoverage(7);
        EXPECT_EQ(Unit(c.cutOff), m_Coverage->GetBaseFielder(5, false));
        EXPECT_EQ(Unit(c.second), m_Coverage->GetBaseFielder(2, false));
        EXPECT_EQ(Unit(c.cutOff), m_Coverage->GetBaseFielder(2, true));
        EXPECT_EQ(nullptr, m_Coverage->GetOrder(Unit(c.cutOff)));
    }
}

TEST_F(FieldingCoverageTest, BallCaughtByTheCoverOfSecondHandsTheBagToHisBackup)
{
    m_Controller->m_State->set_LaunchB(-5.0f);
    m_Coverage->SetupFieldingCoverage(1);
    m_Play->set_PlayCode(7);
    PlanCatchBy(4, Vector3(12, 0, 30), 1.0f);
    m_Coverage->SetupFieldingCoverage(7);
    EXPECT_EQ(Unit(6), m_Coverage->GetBaseFielder(2, false));
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(2, true));
    // Base 1 is to be covered on an infield play: his cover runs to the bag.
    EXPECT_EQ(4, CurrentType(3));
    // The catcher never cuts in; the catching fielder gets no order.
    EXPECT_EQ(0, CurrentType(2));
    EXPECT_EQ(0, CurrentType(4));
    EXPECT_TRUE(m_Coverage->IsBaseToCover(1));
    EXPECT_FALSE(m_Coverage->IsBaseToCover(2));
}

TEST_F(FieldingCoverageTest, ClosestInfielderConvergesOnTheCatchNeverFromHome)
{
    m_Controller->m_State->set_LaunchB(5.0f);
    m_Coverage->SetupFieldingCoverage(1);
    m_Play->set_PlayCode(1);
    // The pitcher catches in front of the plate; the catcher (cover of
    // home) is nearest but never converges.
    PlanCatchBy(1, Vector3(0, 0, 3), 2.0f);
    // The first baseman is the cover of base 1 and has an order already
    // (base 1 is to be covered); the third baseman is next nearest.
    m_Coverage->SetupFieldingCoverage(7);
    EXPECT_EQ(0, CurrentType(2));
    EXPECT_EQ(2, CurrentType(5));
    // Two seconds' run at 8 m/s towards the catch, and back from there.
    FielderOrder* order = m_Coverage->GetOrder(Unit(5));
    const Vector3 from(-20, 0, 24);
    const Vector3 want = from + Vector3::Normalize(Vector3(0, 0, 3) - from) * 16.0f;
    EXPECT_NEAR(want.x, order->m_Target.x, 1e-4f);
    EXPECT_NEAR(want.z, order->m_Target.z, 1e-4f);
    FielderOrder* back = m_Coverage->GetPendingOrder(Unit(5));
    EXPECT_EQ(3, back->m_Type);
    EXPECT_EQ(2.0f, back->m_StartTime);
    // The others stand.
    EXPECT_EQ(1, CurrentType(4));
    EXPECT_EQ(1, CurrentType(6));
}

TEST_F(FieldingCoverageTest, OutfieldersBackUpAndComeBackWithoutACatch)
{
    m_Coverage->SetupFieldingCoverage(1);
    m_Play->set_PlayCode(12);
    GroundBall();
    m_Coverage->SetupFieldingCoverage(7);
    for (int32_t position = 7; position <= 9; ++position)
    {
        SCOPED_TRACE(position);
        EXPECT_EQ(2, CurrentType(position));
        FielderOrder* back = m_Coverage->GetPendingOrder(Unit(position));
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(3, back->m_Type);
        EXPECT_EQ(2.0f, back->m_StartTime);
        EXPECT_EQ(m_Seated[position].actor->m_At, back->m_Target);
    }
    // With a catch planned they keep backing up.
    m_Coverage->Clear(false);
    m_Play->set_PlayCode(4);
    PlanCatchBy(8, Vector3(0, 0, 80), 3.0f);
    m_Coverage->SetupFieldingCoverage(7);
    EXPECT_EQ(0, CurrentType(8));
    EXPECT_EQ(2, CurrentType(7));
    // Their type-2 start step queued the return when the ball is that far.
    EXPECT_EQ(3, m_Coverage->GetPendingOrder(Unit(7))->m_Type);
}

TEST_F(FieldingCoverageTest, CutInPointOnTheBallsGroundLine)
{
    Game::TrajectoryBuilder* ball = GroundBall();
    Vector3 point;
    float t = 0.0f;
    // No plan, no catcher.
    EXPECT_FALSE(m_Coverage->TryCutInPoint(Unit(6), point, t));
    EXPECT_EQ(-1.0f, t);
    PlanCatchBy(8, Vector3(0, 0, 80), 4.0f);
    EXPECT_FALSE(m_Coverage->TryCutInPoint(Unit(8), point, t));
    EXPECT_FALSE(m_Coverage->TryCutInPoint(nullptr, point, t));
    // 12 m off the line at 20 m: the ball passes before he could get there
    // but he is there well before the catch.
    m_Seated[6].actor->m_At = Vector3(12, 0, 20);
    ASSERT_TRUE(m_Coverage->TryCutInPoint(Unit(6), point, t));
    EXPECT_NEAR(ball->TimeAtPathDistance(20.0f), t, 1e-5f);
    EXPECT_EQ(0.0f, point.y);
    EXPECT_NEAR(20.0f, point.z, 1.0f);
    // On the line he is quicker than the ball: no cut-in.
    m_Seated[6].actor->m_At = Vector3(0.5f, 0, 20);
    EXPECT_FALSE(m_Coverage->TryCutInPoint(Unit(6), point, t));
    // Not before the catch either.
    m_Seated[6].actor->m_At = Vector3(12, 0, 20);
    PlanCatchBy(8, Vector3(0, 0, 80), 1.0f);
    EXPECT_FALSE(m_Coverage->TryCutInPoint(Unit(6), point, t));
}

TEST_F(FieldingCoverageTest, CutInRunsThenWaitsOrGoesAtOnce)
{
    GroundBall();
    m_Controller->m_State->set_LaunchB(0.0f);
    m_Seated[6].actor->m_At = Vector3(12, 0, 20);
    Vector3 point;
    float t = 0.0f;
    PlanCatchBy(8, Vector3(0, 0, 80), 4.0f);
    ASSERT_TRUE(m_Coverage->TryCutInPoint(Unit(6), point, t));
    const float s = std::fmax(t - 0.6f, 0.0f);
    m_Play->set_PlayCode(10);

    m_Coverage->SetupFieldingCoverage(1);
    m_Coverage->SetupFieldingCoverage(7);
    EXPECT_EQ(17, CurrentType(6));
    FielderOrder* wait = m_Coverage->GetPendingOrder(Unit(6));
    ASSERT_NE(nullptr, wait);
    EXPECT_EQ(18, wait->m_Type);
    EXPECT_EQ(s, wait->m_StartTime);
    EXPECT_EQ(point, wait->m_Target);

    // Later than s: the cut-in at once; as the cut-off man for an outfield
    // catch he then heads for the relay point a second later.
    m_Coverage->SetupFieldingCoverage(1);
    m_Play->m_PlayClock = s + 0.1f;
    m_Coverage->SetupFieldingCoverage(7);
    EXPECT_EQ(18, CurrentType(6));
    FielderOrder* relay = m_Coverage->GetPendingOrder(Unit(6));
    ASSERT_NE(nullptr, relay);
    EXPECT_EQ(13, relay->m_Type);
    EXPECT_FLOAT_EQ(s + 1.1f, relay->m_StartTime);
}

// --- Orders -------------------------------------------------------------------

TEST_F(FieldingCoverageTest, GiveAndQueueReplaceAndTypeZeroRemoves)
{
    m_Coverage->QueueOrder(Unit(6), 9, Vector3(0, 0, 30), 2.0f);
    m_Coverage->GiveOrder(Unit(6), 1, Vector3(0, 0, 0), 0.0f);
    EXPECT_EQ("6,1,0.1,0,0,0", Current(6));
    EXPECT_EQ("-", Pending(6));
    m_Coverage->QueueOrder(Unit(6), 9, Vector3(0, 0, 30), 2.0f);
    m_Coverage->QueueOrder(Unit(6), 16, Vector3(0, 0, 30), 3.0f);
    EXPECT_EQ(16, m_Coverage->GetPendingOrder(Unit(6))->m_Type);
    EXPECT_EQ("6,1,0.1,0,0,0", Current(6));
    m_Coverage->QueueOrder(Unit(6), 0, Vector3(0, 0, 30), 3.0f);
    EXPECT_EQ("-", Pending(6));
    m_Coverage->QueueOrder(Unit(6), 9, Vector3(0, 0, 30), 2.0f);
    m_Coverage->GiveOrder(Unit(6), 0, Vector3(0, 0, 0), 0.0f);
    EXPECT_EQ("-", Current(6));
    EXPECT_EQ("-", Pending(6));
    EXPECT_EQ(nullptr, m_Coverage->GetOrder(nullptr));
    EXPECT_EQ(nullptr, m_Coverage->GetPendingOrder(nullptr));

    // A unit without a player is keyed 0.
    FieldUnitTesting::Fielder loose = FieldUnitTesting::MakeFielder(0, false);
    loose.unit->m_Player = nullptr;
    m_Coverage->GiveOrder(loose.unit, 1, Vector3(0, 0, 0), 1.0f);
    EXPECT_EQ(loose.unit, (*m_Coverage->m_Orders)[0]->m_Unit);

    // Nothing while the user does not field.
    UserBats();
    m_Coverage->GiveOrder(Unit(5), 1, Vector3(0, 0, 0), 1.0f);
    m_Coverage->QueueOrder(Unit(5), 1, Vector3(0, 0, 0), 1.0f);
    EXPECT_EQ("-", Current(5));
    EXPECT_EQ("-", Pending(5));
}

TEST_F(FieldingCoverageTest, StartStepsSetBaseStatesArrivalsAndFollowUps)
{
    m_Coverage->SetupFieldingCoverage(1);
    const Vector3 bag1(19.1f, 0, 19.4f);
    // Type 4: to the bag, then the step onto it.
    m_Coverage->GiveOrder(Unit(3), 4, bag1, 0.0f);
    FielderOrder* run = m_Coverage->GetOrder(Unit(3));
    EXPECT_EQ(2, m_Coverage->GetBaseState(1));
    EXPECT_FLOAT_EQ(run->m_ArrivalTime + 0.5f, m_Coverage->GetArrivalTime(1));
    FielderOrder* step = m_Coverage->GetPendingOrder(Unit(3));
    EXPECT_EQ(6, step->m_Type);
    EXPECT_EQ(bag1, step->m_Target);
    EXPECT_EQ(run->m_ArrivalTime, step->m_StartTime);

    struct Case
    {
        int32_t type;
        int32_t state;
        int32_t followUp;
    };
    const Case cases[] = {{5, 2, 10}, {7, 2, 10}, {6, 0, 10}, {8, 1, 11}, {10, 3, 0}, {11, 3, 0}, {12, 3, 0}, {13, 2, 14}, {15, 0, 19},
                          {9, 0, 0},  {1, 0, 0},  {3, 0, 20}, {18, 0, 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        m_Coverage->Clear(false);
        m_Coverage->GiveOrder(Unit(4), c.type, Vector3(0, 0, 38.5f), 1.0f);
        FielderOrder* order = m_Coverage->GetOrder(Unit(4));
        EXPECT_EQ(c.state, m_Coverage->GetBaseState(2));
        FielderOrder* next = m_Coverage->GetPendingOrder(Unit(4));
        EXPECT_EQ(c.followUp, next != nullptr ? next->m_Type : 0);
        if (c.type == 3)
            EXPECT_FLOAT_EQ(2.0f, next->m_StartTime);
        else if (c.type == 18)
            EXPECT_FLOAT_EQ(2.5f, next->m_StartTime);
        else if (next != nullptr)
            EXPECT_EQ(order->m_ArrivalTime, next->m_StartTime);
        if (c.type == 5 || c.type == 6 || c.type == 8 || c.type == 13)
            EXPECT_EQ(order->m_ArrivalTime, m_Coverage->GetArrivalTime(2));
    }

    // The receiver of an open reception holds on (12), or keeps no step (6).
    Game::ThrowReception* reception = m_Play->get_ThrowReception();
    reception->set_Active(true);
    reception->get_Info()->m_Receiver = Unit(4);
    m_Coverage->GiveOrder(Unit(4), 5, Vector3(0, 0, 38.5f), 1.0f);
    EXPECT_EQ(12, m_Coverage->GetPendingOrder(Unit(4))->m_Type);
    m_Coverage->GiveOrder(Unit(4), 6, Vector3(0, 0, 38.5f), 1.0f);
    EXPECT_EQ("-", Pending(4));
}

TEST_F(FieldingCoverageTest, TypeTwoReturnsWhenTheBallHasComeThatFar)
{
    Game::TrajectoryBuilder* ball = GroundBall();
    m_Coverage->GiveOrder(Unit(8), 2, Vector3(0, 0, 30), 0.0f);
    EXPECT_FLOAT_EQ(ball->TimeAtPathDistance(30.0f), m_Coverage->GetPendingOrder(Unit(8))->m_StartTime);
    // Farther than the ball ever goes: at the end of its path.
    m_Coverage->GiveOrder(Unit(8), 2, Vector3(0, 0, 400), 0.0f);
    FielderOrder* back = m_Coverage->GetPendingOrder(Unit(8));
    EXPECT_EQ(3, back->m_Type);
    EXPECT_EQ(ball->get_TotalTime(), back->m_StartTime);
}

TEST_F(FieldingCoverageTest, CutOffRelayCheckOnlyForAnOutfieldCatch)
{
    m_Controller->m_State->set_LaunchB(3.0f);
    m_Coverage->SetupFieldingCoverage(1);
    UserBats();
    m_Coverage->SetupFieldingCoverage(7);
    m_Home->m_IsUser = true;
    m_Away->m_IsUser = false;
    PlanCatchBy(8, Vector3(0, 0, 85), 3.5f);
    m_Coverage->GiveOrder(Unit(4), 3, Vector3(5, 0, 40), 1.0f);
    FielderOrder* relay = m_Coverage->GetPendingOrder(Unit(4));
    EXPECT_EQ(13, relay->m_Type);
    EXPECT_EQ(2.0f, relay->m_StartTime);
    const Vector3 want = Game::FieldingMath::RelayPoint(Unit(4), 2.0f, 3.5f, Vector3(0, 0, 85));
    EXPECT_NEAR(want.x, relay->m_Target.x, 1e-4f);
    EXPECT_NEAR(want.z, relay->m_Target.z, 1e-4f);
    // An infield catch: no relay, he holds.
    PlanCatchBy(5, Vector3(-15, 0, 25), 1.0f);
    m_Coverage->GiveOrder(Unit(4), 3, Vector3(5, 0, 40), 1.0f);
    EXPECT_EQ(20, m_Coverage->GetPendingOrder(Unit(4))->m_Type);
}

TEST_F(FieldingCoverageTest, RebaseShiftsStartsAndArrivalsNeverTheEnd)
{
    m_Coverage->GiveOrder(Unit(4), 13, Vector3(0, 0, 44), 6.0f);
    FielderOrder* order = m_Coverage->GetOrder(Unit(4));
    order->m_ArrivalTime = 8.0f;
    FielderOrder* pending = m_Coverage->GetPendingOrder(Unit(4));
    pending->m_StartTime = 9.0f;
    pending->m_ArrivalTime = 9.5f;
    pending->m_EndTime = 10.0f;
    m_Coverage->RebaseTimes(5.0f);
    EXPECT_FLOAT_EQ(1.0f, order->m_StartTime);
    EXPECT_FLOAT_EQ(3.0f, order->m_ArrivalTime);
    EXPECT_FLOAT_EQ(4.0f, pending->m_StartTime);
    EXPECT_FLOAT_EQ(9.5f, pending->m_ArrivalTime);
    EXPECT_FLOAT_EQ(10.0f, pending->m_EndTime);
    EXPECT_FLOAT_EQ(kNoTime, order->m_EndTime);
}

TEST_F(FieldingCoverageTest, ReleaseGivesDueOrdersAndHandsFreshOnesOver)
{
    m_Coverage->QueueOrder(Unit(6), 1, Vector3(0, 0, 0), 1.0f);
    m_Coverage->ReleasePendingOrders(1.0f);
    EXPECT_EQ("", Log());
    EXPECT_EQ("-", Current(6));
    m_Coverage->ReleasePendingOrders(1.02f);
    EXPECT_EQ("exec(6,1,1,0,0,0) ", Log());
    EXPECT_EQ("-", Pending(6));
    EXPECT_FALSE(m_Coverage->GetOrder(Unit(6))->m_Fresh);
    // Handed over once.
    m_Coverage->ReleasePendingOrders(1.04f);
    EXPECT_EQ("exec(6,1,1,0,0,0) ", Log());

    // Dropped at its end.
    Log().clear();
    m_Coverage->QueueOrder(Unit(5), 1, Vector3(0, 0, 0), 1.0f);
    m_Coverage->SetPendingEnd(Unit(5), 2.0f);
    m_Coverage->ReleasePendingOrders(2.0f);
    EXPECT_EQ("", Log());
    EXPECT_EQ("-", Current(5));
    EXPECT_EQ("-", Pending(5));

    // A follow-up of another type queued by the start step stays.
    m_Coverage->SetupFieldingCoverage(1);
    m_Coverage->QueueOrder(Unit(3), 4, Vector3(19.1f, 0, 19.4f), 0.5f);
    m_Coverage->ReleasePendingOrders(0.6f);
    EXPECT_EQ(4, CurrentType(3));
    EXPECT_EQ(6, m_Coverage->GetPendingOrder(Unit(3))->m_Type);

    // Nothing while the user does not field.
    Log().clear();
    m_Coverage->QueueOrder(Unit(7), 1, Vector3(0, 0, 0), 0.5f);
    UserBats();
    m_Coverage->ReleasePendingOrders(5.0f);
    EXPECT_EQ("", Log());
    EXPECT_EQ(1, m_Coverage->GetPendingOrder(Unit(7))->m_Type);
}

TEST_F(FieldingCoverageTest, NetworkedFreshOrdersGoToTheServerFirst)
{
    m_Controller->m_ModeSlot->m_Mode = ScriptNew<CoverageTesting::OnlineMode>();
    m_Coverage->GiveOrder(Unit(8), 9, Vector3(0, 0, 84), 1.0f);
    m_Coverage->ReleasePendingOrders(0.0f);
    EXPECT_EQ("send(8,9,1,6,0,84) exec(8,9,1,6,0,84) ", Log());
}

TEST_F(FieldingCoverageTest, PendingEndCutsOrRemoves)
{
    m_Coverage->QueueOrder(Unit(6), 1, Vector3(0, 0, 0), 1.0f);
    m_Coverage->SetPendingEnd(Unit(6), 3.0f);
    EXPECT_EQ(3.0f, m_Coverage->GetPendingOrder(Unit(6))->m_EndTime);
    m_Coverage->SetPendingEnd(nullptr, 0.0f);
    m_Coverage->SetPendingEnd(Unit(6), 0.5f);
    EXPECT_EQ("-", Pending(6));
}

TEST_F(FieldingCoverageTest, DirectOrdersGoStraightToTheMotionPlanner)
{
    m_Coverage->SendDirectOrder(7, 13, 0.5f, 2.5f, Vector3(-30, 1.0f, 60));
    EXPECT_EQ("exec(7,13,0.5,2.5,-30,60) ", Log());
    EXPECT_EQ("-", Current(7));
    EXPECT_EQ("-", Pending(7));
    EXPECT_EQ(0, m_Coverage->GetBaseState(1));

    Log().clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        int32_t position;
        int32_t type;
        float start;
        float arrival;
        Vector3 point;
    };
    const Case refused[] = {{7, 0, 0.5f, 1.0f, Vector3(0, 0, 0)},  {7, 23, 0.5f, 1.0f, Vector3(0, 0, 0)},  {7, -1, 0.5f, 1.0f, Vector3(0, 0, 0)},
                            {7, 13, nan, 1.0f, Vector3(0, 0, 0)},  {7, 13, 0.5f, inf, Vector3(0, 0, 0)},   {7, 13, 0.5f, 1.0f, Vector3(nan, 0, 0)},
                            {7, 13, 0.5f, 1.0f, Vector3(0, 0, -inf)}, {7, 13, 0.5f, 1.0f, Vector3(0, inf, 0)}, {10, 13, 0.5f, 1.0f, Vector3(0, 0, 0)},
                            {0, 13, 0.5f, 1.0f, Vector3(0, 0, 0)}};
    for (const Case& c : refused)
        m_Coverage->SendDirectOrder(c.position, c.type, c.start, c.arrival, c.point);
    EXPECT_EQ("", Log());

    // Ignored in play state 17.
    m_Controller->m_PlayStates->m_Current = 17;
    m_Coverage->SendDirectOrder(7, 13, 0.5f, 2.5f, Vector3(-30, 0, 60));
    EXPECT_EQ("", Log());
}

TEST_F(FieldingCoverageTest, FieldersPlacedOnTheFormation)
{
    Game::DefenceFormationRow* row = ScriptNew<Game::DefenceFormationRow>();
    row->Construct();
    for (int32_t k = 0; k < 9; ++k)
        (*row->m_StartPoints)[k] = Vector3(static_cast<float>(k + 1), 0, 10.0f * static_cast<float>(k + 1));
    row->m_HoldFlag = 1;
    row->m_HoldPoint = Vector3(18, 0, 20);
    row->m_GuardFlag = 1;
    row->m_GuardPoint = Vector3(-17, 0, 17);
    Game::MatchPlayer* runner = ScriptNew<Game::MatchPlayer>();
    EXPECT_TRUE(m_Coverage->PlaceFieldersAtStart(row, false, runner, runner));
    EXPECT_EQ(row, m_Coverage->get_Formation());
    EXPECT_EQ(Vector3(1, 0.23f, 10), m_Seated[1].actor->m_At);
    EXPECT_EQ(Vector3(2, 0, 20), m_Seated[2].actor->m_At);
    EXPECT_EQ(Vector3(18, 0, 20), m_Seated[3].actor->m_At);
    EXPECT_EQ(Vector3(-17, 0, 17), m_Seated[5].actor->m_At);
    EXPECT_EQ(Vector3(9, 0, 90), m_Seated[9].actor->m_At);

    // Without runners the start points; the outfield stays when asked.
    m_Seated[9].actor->m_At = Vector3(50, 0, 50);
    m_Coverage->PlaceFieldersAtStart(row, true, nullptr, nullptr);
    EXPECT_EQ(Vector3(3, 0, 30), m_Seated[3].actor->m_At);
    EXPECT_EQ(Vector3(5, 0, 50), m_Seated[5].actor->m_At);
    EXPECT_EQ(Vector3(50, 0, 50), m_Seated[9].actor->m_At);

    // Fewer points than positions: the rest stay where they are.
    Game::DefenceFormationRow* shortRow = ScriptNew<Game::DefenceFormationRow>();
    shortRow->m_StartPoints = ScriptNewArray<Vector3>(4);
    m_Coverage->PlaceFieldersAtStart(shortRow, false, nullptr, nullptr);
    EXPECT_EQ(Vector3(0, 0, 0), m_Seated[4].actor->m_At);
    EXPECT_EQ(Vector3(5, 0, 50), m_Seated[5].actor->m_At);
}

// --- Play types -----------------------------------------------------------------

TEST_F(FieldingCoverageTest, PitchPlayTypesHoldStealAndPitcher)
{
    Game::DefenceFormationRow* row = ScriptNew<Game::DefenceFormationRow>();
    row->Construct();
    (*row->m_StartPoints)[2] = Vector3(21, 0, 25);
    (*row->m_StartPoints)[4] = Vector3(-21, 0, 25);
    m_Coverage->PlaceFieldersAtStart(row, false, nullptr, nullptr);
    m_Coverage->SetupFieldingCoverage(1);
    m_Defense->m_OnFirst = ScriptNew<Game::MatchPlayer>();
    m_Coverage->SetupFieldingCoverage(3);
    // Type 16 keeps no target: the motion planner reads the formation.
    EXPECT_EQ("3,16,0,0,0,0", Current(3));
    EXPECT_EQ("-", Current(5));
    m_Defense->m_OnThird = ScriptNew<Game::MatchPlayer>();
    m_Coverage->SetupFieldingCoverage(3);
    EXPECT_EQ(15, CurrentType(5));

    // A runner running for second: its cover to the bag; not for a
    // runner who stays.
    m_Play->m_Runners[2] = ScriptNew<Game::FieldMover>();
    m_Play->m_Runners[3] = ScriptNew<Game::FieldMover>();
    m_Play->m_Runners[2]->m_IsRunning = true;
    m_Coverage->Clear(false);
    m_Coverage->SetupFieldingCoverage(4);
    EXPECT_EQ(4, CurrentType(4));
    EXPECT_EQ(0, CurrentType(5));

    m_Coverage->SetupFieldingCoverage(5);
    EXPECT_EQ("1,20,0,0,0,0", Current(1));
}

TEST_F(FieldingCoverageTest, MarkBasesToCoverOnInfieldPlays)
{
    m_Running->m_RunnerSlots[1] = ScriptNew<Game::FieldMover>();
    m_Running->m_RunnerSlots[3] = ScriptNew<Game::FieldMover>();
    for (int32_t code : {1, 2, 3, 7, 8, 9, 13})
    {
        m_Play->set_PlayCode(code);
        m_Coverage->MarkBasesToCover();
        EXPECT_TRUE(m_Coverage->IsBaseToCover(1));
        EXPECT_TRUE(m_Coverage->IsBaseToCover(2));
        EXPECT_FALSE(m_Coverage->IsBaseToCover(3));
        EXPECT_TRUE(m_Coverage->IsBaseToCover(4));
    }
    for (int32_t code : {0, 4, 5, 10, 11, 12})
    {
        m_Play->set_PlayCode(code);
        m_Coverage->MarkBasesToCover();
        for (int32_t base = 1; base <= 4; ++base)
            EXPECT_FALSE(m_Coverage->IsBaseToCover(base));
    }
}

TEST_F(FieldingCoverageTest, LoosePitchRefillsFromBackups)
{
    m_Coverage->SetupFieldingCoverage(1);
    m_Play->set_PlayCode(13);
    m_Running->m_RunnerSlots[3] = ScriptNew<Game::FieldMover>();
    // The catcher chases the ball: the pitcher takes home plate.
    m_Coverage->m_Pickup = Unit(2);
    m_Coverage->SetupFieldingCoverage(6);
    EXPECT_EQ(Unit(1), m_Coverage->GetBaseFielder(4, false));
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(4, true));
    EXPECT_EQ(4, CurrentType(1));
    EXPECT_EQ(4, CurrentType(3));
}

TEST_F(FieldingCoverageTest, AfterCatchOrders)
{
    m_Controller->m_State->set_LaunchB(2.0f);
    m_Coverage->SetupFieldingCoverage(1);
    UserBats();
    m_Coverage->SetupFieldingCoverage(7);
    m_Home->m_IsUser = true;
    m_Away->m_IsUser = false;
    m_Play->set_PlayCode(5);
    PlanCatchBy(8, Vector3(0, 0, 85), 3.5f);
    m_Coverage->GiveOrder(Unit(4), 1, Unit(4)->GetPosition(), 0.0f);
    m_Coverage->GiveOrder(Unit(5), 1, Unit(5)->GetPosition(), 0.0f);
    m_Coverage->SetupFieldingCoverage(8);
    EXPECT_EQ(1, CurrentType(1));
    EXPECT_EQ(13, CurrentType(4));
    // Covers standing (type 1) walk to their cover points.
    EXPECT_EQ("5,8,0,", Current(5).substr(0, 6));
    EXPECT_EQ(-16.0f, m_Coverage->GetOrder(Unit(5))->m_Target.x);

    // Types 9 and 10: infield fly covers back to their points, backing-up
    // outfielders home.
    m_Play->set_PlayCode(1);
    m_Coverage->GiveOrder(Unit(3), 4, Vector3(19.1f, 0, 19.4f), 0.0f);
    m_Coverage->GiveOrder(Unit(7), 2, Vector3(-40, 0, 80), 0.0f);
    m_Coverage->SetupFieldingCoverage(9);
    EXPECT_EQ(8, CurrentType(3));
    EXPECT_EQ(3, CurrentType(7));
}

TEST_F(FieldingCoverageTest, ThrowOrdersForThrowerAndReceiver)
{
    m_Coverage->SetupFieldingCoverage(1);
    Game::ThrowFlight* flight = m_Play->get_ThrowFlight();
    Game::ThrowReception* reception = m_Play->get_ThrowReception();
    flight->get_Info()->m_Thrower = Unit(6);
    reception->get_Info()->m_Receiver = Unit(3);
    reception->get_Info()->m_Target = 1;
    m_Coverage->GiveOrder(Unit(6), 1, Unit(6)->GetPosition(), 0.0f);
    m_Coverage->SetupFieldingCoverage(11);
    EXPECT_EQ("-", Current(6));
    EXPECT_EQ(5, CurrentType(3));
    m_Coverage->GiveOrder(Unit(3), 10, Vector3(19.1f, 0, 19.4f), 0.0f);
    m_Coverage->SetupFieldingCoverage(11);
    EXPECT_EQ(12, CurrentType(3));
}

TEST_F(FieldingCoverageTest, ThrowerTakesABaseOverOnlyWhenMoreThanTwoMetresNearer)
{
    Game::ThrowFlight* flight = m_Play->get_ThrowFlight();
    flight->set_Active(true);
    flight->get_Info()->m_Thrower = Unit(6);
    flight->get_Info()->m_Target = 1;
    const Vector3 bag2(0, 0, 38.5f);
    // The cover of second stands 10 m off the bag; the thrower exactly
    // 2 m nearer, then a little more.
    for (float nearer : {2.0f, 2.5f})
    {
        SCOPED_TRACE(nearer);
        m_Coverage->SetupFieldingCoverage(1);
        m_Seated[4].actor->m_At = bag2 + Vector3(10, 0, 0);
        m_Seated[6].actor->m_At = bag2 + Vector3(-(10.0f - nearer), 0, 0);
        // Far from the other bags' covers' advantage.
        m_Seated[5].actor->m_At = Vector3(-19.1f, 0, 19.4f);
        m_Seated[2].actor->m_At = Vector3(0, 0, 0);
        m_Coverage->SetBaseState(2, 2);
        m_Coverage->SetupFieldingCoverage(12);
        if (nearer == 2.0f)
        {
            EXPECT_EQ(Unit(4), m_Coverage->GetBaseFielder(2, false));
            EXPECT_EQ(20, m_Coverage->GetPendingOrder(Unit(6))->m_Type);
            EXPECT_EQ(1.0f, m_Coverage->GetPendingOrder(Unit(6))->m_StartTime);
        }
        else
        {
            EXPECT_EQ(Unit(6), m_Coverage->GetBaseFielder(2, false));
            EXPECT_EQ(Unit(4), m_Coverage->GetBaseFielder(2, true));
            EXPECT_EQ(20, CurrentType(4));
            EXPECT_EQ(4, CurrentType(6));
            EXPECT_EQ(1.0f, m_Coverage->GetOrder(Unit(6))->m_StartTime);
        }
    }
    // The receiver's pending order ends when his catch motion starts.
    Game::ThrowReception* reception = m_Play->get_ThrowReception();
    reception->set_Active(true);
    reception->get_Info()->m_Receiver = Unit(3);
    reception->get_Info()->m_MotionStartTime = 4.0f;
    m_Coverage->QueueOrder(Unit(3), 1, Vector3(0, 0, 0), 2.0f);
    flight->set_Active(false);
    m_Coverage->SetupFieldingCoverage(12);
    EXPECT_EQ(4.0f, m_Coverage->GetPendingOrder(Unit(3))->m_EndTime);
}

TEST_F(FieldingCoverageTest, LooseThrowSendsTheNearestUncoveredFielder)
{
    m_Coverage->SetupFieldingCoverage(1);
    // The first baseman chases the loose ball; the pitcher (backup of
    // first) and the right fielder are free.
    m_Coverage->m_Pickup = Unit(3);
    m_Seated[1].actor->m_At = Vector3(10, 0, 19);
    m_Coverage->SetupFieldingCoverage(15);
    EXPECT_EQ(Unit(1), m_Coverage->GetBaseFielder(1, false));
    EXPECT_EQ(nullptr, m_Coverage->GetBaseFielder(1, true));
    EXPECT_EQ("1,4,", Current(1).substr(0, 4));
    // Nothing when the pick-up fielder covers no base.
    m_Coverage->m_Pickup = Unit(8);
    Log().clear();
    m_Coverage->SetupFieldingCoverage(15);
    EXPECT_EQ(Unit(1), m_Coverage->GetBaseFielder(1, false));
}

TEST_F(FieldingCoverageTest, CarrierTakesTheBaseHeRunsTo)
{
    struct Case
    {
        int32_t state;
        int32_t wantType;
    };
    for (const Case& c : {Case{2, 8}, Case{3, 9}, Case{0, 20}})
    {
        SCOPED_TRACE(c.state);
        m_Coverage->SetupFieldingCoverage(1);
        m_Coverage->SetBaseState(2, c.state);
        Game::BallCarryExecution* carry = m_Play->get_BallCarry();
        carry->m_Data->m_Unit = Unit(6);
        carry->m_Data->m_Base = 2;
        m_Coverage->SetupFieldingCoverage(16);
        EXPECT_EQ(c.wantType, CurrentType(4));
        EXPECT_EQ(Unit(6), m_Coverage->GetBaseFielder(2, false));
        EXPECT_EQ(Unit(4), m_Coverage->GetBaseFielder(2, true));
    }
}

TEST_F(FieldingCoverageTest, RunnerArrivalSendsCoversBackAndOn)
{
    m_Coverage->SetupFieldingCoverage(1);
    m_Coverage->SetBaseState(1, 3);
    m_Coverage->set_PendingBase(1);
    m_Coverage->SetupFieldingCoverage(17);
    EXPECT_EQ(9, CurrentType(3));
    EXPECT_EQ(8, CurrentType(4));
    EXPECT_EQ(0, m_Coverage->get_PendingBase());

    // The ball holder stays; a cover busy with another order too.
    m_Coverage->Clear(false);
    m_Play->m_BallHolderPosition = 5;
    m_Coverage->set_PendingBase(3);
    m_Coverage->SetupFieldingCoverage(18);
    EXPECT_EQ(0, CurrentType(5));
    m_Play->m_BallHolderPosition = 0;
    m_Coverage->GiveOrder(Unit(4), 9, Vector3(0, 0, 36), 0.0f);
    m_Coverage->set_PendingBase(2);
    m_Coverage->SetupFieldingCoverage(18);
    EXPECT_EQ(9, CurrentType(4));
    // Home is never walked to.
    m_Coverage->set_PendingBase(4);
    m_Coverage->SetupFieldingCoverage(18);
    EXPECT_EQ(0, CurrentType(2));
}

TEST_F(FieldingCoverageTest, LeavingTheFieldOnEachSidesSegment)
{
    CatchPlanTesting::Random().floats = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.1f, 0.9f, 0.3f, 0.6f};
    m_Seated[4].unit->m_Task = 3;
    PlanCatchBy(4, Vector3(5, 0, 30), 1.0f);
    m_Plan->get_Choice()->m_EndsPlay = true;
    for (int32_t position = 6; position <= 9; ++position)
        m_Seated[position].player->m_Side = 0;
    m_Play->m_PlayClock = 2.0f;
    m_Coverage->SetupFieldingCoverage(22);
    for (int32_t position = 1; position <= 9; ++position)
    {
        SCOPED_TRACE(position);
        FielderOrder* order = m_Coverage->GetOrder(Unit(position));
        ASSERT_NE(nullptr, order);
        EXPECT_EQ(22, order->m_Type);
        const float sign = position <= 5 ? 1.0f : -1.0f;
        if (position == 2)
            EXPECT_EQ(Vector3(18, 0, -10), order->m_Target);
        else
        {
            // On the segment from (25, 0, 5) to (30, 0, 10), mirrored.
            const float along = order->m_Target.z - 5.0f;
            EXPECT_GE(along, 0.0f);
            EXPECT_LE(along, 5.0f);
            EXPECT_NEAR(sign * (25.0f + along), order->m_Target.x, 1e-4f);
        }
        EXPECT_FLOAT_EQ(position == 4 ? 3.5f : 2.5f, order->m_StartTime);
    }
}

TEST_F(FieldingCoverageTest, NothingButTheAssignmentsWhileTheUserBats)
{
    UserBats();
    m_Coverage->SetupFieldingCoverage(1);
    for (int32_t type : {2, 5, 7, 8, 22})
        m_Coverage->SetupFieldingCoverage(type);
    for (int32_t position = 1; position <= 9; ++position)
        EXPECT_EQ(nullptr, m_Coverage->GetOrder(Unit(position)));
}

// --- The group's steps ---------------------------------------------------------

TEST_F(FieldingCoverageTest, TheGroupCreatesAndDrivesItsCoverage)
{
    Game::FielderGroup* group = ScriptNew<Game::FielderGroup>();
    ASSERT_NE(nullptr, group->get_Coverage());
    EXPECT_EQ(group, group->get_Coverage()->m_Owner);

    // Play type through the group, orders rebased and released each frame.
    m_Play->SetupBaseCoverage(1);
    EXPECT_EQ(Unit(3), m_Coverage->GetBaseFielder(1, false));
    m_Coverage->QueueOrder(Unit(6), 1, Vector3(0, 0, 0), 5.0f);
    m_Play->RebaseOrders(4.85f);
    EXPECT_NEAR(0.15f, m_Coverage->GetPendingOrder(Unit(6))->m_StartTime, 1e-5f);
    m_Play->m_PlayClock = 0.0f;
    m_Play->set_ClockRunning(true);
    ControlTesting::Clock().deltaTime = 0.1f;
    m_Play->Update();
    EXPECT_EQ(nullptr, m_Coverage->GetOrder(Unit(6)));
    m_Play->Update();
    EXPECT_EQ(1, CurrentType(6));

    // The formation's start places through the group.
    Game::DefenceFormationRow* row = ScriptNew<Game::DefenceFormationRow>();
    (*row->m_StartPoints)[7] = Vector3(3, 0, 88);
    EXPECT_TRUE(m_Play->PlaceFieldersAtStart(row, false, nullptr, nullptr));
    EXPECT_EQ(row, m_Coverage->get_Formation());
    EXPECT_EQ(Vector3(3, 0, 88), m_Seated[8].actor->m_At);
}
}  // namespace
