#pragma once
// The phases and planners the fielder group owns, in their least forms: each
// answers the two questions the group asks of a phase (is it active, is it
// done) and the hooks the group's frame step and reset call. The play code
// of each (the catch plan, the throw flight and reception, the base step,
// the carry, the pickup, the runner watch, the coverage, the throw and
// motion planners) fills the same class in place; until a part is created by
// FielderGroup::CreateParts its slot is null and the group treats it as
// inactive, its calls doing nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FielderGroup;

// A phase of a fielding play: open while active and not done.
class FieldingPhase : public ScriptingObject
{
public:
    FielderGroup* m_Owner;
    bool m_Active;
    bool m_Done;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
    virtual bool IsActive() { return m_Active; }
    virtual bool IsDone() { return m_Done; }
    // Inactive and not done.
    virtual void Reset();
    bool IsOpen() { return IsActive() && !IsDone(); }
};

// The catch of the ball in play: caught once the fielder holds it; its
// evaluation may give a catch window with a catch point.
class CatchPlan : public FieldingPhase
{
public:
    bool m_Caught;
    bool m_HasCatchWindow;
    NuvexEngine::Vector3 m_CatchPoint;

    bool IsCaught() { return m_Caught; }
    virtual bool HasCatchWindow() { return m_HasCatchWindow; }
    virtual NuvexEngine::Vector3 GetCatchPoint() { return m_CatchPoint; }
    // Inactive, not caught, no evaluation.
    void Reset() override;

    // The plan as the two devices of an online match exchange it: the
    // group's active code, the ball's id, four codes, two flags, eight
    // values and the catching fielder's key; unset after a reset.
    bool m_IsSet;
    int32_t m_ActiveCode;
    int32_t m_BallId;
    int32_t m_Code1;
    int32_t m_Code2;
    int32_t m_Code3;
    int32_t m_Code4;
    bool m_Flag1;
    bool m_Flag2;
    float m_Values[8];
    int32_t m_FielderKey;
    bool get_IsSet() { return m_IsSet; }
    // Replaces the exchanged plan (values: eight floats) and marks it set.
    void Set(int32_t activeCode, int32_t ballId, int32_t code1, int32_t code2, int32_t code3, int32_t code4, bool flag1,
             const float* values, bool flag2, int32_t fielderKey);
};

class ThrowFlight : public FieldingPhase
{
};

// The catch of a thrown ball at its target base (1 to 5; 0 none).
class ThrowReception : public FieldingPhase
{
public:
    int32_t m_TargetBase;
    void Reset() override;
};

// The ball holder touching a base ahead of a runner.
class BaseStepExecution : public FieldingPhase
{
public:
    // Whether the runner now heading for the step's base is no longer the
    // runner it was planned against (or none heads there).
    virtual bool IsRunnerChanged() { return false; }
};

class BallCarryExecution : public FieldingPhase
{
};

class BallPickupExecution : public FieldingPhase
{
};

// The runners' snapshot a waiting ball holder watches.
class RunnerWatch : public ScriptingObject
{
public:
    FielderGroup* m_Owner;
    bool m_Armed;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
    bool IsArmed() { return m_Armed; }
    void Disarm() { m_Armed = false; }
    // Whether the runners changed since the last poll, at play-clock time
    // `clock`.
    virtual bool Poll(float /*clock*/) { return false; }
    virtual void Reset() { m_Armed = false; }
};

// The cover and backup fielders per base and their fielder orders.
class FieldingCoverage : public ScriptingObject
{
public:
    FielderGroup* m_Owner;
    // The current play type (2 pick-off, 4 pitch).
    int32_t m_PlayType;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
    int32_t get_PlayType() { return m_PlayType; }
    // Steps the fielder orders with the play clock.
    virtual void StepOrders(float /*clock*/) {}
    // clearCovers false keeps the covers and backups.
    virtual void Clear(bool /*clearCovers*/) {}
};

class ThrowPlanner : public ScriptingObject
{
public:
    FielderGroup* m_Owner;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
    virtual void Reset() {}

    // The current throw, as a peer's throw sets it up (Setup, in
    // FieldingCompanions.cpp), and its arrival on the play clock.
    class ThrowRecord* m_CurrentThrow;
    float m_CurrentArrival;
    void Setup(class FieldBall* ball, class FieldBall* secondBall, int32_t base, bool flag1, bool flag2, bool flag3, int32_t fielderKey,
               NuvexEngine::Vector3 target, float startTime, float value2, float flightTime, float value4, float value5, float value6);
    class ThrowRecord* get_CurrentThrow() { return m_CurrentThrow; }
};

class FielderMotionPlanner : public ScriptingObject
{
public:
    FielderGroup* m_Owner;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
};
}  // namespace Game
