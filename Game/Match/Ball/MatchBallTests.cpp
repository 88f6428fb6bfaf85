#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Mathf.h"
#include "Tools/DataBuilder/SplineBasisWriter.h"

namespace MatchBallTesting
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using Game::MatchBall;
using Game::TrajectoryBuilder;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

std::vector<std::string>& Notes()
{
    static std::vector<std::string> s_Notes;
    return s_Notes;
}

std::string MatchBallTestNumber(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

// The look seam's calls, noted.
NuvexEngine::Component* g_Spin = nullptr;
void LookClearTrail(NuvexEngine::GameObject*)
{
    Notes().push_back("clear trail");
}
void LookShadowSize(NuvexEngine::GameObject*, float size)
{
    Notes().push_back("shadow " + MatchBallTestNumber(size));
}
NuvexEngine::Component* LookFindSpin(NuvexEngine::GameObject*)
{
    return g_Spin;
}
void LookPlay(NuvexEngine::Component*)
{
    Notes().push_back("play");
}
void LookStop(NuvexEngine::Component*)
{
    Notes().push_back("stop");
}

// A builder that notes its builds and fails the first m_Failures of them.
class RecordingBuilder : public TrajectoryBuilder
{
public:
    int32_t m_Failures;
    bool Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value) override
    {
        Notes().push_back("build(" + MatchBallTestNumber(m_PitchAngle) + (owner == nullptr ? ",none" : ",owner") +
                          (momentumGiven ? ",momentum" : ",speed") + (throwMode ? ",throw," : ",batted,") + MatchBallTestNumber(value) + ")");
        if (m_Failures > 0)
        {
            --m_Failures;
            return false;
        }
        return TrajectoryBuilder::Build(owner, momentumGiven, throwMode, value);
    }
};

class RecordingDecider : public Game::RunDecider
{
public:
    void AdvanceRunners() override { Notes().push_back("advance runners"); }
};

// Targets of a BallTargetProvider chain.
class TargetSource : public ScriptingObject
{
public:
    Vector3 m_Target;
    Vector3 Target() { return m_Target; }
};

constexpr float kMatchBallTuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};

class MatchBallTest : public ::testing::Test
{
protected:
    BallScene m_Scene;
    AnalyticFieldTesting::AnalyticField m_Field;
    DataTableTesting::ScopedTableAssets m_Assets;
    Node* m_Stadium = nullptr;
    Node* m_BallNode = nullptr;
    Node* m_Trail = nullptr;
    Node* m_Mesh = nullptr;
    Node* m_Shadow = nullptr;
    RecordingBuilder* m_Builder = nullptr;
    MatchBall* m_Ball = nullptr;

    void SetUp() override
    {
        Notes().clear();
        m_Scene.Install();
        m_Field.Install();
        m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 2));
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, kMatchBallTuning[i]);
        Game::PlayConstTable::get_Instance()->Set(TrajectoryBuilder::kApexTimeLimitIndex, 30.0f);
        ActorTesting::FillTable<Game::BallTuning>({{2, 17.5f}});
        m_Assets.Set(Game::SplineBasisTables::kAssetName, DataBuilder::SplineBasisBytes());
        Game::MatchBallLook look;
        look.clearTrail = &LookClearTrail;
        look.setShadowSize = &LookShadowSize;
        look.findSpin = &LookFindSpin;
        look.playSpin = &LookPlay;
        look.stopSpin = &LookStop;
        Game::MatchBallLook::Install(look);

        m_Stadium = m_Scene.NewObject("Stadium");
        m_BallNode = m_Scene.NewObject(MatchBall::kBallName, m_Stadium);
        m_BallNode->localPosition = Vector3(1, 2, 3);
        m_Trail = m_Scene.NewObject(MatchBall::kTrailName, m_BallNode);
        m_Mesh = m_Scene.NewObject(MatchBall::kMeshName, m_BallNode);
        m_Shadow = m_Scene.NewObject(MatchBall::kShadowName, m_BallNode);
        m_Builder = ScriptNew<RecordingBuilder>();
        m_Scene.AddComponent<TrajectoryBuilder>(m_BallNode, m_Builder);
        g_Spin = m_Scene.AddComponent<NuvexEngine::Component>(m_BallNode);
    }
    void TearDown() override
    {
        Game::MatchBallLook::Install(Game::MatchBallLook());
        g_Spin = nullptr;
        m_Field.Uninstall();
        m_Scene.Uninstall();
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
        Game::BallTuning::get_Instance()->Unload();
    }

    MatchBall* NewBall(Game::MatchController* controller = nullptr)
    {
        m_Ball = Game::MatchNew<MatchBall>(controller);
        m_Ball->Setup();
        Notes().clear();
        return m_Ball;
    }
    // A record of n points running forward (+z) from the release: A
    // straight at the plate, B drifting in x.
    Game::PitchLocationRecord* NewRecord(int32_t n)
    {
        auto* record = ScriptNew<Game::PitchLocationRecord>();
        record->m_Count = n;
        record->m_PointsA = ScriptNewArray<Vector3>(n);
        record->m_PointsB = ScriptNewArray<Vector3>(n);
        for (int32_t i = 0; i < n; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            record->m_PointsA->Begin()[i] = Vector3(0.0f, 1.8f - 0.9f * t - 0.1f * t * t, 18.0f * t + 0.1f * t * t);
            record->m_PointsB->Begin()[i] = Vector3(0.4f * t * t, 1.9f - 1.1f * t - 0.2f * t * t, 18.2f * t + 0.2f * t * t);
        }
        record->m_EndParamA = 0.9f;
        record->m_EndParamB = 0.8f;
        return record;
    }
    Vector3 BallPosition() { return BallScene::WorldPosition(m_BallNode); }
};

TEST_F(MatchBallTest, InitBindsTheSceneObjectsAndStartsHidden)
{
    NewBall();
    EXPECT_EQ(m_BallNode->object, m_Ball->get_BallObject());
    EXPECT_EQ(m_BallNode->object, m_Ball->get_Object()) << "what the camera follows";
    EXPECT_EQ(m_Stadium->object, m_Ball->m_HomeParent);
    EXPECT_EQ(m_Trail->object, m_Ball->m_Trail);
    EXPECT_EQ(m_Mesh->object, m_Ball->m_BallMesh);
    EXPECT_EQ(m_Shadow->object, m_Ball->m_Shadow);
    EXPECT_EQ(g_Spin, m_Ball->m_SpinAnimation);
    EXPECT_EQ(m_Builder, m_Ball->get_Trajectory());
    EXPECT_EQ(5, m_Ball->get_State());
    EXPECT_FALSE(m_BallNode->active || m_Trail->active || m_Shadow->active);
    EXPECT_EQ(17.5f, m_Ball->get_ReleaseDistance());
    ASSERT_NE(nullptr, m_Ball->m_SplineBasis);
    EXPECT_EQ(16, m_Ball->m_SplineBasis->GetMatrix(4)->Length());
    ASSERT_NE(nullptr, m_Ball->get_PitchPath());
    EXPECT_FALSE(m_Ball->HasPitchPath());
    EXPECT_EQ(nullptr, m_Builder->m_EventHandler) << "no controller, no handler";
}

TEST_F(MatchBallTest, ASceneWithoutTheBallLeavesItUnboundAndEveryCallHarmless)
{
    m_BallNode->name = "Elsewhere";
    NewBall();
    EXPECT_EQ(nullptr, m_Ball->get_BallObject());
    EXPECT_EQ(nullptr, m_Ball->get_Trajectory());
    EXPECT_EQ(nullptr, m_Ball->m_SplineBasis);
    m_Ball->Hide();
    m_Ball->Park();
    m_Ball->Reset();
    m_Ball->PlaceFlying(1, 2, 3);
    m_Ball->ClearTrail();
    m_Ball->Update();
    m_Ball->FixedStep(0.02f);
    EXPECT_FALSE(m_Ball->LaunchBatted(false, Vector3(0, 1, 0), 20, 0, 300, 0, 0));
    EXPECT_FALSE(m_Ball->Throw(true, Vector3(0, 1, 0), Vector3(0, 0, 1), 5, 3));
    m_Ball->MoveAlongPath(0.2f, 1.0f);
    EXPECT_EQ(0, m_Ball->get_Phase()) << "the match runs on as if the ball were not shown";
    EXPECT_FALSE(m_Ball->HasPitchPath());
    EXPECT_TRUE(Notes().empty());
}

TEST_F(MatchBallTest, EachStateShowsItsPartsAtItsScale)
{
    NewBall();
    struct Row
    {
        int32_t state;
        bool trail, object, mesh, shadow;
        const char* spin;
        float scale;
    };
    const Row rows[] = {{0, false, true, true, false, "play", 1.2f}, {1, true, true, true, false, "play", 1.3f},
                        {2, true, true, true, true, "play", 1.3f},   {3, false, true, false, false, "stop", 1.0f},
                        {4, false, true, true, false, "play", 1.0f}, {5, false, false, false, false, nullptr, 1.0f}};
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        for (const Row& row : rows)
        {
            Notes().clear();
            m_Mesh->active = false;
            m_Ball->m_Holder = m_Ball;
            m_Ball->SetState(row.state, nullptr);
            EXPECT_EQ(row.state, m_Ball->get_State());
            EXPECT_EQ(nullptr, m_Ball->get_Holder()) << "every change clears the holder";
            EXPECT_EQ(row.trail, m_Trail->active) << row.state;
            EXPECT_EQ(row.object, m_BallNode->active) << row.state;
            EXPECT_EQ(row.mesh, m_Mesh->active) << row.state << (row.state == 5 ? " (unchanged)" : "");
            EXPECT_EQ(row.shadow, m_Shadow->active) << row.state;
            EXPECT_EQ(row.spin != nullptr ? std::vector<std::string>{row.spin} : std::vector<std::string>{}, Notes()) << row.state;
            EXPECT_EQ(Vector3(row.scale, row.scale, row.scale), m_BallNode->localScale) << "absolute, never grown: " << row.state;
        }
    }
    m_Ball->SetState(9, nullptr);
    EXPECT_EQ(9, m_Ball->get_State()) << "a state outside the table only re-parents";
}

TEST_F(MatchBallTest, HoldingReparentsToTheHandAndAnyOtherStateReturnsHome)
{
    NewBall();
    Node* glove = m_Scene.NewObject("Glove");
    glove->localPosition = Vector3(10, 1, 20);
    m_Builder->m_Flying = true;
    m_Ball->HoldBy(glove->object, m_Stadium->object);
    EXPECT_EQ(3, m_Ball->get_State());
    EXPECT_EQ(m_Stadium->object, m_Ball->get_Holder());
    EXPECT_EQ(glove, m_BallNode->parent);
    EXPECT_EQ(Vector3(0, 0, 0), m_BallNode->localPosition);
    EXPECT_EQ(Vector3(10, 1, 20), BallPosition());
    EXPECT_FALSE(m_Builder->m_Flying) << "holding resets the trajectory";

    m_BallNode->localPosition = Vector3(0.5f, 0, 0);
    m_BallNode->localRotation = Quaternion(0, 1, 0, 0);
    m_Ball->SetState(1, nullptr);
    EXPECT_EQ(m_Stadium, m_BallNode->parent) << "back to the scene parent";
    EXPECT_EQ(Vector3(0.5f, 0, 0), m_BallNode->localPosition) << "keeping its local position";
    EXPECT_TRUE(m_BallNode->localRotation == Quaternion(0, 0, 0, 1));
    EXPECT_EQ(nullptr, m_Ball->get_Holder());
}

TEST_F(MatchBallTest, ABattedBallLeavesTheGloveFromItsContactPointAndStartsWhereItsPathStarts)
{
    NewBall();
    Node* glove = m_Scene.NewObject("Glove");
    glove->localPosition = Vector3(10, 1, 20);
    m_Ball->HoldBy(glove->object, m_Stadium->object);
    m_Ball->SetContactPoint(Vector3(0.1f, 0.8f, 0.3f));
    EXPECT_EQ(2, m_Ball->get_State());
    EXPECT_EQ(m_Stadium, m_BallNode->parent) << "out of the glove";
    EXPECT_EQ(Vector3(0.1f, 0.8f, 0.3f), BallPosition());

    m_Ball->HoldBy(glove->object, m_Stadium->object);
    m_Builder->m_StartPosition = Vector3(0.2f, 0.9f, 0.4f);
    m_Ball->Start();
    EXPECT_EQ(2, m_Ball->get_State());
    EXPECT_EQ(Vector3(0.2f, 0.9f, 0.4f), BallPosition());
}

TEST_F(MatchBallTest, APitchIsMetAtItsPathsPointAndNowhereWithoutAPath)
{
    NewBall();
    EXPECT_EQ(Vector3(0, 0, 0), m_Ball->PitchPointAt(0.5f));
    Game::PathSpline* path = m_Ball->PreparePitch(NewRecord(6), 0.25f, Vector3(-0.6f, 1.9f, 17.8f), Vector3(0.1f, 0.8f, 0.0f));
    EXPECT_EQ(path->GetPoint(0.7f), m_Ball->PitchPointAt(0.7f));
}

TEST_F(MatchBallTest, ABallWithoutASceneParentIsDetachedByANullParent)
{
    m_BallNode->parent = nullptr;
    NewBall();
    EXPECT_EQ(nullptr, m_Ball->m_HomeParent);
    Node* hand = m_Scene.NewObject("Hand");
    m_Ball->SetState(3, hand->object);
    m_BallNode->localPosition = Vector3(0.1f, 0.2f, 0.3f);
    m_Ball->SetState(3, nullptr);
    EXPECT_EQ(nullptr, m_BallNode->parent);
    EXPECT_EQ(Vector3(0.1f, 0.2f, 0.3f), m_BallNode->localPosition);
}

TEST_F(MatchBallTest, TheShadowFollowsABattedBallUntilItsFirstLandingAndStaysOff)
{
    NewBall();
    struct Case
    {
        float height;
        float size;
    };
    for (const Case c : {Case{-1.0f, 0.5f}, Case{0.0f, 0.5f}, Case{25.0f, 4.25f}, Case{50.0f, 8.0f}, Case{80.0f, 8.0f}})
    {
        m_Ball->PlaceFlying(3, c.height, 40);
        m_Builder->m_CurrentTime = 0.0f;
        m_Builder->m_TotalTime = 1.0f;
        Notes().clear();
        m_Ball->Update();
        EXPECT_EQ((std::vector<std::string>{"shadow " + MatchBallTestNumber(c.size)}), Notes()) << c.height;
        EXPECT_EQ(Vector3(3, 5, 40), BallScene::WorldPosition(m_Shadow)) << "5 m up, straight above or below the ball";
    }

    m_Ball->PlaceFlying(0, 1, 0);
    ASSERT_TRUE(m_Ball->LaunchBatted(false, Vector3(0, 1, 0), 20, 0, 300, 0, 0));
    while (!m_Builder->m_FirstLandingPassed)
        m_Ball->FixedStep(0.02f);
    Notes().clear();
    m_Ball->Update();
    EXPECT_FALSE(m_Shadow->active);
    EXPECT_TRUE(Notes().empty());
    m_Ball->SetState(1, nullptr);
    m_Ball->SetState(3, nullptr);
    m_Ball->Update();
    EXPECT_FALSE(m_Shadow->active) << "not back until the next batted ball";
    m_Ball->PlaceFlying(0, 1, 0);
    EXPECT_TRUE(m_Shadow->active);
}

TEST_F(MatchBallTest, ABattedLaunchFillsTheBuilderAndLeavesTheStateToItsCaller)
{
    NewBall();
    m_Ball->PlaceFlying(0, 1, 0);
    Notes().clear();
    ASSERT_TRUE(m_Ball->LaunchBatted(true, Vector3(0, 1.1f, 0.5f), 22.0f, -15.0f, 310.0f, 4.0f, 0.6f));
    EXPECT_EQ((std::vector<std::string>{"build(22,none,speed,batted,310)", "clear trail"}), Notes());
    EXPECT_EQ(2, m_Ball->get_State());
    EXPECT_EQ(-15.0f, m_Builder->m_Yaw);
    EXPECT_TRUE(m_Builder->m_Rotation == Game::BallFlight::YawRotation(-15.0f));
    EXPECT_EQ(Game::BallPhysics::BallMass, m_Builder->m_Mass);
    EXPECT_EQ(Vector3(0, 1.1f, 0.5f), m_Builder->m_StartPosition);
    EXPECT_TRUE(m_Builder->m_AirDrag);
    EXPECT_TRUE(m_Builder->GetFlight(0)->m_CurveOn);
    EXPECT_EQ(-19.0f, m_Builder->GetFlight(0)->m_CurveToYaw) << "the curve turns away from 0";
    EXPECT_EQ(0.6f, m_Builder->GetFlight(0)->m_CurveStart);
}

TEST_F(MatchBallTest, ThrowsAndDeflectionsPlaceTheBallAndBuildFromMomentum)
{
    NewBall();
    ASSERT_TRUE(m_Ball->Throw(false, Vector3(10, 1.5f, 20), Vector3(-1, 0, 0), 5.0f, 30.0f * 0.145f));
    EXPECT_EQ((std::vector<std::string>{"clear trail", "play", "build(5,none,momentum,throw,4.35)"}), Notes());
    EXPECT_EQ(1, m_Ball->get_State());
    EXPECT_EQ(-1.0f, m_Ball->m_HideAfterTime);
    EXPECT_EQ(Vector3(10, 1.5f, 20), BallPosition());
    EXPECT_FALSE(m_Builder->m_AirDrag);
    EXPECT_EQ(Vector3(10, 1.5f, 20), m_Builder->m_StartPosition);
    EXPECT_NEAR(-1.0f, (m_Builder->m_Rotation * Vector3(0, 0, 1)).x, 1e-5f) << "facing the direction";

    Notes().clear();
    ASSERT_TRUE(m_Ball->Deflect(true, Vector3(0, 0.5f, 18), Vector3(0, 0, -1), 10.0f, 2.0f));
    EXPECT_EQ(4, m_Ball->get_State());
    EXPECT_FALSE(m_Builder->m_AirDrag) << "no drag whatever the first argument";
    EXPECT_EQ("build(10,none,momentum,throw,2)", Notes().back());
}

TEST_F(MatchBallTest, AFailingLaunchIsRaisedADegreeATimeAndGivesUpAfter90Tries)
{
    NewBall();
    m_Builder->m_Failures = 2;
    ASSERT_TRUE(m_Ball->Throw(true, Vector3(0, 1, 0), Vector3(0, 0, 1), 5.0f, 4.0f));
    EXPECT_EQ((std::vector<std::string>{"clear trail", "play", "build(5,none,momentum,throw,4)", "build(6,none,momentum,throw,4)",
                                        "build(7,none,momentum,throw,4)"}),
              Notes());
    EXPECT_EQ(7.0f, m_Builder->m_PitchAngle) << "kept in the component";

    GameLogTesting::Recorder log;
    Notes().clear();
    m_Builder->m_Failures = 1000;
    EXPECT_FALSE(m_Ball->LaunchBatted(false, Vector3(0, 1, 0), 20, 0, 300, 0, 0));
    EXPECT_EQ(91u, Notes().size()) << "90 builds and the trail";
    EXPECT_EQ("build(109,none,speed,batted,300)", Notes()[89]);
    ASSERT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_EQ((std::vector<std::string>{"90", "109"}), log.Entries()[0].args);
    m_Builder->m_Failures = 1000;
    EXPECT_FALSE(m_Ball->Deflect(false, Vector3(0, 1, 0), Vector3(0, 0, 1), 5.0f, 4.0f));
}

TEST_F(MatchBallTest, AThrownBallHidesOnceThePlaybackPassesTheHideTime)
{
    NewBall();
    ASSERT_TRUE(m_Ball->Throw(true, Vector3(0, 1.5f, 0), Vector3(0, 0, 1), 5.0f, 4.0f));
    m_Ball->set_HideAfterTime(0.1f);
    m_Ball->FixedStep(0.06f);
    m_Ball->Update();
    EXPECT_EQ(1, m_Ball->get_State());
    m_Ball->FixedStep(0.06f);
    m_Ball->Update();
    EXPECT_EQ(5, m_Ball->get_State());
}

TEST_F(MatchBallTest, APitchPathStartsAtTheReleaseAndEndsAtThePitchLocation)
{
    NewBall();
    const Vector3 release(-0.6f, 1.9f, 17.8f);
    const Vector3 target(0.1f, 0.8f, 0.0f);
    Game::PitchLocationRecord* record = NewRecord(6);
    Game::PathSpline* path = m_Ball->PreparePitch(record, 0.25f, release, target);
    ASSERT_EQ(m_Ball->get_PitchPath(), path);
    EXPECT_EQ(0, m_Ball->get_State());
    EXPECT_EQ(0.0f, m_Ball->get_PitchProgress());
    EXPECT_TRUE(m_Ball->HasPitchPath());
    EXPECT_EQ(0.25f, path->get_Blend());
    EXPECT_TRUE(path->get_UseTransform());
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(Vector3::Lerp((*record->m_PointsB)[i], (*record->m_PointsA)[i], 0.25f), (*path->m_Points)[i]) << i;
    const Vector3 start = path->GetPoint(0.0f);
    EXPECT_NEAR(release.x, start.x, 0.05f);
    EXPECT_NEAR(release.y, start.y, 0.05f);
    EXPECT_NEAR(release.z, start.z, 0.05f);
    const Vector3 arrival = path->GetPoint(record->GetEndParam(0.25f));
    EXPECT_EQ(NuvexEngine::Vector2(arrival.x, arrival.y), m_Ball->get_PitchLocation());
    EXPECT_EQ(path->GetPoint(0.05f), BallPosition()) << "the ball waits just after the release";

    Game::PathSpline* atZero = m_Ball->PreparePitchAtZero(record, 7, 0.25f, release, target);
    EXPECT_EQ(7, atZero->get_Flag());
    EXPECT_EQ(0, m_Ball->get_State());
}

TEST_F(MatchBallTest, APreviewLeavesTheBallWhereItIs)
{
    NewBall();
    m_Ball->PlaceFlying(4, 5, 6);
    Game::PathSpline* path = m_Ball->PreviewPitch(NewRecord(5), 1.0f, Vector3(0, 1.9f, 17.8f), Vector3(0, 0.8f, 0));
    EXPECT_TRUE(path->get_Ready());
    EXPECT_EQ(Vector3(4, 5, 6), BallPosition());
    EXPECT_EQ(2, m_Ball->get_State());
    EXPECT_EQ((std::vector<std::string>{"New Game Object"}), m_Scene.destroyed) << "the temporary holder is destroyed";
}

TEST_F(MatchBallTest, APitchMovesOnlyInState0BelowProgress1)
{
    NewBall();
    Game::PathSpline* path = m_Ball->PreparePitch(NewRecord(6), 0.5f, Vector3(0, 1.9f, 17.8f), Vector3(0, 0.8f, 0));
    m_Ball->MoveAlongPath(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(0.4f, m_Ball->GetFlightValue());
    EXPECT_EQ(path->GetPoint(0.4f), BallPosition());
    EXPECT_FLOAT_EQ(path->GetPoint(0.4f).z, m_Ball->GetPathDepth());
    m_Ball->AdvancePitch(0.6f, 0.5f);
    EXPECT_FLOAT_EQ(1.2f, m_Ball->get_PitchProgress()) << "not clamped";
    EXPECT_EQ(path->GetPoint(1.0f), BallPosition()) << "the path clamps";
    m_Ball->AdvancePitch(0.1f, 0.5f);
    EXPECT_FLOAT_EQ(1.2f, m_Ball->get_PitchProgress()) << "arrived: nothing more";

    m_Ball->PreparePitch(NewRecord(6), 0.5f, Vector3(0, 1.9f, 17.8f), Vector3(0, 0.8f, 0));
    m_Ball->SetState(2, nullptr);
    const Vector3 at = BallPosition();
    m_Ball->AdvancePitch(0.2f, 0.5f);
    EXPECT_EQ(0.0f, m_Ball->get_PitchProgress());
    EXPECT_EQ(at, BallPosition());
}

TEST_F(MatchBallTest, TheReleaseDistanceScalesThePathsDepthByTheLevelTuning)
{
    NewBall();
    ASSERT_TRUE(Game::TuningVariantTable::get_Instance()->SetRow(4, 18.0f, 18.0f, 18.0f));
    m_Ball->SetReleaseDistance(9.0f);
    EXPECT_EQ(9.0f, m_Ball->get_ReleaseDistance());
    EXPECT_EQ(0.5f, m_Ball->get_PitchPath()->get_ZScale());
    Game::TuningVariantTable::get_Instance()->SetRow(4, 0.0f, 0.0f, 0.0f);
}

TEST_F(MatchBallTest, TrajectoryEventsReachTheControllerOnTheStepThatRaisesThem)
{
    auto* controller = ScriptNew<Game::MatchController>();
    controller->m_State = ScriptNew<Game::MatchState>();
    controller->m_State->m_SituationCode = 11;
    controller->m_CameraDirector = Game::MatchNew<Game::MatchCameraDirector>(controller);
    auto* running = ScriptNew<Game::BaseRunningLogic>();
    running->m_Decider = ScriptNew<RecordingDecider>();
    controller->m_Running = running;
    NewBall(controller);
    controller->m_Ball = m_Ball;
    ASSERT_NE(nullptr, m_Builder->m_EventHandler);

    m_Ball->PlaceFlying(0, 1, 0);
    Notes().clear();
    ASSERT_TRUE(m_Ball->LaunchBatted(false, Vector3(0, 1, 0), 20, 0, 300, 0, 0));
    EXPECT_EQ("build(20,owner,speed,batted,300)", Notes()[0]);
    Notes().clear();
    while (m_Builder->m_Flying)
    {
        m_Ball->FixedStep(0.02f);
        if (!m_Builder->m_Flying)
            EXPECT_EQ((std::vector<std::string>{"advance runners"}), Notes()) << "event 1 in situation 11, on the last step";
        else
            EXPECT_TRUE(Notes().empty());
    }
}

TEST_F(MatchBallTest, ADeadTrajectoryComponentIsNotStepped)
{
    NewBall();
    ASSERT_TRUE(m_Ball->Throw(true, Vector3(0, 1.5f, 0), Vector3(0, 0, 1), 5.0f, 4.0f));
    m_Builder->m_CachedPtr = nullptr;
    m_Ball->FixedStep(0.02f);
    EXPECT_EQ(0.0f, m_Builder->m_Elapsed);
    m_Builder->m_CachedPtr = &BallSceneTesting::g_BallSceneLiveMarker;
    m_Ball->FixedStep(0.02f);
    EXPECT_FLOAT_EQ(0.02f, m_Builder->m_Elapsed);
}

TEST(BallTargetProvider, AChainAnswersItsLastTarget)
{
    auto* first = ScriptNew<TargetSource>();
    first->m_Target = Vector3(1, 2, 3);
    auto* second = ScriptNew<TargetSource>();
    second->m_Target = Vector3(4, 5, 6);
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<TargetSource>(), "Target");
    auto* a = ScriptingDelegateCreate(ScriptingClassOf<Game::BallTargetProvider>(), first, method);
    auto* b = ScriptingDelegateCreate(ScriptingClassOf<Game::BallTargetProvider>(), second, method);
    EXPECT_EQ(Vector3(1, 2, 3), static_cast<Game::BallTargetProvider*>(a)->Invoke());
    EXPECT_EQ(Vector3(4, 5, 6), static_cast<Game::BallTargetProvider*>(ScriptingDelegateCombine(a, b))->Invoke());
}

// The defence group's foul test over the controller's ball.
TEST_F(MatchBallTest, TheDefenceJudgesFoulAtFirstBasesDistanceAndAtALanding)
{
    auto* controller = ScriptNew<Game::MatchController>();
    NewBall(controller);
    controller->m_Ball = m_Ball;
    auto* defense = Game::MatchNew<Game::DefenseGroup>(controller);
    struct Case
    {
        float yaw;
        bool foulAtFirstBase;
    };
    for (const Case c : {Case{0.0f, false}, Case{30.0f, false}, Case{-40.0f, false}, Case{50.0f, true}, Case{-60.0f, true}})
    {
        m_Builder->Reset();
        m_Builder->set_Mass(Game::BallPhysics::BallMass);
        m_Builder->set_Yaw(c.yaw);
        m_Builder->set_Rotation(Game::BallFlight::YawRotation(c.yaw));
        m_Builder->set_PitchAngle(20.0f);
        m_Builder->set_StartPosition(Vector3(0, 1, 0));
        ASSERT_TRUE(m_Builder->TrajectoryBuilder::Build(nullptr, false, false, 300.0f));
        EXPECT_EQ(c.foulAtFirstBase, defense->IsFoulAt(-1)) << c.yaw;
        EXPECT_EQ(c.foulAtFirstBase, defense->IsFoulAt(0)) << c.yaw;
    }
    // A first landing behind home is foul wherever the point.
    m_Builder->GetFlight(0)->m_LandingPoint = Vector3(0, 0, -1);
    m_Builder->GetFlight(1)->m_LandingPoint = Vector3(0, 0, 50);
    EXPECT_TRUE(defense->IsFoulAt(1));
    // Never while the first arc carries the mark.
    m_Builder->GetFlight(0)->m_FirstMark = true;
    EXPECT_FALSE(defense->IsFoulAt(1));
}
}  // namespace MatchBallTesting

NUVEX_SCRIPT_CLASS(MatchBallTesting::RecordingBuilder, Game::TrajectoryBuilder, NUVEX_GAME_ASSEMBLY, "MatchBallTesting", "RecordingBuilder");
NUVEX_SCRIPT_CLASS(MatchBallTesting::RecordingDecider, Game::RunDecider, NUVEX_GAME_ASSEMBLY, "MatchBallTesting", "RecordingDecider");
NUVEX_SCRIPT_CLASS(MatchBallTesting::TargetSource, ScriptingObject, NUVEX_GAME_ASSEMBLY, "MatchBallTesting", "TargetSource");
NUVEX_SCRIPT_METHOD(MatchBallTesting::TargetSource, Target);

namespace MatchBallTesting
{
// Any test of this executable may start a shown match, whose ball looks for
// the scene's ball object: the ball scene's natives answer it (no scene
// installed: no ball, the ball stays unbound), whichever test runs first.
class BallSceneEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { BallScene::InstallNatives(); }
};

const ::testing::Environment* const g_BallSceneEnvironment = ::testing::AddGlobalTestEnvironment(new BallSceneEnvironment);
}  // namespace MatchBallTesting
