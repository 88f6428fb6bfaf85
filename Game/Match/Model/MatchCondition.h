#pragma once
// MatchCondition: one in-match condition (match mission) of a match: the
// condition table's row it is made from (none when the id has no row), an
// optional data object, the rule object that judges it and keeps its
// current value, and its state: 0 closed, 1 open (being judged), 2
// succeeded, 3 given up. A judgement answers a new state, or 4 to keep it.
//
// This is the least the match's condition list asks of the match actors'
// mission items: the counting rules themselves are theirs. A rule that does
// not count keeps its value and never changes the state.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchConditionRow;

// The judging object of a condition; its value is what a saved condition
// keeps.
class MatchConditionRule : public ScriptingObject
{
public:
    int32_t m_Value;

    using ScriptingObject::Construct;
    void Construct(int32_t value);

    virtual int32_t GetValue() { return m_Value; }
    // The condition's new state for a value, or 4 to keep its state.
    virtual int32_t Judge(int32_t /*value*/) { return 4; }
    // A value passed on while the condition is open and has a data object.
    virtual void Notify(int32_t /*value*/) {}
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
    ScriptingObject* m_Data;
    MatchConditionRule* m_Rule;
    int32_t m_State;

    using ScriptingObject::Construct;
    // Open, with the row of the id (null without one) and a rule holding
    // the initial value.
    void Construct(int32_t rowId, int32_t initialValue);
    static MatchCondition* New(int32_t rowId, int32_t initialValue);

    int32_t get_Id() { return m_Id; }
    MatchConditionRow* get_Row() { return m_Row; }
    bool HasRow() { return m_Row != nullptr; }
    int32_t get_State() { return m_State; }
    bool IsOpen() { return m_State == kOpen; }
    bool IsSucceeded() { return m_State == kSucceeded; }
    // The rule's current value (0 without a rule).
    int32_t GetValue();

    virtual void SetState(int32_t state) { m_State = state; }
    // An open condition takes the rule's judgement of the value unless it
    // is 4; other states stay.
    void Evaluate(int32_t value);
    // Only an open condition with a data object passes the value on.
    void Notify(int32_t value);
    void Reopen() { SetState(kOpen); }
    // Open -> given up; other states stay.
    void GiveUp();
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
