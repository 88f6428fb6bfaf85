#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void GrowthLogEntry::Construct(PlayerRecord* player, int32_t gain, int32_t valueBefore)
{
    ScriptingObject::Construct();
    m_Player = player;
    m_Gain = gain;
    m_ValueBefore = valueBefore;
}

void GrowthLog::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void GrowthLog::Reset()
{
    m_FactorA = 1.0f;
    m_FactorB = 1.0f;
    m_CounterA = 0;
    m_CounterB = 0;
    m_Entries = ScriptListNew<GrowthLogEntry*>(0);
}

void GrowthLog::Begin(int32_t capacity)
{
    m_Entries = ScriptListNew<GrowthLogEntry*>(capacity > 0 ? capacity : 0);
}

void GrowthLog::Add(PlayerRecord* player, int32_t gain, int32_t valueBefore)
{
    GrowthLogEntry* entry = ScriptNew<GrowthLogEntry>();
    entry->Construct(player, gain, valueBefore);
    ScriptListAdd(m_Entries, entry);
}

int32_t GrowthLog::get_Count()
{
    return m_Entries != nullptr ? ScriptListCount(m_Entries) : 0;
}

GrowthLogEntry* GrowthLog::GetEntry(int32_t index)
{
    return ScriptListGet(ScriptNotNull(m_Entries), index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GrowthLogEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthLogEntry");
NUVEX_SCRIPT_FIELD(Game::GrowthLogEntry, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GrowthLogEntry, m_Gain, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GrowthLogEntry, m_ValueBefore, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::GrowthLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthLog");
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_FactorA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_FactorB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_CounterA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_CounterB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Reset);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Begin);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Add);
NUVEX_SCRIPT_LIST(Game::GrowthLogEntry*);
