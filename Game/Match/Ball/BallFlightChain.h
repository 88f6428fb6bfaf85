#pragma once
// BallFlightChain: ten flight arcs strung into one bouncing path. Each arc
// starts where the previous one landed, with its bounce heading and
// elevation, and the launch value shrinks at every bounce by a factor of
// the surface met and of the bounce elevation. The match's path builders
// chain their arcs themselves; this is the ball model's self-contained
// reference for tests and tools.
//
// Use: Reset, set the launch fields, Simulate, then query. The arcs keep
// their constructor model (free parabola, plain bounce).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class BallFlight;

class BallFlightChain : public ScriptingObject
{
public:
    ScriptingArrayOf<BallFlight*>* m_Segments;
    NuvexEngine::Vector3 m_StartPosition;
    float m_Mass;
    float m_Yaw;
    float m_PitchAngle;
    float m_Momentum;
    NuvexEngine::Quaternion m_Rotation;
    float m_TotalTime;

    void Construct();
    void Reset();
    // momentumGiven false: value is a reported speed still to be converted.
    // False as soon as one arc fails to solve (later arcs keep their reset
    // state); an arc that cannot fly does not stop the chain.
    bool Simulate(bool momentumGiven, float value);
    // The share of the value a bounce at `angle` degrees keeps on a surface
    // of the given kind factor. The band is chosen by |angle|, the blend
    // inside it by the signed angle (clamped), so a downward bounce keeps
    // the first value of its band.
    static float BounceRetention(float angle, float factor);
    // Chain time; (0, 0, 0) outside every arc.
    NuvexEngine::Vector3 PositionAt(float t);
    // Chain time at a horizontal distance along the path; 0 beyond it.
    float TimeAtPathDistance(float d);
    // The point of the path at the straight-line distance of `target` from
    // the start; false and (0, 0, 0) when the path never gets that far.
    bool PointAtDistanceFrom(NuvexEngine::Vector3& point, const NuvexEngine::Vector3& target);

    // Per-arc queries; an index outside 0 .. 9 raises the index error.
    NuvexEngine::Vector3 ArcPositionAt(int32_t index, float t);
    NuvexEngine::Vector3 ArcLandingPoint(int32_t index);
    float ArcEndTime(int32_t index);
    float ArcTimeAtDistance(int32_t index, float d);
    NuvexEngine::Vector3 ArcPointAtHeight(int32_t index, float h, float& t);
    BallFlight* GetArc(int32_t index);

    // The first arc crossing a marked surface; -1 and false when none.
    bool FirstMarkedArc(int32_t& index);
    // The first arc ending on a surface, and its landing point; (0, 0, 0),
    // -1 and false when none.
    bool FirstSurfaceHit(NuvexEngine::Vector3& point, int32_t& index);

    void set_Mass(float value) { m_Mass = value; }
    void set_Yaw(float value) { m_Yaw = value; }
    void set_PitchAngle(float value) { m_PitchAngle = value; }
    void set_Rotation(const NuvexEngine::Quaternion& value) { m_Rotation = value; }
    void set_StartPosition(const NuvexEngine::Vector3& value) { m_StartPosition = value; }
    float get_Yaw() { return m_Yaw; }
    float get_PitchAngle() { return m_PitchAngle; }
    NuvexEngine::Quaternion get_Rotation() { return m_Rotation; }
    NuvexEngine::Vector3 get_StartPosition() { return m_StartPosition; }
    float get_TotalTime() { return m_TotalTime; }
    float get_Momentum() { return m_Momentum; }

    // The kind factor of a landing kind; false for kinds that keep the
    // whole value (8, 9, above 10).
    static bool KindFactor(int32_t kind, float& factor);
};
}  // namespace Game
