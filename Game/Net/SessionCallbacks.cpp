#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/PacketReader.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_STRUCT(Game::ConnectionResult, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConnectionResult");
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Success);
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Reference);
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Slot);
NUVEX_SCRIPT_FIELD(Game::ConnectionResult, m_Value);
NUVEX_SCRIPT_CLASS(Game::ConnectionCallback, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConnectionCallback");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ConnectionCallback, Invoke);
NUVEX_SCRIPT_CLASS(Game::ConnectionCallback2, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConnectionCallback2");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ConnectionCallback2, Invoke);
NUVEX_SCRIPT_CLASS(Game::PacketHandler, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketHandler");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PacketHandler, Invoke);
NUVEX_SCRIPT_CLASS(Game::PacketHandler2, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketHandler2");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PacketHandler2, Invoke);
NUVEX_SCRIPT_CLASS(Game::PacketHandler3, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketHandler3");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PacketHandler3, Invoke);
NUVEX_SCRIPT_CLASS(Game::PacketHandler4, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketHandler4");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PacketHandler4, Invoke);
