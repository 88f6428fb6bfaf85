#pragma once
// NetRunner: the scene component that drives the session client, on a
// scene object kept across scene loads (NetSession.Init finds or creates
// it). Here so far: the session it serves, the connection callback that
// NetSession.Connect installs and the request watchdog it attaches to its
// object when set up (after resetting the pending requests), with a
// 30-second time-out; the per-frame poll, the dispatch of what the poll
// hands out and the full time-out handling join it later.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class ConnectionCallback;
class NetSession;
class RequestWatchdog;

class NetRunner : public NuvexEngine::CodeBehaviour
{
public:
    NetSession* m_Session;
    ConnectionCallback* m_ConnectionCallback;
    RequestWatchdog* m_Watchdog;

    static constexpr float kRequestTimeoutSeconds = 30.0f;

    // Keeps the session; resets the pending requests and attaches the
    // watchdog to the runner's object.
    void Init(NetSession* session, NuvexEngine::GameObject* object);
    // The watchdog's callback: a request got no reply in time.
    void OnRequestTimedOut();
    RequestWatchdog* get_Watchdog() const { return m_Watchdog; }
    NetSession* get_Session() const { return m_Session; }
    ConnectionCallback* get_ConnectionCallback() const { return m_ConnectionCallback; }
    // One callback serves every slot: the latest replaces the previous.
    void set_ConnectionCallback(ConnectionCallback* callback) { m_ConnectionCallback = callback; }
};
}  // namespace Game
