#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Stage/PathCurve.h"
#include "Game/Match/Stage/PathMover.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"
#include "Tools/DataBuilder/SplineBasisWriter.h"

namespace
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using Game::PathCurve;
using Game::PathMover;
using Game::PathPairMover;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

void PathMoverExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The forward (+z) axis of a world rotation.
Vector3 PathMoverForward(const Quaternion& q)
{
    return q * Vector3(0, 0, 1);
}

Vector3 PathMoverUnit(const Vector3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vector3(v.x / length, v.y / length, v.z / length);
}

class PathMoverTest : public ::testing::Test
{
protected:
    BallScene m_Scene;
    DataTableTesting::ScopedTableAssets m_Assets;

    void SetUp() override
    {
        m_Scene.Install();
        ControlTesting::InstallClock();
        m_Assets.Set(Game::SplineBasisTables::kAssetName, DataBuilder::SplineBasisBytes());
    }
    void TearDown() override { m_Scene.Uninstall(); }

    // A curve component on its own object, through placed points.
    PathCurve* NewCurve(const std::string& name, const std::vector<Vector3>& points)
    {
        Node* node = m_Scene.NewObject(name);
        PathCurve* curve = m_Scene.AddComponent<PathCurve>(node, ScriptNew<PathCurve>());
        auto* transforms = ScriptNewArray<NuvexEngine::Transform*>(static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i)
        {
            Node* point = m_Scene.NewObject(name + "Point" + std::to_string(i));
            point->localPosition = points[i];
            transforms->Begin()[i] = point->transform;
        }
        curve->m_ControlPoints = transforms;
        return curve;
    }
    static std::vector<Vector3> Line(float y = 2.0f)
    {
        return {Vector3(0, y, 0), Vector3(1, y + 0.5f, 4), Vector3(2, y + 1, 8), Vector3(3, y + 0.5f, 12), Vector3(4, y, 16)};
    }
    // Frames of dt seconds.
    static void Frames(NuvexEngine::CodeBehaviour* mover, int count, float dt)
    {
        ControlTesting::Clock().deltaTime = dt;
        for (int i = 0; i < count; ++i)
        {
            if (auto* single = dynamic_cast<PathMover*>(mover))
                single->Update();
            else
                static_cast<PathPairMover*>(mover)->Update();
        }
    }
    Node* NodeOf(NuvexEngine::Component* component) { return m_Scene.NodeOf(component->get_transform()); }
};

TEST_F(PathMoverTest, ACurveNeedsFourPointsAndWarnsOtherwise)
{
    GameLogTesting::Recorder log;
    PathCurve* none = NewCurve("None", {});
    none->m_ControlPoints = nullptr;
    EXPECT_FALSE(none->Build());
    PathCurve* three = NewCurve("Three", {Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(2, 1, 2)});
    EXPECT_FALSE(three->Rebuild());
    PathMoverExpectNear(Vector3(0, 0, 0), three->Evaluate(0.5f), 0.0f);
    ASSERT_EQ(2, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_EQ(PathCurve::kNoPointsWarning, log.Entries()[0].text);
    EXPECT_EQ(PathCurve::kTooFewPointsWarning, log.Entries()[1].text);
    EXPECT_EQ(std::vector<std::string>{"3"}, log.Entries()[1].args);
    // Without a spline the flag has nowhere to go; the rotation is ignored.
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { three->SetPathFlag(2); }).find("NullReferenceException"));
    EXPECT_EQ("nothing raised", ScriptApiTestSupport::RaisedBy([&] { three->SetPathRotation(Quaternion(0, 1, 0, 0)); }));
}

TEST_F(PathMoverTest, ACurvePassesThroughItsPointsAndRebuildsKeepingRotationAndFlag)
{
    PathCurve* curve = NewCurve("Curve", Line());
    ASSERT_TRUE(curve->Build());
    PathMoverExpectNear(Vector3(0, 2, 0), curve->Evaluate(0.0f));
    PathMoverExpectNear(Vector3(4, 2, 16), curve->Evaluate(1.0f));
    ASSERT_NE(nullptr, curve->m_Path);
    EXPECT_EQ(0, curve->m_Path->get_Flag());

    const Quaternion turn(0.0f, std::sin(0.3f), 0.0f, std::cos(0.3f));
    curve->SetPathRotation(turn);
    curve->SetPathFlag(5);
    Game::PathSpline* old = curve->m_Path;
    m_Scene.NodeOf(curve->m_ControlPoints->Begin()[4])->localPosition = Vector3(4, 2, 20);
    ASSERT_TRUE(curve->Rebuild());
    EXPECT_NE(old, curve->m_Path);
    EXPECT_EQ(5, curve->m_Path->get_Flag());
    EXPECT_FLOAT_EQ(turn.y, curve->m_Path->get_Rotation().y);
    EXPECT_FLOAT_EQ(turn.w, curve->m_Path->get_Rotation().w);
    PathMoverExpectNear(Vector3(4, 2, 20), curve->Evaluate(1.0f));

    // Clearing drops the spline, and with it the kept values.
    curve->ClearPath();
    PathMoverExpectNear(Vector3(0, 0, 0), curve->Evaluate(0.5f), 0.0f);
    ASSERT_TRUE(curve->Build());
    EXPECT_EQ(0, curve->m_Path->get_Flag());
}

TEST_F(PathMoverTest, APathPointReadsItsPosition)
{
    Node* node = m_Scene.NewObject("Marker");
    node->localPosition = Vector3(1, 2, 3);
    Game::PathCurvePoint* point = m_Scene.AddComponent<Game::PathCurvePoint>(node, ScriptNew<Game::PathCurvePoint>());
    EXPECT_FLOAT_EQ(1.0f, point->m_GizmoColor.r);
    EXPECT_FLOAT_EQ(0.0f, point->m_GizmoColor.g);
    PathMoverExpectNear(Vector3(1, 2, 3), point->GetPosition(), 0.0f);
    node->localPosition = Vector3(4, 5, 6);
    point->OnDrawGizmos();
    PathMoverExpectNear(Vector3(4, 5, 6), point->get_Position(), 0.0f);
}

class PathMoverPlayTest : public PathMoverTest
{
protected:
    PathCurve* m_Curve = nullptr;
    Node* m_Target = nullptr;
    Node* m_Camera = nullptr;
    PathMover* m_Mover = nullptr;

    void SetUp() override
    {
        PathMoverTest::SetUp();
        m_Curve = NewCurve("Dolly", Line());
        ASSERT_TRUE(m_Curve->Build());
        m_Target = m_Scene.NewObject("Target");
        m_Target->localPosition = Vector3(10, 5, 10);
        m_Camera = m_Scene.NewObject("Camera");
        m_Camera->localPosition = Vector3(-5, -5, -5);
        m_Mover = m_Scene.AddComponent<PathMover>(m_Scene.NewObject("Mover"), ScriptNew<PathMover>());
        m_Mover->m_LookTarget = m_Target->object;
        m_Mover->m_Path = m_Curve;
        m_Mover->m_Moved = m_Scene.AddComponent<NuvexEngine::Component>(m_Camera);
        m_Mover->m_Duration = 2.0f;
    }
    Vector3 CameraForward() { return PathMoverForward(BallScene::WorldRotation(m_Camera)); }
};

TEST_F(PathMoverPlayTest, StartPlaysWhenAskedAndPlayRestartsMarkingTheEnd)
{
    EXPECT_TRUE(m_Mover->m_PlayOnStart);
    m_Mover->m_Ended = true;
    m_Mover->Start();
    EXPECT_TRUE(m_Mover->m_Playing);
    EXPECT_FALSE(m_Mover->m_Ended);

    PathMover* idle = m_Scene.AddComponent<PathMover>(m_Scene.NewObject("Idle"), ScriptNew<PathMover>());
    idle->m_PlayOnStart = false;
    idle->Start();
    EXPECT_FALSE(idle->m_Playing);

    m_Mover->m_Elapsed = 1.5f;
    m_Mover->Play();
    EXPECT_TRUE(m_Mover->m_Playing);
    EXPECT_EQ(0.0f, m_Mover->m_Elapsed);
    EXPECT_TRUE(m_Mover->m_Ended);
}

TEST_F(PathMoverPlayTest, WithoutATargetItStops)
{
    m_Mover->m_LookTarget = nullptr;
    m_Mover->Start();
    Frames(m_Mover, 1, 0.1f);
    EXPECT_FALSE(m_Mover->m_Playing);
    EXPECT_TRUE(m_Mover->m_Ended);
    EXPECT_EQ(0.0f, m_Mover->m_Elapsed);
    PathMoverExpectNear(Vector3(-5, -5, -5), m_Camera->localPosition, 0.0f);
}

TEST_F(PathMoverPlayTest, MovesAlongTheCurveFacingTheTarget)
{
    m_Mover->Start();
    Frames(m_Mover, 10, 0.1f);
    const Vector3 at = m_Curve->Evaluate(0.5f);
    PathMoverExpectNear(at, m_Camera->localPosition);
    PathMoverExpectNear(PathMoverUnit(Vector3(10, 5, 10) - at), CameraForward());

    m_Mover->set_LevelLook(true);
    Frames(m_Mover, 5, 0.1f);
    const Vector3 later = m_Curve->Evaluate(0.75f);
    PathMoverExpectNear(later, m_Camera->localPosition);
    PathMoverExpectNear(PathMoverUnit(Vector3(10, 0, 10) - later), CameraForward());
}

TEST_F(PathMoverPlayTest, AtTheEndItLoopsOrKeepsTurningToTheTarget)
{
    m_Mover->Start();
    Frames(m_Mover, 19, 0.1f);
    const Vector3 last = m_Camera->localPosition;
    Frames(m_Mover, 1, 0.1f);
    EXPECT_TRUE(m_Mover->m_Ended);
    EXPECT_TRUE(m_Mover->m_Playing);
    PathMoverExpectNear(last, m_Camera->localPosition, 0.0f);
    // The target moves: the object stays and keeps facing it.
    m_Target->localPosition = Vector3(-20, 1, 30);
    Frames(m_Mover, 1, 0.1f);
    PathMoverExpectNear(last, m_Camera->localPosition, 0.0f);
    PathMoverExpectNear(PathMoverUnit(Vector3(-20, 1, 30) - last), CameraForward());

    m_Mover->m_Loop = true;
    m_Mover->m_Ended = false;
    m_Mover->m_Elapsed = 1.95f;
    Frames(m_Mover, 1, 0.1f);
    EXPECT_EQ(0.0f, m_Mover->m_Elapsed);
    EXPECT_FALSE(m_Mover->m_Ended);
    Frames(m_Mover, 1, 0.5f);
    PathMoverExpectNear(m_Curve->Evaluate(0.25f), m_Camera->localPosition);
}

TEST_F(PathMoverPlayTest, AMissingCurveOrObjectRaisesTheNullError)
{
    m_Mover->Start();
    m_Mover->m_Path = nullptr;
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { m_Mover->Update(); }).find("NullReferenceException"));
    m_Mover->m_Path = m_Curve;
    m_Mover->m_Moved = nullptr;
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { m_Mover->Update(); }).find("NullReferenceException"));
}

TEST_F(PathMoverTest, APairMoverRidesBothCurvesWithTheViewerFacingTheSubject)
{
    PathCurve* subject = NewCurve("Subject", Line(1.0f));
    std::vector<Vector3> viewerPoints = {Vector3(-10, 5, 0), Vector3(-10, 6, 5), Vector3(-9, 7, 10), Vector3(-8, 6, 15)};
    PathCurve* viewer = NewCurve("Viewer", viewerPoints);
    ASSERT_TRUE(subject->Build());
    ASSERT_TRUE(viewer->Build());
    PathPairMover* pair = m_Scene.AddComponent<PathPairMover>(m_Scene.NewObject("Pair"), ScriptNew<PathPairMover>());
    pair->m_Subject = subject;
    pair->m_Viewer = viewer;
    pair->m_Duration = 4.0f;
    EXPECT_TRUE(pair->m_PlayOnStart);
    pair->Start();
    ASSERT_TRUE(pair->m_Playing);
    Frames(pair, 10, 0.1f);
    const Vector3 s = subject->Evaluate(0.25f);
    const Vector3 v = viewer->Evaluate(0.25f);
    PathMoverExpectNear(s, NodeOf(subject)->localPosition);
    PathMoverExpectNear(v, NodeOf(viewer)->localPosition);
    PathMoverExpectNear(PathMoverUnit(s - v), PathMoverForward(BallScene::WorldRotation(NodeOf(viewer))));

    // Play goes on from the time reached.
    pair->m_Playing = false;
    Frames(pair, 3, 0.1f);
    EXPECT_FLOAT_EQ(1.0f, pair->m_Elapsed);
    pair->Play();
    EXPECT_FLOAT_EQ(1.0f, pair->m_Elapsed);
    Frames(pair, 30, 0.1f);
    PathMoverExpectNear(subject->Evaluate(0.999f), NodeOf(subject)->localPosition, 0.05f);
    // Without Loop it stays at the end; with it, it starts over.
    Frames(pair, 1, 0.1f);
    EXPECT_GE(pair->m_Elapsed, 4.0f);
    pair->m_Loop = true;
    Frames(pair, 1, 0.1f);
    EXPECT_EQ(0.0f, pair->m_Elapsed);
}
}  // namespace
