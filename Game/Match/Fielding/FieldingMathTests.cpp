#include <gtest/gtest.h>
#include <cmath>
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::MakeFielder;
using Game::FieldingMath;
using Game::FielderMotion;
using NuvexEngine::Vector3;

class FieldingMathTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    void SetUp() override
    {
        FieldUnitTest::SetUp();
        m_Field.Install();
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        FieldUnitTest::TearDown();
    }
    AnalyticFieldTesting::AnalyticField m_Field;
};

void FieldingMathExpectNear(const Vector3& expected, const Vector3& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-3f) << what;
}

TEST_F(FieldingMathTest, RunTimeTakesTheProfileSpeedOverTheDistanceAndTheTurnFlagChangesNothing)
{
    Fielder f = MakeFielder(6, false);
    const Vector3 from(0, 0, 30), to(0, 0, 45);
    const float sprint = 15.0f / f.unit->SprintSpeed(15.0f);
    const float charge = 15.0f / f.unit->ChargeSpeed(15.0f);
    const float run = 15.0f / f.unit->RunSpeed(15.0f);
    EXPECT_FLOAT_EQ(sprint, FielderMotion::RunTime(f.unit, true, false, true, from, to)) << "sprint wins over charge";
    EXPECT_FLOAT_EQ(charge, FielderMotion::RunTime(f.unit, true, false, false, from, to));
    EXPECT_FLOAT_EQ(run, FielderMotion::RunTime(f.unit, false, false, false, from, to));
    EXPECT_FLOAT_EQ(run, FielderMotion::RunTime(f.unit, false, true, false, from, to)) << "the turn flag";
    EXPECT_FLOAT_EQ(sprint, FieldingMath::RunTime(f.unit, from, to));
    Fielder pitcher = MakeFielder(1, false);
    EXPECT_TRUE(pitcher.unit->IsBattery());
    EXPECT_FALSE(f.unit->IsBattery());
    EXPECT_FLOAT_EQ(0.0f, FielderMotion::RunTime(pitcher.unit, false, false, false, from, from)) << "no distance, battery extra 0";
}

TEST_F(FieldingMathTest, JogWalkAndStrollTimesUseTheirFixedSpeeds)
{
    const Vector3 from(0, 0, 0), to(6, 0, 8);
    EXPECT_FLOAT_EQ(2.0f, FieldingMath::JogTime(from, to));
    EXPECT_FLOAT_EQ(4.0f, FieldingMath::WalkTime(from, to));
    EXPECT_FLOAT_EQ(10.0f / 1.2f, FieldingMath::StrollTime(from, to));
}

TEST_F(FieldingMathTest, TheRelayPointIsTheCandidateNearerThePlateReachedAtThreeMetresASecond)
{
    Fielder f = MakeFielder(6, false);
    f.actor->m_At = Vector3(0, 0, 38.8f);
    FieldingMathExpectNear(Vector3(0, 0, 38.8f), FieldingMath::RelayPoint(f.unit, 2.0f, 2.9f, Vector3(0, 0, 118.8f)), "under a second: where he stands");
    FieldingMathExpectNear(Vector3(0, 0, 38.8f), FieldingMath::RelayPoint(f.unit, 3.0f, 1.0f, Vector3(0, 0, 118.8f)), "a negative span is none");
    // A ball 100 m out: 30 m from the plate beats 30 m short of the ball.
    FieldingMathExpectNear(Vector3(0, 0, 44.8f), FieldingMath::RelayPoint(f.unit, 0.0f, 2.0f, Vector3(0, 0, 118.8f)), "walks 6 m towards it");
    FieldingMathExpectNear(Vector3(0, 0, 48.8f), FieldingMath::RelayPoint(f.unit, 0.0f, 10.0f, Vector3(0, 0, 118.8f)), "stops on it");
    // A ball 40 m out: 30 m short of the ball is nearer the plate.
    f.actor->m_At = Vector3(0, 0, 18.8f);
    FieldingMathExpectNear(Vector3(0, 0, 28.8f), FieldingMath::RelayPoint(f.unit, 0.0f, 10.0f, Vector3(0, 0, 58.8f)), "short of the ball");
    // 60 m out both candidates are 30 m from the plate.
    FieldingMathExpectNear(Vector3(0, 0, 48.8f), FieldingMath::RelayPoint(f.unit, 0.0f, 20.0f, Vector3(0, 0, 78.8f)), "a tie");
}

TEST_F(FieldingMathTest, TheBackUpPointGoesTwoMetresBeyondTheCatchAndStopsShortOfTheWall)
{
    Fielder f = MakeFielder(8, false);
    f.actor->m_At = Vector3(0, 0, 60);
    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    plan->m_Active = true;
    plan->m_Choice = ScriptNew<Game::CatchChoice>();
    plan->m_Choice->m_CatchPoint = Vector3(30, 1.5f, 40);
    FieldingMathExpectNear(Vector3(31.2f, 0, 41.6f), FieldingMath::BackUpPoint(f.unit, nullptr, plan), "2 m beyond, height 0");
    plan->m_Choice->m_CatchPoint = Vector3(0, 0, 89);
    FieldingMathExpectNear(Vector3(0, 0, 91), FieldingMath::BackUpPoint(f.unit, nullptr, plan), "no wall: 91 m out");
    m_Field.AddPlane(Vector3(0, 0, 90), Vector3(0, 0, -1), 13);
    FieldingMathExpectNear(Vector3(0, 0, 89), FieldingMath::BackUpPoint(f.unit, nullptr, plan), "1 m short of the wall hit");
    plan->m_Choice->m_CatchPoint = Vector3(0, 0, 80);
    FieldingMathExpectNear(Vector3(0, 0, 82), FieldingMath::BackUpPoint(f.unit, nullptr, plan), "within 90 m the wall is not asked");

    Game::TrajectoryBuilder* ball = ScriptNew<Game::TrajectoryBuilder>();
    ball->GetFlight(0)->m_LandingPoint = Vector3(12, 0.02f, 70);
    plan->m_Active = false;
    FieldingMathExpectNear(Vector3(12, 0.02f, 70), FieldingMath::BackUpPoint(f.unit, ball, plan), "without a plan the first landing");
    FieldingMathExpectNear(Vector3(12, 0.02f, 70), FieldingMath::BackUpPoint(f.unit, ball, nullptr), "nor with none");
}

TEST_F(FieldingMathTest, ThePickupSideFollowsItsAngleBoundsAndTheHandFlag)
{
    const struct
    {
        float angle;
        int32_t side;
        int32_t withHand;
    } cases[] = {{0.0f, 1, 1},     {44.9f, 1, 1},   {-44.9f, 1, 1},   {45.0f, 3, 4},   {-45.0f, 4, 3},   {149.9f, 3, 4},
                 {-149.9f, 4, 3}, {150.0f, 2, 2}, {-150.0f, 2, 2}, {180.0f, 2, 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.side, FielderMotion::PickupSideOfAngle(false, c.angle)) << c.angle;
        EXPECT_EQ(c.withHand, FielderMotion::PickupSideOfAngle(true, c.angle)) << c.angle;
    }
    float angle = 0.0f;
    EXPECT_EQ(2, FielderMotion::PickupSide(false, angle, Vector3(0, 0, 1), Vector3(0, 0, -3)));
    EXPECT_NEAR(180.0f, std::fabs(angle), 1e-3f) << "the angle comes back";
    EXPECT_EQ(1, FielderMotion::PickupSide(true, angle, Vector3(0, 0, 1), Vector3(0.1f, 0, 5)));
}

TEST_F(FieldingMathTest, ReachTimeSettersKeepTheMinimum)
{
    Fielder f = MakeFielder(4, false);
    f.unit->m_ReachTimeA = 3.0f;
    f.unit->set_ReachTimeA(4.0f);
    EXPECT_FLOAT_EQ(3.0f, f.unit->get_ReachTimeA());
    f.unit->set_ReachTimeA(2.0f);
    EXPECT_FLOAT_EQ(2.0f, f.unit->get_ReachTimeA());
    f.unit->m_ReachTimeB = 1.0f;
    f.unit->set_ReachTimeB(1.5f);
    EXPECT_FLOAT_EQ(1.0f, f.unit->get_ReachTimeB());
}
}  // namespace
