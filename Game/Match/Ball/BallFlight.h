#pragma once
// BallFlight: one flight arc of the ball, solved once in closed form and then
// queried. From a launch point, a launch value (treated as momentum), a
// heading (Yaw) and an elevation (PitchAngle) it finds where the ball is at
// every local time, where the arc ends (the ground at 0.02 m, a ground
// surface, a wall), how the ball leaves that end, whether it crosses a
// marked surface first, and the timing answers of the fielding code.
//
// The arc's local frame has y up and z forward along the heading; Rotation
// turns it into the world. Horizontal motion is a free parabola, or with
// AirDrag a linear (LinearDrag > 0) or exponential (DragBase per 0.0001 s)
// slowdown; the height is the same in every model.
//
// Calling order: set TunedBounce, AirDrag, LinearDrag, DragBase and
// FairBefore; Reset; set Mass, the angles, Rotation, StartPosition and
// StartTime (and SetCurve); Solve; query. Solve casts against the field
// (MatchRandom::CastToSurface); main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class FieldSurface;

class BallFlight : public ScriptingObject
{
public:
    bool m_TunedBounce;
    bool m_AirDrag;
    bool m_HasFlight;
    float m_Momentum;
    float m_LaunchSpeed;
    float m_Yaw;
    float m_PitchAngle;
    float m_Mass;
    int32_t m_Index;
    NuvexEngine::Quaternion m_Rotation;
    NuvexEngine::Vector3 m_StartPosition;
    float m_FlightTime;
    bool m_SurfaceHit;
    NuvexEngine::Vector3 m_LandingPoint;
    NuvexEngine::Vector3 m_ImpactDirection;
    NuvexEngine::Vector3 m_BounceDirection;
    NuvexEngine::Vector3 m_ContactPoint;
    float m_OutYaw;
    float m_OutPitch;
    float m_ApexTime;
    float m_GroundTime;
    int32_t m_LandingKind;
    int32_t m_LandingValue;
    bool m_FirstMark;
    bool m_SecondMark;
    float m_StartTime;
    float m_EndTime;
    NuvexEngine::Vector3 m_MarkPoint;
    float m_MarkTime;
    bool m_Solved;
    float m_Gravity;
    bool m_CurveOn;
    float m_CurveFromYaw;
    float m_CurveToYaw;
    float m_CurveStart;
    bool m_FairBefore;
    float m_LinearDrag;
    float m_DragBase;
    ScriptingListOf<float>* m_Distances;
    ScriptingListOf<float>* m_Times;

    // The ground height an arc comes down to, and "no surface" as a landing
    // kind.
    static constexpr float kGroundHeight = 0.02f;
    static constexpr int32_t kNoSurfaceKind = 10;
    static constexpr int32_t kGroundSurfaceKind = 5;
    static constexpr int32_t kMarkSurfaceKind = 6;

    void Construct();

    // Clears the solution and the launch (see the header comment for what
    // it keeps).
    void Reset();
    // momentumGiven false: value is a reported speed still to be converted.
    // True for a flying arc and for one that cannot leave the ground
    // (HasFlight false, landing at the start); false when the flight time
    // comes out not positive or not a number, or the ground landing has no
    // direction.
    bool Solve(bool momentumGiven, bool throwMode, int32_t index, float value);

    NuvexEngine::Vector3 PositionAt(float t);
    float TimeAtDistance(float d);
    float HorizontalLength();
    float MomentumAt(float t);
    NuvexEngine::Vector3 PointAtHeight(float h, float& t);
    // The windows (local times) in which the ball is below h: while rising
    // and while falling.
    bool HeightWindows(float& riseFrom, float& riseTo, float& fallFrom, float& fallTo, float h);
    bool CrossingTimes(float& first, float& second, float fromHeight, float h);
    bool CrossingTimesStepped(float& first, float& second, float h);
    // t is path time; an arc whose start equals its end contains every time.
    bool Contains(float t);
    // The turn moves the heading away from 0 by amount, from the fraction
    // `start` of the flight on. Call after Yaw is set.
    void SetCurve(bool on, float amount, float start);
    float MarkAbsoluteTime() { return m_StartTime + m_MarkTime; }

    // The rotation about the vertical axis by `degrees` (a heading).
    static NuvexEngine::Quaternion YawRotation(float degrees);
    static float HorizontalGap(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b);
    static float VerticalGap(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b);
    // One ray from `from` to `to` against the mask; true only on a collider
    // whose object carries a FieldSurface.
    static bool RaycastSurface(int32_t mask, NuvexEngine::Vector3& point, FieldSurface*& surface, NuvexEngine::Vector3& normal,
                               const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);

    void set_Mass(float value) { m_Mass = value; }
    void set_PitchAngle(float value) { m_PitchAngle = value; }
    void set_Yaw(float value) { m_Yaw = value; }
    void set_Rotation(const NuvexEngine::Quaternion& value) { m_Rotation = value; }
    void set_StartPosition(const NuvexEngine::Vector3& value) { m_StartPosition = value; }
    void set_StartTime(float value) { m_StartTime = value; }
    void set_EndTime(float value) { m_EndTime = value; }
    void set_FairBefore(bool value) { m_FairBefore = value; }
    void set_FirstMark(bool value) { m_FirstMark = value; }
    void set_SecondMark(bool value) { m_SecondMark = value; }
    void set_MarkTime(float value) { m_MarkTime = value; }
    float get_Momentum() { return m_Momentum; }
    float get_Yaw() { return m_Yaw; }
    float get_PitchAngle() { return m_PitchAngle; }
    NuvexEngine::Quaternion get_Rotation() { return m_Rotation; }
    NuvexEngine::Vector3 get_StartPosition() { return m_StartPosition; }
    float get_FlightTime() { return m_FlightTime; }
    bool get_SurfaceHit() { return m_SurfaceHit; }
    NuvexEngine::Vector3 get_LandingPoint() { return m_LandingPoint; }
    NuvexEngine::Vector3 get_ImpactDirection() { return m_ImpactDirection; }
    NuvexEngine::Vector3 get_BounceDirection() { return m_BounceDirection; }
    NuvexEngine::Vector3 get_ContactPoint() { return m_ContactPoint; }
    float get_OutYaw() { return m_OutYaw; }
    float get_OutPitch() { return m_OutPitch; }
    float get_ApexTime() { return m_ApexTime; }
    int32_t get_LandingKind() { return m_LandingKind; }
    int32_t get_LandingValue() { return m_LandingValue; }
    bool get_FirstMark() { return m_FirstMark; }
    bool get_SecondMark() { return m_SecondMark; }
    float get_StartTime() { return m_StartTime; }
    float get_EndTime() { return m_EndTime; }
    NuvexEngine::Vector3 get_MarkPoint() { return m_MarkPoint; }
    bool get_Solved() { return m_Solved; }
    bool get_FairBefore() { return m_FairBefore; }

    // The pieces of Solve, open to the tests.
    struct SweepHit
    {
        float time;
        NuvexEngine::Vector3 point;
        NuvexEngine::Vector3 step;
        NuvexEngine::GameObject* object;
        FieldSurface* surface;
        NuvexEngine::Vector3 normal;
    };
    struct Impact
    {
        NuvexEngine::Vector3 point;
        float time;
        NuvexEngine::Vector3 direction;
        NuvexEngine::Vector3 bounce;
        float outPitch;
        float outYaw;
        int32_t kind;
        int32_t value;
    };
    // The local offset (0, y, z) of the active model.
    NuvexEngine::Vector3 LocalOffsetAt(float t);
    float TimeToHeight(float from, float to);
    void BuildDistanceTable();
    bool SweepCast(float duration, int32_t mask, SweepHit& hit);
    bool FindImpact(bool throwMode, Impact& impact);
    void ComputeBounce(bool throwMode, bool ground, const NuvexEngine::Vector3& direction, const NuvexEngine::Vector3& point,
                       const NuvexEngine::Vector3& normal, float& outPitch, float& outYaw, NuvexEngine::Vector3& bounce);
    void MarkSurfaceCrossing();

private:
    float LaunchRadians() const { return m_PitchAngle * 0.017453292f; }
    float VerticalSpeed() const;
    float HorizontalSpeed() const;
    bool CurveRotationAt(float t, NuvexEngine::Quaternion& rotation);
    bool FindGroundLanding();
};
}  // namespace Game
