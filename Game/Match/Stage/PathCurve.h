#pragma once
// PathCurve: a smooth path through the world positions of a list of placed
// transforms, in order (a path spline, rebuilt on demand). Movers sample it
// with a parameter from 0 (the first point) to 1 (the last). Fewer than four
// points leave it without a spline; it then samples (0, 0, 0). A rebuild
// keeps the rotation and flag byte set on the spline it replaces.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Color.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Transform;
}

namespace Game
{
class PathSpline;
class SplineBasisTables;

class PathCurve : public NuvexEngine::CodeBehaviour
{
public:
    ScriptingArrayOf<NuvexEngine::Transform*>* m_ControlPoints;
    SplineBasisTables* m_Basis;
    PathSpline* m_Path;
    NuvexEngine::Color m_GizmoColor;

    static constexpr int32_t kMinControlPoints = 4;
    static constexpr const char* kNoPointsWarning = "PathCurve: no control points";
    static constexpr const char* kTooFewPointsWarning = "PathCurve: {0} control points, at least 4 are needed";
    static constexpr const char* kBuildFailedWarning = "PathCurve: the spline did not build from {0} points";

    void Construct();

    // A new spline through the control points' current positions; false
    // (with a warning) when there are too few or the spline does not build.
    bool Build();
    bool Rebuild() { return Build(); }
    // The point at u in 0..1; (0, 0, 0) without a spline.
    NuvexEngine::Vector3 Evaluate(float u);
    void ClearPath();
    // The spline's flag byte; the null error without a spline.
    void SetPathFlag(uint8_t flag);
    // The spline's rotation; ignored without a spline.
    void SetPathRotation(const NuvexEngine::Quaternion& rotation);
    void set_GizmoColor(const NuvexEngine::Color& value) { m_GizmoColor = value; }
    // Editor aid: rebuilds, then would draw the curve; the player has no
    // editor view, so only the rebuild remains.
    void OnDrawGizmos();
};

// PathCurvePoint: a marker for one point of a path curve (the scene
// component the path curves place; not the play record's path point).
class PathCurvePoint : public NuvexEngine::CodeBehaviour
{
public:
    NuvexEngine::Vector3 m_Position;
    NuvexEngine::Color m_GizmoColor;

    void Construct();
    // Reads the transform's world position into Position.
    NuvexEngine::Vector3 GetPosition();
    NuvexEngine::Vector3 get_Position() { return m_Position; }
    void set_GizmoColor(const NuvexEngine::Color& value) { m_GizmoColor = value; }
    // Editor aid: reads the position, then would draw a sphere of radius
    // 0.05 there (nothing to draw in the player).
    void OnDrawGizmos();
};
}  // namespace Game
