#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <string>
#include "Game/Core/FpsOverlay.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Setup/BallLauncher.h"
#include "Game/Match/Setup/LauncherPathTable.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using BallSceneTesting::BallScene;
using BallSceneTesting::Node;
using Game::BallLauncher;
using Game::LauncherPathTable;
using NuvexEngine::Vector3;

// Keys and mouse buttons held down this frame.
std::set<int32_t>& LauncherKeysDown()
{
    static std::set<int32_t> s_Keys;
    return s_Keys;
}
std::set<int32_t>& LauncherButtonsDown()
{
    static std::set<int32_t> s_Buttons;
    return s_Buttons;
}
bool LauncherKeyDown(int32_t key)
{
    return LauncherKeysDown().count(key) != 0;
}
bool LauncherButtonDown(int32_t button)
{
    return LauncherButtonsDown().count(button) != 0;
}

void LauncherExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

std::string LauncherText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("<null>");
}

// Three rows: a plain one, one with a launch angle, one with a break.
const char* const kLauncherRows =
    "straight\t-1\t1.8\t18.44\t0\t1\t0\t0\t-1\t0\n"
    "rising\t-0.5\t1.7\t18\t0.2\t0.8\t0\t0\t-0.5\t3\n"
    "slider\t-1.2\t1.9\t18.44\t0.3\t0.9\t0\t0.6\t-0.2\t0\n";

class BallLauncherTest : public ::testing::Test
{
protected:
    BallScene m_Scene;
    DataTableTesting::ScopedTableAssets m_Assets;
    Node* m_Ball = nullptr;
    BallLauncher* m_Launcher = nullptr;

    void SetUp() override
    {
        m_Scene.Install();
        ControlTesting::InstallClock();
        LauncherKeysDown().clear();
        LauncherButtonsDown().clear();
        AddInternalCall("NuvexEngine.Input::GetKeyDownInt(System.Int32)", reinterpret_cast<const void*>(&LauncherKeyDown));
        AddInternalCall("NuvexEngine.Input::GetMouseButtonDown(System.Int32)", reinterpret_cast<const void*>(&LauncherButtonDown));
        BallLauncher::set_Controller(nullptr);
        Game::FpsOverlay::set_Label(nullptr);
        m_Ball = m_Scene.NewObject("LaunchBall");
        m_Launcher = ScriptNew<BallLauncher>();
        m_Launcher->m_LaunchBall = m_Ball->object;
    }
    void TearDown() override
    {
        BallLauncher::set_Controller(nullptr);
        m_Scene.Uninstall();
    }

    void LoadRows(const char* rows)
    {
        m_Assets.Set(LauncherPathTable::kAssetName, rows);
        m_Launcher->m_PathTable = ScriptNew<LauncherPathTable>();
        ASSERT_TRUE(m_Launcher->m_PathTable->Load());
    }
    // One frame with the key (or mouse button 0 for -1) pressed.
    void Press(int32_t key)
    {
        if (key < 0)
            LauncherButtonsDown().insert(0);
        else
            LauncherKeysDown().insert(key);
        ControlTesting::Clock().deltaTime = 0.0f;
        m_Launcher->Update();
        LauncherKeysDown().clear();
        LauncherButtonsDown().clear();
    }

    // The flight written out from the launcher's fields.
    Vector3 Expected(float t)
    {
        BallLauncher* l = m_Launcher;
        const float u = std::fmin(std::fmax(t / l->m_FlightTime, 0.0f), 1.0f);
        const float v = l->m_SpeedStart + (l->m_SpeedEnd - l->m_SpeedStart) * u;
        const float s = (v + l->m_SpeedStart) * 0.5f / 3.6f * t;
        const float d = l->m_FlightTime * (l->m_SpeedStart + l->m_SpeedEnd) * 0.5f / 3.6f;
        const Vector3 p = (l->m_EndPoint - l->m_StartPoint) * (s / d);
        const float tau = std::fabs(p.z) / s * t;
        const float tauEnd = std::fabs(p.z) / s * l->m_FlightTime;
        auto fall = [](float x) { return 4.905f * x * x; };
        const int k = static_cast<int>(tau * 100.0f);
        const float drop = fall(k * 0.01f) + (fall((k + 1) * 0.01f) - fall(k * 0.01f)) * (tau * 100.0f - k);
        float y = p.y - drop;
        if (l->m_LaunchAngle > 0.0f)
            y += tau * std::sin(l->m_LaunchAngle) * l->m_SpeedStart - 4.905f * tau * tau;
        const float share = drop / fall(static_cast<int>(tauEnd * 100.0f) * 0.01f);
        return l->m_StartPoint + Vector3(p.x, y, p.z) + l->m_BreakDir * share;
    }
};

TEST_F(BallLauncherTest, DefaultsAndTheDropCurve)
{
    EXPECT_EQ(150.0f, m_Launcher->m_SpeedStart);
    EXPECT_EQ(135.0f, m_Launcher->m_SpeedEnd);
    EXPECT_EQ(1.0f, m_Launcher->m_FlightTime);
    EXPECT_EQ(1.0f, m_Launcher->m_TimeScale);
    EXPECT_EQ(0.0f, m_Launcher->m_Elapsed);
    LauncherExpectNear(Vector3(-1, 1.8f, 18.44f), m_Launcher->m_StartPoint, 0.0f);
    LauncherExpectNear(Vector3(0, 1, 0), m_Launcher->m_EndPoint, 0.0f);
    LauncherExpectNear(Vector3(0, -1, 0), m_Launcher->m_BreakDir, 0.0f);
    EXPECT_EQ(0.0f, m_Launcher->m_LaunchAngle);
    EXPECT_EQ(0, m_Launcher->m_RowIndex);
    ASSERT_EQ(101, m_Launcher->m_DropCurve->Length());
    EXPECT_EQ(0.0f, m_Launcher->m_DropCurve->Begin()[0]);
    EXPECT_NEAR(4.905f * 0.25f, m_Launcher->m_DropCurve->Begin()[50], 1e-5f);
    EXPECT_NEAR(4.905f, m_Launcher->m_DropCurve->Begin()[100], 1e-5f);
}

TEST_F(BallLauncherTest, RelaunchTimesTheFlightAndPutsTheBallAtTheRelease)
{
    m_Launcher->m_Elapsed = 0.3f;
    m_Launcher->Relaunch();
    EXPECT_NEAR(0.4911f, m_Launcher->m_FlightTime, 1e-4f);
    EXPECT_EQ(0.0f, m_Launcher->m_Elapsed);
    LauncherExpectNear(Vector3(-1, 1.8f, 18.44f), m_Ball->localPosition, 0.0f);
    m_Launcher->m_TimeScale = 2.0f;
    m_Launcher->Relaunch();
    EXPECT_NEAR(0.9822f, m_Launcher->m_FlightTime, 1e-4f);
}

TEST_F(BallLauncherTest, TickMovesTheBallAlongTheFlightAndStopsAtItsEnd)
{
    m_Launcher->Relaunch();
    ControlTesting::Clock().deltaTime = 0.1f;
    m_Launcher->Tick();
    EXPECT_FLOAT_EQ(0.1f, m_Launcher->m_Elapsed);
    LauncherExpectNear(m_Launcher->PositionAt(0.1f), m_Ball->localPosition, 0.0f);
    EXPECT_FLOAT_EQ(m_Ball->localPosition.z, Game::FpsOverlay::s_Z);
    for (int i = 0; i < 10; ++i)
        m_Launcher->Tick();
    EXPECT_EQ(m_Launcher->m_FlightTime, m_Launcher->m_Elapsed);
    const Vector3 plate = m_Launcher->PositionAt(m_Launcher->m_FlightTime);
    LauncherExpectNear(plate, m_Ball->localPosition, 0.0f);
    // The aim point, dropped and broken downwards by the whole drop.
    EXPECT_NEAR(0.0f, plate.z, 1e-3f);
    EXPECT_LT(plate.y, 0.0f);
    // The ball rests there: a further step changes nothing.
    m_Ball->localPosition = Vector3(5, 5, 5);
    m_Launcher->Tick();
    LauncherExpectNear(Vector3(5, 5, 5), m_Ball->localPosition, 0.0f);
}

TEST_F(BallLauncherTest, PositionAtFollowsTheSpeedDropLaunchAngleAndBreak)
{
    m_Launcher->Relaunch();
    for (float t : {0.05f, 0.2f, 0.37f, m_Launcher->m_FlightTime})
        LauncherExpectNear(Expected(t), m_Launcher->PositionAt(t));
    m_Launcher->m_LaunchAngle = 3.0f * 0.017453292f;
    m_Launcher->m_BreakDir = Vector3(0.5f, -0.3f, 0.1f);
    for (float t : {0.1f, 0.3f})
        LauncherExpectNear(Expected(t), m_Launcher->PositionAt(t));
    // At the release the ball is at the start point: no drop and no break.
    LauncherExpectNear(m_Launcher->m_StartPoint, m_Launcher->PositionAt(0.0f), 0.0f);
    // A drop curve read past its end raises the index error.
    m_Launcher->m_SpeedStart = m_Launcher->m_SpeedEnd = 10.0f;
    m_Launcher->Relaunch();
    EXPECT_NE(std::string::npos,
              ScriptApiTestSupport::RaisedBy([&] { m_Launcher->PositionAt(m_Launcher->m_FlightTime); }).find("IndexOutOfRangeException"));
}

TEST_F(BallLauncherTest, RowsLoadAndApplyFallingBackToTheFirst)
{
    LoadRows(kLauncherRows);
    ASSERT_EQ(3, m_Launcher->m_PathTable->Count());
    EXPECT_EQ(nullptr, m_Launcher->m_PathTable->TryGetRow(3));
    EXPECT_EQ(nullptr, m_Launcher->m_PathTable->TryGetRow(-1));
    m_Launcher->m_BreakDir.z = 0.7f;
    m_Launcher->ApplyRow(1);
    EXPECT_EQ("rising", LauncherText(Game::FpsOverlay::get_Label()));
    LauncherExpectNear(Vector3(-0.5f, 1.7f, 18), m_Launcher->m_StartPoint, 0.0f);
    LauncherExpectNear(Vector3(0.2f, 0.8f, 0), m_Launcher->m_EndPoint, 0.0f);
    LauncherExpectNear(Vector3(0, -0.5f, 0.7f), m_Launcher->m_BreakDir, 0.0f);
    EXPECT_FLOAT_EQ(3.0f * 0.017453292f, m_Launcher->m_LaunchAngle);

    m_Launcher->m_RowIndex = 7;
    m_Launcher->ApplyRow(7);
    EXPECT_EQ(0, m_Launcher->m_RowIndex);
    EXPECT_EQ("straight", LauncherText(Game::FpsOverlay::get_Label()));
    LauncherExpectNear(Vector3(0, -1, 0.7f), m_Launcher->m_BreakDir, 0.0f);
}

TEST_F(BallLauncherTest, WithoutRowsApplyChangesNothing)
{
    m_Launcher->ApplyRow(0);
    m_Launcher->m_PathTable = ScriptNew<LauncherPathTable>();
    EXPECT_FALSE(m_Launcher->m_PathTable->Load()) << "no table asset";
    m_Launcher->m_RowIndex = 2;
    m_Launcher->ApplyRow(2);
    EXPECT_EQ(0, m_Launcher->m_RowIndex);
    LauncherExpectNear(Vector3(-1, 1.8f, 18.44f), m_Launcher->m_StartPoint, 0.0f);
    EXPECT_EQ("<null>", LauncherText(Game::FpsOverlay::get_Label()));
}

TEST_F(BallLauncherTest, AShortRowStopsTheLoadWithTheIndexError)
{
    m_Assets.Set(LauncherPathTable::kAssetName, "good\t-1\t1.8\t18.44\t0\t1\t0\t0\t-1\t0\nshort\t1\t2\t3\n");
    LauncherPathTable* table = ScriptNew<LauncherPathTable>();
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(1, table->Count());
}

TEST_F(BallLauncherTest, KeysRelaunchAndStepThroughTheRowsWrapping)
{
    LoadRows(kLauncherRows);
    // Relaunch by mouse button 0 or Space.
    for (int32_t key : {-1, 32})
    {
        m_Launcher->m_Elapsed = 0.25f;
        m_Ball->localPosition = Vector3(9, 9, 9);
        Press(key);
        EXPECT_EQ(0.0f, m_Launcher->m_Elapsed) << key;
        LauncherExpectNear(m_Launcher->m_StartPoint, m_Ball->localPosition, 0.0f);
    }
    // q on row 0 goes to the last row; w on the last goes to row 0.
    Press(113);
    EXPECT_EQ(2, m_Launcher->m_RowIndex);
    EXPECT_EQ("slider", LauncherText(Game::FpsOverlay::get_Label()));
    LauncherExpectNear(Vector3(-1.2f, 1.9f, 18.44f), m_Ball->localPosition, 0.0f);
    Press(113);
    EXPECT_EQ(1, m_Launcher->m_RowIndex);
    EXPECT_EQ("rising", LauncherText(Game::FpsOverlay::get_Label()));
    Press(119);
    EXPECT_EQ(2, m_Launcher->m_RowIndex);
    m_Launcher->m_Elapsed = 0.2f;
    Press(119);
    EXPECT_EQ(0, m_Launcher->m_RowIndex);
    EXPECT_EQ("straight", LauncherText(Game::FpsOverlay::get_Label()));
    EXPECT_EQ(0.0f, m_Launcher->m_Elapsed) << "each step relaunches";
    // Relaunch comes first: Space with q only relaunches.
    LauncherKeysDown() = {32, 113};
    m_Launcher->Update();
    EXPECT_EQ(0, m_Launcher->m_RowIndex);
    // The view keys without a match do nothing else.
    Press(122);
    Press(120);
    EXPECT_EQ(0, m_Launcher->m_RowIndex);
}
TEST_F(BallLauncherTest, RelaunchPutsTheControllersMatchBallInFlight)
{
    // A bare controller and ball: only the ball's objects are bound.
    auto* controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
    auto* ball = static_cast<Game::MatchBall*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchBall>()));
    ScriptingGCHandle held[] = {ScriptingGCHandleNew(controller, false), ScriptingGCHandleNew(ball, false)};
    Node* ballNode = m_Scene.NewObject("Ball");
    Node* trail = m_Scene.NewObject("Trail", ballNode);
    Node* shadow = m_Scene.NewObject("Shadow", ballNode);
    trail->active = false;
    ball->m_BallObject = ballNode->object;
    ball->m_Trail = trail->object;
    ball->m_Shadow = shadow->object;
    ball->m_State = 5;
    controller->m_Ball = ball;
    BallLauncher::set_Controller(controller);
    m_Launcher->Relaunch();
    EXPECT_EQ(1, ball->get_State());
    EXPECT_TRUE(trail->active);
    EXPECT_FALSE(shadow->active);
    for (ScriptingGCHandle handle : held)
        ScriptingGCHandleFree(handle);
}
}  // namespace
