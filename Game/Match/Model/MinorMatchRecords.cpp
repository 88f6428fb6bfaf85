#include "Game/Match/Model/MinorMatchRecords.h"

namespace Game
{
void TeamSyncValues::Clear()
{
    m_SyncValue = 0;
    m_SyncValue2 = 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamSyncValues, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamSyncValues");
NUVEX_SCRIPT_FIELD(Game::TeamSyncValues, m_SyncValue);
NUVEX_SCRIPT_FIELD(Game::TeamSyncValues, m_SyncValue2);
NUVEX_SCRIPT_METHOD(Game::TeamSyncValues, Clear);
NUVEX_SCRIPT_CLASS(Game::EmptyHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EmptyHolder");
NUVEX_SCRIPT_METHOD(Game::EmptyHolder, Run);
NUVEX_SCRIPT_CLASS(Game::ObjectHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ObjectHolder");
NUVEX_SCRIPT_FIELD(Game::ObjectHolder, m_Object);
