#include "Game/Net/SessionCallbacks.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_STRUCT(Game::ConnectionResult, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConnectionResult");
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Success);
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Reference);
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Slot);
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Value);
NUVEX_SCRIPT_CLASS(Game::ConnectionCallback, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConnectionCallback");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ConnectionCallback, Invoke);
