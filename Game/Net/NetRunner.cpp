#include "Game/Net/NetRunner.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SessionCallbacks.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void NetRunner::Init(NetSession* session)
{
    m_Session = session;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::NetRunner, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetRunner");
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_Session, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_ConnectionCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NetRunner, Init);
NUVEX_SCRIPT_METHOD(Game::NetRunner, get_ConnectionCallback);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_ConnectionCallback);
