#include <gtest/gtest.h>
#include <cmath>
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::RollSegment;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

Quaternion RollSegmentTestYaw(float degrees)
{
    const float half = degrees * 0.017453292f * 0.5f;
    return Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

void RollSegmentExpectNear(Vector3 expected, Vector3 actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

class RollSegmentTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    RollSegment* m_Roll = nullptr;

    void SetUp() override
    {
        m_Field.Install();
        m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 0));
        m_Roll = ScriptNew<RollSegment>();
    }
    void TearDown() override { m_Field.Uninstall(); }

    void AddWall(float z, int32_t kind, int32_t layer = 13, bool withSurface = true)
    {
        m_Field.AddBox(Vector3(-100, 0, z), Vector3(100, 3, z + 1), layer, m_Field.NewObject(withSurface, kind, 1));
    }
    // A 0.145 kg ball at speed (m/s) decelerating by 5 m/s².
    bool Roll(Vector3 start, float yaw, float speed, float mass = 0.145f, float deceleration = -5.0f)
    {
        m_Roll->Reset();
        m_Roll->set_Mass(mass);
        m_Roll->set_Rotation(RollSegmentTestYaw(yaw));
        m_Roll->set_StartPosition(start);
        m_Roll->set_StartTime(1.0f);
        m_Roll->set_Yaw(yaw);
        m_Roll->SetDeceleration(deceleration, -100.0f);
        return m_Roll->Solve(speed * 0.145f);
    }
};

TEST_F(RollSegmentTest, ConstructionAndReset)
{
    EXPECT_EQ(Vector3(0, 0, 0), m_Roll->get_StartPosition());
    EXPECT_EQ(Vector3(0, 0, 0), m_Roll->get_EndPosition());
    EXPECT_TRUE(m_Roll->get_Rotation() == Quaternion::get_identity());
    EXPECT_EQ(10, m_Roll->get_HitKind());
    AddWall(6.0f, 4);
    ASSERT_TRUE(Roll(Vector3(0, 0, 0), 0.0f, 10.0f));
    m_Roll->set_Fair(true);
    m_Roll->Reset();
    EXPECT_EQ(0.0f, m_Roll->get_MomentumIn());
    EXPECT_EQ(0.0f, m_Roll->m_Speed0);
    EXPECT_EQ(0.0f, m_Roll->get_Duration());
    EXPECT_EQ(0.0f, m_Roll->get_YawOut());
    EXPECT_EQ(0.0f, m_Roll->get_MomentumOut());
    EXPECT_EQ(Vector3(0, 0, 0), m_Roll->get_EndPosition());
    EXPECT_TRUE(m_Roll->get_Rotation() == Quaternion::get_identity());
    EXPECT_FALSE(m_Roll->get_Hit() || m_Roll->get_Valid());
    EXPECT_EQ(10, m_Roll->get_HitKind());
    EXPECT_TRUE(m_Roll->get_Fair()) << "the caller's flag stays";
    EXPECT_EQ(1.0f, m_Roll->get_StartTime());
}

TEST_F(RollSegmentTest, AFreeRollStopsAlongItsHeading)
{
    ASSERT_TRUE(Roll(Vector3(1, 0.5f, 2), 90.0f, 10.0f));
    EXPECT_FLOAT_EQ(10.0f * 0.145f, m_Roll->get_MomentumIn());
    EXPECT_FLOAT_EQ(2.0f, m_Roll->get_Duration()) << "-(v0 / a)";
    EXPECT_FLOAT_EQ(3.0f, m_Roll->get_EndTime());
    EXPECT_FALSE(m_Roll->get_Hit());
    EXPECT_EQ(10, m_Roll->get_HitKind());
    EXPECT_EQ(0.0f, m_Roll->get_YawOut());
    EXPECT_TRUE(m_Roll->get_Valid());
    RollSegmentExpectNear(Vector3(11, 0.52f, 2), m_Roll->get_EndPosition(), "10 m along +x, 0.02 m above the start");
    RollSegmentExpectNear(Vector3(1 + 7.5f, 0.52f, 2), m_Roll->PositionAt(1.0f), "s = v0 t + a t^2 / 2");
    EXPECT_NEAR(std::sqrt(100.0f + 0.0004f), m_Roll->Length(), 1e-4f);
    EXPECT_EQ(1u, m_Field.casts.size());
    EXPECT_EQ("0x2000", m_Field.casts.back().substr(m_Field.casts.back().rfind(' ') + 1)) << "the Field layer only";
}

TEST_F(RollSegmentTest, AWallEndsTheRollWithTheSpeedItStillHas)
{
    AddWall(6.0f, 4);
    ASSERT_TRUE(Roll(Vector3(0, 0, 0), 0.0f, 10.0f));
    EXPECT_TRUE(m_Roll->get_Hit());
    EXPECT_EQ(4, m_Roll->get_HitKind());
    const float d = Vector3::Magnitude(m_Roll->get_EndPosition());
    EXPECT_NEAR(6.0f, m_Roll->get_EndPosition().z, 1e-5f);
    const float v = std::sqrt(100.0f - 2.0f * 5.0f * d);
    EXPECT_FLOAT_EQ((v - 10.0f) / -5.0f, m_Roll->get_Duration());
    EXPECT_FLOAT_EQ(v * 0.145f, m_Roll->get_MomentumOut());
    EXPECT_NEAR(180.0f, std::fabs(m_Roll->get_YawOut()), 1e-3f) << "straight back";
    EXPECT_FLOAT_EQ(1.0f + m_Roll->get_Duration(), m_Roll->get_EndTime());
}

TEST_F(RollSegmentTest, OnlySurfacesOfTheFieldLayerStopARoll)
{
    AddWall(3.0f, 4, 12);
    AddWall(4.0f, 4, 13, false);
    ASSERT_TRUE(Roll(Vector3(0, 0, 0), 0.0f, 10.0f));
    EXPECT_FALSE(m_Roll->get_Hit()) << "another layer, and a collider without a surface";
    EXPECT_FLOAT_EQ(2.0f, m_Roll->get_Duration());
}

TEST_F(RollSegmentTest, ARollEndingExactlyAtAWallStillStrikesIt)
{
    // The stop point lies on the wall's face: the ray reaches the collider
    // and the duration is the time to the wall, with nothing left.
    AddWall(10.0f, 4);
    ASSERT_TRUE(Roll(Vector3(0, 0, 0), 0.0f, 10.0f));
    EXPECT_TRUE(m_Roll->get_Hit());
    EXPECT_TRUE(m_Roll->get_Valid());
    EXPECT_NEAR(2.0f, m_Roll->get_Duration(), 1e-3f);
    EXPECT_NEAR(0.0f, m_Roll->get_MomentumOut(), 1e-3f);
}

TEST_F(RollSegmentTest, ARollThatNeverEndsIsNotValid)
{
    struct Case
    {
        float mass;
        float deceleration;
        float speed;
        const char* what;
    };
    const Case cases[] = {{0.0f, -5.0f, 10.0f, "zero mass: an infinite duration"},
                          {0.145f, 0.0f, 10.0f, "zero deceleration: an infinite duration"},
                          {0.145f, 0.0f, 0.0f, "nothing at all: not a number"}};
    for (const Case& c : cases)
    {
        m_Field.casts.clear();
        EXPECT_FALSE(Roll(Vector3(0, 0, 0), 0.0f, c.speed, c.mass, c.deceleration)) << c.what;
        EXPECT_FALSE(m_Roll->get_Valid()) << c.what;
        EXPECT_TRUE(m_Field.casts.empty()) << c.what << ": no cast towards an end that does not exist";
        EXPECT_EQ(Vector3(0, 0, 0), m_Roll->get_EndPosition()) << c.what;
    }
}

TEST_F(RollSegmentTest, ReflectHeadingPullsKind3TowardsTheNormal)
{
    const Vector3 normal(0, 0, -1);
    EXPECT_NEAR(180.0f, std::fabs(RollSegment::ReflectHeading(3, Vector3(0, 0, 0), Vector3(0, 0, 10), normal)), 1e-3f) << "a right angle: straight back";
    const float mirror = RollSegment::ReflectHeading(4, Vector3(0, 0, 0), Vector3(10, 0, 10), normal);
    const float pulled = RollSegment::ReflectHeading(3, Vector3(0, 0, 0), Vector3(10, 0, 10), normal);
    EXPECT_NEAR(135.0f, mirror, 1e-3f);
    EXPECT_NEAR(std::atan2(0.70710678f, -2.70710678f) * 57.295776f, pulled, 1e-3f);
    EXPECT_GT(pulled, mirror) << "closer to the normal's 180 than the mirror";
}

TEST_F(RollSegmentTest, TimesSpeedsAndTheDecelerationLimit)
{
    ASSERT_TRUE(Roll(Vector3(0, 0, 0), 0.0f, 10.0f));
    EXPECT_FLOAT_EQ(1.0f, m_Roll->TimeAtDistance(7.5f)) << "the smaller root of 1 and 3";
    float speed = 0.0f;
    EXPECT_FLOAT_EQ(1.0f, m_Roll->SpeedAtDistance(7.5f, speed));
    EXPECT_FLOAT_EQ(5.0f, speed);
    EXPECT_FLOAT_EQ(2.0f, m_Roll->TimeAtDistance(10.0f));

    m_Roll->SetDeceleration(-5.0f, -3.0f);
    EXPECT_EQ(-3.0f, m_Roll->m_Deceleration) << "never stronger than the limit";
    m_Roll->SetDeceleration(-2.0f, -3.0f);
    EXPECT_EQ(-2.0f, m_Roll->m_Deceleration);

    m_Roll->set_StartTime(1.0f);
    m_Roll->set_EndTime(3.0f);
    const struct
    {
        float t;
        bool inside;
    } times[] = {{0.999f, false}, {1.0f, true}, {2.0f, true}, {3.0f, true}, {3.001f, false}};
    for (const auto& c : times)
        EXPECT_EQ(c.inside, m_Roll->ContainsTime(c.t)) << c.t;
    m_Roll->set_Mass(0.145f);
    EXPECT_FLOAT_EQ(0.29f, m_Roll->ScaledByMass(2.0f));
    EXPECT_FLOAT_EQ(5.0f, RollSegment::HorizontalGap(Vector3(0, 7, 0), Vector3(3, -2, 4)));
    EXPECT_FLOAT_EQ(9.0f, RollSegment::VerticalGap(Vector3(0, 7, 0), Vector3(3, -2, 4)));
}
}  // namespace
