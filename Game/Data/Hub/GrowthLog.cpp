#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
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

GrowthLogEntry* GrowthLog::Add(PlayerRecord* player, int32_t gain, int32_t value)
{
    if (player == nullptr)
        return nullptr;
    GrowthLogEntry* entry = ScriptNew<GrowthLogEntry>();
    entry->m_Player = player;
    entry->m_Gain = gain;
    entry->m_Value = value;
    ScriptListAdd(m_Entries, entry);
    return entry;
}

GrowthLogEntry* GrowthLog::Find(PlayerRecord* player)
{
    for (int32_t i = 0; i < ScriptListCount(m_Entries); ++i)
        if (ScriptListGet(m_Entries, i)->m_Player == player)
            return ScriptListGet(m_Entries, i);
    return nullptr;
}

int32_t GrowthLog::get_Count()
{
    return ScriptListCount(m_Entries);
}

GrowthLogEntry* GrowthLog::GetEntry(int32_t index)
{
    return ScriptListGet(ScriptNotNull(m_Entries), index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GrowthLogEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthLogEntry");
NUVEX_SCRIPT_FIELD(Game::GrowthLogEntry, m_Player);
NUVEX_SCRIPT_FIELD(Game::GrowthLogEntry, m_Gain);
NUVEX_SCRIPT_FIELD(Game::GrowthLogEntry, m_Value);
NUVEX_SCRIPT_LIST(Game::GrowthLogEntry*);
NUVEX_SCRIPT_CLASS(Game::GrowthLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthLog");
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_FactorA);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_FactorB);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_CounterA);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_CounterB);
NUVEX_SCRIPT_FIELD(Game::GrowthLog, m_Entries);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Reset);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Begin);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Add);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, Find);
NUVEX_SCRIPT_METHOD(Game::GrowthLog, get_Count);
