#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/UserThrowRequest.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"

namespace FielderGroupTesting
{
using FieldUnitTesting::Note;

// The group with its later steps recorded.
class Group : public Game::FielderGroup
{
public:
    void ReleaseThrow() override { Note("release"); }
    void DecideNextAction(int32_t, int32_t) override { Note("decide"); }
    void AbandonBaseStep(bool) override { Note("abandon"); }
};

// The ball: its trajectory, and the attach it is asked for.
class Ball : public Game::MatchBall
{
public:
    Game::TrajectoryBuilder* m_Body;
    Game::TrajectoryBuilder* get_Trajectory() override { return m_Body; }
    void Attach(ScriptingObject*, ScriptingObject*) override { Note("attach"); }
};

class Watch : public Game::RunnerWatch
{
public:
    bool Poll(float clock) override
    {
        Note("poll(" + FieldUnitTesting::Num(clock) + ")");
        return true;
    }
};

class Coverage : public Game::FieldingCoverage
{
public:
    void StepOrders(float clock) override { Note("orders(" + FieldUnitTesting::Num(clock) + ")"); }
    void Clear(bool covers) override { Note(covers ? "coverage.clear(1)" : "coverage.clear(0)"); }
};

class Step : public Game::BaseStepExecution
{
public:
    bool IsRunnerChanged() override { return true; }
};
}  // namespace FielderGroupTesting

NUVEX_SCRIPT_CLASS(FielderGroupTesting::Group, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "FielderGroupTesting", "Group");
NUVEX_SCRIPT_CLASS(FielderGroupTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "FielderGroupTesting", "Ball");
NUVEX_SCRIPT_CLASS(FielderGroupTesting::Watch, Game::RunnerWatch, NUVEX_GAME_ASSEMBLY, "FielderGroupTesting", "Watch");
NUVEX_SCRIPT_CLASS(FielderGroupTesting::Coverage, Game::FieldingCoverage, NUVEX_GAME_ASSEMBLY, "FielderGroupTesting", "Coverage");
NUVEX_SCRIPT_CLASS(FielderGroupTesting::Step, Game::BaseStepExecution, NUVEX_GAME_ASSEMBLY, "FielderGroupTesting", "Step");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Log;
using FieldUnitTesting::MakeFielder;
using NuvexEngine::Vector3;

class FielderGroupTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    void SetUp() override
    {
        FieldUnitTest::SetUp();
        m_Field.Install();
        m_Group = ScriptNew<FielderGroupTesting::Group>();
        m_Controller = ScriptNew<Game::MatchController>();
        m_Group->Bind(m_Controller);
    }
    // A ball whose trajectory is a live fly ball, played back to `time`.
    FielderGroupTesting::Ball* AddBall(float time)
    {
        FielderGroupTesting::Ball* ball = ScriptNew<FielderGroupTesting::Ball>();
        Game::TrajectoryBuilder* body = ScriptNew<Game::TrajectoryBuilder>();
        body->m_CachedPtr = &FieldUnitTesting::g_LiveMarker;
        body->set_Mass(0.145f);
        body->set_PitchAngle(30.0f);
        body->set_StartPosition(Vector3(0, 1, 0));
        EXPECT_TRUE(body->Build(nullptr, true, false, 4.0f));
        body->m_CurrentTime = time;
        ball->m_Body = body;
        m_Controller->m_Ball = ball;
        return ball;
    }
    Fielder Seat(int32_t position, const Vector3& at)
    {
        Fielder f = MakeFielder(position, false);
        f.actor->m_At = at;
        m_Group->SetFielder(position - 1, f.unit);
        return f;
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        FieldUnitTest::TearDown();
    }
    AnalyticFieldTesting::AnalyticField m_Field;
    FielderGroupTesting::Group* m_Group = nullptr;
    Game::MatchController* m_Controller = nullptr;
};

TEST_F(FielderGroupTest, SlotsHoldThePositionsAndTheGroupIsHookedIntoEachUnit)
{
    EXPECT_EQ(-1, m_Group->m_FormationId);
    EXPECT_EQ(m_Group, Game::DelayedCallScheduler::get_Owner()) << "the group owns the delayed calls";
    ASSERT_NE(nullptr, m_Group->get_UserThrowRequest());
    Fielder f = MakeFielder(3, false);
    f.unit->m_TargetProvider = nullptr;
    f.unit->m_ReleaseCallback = nullptr;
    m_Group->SetFielder(2, f.unit);
    EXPECT_EQ(f.unit, m_Group->GetFielder(3));
    EXPECT_EQ(f.unit, m_Group->GetFielderAt(2));
    EXPECT_EQ(m_Group, f.unit->m_TargetProvider);
    EXPECT_EQ(m_Group, f.unit->m_ReleaseCallback);
    for (int32_t position : {0, 10, -1})
        EXPECT_EQ(nullptr, m_Group->GetFielder(position)) << position;
    EXPECT_EQ(nullptr, m_Group->GetFielderAt(9));
    Fielder other = MakeFielder(4, false);
    m_Group->SetFielder(9, other.unit);
    m_Group->SetFielder(-1, other.unit);
    for (int32_t slot = 0; slot < 9; ++slot)
        EXPECT_EQ(slot == 2 ? f.unit : nullptr, m_Group->GetFielderAt(slot)) << slot;
    EXPECT_EQ(other.group, other.unit->m_TargetProvider) << "an ignored index hooks nothing";
}

TEST_F(FielderGroupTest, LoadFieldersTakesTheFieldingTeamsPositionsAndLeavesMissingOnesAsTheyWere)
{
    m_Controller->m_State = ScriptNew<Game::MatchState>();
    Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
    board->Init(1, 9);
    m_Controller->m_State->m_Scoreboard = board;
    Game::MatchTeam* team = ScriptNew<Game::MatchTeam>();
    team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    m_Controller->m_HomeTeam = team;
    Fielder kept = Seat(7, Vector3(0, 0, 0));
    Fielder units[9];
    for (int32_t position : {1, 2, 3, 4, 5, 6, 8, 9})
    {
        units[position - 1] = MakeFielder(position, false);
        units[position - 1].player->m_FielderMotion = units[position - 1].unit;
        team->m_Positions->Add(position, units[position - 1].player);
    }
    m_Group->LoadFielders();
    for (int32_t position = 1; position <= 9; ++position)
        EXPECT_EQ(position == 7 ? kept.unit : units[position - 1].unit, m_Group->GetFielder(position)) << position;
    EXPECT_EQ(m_Group, units[0].unit->m_TargetProvider);
}

TEST_F(FielderGroupTest, TurningTheClockOnBringsANegativeClockToZero)
{
    m_Group->m_PlayClock = -0.5f;
    m_Group->set_ClockRunning(false);
    EXPECT_FLOAT_EQ(-0.5f, m_Group->m_PlayClock);
    m_Group->set_ClockRunning(true);
    EXPECT_FLOAT_EQ(0.0f, m_Group->m_PlayClock);
    m_Group->m_PlayClock = 2.0f;
    m_Group->set_ClockRunning(true);
    EXPECT_FLOAT_EQ(2.0f, m_Group->m_PlayClock);
}

TEST_F(FielderGroupTest, WithTheClockStoppedNothingMovesHoweverManyFramesPass)
{
    Fielder f = Seat(6, Vector3(0, 0, 30));
    f.unit->AddCue(ScriptingStringNew("CatchStart"), nullptr, 0, nullptr, 0, 0.0f);
    m_Group->m_ReleaseTime = 0.0f;
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew(Game::FielderGroup::kReleaseStepKey), nullptr, 0.0f);
    ControlTesting::Clock().deltaTime = 0.1f;
    for (int i = 0; i < 5; ++i)
        m_Group->Update();
    EXPECT_FLOAT_EQ(0.0f, m_Group->m_PlayClock);
    EXPECT_EQ("", Log());
    EXPECT_TRUE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::FielderGroup::kReleaseStepKey)));
}

TEST_F(FielderGroupTest, AFrameRunsItsStepsInOrderAndReleasesTheThrowInTheFrameItsTimePasses)
{
    Fielder second = Seat(4, Vector3(5, 0, 30));
    Fielder pitcher = Seat(1, Vector3(0, 0, 18));
    pitcher.unit->AddCue(ScriptingStringNew("PitcherCue"), nullptr, 0, nullptr, 0, 0.0f);
    second.unit->AddCue(ScriptingStringNew("SecondCue"), nullptr, 0, nullptr, 0, 0.0f);
    Game::RunnerWatch* watch = ScriptNew<FielderGroupTesting::Watch>();
    watch->m_Owner = m_Group;
    watch->m_Armed = true;
    m_Group->m_RunnerWatch = watch;
    m_Group->m_Coverage = ScriptNew<FielderGroupTesting::Coverage>();
    Game::BaseStepExecution* step = ScriptNew<FielderGroupTesting::Step>();
    step->m_Active = true;
    m_Group->m_BaseStep = step;
    m_Group->m_ReleaseTime = 0.05f;
    ScriptingStringPtr release = ScriptingStringNew(Game::FielderGroup::kReleaseStepKey);
    Game::DelayedCallScheduler::Schedule(release, nullptr, 5.0f);
    ControlTesting::Clock().deltaTime = 0.1f;
    m_Group->set_ClockRunning(true);
    m_Group->Update();
    EXPECT_FLOAT_EQ(0.1f, m_Group->m_PlayClock);
    EXPECT_FALSE(Game::DelayedCallScheduler::IsPending(release)) << "the scheduled release is cancelled";
    const std::string log = Log();
    const size_t releaseAt = log.find("release");
    const size_t pitcherAt = log.find("trigger(PitcherCue)");
    const size_t secondAt = log.find("trigger(SecondCue)");
    const size_t pollAt = log.find("poll(0.1)");
    const size_t decideAt = log.find("decide");
    const size_t abandonAt = log.find("abandon");
    const size_t ordersAt = log.find("orders(0.1)");
    ASSERT_NE(std::string::npos, ordersAt) << log;
    EXPECT_LT(releaseAt, pitcherAt) << log;
    EXPECT_LT(pitcherAt, secondAt) << "units in slot order: " << log;
    EXPECT_LT(secondAt, pollAt) << log;
    EXPECT_LT(pollAt, decideAt) << log;
    EXPECT_LT(decideAt, abandonAt) << log;
    EXPECT_LT(abandonAt, ordersAt) << log;
    EXPECT_FALSE(watch->m_Armed) << "the group is not settled (a base step is open): the watch is disarmed";
}

TEST_F(FielderGroupTest, SettledTestsCheckTheOpenPhasesInTheirOrders)
{
    EXPECT_TRUE(m_Group->IsSettled()) << "no part open";
    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    Game::ThrowFlight* flight = ScriptNew<Game::ThrowFlight>();
    Game::BallCarryExecution* carry = ScriptNew<Game::BallCarryExecution>();
    m_Group->m_CatchPlan = plan;
    m_Group->m_ThrowFlight = flight;
    m_Group->m_BallCarry = carry;
    EXPECT_TRUE(m_Group->IsSettled()) << "every phase inactive";
    plan->m_Active = true;
    EXPECT_FALSE(m_Group->IsSettled());
    EXPECT_FALSE(m_Group->IsSettledOrArrived());
    plan->m_Done = true;
    EXPECT_TRUE(m_Group->IsSettled()) << "a caught plan still active counts as settled";
    flight->m_Active = true;
    EXPECT_FALSE(m_Group->IsSettled());
    EXPECT_FALSE(m_Group->IsSettledOrArrived());
    m_Group->m_BallArrived = true;
    EXPECT_FALSE(m_Group->IsSettled());
    EXPECT_TRUE(m_Group->IsSettledOrArrived()) << "an arrived ball answers before the throw";
    flight->m_Done = true;
    m_Group->m_BallArrived = false;
    carry->m_Active = true;
    EXPECT_FALSE(m_Group->IsSettled());
    EXPECT_FALSE(m_Group->IsSettledOrArrived());
    carry->m_Done = true;
    EXPECT_TRUE(m_Group->IsSettled());
    EXPECT_TRUE(m_Group->IsSettledOrArrived());
}

TEST_F(FielderGroupTest, TheFocusPointFollowsThePlayTypeTheHolderAndTheBall)
{
    EXPECT_EQ(Vector3(0, 0, 0), m_Group->GetFocusPoint()) << "no ball";
    AddBall(0.3f);
    Game::TrajectoryBuilder* body = m_Group->GetBallBody();
    const Vector3 ball = body->PositionAt(0.3f);
    ASSERT_GT(ball.y, 0.5f);
    EXPECT_EQ(Vector3(ball.x, 0, ball.z), m_Group->GetFocusPoint()) << "the ball's point, height 0";
    EXPECT_EQ(Vector3(ball.x, 0, ball.z), m_Group->GetBallGroundPoint());
    Seat(1, Vector3(0.5f, 0, 18));
    m_Group->m_BallHolderPosition = 1;
    EXPECT_EQ(Vector3(0.5f, 0, 18), m_Group->GetFocusPoint()) << "the holder's position";
    Game::FieldingCoverage* coverage = ScriptNew<Game::FieldingCoverage>();
    m_Group->m_Coverage = coverage;
    for (int32_t playType : {2, 4})
    {
        coverage->m_PlayType = playType;
        m_Group->m_BallHolderPosition = 1;
        EXPECT_EQ(Vector3(0, 0, 18.8f), m_Group->GetFocusPoint()) << playType;
        m_Group->m_BallHolderPosition = 2;
        EXPECT_EQ(Vector3(0, 0, 0), m_Group->GetFocusPoint()) << playType;
    }
    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    plan->m_Active = true;
    plan->m_Choice = ScriptNew<Game::CatchChoice>();
    plan->m_Choice->m_CatchPoint = Vector3(4, 1.2f, 50);
    m_Group->m_CatchPlan = plan;
    EXPECT_EQ(Vector3(4, 0, 50), m_Group->GetBallGroundPoint()) << "the catch point under a catch window";
}

TEST_F(FielderGroupTest, WithoutABallTheBallOperationsAnswerNothing)
{
    EXPECT_EQ(nullptr, m_Group->GetBallBody());
    EXPECT_EQ(Vector3(0, 0, 0), m_Group->GetBallGroundPoint());
    m_Group->AttachBall(FieldUnitTesting::NewLive<NuvexEngine::GameObject>(), nullptr);
    EXPECT_EQ("", Log());
    AddBall(0.0f);
    m_Group->AttachBall(nullptr, nullptr);
    EXPECT_EQ("", Log()) << "no anchor";
    m_Group->AttachBall(FieldUnitTesting::NewLive<NuvexEngine::GameObject>(), nullptr);
    EXPECT_EQ("attach ", Log());
}

TEST_F(FielderGroupTest, ClearResetsThePartsAndKeepsTheClockHolderPlayCodeAndSlots)
{
    Fielder f = Seat(5, Vector3(-10, 0, 25));
    f.unit->AddCue(ScriptingStringNew("CatchStart"), nullptr, 0, nullptr, 0, 1.0f);
    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    plan->m_Active = plan->m_Done = true;
    m_Group->m_CatchPlan = plan;
    m_Group->m_Coverage = ScriptNew<FielderGroupTesting::Coverage>();
    m_Group->get_UserThrowRequest()->m_Target = 3;
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew("Any"), nullptr, 1.0f);
    m_Group->m_PlayClock = 4.0f;
    m_Group->m_ClockRunning = true;
    m_Group->m_BallHolderPosition = 5;
    m_Group->set_PlayCode(10);
    m_Group->m_ReleaseTime = 2.0f;
    m_Group->m_PlayFromHold = true;
    m_Group->m_BallArrived = true;
    m_Group->Clear();
    EXPECT_EQ(0, f.unit->m_Actions->m_Size) << "the unit's actions cleared";
    EXPECT_FALSE(plan->m_Active);
    EXPECT_FALSE(plan->m_Done);
    EXPECT_EQ(0, m_Group->get_UserThrowRequest()->m_Target);
    EXPECT_EQ("coverage.clear(0) ", Log()) << "covers and backups stay";
    EXPECT_EQ(0, Game::DelayedCallScheduler::get_Count());
    EXPECT_FLOAT_EQ(0.0f, m_Group->m_ReleaseTime);
    EXPECT_FALSE(m_Group->m_PlayFromHold);
    EXPECT_FALSE(m_Group->m_BallArrived);
    EXPECT_FLOAT_EQ(4.0f, m_Group->m_PlayClock);
    EXPECT_TRUE(m_Group->m_ClockRunning);
    EXPECT_EQ(5, m_Group->m_BallHolderPosition);
    EXPECT_EQ(10, m_Group->GetPlayCode());
    EXPECT_EQ(f.unit, m_Group->GetFielder(5));
}

TEST_F(FielderGroupTest, AUserThrowIsServedNowOrKeptForLater)
{
    Game::UserThrowRequest* request = m_Group->get_UserThrowRequest();
    EXPECT_FALSE(request->Accept(2)) << "nothing caught yet";
    EXPECT_EQ(2, request->m_Target);
    Fielder holder = Seat(6, Vector3(0, 0, 30));
    m_Group->m_BallHolderPosition = 6;
    holder.unit->m_Task = 16;
    EXPECT_TRUE(request->Accept(3)) << "a holder with task 16";
    holder.unit->m_Task = 0;
    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    plan->m_Done = true;
    m_Group->m_CatchPlan = plan;
    EXPECT_TRUE(request->Accept(3)) << "caught and no throw under way";
    Game::ThrowReception* reception = ScriptNew<Game::ThrowReception>();
    reception->m_Active = true;
    reception->m_Info->m_Target = 1;
    m_Group->m_ThrowReception = reception;
    request->Reset();
    EXPECT_FALSE(request->Accept(1));
    EXPECT_EQ(0, request->m_Target) << "the reception under way already goes there";
    EXPECT_FALSE(request->Accept(4));
    EXPECT_EQ(4, request->m_Target);
}
// The hold check's five steps over the catch plan (set: caught), the
// flight (A), the reception (B, aiming at base 2) and the carry (C).
TEST_F(FielderGroupTest, TheHoldCheckAnswersFromThePlanThePhasesAndTheHolder)
{
    struct Case
    {
        const char* name;
        bool caught;
        bool aActive, aDone, bActive, bDone, cActive, cDone;
        int32_t holderTask;
        int32_t candidate;
        bool answer;
        int32_t pending;  // after Check, from 9
    };
    const Case cases[] = {
        {"plan not set: the candidate is kept", false, false, false, false, false, false, false, 0, 3, false, 3},
        {"plan not set, reception open to the same base", false, false, false, true, false, false, false, 0, 2, false, 9},
        {"plan not set, reception open elsewhere", false, false, false, true, false, false, false, 0, 4, false, 4},
        {"a holder in state 16 whatever the phases", false, false, false, true, false, false, false, 16, 2, true, 9},
        {"a holder in state 2", false, false, false, false, false, false, false, 2, 3, true, 9},
        {"a holder in another state", false, false, false, false, false, false, false, 5, 3, false, 3},
        {"caught, nothing under way", true, false, false, false, false, false, false, 0, 3, true, 9},
        {"caught, throw and reception finished", true, true, true, true, true, false, false, 0, 3, true, 9},
        {"caught, done without being active", true, false, true, false, true, false, false, 0, 3, true, 9},
        {"caught, flight finished but reception open", true, true, true, true, false, false, false, 0, 2, false, 9},
        {"caught, only the flight active", true, true, false, false, false, false, false, 0, 3, false, 3},
        {"caught, carry running", true, false, false, false, false, true, false, 0, 3, false, 3},
        {"caught, carry finished", true, false, false, false, false, true, true, 0, 3, true, 9},
        {"caught, reception done: the candidate is kept", true, true, false, true, true, false, false, 0, 2, false, 2},
    };
    Fielder holder = Seat(6, Vector3(0, 0, 30));
    for (const Case& c : cases)
    {
        Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
        plan->m_Active = c.caught;
        plan->m_Done = c.caught;
        Game::ThrowFlight* flight = ScriptNew<Game::ThrowFlight>();
        flight->m_Active = c.aActive;
        flight->m_Done = c.aDone;
        Game::ThrowReception* reception = ScriptNew<Game::ThrowReception>();
        reception->m_Active = c.bActive;
        reception->m_Done = c.bDone;
        reception->m_Info->m_Target = 2;
        Game::BallCarryExecution* carry = ScriptNew<Game::BallCarryExecution>();
        carry->m_Active = c.cActive;
        carry->m_Done = c.cDone;
        m_Group->m_CatchPlan = plan;
        m_Group->m_ThrowFlight = flight;
        m_Group->m_ThrowReception = reception;
        m_Group->m_BallCarry = carry;
        m_Group->m_BallHolderPosition = 6;
        holder.unit->m_Task = c.holderTask;
        Game::UserThrowRequest* check = m_Group->get_UserThrowRequest();
        check->m_Target = 9;
        EXPECT_EQ(c.answer, check->Check(c.candidate)) << c.name;
        EXPECT_EQ(c.pending, check->get_Pending()) << c.name;
        EXPECT_TRUE(check->IsReady()) << c.name;
        check->Clear();
        EXPECT_EQ(0, check->get_Pending()) << c.name;
    }
}
}  // namespace
