#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "ScriptApi/Core/Quaternion.h"

namespace
{
using Game::BallPhysics;
using NuvexEngine::Vector3;

void BallPhysicsExpectPoint(Vector3 expected, Vector3 actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

// The engine's Euler conversion, for the yaw-only rotations of these tests:
// the yaw of (0, sin h/2, 0, cos h/2) is h.
void BallPhysicsTestToEuler(const NuvexEngine::Quaternion* rotation, Vector3* euler)
{
    *euler = Vector3(0.0f, 2.0f * std::atan2(rotation->y, rotation->w), 0.0f);
}

NuvexEngine::Quaternion BallPhysicsYaw(float degrees)
{
    const float half = degrees * 0.017453292f * 0.5f;
    return NuvexEngine::Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

class BallPhysicsTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;

    void SetUp() override
    {
        m_Field.Install();
        AddInternalCall("NuvexEngine.Quaternion::Internal_ToEulerRad_Injected(NuvexEngine.Quaternion&,NuvexEngine.Vector3&)",
                        reinterpret_cast<const void*>(&BallPhysicsTestToEuler));
    }
    void TearDown() override { m_Field.Uninstall(); }
};

TEST_F(BallPhysicsTest, TheConstantsTheFlightCodeReads)
{
    EXPECT_EQ(10, BallPhysics::FlightSegmentCount);
    EXPECT_EQ(3, BallPhysics::RollSegmentCount);
    EXPECT_FLOAT_EQ(0.99997f, BallPhysics::DecayBase);
    EXPECT_FLOAT_EQ(20.0f, BallPhysics::SlowdownAngleRange);
    EXPECT_FLOAT_EQ(0.92f, BallPhysics::SlowdownFactorNear);
    EXPECT_FLOAT_EQ(0.8f, BallPhysics::SlowdownFactorFar);
    const float bounces[] = {BallPhysics::BounceFactorDefault, BallPhysics::BounceFactorKind1, BallPhysics::BounceFactorKind2, BallPhysics::BounceFactorKind7,
                             BallPhysics::BounceFactorKind3, BallPhysics::BounceFactorKind4, BallPhysics::BounceFactorKind5};
    const float expectedBounces[] = {0.7f, 0.3f, 0.3f, 0.3f, 0.8f, 0.4f, 0.7f};
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(expectedBounces[i], bounces[i]) << "bounce factor " << i;
    EXPECT_FLOAT_EQ(0.85f, BallPhysics::RollBounceFactor);
    EXPECT_FLOAT_EQ(0.55f, BallPhysics::RollBounceFactorKind3And4);
    EXPECT_FLOAT_EQ(0.98f, BallPhysics::RetentionAt0);
    EXPECT_FLOAT_EQ(0.84f, BallPhysics::RetentionAt15);
    EXPECT_FLOAT_EQ(0.56f, BallPhysics::RetentionAt30);
    EXPECT_FLOAT_EQ(0.28f, BallPhysics::RetentionAt90);
}

TEST_F(BallPhysicsTest, SpeedScalesConvertBothWays)
{
    EXPECT_FLOAT_EQ(2.71f, BallPhysics::ToFlightSpeed(160.0f));
    EXPECT_FLOAT_EQ(160.0f, BallPhysics::ToReportedSpeed(2.71f));
    EXPECT_FLOAT_EQ(0.0f, BallPhysics::ToFlightSpeed(0.0f));
    EXPECT_NEAR(100.0f, BallPhysics::ToReportedSpeed(BallPhysics::ToFlightSpeed(100.0f)), 1e-4f);
}

TEST_F(BallPhysicsTest, LayerMasksOrTheLayersAndAMissingNameGivesBit31)
{
    EXPECT_EQ(0x2000, BallPhysics::LayerMaskOf(Game::GameLayer::Field));
    EXPECT_EQ(0x3000, BallPhysics::LayerMaskOf(Game::GameLayer::Field, Game::GameLayer::Marker));
    EXPECT_EQ(0x3400, BallPhysics::LayerMaskOf(Game::GameLayer::Field, Game::GameLayer::Marker, Game::GameLayer::Ground));
    EXPECT_EQ(static_cast<int32_t>(0x80000000u), BallPhysics::LayerMaskOf(Game::GameLayer::UI)) << "no layer of that name here";
    EXPECT_EQ(static_cast<int32_t>(0x80002000u), BallPhysics::LayerMaskOf(static_cast<Game::GameLayer>(7), Game::GameLayer::Field)) << "a value without a name";
}

TEST_F(BallPhysicsTest, SignedAnglesAndTheirReversedTwin)
{
    const struct
    {
        Vector3 from, to;
        float angle, reversed;
        const char* what;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, -90.0f, 90.0f, "z to x"},
        {{1, 0, 0}, {0, 0, 1}, 90.0f, -90.0f, "x to z"},
        {{0, 0, 1}, {0, 0, -1}, -180.0f, -180.0f, "opposite: cross 0 gives -w for both"},
        {{0, 0, 0}, {1, 0, 0}, 0.0f, 0.0f, "zero vector"},
        {{0, 5, 1}, {2, -3, 2}, -45.0f, 45.0f, "heights are ignored"},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(c.angle, BallPhysics::SignedAngleXZ(c.from, c.to), 1e-3f) << c.what;
        EXPECT_NEAR(c.reversed, BallPhysics::SignedAngleXZReversed(c.from, c.to), 1e-3f) << c.what;
    }
}

TEST_F(BallPhysicsTest, HeadingsDirectionsAndRotations)
{
    EXPECT_NEAR(90.0f, BallPhysics::HeadingXZ(Vector3(0, 0, 0), Vector3(1, 0, 0)), 1e-4f);
    EXPECT_NEAR(-90.0f, BallPhysics::HeadingXZ(Vector3(1, 0, 1), Vector3(0, 7, 1)), 1e-4f);
    BallPhysicsExpectPoint(Vector3(1, 0, 0), BallPhysics::DirectionFromHeading(90.0f), "heading 90");
    BallPhysicsExpectPoint(Vector3(0, 0, -1), BallPhysics::DirectionFromHeading(180.0f), "heading 180");
    BallPhysicsExpectPoint(Vector3(1, 0, 0), BallPhysics::RotateXZ(Vector3(0, 4, 1), -90.0f), "y dropped, -90 turns +z to +x");
    BallPhysicsExpectPoint(300.0f * BallPhysics::DirectionFromHeading(30.0f), BallPhysics::RotateXZ(Vector3(0, 0, 300), -30.0f),
                           "the edge probe is the heading's direction");
}

TEST_F(BallPhysicsTest, LocalOffsetsTurnWithTheFacing)
{
    const Vector3 origin(2, 0, 5);
    BallPhysicsExpectPoint(origin + Vector3(3, 0, 4), BallPhysics::LocalToField(Vector3(0, 0, 1), origin, 3, 4), "facing +z");
    BallPhysicsExpectPoint(origin + Vector3(1, 0, 0), BallPhysics::LocalToField(Vector3(1, 0, 0), origin, 0, 1), "facing +x: forward is +x");
    BallPhysicsExpectPoint(origin + Vector3(0, 0, -1), BallPhysics::LocalToField(Vector3(1, 0, 0), origin, 1, 0), "facing +x: right is -z");
    BallPhysicsExpectPoint(Vector3(10.707107f, 0, 10.707107f), BallPhysics::LocalToField(Vector3(10, 0, 10), 0, 1),
                           "a point faces away from home plate");
}

TEST_F(BallPhysicsTest, YawDifferenceIsUnwrapped)
{
    EXPECT_NEAR(40.0f, BallPhysics::YawDifference(BallPhysicsYaw(10.0f), BallPhysicsYaw(50.0f)), 1e-3f);
    EXPECT_NEAR(340.0f, BallPhysics::YawDifference(BallPhysicsYaw(10.0f), BallPhysicsYaw(-10.0f)), 1e-3f) << "350 - 10, not 20";
}

TEST_F(BallPhysicsTest, BisectorsInEachPairOfHalves)
{
    const struct
    {
        float a, b, clockwise, other;
    } cases[] = {
        {10.0f, 50.0f, 30.0f, -150.0f},    // both in [0, 180], A < B
        {50.0f, 10.0f, -150.0f, 30.0f},    // the clockwise sweep from 50 to 10 goes the long way
        {-50.0f, -10.0f, -30.0f, 150.0f},  // both negative, A < B
        {-10.0f, -50.0f, 150.0f, -30.0f},  // both negative, A >= B
        {-170.0f, 10.0f, -80.0f, 100.0f},  // A negative, B positive: the sweep from A passes 0
        {-10.0f, 170.0f, 80.0f, -100.0f},  // A negative, B positive, the other side of the test
        {170.0f, -10.0f, -100.0f, 80.0f},  // A positive, B negative: the sweep from A passes 180
        {10.0f, -170.0f, 100.0f, -80.0f},  // A positive, B negative, the other side of the test
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(c.clockwise, BallPhysics::BisectorHeading(true, c.a, c.b), 1e-3f) << c.a << " to " << c.b;
        EXPECT_NEAR(c.other, BallPhysics::BisectorHeading(false, c.a, c.b), 1e-3f) << c.a << " to " << c.b;
    }
    EXPECT_EQ(0.0f, BallPhysics::BisectorHeading(true, std::nanf(""), 10.0f)) << "not a number";
    BallPhysicsExpectPoint(BallPhysics::DirectionFromHeading(30.0f), BallPhysics::BisectorDirection(true, BallPhysicsYaw(10.0f), BallPhysicsYaw(50.0f)),
                           "yaws 10 and 50");
    BallPhysicsExpectPoint(BallPhysics::DirectionFromHeading(-150.0f), BallPhysics::BisectorDirection(false, BallPhysicsYaw(10.0f), BallPhysicsYaw(50.0f)),
                           "the other way");
    BallPhysicsExpectPoint(BallPhysics::DirectionFromHeading(150.0f), BallPhysics::BisectorDirection(false, BallPhysicsYaw(-50.0f), BallPhysicsYaw(-10.0f)),
                           "yaws 310 and 350 wrap to -50 and -10");
}

TEST_F(BallPhysicsTest, LinePointNearProjectsOntoTheLine)
{
    const NuvexEngine::Vector2 point = BallPhysics::LinePointNear(NuvexEngine::Vector2(1, 1), NuvexEngine::Vector2(11, 1), NuvexEngine::Vector2(4, 5));
    EXPECT_NEAR(4.0f, point.x, 1e-4f);
    EXPECT_NEAR(1.0f, point.y, 1e-4f);
    const NuvexEngine::Vector2 behind = BallPhysics::LinePointNear(NuvexEngine::Vector2(0, 0), NuvexEngine::Vector2(0, 10), NuvexEngine::Vector2(3, -4));
    EXPECT_NEAR(4.0f, behind.y, 1e-4f) << "the reach is taken without its sign";
}

TEST_F(BallPhysicsTest, TimeToHeightTakesTheLaterRoot)
{
    EXPECT_NEAR(10.0f / 4.905f * 2.0f, BallPhysics::TimeToHeight(20.0f, 30.0f, 1.0f, 1.0f), 1e-4f);
    EXPECT_NEAR((10.0f + std::sqrt(100.0f - 9.81f * 2.0f)) / 4.905f, BallPhysics::TimeToHeight(20.0f, 30.0f, 1.0f, 3.0f), 1e-4f);
    EXPECT_EQ(std::numeric_limits<float>::max(), BallPhysics::TimeToHeight(20.0f, 30.0f, 1.0f, 30.0f)) << "above the apex";
    EXPECT_EQ(3.4028235e38f, BallPhysics::TimeToHeight(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(BallPhysicsTest, LaunchSolvers)
{
    float speed = 0.0f;
    float angle = 0.0f;
    const float level = BallPhysics::SolveLevelLaunch(speed, angle, 40.0f, 2.0f);
    EXPECT_NEAR(std::atan2(4.905f, 20.0f) * 57.295776f, angle, 1e-4f);
    EXPECT_NEAR(13.78f, angle, 0.01f);
    EXPECT_NEAR(std::sqrt(20.0f * 20.0f + 4.905f * 4.905f), speed, 1e-3f);
    EXPECT_EQ(speed, level);

    const float rising = BallPhysics::SolveLaunch(speed, angle, 4.0f, 40.0f, 2.0f);
    EXPECT_NEAR(std::atan2(2.0f + 4.905f, 20.0f) * 57.295776f, angle, 1e-4f) << "vy = rise / t + (d / vx) * 4.905 / 2";
    EXPECT_EQ(speed, rising);

    float impulse = 0.0f;
    const float returned = BallPhysics::SolveLaunchImpulse(impulse, angle, 4.0f, 40.0f, 2.0f);
    const float vy = 2.0f + 9.81f;
    EXPECT_NEAR(std::atan2(vy, 20.0f) * 57.295776f, angle, 1e-4f);
    EXPECT_NEAR(std::sqrt(20.0f * 20.0f + vy * vy) * 160.0f / 2.71f * 0.145f, impulse, 1e-2f) << "speed x 160 / 2.71 x 0.145";
    EXPECT_EQ(impulse, returned);
}

TEST_F(BallPhysicsTest, FieldEdgeDistanceAlongAHeading)
{
    Vector3 hit(5, 5, 5);
    EXPECT_EQ(-1.0f, BallPhysics::DistanceToFieldEdge(hit, Vector3(0, 1, 0), 0.0f)) << "no collider";
    BallPhysicsExpectPoint(Vector3(0, 0, 0), hit, "no hit point");

    // A fence 100 m out along +z and a ground plane on another layer.
    m_Field.AddBox(Vector3(-200, 0, 100), Vector3(200, 5, 101), 13);
    m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10);
    EXPECT_NEAR(100.0f, BallPhysics::DistanceToFieldEdge(hit, Vector3(0, 1, 0), 0.0f), 1e-3f);
    BallPhysicsExpectPoint(Vector3(0, 0, 100), hit, "on the ground");
    EXPECT_NEAR(200.0f, BallPhysics::DistanceToFieldEdge(hit, Vector3(0, 1, 0), 60.0f), 1e-2f) << "100 / cos 60";
    EXPECT_EQ(-1.0f, BallPhysics::DistanceToFieldEdge(hit, Vector3(0, 1, 0), 80.0f)) << "the fence is more than 300 m away";
    EXPECT_EQ(-1.0f, BallPhysics::DistanceToFieldEdge(hit, Vector3(0, 1, 0), 180.0f));
    ASSERT_EQ(5u, m_Field.casts.size());
    EXPECT_EQ("ray (0,1,0) -> (0,0,1) 300.00 0x2000", m_Field.casts[1]);
}
}  // namespace

#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"

namespace
{
// A fly ball straight out along +z over flat ground: 300 on the reported
// scale at 20 degrees from 1 m; it lands near 61 m and ends near 73 m.
class BallPhysicsProjectionTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    Game::TrajectoryBuilder* m_Path = nullptr;

    void SetUp() override
    {
        m_Field.Install();
        m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 2));
        const float tuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};
        for (int32_t i = 0; i < 7; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, tuning[i]);
        m_Path = ScriptNew<Game::TrajectoryBuilder>();
        m_Path->Reset();
        m_Path->set_Mass(BallPhysics::BallMass);
        m_Path->set_PitchAngle(20.0f);
        m_Path->set_StartPosition(Vector3(0, 1, 0));
        ASSERT_TRUE(m_Path->Build(nullptr, false, false, 300.0f));
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        for (int32_t i = 0; i < 7; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
    }
};

TEST_F(BallPhysicsProjectionTest, ATargetBeyondThePathsEndGetsTheEndPointAtTime0)
{
    float time = -1.0f;
    const Vector3 end = m_Path->PositionAt(m_Path->get_TotalTime());
    EXPECT_EQ(end, BallPhysics::FlightLinePointNear(m_Path, time, Vector3(0, 0, 500)));
    EXPECT_EQ(0.0f, time);
}

TEST_F(BallPhysicsProjectionTest, ATargetBesideTheLineProjectsOntoItAlongTheLandingsHeading)
{
    // (5, 30) lies 30 m out along the line of flight (+z).
    const Vector3 target(5, 0, 30);
    float time = -1.0f;
    BallPhysicsExpectPoint(Vector3(0, 1, 30), BallPhysics::FlightLinePointNear(m_Path, time, target), "from the start");
    EXPECT_NEAR(m_Path->TimeAtPathDistance(30.0f), time, 1e-4f);

    BallPhysicsExpectPoint(Vector3(0, 0, 30), BallPhysics::SegmentLinePointNear(m_Path, 0, time, target), "relative to the start");
    EXPECT_NEAR(m_Path->GetFlightTimeAtDistance(0, 30.0f), time, 1e-4f) << "the segment's own time";

    Vector3 point;
    ASSERT_TRUE(BallPhysics::TryFlightLinePoint(m_Path, point, time, target));
    BallPhysicsExpectPoint(Vector3(0, 0, 30), point, "relative to the start");
    EXPECT_NEAR(m_Path->TimeAtPathDistance(30.0f), time, 1e-4f);
    EXPECT_FALSE(BallPhysics::TryFlightLinePoint(m_Path, point, time, Vector3(0, 0, 500))) << "beyond the path: no time";
    EXPECT_EQ(Vector3(0, 0, 0), point);
}

TEST_F(BallPhysicsProjectionTest, TheRollProjectionMeasuresFromTheFirstRollsStart)
{
    const Vector3 p = m_Path->GetRoll(0)->m_StartPosition;
    // Just past the roll's start on the line of flight.
    const Vector3 target(0.5f, 0, p.z + 0.1f);
    const float along = std::fabs(Game::BallFlight::HorizontalGap(p, target) * std::cos(std::atan2(0.5f, 0.1f))) + p.get_magnitude();
    Vector3 point;
    float time = -1.0f;
    ASSERT_TRUE(BallPhysics::TryRollLinePoint(m_Path, point, time, target));
    EXPECT_NEAR(m_Path->TimeAtPathDistance(along), time, 1e-4f);
    BallPhysicsExpectPoint(Vector3(0, 0, along), point, "along the launch heading");
    EXPECT_FALSE(BallPhysics::TryRollLinePoint(m_Path, point, time, Vector3(0, 0, 500))) << "beyond the path";
}
}  // namespace
