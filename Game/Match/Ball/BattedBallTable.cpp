#include "Game/Match/Ball/BattedBallTable.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
BattedBallEntry* BattedBallTable::Add(float launchMin, float launchMax, float sprayMin, float sprayMax, float speedMin, float speedMax)
{
    if (s_Entries == nullptr)
        s_Entries = ScriptListNew<BattedBallEntry*>(8);
    BattedBallEntry* entry = ScriptNew<BattedBallEntry>();
    entry->m_LaunchMin = launchMin;
    entry->m_LaunchMax = launchMax;
    entry->m_SprayMin = sprayMin;
    entry->m_SprayMax = sprayMax;
    entry->m_SpeedMin = speedMin;
    entry->m_SpeedMax = speedMax;
    ScriptListAdd(s_Entries, entry);
    return entry;
}

BattedBallEntry* BattedBallTable::PickRandom()
{
    const int32_t count = get_Count();
    if (count == 0)
        return nullptr;
    return ScriptListGet(s_Entries, NuvexEngine::Random::Range(0, count));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BattedBallEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BattedBallEntry");
NUVEX_SCRIPT_FIELD(Game::BattedBallEntry, m_LaunchMin);
NUVEX_SCRIPT_FIELD(Game::BattedBallEntry, m_LaunchMax);
NUVEX_SCRIPT_FIELD(Game::BattedBallEntry, m_SprayMin);
NUVEX_SCRIPT_FIELD(Game::BattedBallEntry, m_SprayMax);
NUVEX_SCRIPT_FIELD(Game::BattedBallEntry, m_SpeedMin);
NUVEX_SCRIPT_FIELD(Game::BattedBallEntry, m_SpeedMax);
NUVEX_SCRIPT_LIST(Game::BattedBallEntry*);
NUVEX_SCRIPT_CLASS(Game::BattedBallTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BattedBallTable");
NUVEX_SCRIPT_METHOD(Game::BattedBallTable, PickRandom);
NUVEX_SCRIPT_STATIC_FIELD(Game::BattedBallTable, s_Entries, kScriptingFieldPrivate);
