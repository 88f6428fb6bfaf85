#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::BallFlight;
using Game::BallPhysics;
using Game::GameLayer;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

Quaternion BallFlightTestYaw(float degrees)
{
    const float half = degrees * 0.017453292f * 0.5f;
    return Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

float BallFlightTestFlat(const Vector3& a, const Vector3& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
}

// An analytic field: kind-5 ground on the Ground layer (10), walls of kinds
// 3 and 4 on the Field layer (13) and a kind-6 mark on the Marker layer (12)
// are added by each test as it needs them.
class BallFlightTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    BallFlight* m_Flight = nullptr;

    void SetUp() override
    {
        m_Field.Install();
        m_Flight = ScriptNew<BallFlight>();
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
    }
    void TearDown() override { m_Field.Uninstall(); }

    void AddGround(float height = 0.0f) { m_Field.AddPlane(Vector3(0, height, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 2)); }
    // A wall across the field at z, `height` metres high.
    void AddWall(float z, float height, int32_t kind, int32_t value = 7)
    {
        m_Field.AddBox(Vector3(-100, 0, z), Vector3(100, height, z + 1), 13, m_Field.NewObject(true, kind, value));
    }
    void AddMark(float z) { m_Field.AddBox(Vector3(-100, 0, z), Vector3(100, 60, z + 0.1f), 12, m_Field.NewObject(true, 6, 4)); }

    // A launch at `speed` m/s of a 0.145 kg ball.
    bool Launch(Vector3 start, float speed, float yaw, float pitch, bool throwMode = false, int32_t index = 0)
    {
        m_Flight->Reset();
        m_Flight->set_Mass(0.145f);
        m_Flight->set_Yaw(yaw);
        m_Flight->set_PitchAngle(pitch);
        m_Flight->set_Rotation(BallFlightTestYaw(yaw));
        m_Flight->set_StartPosition(start);
        return m_Flight->Solve(true, throwMode, index, speed * 0.145f);
    }
};

TEST_F(BallFlightTest, ResetClearsTheSolutionAndKeepsTheModelSettings)
{
    m_Flight->m_TunedBounce = m_Flight->m_AirDrag = m_Flight->m_FairBefore = true;
    m_Flight->m_LinearDrag = 3.0f;
    m_Flight->m_DragBase = 0.9f;
    AddGround();
    ASSERT_TRUE(Launch(Vector3(1, 1, 1), 20.0f, 15.0f, 30.0f));
    m_Flight->SetCurve(true, 5.0f, 0.5f);
    m_Flight->set_FirstMark(true);
    m_Flight->set_SecondMark(true);
    m_Flight->set_StartTime(2.0f);
    m_Flight->m_LandingKind = 3;
    m_Flight->m_LandingValue = 9;
    const Vector3 contact = m_Flight->get_ContactPoint();
    m_Flight->Reset();

    EXPECT_FALSE(m_Flight->m_HasFlight || m_Flight->m_SurfaceHit || m_Flight->m_FirstMark || m_Flight->m_SecondMark || m_Flight->m_Solved ||
                 m_Flight->m_CurveOn);
    for (float value : {m_Flight->m_StartTime, m_Flight->m_Momentum, m_Flight->m_LaunchSpeed, m_Flight->m_Yaw, m_Flight->m_PitchAngle,
                        m_Flight->m_FlightTime, m_Flight->m_OutYaw, m_Flight->m_OutPitch, m_Flight->m_ApexTime, m_Flight->m_GroundTime,
                        m_Flight->m_CurveFromYaw, m_Flight->m_CurveToYaw, m_Flight->m_CurveStart})
        EXPECT_EQ(0.0f, value);
    EXPECT_EQ(0, m_Flight->m_LandingValue);
    EXPECT_EQ(10, m_Flight->m_LandingKind);
    EXPECT_TRUE(m_Flight->m_Rotation == Quaternion::get_identity());
    EXPECT_EQ(Vector3(0, 0, 0), m_Flight->m_StartPosition);
    EXPECT_EQ(Vector3(0, 0, 0), m_Flight->m_LandingPoint);
    EXPECT_EQ(0, m_Flight->m_Distances->m_Size);
    EXPECT_EQ(0, m_Flight->m_Times->m_Size);

    EXPECT_TRUE(m_Flight->m_TunedBounce && m_Flight->m_AirDrag && m_Flight->m_FairBefore) << "the builders' settings stay";
    EXPECT_EQ(3.0f, m_Flight->m_LinearDrag);
    EXPECT_EQ(0.9f, m_Flight->m_DragBase);
    EXPECT_EQ(0.145f, m_Flight->m_Mass);
    EXPECT_EQ(contact, m_Flight->m_ContactPoint) << "the contact point is only overwritten by the next solve";
    EXPECT_NE(0.0f, m_Flight->m_Gravity);
}

TEST_F(BallFlightTest, ABallThatCannotLeaveTheGroundHasNoFlight)
{
    struct Case
    {
        float height;
        float pitch;
        const char* what;
    };
    const Case cases[] = {{0.01f, 0.0f, "1 cm, level"},
                          {0.019f, -10.0f, "below 2 cm, downward"},
                          {0.02f, 0.0f, "at the ground height, level: no time to fall"}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(Launch(Vector3(3, c.height, 4), 10.0f, 25.0f, c.pitch)) << c.what;
        EXPECT_FALSE(m_Flight->m_HasFlight) << c.what;
        EXPECT_TRUE(m_Flight->get_Solved()) << c.what;
        EXPECT_EQ(Vector3(3, c.height, 4), m_Flight->get_LandingPoint()) << c.what;
        EXPECT_EQ(25.0f, m_Flight->get_OutYaw()) << c.what;
        EXPECT_EQ(0.0f, m_Flight->get_OutPitch()) << c.what;
        EXPECT_EQ(0.0f, m_Flight->get_FlightTime()) << c.what;
        EXPECT_EQ(0.0f, m_Flight->get_EndTime()) << c.what;
        EXPECT_FALSE(m_Flight->Contains(0.0f)) << c.what;
    }
    EXPECT_TRUE(Launch(Vector3(0, 0.01f, 0), 10.0f, 0.0f, 5.0f));
    EXPECT_TRUE(m_Flight->m_HasFlight) << "an upward launch from the ground flies";
}

TEST_F(BallFlightTest, SolveFailsWithoutAUsableFlightTime)
{
    AddGround();
    EXPECT_FALSE(Launch(Vector3(0, 0.015f, 0), 1.0f, 0.0f, 1.0f)) << "from below 2 cm, never rising to it";
    EXPECT_TRUE(std::isnan(m_Flight->get_FlightTime()));
    EXPECT_TRUE(m_Field.casts.empty()) << "no sweep along an arc that is not a number";

    // A degenerate rotation that collapses every local offset: the ball
    // never moves, so the ground landing has no direction.
    m_Flight->Reset();
    m_Flight->set_Mass(0.145f);
    m_Flight->set_PitchAngle(10.0f);
    m_Flight->set_Rotation(Quaternion(std::sqrt(0.5f), 0, 0, 0));
    m_Flight->set_StartPosition(Vector3(0, 0.02f, 0));
    EXPECT_FALSE(m_Flight->Solve(true, false, 0, 20.0f * 0.145f));
}

TEST_F(BallFlightTest, GravityIsHalvedOnlyForTheFirstArcOfAThrow)
{
    struct Case
    {
        bool throwMode;
        int32_t index;
        float gravity;
    };
    const Case cases[] = {{true, 0, 4.905f}, {true, 1, 9.81f}, {false, 0, 9.81f}, {false, 3, 9.81f}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Launch(Vector3(0, 1.5f, 0), 20.0f, 0.0f, 20.0f, c.throwMode, c.index));
        EXPECT_EQ(c.gravity, m_Flight->m_Gravity) << c.throwMode << " " << c.index;
        const float vy = 20.0f * std::sin(20.0f * 0.017453292f);
        EXPECT_NEAR((vy + std::sqrt(vy * vy + 2.0f * c.gravity * 1.48f)) / c.gravity, m_Flight->get_FlightTime(), 1e-4f);
        EXPECT_NEAR(0.02f, m_Flight->get_LandingPoint().y, 1e-4f);
        EXPECT_EQ(m_Flight->get_StartTime() + m_Flight->get_FlightTime(), m_Flight->get_EndTime());
        EXPECT_EQ(c.index, m_Flight->m_Index);
    }
}

TEST_F(BallFlightTest, SolveConvertsAReportedSpeedAndSetsTheLaunchSpeed)
{
    m_Flight->Reset();
    m_Flight->set_Mass(0.145f);
    m_Flight->set_PitchAngle(30.0f);
    m_Flight->set_StartPosition(Vector3(0, 1, 0));
    ASSERT_TRUE(m_Flight->Solve(false, false, 0, 100.0f));
    EXPECT_FLOAT_EQ(BallPhysics::ToFlightSpeed(100.0f), m_Flight->get_Momentum());
    EXPECT_FLOAT_EQ(BallPhysics::ToFlightSpeed(100.0f) / 0.145f, m_Flight->m_LaunchSpeed);
}

TEST_F(BallFlightTest, TheThreeForwardModelsShareTheirHeight)
{
    m_Flight->m_LaunchSpeed = 10.0f;
    m_Flight->m_PitchAngle = 0.0f;
    m_Flight->m_Gravity = 9.81f;
    EXPECT_FLOAT_EQ(10.0f, m_Flight->LocalOffsetAt(1.0f).z) << "free";
    const float height = m_Flight->LocalOffsetAt(1.0f).y;

    m_Flight->m_AirDrag = true;
    m_Flight->m_LinearDrag = 5.0f;
    EXPECT_FLOAT_EQ(7.5f, m_Flight->LocalOffsetAt(1.0f).z) << "linear: mean of 10 and 5";
    EXPECT_FLOAT_EQ(15.0f, m_Flight->LocalOffsetAt(3.0f).z) << "past the stop: h0 t / 2";
    EXPECT_FLOAT_EQ(20.0f, m_Flight->LocalOffsetAt(4.0f).z) << "still growing with t";
    EXPECT_EQ(height, m_Flight->LocalOffsetAt(1.0f).y);

    m_Flight->m_LinearDrag = 0.0f;
    m_Flight->m_DragBase = 0.99997f;
    EXPECT_NEAR(0.870f * 10.0f, m_Flight->LocalOffsetAt(1.0f).z, 0.01f) << "0.99997^10000 is about 0.741";
    EXPECT_EQ(height, m_Flight->LocalOffsetAt(1.0f).y);
    EXPECT_EQ(0.0f, m_Flight->LocalOffsetAt(1.0f).x);
    EXPECT_FLOAT_EQ(-4.905f, height);
}

TEST_F(BallFlightTest, ADownwardLaunchHasANegativeApexAndNeverSinksBelowItsEnd)
{
    AddGround();
    ASSERT_TRUE(Launch(Vector3(0, 2, 0), 15.0f, 0.0f, -10.0f));
    const float vy = 15.0f * std::sin(-10.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(vy / 9.81f, m_Flight->get_ApexTime());
    EXPECT_LT(m_Flight->get_ApexTime(), 0.0f);
    const float end = m_Flight->get_FlightTime();
    EXPECT_FLOAT_EQ(m_Flight->get_LandingPoint().y, m_Flight->PositionAt(end + 1.0f).y) << "clamped to the end height";
    EXPECT_GT(m_Flight->PositionAt(end + 1.0f).z, m_Flight->get_LandingPoint().z) << "still moving forward";
    EXPECT_GT(m_Flight->PositionAt(0.0f).y, m_Flight->get_LandingPoint().y);
}

TEST_F(BallFlightTest, TheCurveTurnsTheHeadingAwayFromZero)
{
    m_Flight->set_Yaw(20.0f);
    m_Flight->SetCurve(true, 10.0f, 0.5f);
    EXPECT_TRUE(m_Flight->m_CurveOn);
    EXPECT_EQ(20.0f, m_Flight->m_CurveFromYaw);
    EXPECT_EQ(30.0f, m_Flight->m_CurveToYaw);
    EXPECT_EQ(0.5f, m_Flight->m_CurveStart);
    m_Flight->set_Yaw(-20.0f);
    m_Flight->SetCurve(true, 10.0f, 0.25f);
    EXPECT_EQ(-30.0f, m_Flight->m_CurveToYaw);
    m_Flight->set_Yaw(5.0f);
    m_Flight->SetCurve(false, 99.0f, 0.9f);
    EXPECT_FALSE(m_Flight->m_CurveOn);
    EXPECT_EQ(5.0f, m_Flight->m_CurveFromYaw);
    EXPECT_EQ(-30.0f, m_Flight->m_CurveToYaw) << "off: the turn is left as it was";
    EXPECT_EQ(0.25f, m_Flight->m_CurveStart);

    // A flat flight of 2 s whose turn starts half-way: the squared fraction
    // of the rest, clamped.
    m_Flight->set_Yaw(20.0f);
    m_Flight->SetCurve(true, 10.0f, 0.5f);
    m_Flight->m_LaunchSpeed = 10.0f;
    m_Flight->m_Gravity = 9.81f;
    m_Flight->m_GroundTime = 2.0f;
    m_Flight->m_ApexTime = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float t;
        float heading;
    };
    for (const Case& c : {Case{0.5f, 0.0f}, Case{1.5f, 22.5f}, Case{2.0f, 30.0f}, Case{3.0f, 30.0f}})
        EXPECT_NEAR(c.heading, BallPhysics::HeadingXZ(Vector3(0, 0, 0), m_Flight->PositionAt(c.t)), 1e-3f) << "t " << c.t;
}

TEST_F(BallFlightTest, TheDistanceTableEndsAtTheStepTimeReached)
{
    m_Flight->m_AirDrag = true;
    m_Flight->m_DragBase = 0.99997f;
    m_Flight->m_LaunchSpeed = 10.0f;
    m_Flight->m_Gravity = 9.81f;
    m_Flight->m_StartPosition = Vector3(1, 5, 1);
    m_Flight->m_FlightTime = 0.25f;
    m_Flight->BuildDistanceTable();
    ASSERT_EQ(4, m_Flight->m_Times->m_Size);
    ASSERT_EQ(4, m_Flight->m_Distances->m_Size);
    const float times[] = {0.0f, 0.1f, 0.2f, 0.3f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(times[i], m_Flight->m_Times->m_Items->Begin()[i], 1e-6f) << i;
    EXPECT_FLOAT_EQ(m_Flight->LocalOffsetAt(0.2f).z, m_Flight->m_Distances->m_Items->Begin()[2]);
    EXPECT_FLOAT_EQ(m_Flight->LocalOffsetAt(0.25f).z, m_Flight->m_Distances->m_Items->Begin()[3]) << "the distance at the flight's end";

    m_Flight->m_AirDrag = false;
    ScriptListClear(m_Flight->m_Times);
    m_Flight->BuildDistanceTable();
    EXPECT_EQ(0, m_Flight->m_Times->m_Size) << "the free model needs no table";
}

TEST_F(BallFlightTest, TimeAtDistanceInEachModel)
{
    AddGround();
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 40.0f, 25.0f));
    EXPECT_FLOAT_EQ(20.0f / (std::cos(25.0f * 0.017453292f) * 30.0f), m_Flight->TimeAtDistance(20.0f)) << "free: closed form";

    m_Flight->m_AirDrag = true;
    m_Flight->m_DragBase = 0.99997f;
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 40.0f, 25.0f));
    const float count = static_cast<float>(m_Flight->m_Times->m_Size);
    EXPECT_NEAR(std::ceil(m_Flight->get_FlightTime() / 0.1f) + 1.0f, count, 1.0f);
    for (float d : {0.5f, 20.0f, 45.0f})
    {
        const float t = m_Flight->TimeAtDistance(d);
        EXPECT_GT(BallFlightTestFlat(Vector3(0, 1, 0), m_Flight->PositionAt(t)), d) << d;
        EXPECT_LE(BallFlightTestFlat(Vector3(0, 1, 0), m_Flight->PositionAt(t - 0.01f)), d) << d << ": the first tenth of a sample past it";
    }
    EXPECT_EQ(m_Flight->get_FlightTime(), m_Flight->TimeAtDistance(1000.0f)) << "beyond the end";
    ScriptListClear(m_Flight->m_Distances);
    ScriptListClear(m_Flight->m_Times);
    EXPECT_EQ(m_Flight->get_FlightTime(), m_Flight->TimeAtDistance(5.0f)) << "no table";
}

TEST_F(BallFlightTest, SweepCastRefinesFromTheCoarseStepStart)
{
    AddGround();
    struct Case
    {
        float pitch;
        float wallZ;
        float wallHeight;
    };
    // The second flight passes over the first wall; its coarse steps are
    // longer than 0.1 s.
    for (const Case& c : {Case{10.0f, 30.0f, 5.0f}, Case{45.0f, 60.0f, 50.0f}})
    {
        ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, c.pitch));
        ASSERT_FALSE(m_Flight->get_SurfaceHit());
        const float duration = m_Flight->get_FlightTime();
        AddWall(c.wallZ, c.wallHeight, 3);
        m_Field.casts.clear();
        BallFlight::SweepHit hit;
        ASSERT_TRUE(m_Flight->SweepCast(duration, BallPhysics::LayerMaskOf(GameLayer::Field), hit)) << c.pitch;
        const float tz = c.wallZ / (30.0f * std::cos(c.pitch * 0.017453292f));
        const float coarse = duration / 20.0f;
        const float coarseStart = std::floor(tz / coarse) * coarse;
        const float fineSteps = std::floor((tz - coarseStart) / 0.1f);
        EXPECT_NEAR(coarseStart + fineSteps * 0.1f, hit.time, 1e-4f) << c.pitch << ": the fine step's start";
        EXPECT_EQ(static_cast<size_t>(std::floor(tz / coarse) + 1 + fineSteps + 1), m_Field.casts.size()) << c.pitch;
        EXPECT_FLOAT_EQ(c.wallZ, hit.point.z);
        EXPECT_EQ(Vector3(0, 0, -1), hit.normal);
        ASSERT_NE(nullptr, hit.surface);
        EXPECT_EQ(3, hit.surface->m_Kind);
        const Vector3 step = m_Flight->PositionAt(hit.time + 0.1f) - m_Flight->PositionAt(hit.time);
        EXPECT_NEAR(step.z, hit.step.z, 1e-4f);
        EXPECT_NEAR(step.y, hit.step.y, 1e-4f);
    }
    BallFlight::SweepHit miss;
    EXPECT_FALSE(m_Flight->SweepCast(1.0f, BallPhysics::LayerMaskOf(GameLayer::Marker), miss));
    EXPECT_EQ(-1.0f, miss.time);
    EXPECT_EQ(nullptr, miss.surface);
    EXPECT_EQ(Vector3(0, 0, 0), miss.point);
    EXPECT_EQ(Vector3(0, 0, 0), miss.step);
}

TEST_F(BallFlightTest, AWallStopsTheArcJustShortOfTheContact)
{
    AddGround();
    AddWall(30.0f, 50.0f, 3, 8);
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 10.0f));
    EXPECT_TRUE(m_Flight->get_SurfaceHit());
    EXPECT_EQ(3, m_Flight->get_LandingKind());
    EXPECT_EQ(8, m_Flight->get_LandingValue());
    EXPECT_FLOAT_EQ(30.0f, m_Flight->get_ContactPoint().z) << "the contact point itself";
    const float h0 = 30.0f * std::cos(10.0f * 0.017453292f);
    EXPECT_NEAR(0.999f * 30.0f / h0, m_Flight->get_FlightTime(), 1e-5f);
    EXPECT_NEAR(0.999f * 30.0f, m_Flight->get_LandingPoint().z, 1e-3f) << "slightly in front of the wall";
    EXPECT_EQ(m_Flight->get_StartTime() + m_Flight->get_FlightTime(), m_Flight->get_EndTime());
    EXPECT_NEAR(1.0f, Vector3::Magnitude(m_Flight->get_ImpactDirection()), 1e-5f);
    EXPECT_GT(m_Flight->get_ImpactDirection().z, 0.9f);
    EXPECT_NEAR(180.0f, std::fabs(m_Flight->get_OutYaw()), 1e-3f) << "straight back off the wall";
    EXPECT_LT(m_Flight->get_OutPitch(), 0.0f) << "falling when it meets the wall";
    EXPECT_LT(m_Flight->get_BounceDirection().z, 0.0f);
}

TEST_F(BallFlightTest, AGroundSurfaceIsSearchedOnlyForBattedBallsAndIsNoSurfaceHit)
{
    // A raised kind-5 ground at 0.5 m: a batted ball meets it, a throw goes
    // down to the ground height.
    m_Field.AddPlane(Vector3(0, 0.5f, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 2));
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 20.0f, 0.0f, 20.0f));
    EXPECT_EQ(5, m_Flight->get_LandingKind());
    EXPECT_EQ(2, m_Flight->get_LandingValue());
    EXPECT_FALSE(m_Flight->get_SurfaceHit());
    EXPECT_NEAR(0.5f, m_Flight->get_ContactPoint().y, 1e-4f);

    m_Field.casts.clear();
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 20.0f, 0.0f, 20.0f, true, 1));
    EXPECT_EQ(10, m_Flight->get_LandingKind());
    EXPECT_NEAR(0.02f, m_Flight->get_LandingPoint().y, 1e-4f);
    EXPECT_EQ(m_Flight->get_LandingPoint(), m_Flight->get_ContactPoint());
    EXPECT_GT(m_Flight->get_OutPitch(), 0.0f) << "a ground bounce goes up";
    EXPECT_NEAR(0.0f, m_Flight->get_OutYaw(), 1e-3f);
    ASSERT_FALSE(m_Field.casts.empty());
    for (const std::string& cast : m_Field.casts)
        EXPECT_NE("0x400", cast.substr(cast.rfind(' ') + 1)) << "a throw never searches the ground layer: " << cast;
}

TEST_F(BallFlightTest, ComputeBounceInItsFourBranches)
{
    Game::BallFlightTuning::get_Instance()->Set(3, 0.5f);
    Game::BallFlightTuning::get_Instance()->Set(4, 2.0f);
    const Vector3 down = Vector3::Normalize(Vector3(0, -1, 1));
    const float w = std::sqrt(0.5f);
    struct Case
    {
        bool tuned;
        bool throwMode;
        bool ground;
        int32_t index;
        float pitch;
        const char* what;
    };
    const float tunedA = w * 0.5f;
    const Case cases[] = {
        {true, false, true, 0, std::atan(std::sqrt(1.0f - tunedA * tunedA) / tunedA) * 57.295776f, "tuned ground, first arc: w x value 3"},
        {true, false, true, 1, 0.0f, "tuned ground, later arc: w x value 4 capped at 1, V = 0"},
        {true, false, false, 0, 45.0f, "tuned, not ground: the reflection"},
        {false, false, true, 0, std::atan(0.8f / 1.25f) * 57.295776f, "plain ground: x 1.25 and x 0.8"},
        {false, true, true, 0, 45.0f, "plain throw: the reflection"},
        {false, false, false, 0, 45.0f, "plain surface: the reflection"},
    };
    for (const Case& c : cases)
    {
        m_Flight->m_TunedBounce = c.tuned;
        m_Flight->m_Index = c.index;
        float pitch = 0.0f;
        float yaw = 0.0f;
        Vector3 bounce;
        m_Flight->ComputeBounce(c.throwMode, c.ground, down, Vector3(3, 0, 3), Vector3(0, 2, 0), pitch, yaw, bounce);
        EXPECT_NEAR(c.pitch, pitch, 1e-3f) << c.what;
        EXPECT_NEAR(0.0f, yaw, 1e-3f) << c.what;
        EXPECT_NEAR(w, bounce.y, 1e-5f) << c.what;
        EXPECT_NEAR(w, bounce.z, 1e-5f) << c.what;
    }
    // w x value 3 at least 1 keeps w when w reaches 1.
    Game::BallFlightTuning::get_Instance()->Set(3, 4.0f);
    m_Flight->m_TunedBounce = true;
    m_Flight->m_Index = 0;
    float pitch = 0.0f;
    float yaw = 0.0f;
    Vector3 bounce;
    m_Flight->ComputeBounce(false, true, Vector3(0, 0, 1), Vector3(0, 0, 0), Vector3(0, 1, 0), pitch, yaw, bounce);
    EXPECT_NEAR(0.0f, pitch, 1e-4f) << "A = w = 1";
    m_Flight->ComputeBounce(false, false, down, Vector3(0, 0, 0), Vector3(0, 0, -1), pitch, yaw, bounce);
    EXPECT_NEAR(-45.0f, pitch, 1e-3f) << "downward after a wall";
    EXPECT_NEAR(180.0f, std::fabs(yaw), 1e-3f);
}

TEST_F(BallFlightTest, AMarkCountsOnlyWhenNothingOfTheFieldLiesInFrontOfIt)
{
    AddGround();
    AddMark(15.0f);
    AddWall(8.0f, 0.5f, 4);
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 10.0f));
    EXPECT_TRUE(m_Flight->get_FirstMark()) << "over the low wall to the mark";
    EXPECT_FLOAT_EQ(15.0f, m_Flight->get_MarkPoint().z);
    const float tz = 15.0f / (30.0f * std::cos(10.0f * 0.017453292f));
    EXPECT_LE(m_Flight->m_MarkTime, tz);
    EXPECT_GT(m_Flight->m_MarkTime + 0.1f, tz);
    EXPECT_FLOAT_EQ(m_Flight->get_StartTime() + m_Flight->m_MarkTime, m_Flight->MarkAbsoluteTime());
    EXPECT_FALSE(m_Flight->get_SurfaceHit());

    AddWall(10.0f, 40.0f, 4);
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 10.0f));
    EXPECT_FALSE(m_Flight->get_FirstMark()) << "a wall in front of the mark";
    EXPECT_TRUE(m_Flight->get_SurfaceHit());
    EXPECT_EQ(4, m_Flight->get_LandingKind());
}

TEST_F(BallFlightTest, NoMarkBeyondTheLanding)
{
    AddGround();
    AddMark(80.0f);
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 10.0f));
    EXPECT_FALSE(m_Flight->get_FirstMark());
}

TEST_F(BallFlightTest, HeightWindowsAndCrossingTimes)
{
    AddGround();
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 20.0f, 0.0f, 30.0f));
    const float end = m_Flight->get_FlightTime();
    const float first = (10.0f - std::sqrt(100.0f - 2.0f * 9.81f * 2.0f)) / 9.81f;
    const float second = (10.0f + std::sqrt(100.0f - 2.0f * 9.81f * 2.0f)) / 9.81f;
    float riseFrom, riseTo, fallFrom, fallTo;
    ASSERT_TRUE(m_Flight->HeightWindows(riseFrom, riseTo, fallFrom, fallTo, 3.0f));
    EXPECT_EQ(0.0f, riseFrom);
    EXPECT_NEAR(first, riseTo, 1e-4f);
    EXPECT_NEAR(second, fallFrom, 1e-4f);
    EXPECT_EQ(end, fallTo);

    ASSERT_TRUE(m_Flight->HeightWindows(riseFrom, riseTo, fallFrom, fallTo, 10.0f)) << "above the apex (about 6.1 m)";
    EXPECT_EQ(0.0f, riseFrom);
    EXPECT_EQ(end, riseTo);
    EXPECT_EQ(0.0f, fallFrom);
    EXPECT_EQ(end, fallTo);

    EXPECT_FALSE(m_Flight->HeightWindows(riseFrom, riseTo, fallFrom, fallTo, 0.5f)) << "below the start: a crossing before the launch";
    EXPECT_EQ(-1.0f, riseFrom);
    EXPECT_EQ(3.4028235e38f, riseTo);
    EXPECT_EQ(-1.0f, fallFrom);
    EXPECT_EQ(3.4028235e38f, fallTo);

    float a, b;
    ASSERT_TRUE(m_Flight->CrossingTimes(a, b, 1.0f, 3.0f));
    EXPECT_NEAR(first, a, 1e-4f);
    EXPECT_NEAR(second, b, 1e-4f);
    ASSERT_TRUE(m_Flight->CrossingTimes(a, b, 1.0f, 10.0f));
    EXPECT_EQ(m_Flight->get_EndTime(), a);
    EXPECT_EQ(0.0f, b);
    ASSERT_TRUE(m_Flight->CrossingTimesStepped(a, b, 3.0f));
    EXPECT_NEAR(first, a, 0.05f);
    EXPECT_GE(a, first);
    EXPECT_NEAR(second, b, 0.05f);
    EXPECT_GE(b, second);
    m_Flight->m_ApexTime = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(m_Flight->CrossingTimes(a, b, 1.0f, 3.0f));
    EXPECT_EQ(-1.0f, a);
    EXPECT_FALSE(m_Flight->CrossingTimesStepped(a, b, 3.0f));

    // A wall ends the arc before it comes back down through 3 m.
    AddWall(26.0f, 50.0f, 3);
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 20.0f, 0.0f, 30.0f));
    ASSERT_LT(m_Flight->get_FlightTime(), second);
    ASSERT_TRUE(m_Flight->HeightWindows(riseFrom, riseTo, fallFrom, fallTo, 3.0f));
    EXPECT_NEAR(first, riseTo, 1e-4f);
    EXPECT_EQ(0.0f, fallFrom);
    EXPECT_NEAR(first, fallTo, 1e-4f);
}

TEST_F(BallFlightTest, ContainsAndTheSmallQueries)
{
    AddGround();
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 20.0f, 0.0f, 30.0f));
    m_Flight->set_StartTime(1.0f);
    m_Flight->set_EndTime(2.0f);
    for (float t : {1.0f, 1.5f, 2.0f})
        EXPECT_TRUE(m_Flight->Contains(t)) << t;
    for (float t : {0.99f, 2.01f})
        EXPECT_FALSE(m_Flight->Contains(t)) << t;
    m_Flight->set_EndTime(1.0f);
    for (float t : {-5.0f, 1.0f, 100.0f})
        EXPECT_TRUE(m_Flight->Contains(t)) << "start equals end: every time " << t;
    m_Flight->m_HasFlight = false;
    EXPECT_FALSE(m_Flight->Contains(1.0f));

    m_Flight->set_EndTime(1.5f);
    EXPECT_FLOAT_EQ(0.5f * 20.0f * std::cos(30.0f * 0.017453292f), m_Flight->HorizontalLength());
    m_Flight->set_EndTime(0.5f);
    EXPECT_EQ(0.0f, m_Flight->HorizontalLength());
    EXPECT_NEAR(20.0f * 0.145f, m_Flight->MomentumAt(0.01f), 0.01f);
    float t = 0.0f;
    const Vector3 point = m_Flight->PointAtHeight(3.0f, t);
    EXPECT_NEAR((10.0f + std::sqrt(100.0f - 2.0f * 9.81f * 2.0f)) / 9.81f, t, 1e-4f) << "the later crossing";
    EXPECT_NEAR(3.0f, point.y, 1e-3f);
    EXPECT_FLOAT_EQ(5.0f, BallFlight::HorizontalGap(Vector3(0, 7, 0), Vector3(3, -2, 4)));
    EXPECT_FLOAT_EQ(9.0f, BallFlight::VerticalGap(Vector3(0, 7, 0), Vector3(3, -2, 4)));
}

TEST_F(BallFlightTest, RaycastSurfaceCountsOnlyCollidersWithASurface)
{
    AddWall(10.0f, 5.0f, 4, 3);
    m_Field.AddBox(Vector3(-100, 0, 5), Vector3(100, 1, 6), 13, m_Field.NewObject(false));
    Vector3 point, normal;
    Game::FieldSurface* surface = nullptr;
    const int32_t field = BallPhysics::LayerMaskOf(GameLayer::Field);
    ASSERT_TRUE(BallFlight::RaycastSurface(field, point, surface, normal, Vector3(0, 2, 0), Vector3(0, 2, 20)));
    EXPECT_FLOAT_EQ(10.0f, point.z);
    ASSERT_NE(nullptr, surface);
    EXPECT_EQ(4, surface->m_Kind);
    EXPECT_FALSE(BallFlight::RaycastSurface(field, point, surface, normal, Vector3(0, 0.5f, 0), Vector3(0, 0.5f, 20))) << "a collider without one";
    EXPECT_EQ(nullptr, surface);
    EXPECT_EQ(Vector3(0, 0, 0), point);
    EXPECT_FALSE(BallFlight::RaycastSurface(field, point, surface, normal, Vector3(0, 2, 0), Vector3(0, 2, 9))) << "no longer than the segment";
}

TEST_F(BallFlightTest, ASecondSolveReusesTheLists)
{
    AddGround();
    m_Flight->m_AirDrag = true;
    m_Flight->m_DragBase = 0.99997f;
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 30.0f));
    const int32_t count = m_Flight->m_Times->m_Size;
    auto* times = m_Flight->m_Times->m_Items;
    auto* distances = m_Flight->m_Distances->m_Items;
    ASSERT_TRUE(Launch(Vector3(0, 1, 0), 30.0f, 0.0f, 30.0f));
    EXPECT_EQ(count, m_Flight->m_Times->m_Size) << "cleared, then filled again";
    EXPECT_EQ(times, m_Flight->m_Times->m_Items);
    EXPECT_EQ(distances, m_Flight->m_Distances->m_Items);
}
}  // namespace
