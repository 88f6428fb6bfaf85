#include "Game/Match/Model/MatchCondition.h"
#include "Game/Data/MatchConditionTable.h"

namespace Game
{
void MatchConditionRule::Construct(int32_t value)
{
    ScriptingObject::Construct();
    m_Value = value;
}

void MatchCondition::Construct(int32_t rowId, int32_t initialValue)
{
    ScriptingObject::Construct();
    m_Id = rowId;
    m_Row = MatchConditionTable::GetRow(rowId);
    m_Rule = ScriptNew<MatchConditionRule>();
    m_Rule->Construct(initialValue);
    m_State = kOpen;
}

MatchCondition* MatchCondition::New(int32_t rowId, int32_t initialValue)
{
    MatchCondition* condition = ScriptNew<MatchCondition>();
    condition->Construct(rowId, initialValue);
    return condition;
}

int32_t MatchCondition::GetValue()
{
    return m_Rule != nullptr ? m_Rule->GetValue() : 0;
}

void MatchCondition::Evaluate(int32_t value)
{
    if (m_State != kOpen)
        return;
    const int32_t state = ScriptNotNull(m_Rule)->Judge(value);
    if (state != kUnchanged)
        SetState(state);
}

void MatchCondition::Notify(int32_t value)
{
    if (m_State == kOpen && m_Data != nullptr)
        ScriptNotNull(m_Rule)->Notify(value);
}

void MatchCondition::GiveUp()
{
    if (m_State == kOpen)
        SetState(kGivenUp);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchConditionRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchConditionRule");
NUVEX_SCRIPT_FIELD(Game::MatchConditionRule, m_Value);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionRule, GetValue);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionRule, Judge);
NUVEX_SCRIPT_CLASS(Game::MatchCondition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCondition");
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Id);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Row);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Data);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Rule);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_State);
NUVEX_SCRIPT_METHOD(Game::MatchCondition, Evaluate);
NUVEX_SCRIPT_METHOD(Game::MatchCondition, GiveUp);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchCondition, SetState);
NUVEX_SCRIPT_LIST(Game::MatchCondition*);
NUVEX_SCRIPT_CLASS(Game::MatchMissionRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchMissionRecord");
NUVEX_SCRIPT_FIELD(Game::MatchMissionRecord, m_Kind);
NUVEX_SCRIPT_CLASS(Game::MatchMission, Game::MatchCondition, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchMission");
NUVEX_SCRIPT_FIELD(Game::MatchMission, m_Mission);
