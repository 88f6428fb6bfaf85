#pragma once
// NetRunner: the scene component that drives the session client, on a
// scene object kept across scene loads (NetSession.Init finds or creates
// it). Every frame it polls the session once and acts on the one event the
// poll hands out: connection results, lost connections, the session-level
// messages it handles itself (Ticket, PauseReply, GatewayRedirect, on any
// slot) and every other message, which goes to the packet handler installed
// for the message's slot. It owns recovery: resuming a held slot after a
// reconnect, reconnecting slot 1 when it drops, telling the user when slots
// 2 to 4 drop, and the pause notice handshake after the application
// resumes. Main thread only.
//
// Outside input: a handler's error, and a session message too short for
// its fields, never leaves the runner: it is logged and appended to the
// local error log (which keeps its newest lines only), and a short session
// message changes nothing.
#include <string>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

class ScriptingSystemAction;

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class ConnectionCallback;
class NetEvent;
class NetSession;
class PacketHandler;
class PacketHandler2;
class PacketHandler3;
class PacketHandler4;
class PacketReader;
class RequestWatchdog;

class NetRunner : public NuvexEngine::CodeBehaviour
{
public:
    NetSession* m_Session;
    ConnectionCallback* m_ConnectionCallback;
    PacketHandler* m_PacketHandler;
    PacketHandler2* m_PacketHandler2;
    PacketHandler3* m_PacketHandler3;
    PacketHandler4* m_PacketHandler4;
    int32_t m_RedirectSlot;
    bool m_ResumePending;
    ScriptingSystemAction* m_DelayedAction;
    RequestWatchdog* m_Watchdog;

    static constexpr float kRequestTimeoutSeconds = 30.0f;
    // A paused slot that has not answered the pause notice this long after
    // it went out is dropped with the others.
    static constexpr float kPauseTimeoutSeconds = 5.0f;
    // The text of the connection-lost popup, formatted with the slot.
    static constexpr int32_t kConnectionLostTextId = 999999;
    static constexpr const char* kConnectionLostFallback = "The connection was lost ({0}).";
    static constexpr int32_t kScreenOrientationAutoRotation = 5;

    // Keeps the session; resets the pending requests, installs the
    // game-wide reply handling and attaches the watchdog to the runner's
    // object.
    void Init(NetSession* session, NuvexEngine::GameObject* object);
    // The handlers every slot starts with, until a screen installs its own
    // (which passes what it does not take to ResponseRouting.Forward):
    // slot 1 (and any slot outside 2-4) to ResponseHandlers.Dispatch, slot
    // 4's group server to its session messages, slots 2 and 3 to the
    // unhandled-message log.
    void InstallResponseRouting();
    // The watchdog's callback: a request got no reply in time.
    void OnRequestTimedOut();

    // One frame: the pause time-out, one poll at the realtime clock, and the
    // event it hands out. UpdateAt is the same at a given clock reading.
    void Update();
    void UpdateAt(float now);
    void HandleEvent(NetEvent* event);
    // The slot's handler (2, 3, 4, else the slot-1 handler) with the
    // message; then unread bytes are reported. A handler's error is caught.
    void Dispatch(uint16_t opcode, int32_t slot, PacketReader* reader);
    void OnConnectResult(bool success, int32_t slot);
    void OnClosed(int32_t slot);
    void BeginReconnect(int32_t slot);
    void Reconnect();
    void OnSessionMessage(uint16_t opcode, int32_t slot, PacketReader* reader);
    void ShowConnectionLost(int32_t slot);

    void OnApplicationPause(bool paused);
    void OnApplicationPauseAt(bool paused, float now);
    void OnApplicationQuit();
    void CheckPauseTimeout(float now);
    void DropPausedConnections();

    // Keeps one action (replacing an earlier one) and has the engine call
    // RunDelayed after the delay; RunDelayed runs the kept action once.
    void InvokeLater(ScriptingSystemAction* action, float delay);
    void RunDelayed();

    // The local date and time as an OLE Automation date.
    static double LocalOleDate();

    RequestWatchdog* get_Watchdog() const { return m_Watchdog; }
    NetSession* get_Session() const { return m_Session; }
    ConnectionCallback* get_ConnectionCallback() const { return m_ConnectionCallback; }
    // One value per kind serves every user: the latest replaces the previous.
    void set_ConnectionCallback(ConnectionCallback* callback) { m_ConnectionCallback = callback; }
    PacketHandler* get_PacketHandler() const { return m_PacketHandler; }
    void set_PacketHandler(PacketHandler* handler) { m_PacketHandler = handler; }
    void set_PacketHandler2(PacketHandler2* handler) { m_PacketHandler2 = handler; }
    void set_PacketHandler3(PacketHandler3* handler) { m_PacketHandler3 = handler; }
    void set_PacketHandler4(PacketHandler4* handler) { m_PacketHandler4 = handler; }
    int32_t get_RedirectSlot() const { return m_RedirectSlot; }
    bool get_ResumePending() const { return m_ResumePending; }

private:
    void ReportError(const std::string& text);
};
}  // namespace Game
