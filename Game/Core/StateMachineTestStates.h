#pragma once
// States for the state machine tests: they write their hooks into a shared
// log ("A+" enter, "A~" update, "A-" exit) and can issue one change from a
// hook. Registered in EnumStateMachineTests.cpp.
#include <string>
#include "Game/Core/HistoryStateMachine.h"

namespace StateMachineTest
{
enum class Flow : int32_t
{
    Zero = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
    E = 5
};

std::string& Log();

// A state with history flags; the change fields act once.
class TestState : public ScriptingObject, public Game::IHistoryState<Flow>
{
public:
    char16_t m_Name;
    bool m_Clears;
    bool m_Kept;
    Game::EnumStateMachine<Flow>* m_Machine;  // where the hooks' changes go
    int32_t m_ChangeOnEnter;                  // key + 1; 0 for none
    int32_t m_ChangeOnExit;
    bool m_RaiseOnExit;

    void OnEnter() override
    {
        Log() += static_cast<char>(m_Name);
        Log() += "+ ";
        FireOnce(m_ChangeOnEnter);
    }
    void OnUpdate() override
    {
        Log() += static_cast<char>(m_Name);
        Log() += "~ ";
    }
    void OnExit() override
    {
        Log() += static_cast<char>(m_Name);
        Log() += "- ";
        if (m_RaiseOnExit)
            ScriptingRaiseArgumentException("exit failed");
        FireOnce(m_ChangeOnExit);
    }
    bool get_ClearsHistory() override { return m_Clears; }
    bool get_IsKeptInHistory() override { return m_Kept; }

private:
    void FireOnce(int32_t& change)
    {
        if (change == 0)
            return;
        const Flow key = static_cast<Flow>(change - 1);
        change = 0;
        ScriptNotNull(m_Machine)->ChangeState(key, false);
    }
};

// A state without history flags.
class PlainState : public ScriptingObject, public Game::IEnumState
{
public:
    void OnEnter() override { Log() += "P+ "; }
    void OnUpdate() override { Log() += "P~ "; }
    void OnExit() override { Log() += "P- "; }
};

inline TestState* MakeTestState(char name, bool kept = true, bool clears = false)
{
    TestState* state = ScriptNew<TestState>();
    state->m_Name = static_cast<char16_t>(name);
    state->m_Kept = kept;
    state->m_Clears = clears;
    return state;
}
}  // namespace StateMachineTest
