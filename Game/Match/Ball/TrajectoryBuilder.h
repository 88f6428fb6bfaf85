#pragma once
// TrajectoryBuilder: the component on the ball object that turns one launch
// into the ball's path and plays it back on fixed steps.
//
// Least form until the full path builder lands: it keeps the launch fields,
// builds the path's first flight arc only (a chain of up to ten arcs and
// three rolls comes with the full form) and plays that arc back, moving
// the ball object. Build answers false only when the first arc cannot be
// solved. Reset, Build and FixedStep are virtual so that tools and tests can
// stand in for the builder.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class BallFlight;

class TrajectoryBuilder : public NuvexEngine::CodeBehaviour
{
public:
    ScriptingArrayOf<BallFlight*>* m_Flights;
    NuvexEngine::Vector3 m_StartPosition;
    float m_Mass;
    float m_Yaw;
    float m_PitchAngle;
    float m_Speed;
    float m_Momentum;
    NuvexEngine::Quaternion m_Rotation;
    bool m_Flying;
    float m_TotalTime;
    float m_CurrentTime;
    float m_Elapsed;
    bool m_CurveOn;
    float m_CurveYaw;
    float m_CurveParam;

    void Construct();

    // Clears the launch and the playback.
    virtual void Reset();
    // owner: the match controller, or null outside a match. momentumGiven
    // false: value is a reported speed.
    virtual bool Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value);
    // Playback by dt seconds; moves the ball object while flying.
    virtual void FixedStep(float dt);

    NuvexEngine::Vector3 PositionAt(float t);
    BallFlight* GetFlight(int32_t index);

    float get_Mass() { return m_Mass; }
    void set_Mass(float value) { m_Mass = value; }
    float get_Yaw() { return m_Yaw; }
    void set_Yaw(float value) { m_Yaw = value; }
    float get_PitchAngle() { return m_PitchAngle; }
    void set_PitchAngle(float value) { m_PitchAngle = value; }
    NuvexEngine::Quaternion get_Rotation() { return m_Rotation; }
    void set_Rotation(const NuvexEngine::Quaternion& value) { m_Rotation = value; }
    NuvexEngine::Vector3 get_StartPosition() { return m_StartPosition; }
    void set_StartPosition(const NuvexEngine::Vector3& value) { m_StartPosition = value; }
    float get_TotalTime() { return m_TotalTime; }
    float get_CurrentTime() { return m_CurrentTime; }
    float get_Elapsed() { return m_Elapsed; }
    float get_Speed() { return m_Speed; }
    void SetCurve(bool on, float yaw, float param);
};
}  // namespace Game
