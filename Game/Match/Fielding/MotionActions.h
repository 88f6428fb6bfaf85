#pragma once
// The timed motion actions a fielder unit (FielderMotion) steps once per
// frame against the play clock: their common base, and the animator cue
// (kind 1), the ball-watch window (kind 7) and the steer-to-point walk
// (kind 8). The moves and turns (kinds 2 to 5) are in MoveTurnActions.h;
// kind 6 is reserved and never made.
//
// An action goes from new (not started, not done) to started to done; the
// unit never steps a done action. An action acts only through its unit:
// the unit's animator commands are its callbacks, the unit's transform
// its body. Times are play-clock seconds.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FielderMotion;
class LookAtTarget;

class MotionAction : public ScriptingObject
{
public:
    static constexpr int32_t kCue = 1;
    static constexpr int32_t kMove = 2;
    static constexpr int32_t kTurn = 3;
    static constexpr int32_t kTurnToward = 4;
    static constexpr int32_t kTurnInPlace = 5;
    static constexpr int32_t kReserved = 6;
    static constexpr int32_t kWatchWindow = 7;
    static constexpr int32_t kSteer = 8;

    bool m_Started;
    bool m_Done;
    int32_t m_Kind;

    bool get_Started() { return m_Started; }
    void set_Started(bool value) { m_Started = value; }
};

// Fires a named trigger on the unit's animator once the play clock has
// passed its time, after setting its integer parameters (at most two, in
// the order added). It stays started after firing.
class CueAction : public MotionAction
{
public:
    FielderMotion* m_Unit;
    float m_FireTime;
    ScriptingStringPtr m_CueName;
    int32_t m_ParameterCount;
    ScriptingStringPtr m_ParameterName1;
    int32_t m_ParameterValue1;
    ScriptingStringPtr m_ParameterName2;
    int32_t m_ParameterValue2;

    void Construct();
    void Init(FielderMotion* unit, float fireTime, ScriptingStringPtr cueName);
    // Adds a parameter; an empty name, a name already there and a third
    // parameter are refused (false).
    bool AddParameter(ScriptingStringPtr name, int32_t value);
    // True in the step that fires the cue: the first with a time above
    // the fire time. The trace flag has no effect.
    bool Step(float time, bool trace);
};

// Walks the unit to a point through the animator's root motion: sets the
// steering parameters and reports (answers true) on arrival within 0.5 m,
// and at most every 0.1 s for a re-aim, with a turn request.
class SteerAction : public MotionAction
{
public:
    FielderMotion* m_Unit;
    float m_StartTime;
    float m_EndTime;
    float m_NextAimTime;
    NuvexEngine::Vector3 m_Target;
    NuvexEngine::Vector3 m_TurnTarget;
    float m_TurnAngle;
    bool m_TurnRequest;

    void Construct();
    void Init(FielderMotion* unit, float startTime, float endTime, const NuvexEngine::Vector3& target);
    bool Step(float time);
    bool Steer(float time);
};

// Keeps the actor's watch components on between two times: component A is
// switched on and aimed at the ball each step; both are switched off when
// the window ends.
class WatchWindowAction : public MotionAction
{
public:
    float m_StartTime;
    float m_EndTime;
    float m_Rate;
    LookAtTarget* m_ComponentA;
    LookAtTarget* m_ComponentB;
    // The unit whose position the window is kept with.
    FielderMotion* m_PositionSource;

    void Construct();
    void Init(LookAtTarget* componentA, LookAtTarget* componentB, float startTime, float endTime, float rate);
    // `point` is the ball's current position.
    void Step(float time, const NuvexEngine::Vector3& point);
    void Finish();
};
}  // namespace Game
