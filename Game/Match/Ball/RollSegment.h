#pragma once
// RollSegment: one stretch of the ball rolling on the ground in a straight
// line with constant deceleration, from a start point until it stops or
// strikes a surface of the field (a wall, a fence, a pole: a collider of the
// Field layer carrying a FieldSurface). The ball rolls 0.02 m above the
// start height along Rotation's forward axis; momentum is mass x speed.
//
// Order: Reset; set Fair, Mass, Rotation, StartPosition, StartTime, the
// deceleration and Yaw; Solve; read. Solve casts against the field; main
// thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FieldSurface;

class RollSegment : public ScriptingObject
{
public:
    float m_Mass;
    float m_MomentumIn;
    float m_Speed0;
    // Signed acceleration along the heading: negative.
    float m_Deceleration;
    NuvexEngine::Vector3 m_StartPosition;
    NuvexEngine::Quaternion m_Rotation;
    // The heading after striking a surface; 0 when the roll stops freely.
    float m_YawOut;
    NuvexEngine::Vector3 m_EndPosition;
    float m_Duration;
    bool m_Hit;
    int32_t m_HitKind;
    float m_MomentumOut;
    float m_StartTime;
    float m_EndTime;
    bool m_Valid;
    float m_Yaw;
    bool m_Fair;

    // The roll's height above its start, and "no surface" as a kind.
    static constexpr float kRollHeight = 0.02f;
    static constexpr int32_t kNoSurfaceKind = 10;
    // Rolls look for obstacles on the Field layer (13) only.
    static constexpr int32_t kObstacleMask = 0x2000;

    void Construct();
    void Reset();

    void set_Fair(bool value) { m_Fair = value; }
    void set_Mass(float value) { m_Mass = value; }
    void set_Rotation(const NuvexEngine::Quaternion& value) { m_Rotation = value; }
    void set_StartPosition(const NuvexEngine::Vector3& value) { m_StartPosition = value; }
    void set_StartTime(float value) { m_StartTime = value; }
    void set_EndTime(float value) { m_EndTime = value; }
    void set_Yaw(float value) { m_Yaw = value; }
    // Keeps the larger of the two: with both negative, never a stronger
    // deceleration than `limit`.
    void SetDeceleration(float value, float limit);
    float get_YawOut() { return m_YawOut; }
    NuvexEngine::Vector3 get_EndPosition() { return m_EndPosition; }
    float get_MomentumOut() { return m_MomentumOut; }
    float get_Duration() { return m_Duration; }
    bool get_Hit() { return m_Hit; }
    int32_t get_HitKind() { return m_HitKind; }
    float get_StartTime() { return m_StartTime; }
    float get_EndTime() { return m_EndTime; }
    float get_MomentumIn() { return m_MomentumIn; }
    NuvexEngine::Vector3 get_StartPosition() { return m_StartPosition; }
    NuvexEngine::Quaternion get_Rotation() { return m_Rotation; }
    bool get_Valid() { return m_Valid; }
    bool get_Fair() { return m_Fair; }

    // The stop, or the strike on the first surface before it. False (Valid
    // false) when the duration is not a finite number: a zero mass or a
    // zero deceleration gives a roll that never ends.
    bool Solve(float momentum);
    // t local to the segment; not clamped to the roll.
    NuvexEngine::Vector3 PositionAt(float t);
    // StartTime <= t <= EndTime.
    bool ContainsTime(float t);
    float Length();
    // The first time the ball has rolled d metres.
    float TimeAtDistance(float d);
    float SpeedAtDistance(float d, float& speed);

    // Mass x value, and the horizontal and vertical gaps of BallFlight.
    float ScaledByMass(float value) { return m_Mass * value; }
    static float HorizontalGap(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b);
    static float VerticalGap(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b);

    // A ray from `from` to `to` against the Field layer; true only on a
    // collider whose object carries a FieldSurface.
    static bool RaycastSurface(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point, FieldSurface*& surface,
                               NuvexEngine::Vector3& normal);
    // The heading (degrees) of the travel from `from` to `to` mirrored at
    // the normal; kind 3 pulls it towards the normal.
    static float ReflectHeading(int32_t kind, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, const NuvexEngine::Vector3& normal);
};
}  // namespace Game
