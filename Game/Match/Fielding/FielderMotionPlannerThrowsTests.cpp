#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"
#include "Game/Match/Fielding/testing/MotionTimelineTestSupport.h"

namespace ThrowMotionTesting
{
// The recording animator that also writes its cross-fades.
class Calls : public FieldUnitTesting::Calls
{
public:
    void CrossFadeInFixedTime(ScriptingObject*, int32_t, float duration, int32_t layer, float offset, float) override
    {
        FieldUnitTesting::Note("fade(" + m_LastHashed + "," + FieldUnitTesting::Num(duration) + "," + std::to_string(layer) + "," +
                               FieldUnitTesting::Num(offset) + ")");
    }
};

class DeadUnit : public FieldUnitTesting::Unit
{
public:
    bool IsObjectLive() override { return false; }
};
}  // namespace ThrowMotionTesting

NUVEX_SCRIPT_CLASS(ThrowMotionTesting::Calls, FieldUnitTesting::Calls, NUVEX_GAME_ASSEMBLY, "ThrowMotionTesting", "Calls");
NUVEX_SCRIPT_CLASS(ThrowMotionTesting::DeadUnit, FieldUnitTesting::Unit, NUVEX_GAME_ASSEMBLY, "ThrowMotionTesting", "DeadUnit");

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Num;
using MotionTimelineTesting::Timeline;
using NuvexEngine::Vector3;

class FielderMotionPlannerThrowsTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        Game::EngineAnimatorCalls::set_Current(ScriptNew<ThrowMotionTesting::Calls>());
        m_Planner = m_Group->get_MotionPlanner();
    }
    Game::ThrowMotionRow* ThrowRow(int32_t id, float delay, int32_t turnClass)
    {
        Game::ThrowMotionRow* row = ScriptNew<Game::ThrowMotionRow>();
        row->m_Id = id;
        row->m_StateName = ScriptingStringNew("Overhand");
        row->m_ReleaseDelay = delay;
        row->m_TurnClass = turnClass;
        return row;
    }
    // A throw by `thrower` starting at 2 after a 0.5 s set, aimed at (0, 20).
    Game::ThrowFlight* Throw(Game::FielderMotion* thrower, Game::ThrowMotionRow* row)
    {
        Game::ThrowFlight* flight = m_Group->get_ThrowFlight();
        Game::ThrowInfo* info = flight->get_Info();
        info->m_Thrower = thrower;
        info->m_StartTime = 2.0f;
        info->m_SetPause = 0.5f;
        info->m_QuickRelease = false;
        info->m_TargetPoint = Vector3(0, 0, 20);
        info->m_Motion = row;
        return flight;
    }
    Game::ThrowReception* Reception(Game::FielderMotion* receiver, Game::FielderMotion* thrower, Game::ReceiveMotionRow* row)
    {
        Game::ThrowReception* reception = m_Group->get_ThrowReception();
        Game::ReceptionInfo* info = reception->get_Info();
        info->m_Receiver = receiver;
        info->m_Thrower = thrower;
        info->m_CatchTime = 3.0f;
        info->m_Target = 2;
        info->m_Motion = row;
        info->m_TimedToCover = false;
        info->m_WideThrow = false;
        info->m_Flag = false;
        return reception;
    }
    Game::ReceiveMotionRow* ReceiveRow()
    {
        Game::ReceiveMotionRow* row = ScriptNew<Game::ReceiveMotionRow>();
        row->m_Id = 12;
        row->m_Lead = 0.5f;
        row->m_ReadyDelay = 0.25f;
        return row;
    }

    Game::FielderMotionPlanner* m_Planner = nullptr;
};

TEST_F(FielderMotionPlannerThrowsTest, NullDataOrAGoneFielderLeavesEveryUnitUntouched)
{
    m_Planner->PlanCatchEnd(nullptr);
    m_Planner->PlanThrow(nullptr);
    m_Planner->PlanBaseStep(nullptr);
    m_Planner->PlanBaseStepResolved(nullptr);
    m_Planner->PlanReception(nullptr, 0.0f, 0.0f);
    m_Planner->PlanCarry(nullptr);
    ThrowMotionTesting::DeadUnit* dead = ScriptNew<ThrowMotionTesting::DeadUnit>();
    Fielder other = Seat(4, Vector3(5, 0, 35));
    dead->m_Player = other.player;
    m_Planner->PlanCatchEnd(dead);
    m_Planner->PlanThrow(Throw(dead, ThrowRow(7, 1.0f, 1)));
    m_Planner->PlanReception(Reception(dead, other.unit, ReceiveRow()), 0.0f, 0.0f);
    m_Planner->PlanReception(Reception(other.unit, dead, ReceiveRow()), 0.0f, 0.0f);
    Game::BaseStepData* step = m_Group->get_BaseStep()->m_Data;
    step->m_Unit = dead;
    m_Planner->PlanBaseStep(m_Group->get_BaseStep());
    m_Planner->PlanBaseStepResolved(m_Group->get_BaseStep());
    Game::BallCarryData* carry = m_Group->get_BallCarry()->m_Data;
    carry->m_Unit = dead;
    m_Planner->PlanCarry(m_Group->get_BallCarry());
    EXPECT_EQ(0, dead->m_Actions->m_Size);
    EXPECT_EQ(0, dead->m_Task);
    EXPECT_EQ("", Timeline(other.unit));
    EXPECT_EQ(0, other.unit->m_Task);
}

TEST_F(FielderMotionPlannerThrowsTest, TheCatchEndCuesTheCatchTimeAndTurnsTowardsTheMound)
{
    Fielder f = Seat(6, Vector3(10, 0, 20));
    f.unit->m_TaskTime = 2.0f;
    m_Planner->PlanCatchEnd(f.unit);
    EXPECT_EQ("cue(CatchTime@2) turn(2+0.5h>0,18.8) ", Timeline(f.unit));
}

// The thrower at (0, 10) aims at (0, 20), starting at 2 after a 0.5 s set,
// with a 1 s release delay.
TEST_F(FielderMotionPlannerThrowsTest, TheThrowTurnsByItsMotionClass)
{
    const std::string head = "cue(ThrowSet@1.5) turn(1.5+0.2h>0,20) cue(Release@2) ";
    struct Case
    {
        int32_t turnClass;
        bool hand;
        std::string turn;
    };
    const Case cases[] = {
        {0, false, ""},
        {1, false, "turn(2+1h>0,20) "},
        {2, false, "turn(2+0.8>-10,10) "},
        {2, true, "turn(2+0.8>10,10) "},
        {3, false, "turn(2+0.8>10,10) "},
        {3, true, "turn(2+0.8>-10,10) "},
        {4, false, "turn(2+0.8h>0,0) "},
    };
    for (const Case& c : cases)
    {
        Fielder f = Seat(6, Vector3(0, 0, 10), c.hand);
        m_Planner->PlanThrow(Throw(f.unit, ThrowRow(7, 1.0f, c.turnClass)));
        EXPECT_EQ(head + c.turn, Timeline(f.unit)) << "class " << c.turnClass << " hand " << c.hand;
        EXPECT_EQ(6, f.unit->m_Task);
    }
}

TEST_F(FielderMotionPlannerThrowsTest, TheThrowClearsTheTimelineButKeepsTheGroundSnap)
{
    Fielder f = Seat(6, Vector3(0, 0, 10));
    f.unit->StartGroundSnap(5.0f);
    f.unit->AddRun(false, 0.0f, 4.0f, Vector3(0, 0, 10), Vector3(5, 0, 5));
    f.unit->AddCue(ScriptingStringNew("Run"), nullptr, -1, nullptr, -1, 0.5f);
    FieldUnitTesting::Log().clear();
    m_Planner->PlanThrow(Throw(f.unit, nullptr));
    EXPECT_EQ("cue(ThrowSet@1.5) turn(1.5+0.2h>0,20) cue(Release@2) ", Timeline(f.unit)) << "without a row: no turn";
    EXPECT_TRUE(f.unit->m_GroundSnapOn);
    EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("int(ThrowMotion,0)"));
}

TEST_F(FielderMotionPlannerThrowsTest, AQuickReleaseSkipsTheSetAndALateStartFadesIntoTheThrow)
{
    Fielder f = Seat(6, Vector3(0, 0, 10));
    Game::ThrowFlight* flight = Throw(f.unit, ThrowRow(7, 1.0f, 1));
    flight->get_Info()->m_QuickRelease = true;
    m_Planner->PlanThrow(flight);
    EXPECT_EQ("cue(Release@2) turn(2+1h>0,20) ", Timeline(f.unit));

    flight = Throw(f.unit, ThrowRow(7, 1.0f, 1));
    m_Group->m_PlayClock = 2.5f;
    FieldUnitTesting::Log().clear();
    m_Planner->PlanThrow(flight);
    EXPECT_EQ("cue(ThrowSet@1.5) turn(1.5+0.2h>0,20) turn(2+1h>0,20) ", Timeline(f.unit)) << "no release cue once the start has passed";
    EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("fade(ThrowOverhand,0.1,0,0.5)")) << FieldUnitTesting::Log();
    EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("int(ThrowMotion,7)"));
}

TEST_F(FielderMotionPlannerThrowsTest, TheSideArmTurnNeedsAnActor)
{
    Fielder f = Seat(6, Vector3(0, 0, 10));
    f.player->m_Actor = nullptr;
    m_Planner->PlanThrow(Throw(f.unit, ThrowRow(7, 1.0f, 2)));
    EXPECT_EQ(std::string::npos, Timeline(f.unit).find("turn(2+")) << Timeline(f.unit);
}

TEST_F(FielderMotionPlannerThrowsTest, TheBaseStepTurnsAcrossThePathAndStepsOnTheBase)
{
    struct Case
    {
        int32_t base;
        std::string expected;
    };
    const Case cases[] = {
        {1, "turn(1+0.5>0,38.5) move(1-1.5>19.1,19.4) cue(BaseStep@1) "},
        {2, "turn(1+0.5>19.1,19.4) move(1-1.5>0,38.5) cue(BaseStep@1) "},
        {3, "turn(1+0.5>0,38.5) move(1-1.5>-19.1,19.4) cue(BaseStep@1) "},
        {4, "turn(1+0.5>-19.1,19.4) move(1-1.5>0,0) cue(BaseStep@1) "},
        {7, "move(1-1.5>0,0) cue(BaseStep@1) "},
    };
    for (const Case& c : cases)
    {
        Fielder f = Seat(6, Vector3(10, 0, 20));
        Game::BaseStepData* data = m_Group->get_BaseStep()->m_Data;
        data->m_Unit = f.unit;
        data->m_Base = c.base;
        data->m_StartTime = 1.0f;
        data->m_EndTime = 1.5f;
        m_Planner->PlanBaseStep(m_Group->get_BaseStep());
        EXPECT_EQ(c.expected, Timeline(f.unit)) << "base " << c.base;
        EXPECT_EQ(11, f.unit->m_Task);
    }
}

TEST_F(FielderMotionPlannerThrowsTest, AResolvedBaseStepCuesTheOutThenTheRecovery)
{
    Fielder f = Seat(6, Vector3(10, 0, 20));
    Game::BaseStepData* data = m_Group->get_BaseStep()->m_Data;
    data->m_Unit = f.unit;
    data->m_EndTime = 2.0f;
    m_Planner->PlanBaseStepResolved(m_Group->get_BaseStep());
    EXPECT_EQ("cue(BaseStepOut@2) cue(Recover@2.8) ", Timeline(f.unit));
}

// The receiver at (5, 35) takes a throw from (-10, 30) at 3.
TEST_F(FielderMotionPlannerThrowsTest, TheReceiverTurnsToTheThrowerAheadOfTheCatch)
{
    Fielder receiver = Seat(4, Vector3(5, 0, 35));
    Fielder thrower = Seat(6, Vector3(-10, 0, 30));
    Game::ThrowReception* reception = Reception(receiver.unit, thrower.unit, ReceiveRow());
    m_Planner->PlanReception(reception, 5.0f, 35.0f);
    EXPECT_EQ("turn(2.5+0.5h>-10,30) cue(Abort,ReceiveMotion=12@2.5) ", Timeline(receiver.unit));
    EXPECT_EQ(9, receiver.unit->m_Task);
    EXPECT_EQ(12, receiver.unit->m_TaskParam);
    EXPECT_FLOAT_EQ(3.25f, receiver.unit->m_TaskStartTime);
    EXPECT_FLOAT_EQ(3.25f, receiver.unit->m_TaskTime);
    EXPECT_FLOAT_EQ(2.5f, reception->get_Info()->m_MotionStartTime);

    receiver.unit->ClearActions(true);
    receiver.unit->m_TaskParam = 4;
    reception = Reception(receiver.unit, thrower.unit, nullptr);
    m_Planner->PlanReception(reception, 5.0f, 35.0f);
    EXPECT_EQ("turn(2.6+0.4h>-10,30) cue(Abort,ReceiveMotion=0@2.6) ", Timeline(receiver.unit)) << "without a row: a 0.4 s lead";
    EXPECT_EQ(4, receiver.unit->m_TaskParam) << "the task fields stay without a row";
}

TEST_F(FielderMotionPlannerThrowsTest, AThrowTimedToTheCoverMovesHimOntoTheBaseJustAfterTheCatch)
{
    Fielder receiver = Seat(4, Vector3(5, 0, 35));
    Fielder thrower = Seat(6, Vector3(-10, 0, 30));
    m_Group->m_PlayClock = 1.0f;
    Game::ThrowReception* reception = Reception(receiver.unit, thrower.unit, ReceiveRow());
    reception->get_Info()->m_TimedToCover = true;
    m_Planner->PlanReception(reception, 5.0f, 35.0f);
    EXPECT_EQ("move(1-3.33>0,38.5) cue(Abort,ReceiveMotion=12@2.5) ", Timeline(receiver.unit));
}

TEST_F(FielderMotionPlannerThrowsTest, AWideThrowsReceiverRunsToTheMeetingPointNoLaterThanTheCatch)
{
    Fielder receiver = Seat(4, Vector3(5, 0, 35));
    Fielder thrower = Seat(6, Vector3(-10, 0, 30));
    m_Group->m_PlayClock = 1.0f;
    Game::ThrowReception* reception = Reception(receiver.unit, thrower.unit, ReceiveRow());
    reception->get_Info()->m_WideThrow = true;
    // 5 m at 3 m/s: there at 2.667, the run cue and, as the catch motion
    // starts later, the action cue 0.3 s before arriving.
    m_Planner->PlanReception(reception, 8.0f, 39.0f);
    const float arrive = 1.0f + 5.0f / 3.0f;
    EXPECT_EQ("cue(Run,RunVariant=30@1) turn(1+0.2>8,39) move(1-" + Num(arrive) + ">8,39) cue(Action,ActionCode=2@" + Num(arrive - 0.3f) + ") turn(" +
                  Num(arrive) + "+0.2>-10,30) turn(2.5+0.5h>-10,30) cue(Abort,ReceiveMotion=12@2.5) ",
              Timeline(receiver.unit));

    // 15 m would take until 6: he arrives with the catch at 3, and the
    // catch motion starts before the run ends.
    receiver.unit->ClearActions(true);
    reception = Reception(receiver.unit, thrower.unit, ReceiveRow());
    reception->get_Info()->m_WideThrow = true;
    m_Planner->PlanReception(reception, 5.0f, 50.0f);
    EXPECT_EQ("cue(Run,RunVariant=30@1) turn(1+0.2>5,50) move(1-3>5,50) turn(3+0.2>-10,30) turn(2.5+0.5h>-10,30) cue(Abort,ReceiveMotion=12@2.5) ",
              Timeline(receiver.unit));

    // Marked (Flag set): he stays where he is.
    receiver.unit->ClearActions(true);
    reception = Reception(receiver.unit, thrower.unit, ReceiveRow());
    reception->get_Info()->m_WideThrow = true;
    reception->get_Info()->m_Flag = true;
    m_Planner->PlanReception(reception, 8.0f, 39.0f);
    EXPECT_EQ("turn(2.5+0.5h>-10,30) cue(Abort,ReceiveMotion=12@2.5) ", Timeline(receiver.unit));
}

TEST_F(FielderMotionPlannerThrowsTest, TheCarryRunsTheBallToTheBase)
{
    struct Case
    {
        int32_t runToBase;
        float end;
        std::string cues;
    };
    const Case cases[] = {
        {1, 4.0f, "cue(Run,RunVariant=33@1) turn(5+0.5>0,18.8) cue(Recover@4) "},
        {0, 4.0f, "cue(Run,RunVariant=33@1) turn(5+0.5>0,18.8) cue(CarryArrive@3.7) cue(Recover@5) "},
        {0, 1.2f, "turn(2.2+0.5>0,18.8) cue(CarryArrive@0.9) cue(Recover@2.2) "},
    };
    for (const Case& c : cases)
    {
        Fielder f = Seat(3, Vector3(10, 0, 20));
        Game::BallCarryData* data = m_Group->get_BallCarry()->m_Data;
        data->m_Unit = f.unit;
        data->m_StartTime = 1.0f;
        data->m_EndTime = c.end;
        data->m_StartPoint = Vector3(10, 0, 20);
        data->m_TargetPoint = Vector3(19.1f, 0, 19.4f);
        data->m_RunToBase = c.runToBase;
        m_Planner->PlanCarry(m_Group->get_BallCarry());
        EXPECT_EQ("run(1-" + Num(c.end) + ">19.1,19.4) turn(1+0.2h>19.1,19.4) " + c.cues, Timeline(f.unit)) << "run to base " << c.runToBase << " end " << c.end;
        EXPECT_EQ(10, f.unit->m_Task);
    }
}
}  // namespace
