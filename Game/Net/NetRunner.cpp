#include "Game/Net/NetRunner.h"
#include "Game/Core/GameLog.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RequestWatchdog.h"
#include "Game/Net/SessionCallbacks.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void NetRunner::Init(NetSession* session, NuvexEngine::GameObject* object)
{
    m_Session = session;
    PendingRequestSet::Reset();
    if (object == nullptr)
        return;
    auto* callback = static_cast<WatchdogCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<WatchdogCallback>(), this, ScriptingFindMethodByName(ScriptingClassOf<NetRunner>(), "OnRequestTimedOut")));
    m_Watchdog = RequestWatchdog::Attach(object, callback, kRequestTimeoutSeconds);
}

void NetRunner::OnRequestTimedOut()
{
    GameLog::Error(ScriptingStringNew("The game server did not answer in time."));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::NetRunner, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetRunner");
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_Session, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_ConnectionCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_Watchdog, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NetRunner, Init);
NUVEX_SCRIPT_METHOD(Game::NetRunner, OnRequestTimedOut);
NUVEX_SCRIPT_METHOD(Game::NetRunner, get_ConnectionCallback);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_ConnectionCallback);
