#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchEvaluation.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"

namespace
{
using CatchPlanTesting::Batted;
using Game::CatchChoice;
using Game::CatchEvaluation;
using Game::CatchWindow;
using Game::FielderMotion;
using NuvexEngine::Vector3;

class CatchEvaluationTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Line = Batted(Vector3(0, 1, 0), 0, 3, 40);
        m_Out = ScriptNew<CatchChoice>();
    }
    FielderMotion* Unit(int32_t position, const Vector3& at) { return Seat(position, at).unit; }
    // A unit whose comfortable speed is 20 m/s: every catch in reach is
    // a plain one.
    FielderMotion* Fast(int32_t position, const Vector3& at)
    {
        FielderMotion* unit = Unit(position, at);
        unit->m_SprintStartSpeed = unit->m_SprintTopSpeed = 20.0f;
        unit->m_RunStartSpeed = unit->m_RunTopSpeed = 20.0f;
        return unit;
    }
    Game::TrajectoryBuilder* m_Line = nullptr;
    CatchChoice* m_Out = nullptr;
};

TEST_F(CatchEvaluationTest, TheEffortFlagsAreTwoDrawsAlwaysAndThePitcherNeverDives)
{
    const struct
    {
        int32_t position;
        float runValue1;
        float runValue2;
        float r1;
        float r2;
        bool flagA;
        bool flagB;
    } cases[] = {
        {6, 50, 50, 49, 49, true, true},  {6, 50, 50, 50, 50, false, false}, {6, 0, 0, 0, 0, false, false},
        {8, 100, 10, 99, 20, true, false}, {1, 100, 100, 0, 0, true, false},
    };
    for (const auto& c : cases)
    {
        FielderMotion* unit = Unit(c.position, Vector3(0, 0, 30));
        unit->m_RunValue1 = c.runValue1;
        unit->m_RunValue2 = c.runValue2;
        CatchPlanTesting::Random().floats = {c.r1, c.r2};
        CatchPlanTesting::Random().log.clear();
        CatchEvaluation::RollReachFlags(unit);
        EXPECT_EQ(c.flagA, unit->get_FlagA()) << c.position << " " << c.r1;
        EXPECT_EQ(c.flagB, unit->get_FlagB()) << c.position << " " << c.r2;
        EXPECT_EQ("f f ", CatchPlanTesting::Random().log) << "both drawn";
    }
}

TEST_F(CatchEvaluationTest, ABallStraightAtAnInfielderIsAReflexCatch)
{
    m_Plan->BuildCatchWindows(m_Line);
    const CatchWindow first = ScriptListGet(m_Plan->m_Windows, 0);
    ASSERT_EQ(0, first.m_Segment);
    ASSERT_GT(first.m_EndPoint.z, 18.5f);
    const float t = m_Line->TimeAtPathDistance(18.5f);
    ASSERT_GE(t, 0.25f);
    ASSERT_LE(t, 1.5f);

    FielderMotion* pitcher = Unit(1, Vector3(1.0f, 0, 18.473f));
    ASSERT_TRUE(CatchEvaluation::EvaluateWindow(m_Line, pitcher, first, m_Out));
    EXPECT_TRUE(m_Out->m_Reflex);
    EXPECT_EQ(0, m_Out->m_ReachMode);
    EXPECT_TRUE(m_Out->m_OnTheFly);
    EXPECT_NEAR(18.5f, m_Out->m_CatchPoint.z, 1e-2f) << "the point of the ball's line at his distance";
    EXPECT_NEAR(0.0f, m_Out->m_CatchPoint.x, 1e-3f);
    EXPECT_NEAR(t, m_Out->m_CatchTime, 1e-3f);
    EXPECT_NEAR(m_Line->PositionAt(m_Out->m_CatchTime).y * 100.0f, m_Out->m_CatchHeight, 1e-2f);

    FielderMotion* outfielder = Unit(8, Vector3(1.0f, 0, 18.473f));
    CatchEvaluation::EvaluateWindow(m_Line, outfielder, first, m_Out);
    EXPECT_FALSE(m_Out->m_Reflex) << "infielders only";
    FielderMotion* wide = Unit(6, Vector3(2.0f, 0, 18.4f));
    CatchEvaluation::EvaluateWindow(m_Line, wide, first, m_Out);
    EXPECT_FALSE(m_Out->m_Reflex) << "1.5 m or more off the line";
}

// A window whose samples all lie at one point, the times spread over it.
CatchWindow CatchEvaluationStill(const Vector3& point, float from, float to, int32_t segment = 0)
{
    return CatchWindow(from, to, point, point, segment);
}

TEST_F(CatchEvaluationTest, ThePitcherTakesNoSampleBeforePointEightSeconds)
{
    const CatchWindow early = CatchEvaluationStill(Vector3(1, 0, 20), 0.2f, 0.7f);
    EXPECT_FALSE(CatchEvaluation::EvaluateWindow(m_Line, Fast(1, Vector3(0, 0, 20)), early, m_Out));
    ASSERT_TRUE(CatchEvaluation::EvaluateWindow(m_Line, Fast(4, Vector3(0, 0, 20)), early, m_Out)) << "the second baseman takes it";
    EXPECT_EQ(1, m_Out->m_ReachMode);
    const CatchWindow later = CatchEvaluationStill(Vector3(1, 0, 20), 0.35f, 1.25f);
    ASSERT_TRUE(CatchEvaluation::EvaluateWindow(m_Line, Fast(1, Vector3(0, 0, 20)), later, m_Out));
    EXPECT_NEAR(0.85f, m_Out->m_CatchTime, 1e-5f) << "the first sample from 0.8 s";
}

TEST_F(CatchEvaluationTest, ASampleAtExactlyTheArrivalTimeIsNotTaken)
{
    // 17 m at the charge speed of 8.5 m/s: there at 2.0 s.
    FielderMotion* unit = Fast(8, Vector3(0, 0, 50));
    ASSERT_FLOAT_EQ(2.0f, FielderMotion::RunTime(unit, true, false, false, Vector3(0, 0, 50), Vector3(0, 0, 67)));
    ASSERT_TRUE(CatchEvaluation::EvaluateWindow(m_Line, unit, CatchEvaluationStill(Vector3(0, 0, 67), 2.0f, 2.9f, 1), m_Out));
    EXPECT_NEAR(2.1f, m_Out->m_CatchTime, 1e-5f);
    EXPECT_EQ(1, m_Out->m_ReachMode);
    EXPECT_FALSE(m_Out->m_OnTheFly) << "segment 1";
    EXPECT_NEAR(2.1f, unit->get_ReachTimeB(), 1e-5f) << "a plain catch records ReachTimeB";
    EXPECT_EQ(FLT_MAX, unit->get_ReachTimeA());
}

TEST_F(CatchEvaluationTest, StretchAndDiveNeedTheirEffortFlagsElseReachTimeAKeepsTheEarliestTime)
{
    // 17 m: from 2.1 s he must dive (8.1 m/s is above his run speed 8),
    // from 2.2 s stretch (above his sprint speed 5); never a plain catch.
    const struct
    {
        bool flagA;
        bool flagB;
        bool caught;
        int32_t reachMode;
        float time;
    } cases[] = {
        {false, false, false, 0, 0}, {false, true, true, 3, 2.1f}, {true, false, true, 2, 2.2f}, {true, true, true, 3, 2.1f},
    };
    for (const auto& c : cases)
    {
        FielderMotion* unit = Unit(8, Vector3(0, 0, 50));
        unit->set_FlagA(c.flagA);
        unit->set_FlagB(c.flagB);
        const bool caught = CatchEvaluation::EvaluateWindow(m_Line, unit, CatchEvaluationStill(Vector3(0, 0, 67), 2.1f, 3.0f), m_Out);
        EXPECT_EQ(c.caught, caught) << c.flagA << c.flagB;
        if (caught)
        {
            EXPECT_EQ(c.reachMode, m_Out->m_ReachMode) << c.flagA << c.flagB;
            EXPECT_NEAR(c.time, m_Out->m_CatchTime, 1e-5f) << c.flagA << c.flagB;
        }
        if (!c.flagB)
        {
            EXPECT_NEAR(2.1f, unit->get_ReachTimeA(), 1e-5f) << "the earliest sample he could have dived for";
        }
        EXPECT_EQ(FLT_MAX, unit->get_ReachTimeB());
    }
    FielderMotion* unit = Unit(8, Vector3(0, 0, 50));
    unit->set_ReachTimeA(1.0f);
    CatchEvaluation::EvaluateWindow(m_Line, unit, CatchEvaluationStill(Vector3(0, 0, 67), 2.1f, 3.0f), m_Out);
    EXPECT_FLOAT_EQ(1.0f, unit->get_ReachTimeA()) << "a running minimum";
}

TEST_F(CatchEvaluationTest, AfterTheFenceInfieldersLeaveTheBallAndOutfieldersMeetItComingBack)
{
    AddWall(100, 40);
    Game::TrajectoryBuilder* deep = Batted(Vector3(0, 1, 0), 0, 35, 45);
    const float fence = deep->get_HitTime();
    ASSERT_GT(fence, 0.0f);
    const CatchWindow back = CatchEvaluationStill(Vector3(0, 0, 95), fence + 5.0f, fence + 9.0f);
    EXPECT_FALSE(CatchEvaluation::EvaluateWindow(deep, Unit(6, Vector3(0, 0, 94)), back, m_Out)) << "an infielder";
    EXPECT_TRUE(m_Out->m_AfterFence);
    FielderMotion* centre = Unit(8, Vector3(0, 0, 94));
    ASSERT_TRUE(CatchEvaluation::EvaluateWindow(deep, centre, back, m_Out));
    EXPECT_TRUE(m_Out->m_AfterFence);
    EXPECT_EQ(1, m_Out->m_ReachMode) << "no stretch or dive after the fence";
    EXPECT_GT(m_Out->m_CatchTime, centre->SolveInterceptTime(fence, deep->get_HitMomentum(), deep->PositionAt(fence), Vector3(0, 0, 94), Vector3(0, 0, 95)));
}

TEST_F(CatchEvaluationTest, ARollIsFieldedAtTheFirstPointTheBallIsStillAheadOfHim)
{
    Game::TrajectoryBuilder* ground = Batted(Vector3(0, 1, 0), 20, -10, 35);
    Game::RollSegment* roll = ground->GetRoll(0);
    ASSERT_TRUE(roll->get_Valid());
    const Vector3 s = roll->get_StartPosition();
    const Vector3 e = roll->get_EndPosition();
    const float t0 = roll->get_StartTime();
    // A slow fielder far beyond the roll's end, who arrives in its middle.
    const Vector3 direction = Vector3::Normalize(Vector3(e.x - s.x, 0, e.z - s.z));
    const Vector3 at = Vector3(e.x, 0, e.z) + direction * 40.0f;
    FielderMotion* unit = Unit(8, at);
    const float half = t0 + roll->TimeAtDistance(Vector3::Distance(s, e) * 0.5f);
    unit->m_RunStartSpeed = unit->m_RunTopSpeed = Vector3::Distance(at, Vector3::Lerp(s, e, 0.5f)) / half;
    ASSERT_TRUE(CatchEvaluation::EvaluateRollSegment(ground, 0, unit, m_Out));
    EXPECT_EQ(2, m_Out->m_ReachMode);
    EXPECT_FALSE(m_Out->m_OnTheFly);
    EXPECT_EQ(0.0f, m_Out->m_CatchHeight);
    const Vector3 point = m_Out->m_CatchPoint;
    const float along = Game::RollSegment::HorizontalGap(s, point);
    const float length = Game::RollSegment::HorizontalGap(s, e);
    EXPECT_GT(along, 0.0f) << "not the first sample";
    EXPECT_LT(along, length);
    EXPECT_NEAR(t0 + roll->TimeAtDistance(along), m_Out->m_CatchTime, 1e-3f);
    EXPECT_GT(m_Out->m_CatchTime, FielderMotion::RunTime(unit, false, false, false, at, point)) << "the ball is still ahead of him there";
    // A refinement step (a ninth of a sample step) earlier he was not yet
    // in time.
    const Vector3 earlier = Vector3::Lerp(s, e, (along - length / 81.0f) / length);
    EXPECT_LE(t0 + roll->TimeAtDistance(Game::RollSegment::HorizontalGap(s, earlier)), FielderMotion::RunTime(unit, false, false, false, at, earlier) + 1e-3f);
    EXPECT_NEAR(Vector3::Distance(Vector3(s.x, 0, s.z), Vector3(point.x, 0, point.z)) / (m_Out->m_CatchTime - t0) * 3.6f, m_Out->m_BallSpeedKmh, 1e-2f);
}

TEST_F(CatchEvaluationTest, TheRollsStopPointIsFieldedAtTheStopTime)
{
    // Measured along the roll in three dimensions the stop point lies past
    // the roll's end and its time would be no number.
    Game::TrajectoryBuilder* ground = Batted(Vector3(0, 1, 0), 20, -10, 35);
    Game::RollSegment* roll = ground->GetRoll(0);
    const Vector3 e = roll->get_EndPosition();
    // He stands under the stop point and gets there just before the ball
    // stops: every earlier point the ball passes sooner than he could.
    const Vector3 at(e.x, 0, e.z);
    FielderMotion* unit = Unit(8, at);
    const float stop = roll->get_StartTime() + roll->get_Duration();
    unit->m_RunStartSpeed = unit->m_RunTopSpeed = Vector3::Distance(at, e) / (stop - 0.1f);
    ASSERT_TRUE(CatchEvaluation::EvaluateRollSegment(ground, 0, unit, m_Out));
    EXPECT_EQ(e, m_Out->m_CatchPoint);
    EXPECT_FLOAT_EQ(stop, m_Out->m_CatchTime);
    EXPECT_FALSE(std::isnan(m_Out->m_BallSpeedKmh));
}

TEST_F(CatchEvaluationTest, ABallNobodyReachesSendsTheFielderToItsFinalPoint)
{
    Game::TrajectoryBuilder* ground = Batted(Vector3(0, 1, 0), 20, -10, 35);
    m_Plan->BuildCatchWindows(ground);
    FielderMotion* unit = Unit(2, Vector3(0, 0, -1));
    unit->m_SprintStartSpeed = unit->m_SprintTopSpeed = 0.05f;
    unit->m_RunStartSpeed = unit->m_RunTopSpeed = 0.05f;
    unit->m_ChargeStartSpeed = unit->m_ChargeTopSpeed = 0.05f;
    CatchPlanTesting::Random().log.clear();
    CatchChoice* choice = CatchEvaluation::EvaluateFielder(ground, unit, m_Plan->m_Windows);
    EXPECT_EQ("f f ", CatchPlanTesting::Random().log);
    EXPECT_EQ(unit, choice->m_Fielder);
    EXPECT_EQ(2, choice->m_ReachMode);
    EXPECT_FALSE(choice->m_OnTheFly);
    EXPECT_FALSE(choice->m_AfterFence);
    const float end = ground->get_TotalTime();
    EXPECT_EQ(ground->PositionAt(end), choice->m_CatchPoint);
    EXPECT_GE(choice->m_CatchTime, end);
    EXPECT_FLOAT_EQ(FielderMotion::RunTime(unit, true, false, false, Vector3(0, 0, -1), choice->m_CatchPoint), choice->m_CatchTime)
        << "his charge time, later than the ball's end";
    EXPECT_FLOAT_EQ(FielderMotion::RunTime(unit, false, false, true, Vector3(0, 0, -1), choice->m_CatchPoint), unit->get_ReachTimeB());
    EXPECT_EQ(0.0f, choice->m_CatchHeight);
    EXPECT_EQ(0.0f, choice->m_BallSpeedKmh);
}

TEST_F(CatchEvaluationTest, AnEvaluationMakesOneChoice)
{
    m_Plan->BuildCatchWindows(m_Line);
    FielderMotion* unit = Unit(8, Vector3(0, 0, 90));
    CatchEvaluation::EvaluateFielder(m_Line, unit, m_Plan->m_Windows);
    const uint64_t before = GetScriptRuntimeThreadAllocationCount();
    CatchChoice* choice = CatchEvaluation::EvaluateFielder(m_Line, unit, m_Plan->m_Windows);
    EXPECT_EQ(1u, GetScriptRuntimeThreadAllocationCount() - before);
    EXPECT_NE(nullptr, choice);
}
}  // namespace
