#pragma once
// PathSpline: a smooth curve through 4 to 10 points, sampled with a
// parameter x from 0 (the first point) to 1 (the last; 1 and above give the
// end). GetPoint is the B-spline form the game uses: each segment a weighted
// sum of four control points derived from the points by the basis matrix;
// GetHermitePoint is a cubic Hermite curve with central-difference tangents,
// drawn for debugging. In both, y and z of the inner segments are re-shaped
// by a quadratic rule on the points themselves, so a pitch path keeps its
// recorded heights. Samples before Build are (0, 0, 0); sampling allocates
// nothing.
//
// With the transform flag set, samples are rotation x point + offset; z is
// always multiplied by the z scale. Blend and the flag byte are values the
// caller keeps with the curve (the pitch code's blend factor and flag).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class SplineBasisTables;

class PathSpline : public ScriptingObject
{
public:
    int32_t m_ControlCount;
    int32_t m_PointCount;
    ScriptingArrayOf<NuvexEngine::Vector3>* m_Controls;
    ScriptingArrayOf<NuvexEngine::Vector3>* m_Points;
    NuvexEngine::Quaternion m_Rotation;
    NuvexEngine::Vector3 m_Offset;
    float m_Blend;
    bool m_Ready;
    bool m_UseTransform;
    SplineBasisTables* m_Tables;
    float m_ZScale;
    uint8_t m_Flag;

    void Construct();

    // n from 4 to 10; points holds at least n. Other counts, a short array
    // or tables without the matrix leave the curve unbuilt (false).
    bool Build(int32_t n, ScriptingArrayOf<NuvexEngine::Vector3>* points, SplineBasisTables* tables);
    NuvexEngine::Vector3 GetPoint(float x);
    NuvexEngine::Vector3 GetLocalPoint(float x);
    NuvexEngine::Vector3 GetHermitePoint(float x);
    NuvexEngine::Vector3 GetPointWith(const NuvexEngine::Quaternion& rotation, const NuvexEngine::Vector3& offset, float x);
    // Editor aid: the two curves as polylines and the points as spheres.
    void DrawGizmos();

    // The quadratic re-shaping: a at f = 0, b at f = 1, with the slope at
    // f = 1 the mean of (b - a) and (c - b).
    static float Reshape(float a, float b, float c, float f);

    NuvexEngine::Quaternion get_Rotation() { return m_Rotation; }
    void set_Rotation(const NuvexEngine::Quaternion& value) { m_Rotation = value; }
    NuvexEngine::Vector3 get_Offset() { return m_Offset; }
    void set_Offset(const NuvexEngine::Vector3& value) { m_Offset = value; }
    float get_Blend() { return m_Blend; }
    void set_Blend(float value) { m_Blend = value; }
    bool get_UseTransform() { return m_UseTransform; }
    void set_UseTransform(bool value) { m_UseTransform = value; }
    float get_ZScale() { return m_ZScale; }
    void set_ZScale(float value) { m_ZScale = value; }
    uint8_t get_Flag() { return m_Flag; }
    void set_Flag(uint8_t value) { m_Flag = value; }
    bool get_Ready() { return m_Ready; }

private:
    NuvexEngine::Vector3 Transformed(const NuvexEngine::Vector3& p);
};
}  // namespace Game
