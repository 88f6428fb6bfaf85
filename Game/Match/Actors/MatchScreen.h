#pragma once
// MatchScreen: the functions the in-match interface draws with. The field
// is rendered by the match camera, the interface canvas by the interface
// camera of the main screen holder; these functions convert points between
// the match world, the screen, the viewport and the canvas, give the
// canvas scales against the reference resolution (1280 by 720, landscape),
// and answer the pitching interface's questions: where the strike zone lies
// on the screen, whether a point is in it, how far the current pitch has
// travelled between two screen points, how much a pitch of the pitcher on
// the mound breaks and what the HUD shows for a pitch. With them the
// predicates over field position codes.
//
// The match camera is reached through the controller constructed last
// (MatchRelayBase::s_CurrentController), not through the match context, so
// these functions serve any controller. Cameras are reached through the
// installed CameraProjection; a missing or destroyed camera is no camera.
// The screen size is the installed screen manager's; without one the
// reference resolution stands in (every scale 1). Stateless; main thread
// only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchScreen : public ScriptingObject
{
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    // Canvas scales, with w and h the screen's size in pixels:
    // min(h / 720, w / 1280), max(h / 720, w / 1280),
    // max(720 / h, 1280 / w) and 1.
    static float GetMinScale();
    static float GetMaxScale();
    static float GetInverseMaxScale();
    static float GetUnitScale() { return 1.0f; }

    // The interface camera of the main screen holder (null without a holder
    // or a camera).
    static ScriptingObject* GetUiCamera();
    // The camera object of the current controller's camera director; null
    // without a controller or a director, and when the object is no (live)
    // camera.
    static ScriptingObject* GetMatchCamera();

    // (x, y) of the match camera's screen projection of p, pixels; (0, 0)
    // without a match camera.
    static NuvexEngine::Vector2 WorldToScreen(NuvexEngine::Vector3 p);
    // The match camera's inverse projection of (x, y) at the depth |z of the
    // camera's position| (the point's own z is ignored); (0, 0, 0) without a
    // match camera. For a camera looking along z: the point in the plane of
    // home plate.
    static NuvexEngine::Vector3 ScreenToWorld(NuvexEngine::Vector3 screenPoint);
    // The interface camera's projection and inverse projection.
    static NuvexEngine::Vector3 WorldToUiScreen(NuvexEngine::Vector3 p);
    static NuvexEngine::Vector3 UiScreenToWorld(NuvexEngine::Vector3 p);
    // p through the match camera's viewport back into the world by the
    // interface camera, z 0: places a canvas element over a field object.
    static NuvexEngine::Vector3 WorldToUiWorld(NuvexEngine::Vector3 p);
    // The interface camera's screen projection of (x, y) at the match
    // camera's screen depth of the world origin, then ScreenToWorld.
    static NuvexEngine::Vector3 UiWorldToWorld(float x, float y);

    // The strike zone as it is now (not reloaded) on the screen: position
    // the zone centre's screen point, size the corners' screen distances
    // divided by the minimum scale (reference-resolution units).
    static NuvexEngine::Rect GetStrikeZoneScreenRect();
    // Reloads the zone, then (p.x, p.y) in it: the left and bottom edges
    // inside, the right and top edges outside; p.z ignored.
    static bool IsInStrikeZone(NuvexEngine::Vector3 p);
    // The point between screen points a and c as far along as the current
    // pitch has come from S (its path's point at parameter 0 with
    // fromStart, else at t) to its plate point: false with (0, 0, 0) once
    // the ball is behind the plate (z below 0) or farther from the plate
    // point than S.
    static bool GetLeadPoint(bool fromStart, NuvexEngine::Vector3& point, NuvexEngine::Vector2 a, NuvexEngine::Vector2 c, float t);
    // The break of the fielding pitcher's pitch in a slot: the pitch type's
    // direction (0 to 7) and the level its thresholds give the pitch's mean
    // value. Both 0 for slot 8, an empty slot or a type without a row.
    static void GetPitchMovement(int32_t pitchIndex, uint8_t& direction, uint8_t& level);
    // 0 below 0.05, 1 below 0.4, 2 below 0.6, 3 below 0.95, else 4 (NaN too).
    static int32_t GetRatioBand(float x);
    // The pitch's travel time over the ball's release distance at the speed,
    // scaled by the time factor of the state's pitch path record, rounded;
    // 0 when no record has the state's pitch kind or the speed is 0.
    static int32_t GetPitchDisplayValue(float speedKmh);
    // speedKmh x 0.621371, rounded half away from zero.
    static int32_t ToMph(float speedKmh);

    // Over the field position codes of the match players.
    static bool IsInfieldPosition(int32_t position) { return position >= 1 && position <= 6; }
    static bool IsOutfieldPosition(int32_t position) { return position >= 7 && position <= 9; }
    static bool IsFielderPosition(int32_t position) { return position >= 1 && position <= 9; }
    static bool IsRunnerPosition(int32_t position) { return position >= 11 && position <= 13; }
    static bool IsSpecialPosition14to17(int32_t position) { return position >= 14 && position <= 17; }
    static bool IsSpecialPosition18or19(int32_t position) { return position == 18 || position == 19; }
};
}  // namespace Game
