#pragma once
// BaseStepExecution: the fielder group's base-step phase: a fielder steps to
// a base to put out a particular runner there. The group starts it from the
// chosen PlayAction (Start) or from a peer's touch (StartFor), checks every
// frame that the runner now at the base is still the one it was planned
// against (abandoning the step otherwise) and marks it done when the touch
// is made.
//
// Times are play-clock seconds; points are field metres.
#include <cstdint>
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
class FielderMotion;
class MatchPlayer;
class PlayAction;

class BaseStepData : public ScriptingObject
{
public:
    float m_StartTime;
    float m_EndTime;
    FielderMotion* m_Unit;
    NuvexEngine::Vector3 m_StartPoint;
    NuvexEngine::Vector3 m_TargetPoint;
    // 1-3 the bases; 4 or 0 home plate.
    int32_t m_Base;
    // The runner the fielder is after.
    MatchPlayer* m_Runner;

    void Reset();
};

class BaseStepExecution : public FieldingPhase
{
public:
    BaseStepData* m_Data;

    using FieldingPhase::Construct;
    void Construct();
    static BaseStepExecution* New(FielderGroup* group);
    void Reset() override;
    bool get_Active() { return m_Active; }
    void set_Active(bool value) { m_Active = value; }
    bool get_Done() { return m_Done; }
    void set_Done(bool value) { m_Done = value; }
    void Deactivate() { m_Active = m_Done = false; }
    float get_EndTime() { return m_Data->m_EndTime; }
    int32_t get_Base() { return m_Data->m_Base; }
    MatchPlayer* get_Runner() { return m_Data->m_Runner; }
    FielderMotion* get_Unit() { return m_Data->m_Unit; }

    // The holder's step to the action's target base against the runner
    // heading there: false (both flags clear) without a live holder, without
    // such a runner with a player, or when he is forced.
    bool Start(PlayAction* action, float clock);
    // A peer's touch: `unit` steps to `base` against the base-running
    // logic's runner at `runnerPosition` (10 the batter-runner, 11-13 the
    // runners). Refused (the phase stays reset) without a live unit or such
    // a runner, for a base outside 0-4 or a runner position outside 10-13,
    // or when a time is not finite.
    void StartFor(FielderMotion* unit, int32_t base, int32_t runnerPosition, float startTime, float endTime);
    // The runner now heading for the base is the one the step is after;
    // false when none heads there.
    bool IsSameRunner();
    // The group's per-frame test: not the same runner any more (another
    // runner heads for the base, or none does).
    virtual bool IsRunnerChanged() { return !IsSameRunner(); }
};
}  // namespace Game
