#pragma once
// MatchCondition: a numbered task that runs alongside a match, a small state
// machine: 1 running (open), 0 and 2 end it (2 succeeded), 3 stopped (given
// up). Each step asks the task's step handler (a MatchConditionRule) for the
// next state; the answer 4 keeps the state. While it runs, match events
// reach its listener (the data object).
//
// A mission of the match is a MatchCondition made from a row of the match
// mission table (Construct (row id, progress)): its handler is then the
// mission's MissionCondition, which counts the progress from the live match
// and settles the task (Game/Match/Actors/MissionCondition.h). Other tasks
// are made with a handler and a listener of their own.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchConditionRow;

// The step handler of a task. Its value (the progress of a mission) is what
// a saved task keeps; the two texts only go into log lines.
class MatchConditionRule : public ScriptingObject
{
public:
    int32_t m_Value;

    using ScriptingObject::Construct;
    void Construct(int32_t value);

    virtual int32_t GetValue() { return m_Value; }
    // The task's next state for the step's argument, or 4 to keep it.
    virtual int32_t Judge(int32_t /*value*/) { return 4; }
    virtual ScriptingStringPtr GetConditionName();
    virtual ScriptingStringPtr GetProgressText();
};

// The object a task hands its match events to while it runs.
class MatchConditionListener : public ScriptingObject
{
public:
    virtual void Receive(int32_t /*value*/) {}
};

class MatchCondition : public ScriptingObject
{
public:
    static constexpr int32_t kClosed = 0;
    static constexpr int32_t kOpen = 1;
    static constexpr int32_t kSucceeded = 2;
    static constexpr int32_t kGivenUp = 3;
    // A judgement that keeps the state.
    static constexpr int32_t kUnchanged = 4;

    int32_t m_Id;
    MatchConditionRow* m_Row;
    MatchConditionListener* m_Data;
    MatchConditionRule* m_Rule;
    int32_t m_State;

    using ScriptingObject::Construct;
    // A mission task: the mission row of the id (null without one), a
    // MissionCondition holding the progress as handler, and the state the
    // condition's status gives without the match being over (running unless
    // the progress already settles it; failed without a row).
    void Construct(int32_t rowId, int32_t initialValue);
    static MatchCondition* New(int32_t rowId, int32_t initialValue);
    // A plain task: the id, handler and listener as given, running. A task
    // made without a handler must be given one before it is stepped or its
    // state changed.
    void Construct(int32_t id, MatchConditionRule* handler, MatchConditionListener* listener);
    static MatchCondition* NewTask(int32_t id, MatchConditionRule* handler, MatchConditionListener* listener);

    int32_t get_Id() { return m_Id; }
    void set_Id(int32_t id) { m_Id = id; }
    MatchConditionListener* get_Data() { return m_Data; }
    void set_Data(MatchConditionListener* data) { m_Data = data; }
    MatchConditionRule* get_Handler() { return m_Rule; }
    void set_Handler(MatchConditionRule* handler) { m_Rule = handler; }
    MatchConditionRow* get_Row() { return m_Row; }
    bool HasRow() { return m_Row != nullptr; }
    int32_t get_State() { return m_State; }
    // The raw state, without a log line.
    void set_State(int32_t state) { m_State = state; }
    bool IsState0() { return m_State == kClosed; }
    bool IsRunning() { return m_State == kOpen; }
    bool IsState2() { return m_State == kSucceeded; }
    bool IsOpen() { return IsRunning(); }
    bool IsSucceeded() { return IsState2(); }
    // The rule's current value (0 without a rule).
    int32_t GetValue();

    virtual void SetState(int32_t state) { m_State = state; }
    // The step: only a running task asks its handler and changes to the
    // answer unless it is 4.
    void Evaluate(int32_t value);
    // Nothing when the state is current; else a log line and the new state.
    void ChangeState(int32_t state);
    // Only a running task with a listener passes the value on.
    void Notify(int32_t value);
    // Back to running, from any state.
    void Reopen() { ChangeState(kOpen); }
    // Running -> stopped (3); other states stay.
    void GiveUp();
    // Nothing to do; tasks that need a touch step override it.
    virtual void Touch() {}
};

// The record a mission condition carries: its kind is 1 or 2.
class MatchMissionRecord : public ScriptingObject
{
public:
    int32_t m_Kind;
};

// A condition that carries a mission record (or has yet to receive it).
class MatchMission : public MatchCondition
{
public:
    MatchMissionRecord* m_Mission;

    bool HasMissionRecord() { return m_Mission != nullptr; }
};
}  // namespace Game
