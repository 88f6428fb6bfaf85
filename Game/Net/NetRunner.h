#pragma once
// NetRunner: the scene component that drives the session client, on a
// scene object kept across scene loads (NetSession.Init finds or creates
// it). Here so far: the session it serves and the connection callback that
// NetSession.Connect installs; the per-frame poll and the dispatch of what
// the poll hands out join it later.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class ConnectionCallback;
class NetSession;

class NetRunner : public NuvexEngine::CodeBehaviour
{
public:
    NetSession* m_Session;
    ConnectionCallback* m_ConnectionCallback;

    // Keeps the session.
    void Init(NetSession* session);
    NetSession* get_Session() const { return m_Session; }
    ConnectionCallback* get_ConnectionCallback() const { return m_ConnectionCallback; }
    // One callback serves every slot: the latest replaces the previous.
    void set_ConnectionCallback(ConnectionCallback* callback) { m_ConnectionCallback = callback; }
};
}  // namespace Game
