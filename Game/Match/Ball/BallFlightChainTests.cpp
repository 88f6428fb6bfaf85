#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightChain.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::BallFlight;
using Game::BallFlightChain;
using NuvexEngine::Vector3;

constexpr float kChainTestMass = 0.145f;

float ChainTestLerp(float a, float b, float t)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}

void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// A chain over an analytic field: without colliders every arc comes down
// to the ground height (landing kind 10); tests add planes of their kinds.
class BallFlightChainTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    BallFlightChain* m_Chain = nullptr;

    void SetUp() override
    {
        m_Field.Install();
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
        m_Chain = ScriptNew<BallFlightChain>();
    }
    void TearDown() override { m_Field.Uninstall(); }

    BallFlight* Arc(int32_t i) { return m_Chain->GetArc(i); }

    // A launch at `speed` m/s.
    bool Launch(Vector3 start, float speed, float yaw, float pitch)
    {
        m_Chain->Reset();
        m_Chain->set_Mass(kChainTestMass);
        m_Chain->set_Yaw(yaw);
        m_Chain->set_PitchAngle(pitch);
        m_Chain->set_Rotation(BallFlight::YawRotation(yaw));
        m_Chain->set_StartPosition(start);
        return m_Chain->Simulate(true, speed * kChainTestMass);
    }
};

TEST_F(BallFlightChainTest, ConstructorMakesTenResetArcsAndResetClearsTheLaunch)
{
    ASSERT_EQ(10, m_Chain->m_Segments->Length());
    for (int32_t i = 0; i < 10; ++i)
    {
        ASSERT_NE(nullptr, Arc(i));
        EXPECT_EQ(10, Arc(i)->m_LandingKind);
        EXPECT_FALSE(Arc(i)->m_Solved);
    }
    ASSERT_TRUE(Launch(Vector3(1, 1, 1), 20.0f, 10.0f, 30.0f));
    EXPECT_GT(m_Chain->get_TotalTime(), 0.0f);
    m_Chain->Reset();
    EXPECT_EQ(0.0f, m_Chain->get_TotalTime());
    EXPECT_EQ(0.0f, m_Chain->get_Yaw());
    EXPECT_EQ(0.0f, m_Chain->get_PitchAngle());
    EXPECT_EQ(0.0f, m_Chain->m_Mass);
    EXPECT_EQ(0.0f, m_Chain->get_Momentum());
    ExpectNear(Vector3(0, 0, 0), m_Chain->get_StartPosition(), 0.0f);
    EXPECT_EQ(1.0f, m_Chain->get_Rotation().w);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_FALSE(Arc(i)->m_Solved) << i;
}

TEST_F(BallFlightChainTest, BounceRetentionPicksTheBandByMagnitudeAndBlendsBySignedAngle)
{
    struct Case
    {
        float angle;
        float factor;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 1.0f, 0.98f},
        {7.5f, 1.0f, 0.91f},
        {15.0f, 1.0f, 0.84f},
        {20.0f, 0.8f, 0.8f * ChainTestLerp(0.84f, 0.56f, 1.0f / 3.0f)},
        {30.0f, 1.0f, 0.56f},
        {60.0f, 0.5f, 0.5f * 0.42f},
        {89.0f, 1.0f, ChainTestLerp(0.56f, 0.28f, 59.0f / 60.0f)},
        {90.0f, 0.7f, 0.7f},
        {135.0f, 0.3f, 0.3f},
        {-10.0f, 0.7f, 0.7f * 0.98f},
        {-20.0f, 1.0f, 0.84f},
        {-45.0f, 1.0f, 0.56f},
        {-90.0f, 0.4f, 0.4f},
        {nan, 0.8f, 0.8f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, BallFlightChain::BounceRetention(c.angle, c.factor), 1e-5f) << c.angle;
}

TEST_F(BallFlightChainTest, KindFactorsOfEveryLandingKind)
{
    const float expected[] = {0.7f, 0.3f, 0.3f, 0.8f, 0.4f, 0.7f, 0.7f, 0.3f, -1.0f, -1.0f, 0.7f, -1.0f, -1.0f};
    for (int32_t kind = 0; kind <= 12; ++kind)
    {
        float factor = -1.0f;
        const bool has = BallFlightChain::KindFactor(kind, factor);
        EXPECT_EQ(expected[kind] >= 0.0f, has) << kind;
        if (has)
        {
            EXPECT_FLOAT_EQ(expected[kind], factor) << kind;
        }
    }
}

TEST_F(BallFlightChainTest, EachArcStartsAtTheLastLandingWithItsBounceAndAShrunkValue)
{
    const Vector3 start(0.5f, 1.0f, 2.0f);
    ASSERT_TRUE(Launch(start, 30.0f, 12.0f, 35.0f));
    EXPECT_FLOAT_EQ(30.0f * kChainTestMass, m_Chain->get_Momentum());
    ExpectNear(start, Arc(0)->m_StartPosition, 0.0f);
    EXPECT_EQ(12.0f, Arc(0)->m_Yaw);
    EXPECT_EQ(35.0f, Arc(0)->m_PitchAngle);
    float total = 0.0f;
    float value = 30.0f * kChainTestMass;
    for (int32_t i = 0; i < 10; ++i)
    {
        BallFlight* arc = Arc(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(arc->m_Solved);
        // The bounces die down: the later arcs may no longer leave the
        // ground.
        if (i < 3)
        {
            EXPECT_TRUE(arc->m_HasFlight);
        }
        // Index 0, not a throw, the constructor's model.
        EXPECT_EQ(0, arc->m_Index);
        EXPECT_FLOAT_EQ(9.81f, arc->m_Gravity);
        EXPECT_FALSE(arc->m_AirDrag);
        EXPECT_FALSE(arc->m_TunedBounce);
        EXPECT_EQ(kChainTestMass, arc->m_Mass);
        EXPECT_NEAR(value, arc->m_Momentum, 1e-5f);
        EXPECT_FLOAT_EQ(total, arc->m_StartTime);
        if (i > 0)
        {
            BallFlight* previous = Arc(i - 1);
            ExpectNear(previous->m_LandingPoint, arc->m_StartPosition, 0.0f);
            EXPECT_EQ(previous->m_OutYaw, arc->m_Yaw);
            EXPECT_EQ(previous->m_OutPitch, arc->m_PitchAngle);
            const NuvexEngine::Quaternion turn = BallFlight::YawRotation(previous->m_OutYaw);
            EXPECT_FLOAT_EQ(turn.y, arc->m_Rotation.y);
            EXPECT_FLOAT_EQ(turn.w, arc->m_Rotation.w);
        }
        EXPECT_EQ(10, arc->m_LandingKind);
        total += arc->m_FlightTime;
        value *= BallFlightChain::BounceRetention(arc->m_OutPitch, 0.7f);
    }
    EXPECT_NEAR(total, m_Chain->get_TotalTime(), 1e-5f);
    EXPECT_GT(Arc(1)->m_LandingPoint.z, Arc(0)->m_LandingPoint.z);
}

// The value the second arc gets after the first lands on a plane of `kind`.
class BallFlightChainKindTest : public BallFlightChainTest, public ::testing::WithParamInterface<int32_t>
{
};

TEST_P(BallFlightChainKindTest, TheSurfaceKindScalesTheBounce)
{
    const int32_t kind = GetParam();
    // Above the ground height, so the arc meets it first.
    m_Field.AddPlane(Vector3(0, 0.5f, 0), Vector3(0, 1, 0), 13, m_Field.NewObject(true, kind, 1));
    Launch(Vector3(0, 1, 0), 25.0f, 0.0f, 40.0f);
    ASSERT_TRUE(Arc(0)->m_HasFlight);
    ASSERT_TRUE(Arc(1)->m_Solved);
    EXPECT_EQ(kind, Arc(0)->m_LandingKind);
    const float first = Arc(0)->m_Momentum;
    float factor = 0.0f;
    const float expected = BallFlightChain::KindFactor(kind, factor) ? first * BallFlightChain::BounceRetention(Arc(0)->m_OutPitch, factor) : first;
    EXPECT_NEAR(expected, Arc(1)->m_Momentum, 1e-5f);
    if (kind == 8 || kind == 9 || kind > 10)
    {
        EXPECT_FLOAT_EQ(first, Arc(1)->m_Momentum);
    }
    if (kind == 3)
    {
        EXPECT_LT(Arc(1)->m_Momentum, first * 0.8f * 0.99f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BallFlightChainKindTest, ::testing::Values(1, 3, 4, 7, 8, 9, 11));

TEST_F(BallFlightChainTest, AnArcWithoutFlightDoesNotStopTheChain)
{
    const Vector3 start(3, 0.01f, 4);
    ASSERT_TRUE(Launch(start, 10.0f, 25.0f, 0.0f));
    float value = 10.0f * kChainTestMass;
    for (int32_t i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Arc(i)->m_Solved);
        EXPECT_FALSE(Arc(i)->m_HasFlight);
        ExpectNear(start, Arc(i)->m_StartPosition, 0.0f);
        EXPECT_EQ(25.0f, Arc(i)->m_Yaw);
        EXPECT_EQ(0.0f, Arc(i)->m_PitchAngle);
        EXPECT_NEAR(value, Arc(i)->m_Momentum, 1e-6f);
        value *= 0.7f * 0.98f;
    }
    EXPECT_EQ(0.0f, m_Chain->get_TotalTime());
}

TEST_F(BallFlightChainTest, TheFirstFailingArcAnswersFalseAndLeavesTheRestReset)
{
    // From under the ground height, too slow to rise to it: no flight time.
    EXPECT_FALSE(Launch(Vector3(0, 0.015f, 0), 5.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Arc(0)->m_Solved);
    for (int32_t i = 1; i < 10; ++i)
        EXPECT_FALSE(Arc(i)->m_Solved) << i;
}

TEST_F(BallFlightChainTest, SimulateConvertsAReportedSpeed)
{
    m_Chain->set_Mass(kChainTestMass);
    m_Chain->set_PitchAngle(30.0f);
    m_Chain->set_StartPosition(Vector3(0, 1, 0));
    ASSERT_TRUE(m_Chain->Simulate(false, 120.0f));
    EXPECT_FLOAT_EQ(Game::BallPhysics::ToFlightSpeed(120.0f), m_Chain->get_Momentum());
    EXPECT_FLOAT_EQ(Game::BallPhysics::ToFlightSpeed(120.0f), Arc(0)->m_Momentum);
}

TEST_F(BallFlightChainTest, PositionAndTimeQueriesFollowTheArcs)
{
    const Vector3 start(0, 1, 0);
    ASSERT_TRUE(Launch(start, 30.0f, 0.0f, 35.0f));
    // By chain time: the first arc containing it.
    for (int32_t i : {0, 1, 3})
    {
        BallFlight* arc = Arc(i);
        const float t = arc->m_StartTime + arc->m_FlightTime * 0.4f;
        ExpectNear(arc->PositionAt(t - arc->m_StartTime), m_Chain->PositionAt(t));
    }
    ExpectNear(Vector3(0, 0, 0), m_Chain->PositionAt(m_Chain->get_TotalTime() + 1.0f), 0.0f);
    ExpectNear(Vector3(0, 0, 0), m_Chain->PositionAt(-1.0f), 0.0f);

    // By distance along the path.
    const float first = Arc(0)->HorizontalLength();
    EXPECT_NEAR(Arc(0)->TimeAtDistance(first * 0.5f), m_Chain->TimeAtPathDistance(first * 0.5f), 1e-5f);
    EXPECT_NEAR(Arc(1)->m_StartTime + Arc(1)->TimeAtDistance(2.0f), m_Chain->TimeAtPathDistance(first + 2.0f), 1e-5f);
    float whole = 0.0f;
    for (int32_t i = 0; i < 10; ++i)
        whole += Arc(i)->HorizontalLength();
    EXPECT_EQ(0.0f, m_Chain->TimeAtPathDistance(whole + 1.0f));
}

TEST_F(BallFlightChainTest, PointAtDistanceFromUsesTheFirstArcReachingFarther)
{
    const Vector3 start(0, 1, 0);
    ASSERT_TRUE(Launch(start, 30.0f, 0.0f, 35.0f));
    auto distance = [](const Vector3& a, const Vector3& b) {
        return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    };
    const float firstReach = distance(start, Arc(0)->m_LandingPoint);
    Vector3 point;
    // Inside the first arc.
    const Vector3 near(0, 1, firstReach * 0.5f);
    ASSERT_TRUE(m_Chain->PointAtDistanceFrom(point, near));
    ExpectNear(Arc(0)->PositionAt(Arc(0)->TimeAtDistance(firstReach * 0.5f)), point);
    // Inside the second: measured on from the first landing.
    const Vector3 farther(0, 1, firstReach + 1.5f);
    ASSERT_GT(distance(start, Arc(1)->m_LandingPoint), distance(start, farther));
    ASSERT_TRUE(m_Chain->PointAtDistanceFrom(point, farther));
    ExpectNear(Arc(1)->PositionAt(Arc(1)->TimeAtDistance(distance(start, farther) - firstReach)), point);
    // Beyond the whole path.
    point = Vector3(9, 9, 9);
    EXPECT_FALSE(m_Chain->PointAtDistanceFrom(point, Vector3(0, 1, 10000)));
    ExpectNear(Vector3(0, 0, 0), point, 0.0f);
}

TEST_F(BallFlightChainTest, FirstMarkAndFirstSurfaceHit)
{
    int32_t index = 7;
    Vector3 point(1, 2, 3);
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 35.0f));
    EXPECT_FALSE(m_Chain->FirstMarkedArc(index));
    EXPECT_EQ(-1, index);
    index = 7;
    EXPECT_FALSE(m_Chain->FirstSurfaceHit(point, index));
    EXPECT_EQ(-1, index);
    ExpectNear(Vector3(0, 0, 0), point, 0.0f);

    // A mark beyond the first landing, a wall beyond the mark.
    const float firstLanding = Arc(0)->m_LandingPoint.z;
    const float markZ = firstLanding + 3.0f;
    m_Field.AddBox(Vector3(-100, 0, markZ), Vector3(100, 60, markZ + 0.1f), 12, m_Field.NewObject(true, 6, 4));
    m_Field.AddBox(Vector3(-100, 0, markZ + 2.0f), Vector3(100, 30.0f, markZ + 3.0f), 13, m_Field.NewObject(true, 3, 7));
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 35.0f));
    ASSERT_TRUE(m_Chain->FirstMarkedArc(index));
    EXPECT_EQ(1, index);
    EXPECT_FALSE(Arc(0)->m_FirstMark);
    ASSERT_TRUE(m_Chain->FirstSurfaceHit(point, index));
    EXPECT_GE(index, 1);
    EXPECT_EQ(3, Arc(index)->m_LandingKind);
    ExpectNear(Arc(index)->m_LandingPoint, point, 0.0f);
    for (int32_t i = 0; i < index; ++i)
        EXPECT_FALSE(Arc(i)->m_SurfaceHit) << i;
}

TEST_F(BallFlightChainTest, PerArcQueriesReadTheArcAndCheckTheIndex)
{
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 5.0f, 35.0f));
    BallFlight* arc = Arc(2);
    ExpectNear(arc->PositionAt(0.1f), m_Chain->ArcPositionAt(2, 0.1f), 0.0f);
    ExpectNear(arc->m_LandingPoint, m_Chain->ArcLandingPoint(2), 0.0f);
    EXPECT_EQ(arc->m_EndTime, m_Chain->ArcEndTime(2));
    EXPECT_EQ(arc->TimeAtDistance(1.0f), m_Chain->ArcTimeAtDistance(2, 1.0f));
    float t = 0.0f, expectedT = 0.0f;
    ExpectNear(Arc(0)->PointAtHeight(1.5f, expectedT), m_Chain->ArcPointAtHeight(0, 1.5f, t), 0.0f);
    EXPECT_EQ(expectedT, t);

    const std::string error = "IndexOutOfRangeException: Index was outside the bounds of the array.";
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->GetArc(10); }));
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->GetArc(-1); }));
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->ArcPositionAt(10, 0.0f); }));
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->ArcLandingPoint(-1); }));
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->ArcEndTime(11); }));
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->ArcTimeAtDistance(-2, 1.0f); }));
    EXPECT_EQ(error, ScriptApiTestSupport::RaisedBy([&] { m_Chain->ArcPointAtHeight(10, 1.0f, t); }));
}
}  // namespace
