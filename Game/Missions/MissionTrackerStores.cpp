#include "Game/Missions/MissionTrackerStores.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::ExtraStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExtraStore");
NUVEX_SCRIPT_FIELD(Game::ExtraStore, m_Initialized);
NUVEX_SCRIPT_METHOD(Game::ExtraStore, Init);
NUVEX_SCRIPT_METHOD(Game::ExtraStore, Clear);

