#include "Game/Net/NetRunner.h"
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Data/TextTables.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetProtocol.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RequestWatchdog.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/SessionRecords.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUtil.h"
#include "ScriptApi/Core/GameObject.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
void NetRunnerLog(const std::string& text)
{
    GameLog::Error(ScriptingStringNew(text.c_str()));
}

const char* NetRunnerOpcodeName(uint16_t opcode)
{
    switch (static_cast<ProtocolOpcode>(opcode))
    {
        case ProtocolOpcode::Hello: return "Hello";
        case ProtocolOpcode::HelloReply: return "HelloReply";
        case ProtocolOpcode::Resume: return "Resume";
        case ProtocolOpcode::Ticket: return "Ticket";
        case ProtocolOpcode::KeepAlive: return "KeepAlive";
        case ProtocolOpcode::Pause: return "Pause";
        case ProtocolOpcode::PauseReply: return "PauseReply";
        case ProtocolOpcode::GatewayLogin: return "GatewayLogin";
        case ProtocolOpcode::GatewayRedirect: return "GatewayRedirect";
    }
    return nullptr;
}

std::string NetRunnerDescribeOpcode(uint16_t opcode)
{
    const char* name = NetRunnerOpcodeName(opcode);
    return name != nullptr ? std::string(name) : "opcode " + std::to_string(opcode);
}

template<class THandler>
THandler* NetRunnerRouting(const char* method)
{
    return static_cast<THandler*>(
        ScriptingDelegateCreate(ScriptingClassOf<THandler>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<ResponseRouting>(), method)));
}

bool NetRunnerSendOnSlot(PacketWriter* writer, int32_t slot, bool immediate)
{
    switch (slot)
    {
        case 1: return writer->SendSlot1(immediate);
        case 2: return writer->SendSlot2(immediate);
        case 3: return writer->SendSlot3(immediate);
        case 4: return writer->SendSlot4(immediate);
        default: return writer->SendSlot0(immediate);
    }
}

// 0001-01-01 to 1899-12-30 in 100-nanosecond ticks, and ticks per day.
constexpr int64_t kNetRunnerOleEpochTicks = 599264352000000000LL;
constexpr double kNetRunnerTicksPerDay = 864000000000.0;
}  // namespace

void NetRunner::Init(NetSession* session, NuvexEngine::GameObject* object)
{
    m_Session = session;
    PendingRequestSet::Reset();
    InstallResponseRouting();
    if (object == nullptr)
        return;
    auto* callback = static_cast<WatchdogCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<WatchdogCallback>(), this, ScriptingFindMethodByName(ScriptingClassOf<NetRunner>(), "OnRequestTimedOut")));
    m_Watchdog = RequestWatchdog::Attach(object, callback, kRequestTimeoutSeconds);
}

void NetRunner::InstallResponseRouting()
{
    m_PacketHandler = NetRunnerRouting<PacketHandler>("Forward");
    m_PacketHandler2 = NetRunnerRouting<PacketHandler2>("ForwardUnhandled");
    m_PacketHandler3 = NetRunnerRouting<PacketHandler3>("ForwardUnhandled");
    m_PacketHandler4 = NetRunnerRouting<PacketHandler4>("ForwardSession");
}

void NetRunner::OnRequestTimedOut()
{
    NetRunnerLog("The game server did not answer in time.");
}

void NetRunner::ReportError(const std::string& text)
{
    NetRunnerLog(text);
    // The error log keeps its newest lines only, so a server making every
    // frame fail cannot grow it without bound. A log that cannot be written
    // must not stop the frame either.
    try
    {
        if (GameUtil* util = GameUtil::get_Instance())
            util->AppendErrorLog(ScriptingStringNew(text.c_str()));
    }
    catch (const ScriptingManagedException& e)
    {
        NetRunnerLog("The error log could not be written: " + ScriptingExceptionGetMessage(e.GetException()));
    }
}

void NetRunner::Update()
{
    UpdateAt(NuvexEngine::Time::get_realtimeSinceStartup());
}

void NetRunner::UpdateAt(float now)
{
    CheckPauseTimeout(now);
    if (m_Session == nullptr)
        return;
    NetEvent* event = m_Session->Poll(now);
    if (event != nullptr)
        HandleEvent(event);
}

void NetRunner::HandleEvent(NetEvent* event)
{
    switch (event->m_Kind)
    {
        case NetEventKind::Closed:
            OnClosed(event->m_Slot);
            break;
        case NetEventKind::ConnectResult:
            OnConnectResult(event->m_Success, event->m_Slot);
            break;
        case NetEventKind::Message:
        {
            auto* reader = ScriptNew<PacketReader>();
            reader->Construct(event);
            const uint16_t opcode = event->m_Opcode;
            if (opcode == static_cast<uint16_t>(ProtocolOpcode::PauseReply) || opcode == static_cast<uint16_t>(ProtocolOpcode::Ticket) ||
                opcode == static_cast<uint16_t>(ProtocolOpcode::GatewayRedirect))
                OnSessionMessage(opcode, event->m_Slot, reader);
            else
                Dispatch(opcode, event->m_Slot, reader);
            break;
        }
    }
}

void NetRunner::Dispatch(uint16_t opcode, int32_t slot, PacketReader* reader)
{
    try
    {
        switch (slot)
        {
            case 2:
                if (m_PacketHandler2 != nullptr)
                    m_PacketHandler2->Invoke(opcode, reader);
                break;
            case 3:
                if (m_PacketHandler3 != nullptr)
                    m_PacketHandler3->Invoke(opcode, reader);
                break;
            case 4:
                if (m_PacketHandler4 != nullptr)
                    m_PacketHandler4->Invoke(opcode, reader);
                break;
            default:
                if (m_PacketHandler != nullptr)
                    m_PacketHandler->Invoke(opcode, reader);
                break;
        }
        if (reader != nullptr && reader->m_Stream != nullptr && reader->get_Position() < reader->get_Length())
            NetRunnerLog("Unread bytes after " + NetRunnerDescribeOpcode(opcode) + ": length " + std::to_string(reader->get_Length()) +
                ", read up to " + std::to_string(reader->get_Position()) + ".");
    }
    catch (const ScriptingManagedException& e)
    {
        ReportError("The handler of " + NetRunnerDescribeOpcode(opcode) + " on slot " + std::to_string(slot) +
            " failed: " + ScriptingExceptionGetMessage(e.GetException()));
    }
}

void NetRunner::OnConnectResult(bool success, int32_t slot)
{
    if (slot == 0 && success)
    {
        PacketWriter* writer = m_Session->CreatePacket(static_cast<uint16_t>(ProtocolOpcode::GatewayLogin), static_cast<int32_t>(PayloadMode::Plain));
        writer->WriteByte(0);
        writer->WriteInt32(0);
        writer->SendSlot0(false);
        return;
    }
    if (success && slot >= 1 && slot <= 4 && m_Session->IsHeld(slot))
    {
        NetRunnerLog("Slot " + std::to_string(slot) + " is connected again.");
        ResumeTicket* ticket = nullptr;
        if (!m_Session->TryGetResumeTicket(slot, ticket) || ticket == nullptr)
            return;
        PacketWriter* writer = m_Session->CreatePacket(static_cast<uint16_t>(ProtocolOpcode::Resume), static_cast<int32_t>(PayloadMode::Aes));
        writer->WriteInt32(ticket->m_First);
        writer->WriteInt32(ticket->m_Second);
        writer->WriteDouble(LocalOleDate());
        NetRunnerSendOnSlot(writer, slot, true);
        return;
    }
    if (m_ConnectionCallback != nullptr)
        m_ConnectionCallback->Invoke(ConnectionResult{success, nullptr, slot, 0});
}

void NetRunner::OnClosed(int32_t slot)
{
    NetRunnerLog("Slot " + std::to_string(slot) + " closed.");
    PendingRequestSet::Reset();
    if (slot == 1)
        BeginReconnect(1);
    else if (slot >= 2 && slot <= 4)
        ShowConnectionLost(slot);
}

void NetRunner::BeginReconnect(int32_t slot)
{
    if (m_Session->IsHeld(slot))
        return;
    m_Session->SetHeld(slot, true);
    Reconnect();
    ShowConnectionLost(slot);
}

void NetRunner::Reconnect()
{
    for (int32_t slot = 1; slot <= 4; ++slot)
        if (m_Session->IsHeld(slot))
            m_Session->Connect(nullptr, slot);
}

void NetRunner::ShowConnectionLost(int32_t slot)
{
    NetRunnerLog("Connection lost on slot " + std::to_string(slot) + ".");
    ScriptingStringPtr format = GameTextTable::GetText(kConnectionLostTextId, 0);
    std::string text = format != nullptr ? ScriptingStringToUtf8(format) : std::string();
    if (text.empty())
        text = kConnectionLostFallback;  // the text tables are not loaded or lack it
    const std::string marker = "{0}";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
    {
        const std::string value = std::to_string(slot);
        text.replace(at, marker.size(), value);
        at += value.size();
    }
    GameUi().ShowMessagePopup(0, ScriptingStringNew(text.c_str()), nullptr);
}

void NetRunner::OnSessionMessage(uint16_t opcode, int32_t slot, PacketReader* reader)
{
    // Each message is read whole before anything acts on it: one too short
    // for its fields is reported and changes nothing.
    try
    {
        switch (static_cast<ProtocolOpcode>(opcode))
        {
            case ProtocolOpcode::Ticket:
            {
                const uint8_t result = reader->ReadByte();
                if (result != 0)
                {
                    m_Session->CloseConnection(slot);
                    NetRunnerLog("The resume ticket of slot " + std::to_string(slot) + " was refused (" + std::to_string(result) + ").");
                    return;
                }
                const int32_t first = reader->ReadInt32();
                const int32_t second = reader->ReadInt32();
                m_Session->SetResumeTicket(slot, first, second);
                m_Session->SetHeld(slot, false);
                NetRunnerLog("Slot " + std::to_string(slot) + " has its resume ticket.");
                return;
            }
            case ProtocolOpcode::PauseReply:
                m_ResumePending = false;
                NetRunnerLog("Slot " + std::to_string(slot) + " answered the pause notice.");
                m_Session->ClearPause(slot);
                return;
            case ProtocolOpcode::GatewayRedirect:
            {
                const uint8_t result = reader->ReadByte();
                uint32_t address = 0;
                uint16_t port = 0;
                if (result == 0)
                {
                    address = reader->ReadUInt32();
                    port = reader->ReadUInt16();
                }
                m_Session->CloseConnection(m_RedirectSlot);
                if (result != 0)
                {
                    NetRunnerLog("The gateway refused the login (" + std::to_string(result) + ").");
                    return;
                }
                m_RedirectSlot = 1;
                m_Session->SetEndpointAddress(1, address, port);
                return;
            }
            default:
                return;
        }
    }
    catch (const ScriptingManagedException& e)
    {
        ReportError("The session message " + NetRunnerDescribeOpcode(opcode) + " on slot " + std::to_string(slot) +
            " could not be read: " + ScriptingExceptionGetMessage(e.GetException()));
    }
}

void NetRunner::OnApplicationPause(bool paused)
{
    OnApplicationPauseAt(paused, NuvexEngine::Time::get_realtimeSinceStartup());
}

void NetRunner::OnApplicationPauseAt(bool paused, float now)
{
    NetRunnerLog(paused ? "The application paused." : "The application resumed.");
    if (paused)
        return;
    // Keeping the screen awake and the landscape rotation need a screen
    // the headless build does not have.
    NetRunnerLog("Screen sleep time-out and orientation are not available.");
    if (m_Session == nullptr || m_ResumePending)
        return;
    m_ResumePending = true;
    for (int32_t slot = 1; slot <= 4; ++slot)
        m_Session->SendPauseNotice(slot, now);
}

void NetRunner::OnApplicationQuit()
{
    if (m_Session != nullptr)
        m_Session->CloseAll();
    NetRunnerLog("The application is quitting: every connection closed.");
}

void NetRunner::CheckPauseTimeout(float now)
{
    if (!m_ResumePending || m_Session == nullptr)
        return;
    for (int32_t slot = 1; slot <= 4; ++slot)
    {
        if (!m_Session->IsPaused(slot) || !(now - m_Session->GetPauseTime(slot) > kPauseTimeoutSeconds))
            continue;
        NetRunnerLog("Slot " + std::to_string(slot) + " did not answer the pause notice in time.");
        for (int32_t cleared = 1; cleared <= 4; ++cleared)
            m_Session->ClearPause(cleared);
        DropPausedConnections();
        return;
    }
}

void NetRunner::DropPausedConnections()
{
    m_ResumePending = false;
    for (int32_t slot = 1; slot <= 4; ++slot)
        m_Session->CloseConnection(slot);
}

void NetRunner::InvokeLater(ScriptingSystemAction* action, float delay)
{
    m_DelayedAction = action;
    Invoke(ScriptingStringNew("RunDelayed"), delay);
}

void NetRunner::RunDelayed()
{
    ScriptingSystemAction* action = m_DelayedAction;
    m_DelayedAction = nullptr;
    if (action != nullptr)
        action->Invoke();
}

double NetRunner::LocalOleDate()
{
    return static_cast<double>(ScriptingLocalNowTicks() - kNetRunnerOleEpochTicks) / kNetRunnerTicksPerDay;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::NetRunner, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetRunner");
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_Session, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_ConnectionCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_PacketHandler, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_PacketHandler2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_PacketHandler3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_PacketHandler4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_RedirectSlot, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_ResumePending, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_DelayedAction, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetRunner, m_Watchdog, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NetRunner, Init);
NUVEX_SCRIPT_METHOD(Game::NetRunner, OnRequestTimedOut);
NUVEX_SCRIPT_METHOD(Game::NetRunner, Update);
NUVEX_SCRIPT_METHOD(Game::NetRunner, Dispatch);
NUVEX_SCRIPT_METHOD(Game::NetRunner, OnApplicationPause);
NUVEX_SCRIPT_METHOD(Game::NetRunner, OnApplicationQuit);
NUVEX_SCRIPT_METHOD(Game::NetRunner, InvokeLater);
NUVEX_SCRIPT_METHOD(Game::NetRunner, RunDelayed);
NUVEX_SCRIPT_METHOD(Game::NetRunner, get_ConnectionCallback);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_ConnectionCallback);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_PacketHandler);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_PacketHandler2);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_PacketHandler3);
NUVEX_SCRIPT_METHOD(Game::NetRunner, set_PacketHandler4);
