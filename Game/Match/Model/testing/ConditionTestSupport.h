#pragma once
// Test support of the in-match conditions: a rule whose judgement and value
// the test sets and which counts what it is asked, and conditions made in
// a given state.
#include <cstdint>
#include "Game/Match/Model/MatchCondition.h"

namespace ConditionTesting
{
class ScriptedRule : public Game::MatchConditionRule
{
public:
    int32_t m_Answer;
    int32_t m_Judged;
    int32_t m_LastValue;
    int32_t Judge(int32_t value) override
    {
        ++m_Judged;
        m_LastValue = value;
        return m_Answer;
    }
};

// A listener that counts what it receives.
class RecordingListener : public Game::MatchConditionListener
{
public:
    int32_t m_Received;
    int32_t m_LastValue;
    void Receive(int32_t value) override
    {
        ++m_Received;
        m_LastValue = value;
    }
};

// A condition of an id in a state whose rule answers `answer`.
inline Game::MatchCondition* Condition(int32_t id, int32_t state, int32_t answer = Game::MatchCondition::kUnchanged)
{
    ScriptedRule* rule = ScriptNew<ScriptedRule>();
    rule->m_Answer = answer;
    Game::MatchCondition* condition = Game::MatchCondition::NewTask(id, rule, nullptr);
    condition->m_State = state;
    return condition;
}

inline ScriptedRule* RuleOf(Game::MatchCondition* condition)
{
    return static_cast<ScriptedRule*>(condition->m_Rule);
}
}  // namespace ConditionTesting
