#include "Game/Missions/MissionTrackerStores.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TrackStore::Init()
{
    m_Entries = ScriptListNew<ScriptingObject*>(0);
    if (m_Stage == nullptr)
        m_Stage = ScriptNew<TrackStage>();
}

void TrackStore::Clear()
{
    if (m_Entries != nullptr)
        ScriptListClear(m_Entries);
    m_Entries = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TrackStage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TrackStage");
NUVEX_SCRIPT_CLASS(Game::TrackStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TrackStore");
NUVEX_SCRIPT_FIELD(Game::TrackStore, m_Entries);
NUVEX_SCRIPT_FIELD(Game::TrackStore, m_Stage);
NUVEX_SCRIPT_METHOD(Game::TrackStore, Init);
NUVEX_SCRIPT_METHOD(Game::TrackStore, Clear);
NUVEX_SCRIPT_CLASS(Game::ExtraStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExtraStore");
NUVEX_SCRIPT_FIELD(Game::ExtraStore, m_Initialized);
NUVEX_SCRIPT_METHOD(Game::ExtraStore, Init);
NUVEX_SCRIPT_METHOD(Game::ExtraStore, Clear);

