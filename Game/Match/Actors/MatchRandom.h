#pragma once
// MatchRandom: the match code's static helpers: the strike zone and its
// 3 x 3 cells, pitch locations, targets and scatter, the fixed points of
// the field (bases, default positions, the dugouts), casts against the
// field (FieldQuery on the Field layer), small angle and interpolation
// functions, the ability-to-factor mapping most match decisions use, the
// situation draws, colour bands and clip replacement on animators. Random
// draws go through the engine's one seeded generator (NuvexEngine::Random).
//
// Only the two zone statics are state: they start with the default zone
// and ReloadZone replaces them from the ball tuning table. The operations
// that read the current match (ChoosePitch, GetAimCircleSize,
// HasRunnerInScoringPosition, GetDefaultPosition, IsCounterOverLimit,
// GetClipLength) need a running match and raise NullReferenceException
// without one.
//
// World axes: home plate at the origin, +z towards centre field, +x
// towards first base, y up, metres. Pitch locations are (x, height) in the
// plane of the plate.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/TuningTables.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
struct Color;
}

namespace Game
{
class FieldSurface;
class MatchPlayer;
class PlayerView;

class MatchRandom : public ScriptingObject
{
public:
    static constexpr NuvexEngine::Vector3 kDefaultZoneCenter = NuvexEngine::Vector3(0.0f, 0.72f, 0.0f);
    static constexpr NuvexEngine::Rect kDefaultStrikeZone = NuvexEngine::Rect(-0.275f, 0.42f, 0.55f, 0.6f);

    // The aim's start (its height separates high from low pitches) and the
    // strike zone (x from xMin to xMax, height from yMin to yMax).
    static inline NuvexEngine::Vector3 ZoneCenter = kDefaultZoneCenter;
    static inline NuvexEngine::Rect StrikeZone = kDefaultStrikeZone;

    // Zone.
    // ZoneCenter (0, bottom + height / 2, 0) and StrikeZone (-width / 2,
    // bottom, width, height) from BallTuning 3 (width), 4 (height) and 5
    // (bottom).
    static void ReloadZone();
    // Both statics back to the default zone.
    static void ResetZone();
    static NuvexEngine::Vector2 ClampToZone(float x, float y);
    // Strictly inside the zone centred on x = 0: the edges are outside.
    static bool IsInZone(float x, float y);
    // Cell = row * 3 + column, row 0 the top third, column 0 the negative-x
    // third; a point on a third line belongs to the lower row and the
    // right-hand column.
    static int32_t GetZoneCell(float x, float y);
    // A uniform point of the zone kept 0.1 inside each edge.
    static NuvexEngine::Vector2 RandomPointInZone();
    // A point just outside the zone: x0 and y0 drawn 0.2 beyond the zone's
    // ranges, then xMin + 0.1 x0 (x0 < 0) or xMax + 0.1 x0, and yMin +
    // 0.1 y0 (y0 < 0.8) or yMax + 0.1 y0.
    static NuvexEngine::Vector2 RandomPointOutsideZone();
    // The location codes of a pitch point on a grid of the zone enlarged
    // 1.4 times: inner from the enlarged zone's thirds, outer from the
    // columns and rows beyond it too (the inner code inside it).
    static void ClassifyLocation(float x, float y, int32_t& inner, int32_t& outer);
    // The location-code table: columns and rows -1 to 3 (row 0 the low
    // third); 1 for any other column or row.
    static int32_t GetLocationCode(int32_t column, int32_t row);
    // The code for 1 to 17, else 5.
    static int32_t NormalizeLocationCode(int32_t code);
    // The pitcher at position 1 draws a pitch slot and a target (x, height,
    // 0); false when the drawn kind has no slot (8).
    static bool ChoosePitch(int32_t& slot, NuvexEngine::Vector3& target);
    // The size of the pitcher's aim circle at a target: from the match
    // tuning's circle sizes by the target's distance from the zone's centre,
    // the pitcher's control against the batter; never negative.
    static float GetAimCircleSize(float x, float y);
    // The offset of an automatic pitch from its target: a point of the unit
    // disc spread into one of five rings (weights MatchTuning 12 to 15),
    // scaled by the aim circle.
    static NuvexEngine::Vector2 ScatterPitch(float x, float y);
    // Bands 1 to 6 of a value by the thresholds PlayTuning 68 to 72 (the
    // second form 62 to 66).
    static int32_t GetHeatBand(float value);
    static int32_t GetHeatBand2(float value);
    // The band's display colour (blue to red, alpha 0.4); white otherwise.
    static NuvexEngine::Color GetHeatColor(float value);
    // White to yellow by the value (alpha 0.8).
    static NuvexEngine::Color GetValueColor(float value);
    // The timed aim gauge: its three zone widths in degrees and the needle
    // speed (45, 20, 9, 80).
    static void GetAimGaugeSettings(float& first, float& second, float& third, float& speed);

    // Field points.
    // Code 1 first base (19.1, 0, 19.4), 2 second (0, 0, 38.5), 3 third
    // (-19.1, 0, 19.4), any other code home plate (0, 0, 0).
    static NuvexEngine::Vector3 GetBasePosition(int32_t code);
    // Base index 1 to 3 the bases, 0 and 4 home plate, others (0, 0, 0).
    static NuvexEngine::Vector3 GetBasePoint(int32_t baseIndex);
    // The point a runner heads for before a base: 1 (16, 0, 20), 2
    // (0, 0, 36), 3 (-16, 0, 20), 0 and 4 (0, 0, 2), others (0, 0, 0).
    static NuvexEngine::Vector3 GetBaseApproachPoint(int32_t base);
    // Codes 1, 2 and 5 first base, 6 second, 3 and 7 third, 4 home; any
    // other (0, 0, 0).
    static NuvexEngine::Vector3 GetTargetBasePoint(int32_t code);
    // Where a position stands by default: 1 to 9 the fielding layout of the
    // match's stadium (layout PlayConstTable 51; the pitcher at height
    // 0.23), 10 the batter (x 0.75 with the hand flag, else -0.75), 11 to
    // 13 the bases, 14 to 19 the umpires' and coaches' places; any other
    // number (0, 0, 0).
    static NuvexEngine::Vector3 GetDefaultPosition(int32_t number, bool hand);
    // True without a stadium row for the current match's rules, else when
    // that row is not mirrored.
    static bool IsStandardStadium();
    // (x, 0.3, -3): x 22 for the home side (side set), -22 for the
    // visitors, the sign flipped in a mirrored stadium.
    static NuvexEngine::Vector3 GetDugoutPoint(bool side);
    // Where a batter (10, beside the plate on the side of his hand: +x for
    // hand true) or a runner (11 to 13, on his base) stands; the origin
    // for any other position.
    static NuvexEngine::Vector3 GetStandPoint(int32_t position, bool hand);
    // The run leg of a runner going on from the leg he ran: flag clear
    // (going on forward) 1-3 -> 2-4, 4 -> 12, 5-7 -> 1-3, 8 -> 1; flag set
    // 1 -> 2, 2-4 -> 5-7, 5-7 -> 2-4, 8 -> 1. Other legs are kept.
    static int32_t NextLeg(int32_t leg, bool flag);
    static bool MatchesStadiumSide(bool flag) { return flag == IsStandardStadium(); }
    static NuvexEngine::Vector3 GetHeightPoint(float x, float z) { return NuvexEngine::Vector3(x, 0.9228525f, z); }

    // Codes.
    // The run-leg code of a runner going on from a leg: flag clear 1->2,
    // 2->3, 3->4, 4->12, 5->1, 6->2, 7->3, 8->1; flag set 1->2, 2->5,
    // 3->6, 4->7, 5->2, 6->3, 7->4, 8->1; any other code unchanged.
    static int32_t MapMoveCode(int32_t code, bool flag);
    static bool IsInfieldPosition(int32_t number) { return number >= 1 && number <= 6; }
    // 2 to 9 themselves; 10, 11 and 12 (the pitcher roles) 1; others 0.
    static int32_t ToFielderSlot(int32_t code);
    // Flag set: code 2, 3 or 5; clear: 1 or 3.
    static bool IsCodeInSetA(bool flag, int32_t code);
    static bool IsCodeInSetB(int32_t code) { return code >= 3 && code <= 5; }

    // Plane geometry.
    // The angle in [0, 360) of to - from, from +x towards +y.
    static float HeadingDegrees(const NuvexEngine::Vector2& from, const NuvexEngine::Vector2& to);
    // The heading of `to` seen from `from` in the XZ plane (0 along +z, 90
    // along +x).
    static float AngleXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // The ground point `distance` from `from` at the heading of `to` less
    // `offset` degrees.
    static NuvexEngine::Vector3 PointAtAngleXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float offset, float distance);
    // On the ground: `from` moved `distance` towards `to`, and `to` moved
    // `distance` on past it.
    static NuvexEngine::Vector3 MoveTowardXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float distance);
    static NuvexEngine::Vector3 ExtendPastXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float distance);
    static float Zero() { return 0.0f; }
    static NuvexEngine::Vector3 ZeroVector() { return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f); }

    // Casts against the Field layer.
    // The boundary probe's origin, beyond centre field.
    static constexpr NuvexEngine::Vector3 kBoundaryProbe = NuvexEngine::Vector3(0.0f, 0.2f, 65.0f);
    // True when nothing lies between `from` and (to.x, 0.2, to.z); else
    // false with the hit on the ground in `point` ((0, 0, 0) when clear).
    static bool HasClearPath(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point);
    static bool HasClearPathFromProbe(const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point);
    static bool HasClearPathFromProbe(const NuvexEngine::Vector3& to);
    // Inside the field: a clear path from `from` and nothing of the layer
    // under the point (a cast down from height 10); `point` the boundary
    // hit on the ground when the path is blocked.
    static bool IsInsideField(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point);
    static bool IsInsideFieldFromProbe(const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point);
    static bool IsInsideFieldFromProbe(const NuvexEngine::Vector3& to);
    // Whether the point 0.5 m past `to` (seen from `from`) is outside the
    // field.
    static bool IsBeyondBoundary(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // A cast straight down from 1 m above the point to the ground hits the
    // layer.
    static bool IsOverFieldLayer(const NuvexEngine::Vector3& point);
    // A cast from (0, 1, 0) along (x, 0, z) up to 150 m: the distance from
    // (x, 0, z) to the hit (its height taken as 1), or to (0, 1, 0) without
    // a hit.
    static float DistanceToBoundary(float x, float z);
    // A ray (or a sphere of radius 0.077) from `from` to `to` against the
    // mask: true with the hit point, the hit game object, its FieldSurface
    // (null when it has none) and the normal; false with zeros and nulls.
    static bool CastToSurface(int32_t mask, bool sphere, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to,
                              NuvexEngine::Vector3& point, NuvexEngine::GameObject*& object, FieldSurface*& surface, NuvexEngine::Vector3& normal);

    // Interpolation and draws.
    // t = (value - a) / (b - a), clamped to [0, 1] unless unclamped; raw
    // gets the unclamped t. Callers never pass a equal to b.
    static float InverseLerp(float a, float b, float value, bool unclamped, float& raw);
    static float InverseLerp(float a, float b, float value, bool unclamped);
    // (value - lowest) / (highest - lowest) of the ability scale (BallTuning
    // 1 and 0), clamped to [0, 1]; raw gets the unclamped factor.
    static float AbilityFactor(float value, float& raw);
    static float AbilityFactor(float value);
    // Lerp (from, to) by AbilityFactor (value): `from` at or below the
    // lowest ability, `to` at or above the highest.
    static float LerpByAbility(float from, float to, float value);
    // False for 0; else a uniform draw in [0, 100] at most the percent.
    static bool Chance(float percent);
    // The contest curve at a - b (clamped to DecisionTuningTable 0 and 1,
    // counted from entry 0, rounded half away from zero), as a fraction.
    static float ContestPercent(float a, float b);
    // A uniform draw between the ability lerps of the level tuning's
    // bounds (flag set: 136/138 and 135/137; clear: 132/134 and 131/133).
    static float RandomByAbility(bool flag, float value);

    // Situations.
    // A runner on second or third.
    static bool HasRunnerInScoringPosition();
    // The pitch kind's repertoire slot is 0, 1, 5 or 6.
    static bool IsFirstPitchGroup(MatchPlayer* player, int32_t pitchType);
    // The pitcher's situation 0 to 10 from the score, the runs of this half
    // (scored by the side at bat) and the inning.
    static int32_t GetPitchingSituation(int32_t homeRuns, int32_t awayRuns, int32_t runsThisHalf, bool pitcherIsHome, int32_t inning);
    // Draws the pitcher's action for a situation: kind 3 and the action when
    // one was drawn, else 0 and 0; returns the size of the list drawn from.
    static int32_t DrawSituationAction(int32_t situation, int32_t homeRuns, int32_t awayRuns, bool pitcherIsHome, int32_t& kind, int32_t& action);
    // The per-half counter of the side (flag set: the home side) has
    // reached its limit (PlayConstTable 98 to 99 at ability 1).
    static bool IsCounterOverLimit(bool sideFlag);
    static void GetDefaultPlayCodes(int32_t& a, int32_t& b, int32_t& c, int32_t& d, int32_t& e);
    static void GetDefaultPairA(int32_t& a, int32_t& b);
    static void GetDefaultPairB(int32_t& a, int32_t& b);

    // Animation and sprites.
    // Nothing for a null clip; else the animator plays `clip` in place of
    // the clip of that name (AnimatorOverrides).
    static void ReplaceAnimationClip(ScriptingObject* animator, ScriptingStringPtr clipName, ScriptingObject* clip);
    // False without a view or without its override controller; else the
    // named clip of the view's controller is replaced, the animator is
    // rebound and the answer is true.
    static bool ReplaceViewClip(PlayerView* view, ScriptingObject* animator, ScriptingStringPtr clipName, ScriptingObject* clip);
    // The length of the named clip of the view of the player at the
    // position; -1 without a player there or without such a clip.
    static float GetClipLength(int32_t position, ScriptingStringPtr clipName);
    // The grade's name of the grade-table row holding the value (null when
    // none) and the atlas's sprite of that grade; the sprite is null while
    // the engine has no sprite atlases.
    static ScriptingObject* GetGradeSprite(ScriptingObject* atlas, int32_t value, ScriptingStringPtr& gradeName);
    // The sprite name of a grade name: one per known grade, a sixth for any
    // other name (null too).
    static const char* GradeSpriteName(ScriptingStringPtr gradeName);

    // The match's zone, situation and reaction stand-ins answered by these
    // helpers (MatchGeometry, StrikeoutReaction); the match set-up calls it.
    static void InstallMatchServices();
    // Takes back what InstallMatchServices installed, at the match's end.
    static void RemoveMatchServices();
};

// The ability factor is read in nearly every formula of a pitch: inline.
inline float MatchRandom::AbilityFactor(float value, float& raw)
{
    // BallTuning 1 and 0: the lowest and highest rating.
    const float lowest = BallTuning::Get(1);
    const float highest = BallTuning::Get(0);
    raw = (value - lowest) / (highest - lowest);
    return NuvexEngine::Mathf::Clamp01(raw);
}

inline float MatchRandom::AbilityFactor(float value)
{
    float raw = 0.0f;
    return AbilityFactor(value, raw);
}

inline float MatchRandom::LerpByAbility(float from, float to, float value)
{
    return NuvexEngine::Mathf::Lerp(from, to, AbilityFactor(value));
}
}  // namespace Game
