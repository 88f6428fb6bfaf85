#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/BattedBallPath.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Mathf.h"

namespace BattedBallPathTesting
{
using Game::BallFlight;
using Game::BallPhysics;
using Game::BattedBallPath;
using Game::RollSegment;
using NuvexEngine::Vector3;

std::vector<int32_t>& PathEvents()
{
    static std::vector<int32_t> s_Events;
    return s_Events;
}

// The handler's target: records every event code.
class PathEventLog : public ScriptingObject
{
public:
    void OnEvent(int32_t code) { PathEvents().push_back(code); }
};

// The defence group's foul answers, every question noted.
class PathFoulDefense : public Game::DefenseGroup
{
public:
    bool m_FoulAtFirstBase;
    bool m_FoulLandings;
    std::vector<int32_t>* m_Asked;
    bool IsFoulAt(int32_t index) override
    {
        m_Asked->push_back(index);
        return index < 0 ? m_FoulAtFirstBase : m_FoulLandings;
    }
};

class BattedBallPathTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    BattedBallPath* m_Path = nullptr;
    ScriptingGCHandle m_PathHandle{};

    void SetUp() override
    {
        BallSceneTesting::BallScene::InstallNatives();
        m_Field.Install();
        // The flight tuning is the trajectory builder's, never this path's.
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.5f);
        Game::PlayConstTable::get_Instance()->Set(BattedBallPath::kApexTimeLimitIndex, 30.0f);
        m_Path = ScriptNew<BattedBallPath>();
        m_PathHandle = ScriptingGCHandleNew(m_Path, false);
        PathEvents().clear();
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        ScriptingGCHandleFree(m_PathHandle);
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
        Game::PlayConstTable::get_Instance()->Set(BattedBallPath::kApexTimeLimitIndex, 0.0f);
    }

    void AddGround(int32_t kind = 5) { m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, kind, 2)); }
    // A wall across the field at z, `height` metres high.
    void AddWall(float z, float height, int32_t kind)
    {
        m_Field.AddBox(Vector3(-200, 0, z), Vector3(200, height, z + 1), 13, m_Field.NewObject(true, kind, 7));
    }
    void AddMark(float z) { m_Field.AddBox(Vector3(-200, 0, z), Vector3(200, 60, z + 0.1f), 12, m_Field.NewObject(true, 6, 4)); }

    void Listen()
    {
        auto* log = ScriptNew<PathEventLog>();
        ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<PathEventLog>(), "OnEvent");
        m_Path->set_EventHandler(
            static_cast<Game::TrajectoryEventHandler*>(ScriptingDelegateCreate(ScriptingClassOf<Game::TrajectoryEventHandler>(), log, method)));
    }

    // The preview's launch: reset, then yaw, rotation, mass, angle, start.
    void Launch(Vector3 start, float yaw, float pitch)
    {
        m_Path->Reset();
        m_Path->set_Yaw(yaw);
        m_Path->set_Rotation(BallFlight::YawRotation(yaw));
        m_Path->set_Mass(BallPhysics::BallMass);
        m_Path->set_PitchAngle(pitch);
        m_Path->set_StartPosition(start);
    }
    bool Batted(Vector3 start, float yaw, float pitch, float speed, ScriptingObject* owner = nullptr)
    {
        Launch(start, yaw, pitch);
        return m_Path->Build(owner, false, false, speed);
    }
    // A throw at `speed` m/s, given as momentum.
    bool Thrown(Vector3 start, float yaw, float pitch, float speed)
    {
        Launch(start, yaw, pitch);
        return m_Path->Build(nullptr, true, true, speed * BallPhysics::BallMass);
    }

    int32_t ArcCount()
    {
        int32_t count = 0;
        for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
            count += m_Path->GetFlight(i)->m_HasFlight ? 1 : 0;
        return count;
    }
    int32_t RollCount()
    {
        int32_t count = 0;
        for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
            count += m_Path->GetRoll(i)->m_Valid ? 1 : 0;
        return count;
    }
};

TEST_F(BattedBallPathTest, TheConstructorSetsTheSlowdownAndSegmentsAndResetKeepsSpeedAndTheHit)
{
    EXPECT_TRUE(m_Path->get_SegmentFlag());
    EXPECT_EQ(20.0f, m_Path->m_SlowdownAngleRange);
    EXPECT_EQ(0.92f, m_Path->m_SlowdownFactorNear);
    EXPECT_EQ(0.8f, m_Path->m_SlowdownFactorFar);
    EXPECT_FALSE(m_Path->m_AirDrag);
    EXPECT_EQ(0.99997f, m_Path->m_DragBase);
    EXPECT_EQ(10, m_Path->m_Flights->Length());
    EXPECT_EQ(3, m_Path->m_Rolls->Length());
    EXPECT_EQ(0.0f, m_Path->m_Mass);
    EXPECT_FALSE(m_Path->m_Flying);

    AddGround();
    AddWall(30.0f, 30.0f, 3);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    m_Path->SetCurve(true, 5.0f, 0.5f);
    m_Path->FixedStep(0.5f);
    const float hitTime = m_Path->get_HitTime();
    const float hitMomentum = m_Path->get_HitMomentum();
    ASSERT_GT(hitTime, 0.0f) << "the wall was hit";
    m_Path->Reset();
    EXPECT_EQ(Vector3(0, 0, 0), m_Path->get_StartPosition());
    for (float value : {m_Path->m_Mass, m_Path->m_Yaw, m_Path->m_PitchAngle, m_Path->m_Momentum, m_Path->m_TotalTime, m_Path->m_CurrentTime,
                        m_Path->m_Elapsed, m_Path->m_CurveYaw, m_Path->m_CurveParam})
        EXPECT_EQ(0.0f, value);
    EXPECT_FALSE(m_Path->m_Flying || m_Path->m_FirstLandingPassed || m_Path->m_MarkEventRaised || m_Path->m_ApexEventRaised || m_Path->m_CurveOn);
    EXPECT_EQ(0, ArcCount());
    EXPECT_EQ(0, RollCount());
    EXPECT_EQ(300.0f, m_Path->get_Speed()) << "kept";
    EXPECT_EQ(hitTime, m_Path->get_HitTime()) << "kept";
    EXPECT_EQ(hitMomentum, m_Path->get_HitMomentum()) << "kept";
    EXPECT_EQ(0.99997f, m_Path->m_DragBase) << "no flight tuning is read";
}

TEST_F(BattedBallPathTest, BuildConvertsTheSpeedAndHandsEachArcTheSegmentFlagAndDrag)
{
    AddGround();
    m_Path->m_AirDrag = true;
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    EXPECT_EQ(300.0f, m_Path->get_Speed());
    EXPECT_EQ(BallPhysics::ToFlightSpeed(300.0f), m_Path->m_Momentum);
    EXPECT_EQ(BallPhysics::ToFlightSpeed(300.0f), m_Path->GetFlight(0)->m_Momentum);
    ASSERT_GE(ArcCount(), 2);
    for (int32_t i = 0; i < ArcCount(); ++i)
    {
        BallFlight* arc = m_Path->GetFlight(i);
        EXPECT_TRUE(arc->m_TunedBounce) << i;
        EXPECT_TRUE(arc->m_AirDrag) << i;
        EXPECT_EQ(0.99997f, arc->m_DragBase) << i;
        EXPECT_EQ(-1.0f, arc->m_LinearDrag) << i;
    }

    // A throw flies without the drag model on every arc, with the momentum
    // given.
    ASSERT_TRUE(Thrown(Vector3(0, 1.5f, 0), 30.0f, 5.0f, 30.0f));
    EXPECT_EQ(30.0f * BallPhysics::BallMass, m_Path->m_Momentum);
    EXPECT_EQ(300.0f, m_Path->get_Speed()) << "a momentum leaves the speed as it was";
    ASSERT_GE(ArcCount(), 2);
    for (int32_t i = 0; i < ArcCount(); ++i)
        EXPECT_FALSE(m_Path->GetFlight(i)->m_AirDrag) << i;
    EXPECT_EQ(4.905f, m_Path->GetFlight(0)->m_Gravity) << "the throw's first arc";
}

TEST_F(BattedBallPathTest, AFirstArcThatFailsIsLoggedAndALaterOneEndsThePathWithoutRolls)
{
    AddGround();
    GameLogTesting::Recorder log;
    Launch(Vector3(0, 0.015f, 0), 0.0f, 1.0f);
    EXPECT_FALSE(m_Path->Build(nullptr, true, false, 0.145f));
    EXPECT_FALSE(m_Path->m_Flying);
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"1", "0", "(0.0, 0.0, 0.0)", "0.145"}), log.Entries()[0].args) << "pitch, yaw, position, value";

    // A slowdown that is no number leaves the second arc no momentum.
    m_Path->m_SlowdownFactorNear = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    EXPECT_EQ(1, ArcCount());
    EXPECT_EQ(0, RollCount());
    EXPECT_FALSE(m_Path->GetFlight(1)->m_Solved) << "nothing of the failed arc stays";
    EXPECT_FLOAT_EQ(m_Path->GetFlight(0)->m_EndTime, m_Path->get_TotalTime());
    EXPECT_TRUE(m_Path->m_Flying);
}

TEST_F(BattedBallPathTest, AShallowGroundBounceKeepsTheNearSlowdownOfTheArcsMomentum)
{
    AddGround();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    const int32_t arcs = ArcCount();
    ASSERT_GE(arcs, 3);
    for (int32_t i = 0; i + 1 < arcs; ++i)
    {
        BallFlight* arc = m_Path->GetFlight(i);
        // A ground bounce keeps its heading: a signed angle of 0.
        EXPECT_GE(BallPhysics::SignedAngleXZReversed(arc->m_ImpactDirection, arc->m_BounceDirection), 0.0f) << i;
        EXPECT_FLOAT_EQ(arc->m_Momentum * 0.92f, m_Path->GetFlight(i + 1)->m_Momentum) << "no kind factor: arc " << i;
    }
}

TEST_F(BattedBallPathTest, ABounceTenDegreesOffAGrazedWallKeeps086)
{
    // Heading 5 degrees left of centre into a wall along z at x = -3: the
    // bounce turns the heading by +10 degrees.
    AddGround();
    m_Field.AddBox(Vector3(-4, 0, 0), Vector3(-3, 40, 200), 13, m_Field.NewObject(true, 3, 7));
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), -5.0f, 20.0f, 300.0f));
    BallFlight* first = m_Path->GetFlight(0);
    ASSERT_TRUE(first->m_SurfaceHit);
    ASSERT_NEAR(10.0f, BallPhysics::SignedAngleXZReversed(first->m_ImpactDirection, first->m_BounceDirection), 0.05f);
    const float a = BallPhysics::SignedAngleXZReversed(first->m_ImpactDirection, first->m_BounceDirection);
    EXPECT_FLOAT_EQ(first->m_Momentum * NuvexEngine::Mathf::Lerp(0.92f, 0.8f, a / 20.0f), m_Path->GetFlight(1)->m_Momentum);
    EXPECT_NEAR(first->m_Momentum * 0.86f, m_Path->GetFlight(1)->m_Momentum, first->m_Momentum * 1e-3f);
    EXPECT_EQ(first->m_Momentum, m_Path->get_HitMomentum()) << "the hit keeps the arc's starting momentum";
    EXPECT_FLOAT_EQ(first->m_EndTime, m_Path->get_HitTime());
    EXPECT_TRUE(m_Path->GetFlight(1)->m_FairBefore) << "struck in the fair wedge";
}

TEST_F(BattedBallPathTest, TheAngleBandFactorPicksTheBandByDistanceAndInterpolatesBySignedAngle)
{
    struct Case
    {
        bool wall;
        float angle;
        float f;
        float expected;
    };
    for (const Case& c : {Case{false, 0.0f, 1.0f, 0.98f}, Case{false, 10.0f, 1.0f, 0.98f + (0.84f - 0.98f) * (10.0f / 15.0f)},
                          Case{false, 15.0f, 1.0f, 0.84f}, Case{false, 20.0f, 0.5f, 0.5f * (0.84f + (0.56f - 0.84f) / 3.0f)},
                          Case{false, 45.0f, 1.0f, 0.49f}, Case{false, 89.0f, 1.0f, 0.56f + (0.28f - 0.56f) * (59.0f / 60.0f)},
                          Case{false, 90.0f, 0.7f, 0.7f}, Case{false, -10.0f, 1.0f, 0.98f},  // band by |angle|, lerp clamps the signed one
                          Case{true, 80.0f, 0.8f, 0.84f * 0.8f},                            // d = 10: the first band, its factor clamped at 1
                          Case{true, 60.0f, 1.0f, 0.42f},                                   // d = 30: halfway from 30 to 90
                          Case{true, 100.0f, 0.4f, 0.4f}})                                  // d negative: f kept
        EXPECT_NEAR(c.expected, m_Path->AngleBandFactor(c.wall, c.angle, c.f), 1e-5f) << c.wall << " " << c.angle;
    m_Path->m_AirDrag = true;
    EXPECT_EQ(0.8f, m_Path->AngleBandFactor(true, 80.0f, 0.8f)) << "the drag model skips the angle";
}

TEST_F(BattedBallPathTest, WithoutTheSegmentFlagEveryBounceLosesByItsKind)
{
    struct Case
    {
        int32_t kind;
        float factor;  // 0: p kept
    };
    // Kind -1: the plain ground (no surface kind, 10); the others a wall of
    // the kind in the air.
    for (const Case c : {Case{-1, 0.7f}, Case{0, 0.7f}, Case{1, 0.3f}, Case{2, 0.3f}, Case{3, 0.8f}, Case{4, 0.4f}, Case{5, 0.7f}, Case{7, 0.3f},
                         Case{8, 0.4f}, Case{9, 0.0f}, Case{11, 0.0f}, Case{14, 0.0f}})
    {
        for (bool throwMode : {false, true})
        {
            AnalyticFieldTesting::AnalyticField field;
            field.Install();
            field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, field.NewObject(true, 5, 2));
            if (c.kind >= 0)
                field.AddBox(Vector3(-200, 0, 20), Vector3(200, 40, 21), 13, field.NewObject(true, c.kind, 7));
            const int32_t kind = c.kind >= 0 ? c.kind : BallFlight::kNoSurfaceKind;
            m_Path->Reset();
            m_Path->set_SegmentFlag(false);
            const bool built = throwMode ? Thrown(Vector3(0, 1, 0), 0.0f, 20.0f, 40.0f) : Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f);
            m_Path->set_SegmentFlag(true);
            ASSERT_TRUE(built) << c.kind;
            BallFlight* first = m_Path->GetFlight(0);
            BallFlight* second = m_Path->GetFlight(1);
            ASSERT_TRUE(second->m_HasFlight) << c.kind;
            ASSERT_EQ(kind, first->m_LandingKind);
            EXPECT_FALSE(first->m_TunedBounce);
            const float landing = first->MomentumAt(first->m_FlightTime);
            float expected = landing;
            if (c.factor > 0.0f)
                expected = throwMode ? landing * c.factor : landing * m_Path->AngleBandFactor(kind == 3 || kind == 4, first->m_OutPitch, c.factor);
            EXPECT_FLOAT_EQ(expected, second->m_Momentum) << "kind " << kind << (throwMode ? " throw" : " batted");
            field.Uninstall();
        }
    }
    m_Field.Install();
}

TEST_F(BattedBallPathTest, RollsDecelerateAtAFixedRateAndKeepTheirKindsShareAtAWall)
{
    // Ground balls: launched downwards from the ground, nothing flies and
    // the rolls take the whole launch.
    AddGround();
    AddWall(45.0f, 3.0f, 4);
    ASSERT_TRUE(Batted(Vector3(0, 0.01f, 0), 0.0f, -10.0f, 300.0f));
    EXPECT_EQ(0, ArcCount());
    ASSERT_GE(RollCount(), 2);
    RollSegment* first = m_Path->GetRoll(0);
    EXPECT_FLOAT_EQ(BallPhysics::ToFlightSpeed(300.0f), first->m_MomentumIn);
    EXPECT_EQ(-3.0f, first->m_Deceleration) << "a batted ball's fixed rate";
    ASSERT_TRUE(first->m_Hit) << "it rolls into the wall";
    EXPECT_EQ(4, first->m_HitKind);
    RollSegment* back = m_Path->GetRoll(1);
    EXPECT_FLOAT_EQ(first->m_MomentumOut * 0.55f, back->m_MomentumIn);
    EXPECT_FLOAT_EQ(std::max(-3.0f, -back->m_MomentumIn), back->m_Deceleration) << "limited by minus the momentum";
    EXPECT_EQ(first->m_MomentumOut, m_Path->get_HitMomentum());
    EXPECT_FLOAT_EQ(first->m_EndTime, m_Path->get_HitTime());
    EXPECT_TRUE(back->m_Fair) << "the wall was struck in the fair wedge";
    float t = 0.0f;
    for (int32_t k = 0; k < RollCount(); ++k)
        t = m_Path->GetRoll(k)->m_EndTime;
    EXPECT_FLOAT_EQ(t, m_Path->get_TotalTime());

    ASSERT_TRUE(Thrown(Vector3(0, 0.01f, 0), 0.0f, -10.0f, 20.0f));
    ASSERT_GE(RollCount(), 1);
    EXPECT_EQ(-1.0f, m_Path->GetRoll(0)->m_Deceleration) << "a throw's fixed rate";

    Launch(Vector3(0, 0.01f, 0), 0.0f, -10.0f);
    m_Path->set_SegmentFlag(false);
    ASSERT_TRUE(m_Path->Build(nullptr, false, false, 300.0f));
    ASSERT_GE(RollCount(), 1);
    EXPECT_FLOAT_EQ(-BallPhysics::ToFlightSpeed(300.0f), m_Path->GetRoll(0)->m_Deceleration) << "without the flag: minus the momentum";
}

TEST_F(BattedBallPathTest, FoulMarksFollowTheFirstOutsideLandingWhenItIsNotTheFirstArc)
{
    std::vector<int32_t> asked;
    auto* controller = ScriptNew<Game::MatchController>();
    auto* defense = ScriptNew<PathFoulDefense>();
    defense->m_Asked = &asked;
    controller->m_Defense = defense;
    AddGround();
    AddMark(30.0f);

    defense->m_FoulAtFirstBase = true;
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f, controller));
    EXPECT_EQ((std::vector<int32_t>{-1}), asked);
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
        EXPECT_FALSE(m_Path->GetFlight(i)->m_FirstMark) << i;

    // Out at 60 degrees; a low fence of the field layer beyond the first
    // landing: a later arc lands outside and takes the second mark.
    defense->m_FoulAtFirstBase = false;
    defense->m_FoulLandings = true;
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 60.0f, 20.0f, 300.0f, controller));
    const float firstX = m_Path->GetFlight(0)->m_LandingPoint.x;
    ASSERT_GT(m_Path->GetFlight(0)->m_OutYaw, 45.0f);
    m_Field.AddBox(Vector3(firstX + 1.0f, 0, -200), Vector3(firstX + 2.0f, 0.3f, 200), 13, m_Field.NewObject(true, 3, 1));
    asked.clear();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 60.0f, 20.0f, 300.0f, controller));
    int32_t outside = -1;
    for (int32_t j = 0; j < ArcCount() && outside < 0; ++j)
        if (!Game::MatchRandom::IsInsideFieldFromProbe(m_Path->GetFlight(j)->m_LandingPoint))
            outside = j;
    ASSERT_GE(outside, 1) << "the first arc lands inside, a later one outside";
    EXPECT_EQ((std::vector<int32_t>{-1, 1}), asked) << "the first foul answer is enough";
    for (int32_t j = 0; j < BallPhysics::FlightSegmentCount; ++j)
        EXPECT_EQ(j == outside, m_Path->GetFlight(j)->m_SecondMark) << j;

    // The first arc itself lands outside: nothing is marked (a later arc
    // outside too does not count).
    m_Field.Uninstall();
    m_Field.Install();
    AddGround();
    m_Field.AddBox(Vector3(firstX - 2.0f, 0, -200), Vector3(firstX - 1.0f, 0.3f, 200), 13, m_Field.NewObject(true, 3, 1));
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 60.0f, 20.0f, 300.0f, controller));
    ASSERT_FALSE(Game::MatchRandom::IsInsideFieldFromProbe(m_Path->GetFlight(0)->m_LandingPoint));
    ASSERT_GE(ArcCount(), 2);
    ASSERT_FALSE(Game::MatchRandom::IsInsideFieldFromProbe(m_Path->GetFlight(1)->m_LandingPoint));
    int32_t index = -1;
    EXPECT_FALSE(m_Path->TryGetSecondMarkIndex(index));

    // Foul nowhere: nothing either.
    defense->m_FoulLandings = false;
    m_Field.Uninstall();
    m_Field.Install();
    AddGround();
    m_Field.AddBox(Vector3(firstX + 1.0f, 0, -200), Vector3(firstX + 2.0f, 0.3f, 200), 13, m_Field.NewObject(true, 3, 1));
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 60.0f, 20.0f, 300.0f, controller));
    EXPECT_FALSE(m_Path->TryGetSecondMarkIndex(index));
}

TEST_F(BattedBallPathTest, EventsComeThroughCheckEventsAndCheckMarkEventOnceEach)
{
    AddGround();
    AddMark(30.0f);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    BallFlight* first = m_Path->GetFlight(0);
    ASSERT_TRUE(first->m_FirstMark);
    EXPECT_FALSE(m_Path->CheckMarkEvent(first->m_EndTime)) << "no handler: not raised";
    Listen();
    m_Path->CheckEvents(0.0f);
    EXPECT_TRUE(PathEvents().empty()) << "before the apex and the first landing";
    m_Path->CheckEvents(first->m_ApexTime);
    EXPECT_EQ((std::vector<int32_t>{3}), PathEvents()) << "the apex comes before the landing";
    EXPECT_FALSE(m_Path->CheckMarkEvent(first->m_EndTime - 0.01f));
    EXPECT_TRUE(m_Path->CheckMarkEvent(first->m_EndTime)) << "arc 0's mark fires at its end";
    EXPECT_FALSE(m_Path->CheckMarkEvent(first->m_EndTime + 1.0f)) << "once";
    m_Path->CheckEvents(first->m_EndTime);
    m_Path->CheckEvents(first->m_EndTime + 1.0f);
    EXPECT_EQ((std::vector<int32_t>{3, 2, 0}), PathEvents());
}

TEST_F(BattedBallPathTest, AStepCrossingTheEndAsTheMarkFiresStaysFlyingAndTheNextFinishes)
{
    AddGround();
    AddMark(30.0f);
    // One arc only, marked on the way.
    m_Path->m_SlowdownFactorNear = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    ASSERT_EQ(1, ArcCount());
    ASSERT_TRUE(m_Path->GetFlight(0)->m_FirstMark);
    Listen();
    m_Path->FixedStep(m_Path->get_TotalTime() - 0.01f);
    EXPECT_EQ((std::vector<int32_t>{3}), PathEvents());
    m_Path->FixedStep(0.02f);
    EXPECT_EQ((std::vector<int32_t>{3, 2}), PathEvents());
    EXPECT_TRUE(m_Path->m_Flying);
    m_Path->FixedStep(0.02f);
    EXPECT_EQ((std::vector<int32_t>{3, 2, 0, 1}), PathEvents());
    EXPECT_FALSE(m_Path->m_Flying);
    EXPECT_EQ(m_Path->PositionAt(m_Path->get_TotalTime()), BallSceneTesting::BallScene::FallbackPosition()) << "placed at the end";
}

TEST_F(BattedBallPathTest, QueriesAnswerFromItsOwnSegments)
{
    AddGround();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 10.0f, 20.0f, 300.0f));
    BallFlight* first = m_Path->GetFlight(0);
    int32_t index = -1;
    EXPECT_TRUE(m_Path->TryGetFlightIndexAt(first->m_EndTime * 0.5f, index));
    EXPECT_EQ(0, index);
    EXPECT_EQ(first->PositionAt(0.3f), m_Path->PositionAt(0.3f));
    EXPECT_EQ(first->m_LandingPoint, m_Path->GetLandingPoint(0));
    EXPECT_TRUE(m_Path->IsInFlightAt(0.1f));
    EXPECT_EQ(Vector3(0, 0, 0), m_Path->PositionAt(-1.0f));
    const float total = m_Path->get_TotalTime();
    EXPECT_EQ(m_Path->PositionAt(total), m_Path->PositionAt(total + 3.0f));
    EXPECT_GT(m_Path->TimeAtPathDistance(20.0f), 0.0f);
}
}  // namespace BattedBallPathTesting

NUVEX_SCRIPT_CLASS(BattedBallPathTesting::PathEventLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, "BattedBallPathTesting", "PathEventLog");
NUVEX_SCRIPT_METHOD(BattedBallPathTesting::PathEventLog, OnEvent);
NUVEX_SCRIPT_CLASS(BattedBallPathTesting::PathFoulDefense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "BattedBallPathTesting", "PathFoulDefense");
