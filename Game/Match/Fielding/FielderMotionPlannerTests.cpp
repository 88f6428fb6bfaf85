#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/MotionActions.h"
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"

namespace
{
using CatchPlanTesting::AddMotion;
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Num;
using Game::CatchChoice;
using Game::MotionAction;
using NuvexEngine::Vector3;

std::string PlannerTestName(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : "";
}

// The unit's timeline as text, one entry per action in the order added:
// cue(Name[,Param=value]@t), run/move(from-to>x,z), turn(start+duration
// [side]>x,z), watch(from-to). A turn "side" is one whose from-point is
// given (the side flag of AddTurn). Cancelled actions are left out.
std::string PlannerTestTimeline(Game::FielderMotion* unit)
{
    std::string text;
    for (int32_t i = 0; i < unit->m_Actions->m_Size; ++i)
    {
        MotionAction* action = ScriptListGet(unit->m_Actions, i);
        // Cancelled before it ran.
        if (action->m_Done)
            continue;
        switch (action->m_Kind)
        {
            case MotionAction::kCue:
            {
                auto* cue = static_cast<Game::CueAction*>(action);
                text += "cue(" + PlannerTestName(cue->m_CueName);
                if (cue->m_ParameterName1 != nullptr)
                    text += "," + PlannerTestName(cue->m_ParameterName1) + "=" + std::to_string(cue->m_ParameterValue1);
                text += "@" + Num(cue->m_FireTime) + ") ";
                break;
            }
            case MotionAction::kMove:
            {
                auto* move = static_cast<Game::MoveAction*>(action);
                text += std::string(move->m_Accelerating ? "run(" : "move(") + Num(move->m_StartTime) + "-" + Num(move->m_EndTime) + ">" +
                        Num(move->m_EndPoint.x) + "," + Num(move->m_EndPoint.z) + ") ";
                break;
            }
            case MotionAction::kTurn:
            {
                auto* turn = static_cast<Game::TurnAction*>(action);
                text += "turn(" + Num(turn->m_StartTime) + "+" + Num(turn->m_EndTime) + (turn->m_FromGiven ? "side" : "") + ">" + Num(turn->m_ToPoint.x) +
                        "," + Num(turn->m_ToPoint.z) + ") ";
                break;
            }
            case MotionAction::kWatchWindow:
            {
                auto* watch = static_cast<Game::WatchWindowAction*>(action);
                text += "watch(" + Num(watch->m_StartTime) + "-" + Num(watch->m_EndTime) + ") ";
                break;
            }
            default: text += "other "; break;
        }
    }
    return text;
}

class FielderMotionPlannerTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Planner = m_Group->get_MotionPlanner();
    }
    // A fielder of `position` at `at`, watching the ball; speeds as set.
    Fielder Catcher(int32_t position, const Vector3& at, bool hand = false)
    {
        Fielder f = Seat(position, at, hand);
        f.actor->m_WatchComponentA = FieldUnitTesting::NewLive<Game::LookAtTarget>();
        return f;
    }
    CatchChoice* Choice(Fielder& f, const Vector3& point, float time, Game::CatchMotionRow* motion, int32_t kind = 0)
    {
        CatchChoice* choice = ScriptNew<CatchChoice>();
        choice->m_Fielder = f.unit;
        choice->m_CatchPoint = point;
        choice->m_CatchTime = time;
        choice->m_Motion = motion;
        choice->m_MotionKind = kind;
        return choice;
    }
    Game::CatchMotionRow* Row(int32_t id, int32_t kind, float lead)
    {
        Game::CatchMotionRow* row = AddMotion(id, 0, -0.1f, 0.2f);
        row->m_Kind = kind;
        row->m_Lead = lead;
        return row;
    }
    Game::FielderMotionPlanner* m_Planner = nullptr;
};

TEST_F(FielderMotionPlannerTest, WithoutAChoiceTheTimelineIsClearedAndTheAnswerIs0)
{
    Fielder f = Catcher(6, Vector3(-10, 0, 36));
    f.unit->AddCue(ScriptingStringNew("Old"), nullptr, -1, nullptr, -1, 1.0f);
    f.unit->StartGroundSnap(2.0f);
    EXPECT_EQ(0.0f, m_Planner->PlanCatch(f.unit, nullptr, nullptr, 0.0f));
    EXPECT_EQ(0, f.unit->m_Actions->m_Size);
    EXPECT_FALSE(f.unit->m_GroundSnapOn) << "the ground snap cleared too";
}

TEST_F(FielderMotionPlannerTest, PlanCatchSetsTheTaskWindowTheParametersTheMoundTurnAndTheStartCue)
{
    Fielder f = Catcher(6, Vector3(-10, 0, 36));
    Game::CatchMotionRow* row = Row(77, 5, 0.6f);
    row->m_TurnToMound = 1;
    FieldUnitTesting::Log().clear();
    EXPECT_FLOAT_EQ(3.0f, m_Planner->PlanCatch(f.unit, nullptr, Choice(f, Vector3(-12, 0, 30), 3.0f, row), 0.0f)) << "kind 5 answers T";
    EXPECT_EQ(77, f.unit->m_TaskParam);
    EXPECT_FLOAT_EQ(2.9f, f.unit->m_TaskStartTime);
    EXPECT_FLOAT_EQ(3.2f, f.unit->m_TaskTime);
    EXPECT_EQ("turn(3.2+-0.1>0,18.8) cue(CatchStart@2.4) ", PlannerTestTimeline(f.unit)) << "kind 5 adds nothing of its own";
    EXPECT_NE(std::string::npos, FieldUnitTesting::Log().find("bool(CatchEndsPlay,0) int(CatchMotion,77)"));

    CatchChoice* ends = Choice(f, Vector3(-12, 0, 30), 3.0f, row);
    ends->m_EndsPlay = true;
    m_Planner->PlanCatch(f.unit, nullptr, ends, 0.0f);
    EXPECT_EQ("cue(CatchStart@2.4) ", PlannerTestTimeline(f.unit)) << "no mound turn for a play-ending catch";

    EXPECT_FLOAT_EQ(3.0f, m_Planner->PlanCatch(f.unit, nullptr, Choice(f, Vector3(-12, 0, 30), 3.0f, nullptr, 5), 0.0f));
    EXPECT_EQ("cue(CatchStart@2.6) ", PlannerTestTimeline(f.unit)) << "no motion: lead 0.4";

    for (int32_t kind : {9, -1})
    {
        m_Planner->PlanCatch(f.unit, nullptr, Choice(f, Vector3(-12, 0, 30), 3.0f, nullptr, kind), 0.0f);
        EXPECT_EQ("cue(CatchStart@2.6) ", PlannerTestTimeline(f.unit)) << "unknown kind " << kind;
    }
}

TEST_F(FielderMotionPlannerTest, AtTheWallTheTaskWindowIsLateAndTheFielderRunsOnToTheFence)
{
    Fielder f = Catcher(8, Vector3(0, 0, 90));
    Game::CatchMotionRow* row = Row(12, 5, 0.5f);
    row->m_TurnToMound = 1;
    CatchChoice* choice = Choice(f, Vector3(0, 0, 96), 4.0f, row);
    choice->m_AtWall = true;
    m_Planner->PlanCatch(f.unit, nullptr, choice, 0.0f);
    EXPECT_FLOAT_EQ(5.5f, f.unit->m_TaskStartTime);
    EXPECT_FLOAT_EQ(5.5f, f.unit->m_TaskTime);
    EXPECT_EQ("cue(CatchStart@3.5) cue(FenceCatch@4.5) turn(4.5+0.5>0,98) move(4-5.2>0,96) ", PlannerTestTimeline(f.unit))
        << "no wall hit: a zero-length move at the catch point";

    m_Field.AddBox(Vector3(-200, 0, 98), Vector3(200, 4, 99), 13);
    m_Planner->PlanCatch(f.unit, nullptr, choice, 0.0f);
    EXPECT_EQ("cue(CatchStart@3.5) cue(FenceCatch@4.5) turn(4.5+0.5>0,99.2) move(4-5.2>0,97.2) ", PlannerTestTimeline(f.unit))
        << "0.8 m short of the wall, facing away from home plate";
}

TEST_F(FielderMotionPlannerTest, TheLateCaseTurnsToTheBallThenToHomePlateAndStepsIntoTheStance)
{
    for (bool hand : {false, true})
    {
        Fielder f = Catcher(6, Vector3(-10, 0, 30), hand);
        Game::CatchMotionRow* row = Row(3, 1, 0.6f);
        row->m_ReachSide = 1.0f;
        EXPECT_FLOAT_EQ(3.0f, m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 2.8f, 3.0f, Vector3(0, 0, 30), 0.6f));
        const std::string stance = hand ? "-1,30" : "1,30";
        EXPECT_EQ("turn(2.8+0.01>0,30) turn(2.81+0.19side>0,0) move(2.8-3>" + stance + ") ", PlannerTestTimeline(f.unit)) << hand;
        f.unit->ClearActions(true);
    }
}

TEST_F(FielderMotionPlannerTest, KindOneRunsStraightToTheMirroredStance)
{
    Fielder f = Catcher(6, Vector3(-10, 0, 30));
    Game::CatchMotionRow* row = Row(3, 1, 0.5f);
    row->m_ReachSide = 1.0f;
    row->m_FinishMode = 1;
    EXPECT_FLOAT_EQ(3.0f, m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 0.0f, 3.0f, Vector3(0, 0, 30), 0.5f));
    const int32_t variant = f.unit->RunVariant(30, Vector3(1, 0, 30), Vector3::Normalize(Vector3(10, 0, -30)));
    EXPECT_EQ("turn(0+0.4>1,30) run(0-3>1,30) cue(Run,RunVariant=" + std::to_string(variant) + "@0) turn(2.5+0.5side>0,0) watch(0-2.5) ",
              PlannerTestTimeline(f.unit));

    Fielder catcher = Catcher(2, Vector3(0, 0, -1), true);
    m_Planner->PlanCatchMotion(catcher.unit, nullptr, row, 0, 0.0f, 3.0f, Vector3(0, 0, 5), 0.5f);
    EXPECT_EQ(std::string::npos, PlannerTestTimeline(catcher.unit).find("side")) << "no finishing turn for the catcher";
    EXPECT_NE(std::string::npos, PlannerTestTimeline(catcher.unit).find("run(0-3>-1,5)")) << "the side mirrored by the hand flag";
}

TEST_F(FielderMotionPlannerTest, KindTwoCatchesOnArrivalOrFallsBackToKindOne)
{
    Fielder f = Catcher(4, Vector3(10, 0, 30));
    Game::CatchMotionRow* row = Row(3, 2, 0.5f);
    // 8.5 m at the charge speed of 8.5 m/s minus the acceleration: H = 1.x.
    const float h = Game::FielderMotion::RunTime(f.unit, true, false, false, Vector3(10, 0, 30), Vector3(10, 0, 21.5f));
    EXPECT_FLOAT_EQ(h, m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 0.0f, 3.0f, Vector3(10, 0, 21.5f), 0.5f));
    const std::string timeline = PlannerTestTimeline(f.unit);
    EXPECT_EQ(0u, timeline.find("watch(0-3) turn(0+0.2>10,21.5) cue(Run,"));
    EXPECT_NE(std::string::npos, timeline.find("cue(Catch,CatchCode=201@" + Num(h - 0.1f) + ") turn(" + Num(h - 0.1f) + "+0.2>0,0) run(0-" + Num(h) +
                                                ">10,21.5) turn(" + Num(h) + "+0.5>0,0) "))
        << timeline;

    f.unit->ClearActions(true);
    EXPECT_FLOAT_EQ(1.5f, m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 0.0f, 1.5f, Vector3(10, 0, 21.5f), 0.5f))
        << "cannot be there by T minus the lead: kind 1";
    EXPECT_EQ(0u, PlannerTestTimeline(f.unit).find("turn(0+0.4>10,21.5) run(0-1.5>10,21.5)"));
}

TEST_F(FielderMotionPlannerTest, KindThreeCatchesInPlaceWithACueAtTimeZero)
{
    Fielder f = Catcher(1, Vector3(0, 0, 18.4f));
    EXPECT_FLOAT_EQ(2.0f, m_Planner->PlanCatchMotion(f.unit, nullptr, nullptr, 3, 0.5f, 2.0f, Vector3(0, 0, 18), 0.4f));
    EXPECT_EQ("cue(Catch,CatchCode=201@0) ", PlannerTestTimeline(f.unit));
}

TEST_F(FielderMotionPlannerTest, KindFourCuesTheReadyPoseOnlyForInfieldersWithTimeToSpare)
{
    const struct
    {
        int32_t position;
        float catchTime;
        bool ready;
    } cases[] = {{6, 6.0f, true}, {6, 3.0f, false}, {8, 6.0f, false}};
    for (const auto& c : cases)
    {
        Fielder f = Catcher(c.position, Vector3(0, 0, 30));
        Game::CatchMotionRow* row = Row(3, 4, 0.5f);
        row->m_StepDepth = -5.0f;
        CatchPlanTesting::Random().ints = {2};
        CatchPlanTesting::Random().log.clear();
        const float h = m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 0.0f, c.catchTime, Vector3(0, 0, 20), 0.5f);
        const std::string timeline = PlannerTestTimeline(f.unit);
        EXPECT_NE(std::string::npos, timeline.find("cue(Action,ActionCode=3@" + Num(h - 0.5f) + ")")) << timeline;
        EXPECT_NE(std::string::npos, timeline.find("watch(0-" + Num(h) + ")")) << timeline;
        EXPECT_EQ(c.ready, timeline.find("cue(Ready,ReadyVariant=2@" + Num(h) + ")") != std::string::npos) << c.position << " " << c.catchTime;
        EXPECT_EQ(c.ready ? "i0,4 " : "", CatchPlanTesting::Random().log);
    }
}

TEST_F(FielderMotionPlannerTest, KindSixMovesIntoTheCatchFromItsSetUpPointOrFallsBackToKindOne)
{
    Fielder f = Catcher(7, Vector3(-40, 0, 70));
    Game::CatchMotionRow* row = Row(3, 6, 0.5f);
    row->m_StepDepth = 2.0f;
    row->m_FinishMode = 2;
    EXPECT_FLOAT_EQ(2.5f, m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 0.0f, 3.0f, Vector3(-40, 0, 60), 0.5f)) << "answers D";
    const Vector3 setUp = Game::BallPhysics::LocalToField(Vector3(-40, 0, 60), 0.0f, 2.0f);
    const std::string timeline = PlannerTestTimeline(f.unit);
    EXPECT_EQ(0u, timeline.find("turn(0.2+0.4>" + Num(setUp.x) + "," + Num(setUp.z) + ") run(0-2.5>" + Num(setUp.x) + "," + Num(setUp.z) +
                                ") move(2.5-3>-40,60) cue(Run,"))
        << timeline;
    EXPECT_NE(std::string::npos, timeline.find("turn(2.5+0.5side>0,0) watch(0-2.5) ")) << timeline;

    f.unit->ClearActions(true);
    row->m_StepDepth = 20.0f;
    EXPECT_FLOAT_EQ(3.0f, m_Planner->PlanCatchMotion(f.unit, nullptr, row, 0, 0.0f, 3.0f, Vector3(-40, 0, 60), 0.5f)) << "set-up point too far";
    EXPECT_EQ(0u, PlannerTestTimeline(f.unit).find("turn(0+0.4>-40,60) run(0-3>-40,60)"));
}

TEST_F(FielderMotionPlannerTest, KindSevenPlaysTheBallOffTheFence)
{
    AddWall(100, 40);
    Game::TrajectoryBuilder* deep = CatchPlanTesting::Batted(Vector3(0, 1, 0), 0, 35, 45);
    const float t1 = deep->get_HitTime();
    ASSERT_GT(t1, 0.0f);
    Fielder f = Catcher(8, Vector3(5, 0, 85));
    Vector3 meet;
    float meetTime = 0.0f;
    float delay = 0.0f;
    const Vector3 c(0, 0, 92);
    f.unit->SolveIntercept(t1, deep->get_HitMomentum(), deep->PositionAt(t1), Vector3(5, 0, 85), c, meet, meetTime, delay);
    const float a = meetTime - 0.5f;
    EXPECT_FLOAT_EQ(a, m_Planner->PlanCatchMotion(f.unit, deep, nullptr, 7, 0.0f, 9.0f, c, 0.4f));
    float angle = 0.0f;
    const int32_t side = Game::FielderMotion::PickupSide(false, angle, Vector3::Normalize(meet - Vector3(5, 0, 85)), c - meet);
    const std::string timeline = PlannerTestTimeline(f.unit);
    EXPECT_NE(std::string::npos, timeline.find("cue(Action,ActionCode=" + std::string(side == 3 ? "11" : "12") + "@" + Num(a) + ")")) << timeline;
    EXPECT_NE(std::string::npos, timeline.find("run(" + Num(t1 + delay) + "-9>0,92) cue(Run,RunVariant=33@" + Num(t1 + delay) + ") watch(0-" +
                                                Num(meetTime) + ")"))
        << timeline;
}

TEST_F(FielderMotionPlannerTest, TheStartCueReplacesEveryCueDueFromTheCatchMotionsStart)
{
    // Kind 4 arrives late: its action cue falls after T minus the lead.
    Fielder f = Catcher(6, Vector3(0, 0, 50));
    Game::CatchMotionRow* row = Row(3, 4, 0.5f);
    CatchChoice* choice = Choice(f, Vector3(0, 0, 20), 3.0f, row);
    m_Planner->PlanCatch(f.unit, nullptr, choice, 0.0f);
    const std::string timeline = PlannerTestTimeline(f.unit);
    EXPECT_EQ(std::string::npos, timeline.find("cue(Action")) << timeline;
    EXPECT_NE(std::string::npos, timeline.find("cue(CatchStart@2.5)")) << timeline;
}
}  // namespace
