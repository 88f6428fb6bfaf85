#pragma once
// TrajectoryBuilder: the component on the ball object that turns one launch
// into the ball's whole path before the ball moves, and then plays it back.
// The path is a chain of up to ten flight arcs (BallFlight) followed by up
// to three ground rolls (RollSegment), laid end to end in time; every query
// of the match code (where is the ball at t, when does it reach a height or
// a distance, did it hit a wall, is it fair) is answered from the stored
// segments.
//
// Playback (FixedStep) moves the ball object and raises four events, each at
// most once per build, through EventHandler: 0 first landing passed,
// 1 playback finished, 2 marked point passed, 3 apex reached or time limit
// passed. Nothing is raised without a handler.
//
// The segments are made once at construction and reused by every build: a
// build allocates no segment. Reset, Build and FixedStep are virtual so that
// tools and tests can stand in for the builder. Main thread only (Build
// casts against the field).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class BallFlight;
class RollSegment;

// The handler of the trajectory's events: one int32, the event code.
// Invoking it runs every entry of the chain in order.
class TrajectoryEventHandler : public ScriptingDelegate
{
public:
    void Invoke(int32_t code) { InvokeEntries(code); }
};

class TrajectoryBuilder : public NuvexEngine::CodeBehaviour
{
public:
    // Event codes.
    static constexpr int32_t kFirstLandingEvent = 0;
    static constexpr int32_t kFinishedEvent = 1;
    static constexpr int32_t kMarkEvent = 2;
    static constexpr int32_t kApexEvent = 3;
    // The play tuning value (seconds) after which event 3 fires anyway.
    static constexpr int32_t kApexTimeLimitIndex = 127;
    // Restitution after an arc that ends on a surface (a wall, a fence).
    static constexpr float kSurfaceRestitution = 0.65f;

    bool m_TunedBounce;
    float m_RestitutionLow;
    float m_RestitutionHigh;
    // Radians: shapes the restitution curve between low and high.
    float m_BounceAngle;
    bool m_AirDrag;
    float m_DragBase;
    float m_ThrowDrag;
    ScriptingArrayOf<BallFlight*>* m_Flights;
    ScriptingArrayOf<RollSegment*>* m_Rolls;
    NuvexEngine::Vector3 m_StartPosition;
    float m_Mass;
    float m_Yaw;
    float m_PitchAngle;
    // The launch on the reported-speed scale, unconverted.
    float m_Speed;
    // The launch on the flight-speed scale (the segments' momentum).
    float m_Momentum;
    NuvexEngine::Quaternion m_Rotation;
    bool m_Flying;
    float m_TotalTime;
    float m_CurrentTime;
    // Every fixed step since the last build, flying or not.
    float m_Elapsed;
    TrajectoryEventHandler* m_EventHandler;
    bool m_FirstLandingPassed;
    bool m_MarkEventRaised;
    bool m_ApexEventRaised;
    // The momentum and time of the last segment that ended on a surface
    // hit; HitTime is -1 after a build without one.
    float m_HitMomentum;
    float m_HitTime;
    bool m_CurveOn;
    float m_CurveYaw;
    float m_CurveParam;

    void Construct();

    // Clears the launch and the playback and reloads the drag and
    // restitution tuning; Speed, HitTime, HitMomentum and BounceAngle keep
    // their values.
    virtual void Reset();
    // owner: the match controller, or null outside a match (no foul marks
    // from the defence then). momentumGiven false: value is a reported
    // speed. throwMode: the first arc is a throw's (half gravity, ThrowDrag).
    // False only when the first arc cannot be solved.
    virtual bool Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value);
    // Playback by dt seconds: moves the ball object and raises the events.
    virtual void FixedStep(float dt);

    // (0, 0, 0) before the path, the end point after it.
    NuvexEngine::Vector3 PositionAt(float t);
    NuvexEngine::Vector3 GetCurrentPosition() { return PositionAt(m_CurrentTime); }

    // Queries of the stored segments. A flight contains t when it flies and
    // t lies in [StartTime, EndTime]; a roll when t lies in its span.
    bool TryGetFlightIndexAt(float t, int32_t& index);
    bool IsInFlightAt(float t);
    bool TryGetRollIndexAt(float t, int32_t& index);
    bool TryGetCurrentFlight(BallFlight*& segment);
    bool TryGetCurrentRoll(RollSegment*& segment);
    NuvexEngine::Vector3 GetFlightPositionAt(int32_t index, float t);
    NuvexEngine::Vector3 GetLandingPoint(int32_t index);
    // 0 for an empty slot.
    float GetFlightEndTime(int32_t index);
    float GetFlightTimeAtDistance(int32_t index, float d);
    // The later crossing of height by flight index, with its local time.
    NuvexEngine::Vector3 PointAtHeight(int32_t index, float height, float& time);
    NuvexEngine::Vector3 GetSegmentDisplacementAt(float t);
    // The momentum at the start of the segment containing t, on the
    // reported-speed scale; 0 when none contains t.
    float GetSpeedAt(float t);
    // The time at which the ball has covered horizontal distance d along
    // the whole path; 0 for d < 0 or beyond the path.
    float TimeAtPathDistance(float d);
    bool TryGetPointAtDistanceFrom(const NuvexEngine::Vector3& p, NuvexEngine::Vector3& point);
    bool TryGetFirstHit(NuvexEngine::Vector3& point, int32_t& index);
    bool TryGetFirstMarkIndex(int32_t& index);
    bool TryGetSecondMarkIndex(int32_t& index);
    // Path time of the first flight's mark with FirstMark; -1 when none.
    float GetFirstMarkTime();
    bool HasHitBefore(float t);
    bool WasFair();
    bool EndsOverFieldLayer();

    // Index errors raise the runtime's IndexOutOfRangeException.
    BallFlight* GetFlight(int32_t index);
    RollSegment* GetRoll(int32_t index);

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
    void set_TotalTime(float value) { m_TotalTime = value; }
    float get_CurrentTime() { return m_CurrentTime; }
    void set_CurrentTime(float value) { m_CurrentTime = value; }
    float get_Elapsed() { return m_Elapsed; }
    void set_Elapsed(float value) { m_Elapsed = value; }
    float get_Speed() { return m_Speed; }
    bool get_FirstLandingPassed() { return m_FirstLandingPassed; }
    float get_HitTime() { return m_HitTime; }
    float get_HitMomentum() { return m_HitMomentum; }
    void set_EventHandler(TrajectoryEventHandler* value) { m_EventHandler = value; }
    void SetCurve(bool on, float yaw, float param);

protected:
    // Reset without the tuning reload: the launch, the playback, the event
    // flags, the curve and every segment.
    void ResetPath();
    void Raise(int32_t code);
    // Events 0 and 3 at path time t.
    void CheckLandingAndApex(float t);
    // Event 2 at path time t; whether it fired now.
    bool CheckMark(float t);

private:
    void LoadTuning();
    void ApplyFoulMarks(ScriptingObject* owner);
};
}  // namespace Game
