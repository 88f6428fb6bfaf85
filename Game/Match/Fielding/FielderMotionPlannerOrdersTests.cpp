#include <gtest/gtest.h>
#include <map>
#include <string>
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/MotionActions.h"
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"
#include "Game/Match/Fielding/testing/MotionTimelineTestSupport.h"

namespace OrderMotionTesting
{
// A unit whose object is gone.
class DeadUnit : public FieldUnitTesting::Unit
{
public:
    bool IsObjectLive() override { return false; }
};

// The integers the recording animator was given (kept outside the script
// object, which is never destructed).
inline std::map<std::string, int32_t>& Integers()
{
    static std::map<std::string, int32_t> integers;
    return integers;
}

// The recording animator that also answers the integers it was given.
class Calls : public FieldUnitTesting::Calls
{
public:
    void SetInteger(ScriptingObject* animator, ScriptingStringPtr name, int32_t value) override
    {
        Integers()[ScriptingStringToUtf8(name)] = value;
        FieldUnitTesting::Calls::SetInteger(animator, name, value);
    }
    int32_t GetInteger(ScriptingObject*, ScriptingStringPtr name) override
    {
        auto found = Integers().find(ScriptingStringToUtf8(name));
        return found != Integers().end() ? found->second : 0;
    }
};

class Ball : public Game::MatchBall
{
public:
    Game::TrajectoryBuilder* m_Body;
    Game::TrajectoryBuilder* get_Trajectory() override { return m_Body; }
};
}  // namespace OrderMotionTesting

NUVEX_SCRIPT_CLASS(OrderMotionTesting::DeadUnit, FieldUnitTesting::Unit, NUVEX_GAME_ASSEMBLY, "OrderMotionTesting", "DeadUnit");
NUVEX_SCRIPT_CLASS(OrderMotionTesting::Calls, FieldUnitTesting::Calls, NUVEX_GAME_ASSEMBLY, "OrderMotionTesting", "Calls");
NUVEX_SCRIPT_CLASS(OrderMotionTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "OrderMotionTesting", "Ball");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Num;
using Game::FielderOrder;
using Game::MotionAction;
using NuvexEngine::Vector3;

// The unit's live timeline as text (MotionTimelineTestSupport.h).
std::string OrderMotionTimeline(Game::FielderMotion* unit)
{
    return MotionTimelineTesting::Timeline(unit);
}

class FielderMotionPlannerOrdersTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Planner = m_Group->get_MotionPlanner();
        m_Fielder = Seat(6, Vector3(10, 0, 20));
    }
    FielderOrder* Order(int32_t type, float start, float arrival, const Vector3& target, Game::FielderMotion* unit = nullptr)
    {
        FielderOrder* order = FielderOrder::New();
        order->m_Type = type;
        order->m_Unit = unit != nullptr ? unit : m_Fielder.unit;
        order->m_StartTime = start;
        order->m_ArrivalTime = arrival;
        order->m_Target = target;
        return order;
    }
    // What the fielder's previous order left: a run, a turn, a run cue and
    // an action cue due later, and a turn-in-place.
    void LeaveOldMotion()
    {
        Game::FielderMotion* unit = m_Fielder.unit;
        const Vector3 p = unit->GetPosition();
        unit->AddRun(false, 0.0f, 5.0f, p, Vector3(0, 0, 0));
        unit->AddTurn(false, false, false, 2.0f, 1.0f, p, Vector3(0, 0, 0));
        unit->AddCue(ScriptingStringNew("Run"), ScriptingStringNew("RunVariant"), 20, nullptr, -1, 2.0f);
        unit->AddCue(ScriptingStringNew("Action"), ScriptingStringNew("ActionCode"), 3, nullptr, -1, 2.0f);
        unit->StartTurnInPlace(0.5f);
    }
    void UseBall(Game::TrajectoryBuilder* body)
    {
        OrderMotionTesting::Ball* ball = ScriptNew<OrderMotionTesting::Ball>();
        ball->m_Body = body;
        m_Controller->m_Ball = ball;
    }

    Game::FielderMotionPlanner* m_Planner = nullptr;
    Fielder m_Fielder{};
};

TEST_F(FielderMotionPlannerOrdersTest, ANullOrderOrAGoneUnitAddsNothing)
{
    LeaveOldMotion();
    const std::string before = OrderMotionTimeline(m_Fielder.unit);
    m_Planner->ExecuteOrder(nullptr);
    OrderMotionTesting::DeadUnit* dead = ScriptNew<OrderMotionTesting::DeadUnit>();
    dead->m_Player = m_Fielder.player;
    m_Planner->ExecuteOrder(Order(2, 1.0f, 3.0f, Vector3(14, 0, 23), dead));
    EXPECT_EQ(0, dead->m_Actions->m_Size);
    FielderOrder* orphan = Order(2, 1.0f, 3.0f, Vector3(14, 0, 23));
    orphan->m_Unit = nullptr;
    m_Planner->ExecuteOrder(orphan);
    EXPECT_EQ(before, OrderMotionTimeline(m_Fielder.unit));
}

// Every type from start 1 to arrival 3, from (10, 20) to (14, 23), over the
// motion an earlier order left: what the head cancels and what is added.
TEST_F(FielderMotionPlannerOrdersTest, EachTypeCancelsItsHeadAndAddsItsMotion)
{
    const std::string old = "turn(2+1>0,0) cue(Run,RunVariant=20@2) cue(Action,ActionCode=3@2) ";
    const std::string tip = "tip(0.5) ";
    const std::string oldCues = "cue(Run,RunVariant=20@2) cue(Action,ActionCode=3@2) ";
    const std::string runOn = "run(1-3>14,23) turn(1+0.2h>14,23) cue(Run,RunVariant=33@1) ";
    const std::string walk = "move(1-3>14,23) turn(1+0.5>14,23) cue(Run,RunVariant=10@1) ";
    m_Group->m_Focus = Vector3(-5, 0, 5);
    struct Case
    {
        int32_t type;
        float arrival;
        std::string expected;
    };
    const Case cases[] = {
        {1, 3.0f, old + "tip(1.5) cue(WatchBall@1) turn(1+0.5>0,0) "},
        {3, 3.0f, old + tip + "cue(Action,ActionCode=0@1) "},
        {4, 3.0f, oldCues + runOn},
        {4, 1.0f, oldCues},
        {5, 3.0f, "cue(Run,RunVariant=20@2) move(1-3>14,23) turn(1+0.2h>14,23) cue(Run,RunVariant=30@1) "},
        {7, 0.5f, oldCues + "run(1-0.5>14,23) turn(1+0.2h>14,23) cue(Run,RunVariant=33@1) "},
        {13, 3.0f, oldCues + runOn},
        {8, 3.0f, old + tip + walk},
        {9, 3.0f, old + "tip(3) move(1-3>14,23) turn(1+0.5>14,23) cue(MoveStart@1) cue(Arrive@2) "},
        {9, 1.5f, old + "tip(2) move(1-1.5>14,23) turn(1+0.5>14,23) cue(Arrive@1) "},
        {10, 3.0f, "run(0-5>0,0) " + old + tip},
        {21, 3.0f, "run(0-5>0,0) " + old + tip},
        {0, 3.0f, "run(0-5>0,0) " + old + tip},
        {23, 3.0f, "run(0-5>0,0) " + old + tip},
        {11, 3.0f, "turn(2+1>0,0) cue(Action,ActionCode=3@2) " + tip + "cue(Recover@1) turn(1+0.2h>-5,5) "},
        {14, 3.0f, "turn(2+1>0,0) cue(Action,ActionCode=3@2) " + tip + "cue(Recover@1) turn(1+0.2h>-5,5) "},
        {12, 3.0f, "turn(2+1>0,0) cue(Action,ActionCode=3@2) " + tip + "cue(Stop@1) turn(1+0.2h>-5,5) "},
        {15, 3.0f, tip + walk},
        {16, 3.0f, tip + "cue(Catch,CatchCode=101@1) "},
        {19, 3.0f, old + tip + "cue(Catch@1) turn(1+0.5h>0,0) "},
        {20, 3.0f, old + "tip(2) cue(Arrive@1) "},
        {22, 3.0f, tip + "cue(PitcherLand,PitcherLandVariant=0@1) turn(1+0.5h>14,23) "},
    };
    for (const Case& c : cases)
    {
        m_Fielder.unit->ClearActions(true);
        LeaveOldMotion();
        m_Planner->ExecuteOrder(Order(c.type, 1.0f, c.arrival, Vector3(14, 0, 23)));
        EXPECT_EQ(c.expected, OrderMotionTimeline(m_Fielder.unit)) << "type " << c.type << " arriving at " << c.arrival;
    }
}

TEST_F(FielderMotionPlannerOrdersTest, TheRunOfTypes2And17IsCuedByItsDirection)
{
    for (int32_t type : {2, 17})
    {
        m_Fielder.unit->ClearActions(true);
        const Vector3 target(-6, 0, 40);
        const int32_t variant = m_Fielder.unit->RunVariant(30, target, Vector3::Normalize(Vector3(-10, 0, -20)));
        m_Planner->ExecuteOrder(Order(type, 1.0f, 4.0f, target));
        EXPECT_EQ("run(1-4>-6,40) turn(1+0.2h>-6,40) cue(Run,RunVariant=" + std::to_string(variant) + "@1) ", OrderMotionTimeline(m_Fielder.unit))
            << "type " << type;
        EXPECT_NE(30, variant) << "a run away from home plate is not the plain forward run";
    }
}

TEST_F(FielderMotionPlannerOrdersTest, TheWatchTurnsTowardsWhereTheBattedBallFirstComesDown)
{
    Game::TrajectoryBuilder* ball = CatchPlanTesting::Batted(Vector3(0, 1, 0.5f), 20.0f, 30.0f, 30.0f);
    UseBall(ball);
    const Vector3 landing = ball->GetLandingPoint(0);
    m_Planner->ExecuteOrder(Order(1, 0.2f, 0.0f, Vector3(0, 0, 0)));
    EXPECT_EQ("cue(WatchBall@0.2) turn(0.2+0.5>" + Num(landing.x) + "," + Num(landing.z) + ") tip(0.7) ", OrderMotionTimeline(m_Fielder.unit));
    EXPECT_GT(landing.z, 30.0f) << "a fly ball comes down in the outfield";
}

TEST_F(FielderMotionPlannerOrdersTest, TheLookPointIsTheCatchThenTheThrowerThenTheBallHolder)
{
    Game::FielderMotion* unit = m_Fielder.unit;
    m_Group->m_Focus = Vector3(-5, 0, 5);
    EXPECT_EQ(Vector3(-5, 0, 5), m_Planner->GetLookPoint(unit, true)) << "the focus point when nothing else is open";

    Fielder holder = Seat(8, Vector3(0, 0, 80));
    m_Group->m_BallHolderPosition = 8;
    EXPECT_EQ(Vector3(0, 0, 80), m_Planner->GetLookPoint(unit, true)) << "the ball holder";
    EXPECT_EQ(Vector3(-5, 0, 5), m_Planner->GetLookPoint(unit, false)) << "the reception step only";

    Fielder thrower = Seat(7, Vector3(-40, 0, 70));
    Game::ThrowReception* reception = m_Group->get_ThrowReception();
    reception->get_Info()->m_Receiver = unit;
    m_Group->get_ThrowFlight()->get_Info()->m_Thrower = thrower.unit;
    reception->set_Active(true);
    EXPECT_EQ(Vector3(-40, 0, 70), m_Planner->GetLookPoint(unit, true)) << "the receiver looks at the thrower";
    EXPECT_EQ(Vector3(-40, 0, 70), m_Planner->GetLookPoint(unit, false));
    reception->get_Info()->m_Receiver = holder.unit;
    EXPECT_EQ(Vector3(-5, 0, 5), m_Planner->GetLookPoint(unit, true)) << "an open reception of another fielder ends the search";
    reception->set_Done(true);
    EXPECT_EQ(Vector3(0, 0, 80), m_Planner->GetLookPoint(unit, true)) << "a finished reception: on to the ball holder";

    Game::CatchChoice* choice = ScriptNew<Game::CatchChoice>();
    choice->m_CatchPoint = Vector3(12, 0, 50);
    m_Plan->m_Choice = choice;
    m_Plan->set_Active(true);
    EXPECT_EQ(Vector3(12, 0, 50), m_Planner->GetLookPoint(unit, true)) << "the open catch plan first";
    EXPECT_EQ(Vector3(-5, 0, 5), m_Planner->GetLookPoint(unit, false)) << "not for a fielder stopping short";
    m_Plan->set_Done(true);
    EXPECT_EQ(Vector3(0, 0, 80), m_Planner->GetLookPoint(unit, true)) << "a made catch: the ball holder";
}

// Type 6 steps from (10, 20) towards (10, 30): the cue tells where the look
// point lies seen along the step, and the fielder turns to it on arrival.
TEST_F(FielderMotionPlannerOrdersTest, TheStepCuesTheLookPointsQuadrantAndTurnsToItOnArrival)
{
    struct Case
    {
        Vector3 look;
        bool hand;
        int32_t code;
    };
    const Case cases[] = {
        {Vector3(12, 0, 60), false, 101},  // ahead
        {Vector3(10, 0, 0), false, 102},   // behind
        {Vector3(-30, 0, 25), false, 103}, // one side
        {Vector3(50, 0, 25), false, 104},  // the other
        {Vector3(-30, 0, 25), true, 104},  // mirrored by the hand flag
        {Vector3(50, 0, 25), true, 103},
    };
    for (const Case& c : cases)
    {
        m_Fielder.player->m_Hand = c.hand ? 1 : 0;
        m_Fielder.unit->ClearActions(true);
        m_Group->m_Focus = c.look;
        m_Planner->ExecuteOrder(Order(6, 1.0f, 1.5f, Vector3(10, 0, 30)));
        EXPECT_EQ("move(1-1.5>10,30) cue(Action,ActionCode=" + std::to_string(c.code) + "@1) turn(1.5+0.2>" + Num(c.look.x) + "," + Num(c.look.z) + ") ",
                  OrderMotionTimeline(m_Fielder.unit))
            << "look at " << c.look.x << "," << c.look.z << " hand " << c.hand;
    }
}

TEST_F(FielderMotionPlannerOrdersTest, TheWalkOffVariantIsDrawnFrom0And1)
{
    CatchPlanTesting::Random().ints = {1};
    m_Planner->ExecuteOrder(Order(22, 2.0f, 0.0f, Vector3(0, 0, 60)));
    EXPECT_EQ("i0,2 ", CatchPlanTesting::Random().log);
    EXPECT_EQ("cue(PitcherLand,PitcherLandVariant=1@2) turn(2+0.5h>0,60) ", OrderMotionTimeline(m_Fielder.unit)) << "no move is added";
}

// The cut-in of a fielder at (0, 20), 20 m from home plate.
TEST_F(FielderMotionPlannerOrdersTest, TheCutInTakesALowNearBallWithTheCatchMotionOfItsHeightAndRun)
{
    OrderMotionTesting::Integers().clear();
    Game::EngineAnimatorCalls::set_Current(ScriptNew<OrderMotionTesting::Calls>());
    Fielder cut = Seat(4, Vector3(0, 0, 20));
    for (int32_t id = 101; id <= 109; ++id)
        CatchPlanTesting::AddMotion(id);
    Game::CatchChoice* choice = ScriptNew<Game::CatchChoice>();
    choice->m_CatchPoint = Vector3(3, 0, 45);
    m_Plan->m_Choice = choice;

    // Balls up the middle that pass 20 m out low, at middle height and high.
    struct Case
    {
        float height;
        float pitch;
        int32_t runVariant;
        int32_t motion;
    };
    const Case cases[] = {
        {0.2f, 5.0f, 31, 104}, {0.5f, 5.0f, 21, 105}, {1.8f, 5.0f, 11, 106}, {0.8f, 2.0f, 33, 101},  {1.5f, 2.0f, 13, 102},
        {2.5f, 2.0f, 23, 103}, {1.0f, 2.0f, 30, 107}, {1.0f, 5.0f, 32, 108}, {2.0f, -2.0f, 10, 109},
    };
    for (const Case& c : cases)
    {
        Game::TrajectoryBuilder* ball = CatchPlanTesting::Batted(Vector3(0, c.height, 0.5f), 0.0f, c.pitch, 40.0f);
        UseBall(ball);
        const float t = ball->TimeAtPathDistance(20.0f);
        const Vector3 at = ball->PositionAt(t);
        ASSERT_LT(at.y, 3.0f);
        const int32_t band = at.y * 100.0f < 75.0f ? 0 : (at.y * 100.0f < 150.0f ? 1 : 2);
        ASSERT_EQ((c.motion - 101) % 3, band) << "the ball passes at " << at.y << " m (case " << c.height << ")";
        cut.unit->ClearActions(true);
        cut.unit->SetAnimInteger(ScriptingStringNew("RunVariant"), c.runVariant);
        FieldUnitTesting::Log().clear();
        FielderOrder* order = Order(18, 1.0f, 2.0f, Vector3(0, 0, 21), cut.unit);
        m_Planner->ExecuteOrder(order);
        EXPECT_EQ("turn(1+0.2h>0,21) cue(CatchStart@1) turn(2.1+0.4>3,45) ", OrderMotionTimeline(cut.unit)) << "height " << c.height;
        EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("bool(CatchEndsPlay,1) int(CatchMotion," + std::to_string(c.motion) + ")"))
            << FieldUnitTesting::Log() << " height " << c.height << " run " << c.runVariant;
    }
}

TEST_F(FielderMotionPlannerOrdersTest, TheCutInLetsAHighOrFarBallGoBy)
{
    Fielder cut = Seat(4, Vector3(0, 0, 20));
    for (int32_t id = 101; id <= 109; ++id)
        CatchPlanTesting::AddMotion(id);
    // A fly ball passes 20 m out far above 3 m.
    UseBall(CatchPlanTesting::Batted(Vector3(0, 1, 0.5f), 0.0f, 40.0f, 35.0f));
    m_Planner->ExecuteOrder(Order(18, 1.0f, 2.0f, Vector3(0, 0, 21), cut.unit));
    EXPECT_EQ("turn(1+0.2h>0,21) cue(Action,ActionCode=0@1) turn(2.1+0.4>0,0) ", OrderMotionTimeline(cut.unit)) << "too high";

    // A grounder that passes 20 m out well to the side.
    cut.unit->ClearActions(true);
    UseBall(CatchPlanTesting::Batted(Vector3(0, 0.5f, 0.5f), 30.0f, 0.0f, 40.0f));
    m_Planner->ExecuteOrder(Order(18, 1.0f, 2.0f, Vector3(0, 0, 21), cut.unit));
    EXPECT_EQ("turn(1+0.2h>0,21) cue(Action,ActionCode=0@1) turn(2.1+0.4>0,0) ", OrderMotionTimeline(cut.unit)) << "too far";
}

TEST_F(FielderMotionPlannerOrdersTest, WithoutALiveBallTheCutInBallPointIsHomePlate)
{
    Fielder near = Seat(2, Vector3(1, 0, -3));
    Fielder far = Seat(3, Vector3(4, 0, 4));
    for (int32_t id = 101; id <= 109; ++id)
        CatchPlanTesting::AddMotion(id);
    FieldUnitTesting::Log().clear();
    m_Planner->ExecuteOrder(Order(18, 0.5f, 1.5f, Vector3(0, 0, 0), near.unit));
    EXPECT_EQ("turn(0.5+0.2h>0,0) cue(CatchStart@0.5) turn(1.6+0.4>0,0) ", OrderMotionTimeline(near.unit)) << "within 5 m: a catch at height 0";
    EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("int(CatchMotion,107)")) << FieldUnitTesting::Log();
    m_Planner->ExecuteOrder(Order(18, 0.5f, 1.5f, Vector3(0, 0, 0), far.unit));
    EXPECT_EQ("turn(0.5+0.2h>0,0) cue(Action,ActionCode=0@0.5) turn(1.6+0.4>0,0) ", OrderMotionTimeline(far.unit)) << "beyond 5 m";
}

// The coverage's order reaches the planner through the group's frame step,
// and the frames carry the fielder to 1 m short of the bag by his arrival.
TEST_F(FielderMotionPlannerOrdersTest, ACoverOrderedToHisBaseStandsShortOfTheBagAtHisArrival)
{
    m_Controller->m_ModeSlot = ScriptNew<Game::PlayModeSlot>();
    m_Controller->m_PlayStates = ScriptNew<Game::PlayStateMachine>();
    m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
    Game::MatchTeam* away = ScriptNew<Game::MatchTeam>();
    Game::MatchTeam* home = ScriptNew<Game::MatchTeam>();
    home->m_IsUser = true;
    m_Controller->m_AwayTeam = away;
    m_Controller->m_HomeTeam = home;
    m_Fielder.player->m_Side = 1;
    Game::FielderMotion* unit = m_Fielder.unit;
    unit->m_SprintStartSpeed = 8.0f;
    unit->m_SprintTopSpeed = 8.0f;
    unit->m_AccelDistance = 10.0f;

    const Vector3 second(0, 0, 38.5f);
    Game::FieldingCoverage* coverage = m_Group->get_Coverage();
    coverage->SetCover(2, unit);
    coverage->GiveOrder(unit, 4, second, 0.2f);
    FielderOrder* order = coverage->GetOrder(unit);
    ASSERT_NE(nullptr, order);
    const float arrival = order->get_ArrivalTime();
    ASSERT_GT(arrival, 1.0f);
    ControlTesting::Clock().deltaTime = 0.02f;
    m_Group->set_ClockRunning(true);
    Vector3 midway;
    while (m_Group->m_PlayClock < arrival)
    {
        m_Group->Update();
        if (m_Group->m_PlayClock < arrival * 0.5f)
            midway = m_Fielder.actor->m_At;
    }
    const Vector3 start(10, 0, 20);
    const Vector3 shortOfBag = second + Vector3::Normalize(start - second);
    EXPECT_NEAR(shortOfBag.x, m_Fielder.actor->m_At.x, 0.01f);
    EXPECT_NEAR(shortOfBag.z, m_Fielder.actor->m_At.z, 0.01f);
    EXPECT_GT(Vector3::Distance(midway, start), 1.0f) << "he was on his way before";
    EXPECT_LT(Vector3::Distance(midway, shortOfBag), Vector3::Distance(start, shortOfBag)) << "closer than where he started";

    // Then the step onto the bag the coverage queued for his arrival.
    while (m_Group->m_PlayClock < arrival + 1.0f)
        m_Group->Update();
    EXPECT_NEAR(0.0f, m_Fielder.actor->m_At.x, 0.01f);
    EXPECT_NEAR(38.5f, m_Fielder.actor->m_At.z, 0.01f);
}
}  // namespace
