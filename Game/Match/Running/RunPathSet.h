#pragma once
// RunPathSet: one runner's computed copy of every run-path row
// (RunPathTable), for its speed (metres per second) and two shape ratios.
// All curve geometry (control points, the N segment lengths, lengths and
// times) is worked out when the set is built or rebuilt, never while the
// runner steps: a rebuild happens on a speed or ratio change and when the
// runner is set on its base line (MoveRowStart).
//
// With a speed of 0 (or one that is not finite) the times come out
// infinite or NaN; the timed moves finish such a leg on their first step
// (PathMove, StraightMove), so the play still settles.
#include <cstdint>
#include "Game/Data/RunPathTable.h"

namespace Game
{
class RunPathSet : public ScriptingObject
{
public:
    float m_Speed;
    float m_RatioA;
    float m_RatioB;
    RunPathTable::KindMap* m_Paths;  // null until the first Build

    // Stores the three values; when the rows exist nothing else happens
    // (they keep their geometry until the next Rebuild), else the rows are
    // copied from the table, each computed by MakeRow(row, -1), same keys,
    // same order.
    void Build(float ratioA, float ratioB, float speed);
    // A new row from the template for this set's speed: ratio -1 uses
    // RatioA and RatioB, any other value uses it for both ratios in this
    // one computation (the stored ratios stay).
    RunPathRow* MakeRow(RunPathRow* row, float ratio);
    // Replaces every row in place by MakeRow(row, -1).
    void Rebuild();
    void SetSpeed(float speed);
    // a: RatioA, else RatioB.
    void SetRatio(bool a, float value);
    // The list of (kind, start base), or null.
    RunPathTable::RowList* GetRows(int32_t kind, int32_t startBase);
    // The first row of that list whose leg base is legBase, or null.
    RunPathRow* FindRow(int32_t kind, int32_t startBase, int32_t legBase);
    // In every kind, the first row of the start base's list whose leg base
    // is legBase starts at the point; when a row changed, Rebuild().
    void MoveRowStart(int32_t startBase, int32_t legBase, NuvexEngine::Vector3 start);

    float get_Speed() { return m_Speed; }
    float get_RatioA() { return m_RatioA; }
    float get_RatioB() { return m_RatioB; }

    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    // The heading of the leg from start to end in degrees (0 along +z, 90
    // along +x).
    static float Heading(NuvexEngine::Vector3 start, NuvexEngine::Vector3 end);
    // The control point at `angle` degrees off the leg's heading and
    // `distance` metres from its start, at height 0.
    static NuvexEngine::Vector3 ControlPoint(NuvexEngine::Vector3 start, NuvexEngine::Vector3 end, float angle, float distance);
    // The point of the quadratic curve from b through a to end at u.
    static NuvexEngine::Vector3 CurvePoint(NuvexEngine::Vector3 b, NuvexEngine::Vector3 a, NuvexEngine::Vector3 end, float u)
    {
        const float v = 1.0f - u;
        return b * (v * v) + a * (2.0f * u * v) + end * (u * u);
    }

private:
    RunPathRow* Compute(RunPathRow* row, float ratioA, float ratioB);
};
}  // namespace Game
