#pragma once
// The motion actions that move and turn a fielder's body (MotionActions.h
// has the base): kind 2, a timed move from one point to another at a
// constant speed or accelerating; kind 3, a timed turn to a facing, in one
// stage or, handed, through a middle facing on a chosen side; kind 4, a
// delayed turn towards the ball; kind 5, an animated turn on the spot
// whenever the focus point drifts 20 degrees or more to the side.
//
// Rotations are quaternions; a look rotation looks along a direction with
// the world up axis, a blend is the engine's quaternion interpolation with
// its factor clamped to 0..1. Times are play-clock seconds.
#include <cstdint>
#include "Game/Match/Fielding/MotionActions.h"
#include "ScriptApi/Core/Quaternion.h"

namespace Game
{
class MoveAction : public MotionAction
{
public:
    // Position source and sink: the unit (GetPosition, SetPosition).
    FielderMotion* m_Unit;
    float m_StartTime;
    float m_EndTime;
    NuvexEngine::Vector3 m_StartPoint;
    NuvexEngine::Vector3 m_EndPoint;
    // The start point is read from the unit at the first moving step.
    bool m_ReadStart;
    bool m_Stopped;
    bool m_Accelerating;
    float m_AccelDistance;

    void Construct();
    void Init(FielderMotion* unit, bool readStart, bool accelerating, float startTime, float endTime, const NuvexEngine::Vector3& startPoint,
              const NuvexEngine::Vector3& endPoint, float accelDistance);
    // Over without moving.
    void Stop() { m_Stopped = true; }
    // The unit placed at the end point (unless stopped), then over.
    void Finish();
    // True only at the step that starts the move (that step does not move).
    bool Step(float t);
    void ShiftTimes(float dt);
    // Where the profile has the unit `x` seconds after the start.
    NuvexEngine::Vector3 PointAt(float x);
};

class TurnAction : public MotionAction
{
public:
    // Position source and body: the unit.
    FielderMotion* m_Unit;
    bool m_Pending;
    bool m_Handed;
    bool m_Side;
    bool m_FromGiven;
    NuvexEngine::Vector3 m_FromPoint;
    NuvexEngine::Vector3 m_ToPoint;
    // The duration until the turn begins, then its end time.
    float m_EndTime;
    NuvexEngine::Quaternion m_FromRotation;
    NuvexEngine::Quaternion m_ToRotation;
    bool m_TwoStage;
    NuvexEngine::Quaternion m_MidRotation;
    float m_StartTime;

    void Construct();
    void Init(FielderMotion* unit, bool handed, bool side, bool fromGiven, const NuvexEngine::Vector3& fromPoint, const NuvexEngine::Vector3& toPoint,
              float duration, float startTime);
    void Step(float t);
    void ShiftTimes(float dt);
    // Begins turning to face along `direction`: nothing for a negative
    // duration or a missing body.
    void Begin(const NuvexEngine::Vector3& direction, float duration, float start);
};

class TurnTowardAction : public MotionAction
{
public:
    FielderMotion* m_Unit;
    float m_EndTime;
    NuvexEngine::Quaternion m_FromRotation;
    NuvexEngine::Quaternion m_ToRotation;
    // -1 before the turn is given and after it has ended.
    float m_StartTime;

    void Construct();
    void Init(FielderMotion* unit, float startTime, float duration);
    // `ball` is the ball's current position.
    void Step(float t, const NuvexEngine::Vector3& ball);
};

class TurnInPlaceAction : public MotionAction
{
public:
    // Body and animator callbacks: the unit.
    FielderMotion* m_Unit;
    float m_StartTime;
    float m_NextCheck;

    void Construct();
    void Init(FielderMotion* unit, float startTime);
    // True when a turn animation was fired towards `target`.
    bool Step(bool handed, float t, const NuvexEngine::Vector3& target);
};
}  // namespace Game
