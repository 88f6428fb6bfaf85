#pragma once
// MatchRandom: the match code's static helpers: the strike zone and its
// 3 x 3 cells, random pitch points, the fixed points of the field (bases,
// approach points, the dugouts), the run-leg codes, the ability-to-factor
// mapping most match decisions use, and the percentage draw. Random draws
// go through the engine's one seeded generator (NuvexEngine::Random).
//
// Only the two zone statics are state: they start with the default zone
// and ReloadZone replaces them from the ball tuning table.
//
// World axes: home plate at the origin, +z towards centre field, +x
// towards first base, y up, metres. Pitch locations are (x, height) in the
// plane of the plate.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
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

    // Field points.
    // Code 1 first base (19.1, 0, 19.4), 2 second (0, 0, 38.5), 3 third
    // (-19.1, 0, 19.4), any other code home plate (0, 0, 0).
    static NuvexEngine::Vector3 GetBasePosition(int32_t code);
    // Base index 1 to 3 the bases, 0 and 4 home plate, others (0, 0, 0).
    static NuvexEngine::Vector3 GetBasePoint(int32_t baseIndex);
    // The point a runner heads for before a base: 1 (16, 0, 20), 2
    // (0, 0, 36), 3 (-16, 0, 20), 0 and 4 (0, 0, 2), others (0, 0, 0).
    static NuvexEngine::Vector3 GetBaseApproachPoint(int32_t base);
    // True without a stadium row for the current match's rules, else when
    // that row is not mirrored.
    static bool IsStandardStadium();
    // (x, 0.3, -3): x 22 for the home side (side set), -22 for the
    // visitors, the sign flipped in a mirrored stadium.
    static NuvexEngine::Vector3 GetDugoutPoint(bool side);

    // Codes.
    // The run-leg code of a runner going on from a leg: flag clear 1->2,
    // 2->3, 3->4, 4->12, 5->1, 6->2, 7->3, 8->1; flag set 1->2, 2->5,
    // 3->6, 4->7, 5->2, 6->3, 7->4, 8->1; any other code unchanged.
    static int32_t MapMoveCode(int32_t code, bool flag);
    static bool IsInfieldPosition(int32_t number) { return number >= 1 && number <= 6; }
    // 2 to 9 themselves; 10, 11 and 12 (the pitcher roles) 1; others 0.
    static int32_t ToFielderSlot(int32_t code);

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
};
}  // namespace Game
