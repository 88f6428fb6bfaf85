#pragma once
// ThrowFlight: the fielder group's play phase for one throw, from the start
// of the holder's throwing motion to the ball's arrival: who throws to whom,
// where the ball is aimed, when the motion starts and the ball is released,
// how long it flies, the launch direction, angle and speed, the throw motion
// row and the throw's flags. The group owns one for the whole match and
// refills it for every throw; its throwing steps start it from the chosen
// PlayAction and compute the launch again at the release; a peer's throw
// fills it directly (SetupDirect).
//
// Times are play-clock seconds; points are field metres (height 0 for the
// aim); angles are degrees above the horizontal.
#include <cstdint>
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
class FielderMotion;
class PlayAction;
class ThrowMotionRow;

// The current throw (one object per phase, reused: the motion planner and
// the throw motion choice take it as their argument).
class ThrowInfo : public ScriptingObject
{
public:
    // When the throwing motion starts; -1 after a reset.
    float m_StartTime;
    // When the ball leaves the hand; -1 after a reset.
    float m_ReleaseTime;
    // Seconds from the start of the motion to the arrival.
    float m_FlightTime;
    // Seconds the thrower holds the set position before the motion.
    float m_SetPause;
    FielderMotion* m_Thrower;
    FielderMotion* m_Receiver;
    // 1 to 4 the bases, 5 the cut-off man.
    int32_t m_Target;
    NuvexEngine::Vector3 m_TargetPoint;
    // Horizontal unit vector from the thrower to the target point.
    NuvexEngine::Vector3 m_Direction;
    // The throw's direction class for the thrower, or 3 with a set pause.
    int32_t m_DirectionClass;
    float m_LaunchAngle;
    float m_LaunchSpeed;
    // The aim moved 1 m to the side.
    bool m_WideThrow;
    // Thrown to land short and bounce.
    bool m_BounceThrow;
    // Aimed at the base itself rather than at the receiver.
    bool m_AtBase;
    bool m_Toss;
    bool m_OnTheMove;
    bool m_CatchOnTheRun;
    // Planned in the thrower's task 1.
    bool m_QuickRelease;
    ThrowMotionRow* m_Motion;
};

class ThrowFlight : public FieldingPhase
{
public:
    ThrowInfo* m_Info;

    using FieldingPhase::Construct;
    // Creates the throw, reset.
    void Construct();
    static ThrowFlight* New(FielderGroup* group);
    // Inactive, not done; the start, release, thrower, set pause, launch,
    // direction and flags cleared; the fields every start writes kept.
    void Reset() override;

    void set_Active(bool value) { m_Active = value; }
    void set_Done(bool value) { m_Done = value; }
    bool get_Active() { return m_Active; }
    bool get_Done() { return m_Done; }
    ThrowInfo* get_Info() { return m_Info; }
    FielderMotion* get_Thrower() { return m_Info->m_Thrower; }
    float get_StartTime() { return m_Info->m_StartTime; }
    NuvexEngine::Vector3 get_TargetPoint() { return m_Info->m_TargetPoint; }
    float get_LaunchAngle() { return m_Info->m_LaunchAngle; }
    float get_LaunchSpeed() { return m_Info->m_LaunchSpeed; }
    bool get_WideThrow() { return m_Info->m_WideThrow; }

    // Sets up the throw from a planned action: aimed at the base for targets
    // up to 4 when `atBase`, else at the receiver; the flight time, a first
    // launch (without the wide and bounce flags, which are copied after it),
    // the throw motion and the release. Nothing (inactive) without a live
    // holder and receiver.
    void Begin(PlayAction* action, bool atBase);
    // FlightTime = the larger of distance / throw speed and
    // (duration - releaseDelay), plus releaseDelay.
    void SetFlightTime(FielderMotion* thrower, int32_t directionClass, float duration, float releaseDelay, float distance);
    // The launch with the ball's deceleration from the thrower's position
    // (x, y, z) over flight time `time`: the cut-off man re-aimed at where he
    // stands, a wide throw's aim 1 m sideways, a bounce throw's vertical
    // speed. A flight time of 0 or less, or not finite, is replaced by the
    // thrower's straight-line time at his throw speed; without a usable time
    // the launch is 0.
    void ComputeLaunch(float time, const NuvexEngine::Vector3& throwerPosition);
    // The launch without deceleration, aim changes or bounce from (x, 0, z)
    // to `to`; answers the launch speed squared (h^2 + u^2). The flight time
    // is guarded as in ComputeLaunch.
    float ComputeLaunchPlain(float time, float x, float z, const NuvexEngine::Vector3& to);
    // Sets up a throw from given values (a peer's throw): the thrower and
    // receiver by fielding position, the throw motion row of `motionId`
    // (row 1 when it has none). Nothing is recomputed. Refused (the phase
    // stays reset) without both fielders, or when a time, the target point,
    // the angle or the speed is not finite.
    void SetupDirect(int32_t throwerPosition, int32_t receiverPosition, int32_t target, bool wide, bool bounce, bool atBase, int32_t motionId,
                     const NuvexEngine::Vector3& targetPoint, float startTime, float releaseTime, float flightTime, float setPause, float launchAngle,
                     float launchSpeed);

private:
    // The flight time a launch uses: `time` when above 0 and finite, else
    // the thrower's straight-line time over `distance`; 0 when neither is
    // usable.
    float LaunchTime(float time, float distance);
};
}  // namespace Game
