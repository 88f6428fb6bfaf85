#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace TrajectoryTesting
{
using Game::BallFlight;
using Game::RollSegment;
using Game::TrajectoryBuilder;
using NuvexEngine::Vector3;

std::vector<int32_t>& Events()
{
    static std::vector<int32_t> s_Events;
    return s_Events;
}

// The handler's target: records every event code.
class EventLog : public ScriptingObject
{
public:
    void OnEvent(int32_t code) { Events().push_back(code); }
};

// The defence group's foul answers: at first base's distance (-1) and per
// flight index, with every question noted.
class FoulDefense : public Game::DefenseGroup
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

constexpr float kTuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};

class TrajectoryBuilderTest : public ::testing::Test
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    TrajectoryBuilder* m_Path = nullptr;
    ScriptingGCHandle m_PathHandle{};

    void SetUp() override
    {
        BallSceneTesting::BallScene::InstallNatives();
        m_Field.Install();
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, kTuning[i]);
        Game::PlayConstTable::get_Instance()->Set(TrajectoryBuilder::kApexTimeLimitIndex, 30.0f);
        m_Path = ScriptNew<TrajectoryBuilder>();
        m_PathHandle = ScriptingGCHandleNew(m_Path, false);
        Events().clear();
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        ScriptingGCHandleFree(m_PathHandle);
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
        Game::PlayConstTable::get_Instance()->Set(TrajectoryBuilder::kApexTimeLimitIndex, 0.0f);
    }

    void AddGround() { m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 2)); }
    // A wall across the field at z, `height` metres high.
    void AddWall(float z, float height, int32_t kind)
    {
        m_Field.AddBox(Vector3(-200, 0, z), Vector3(200, height, z + 1), 13, m_Field.NewObject(true, kind, 7));
    }
    void AddMark(float z) { m_Field.AddBox(Vector3(-200, 0, z), Vector3(200, 60, z + 0.1f), 12, m_Field.NewObject(true, 6, 4)); }

    void Listen()
    {
        auto* log = ScriptNew<EventLog>();
        ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<EventLog>(), "OnEvent");
        m_Path->set_EventHandler(
            static_cast<Game::TrajectoryEventHandler*>(ScriptingDelegateCreate(ScriptingClassOf<Game::TrajectoryEventHandler>(), log, method)));
    }

    // A batted launch at a reported speed.
    bool Batted(Vector3 start, float yaw, float pitch, float speed, ScriptingObject* owner = nullptr)
    {
        m_Path->Reset();
        m_Path->set_Mass(Game::BallPhysics::BallMass);
        m_Path->set_Yaw(yaw);
        m_Path->set_Rotation(BallFlight::YawRotation(yaw));
        m_Path->set_PitchAngle(pitch);
        m_Path->set_StartPosition(start);
        return m_Path->Build(owner, false, false, speed);
    }
    // A throw at `speed` m/s.
    bool Thrown(Vector3 start, float yaw, float pitch, float speed)
    {
        m_Path->Reset();
        m_Path->set_Mass(Game::BallPhysics::BallMass);
        m_Path->set_Yaw(yaw);
        m_Path->set_Rotation(BallFlight::YawRotation(yaw));
        m_Path->set_PitchAngle(pitch);
        m_Path->set_StartPosition(start);
        return m_Path->Build(nullptr, true, true, speed * Game::BallPhysics::BallMass);
    }

    int32_t ArcCount()
    {
        int32_t count = 0;
        for (int32_t i = 0; i < Game::BallPhysics::FlightSegmentCount; ++i)
            count += m_Path->GetFlight(i)->m_HasFlight ? 1 : 0;
        return count;
    }
    int32_t RollCount()
    {
        int32_t count = 0;
        for (int32_t i = 0; i < Game::BallPhysics::RollSegmentCount; ++i)
            count += m_Path->GetRoll(i)->m_Valid ? 1 : 0;
        return count;
    }
    // Steps of dt until the playback ends (or a bound is reached).
    void PlayToEnd(float dt)
    {
        for (int i = 0; i < 100000 && m_Path->m_Flying; ++i)
            m_Path->FixedStep(dt);
    }
};

// The fly ball of these tests: 300 on the reported scale at 20 degrees from
// 1 m, straight out. It lands near 61 m, bounces six more times and rolls
// into a kind-4 wall at 73.5 m, then rolls back.
TEST_F(TrajectoryBuilderTest, ResetClearsTheLaunchAndKeepsSpeedHitAndBounceAngle)
{
    AddGround();
    AddWall(73.5f, 3.0f, 4);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    m_Path->SetCurve(true, 5.0f, 0.5f);
    m_Path->FixedStep(0.5f);
    const float hitTime = m_Path->get_HitTime();
    const float hitMomentum = m_Path->get_HitMomentum();
    ASSERT_GT(hitTime, 0.0f) << "the wall was hit";
    Game::BallFlightTuning::get_Instance()->Set(0, 0.5f);
    Game::BallFlightTuning::get_Instance()->Set(5, 0.9f);
    m_Path->Reset();

    EXPECT_EQ(Vector3(0, 0, 0), m_Path->get_StartPosition());
    for (float value : {m_Path->m_Mass, m_Path->m_Yaw, m_Path->m_PitchAngle, m_Path->m_Momentum, m_Path->m_TotalTime, m_Path->m_CurrentTime,
                        m_Path->m_Elapsed, m_Path->m_CurveYaw, m_Path->m_CurveParam})
        EXPECT_EQ(0.0f, value);
    EXPECT_FALSE(m_Path->m_Flying || m_Path->m_FirstLandingPassed || m_Path->m_MarkEventRaised || m_Path->m_ApexEventRaised || m_Path->m_CurveOn);
    EXPECT_TRUE(m_Path->m_Rotation == NuvexEngine::Quaternion::get_identity());
    EXPECT_EQ(0, ArcCount());
    EXPECT_EQ(0, RollCount());
    EXPECT_EQ(300.0f, m_Path->get_Speed()) << "kept";
    EXPECT_EQ(hitTime, m_Path->get_HitTime()) << "kept";
    EXPECT_EQ(hitMomentum, m_Path->get_HitMomentum()) << "kept";
    EXPECT_EQ(1.2f, m_Path->m_BounceAngle) << "only a build reloads the bounce angle";
    EXPECT_EQ(0.5f, m_Path->m_DragBase) << "the drag and restitutions are reloaded";
    EXPECT_EQ(8.0f, m_Path->m_ThrowDrag);
    EXPECT_EQ(0.5f, m_Path->m_RestitutionLow);
    EXPECT_EQ(0.7f, m_Path->m_RestitutionHigh);
}

TEST_F(TrajectoryBuilderTest, AFlyBallLandsBouncesAndRollsIntoTheWallInOneChainOfTime)
{
    AddGround();
    AddWall(73.5f, 3.0f, 4);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    const int32_t arcs = ArcCount();
    EXPECT_GE(arcs, 3) << "it lands and bounces";
    ASSERT_EQ(2, RollCount()) << "it rolls into the wall and back";
    EXPECT_EQ(2.71f * 300.0f / 160.0f, m_Path->m_Momentum);
    float t = 0.0f;
    Vector3 at = Vector3(0, 1, 0);
    for (int32_t i = 0; i < arcs; ++i)
    {
        BallFlight* arc = m_Path->GetFlight(i);
        EXPECT_FLOAT_EQ(t, arc->m_StartTime) << "arc " << i;
        EXPECT_EQ(at, arc->m_StartPosition) << "arc " << i;
        EXPECT_EQ(-1.0f, arc->m_LinearDrag) << "no linear drag for a batted ball";
        EXPECT_EQ(kTuning[0], arc->m_DragBase);
        t = arc->m_EndTime;
        at = arc->m_LandingPoint;
    }
    for (int32_t k = 0; k < 2; ++k)
    {
        RollSegment* roll = m_Path->GetRoll(k);
        EXPECT_FLOAT_EQ(t, roll->m_StartTime) << "roll " << k;
        EXPECT_EQ(at, roll->m_StartPosition) << "roll " << k;
        EXPECT_FLOAT_EQ(-roll->m_MomentumIn, roll->m_Deceleration) << "the deceleration is minus the momentum";
        t = roll->m_EndTime;
        at = roll->m_EndPosition;
    }
    RollSegment* first = m_Path->GetRoll(0);
    RollSegment* back = m_Path->GetRoll(1);
    EXPECT_TRUE(first->m_Hit);
    EXPECT_FLOAT_EQ(first->m_MomentumOut * Game::BallPhysics::RollBounceFactorKind3And4, back->m_MomentumIn);
    EXPECT_FLOAT_EQ(first->m_EndTime, m_Path->get_HitTime());
    EXPECT_EQ(first->m_MomentumOut, m_Path->get_HitMomentum());
    EXPECT_FALSE(first->m_Fair) << "nothing fair before the wall";
    EXPECT_TRUE(back->m_Fair) << "the wall was struck in the fair wedge";
    EXPECT_TRUE(m_Path->WasFair());
    EXPECT_FLOAT_EQ(t, m_Path->get_TotalTime());
    EXPECT_TRUE(m_Path->m_Flying);
    EXPECT_EQ(0.0f, m_Path->get_CurrentTime());
    EXPECT_EQ(at, m_Path->PositionAt(m_Path->get_TotalTime() + 5.0f)) << "after the end: the end point";
    EXPECT_EQ(Vector3(0, 0, 0), m_Path->PositionAt(-0.1f)) << "before the start";
    EXPECT_EQ(m_Path->GetRoll(1)->PositionAt(0.5f), m_Path->PositionAt(back->m_StartTime + 0.5f));
}

TEST_F(TrajectoryBuilderTest, ARollStrikingAWallKeepsItsKindsShareOfTheMomentum)
{
    struct Case
    {
        int32_t kind;
        float factor;
    };
    for (const Case c : {Case{3, 0.55f}, Case{4, 0.55f}, Case{1, 0.85f}, Case{7, 0.85f}})
    {
        AnalyticFieldTesting::AnalyticField field;
        field.Install();
        field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, field.NewObject(true, 5, 2));
        field.AddBox(Vector3(-200, 0, 73.5f), Vector3(200, 3, 74.5f), 13, field.NewObject(true, c.kind, 7));
        ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f)) << c.kind;
        RollSegment* first = m_Path->GetRoll(0);
        ASSERT_TRUE(first->m_Hit) << c.kind;
        EXPECT_EQ(c.kind, first->m_HitKind);
        EXPECT_FLOAT_EQ(first->m_MomentumOut * c.factor, m_Path->GetRoll(1)->m_MomentumIn) << c.kind;
        field.Uninstall();
    }
    m_Field.Install();
}

TEST_F(TrajectoryBuilderTest, TheBounceKeepsTheRestitutionOfItsAngleAndAWallHitKeeps065)
{
    AddGround();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    EXPECT_EQ(-1.0f, m_Path->get_HitTime()) << "no surface was hit";
    for (int32_t i = 0; i + 1 < ArcCount(); ++i)
    {
        BallFlight* arc = m_Path->GetFlight(i);
        const float c = Vector3::Dot(arc->m_ImpactDirection, arc->m_BounceDirection);
        const float s = (c + 1.0f) * 0.5f;
        const float r = std::tan(s * kTuning[5]) / std::tan(kTuning[5]) * 1.03f;
        const float e = NuvexEngine::Mathf::Lerp(kTuning[1], kTuning[2], r);
        EXPECT_FLOAT_EQ(arc->MomentumAt(arc->m_FlightTime) * e, m_Path->GetFlight(i + 1)->m_Momentum) << "arc " << i;
    }

    // A wall in the air: the first arc ends on it.
    AddWall(30.0f, 30.0f, 3);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    BallFlight* first = m_Path->GetFlight(0);
    ASSERT_TRUE(first->m_SurfaceHit);
    EXPECT_FLOAT_EQ(first->MomentumAt(first->m_FlightTime) * TrajectoryBuilder::kSurfaceRestitution, m_Path->GetFlight(1)->m_Momentum);
    EXPECT_TRUE(m_Path->GetFlight(1)->m_FairBefore) << "a surface struck in the fair wedge makes the ball fair";
    EXPECT_FALSE(first->m_FairBefore);
    Vector3 point;
    int32_t index = 0;
    EXPECT_TRUE(m_Path->TryGetFirstHit(point, index));
    EXPECT_EQ(0, index);
    EXPECT_EQ(first->m_LandingPoint, point);
}

TEST_F(TrajectoryBuilderTest, ABallTooSlowToFlyRollsFromItsStartWithTheHighRestitution)
{
    AddGround();
    const float momentum = 3.0f * Game::BallPhysics::BallMass;
    m_Path->Reset();
    m_Path->set_Mass(Game::BallPhysics::BallMass);
    m_Path->set_Yaw(25.0f);
    m_Path->set_Rotation(BallFlight::YawRotation(25.0f));
    m_Path->set_StartPosition(Vector3(3, 0.01f, 4));
    ASSERT_TRUE(m_Path->Build(nullptr, true, false, momentum));
    EXPECT_EQ(0, ArcCount()) << "the arc that cannot fly is cleared";
    ASSERT_EQ(1, RollCount());
    RollSegment* roll = m_Path->GetRoll(0);
    EXPECT_FLOAT_EQ(momentum * kTuning[2], roll->m_MomentumIn);
    EXPECT_EQ(Vector3(3, 0.01f, 4), roll->m_StartPosition);
    EXPECT_EQ(0.0f, roll->m_StartTime);
    EXPECT_FLOAT_EQ(roll->m_EndTime, m_Path->get_TotalTime());
    EXPECT_FALSE(m_Path->IsInFlightAt(0.1f));
    EXPECT_EQ(roll->PositionAt(0.1f), m_Path->PositionAt(0.1f));
}

TEST_F(TrajectoryBuilderTest, ALaterArcThatCannotBeSolvedEndsThePathWithoutRolls)
{
    AddGround();
    // A bounce angle of 0 makes the restitution not a number: the second
    // arc has no usable momentum.
    Game::BallFlightTuning::get_Instance()->Set(5, 0.0f);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    EXPECT_EQ(1, ArcCount());
    EXPECT_EQ(0, RollCount());
    EXPECT_FLOAT_EQ(m_Path->GetFlight(0)->m_EndTime, m_Path->get_TotalTime());
    EXPECT_FALSE(m_Path->GetFlight(1)->m_Solved) << "nothing of the failed arc stays";
}

TEST_F(TrajectoryBuilderTest, TheFirstArcOfAThrowTakesTheThrowDragAndHalfGravity)
{
    AddGround();
    ASSERT_TRUE(Thrown(Vector3(0, 1.5f, 0), 30.0f, 5.0f, 30.0f));
    BallFlight* first = m_Path->GetFlight(0);
    EXPECT_EQ(kTuning[6], first->m_LinearDrag);
    EXPECT_EQ(4.905f, first->m_Gravity);
    ASSERT_GE(ArcCount(), 2);
    EXPECT_EQ(-1.0f, m_Path->GetFlight(1)->m_LinearDrag);
    EXPECT_EQ(kTuning[0], m_Path->GetFlight(1)->m_DragBase);
    EXPECT_EQ(9.81f, m_Path->GetFlight(1)->m_Gravity);
    EXPECT_EQ(30.0f * Game::BallPhysics::BallMass, m_Path->m_Momentum) << "given as momentum";

    // The first arc cannot be solved: the build fails at once.
    m_Path->Reset();
    m_Path->set_Mass(Game::BallPhysics::BallMass);
    m_Path->set_PitchAngle(1.0f);
    m_Path->set_StartPosition(Vector3(0, 0.015f, 0));
    EXPECT_FALSE(m_Path->Build(nullptr, true, false, 0.145f));
    EXPECT_FALSE(m_Path->m_Flying);
}

TEST_F(TrajectoryBuilderTest, ABallStillFlyingAfterTenArcsRollsOn)
{
    AddGround();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 35.0f, 5200.0f));
    EXPECT_EQ(10, ArcCount());
    EXPECT_GE(RollCount(), 1);
    EXPECT_EQ(m_Path->GetFlight(9)->m_LandingPoint, m_Path->GetRoll(0)->m_StartPosition);
}

TEST_F(TrajectoryBuilderTest, PlaybackRaisesEachEventOnceAndMovesTheBall)
{
    AddGround();
    AddWall(73.5f, 3.0f, 4);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    Listen();
    BallFlight* first = m_Path->GetFlight(0);
    float lastApexStep = -1.0f;
    float landingStep = -1.0f;
    for (int i = 0; i < 100000 && m_Path->m_Flying; ++i)
    {
        const size_t before = Events().size();
        m_Path->FixedStep(0.02f);
        if (m_Path->m_Flying)
            EXPECT_EQ(m_Path->PositionAt(m_Path->get_CurrentTime()), BallSceneTesting::BallScene::FallbackPosition());
        for (size_t k = before; k < Events().size(); ++k)
        {
            if (Events()[k] == 3)
                lastApexStep = m_Path->get_CurrentTime();
            if (Events()[k] == 0)
                landingStep = m_Path->get_CurrentTime();
        }
    }
    EXPECT_EQ((std::vector<int32_t>{3, 0, 1}), Events());
    EXPECT_GE(lastApexStep, first->m_ApexTime);
    EXPECT_LT(lastApexStep - 0.02f, first->m_ApexTime) << "on the step that reaches the apex";
    EXPECT_GE(landingStep, first->m_EndTime);
    EXPECT_LT(landingStep - 0.02f, first->m_EndTime);
    EXPECT_EQ(m_Path->PositionAt(m_Path->get_TotalTime()), BallSceneTesting::BallScene::FallbackPosition()) << "placed at the end";
    EXPECT_TRUE(m_Path->get_FirstLandingPassed());

    const float elapsed = m_Path->get_Elapsed();
    m_Path->FixedStep(0.02f);
    EXPECT_EQ((std::vector<int32_t>{3, 0, 1}), Events()) << "nothing after the end";
    EXPECT_FLOAT_EQ(elapsed + 0.02f, m_Path->get_Elapsed()) << "counted flying or not";
}

TEST_F(TrajectoryBuilderTest, AtExactlyTheTotalTimeTheBallIsPlacedAndTheNextStepFinishes)
{
    AddGround();
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    Listen();
    const float total = m_Path->get_TotalTime();
    m_Path->FixedStep(total);
    EXPECT_TRUE(m_Path->m_Flying);
    EXPECT_EQ((std::vector<int32_t>{0, 3}), Events()) << "landing and apex passed on the one step; not finished";
    EXPECT_EQ(m_Path->PositionAt(total), BallSceneTesting::BallScene::FallbackPosition());
    m_Path->FixedStep(0.02f);
    EXPECT_FALSE(m_Path->m_Flying);
    EXPECT_EQ((std::vector<int32_t>{0, 3, 1}), Events());
}

TEST_F(TrajectoryBuilderTest, WithoutAHandlerNothingIsRaisedAndTheMarkStaysUnraised)
{
    AddGround();
    AddMark(30.0f);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    ASSERT_TRUE(m_Path->GetFlight(0)->m_FirstMark);
    PlayToEnd(0.02f);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(m_Path->m_FirstLandingPassed) << "the landing is noted all the same";
    EXPECT_TRUE(m_Path->m_ApexEventRaised);
    EXPECT_FALSE(m_Path->m_MarkEventRaised);
}

TEST_F(TrajectoryBuilderTest, TheTimeLimitRaisesEvent3BeforeTheApex)
{
    AddGround();
    Game::PlayConstTable::get_Instance()->Set(TrajectoryBuilder::kApexTimeLimitIndex, 0.05f);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    ASSERT_GT(m_Path->GetFlight(0)->m_ApexTime, 0.2f);
    Listen();
    m_Path->FixedStep(0.02f);
    m_Path->FixedStep(0.02f);
    EXPECT_TRUE(Events().empty());
    m_Path->FixedStep(0.02f);
    EXPECT_EQ((std::vector<int32_t>{3}), Events());
}

TEST_F(TrajectoryBuilderTest, TheMarkPassedOnTheLastStepDelaysTheEndByAStep)
{
    AddGround();
    AddMark(30.0f);
    // One arc only (see ALaterArcThatCannotBeSolved...), marked on the way.
    Game::BallFlightTuning::get_Instance()->Set(5, 0.0f);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    ASSERT_EQ(1, ArcCount());
    ASSERT_TRUE(m_Path->GetFlight(0)->m_FirstMark);
    Listen();
    m_Path->FixedStep(m_Path->get_TotalTime() - 0.01f);
    EXPECT_EQ((std::vector<int32_t>{3}), Events());
    m_Path->FixedStep(0.02f);
    EXPECT_EQ((std::vector<int32_t>{3, 2}), Events()) << "the mark first; the end waits";
    EXPECT_TRUE(m_Path->m_Flying);
    EXPECT_FALSE(m_Path->m_FirstLandingPassed) << "the other checks wait too";
    m_Path->FixedStep(0.02f);
    EXPECT_EQ((std::vector<int32_t>{3, 2, 0, 1}), Events());
    EXPECT_FALSE(m_Path->m_Flying);
}

TEST_F(TrajectoryBuilderTest, ASecondArcsMarkBecomesTheFirstArcsAfterAWall)
{
    AddGround();
    AddWall(20.0f, 20.0f, 3);
    AddMark(10.0f);
    ASSERT_TRUE(Batted(Vector3(0, 1, 12), 0.0f, 20.0f, 200.0f));
    BallFlight* first = m_Path->GetFlight(0);
    BallFlight* second = m_Path->GetFlight(1);
    ASSERT_EQ(3, first->m_LandingKind);
    ASSERT_TRUE(second->m_FirstMark) << "the ball comes back over the mark";
    EXPECT_TRUE(first->m_FirstMark);
    EXPECT_FLOAT_EQ(second->m_StartTime + second->m_MarkTime, first->m_MarkTime);
    int32_t index = -1;
    EXPECT_TRUE(m_Path->TryGetFirstMarkIndex(index));
    EXPECT_EQ(0, index);
    EXPECT_FLOAT_EQ(first->m_MarkTime, m_Path->GetFirstMarkTime());

    // Without the wall's kind nothing moves to the first arc.
    m_Field.Uninstall();
    AnalyticFieldTesting::AnalyticField field;
    field.Install();
    field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, field.NewObject(true, 5, 2));
    field.AddBox(Vector3(-200, 0, 20), Vector3(200, 20, 21), 13, field.NewObject(true, 7, 7));
    field.AddBox(Vector3(-200, 0, 10), Vector3(200, 60, 10.1f), 12, field.NewObject(true, 6, 4));
    ASSERT_TRUE(Batted(Vector3(0, 1, 12), 0.0f, 20.0f, 200.0f));
    ASSERT_TRUE(m_Path->GetFlight(1)->m_FirstMark);
    EXPECT_FALSE(m_Path->GetFlight(0)->m_FirstMark);
    field.Uninstall();
    m_Field.Install();
}

TEST_F(TrajectoryBuilderTest, TheDefenceClearsTheMarksOfAFoulBallAndMarksAFoulLandingBeyondTheField)
{
    std::vector<int32_t> asked;
    auto* controller = ScriptNew<Game::MatchController>();
    auto* defense = ScriptNew<FoulDefense>();
    defense->m_Asked = &asked;
    controller->m_Defense = defense;

    AddGround();
    AddMark(30.0f);
    defense->m_FoulAtFirstBase = true;
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f, controller));
    EXPECT_EQ((std::vector<int32_t>{-1}), asked);
    for (int32_t i = 0; i < Game::BallPhysics::FlightSegmentCount; ++i)
        EXPECT_FALSE(m_Path->GetFlight(i)->m_FirstMark) << i;

    // Out at 60 degrees, landing beyond a low fence of the field layer.
    asked.clear();
    m_Field.AddBox(Vector3(40, 0, -200), Vector3(41, 0.3f, 200), 13, m_Field.NewObject(true, 3, 1));
    defense->m_FoulAtFirstBase = false;
    defense->m_FoulLandings = true;
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 60.0f, 20.0f, 300.0f, controller));
    ASSERT_GT(m_Path->GetFlight(0)->m_OutYaw, 45.0f);
    const int32_t arcs = ArcCount();
    ASSERT_GE(arcs, 2);
    std::vector<int32_t> expected{-1};
    for (int32_t j = 1; j < arcs; ++j)
        expected.push_back(j);
    EXPECT_EQ(expected, asked);
    EXPECT_TRUE(m_Path->GetFlight(1)->m_SecondMark) << "the first foul landing outside the field";
    for (int32_t j = 2; j < arcs; ++j)
        EXPECT_FALSE(m_Path->GetFlight(j)->m_SecondMark) << j;
    int32_t index = -1;
    EXPECT_TRUE(m_Path->TryGetSecondMarkIndex(index));
    EXPECT_EQ(1, index);

    // No owner, no defence: no second mark.
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 60.0f, 20.0f, 300.0f));
    EXPECT_FALSE(m_Path->TryGetSecondMarkIndex(index));
    EXPECT_EQ(-1, index);
}

TEST_F(TrajectoryBuilderTest, EveryQueryAnswersFromTheStoredSegments)
{
    AddGround();
    AddWall(73.5f, 3.0f, 4);
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    BallFlight* first = m_Path->GetFlight(0);
    BallFlight* second = m_Path->GetFlight(1);
    RollSegment* roll = m_Path->GetRoll(0);
    RollSegment* back = m_Path->GetRoll(1);
    const float inSecond = (second->m_StartTime + second->m_EndTime) * 0.5f;
    const float inRoll = (roll->m_StartTime + roll->m_EndTime) * 0.5f;
    const float inBack = (back->m_StartTime + back->m_EndTime) * 0.5f;

    int32_t index = -1;
    EXPECT_TRUE(m_Path->TryGetFlightIndexAt(1.0f, index));
    EXPECT_EQ(0, index);
    EXPECT_TRUE(m_Path->TryGetFlightIndexAt(inSecond, index));
    EXPECT_EQ(1, index);
    EXPECT_FALSE(m_Path->TryGetFlightIndexAt(inRoll, index));
    EXPECT_TRUE(m_Path->IsInFlightAt(1.0f));
    EXPECT_FALSE(m_Path->IsInFlightAt(inRoll));
    EXPECT_TRUE(m_Path->TryGetRollIndexAt(inBack, index));
    EXPECT_EQ(1, index);
    EXPECT_FALSE(m_Path->TryGetRollIndexAt(1.0f, index));

    BallFlight* currentFlight = nullptr;
    RollSegment* currentRoll = nullptr;
    m_Path->set_CurrentTime(inSecond);
    EXPECT_TRUE(m_Path->TryGetCurrentFlight(currentFlight));
    EXPECT_EQ(second, currentFlight);
    EXPECT_FALSE(m_Path->TryGetCurrentRoll(currentRoll));
    m_Path->set_CurrentTime(inRoll);
    EXPECT_TRUE(m_Path->TryGetCurrentRoll(currentRoll));
    EXPECT_EQ(roll, currentRoll);
    EXPECT_EQ(m_Path->PositionAt(inRoll), m_Path->GetCurrentPosition());

    EXPECT_EQ(second->PositionAt(0.3f), m_Path->GetFlightPositionAt(1, 0.3f));
    EXPECT_EQ(second->m_LandingPoint, m_Path->GetLandingPoint(1));
    EXPECT_EQ(second->m_EndTime, m_Path->GetFlightEndTime(1));
    EXPECT_EQ(0.0f, m_Path->GetFlightEndTime(9)) << "an empty slot";
    EXPECT_EQ(first->TimeAtDistance(20.0f), m_Path->GetFlightTimeAtDistance(0, 20.0f));
    EXPECT_EQ(0.0f, m_Path->GetFlightTimeAtDistance(9, 20.0f));
    float time = 0.0f;
    float expected = 0.0f;
    EXPECT_EQ(first->PointAtHeight(2.0f, expected), m_Path->PointAtHeight(0, 2.0f, time));
    EXPECT_EQ(expected, time);

    EXPECT_EQ(first->m_LandingPoint - first->m_StartPosition, m_Path->GetSegmentDisplacementAt(1.0f));
    EXPECT_EQ(roll->m_EndPosition - roll->m_StartPosition, m_Path->GetSegmentDisplacementAt(inRoll));
    EXPECT_EQ(Vector3(0, 0, 0), m_Path->GetSegmentDisplacementAt(-1.0f));
    EXPECT_FLOAT_EQ(Game::BallPhysics::ToReportedSpeed(first->m_Momentum), m_Path->GetSpeedAt(1.0f));
    EXPECT_NEAR(300.0f, m_Path->GetSpeedAt(1.0f), 0.01f);
    EXPECT_FLOAT_EQ(Game::BallPhysics::ToReportedSpeed(back->m_MomentumIn), m_Path->GetSpeedAt(inBack));
    EXPECT_EQ(0.0f, m_Path->GetSpeedAt(m_Path->get_TotalTime() + 1.0f));

    EXPECT_EQ(0.0f, m_Path->TimeAtPathDistance(-1.0f));
    EXPECT_EQ(first->TimeAtDistance(10.0f), m_Path->TimeAtPathDistance(10.0f));
    const float firstLength = first->HorizontalLength();
    EXPECT_FLOAT_EQ(second->m_StartTime + second->TimeAtDistance(2.0f), m_Path->TimeAtPathDistance(firstLength + 2.0f));
    EXPECT_EQ(0.0f, m_Path->TimeAtPathDistance(10000.0f)) << "beyond the path";

    Vector3 point;
    ASSERT_TRUE(m_Path->TryGetPointAtDistanceFrom(Vector3(0, 1, 30), point));
    EXPECT_EQ(first->PositionAt(first->TimeAtDistance(30.0f)), point);
    EXPECT_FALSE(m_Path->TryGetPointAtDistanceFrom(Vector3(0, 1, 500), point));

    EXPECT_FALSE(m_Path->TryGetFirstHit(point, index)) << "only a roll hit the wall";
    EXPECT_EQ(Vector3(0, 0, 0), point);
    EXPECT_EQ(-1, index);
    EXPECT_FALSE(m_Path->TryGetFirstMarkIndex(index));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(-1.0f, m_Path->GetFirstMarkTime());

    EXPECT_TRUE(m_Path->HasHitBefore(inBack)) << "the roll before struck the wall";
    EXPECT_FALSE(m_Path->HasHitBefore(inRoll));
    EXPECT_FALSE(m_Path->HasHitBefore(inSecond));
    EXPECT_FALSE(m_Path->HasHitBefore(-1.0f));

    EXPECT_FALSE(m_Path->EndsOverFieldLayer());
    const Vector3 end = m_Path->PositionAt(m_Path->get_TotalTime());
    m_Field.AddBox(Vector3(end.x - 1, -1, end.z - 1), Vector3(end.x + 1, 0, end.z + 1), 13);
    EXPECT_TRUE(m_Path->EndsOverFieldLayer());
}

TEST_F(TrajectoryBuilderTest, ABuildReusesItsSegments)
{
    AddGround();
    AddWall(73.5f, 3.0f, 4);
    std::vector<void*> segments;
    for (int32_t i = 0; i < Game::BallPhysics::FlightSegmentCount; ++i)
        segments.push_back(m_Path->GetFlight(i));
    for (int32_t i = 0; i < Game::BallPhysics::RollSegmentCount; ++i)
        segments.push_back(m_Path->GetRoll(i));
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < Game::BallPhysics::FlightSegmentCount; ++i)
        capacities.push_back(ScriptListCapacity(m_Path->GetFlight(i)->m_Times));
    ASSERT_TRUE(Batted(Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f));
    for (int32_t i = 0; i < Game::BallPhysics::FlightSegmentCount; ++i)
    {
        EXPECT_EQ(segments[i], m_Path->GetFlight(i));
        EXPECT_EQ(capacities[i], ScriptListCapacity(m_Path->GetFlight(i)->m_Times)) << "no list grew: arc " << i;
    }
    for (int32_t i = 0; i < Game::BallPhysics::RollSegmentCount; ++i)
        EXPECT_EQ(segments[10 + i], m_Path->GetRoll(i));
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", ScriptApiTestSupport::RaisedBy([&] { m_Path->GetFlight(10); }));
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", ScriptApiTestSupport::RaisedBy([&] { m_Path->GetRoll(-1); }));
}
}  // namespace TrajectoryTesting

NUVEX_SCRIPT_CLASS(TrajectoryTesting::EventLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, "TrajectoryTesting", "EventLog");
NUVEX_SCRIPT_METHOD(TrajectoryTesting::EventLog, OnEvent);
NUVEX_SCRIPT_CLASS(TrajectoryTesting::FoulDefense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "TrajectoryTesting", "FoulDefense");
