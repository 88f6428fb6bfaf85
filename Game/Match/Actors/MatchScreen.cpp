#include "Game/Match/Actors/MatchScreen.h"
#include <algorithm>
#include <cmath>
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PitchTypeTable.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRelayBase.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/PitchLocationTable.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/CameraProjection.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/UI/ScreenHolder.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
using NuvexEngine::Rect;
using NuvexEngine::Vector2;
using NuvexEngine::Vector3;

// The screen's size in pixels; the reference resolution without a screen
// manager.
void MatchScreenSize(float& width, float& height)
{
    ScreenManager* screen = GetScreenManagerPtr();
    if (screen == nullptr)
    {
        width = Game::MatchScreen::kReferenceWidth;
        height = Game::MatchScreen::kReferenceHeight;
        return;
    }
    width = static_cast<float>(screen->GetWidth());
    height = static_cast<float>(screen->GetHeight());
}

Game::MatchController* MatchScreenController()
{
    return Game::MatchRelayBase::get_CurrentController();
}

constexpr float kMatchScreenKmhPerMps = 3.6f;
constexpr float kMatchScreenMphPerKmh = 0.621371f;
}  // namespace

namespace Game
{
float MatchScreen::GetMinScale()
{
    float w, h;
    MatchScreenSize(w, h);
    return std::min(h / kReferenceHeight, w / kReferenceWidth);
}

float MatchScreen::GetMaxScale()
{
    float w, h;
    MatchScreenSize(w, h);
    return std::max(h / kReferenceHeight, w / kReferenceWidth);
}

float MatchScreen::GetInverseMaxScale()
{
    float w, h;
    MatchScreenSize(w, h);
    return std::max(kReferenceHeight / h, kReferenceWidth / w);
}

ScriptingObject* MatchScreen::GetUiCamera()
{
    ScreenHolder* holder = ScreenHolder::get_Current();
    if (holder == nullptr)
        return nullptr;
    ScriptingObject* camera = holder->get_UiCamera();
    return CameraProjection().IsCamera(camera) ? camera : nullptr;
}

ScriptingObject* MatchScreen::GetMatchCamera()
{
    MatchController* controller = MatchScreenController();
    if (controller == nullptr)
        return nullptr;
    MatchCameraDirector* director = controller->get_CameraDirector();
    if (director == nullptr)
        return nullptr;
    ScriptingObject* camera = director->m_CameraObject;
    return CameraProjection().IsCamera(camera) ? camera : nullptr;
}

Vector2 MatchScreen::WorldToScreen(Vector3 p)
{
    ScriptingObject* camera = GetMatchCamera();
    if (camera == nullptr)
        return Vector2(0.0f, 0.0f);
    const Vector3 s = CameraProjection().WorldToScreenPoint(camera, p);
    return Vector2(s.x, s.y);
}

Vector3 MatchScreen::ScreenToWorld(Vector3 screenPoint)
{
    ScriptingObject* camera = GetMatchCamera();
    if (camera == nullptr)
        return Vector3(0.0f, 0.0f, 0.0f);
    ICameraProjection& projection = CameraProjection();
    const float depth = std::fabs(projection.GetPosition(camera).z);
    return projection.ScreenToWorldPoint(camera, Vector3(screenPoint.x, screenPoint.y, depth));
}

Vector3 MatchScreen::WorldToUiScreen(Vector3 p)
{
    return CameraProjection().WorldToScreenPoint(ScriptNotNull(GetUiCamera()), p);
}

Vector3 MatchScreen::UiScreenToWorld(Vector3 p)
{
    return CameraProjection().ScreenToWorldPoint(ScriptNotNull(GetUiCamera()), p);
}

Vector3 MatchScreen::WorldToUiWorld(Vector3 p)
{
    ICameraProjection& projection = CameraProjection();
    const Vector3 viewport = projection.WorldToViewportPoint(ScriptNotNull(GetMatchCamera()), p);
    Vector3 world = projection.ViewportToWorldPoint(ScriptNotNull(GetUiCamera()), viewport);
    world.z = 0.0f;
    return world;
}

Vector3 MatchScreen::UiWorldToWorld(float x, float y)
{
    ICameraProjection& projection = CameraProjection();
    const float depth = projection.WorldToScreenPoint(ScriptNotNull(GetMatchCamera()), Vector3(0.0f, 0.0f, 0.0f)).z;
    const Vector3 s = projection.WorldToScreenPoint(ScriptNotNull(GetUiCamera()), Vector3(x, y, depth));
    return ScreenToWorld(s);
}

Rect MatchScreen::GetStrikeZoneScreenRect()
{
    const Rect zone = MatchRandom::StrikeZone;
    const Vector3 centre = MatchRandom::ZoneCenter;
    const Vector3 lower(-zone.get_width() * 0.5f, centre.y - zone.get_height() * 0.5f, 0.0f);
    const Vector3 upper(zone.get_width() * 0.5f, centre.y + zone.get_height() * 0.5f, 0.0f);
    const Vector2 l = WorldToScreen(lower);
    const Vector2 u = WorldToScreen(upper);
    const Vector2 c = WorldToScreen(centre);
    const float scale = GetMinScale();
    return Rect(c.x, c.y, std::fabs(u.x - l.x) / scale, std::fabs(u.y - l.y) / scale);
}

bool MatchScreen::IsInStrikeZone(Vector3 p)
{
    MatchRandom::ReloadZone();
    return MatchRandom::StrikeZone.Contains(Vector2(p.x, p.y));
}

bool MatchScreen::GetLeadPoint(bool fromStart, Vector3& point, Vector2 a, Vector2 c, float t)
{
    MatchBall* ball = ScriptNotNull(ScriptNotNull(MatchScreenController())->get_Ball());
    const Vector3 position = ball->GetPosition();
    if (position.z < 0.0f)
    {
        point = Vector3(0.0f, 0.0f, 0.0f);
        return false;
    }
    const Vector2 plate = ball->get_PitchLocation();
    const Vector3 p(plate.x, plate.y, 0.0f);
    const Vector3 s = ScriptNotNull(ball->get_PitchPath())->GetPoint(fromStart ? 0.0f : t);
    const float total = Vector3::Distance(p, s);
    const float remaining = Vector3::Distance(p, position);
    if (remaining > total)
    {
        point = Vector3(0.0f, 0.0f, 0.0f);
        return false;
    }
    const float f = 1.0f - remaining / total;
    point = Vector3(a.x + (c.x - a.x) * f, a.y + (c.y - a.y) * f, 0.0f);
    return true;
}

void MatchScreen::GetPitchMovement(int32_t pitchIndex, uint8_t& direction, uint8_t& level)
{
    direction = 0;
    level = 0;
    MatchTeam* fielding = ScriptNotNull(MatchScreenController())->GetFieldingTeam();
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(fielding)->GetPitcher());
    AbilitySlot* entry = ScriptNotNull(pitcher->get_Abilities())->GetSlot(pitchIndex);
    if (entry == nullptr)
        return;
    PitchTypeRow* row = PitchTypeTable::GetRow(entry->get_Id());
    if (row == nullptr)
        return;
    direction = row->m_BreakDirection;

    // The first threshold above the value, or the last non-zero one when
    // the value reaches them all.
    const int32_t value = entry->GetAverage();
    ScriptingArrayOf<uint8_t>* thresholds = ScriptNotNull(row->m_LevelThresholds);
    const int32_t count = std::min(thresholds->Length(), PitchTypeRow::kThresholdCount);
    int32_t previous = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t threshold = (*thresholds)[i];
        if (threshold == 0)
            break;
        level = static_cast<uint8_t>(i);
        if (previous <= value && value < threshold)
            break;
        if (threshold != previous)
            previous = threshold;
    }
}

int32_t MatchScreen::GetRatioBand(float x)
{
    if (x < 0.05f)
        return 0;
    if (x < 0.4f)
        return 1;
    if (x < 0.6f)
        return 2;
    if (x < 0.95f)
        return 3;
    return 4;
}

int32_t MatchScreen::GetPitchDisplayValue(float speedKmh)
{
    MatchController* controller = ScriptNotNull(MatchScreenController());
    const float releaseDistance = ScriptNotNull(controller->get_Ball())->get_ReleaseDistance();
    PitchLocationRecord* record = nullptr;
    if (!PitchLocationTable::get_Instance()->TryGet(ScriptNotNull(controller->get_State())->get_PitchKind(), false, record) || record == nullptr)
        return 0;
    // A standing ball has no travel time (the HUD asks only while a pitch is
    // under way).
    if (speedKmh == 0.0f)
        return 0;
    const float seconds = releaseDistance / (speedKmh / kMatchScreenKmhPerMps) * record->m_TimeFactor;
    return LocalizedText::RoundToInt(seconds);
}

int32_t MatchScreen::ToMph(float speedKmh)
{
    return LocalizedText::RoundToInt(speedKmh * kMatchScreenMphPerKmh);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchScreen, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchScreen", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetMinScale);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetMaxScale);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetInverseMaxScale);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetUnitScale);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetUiCamera);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetMatchCamera);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, WorldToScreen);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, ScreenToWorld);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, WorldToUiScreen);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, UiScreenToWorld);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, WorldToUiWorld);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, UiWorldToWorld);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetStrikeZoneScreenRect);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsInStrikeZone);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetLeadPoint);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetPitchMovement);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetRatioBand);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, GetPitchDisplayValue);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, ToMph);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsInfieldPosition);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsOutfieldPosition);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsFielderPosition);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsRunnerPosition);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsSpecialPosition14to17);
NUVEX_SCRIPT_METHOD(Game::MatchScreen, IsSpecialPosition18or19);
