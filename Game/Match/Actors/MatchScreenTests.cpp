#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <map>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PitchTypeTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRelayBase.h"
#include "Game/Match/Actors/MatchScreen.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/PitchLocationRecord.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Match/Ball/testing/BallScene.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/CameraProjection.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Game/UI/ScreenHolder.h"
#include "Game/Data/AbilitySet.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"
#include "Tools/DataBuilder/SplineBasisWriter.h"

namespace
{
using Game::MatchScreen;
using ScriptApiTestSupport::RaisedBy;
using NuvexEngine::Rect;
using NuvexEngine::Vector2;
using NuvexEngine::Vector3;

// A screen of a chosen size in place of the platform's.
class MatchScreenTestScreen : public ScreenManager
{
public:
    int32_t width = 1280;
    int32_t height = 720;
    bool SetResolutionImmediate(int32_t, int32_t, bool, int32_t) override { return false; }
    ScreenResolution GetCurrentResolution() const override { return ScreenResolution{width, height, 60}; }
    int32_t GetScreenTimeout() const override { return 0; }
    void SetScreenTimeout(int32_t) override {}
    int32_t GetWidth() const override { return width; }
    int32_t GetHeight() const override { return height; }
    ScreenRect GetSafeArea() const override { return ScreenRect{}; }
    float GetDPI() const override { return 0.0f; }
    int32_t GetScreenOrientation() const override { return 3; }
    void SetScreenOrientation(int32_t) override {}
};

// Pinhole cameras looking along +z: a world point p shows at
// (cx + f (p.x - o.x) / d, cy + f (p.y - o.y) / d) with depth d = p.z - o.z;
// the viewport divides by the screen size. A camera not in the list, or
// one marked destroyed, is no camera.
class MatchScreenPinholes : public Game::ICameraProjection
{
public:
    struct Pinhole
    {
        Vector3 origin;
        float focal = 100.0f;
        float cx = 640.0f;
        float cy = 360.0f;
        float width = 1280.0f;
        float height = 720.0f;
        bool alive = true;
    };
    std::map<ScriptingObject*, Pinhole> cameras;

    bool IsCamera(ScriptingObject* camera) override
    {
        auto it = cameras.find(camera);
        return camera != nullptr && it != cameras.end() && it->second.alive;
    }
    Vector3 GetPosition(ScriptingObject* camera) override { return At(camera).origin; }
    Vector3 WorldToScreenPoint(ScriptingObject* camera, Vector3 p) override
    {
        const Pinhole& c = At(camera);
        const float d = p.z - c.origin.z;
        return Vector3(c.cx + c.focal * (p.x - c.origin.x) / d, c.cy + c.focal * (p.y - c.origin.y) / d, d);
    }
    Vector3 ScreenToWorldPoint(ScriptingObject* camera, Vector3 s) override
    {
        const Pinhole& c = At(camera);
        return Vector3(c.origin.x + (s.x - c.cx) * s.z / c.focal, c.origin.y + (s.y - c.cy) * s.z / c.focal, c.origin.z + s.z);
    }
    Vector3 WorldToViewportPoint(ScriptingObject* camera, Vector3 p) override
    {
        const Pinhole& c = At(camera);
        const Vector3 s = WorldToScreenPoint(camera, p);
        return Vector3(s.x / c.width, s.y / c.height, s.z);
    }
    Vector3 ViewportToWorldPoint(ScriptingObject* camera, Vector3 v) override
    {
        const Pinhole& c = At(camera);
        return ScreenToWorldPoint(camera, Vector3(v.x * c.width, v.y * c.height, v.z));
    }

private:
    Pinhole& At(ScriptingObject* camera)
    {
        EXPECT_TRUE(IsCamera(camera)) << "a projection through no camera";
        return cameras[camera];
    }
};

class MatchScreenTest : public ::testing::Test
{
protected:
    MatchScreenPinholes m_Cameras;
    MatchScreenTestScreen m_Screen;
    ScreenManager* m_PreviousScreen = nullptr;
    Game::MatchController* m_Controller = nullptr;
    ScriptingObject* m_MatchCamera = nullptr;
    ScriptingObject* m_UiCamera = nullptr;

    void SetUp() override
    {
        Game::SetCameraProjection(&m_Cameras);
        m_PreviousScreen = SetScreenManager(&m_Screen);
        MatchRandomReset();
        m_Controller = NewControllerWithCamera(Vector3(0.0f, 1.0f, -10.0f));
        m_MatchCamera = m_Controller->m_CameraDirector->m_CameraObject;
        m_UiCamera = NewCamera(Vector3(0.0f, 0.0f, -5.0f));
        m_Cameras.cameras[m_UiCamera].focal = 50.0f;
        auto* holder = ScriptNew<Game::ScreenHolder>();
        holder->set_UiCamera(m_UiCamera);
        Game::ScreenHolder::set_Current(holder);
    }
    void TearDown() override
    {
        Game::ScreenHolder::set_Current(nullptr);
        Game::MatchRelayBase::s_CurrentController = nullptr;
        Game::MatchContext::s_Controller = nullptr;
        Game::SetCameraProjection(nullptr);
        SetScreenManager(m_PreviousScreen);
        MatchRandomReset();
        Game::PitchTypeTable::get_Instance()->Clear();
        Game::PitchLocationTable::get_Instance()->Clear();
    }
    static void MatchRandomReset()
    {
        Game::MatchRandom::ResetZone();
        Game::BallTuning::get_Instance()->Unload();
    }

    ScriptingObject* NewCamera(Vector3 origin)
    {
        ScriptingObject* camera = ScriptNew<Game::MatchRelayBase>();
        m_Cameras.cameras[camera].origin = origin;
        return camera;
    }
    Game::MatchController* NewControllerWithCamera(Vector3 origin)
    {
        auto* controller = ScriptNew<Game::MatchController>();
        controller->m_CameraDirector = Game::MatchNew<Game::MatchCameraDirector>(controller);
        controller->m_CameraDirector->m_CameraObject = NewCamera(origin);
        return controller;
    }
};

TEST_F(MatchScreenTest, ScalesAreTakenAgainstTheReferenceResolution)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        float min;
        float max;
        float inverseMax;
    };
    for (const Case& c : {Case{1280, 720, 1.0f, 1.0f, 1.0f}, Case{2560, 1440, 2.0f, 2.0f, 0.5f},
                          Case{2436, 1125, 1.5625f, 2436.0f / 1280.0f, 720.0f / 1125.0f}, Case{640, 720, 0.5f, 1.0f, 2.0f}})
    {
        m_Screen.width = c.width;
        m_Screen.height = c.height;
        EXPECT_FLOAT_EQ(c.min, MatchScreen::GetMinScale()) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(c.max, MatchScreen::GetMaxScale()) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(c.inverseMax, MatchScreen::GetInverseMaxScale()) << c.width << "x" << c.height;
        EXPECT_EQ(1.0f, MatchScreen::GetUnitScale());
    }
    SetScreenManager(nullptr);
    EXPECT_EQ(1.0f, MatchScreen::GetMinScale()) << "no screen manager: the reference resolution";
    EXPECT_EQ(1.0f, MatchScreen::GetInverseMaxScale());
}

TEST_F(MatchScreenTest, TheMatchCameraIsTheLastConstructedControllersNotTheContexts)
{
    EXPECT_EQ(m_MatchCamera, MatchScreen::GetMatchCamera());
    EXPECT_EQ(m_UiCamera, MatchScreen::GetUiCamera());

    // The context holds the first controller; a later one takes over.
    Game::MatchContext::s_Controller = m_Controller;
    Game::MatchController* later = NewControllerWithCamera(Vector3(3.0f, 2.0f, -20.0f));
    EXPECT_EQ(later, Game::MatchRelayBase::get_CurrentController()) << "the constructor sets it";
    EXPECT_EQ(later->m_CameraDirector->m_CameraObject, MatchScreen::GetMatchCamera());
    const Vector2 s = MatchScreen::WorldToScreen(Vector3(3.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(640.0f, s.x) << "projected by the later controller's camera";
    EXPECT_FLOAT_EQ(360.0f, s.y);
}

TEST_F(MatchScreenTest, WithoutAMatchCameraTheMatchProjectionsAnswerZero)
{
    const Vector3 p(0.5f, 1.5f, 2.0f);
    auto expectNone = [&](const char* why) {
        EXPECT_EQ(nullptr, MatchScreen::GetMatchCamera()) << why;
        const Vector2 s = MatchScreen::WorldToScreen(p);
        EXPECT_EQ(0.0f, s.x) << why;
        EXPECT_EQ(0.0f, s.y) << why;
        const Vector3 w = MatchScreen::ScreenToWorld(Vector3(700.0f, 400.0f, 3.0f));
        EXPECT_EQ(0.0f, w.x) << why;
        EXPECT_EQ(0.0f, w.y) << why;
        EXPECT_EQ(0.0f, w.z) << why;
    };
    m_Cameras.cameras[m_MatchCamera].alive = false;
    expectNone("a destroyed camera object");
    m_Cameras.cameras[m_MatchCamera].alive = true;
    m_Controller->m_CameraDirector->m_CameraObject = nullptr;
    expectNone("a director without a camera object");
    m_Controller->m_CameraDirector = nullptr;
    expectNone("a controller without a director");
    Game::MatchRelayBase::s_CurrentController = nullptr;
    expectNone("no controller");

    Game::SetCameraProjection(nullptr);
    Game::MatchRelayBase::s_CurrentController = m_Controller;
    m_Controller->m_CameraDirector = Game::MatchNew<Game::MatchCameraDirector>(m_Controller);
    m_Controller->m_CameraDirector->m_CameraObject = m_MatchCamera;
    expectNone("the headless projection knows no camera");
}

TEST_F(MatchScreenTest, ScreenToWorldUsesTheCamerasDistanceAsDepthAndIgnoresThePointsZ)
{
    // The camera stands 10 m in front of the plate: the plate's plane.
    const Vector3 plate(0.3f, 0.8f, 0.0f);
    const Vector2 s = MatchScreen::WorldToScreen(plate);
    EXPECT_FLOAT_EQ(640.0f + 100.0f * 0.3f / 10.0f, s.x);
    EXPECT_FLOAT_EQ(360.0f + 100.0f * (0.8f - 1.0f) / 10.0f, s.y);
    for (float z : {0.0f, 4.0f, -7.0f})
    {
        const Vector3 w = MatchScreen::ScreenToWorld(Vector3(s.x, s.y, z));
        EXPECT_NEAR(plate.x, w.x, 1e-5f) << z;
        EXPECT_NEAR(plate.y, w.y, 1e-5f) << z;
        EXPECT_NEAR(0.0f, w.z, 1e-5f) << z;
    }
    // A camera behind the plate at +z takes |z| too.
    m_Cameras.cameras[m_MatchCamera].origin = Vector3(0.0f, 1.0f, 6.0f);
    EXPECT_NEAR(12.0f, MatchScreen::ScreenToWorld(Vector3(640.0f, 360.0f, 0.0f)).z, 1e-5f) << "depth 6 in front of a camera at z 6";
}

TEST_F(MatchScreenTest, TheInterfaceCameraFunctionsGoThroughTheViewportAndTheOriginsDepth)
{
    const Vector3 p(1.0f, 2.0f, 0.0f);
    const Vector3 ui = MatchScreen::WorldToUiScreen(p);
    EXPECT_FLOAT_EQ(640.0f + 50.0f * 1.0f / 5.0f, ui.x);
    EXPECT_FLOAT_EQ(5.0f, ui.z);
    const Vector3 back = MatchScreen::UiScreenToWorld(ui);
    EXPECT_NEAR(p.x, back.x, 1e-5f);
    EXPECT_NEAR(p.y, back.y, 1e-5f);
    EXPECT_NEAR(p.z, back.z, 1e-5f);

    // Match camera viewport of p, then the interface camera's world point
    // at the viewport's depth, z dropped.
    const Vector3 viewport = m_Cameras.WorldToViewportPoint(m_MatchCamera, p);
    const Vector3 expected = m_Cameras.ViewportToWorldPoint(m_UiCamera, viewport);
    const Vector3 uiWorld = MatchScreen::WorldToUiWorld(p);
    EXPECT_FLOAT_EQ(expected.x, uiWorld.x);
    EXPECT_FLOAT_EQ(expected.y, uiWorld.y);
    EXPECT_EQ(0.0f, uiWorld.z) << "the canvas plane";
    EXPECT_NE(0.0f, expected.z);

    // Back: the interface camera's screen point of (x, y) at the match
    // camera's depth of the origin (10), then into the plate's plane.
    const Vector3 s = m_Cameras.WorldToScreenPoint(m_UiCamera, Vector3(0.4f, 0.6f, 10.0f));
    const Vector3 world = MatchScreen::UiWorldToWorld(0.4f, 0.6f);
    const Vector3 direct = MatchScreen::ScreenToWorld(s);
    EXPECT_FLOAT_EQ(direct.x, world.x);
    EXPECT_FLOAT_EQ(direct.y, world.y);
    EXPECT_NEAR(0.0f, world.z, 1e-5f);
}

TEST_F(MatchScreenTest, TheStrikeZoneRectUsesTheCurrentZoneAndReferenceUnits)
{
    // The zone as it is now (the default), although the tuning holds
    // another one: the rect does not reload.
    ActorTesting::FillTable<Game::BallTuning>({{3, 2.0f}, {4, 2.0f}, {5, 0.0f}});
    m_Screen.width = 2560;
    m_Screen.height = 1440;
    const Rect zone = Game::MatchRandom::StrikeZone;
    const Vector3 centre = Game::MatchRandom::ZoneCenter;
    const Rect r = MatchScreen::GetStrikeZoneScreenRect();
    EXPECT_FLOAT_EQ(640.0f, r.get_x()) << "the centre's screen point";
    EXPECT_FLOAT_EQ(360.0f + 100.0f * (centre.y - 1.0f) / 10.0f, r.get_y());
    EXPECT_NEAR(100.0f * zone.get_width() / 10.0f / 2.0f, r.get_width(), 1e-4f) << "pixels over the minimum scale 2";
    EXPECT_NEAR(100.0f * zone.get_height() / 10.0f / 2.0f, r.get_height(), 1e-4f);
    EXPECT_EQ(zone.get_width(), Game::MatchRandom::StrikeZone.get_width()) << "not reloaded";
}

TEST_F(MatchScreenTest, IsInStrikeZoneReloadsTheZoneAndIsHalfOpen)
{
    // Width 0.6, height 0.8, bottom 0.5: x in [-0.3, 0.3), y in [0.5, 1.3).
    ActorTesting::FillTable<Game::BallTuning>({{3, 0.6f}, {4, 0.8f}, {5, 0.5f}});
    struct Case
    {
        Vector3 p;
        bool inside;
    };
    for (const Case& c : {Case{Vector3(-0.3f, 0.5f, 0.0f), true}, Case{Vector3(0.0f, 0.9f, 9.0f), true}, Case{Vector3(0.3f, 0.9f, 0.0f), false},
                          Case{Vector3(0.0f, 1.3f, 0.0f), false}, Case{Vector3(0.0f, 0.4999f, 0.0f), false}, Case{Vector3(-0.31f, 0.9f, 0.0f), false},
                          Case{Vector3(0.2999f, 1.2999f, -3.0f), true}})
        EXPECT_EQ(c.inside, MatchScreen::IsInStrikeZone(c.p)) << c.p.x << " " << c.p.y;
    EXPECT_FLOAT_EQ(0.6f, Game::MatchRandom::StrikeZone.get_width()) << "reloaded from the tuning";
}

TEST_F(MatchScreenTest, RatioBandsMphAndThePositionPredicates)
{
    struct Band
    {
        float x;
        int32_t band;
    };
    for (const Band& b : {Band{-1.0f, 0}, Band{0.0f, 0}, Band{0.0499f, 0}, Band{0.05f, 1}, Band{0.399f, 1}, Band{0.4f, 2}, Band{0.599f, 2},
                          Band{0.6f, 3}, Band{0.949f, 3}, Band{0.95f, 4}, Band{7.0f, 4}, Band{std::numeric_limits<float>::quiet_NaN(), 4}})
        EXPECT_EQ(b.band, MatchScreen::GetRatioBand(b.x)) << b.x;

    struct Mph
    {
        float kmh;
        int32_t mph;
    };
    for (const Mph& m : {Mph{150.0f, 93}, Mph{0.0f, 0}, Mph{100.0f, 62}, Mph{-150.0f, -93}, Mph{160.934f, 100}})
        EXPECT_EQ(m.mph, MatchScreen::ToMph(m.kmh)) << m.kmh;

    for (int32_t position = -1; position <= 21; ++position)
    {
        EXPECT_EQ(position >= 1 && position <= 6, MatchScreen::IsInfieldPosition(position)) << position;
        EXPECT_EQ(position >= 7 && position <= 9, MatchScreen::IsOutfieldPosition(position)) << position;
        EXPECT_EQ(position >= 1 && position <= 9, MatchScreen::IsFielderPosition(position)) << position;
        EXPECT_EQ(position >= 11 && position <= 13, MatchScreen::IsRunnerPosition(position)) << position;
        EXPECT_EQ(position >= 14 && position <= 17, MatchScreen::IsSpecialPosition14to17(position)) << position;
        EXPECT_EQ(position == 18 || position == 19, MatchScreen::IsSpecialPosition18or19(position)) << position;
    }
}

// A fielding pitcher with one pitch per slot, of the kinds and values the
// test sets.
class MatchScreenPitchTest : public MatchScreenTest
{
protected:
    Game::PlayerAbilities* m_Abilities = nullptr;

    void SetUp() override
    {
        MatchScreenTest::SetUp();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Controller->m_State->m_Scoreboard->m_Half = 0;  // the home side fields
        auto* pitcher = ScriptNew<Game::MatchPlayer>();
        m_Abilities = ScriptNew<Game::PlayerAbilities>();
        for (int32_t i = 0; i < Game::PlayerAbilities::kSlotCount; ++i)
            (*m_Abilities->m_Slots)[i] = ScriptNew<Game::AbilitySlot>();
        pitcher->m_Abilities = m_Abilities;
        m_Controller->m_HomeTeam = Game::MatchNew<Game::MatchTeam>(m_Controller);
        m_Controller->m_HomeTeam->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
        m_Controller->m_HomeTeam->m_Positions->Set(1, pitcher);
        m_Controller->m_AwayTeam = Game::MatchNew<Game::MatchTeam>(m_Controller);
        m_Controller->m_AwayTeam->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    }
    void SetPitch(int32_t slot, int32_t kind, int32_t value)
    {
        Game::AbilitySlot* entry = (*m_Abilities->m_Slots)[slot];
        entry->set_Id(kind);
        entry->SetValue(0, value);
        entry->SetValue(1, value);
    }
    static void AddType(int32_t id, uint8_t direction, std::initializer_list<uint8_t> thresholds)
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int32_t>(thresholds.size()));
        int32_t i = 0;
        for (uint8_t t : thresholds)
            (*bytes)[i++] = t;
        Game::PitchTypeTable::get_Instance()->AddRow(id, direction, bytes);
    }
};

TEST_F(MatchScreenPitchTest, PitchMovementTakesTheTypesDirectionAndTheLevelItsThresholdsGive)
{
    AddType(21, 5, {10, 20, 0});
    AddType(22, 3, {10, 20, 30, 40, 50});
    AddType(23, 7, {0, 20});
    struct Case
    {
        int32_t kind;
        int32_t value;
        uint8_t direction;
        uint8_t level;
    };
    for (const Case& c : {Case{21, 5, 5, 0}, Case{21, 15, 5, 1}, Case{21, 25, 5, 1}, Case{21, 10, 5, 1}, Case{22, 0, 3, 0}, Case{22, 35, 3, 3},
                          Case{22, 49, 3, 4}, Case{22, 99, 3, 4}, Case{23, 50, 7, 0}})
    {
        SetPitch(2, c.kind, c.value);
        uint8_t direction = 99;
        uint8_t level = 99;
        MatchScreen::GetPitchMovement(2, direction, level);
        EXPECT_EQ(c.direction, direction) << c.kind << " " << c.value;
        EXPECT_EQ(c.level, level) << c.kind << " " << c.value;
    }

    // Nothing: slot 8, an empty slot, a kind without a row.
    SetPitch(4, 99, 50);
    for (int32_t slot : {8, 3, 4})
    {
        uint8_t direction = 99;
        uint8_t level = 99;
        MatchScreen::GetPitchMovement(slot, direction, level);
        EXPECT_EQ(0, direction) << slot;
        EXPECT_EQ(0, level) << slot;
    }
    EXPECT_EQ(nullptr, Game::PitchTypeTable::GetRow(0));
    EXPECT_EQ(nullptr, Game::PitchTypeTable::GetRow(-21));
}

TEST_F(MatchScreenPitchTest, PitchMovementAsksTheSideInTheField)
{
    AddType(21, 6, {10, 20});
    SetPitch(0, 21, 15);
    m_Controller->m_State->m_Scoreboard->m_Half = 1;  // the away side fields now: its pitcher is missing
    EXPECT_EQ("KeyNotFoundException: The given key '1' was not present in the dictionary.", RaisedBy([] {
        uint8_t direction = 0;
        uint8_t level = 0;
        MatchScreen::GetPitchMovement(0, direction, level);
    }));
}

TEST_F(MatchScreenPitchTest, PitchDisplayValueIsTheScaledTravelTimeOverTheReleaseDistance)
{
    m_Controller->m_Ball = Game::MatchNew<Game::MatchBall>(m_Controller);
    m_Controller->m_Ball->m_ReleaseDistance = 18.0f;
    m_Controller->m_State->m_PitchKind = 4;
    auto* record = ScriptNew<Game::PitchLocationRecord>();
    record->m_Id = 4;
    record->m_TimeFactor = 10.0f;
    ScriptListAdd(Game::PitchLocationTable::get_Instance()->m_SetA, record);

    // 18 m at 36 km/h (10 m/s) is 1.8 s; x 10 = 18.
    EXPECT_EQ(18, MatchScreen::GetPitchDisplayValue(36.0f));
    EXPECT_EQ(5, MatchScreen::GetPitchDisplayValue(129.6f)) << "0.5 s x 10, halves away from zero";
    record->m_TimeFactor = 1.0f;
    EXPECT_EQ(0, MatchScreen::GetPitchDisplayValue(144.0f)) << "0.45 rounds down";
    EXPECT_EQ(0, MatchScreen::GetPitchDisplayValue(0.0f)) << "no speed, no travel time";

    m_Controller->m_State->m_PitchKind = 5;
    EXPECT_EQ(0, MatchScreen::GetPitchDisplayValue(36.0f)) << "no record of the kind";
}

// The ball on a pitch path in a scene of its own.
class MatchScreenLeadTest : public MatchScreenTest
{
protected:
    BallSceneTesting::BallScene m_Scene;
    DataTableTesting::ScopedTableAssets m_Assets;
    BallSceneTesting::Node* m_BallNode = nullptr;
    Game::MatchBall* m_Ball = nullptr;

    void SetUp() override
    {
        MatchScreenTest::SetUp();
        m_Scene.Install();
        m_Assets.Set(Game::SplineBasisTables::kAssetName, DataBuilder::SplineBasisBytes());
        m_BallNode = m_Scene.NewObject(Game::MatchBall::kBallName);
        m_Ball = Game::MatchNew<Game::MatchBall>(m_Controller);
        m_Ball->m_BallObject = m_BallNode->object;
        auto* tables = ScriptNew<Game::SplineBasisTables>();
        ASSERT_TRUE(tables->Init());
        ScriptingArrayOf<Vector3>* points = ScriptNewArray<Vector3>(4);
        for (int32_t i = 0; i < 4; ++i)
            (*points)[i] = Vector3(0.1f, 1.8f - 0.3f * static_cast<float>(i), 18.0f - 6.0f * static_cast<float>(i));
        m_Ball->m_PitchPath = ScriptNew<Game::PathSpline>();
        ASSERT_TRUE(m_Ball->m_PitchPath->Build(4, points, tables));
        m_Ball->m_PitchLocation = Vector2(0.1f, 0.9f);
        m_Controller->m_Ball = m_Ball;
    }
    void TearDown() override
    {
        m_Scene.Uninstall();
        MatchScreenTest::TearDown();
    }
    void PlaceBall(Vector3 p) { m_BallNode->localPosition = p; }
    static Vector3 Plate() { return Vector3(0.1f, 0.9f, 0.0f); }
};

TEST_F(MatchScreenLeadTest, TheLeadPointRunsFromAToCAsThePitchNearsThePlate)
{
    const Vector2 a(100.0f, 200.0f);
    const Vector2 c(300.0f, 600.0f);
    const Vector3 s = m_Ball->m_PitchPath->GetPoint(0.0f);
    Vector3 point(9.0f, 9.0f, 9.0f);

    PlaceBall(s);
    ASSERT_TRUE(MatchScreen::GetLeadPoint(true, point, a, c, 0.7f));
    EXPECT_NEAR(a.x, point.x, 1e-3f) << "still at the start: a itself";
    EXPECT_NEAR(a.y, point.y, 1e-3f);
    EXPECT_EQ(0.0f, point.z);

    PlaceBall(Plate() + (s - Plate()) * 0.25f);
    ASSERT_TRUE(MatchScreen::GetLeadPoint(true, point, a, c, 0.7f));
    EXPECT_NEAR(250.0f, point.x, 1e-2f) << "three quarters of the way";
    EXPECT_NEAR(500.0f, point.y, 1e-2f);

    PlaceBall(Plate() + (s - Plate()) * 1.01f);
    EXPECT_FALSE(MatchScreen::GetLeadPoint(true, point, a, c, 0.7f)) << "farther than the start";
    EXPECT_EQ(0.0f, point.x);
    EXPECT_EQ(0.0f, point.y);

    point = Vector3(9.0f, 9.0f, 9.0f);
    PlaceBall(Vector3(0.1f, 0.9f, -0.01f));
    EXPECT_FALSE(MatchScreen::GetLeadPoint(true, point, a, c, 0.7f)) << "behind the plate";
    EXPECT_EQ(0.0f, point.x);
    EXPECT_EQ(0.0f, point.y);
    EXPECT_EQ(0.0f, point.z);
}

TEST_F(MatchScreenLeadTest, WithoutFromStartTheLeadIsMeasuredFromThePathAtT)
{
    const Vector2 a(0.0f, 0.0f);
    const Vector2 c(100.0f, 0.0f);
    const Vector3 st = m_Ball->m_PitchPath->GetPoint(0.5f);
    Vector3 point;
    PlaceBall(st);
    ASSERT_TRUE(MatchScreen::GetLeadPoint(false, point, a, c, 0.5f));
    EXPECT_NEAR(0.0f, point.x, 1e-3f) << "the ball is at the path's point at t";
    ASSERT_TRUE(MatchScreen::GetLeadPoint(true, point, a, c, 0.5f));
    const float total = Vector3::Distance(Plate(), m_Ball->m_PitchPath->GetPoint(0.0f));
    EXPECT_NEAR(100.0f * (1.0f - Vector3::Distance(Plate(), st) / total), point.x, 1e-3f) << "measured from the start";
    EXPECT_GT(point.x, 1.0f);
}
}  // namespace
