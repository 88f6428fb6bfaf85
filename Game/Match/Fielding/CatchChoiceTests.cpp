#include <gtest/gtest.h>
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"

namespace
{
using CatchPlanTesting::AddCondition;
using CatchPlanTesting::AddMotion;
using FieldUnitTesting::Fielder;
using Game::CatchChoice;
using NuvexEngine::Vector3;

class CatchChoiceTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    // The shortstop at (0, 0, 30) catching at (4, 1.2, 27).
    CatchChoice* Choice(float catchTime, bool onTheFly)
    {
        m_Fielder = Seat(6, Vector3(0, 0, 30));
        CatchChoice* choice = ScriptNew<CatchChoice>();
        choice->m_Fielder = m_Fielder.unit;
        choice->m_CatchPoint = Vector3(4, 1.2f, 27);
        choice->m_CatchTime = catchTime;
        choice->m_OnTheFly = onTheFly;
        return choice;
    }
    Fielder m_Fielder{};
};

TEST_F(CatchChoiceTest, ANewChoiceHasNoCatchAndResetKeepsTheReachModeAndStartPoint)
{
    CatchChoice* choice = ScriptNew<CatchChoice>();
    EXPECT_EQ(nullptr, choice->m_Fielder);
    EXPECT_EQ(0, choice->m_ReachMode);
    EXPECT_EQ(3.4028235e38f, choice->m_CatchTime);
    EXPECT_EQ(0, choice->m_MotionKind);
    choice->m_Fielder = Seat(6, Vector3(0, 0, 30)).unit;
    choice->m_ReachMode = 3;
    choice->m_StartPoint = Vector3(1, 0, 2);
    choice->m_CatchPoint = Vector3(3, 0, 4);
    choice->m_CatchTime = 2.0f;
    choice->m_CatchHeight = 50.0f;
    choice->m_OnTheFly = choice->m_Reflex = choice->m_AfterFence = choice->m_EndsPlay = choice->m_AtWall = true;
    choice->m_BallClass = choice->m_ApproachSide = choice->m_MotionKind = 4;
    choice->m_ApproachAngle = choice->m_BallSpeedKmh = choice->m_NeededSpeed = choice->m_SpareTime = 1.0f;
    choice->m_Motion = AddMotion(5);
    choice->Reset();
    EXPECT_EQ(3, choice->m_ReachMode) << "kept";
    EXPECT_EQ(Vector3(1, 0, 2), choice->m_StartPoint) << "kept";
    EXPECT_EQ(nullptr, choice->m_Fielder);
    EXPECT_EQ(Vector3(0, 0, 0), choice->m_CatchPoint);
    EXPECT_EQ(3.4028235e38f, choice->m_CatchTime);
    EXPECT_EQ(0.0f, choice->m_CatchHeight);
    EXPECT_FALSE(choice->m_OnTheFly || choice->m_Reflex || choice->m_AfterFence || choice->m_EndsPlay || choice->m_AtWall);
    EXPECT_EQ(0, choice->m_BallClass + choice->m_ApproachSide + choice->m_MotionKind);
    EXPECT_EQ(0.0f, choice->m_ApproachAngle + choice->m_BallSpeedKmh + choice->m_NeededSpeed + choice->m_SpareTime);
    EXPECT_EQ(nullptr, choice->m_Motion);
}

TEST_F(CatchChoiceTest, TheBallSpeedIsTheGroundSpeedInKilometresPerHour)
{
    const struct
    {
        Vector3 from;
        Vector3 to;
        float time;
        float kmh;
    } cases[] = {
        {Vector3(0, 0, 0), Vector3(10, 0, 0), 0.5f, 72.0f},
        {Vector3(0, 3, 0), Vector3(6, 0, 8), 0.5f, 72.0f},  // heights ignored
        {Vector3(0, 0, 0), Vector3(10, 0, 0), 0.0f, 0.0f},
        {Vector3(0, 0, 0), Vector3(10, 0, 0), -1.0f, 0.0f},
    };
    CatchChoice* choice = ScriptNew<CatchChoice>();
    for (const auto& c : cases)
    {
        choice->m_BallSpeedKmh = 5.0f;
        choice->SetBallSpeed(c.from, c.to, c.time);
        EXPECT_NEAR(c.kmh, choice->m_BallSpeedKmh, 1e-4f) << c.time;
    }
}

TEST_F(CatchChoiceTest, FinishCompletesTheCatchFromTheFieldersPosition)
{
    CatchChoice* choice = Choice(2.4f, true);
    choice->Finish();
    const Vector3 position(0, 0, 30);
    EXPECT_EQ(Vector3(4, 0, 27), choice->m_CatchPoint) << "on the ground";
    EXPECT_EQ(position, choice->m_StartPoint);
    EXPECT_EQ(1, choice->m_BallClass);
    float angle = 0.0f;
    const int32_t side = Game::FielderMotion::PickupSide(false, angle, Vector3(0, 0, -1), Vector3(4, 0, -3));
    EXPECT_EQ(side, choice->m_ApproachSide);
    EXPECT_FLOAT_EQ(angle, choice->m_ApproachAngle);
    EXPECT_FLOAT_EQ(5.0f / 2.0f, choice->m_NeededSpeed) << "5 m over the catch time less the 0.4 s reaction";
    EXPECT_FLOAT_EQ(2.4f - Game::FielderMotion::RunTime(m_Fielder.unit, false, false, true, position, Vector3(4, 0, 27)), choice->m_SpareTime);

    CatchChoice* quick = Choice(0.3f, false);
    quick->Finish();
    EXPECT_EQ(5, quick->m_BallClass);
    EXPECT_FLOAT_EQ(m_Fielder.unit->ChargeSpeed(5.0f), quick->m_NeededSpeed) << "sooner than the reaction: the charge speed";

    CatchChoice* none = Choice(0.0f, false);
    none->m_NeededSpeed = 9.0f;
    none->Finish();
    EXPECT_EQ(0.0f, none->m_NeededSpeed);
}

TEST_F(CatchChoiceTest, FinishTakesTheSelectedMotionOrFallsBackToRow101WithKind1)
{
    CatchChoice* choice = Choice(2.4f, false);
    choice->Finish();
    EXPECT_EQ(nullptr, choice->m_Motion) << "no row 101 either";
    EXPECT_EQ(1, choice->m_MotionKind);

    Game::CatchMotionRow* fallback = AddMotion(101);
    choice = Choice(2.4f, false);
    choice->Finish();
    EXPECT_EQ(fallback, choice->m_Motion);
    EXPECT_EQ(1, choice->m_MotionKind);

    // Class 4 (reachable, a catch at 120 cm... here at 200 cm): kind 6 from table 4.
    Game::CatchMotionRow* offered = AddMotion(400);
    AddCondition(Game::CatchConditionTable4::GetRows(), 400);
    choice = Choice(2.4f, false);
    choice->m_CatchHeight = 200.0f;
    choice->Finish();
    EXPECT_EQ(offered, choice->m_Motion);
    EXPECT_EQ(6, choice->m_MotionKind);
    EXPECT_EQ("i0,1 ", CatchPlanTesting::Random().log) << "one integer draw among the one offered";

    Game::CatchMotionRow* set = AddMotion(7);
    choice = Choice(2.4f, false);
    choice->m_Motion = set;
    choice->m_MotionKind = 3;
    choice->Finish();
    EXPECT_EQ(set, choice->m_Motion) << "a motion already set stays";
    EXPECT_EQ(3, choice->m_MotionKind);
}
}  // namespace
