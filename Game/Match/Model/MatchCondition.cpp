#include "Game/Match/Model/MatchCondition.h"
#include <initializer_list>
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Data/MatchConditionTable.h"
#include "Game/Match/Actors/MissionCondition.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
namespace
{
// State names for the log lines.
const char* MatchConditionStateName(int32_t state)
{
    switch (state)
    {
        case MatchCondition::kClosed: return "Closed";
        case MatchCondition::kOpen: return "Running";
        case MatchCondition::kSucceeded: return "Succeeded";
        case MatchCondition::kGivenUp: return "Stopped";
        default: return "Unknown";
    }
}

void MatchConditionLog(const char* format, std::initializer_list<ScriptingObjectPtr> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (ScriptingObjectPtr value : values)
        args->Begin()[i++] = value;
    GameLog::InfoFormat(ScriptingStringNew(format), args);
}
}  // namespace

void MatchConditionRule::Construct(int32_t value)
{
    ScriptingObject::Construct();
    m_Value = value;
}

ScriptingStringPtr MatchConditionRule::GetConditionName()
{
    return ScriptingStringNew("Task");
}

ScriptingStringPtr MatchConditionRule::GetProgressText()
{
    return ScriptingStringNew(std::to_string(m_Value).c_str());
}

void MatchCondition::Construct(int32_t rowId, int32_t initialValue)
{
    Construct(rowId, nullptr, nullptr);
    m_Row = MatchConditionTable::GetRow(rowId);
    if (m_Row == nullptr)
        MatchConditionLog("Mission row {0} not found", {ScriptBox(rowId)});
    MissionCondition* condition = MissionCondition::New(m_Row, initialValue);
    m_Rule = condition;
    // A stored progress that already settles the mission (or a missing row)
    // decides the first state; no log line for it.
    const int32_t status = condition->GetStatus(false);
    if (status != kUnchanged)
        m_State = status;
}

MatchCondition* MatchCondition::New(int32_t rowId, int32_t initialValue)
{
    MatchCondition* condition = ScriptNew<MatchCondition>();
    condition->Construct(rowId, initialValue);
    return condition;
}

void MatchCondition::Construct(int32_t id, MatchConditionRule* handler, MatchConditionListener* listener)
{
    ScriptingObject::Construct();
    m_Id = id;
    m_Data = listener;
    m_Rule = handler;
    m_State = kOpen;
    if (handler != nullptr)
        MatchConditionLog("Task {0} made: {1} {2}", {ScriptBox(id), handler->GetConditionName(), handler->GetProgressText()});
}

MatchCondition* MatchCondition::NewTask(int32_t id, MatchConditionRule* handler, MatchConditionListener* listener)
{
    MatchCondition* condition = ScriptNew<MatchCondition>();
    condition->Construct(id, handler, listener);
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
        ChangeState(state);
}

void MatchCondition::ChangeState(int32_t state)
{
    if (state == m_State)
        return;
    MatchConditionRule* rule = ScriptNotNull(m_Rule);
    MatchConditionLog("Task {0} ({1} {2}): {3} -> {4}",
                      {ScriptBox(m_Id), rule->GetConditionName(), rule->GetProgressText(), ScriptingStringNew(MatchConditionStateName(m_State)),
                       ScriptingStringNew(MatchConditionStateName(state))});
    SetState(state);
}

void MatchCondition::Notify(int32_t value)
{
    if (m_State == kOpen && m_Data != nullptr)
        m_Data->Receive(value);
}

void MatchCondition::GiveUp()
{
    if (m_State == kOpen)
        ChangeState(kGivenUp);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchConditionRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchConditionRule");
NUVEX_SCRIPT_FIELD(Game::MatchConditionRule, m_Value);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionRule, GetValue);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionRule, Judge);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionRule, GetConditionName);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionRule, GetProgressText);
NUVEX_SCRIPT_CLASS(Game::MatchConditionListener, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchConditionListener");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionListener, Receive);
NUVEX_SCRIPT_CLASS(Game::MatchCondition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCondition");
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Id);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Row);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Data);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_Rule);
NUVEX_SCRIPT_FIELD(Game::MatchCondition, m_State);
NUVEX_SCRIPT_METHOD(Game::MatchCondition, Evaluate);
NUVEX_SCRIPT_METHOD(Game::MatchCondition, ChangeState);
NUVEX_SCRIPT_METHOD(Game::MatchCondition, Notify);
NUVEX_SCRIPT_METHOD(Game::MatchCondition, GiveUp);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchCondition, SetState);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchCondition, Touch);
NUVEX_SCRIPT_LIST(Game::MatchCondition*);
NUVEX_SCRIPT_CLASS(Game::MatchMissionRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchMissionRecord");
NUVEX_SCRIPT_FIELD(Game::MatchMissionRecord, m_Kind);
NUVEX_SCRIPT_CLASS(Game::MatchMission, Game::MatchCondition, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchMission");
NUVEX_SCRIPT_FIELD(Game::MatchMission, m_Mission);
