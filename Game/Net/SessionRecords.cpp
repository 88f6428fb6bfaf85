#include "Game/Net/SessionRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::ServerEndpoint, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerEndpoint");
NUVEX_SCRIPT_FIELD(Game::ServerEndpoint, m_Host, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ServerEndpoint, m_Port, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ServerEndpoint, get_Host);
NUVEX_SCRIPT_METHOD(Game::ServerEndpoint, get_Port);
NUVEX_SCRIPT_CLASS(Game::ResumeTicket, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ResumeTicket");
NUVEX_SCRIPT_FIELD(Game::ResumeTicket, m_First);
NUVEX_SCRIPT_FIELD(Game::ResumeTicket, m_Second);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::ServerEndpoint*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::ResumeTicket*);
