#include "Game/Net/NetSession.h"
#include <cstring>
#include "Game/Core/AppConfig.h"
#include "Game/Core/GameLog.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/SessionRecords.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptThreading.h"
#include "ScriptApi/Core/GameObject.h"

namespace Game
{
namespace
{
SendItem* SessionTake(ScriptingListOf<SendItem*>* queue)
{
    if (queue == nullptr || ScriptListCount(queue) == 0)
        return nullptr;
    SendItem* item = ScriptListGet(queue, 0);
    ScriptListRemoveAt(queue, 0);
    return item;
}

void SessionLog(const char* format, int32_t first = 0, int32_t second = 0)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    (*args)[0] = ScriptBox(first);
    (*args)[1] = ScriptBox(second);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

void SessionLogText(const char* format, ScriptingStringPtr text, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    (*args)[0] = text;
    (*args)[1] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

void SessionLogException(const char* what, const ScriptingManagedException& raised, int32_t slot)
{
    SessionLogText(what, ScriptingStringNew(ScriptingExceptionGetMessage(raised.GetException()).c_str()), slot);
}

uint16_t SessionReadU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

void SessionWriteU16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8);
}

ScriptingMemoryStream* SessionNewBuffer()
{
    ScriptingMemoryStream* buffer = ScriptNew<ScriptingMemoryStream>();
    buffer->ConstructWithCapacity(NetSession::kBufferSize);
    return buffer;
}
}  // namespace

void NetSession::Construct()
{
    Singleton<NetSession>::Construct();
    m_Completions = ScriptListNew<ScriptingAsyncResult*>(0);
    m_CompletionLock = ScriptNew<ScriptingObject>();
}

// ---------------------------------------------------------------------------
// Set-up and connections
// ---------------------------------------------------------------------------

void NetSession::Init()
{
    CloseAll();
    m_Connections = ScriptNewArray<NetConnection*>(kSlotCount);
    m_Held = ScriptNewArray<bool>(kSlotCount);
    m_HelloValues = ScriptNewArray<int32_t>(kSlotCount);
    m_ResumeTickets = ScriptNew<ScriptingDictionaryOf<int32_t, ResumeTicket*>>();
    if (m_Endpoints == nullptr)
        m_Endpoints = ScriptNew<ScriptingDictionaryOf<int32_t, ServerEndpoint*>>();
    FindOrCreateRunner();
    m_ReceivedCount = 0;
    m_SendBuffer = SessionNewBuffer();
    m_ReceiveBuffers = ScriptNewArray<ScriptingMemoryStream*>(kSlotCount);
    // Slot 0 reads too: the gateway answers its login there with the
    // redirect, and without that reply no game slot could ever connect.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        (*m_ReceiveBuffers)[slot] = SessionNewBuffer();
    m_ConnectCallback = static_cast<ScriptingAsyncCallback*>(
        ScriptingDelegateCreate(ScriptingClassOf<ScriptingAsyncCallback>(), this, ScriptingFindMethodByName(ScriptingClassOf<NetSession>(), "OnConnectCompleted")));
    if (m_HeldQueue == nullptr)
        m_HeldQueue = ScriptListNew<SendItem*>(0);
    m_ImmediateQueue = ScriptListNew<SendItem*>(0);
    m_Events = ScriptListNew<NetEvent*>(0);
}

void NetSession::FindOrCreateRunner()
{
    auto* found = NuvexEngine::Object::FindObjectOfType<NetRunner>();
    if (NuvexEngine::Object::IsNativeObjectAlive(found))
    {
        m_Runner = found;
        return;
    }
    // new GameObject(name): allocated, then its named constructor only.
    auto* object = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    object->Construct(ScriptingStringNew(kRunnerObjectName));
    m_Runner = object->AddComponent<NetRunner>();
    NuvexEngine::Object::DontDestroyOnLoad(object);
    if (m_Runner != nullptr)
        m_Runner->Init(this, object);
}

void NetSession::SetPacketHandler(PacketHandler* handler)
{
    if (m_Runner != nullptr)
        m_Runner->set_PacketHandler(handler);
}

void NetSession::SetPacketHandler2(PacketHandler2* handler)
{
    if (m_Runner != nullptr)
        m_Runner->set_PacketHandler2(handler);
}

void NetSession::SetPacketHandler3(PacketHandler3* handler)
{
    if (m_Runner != nullptr)
        m_Runner->set_PacketHandler3(handler);
}

void NetSession::SetPacketHandler4(PacketHandler4* handler)
{
    if (m_Runner != nullptr)
        m_Runner->set_PacketHandler4(handler);
}

void NetSession::Dispatch(uint16_t opcode, int32_t slot, PacketReader* reader)
{
    if (m_Runner != nullptr)
        m_Runner->Dispatch(opcode, slot, reader);
}

void NetSession::SetEndpoint(int32_t slot, ScriptingStringPtr host, uint16_t port)
{
    SessionLogText("Endpoint {0} for slot {1}", host, slot);
    if (m_Endpoints == nullptr)
        m_Endpoints = ScriptNew<ScriptingDictionaryOf<int32_t, ServerEndpoint*>>();
    ServerEndpoint* endpoint = nullptr;
    if (!m_Endpoints->TryGetValue(slot, endpoint) || endpoint == nullptr)
    {
        endpoint = ScriptNew<ServerEndpoint>();
        m_Endpoints->Set(slot, endpoint);
    }
    endpoint->m_Host = host;
    endpoint->m_Port = port;
}

void NetSession::SetEndpointAddress(int32_t slot, uint32_t address, uint16_t port)
{
    SetEndpoint(slot, AddressToText(address), port);
}

ScriptingStringPtr NetSession::AddressToText(uint32_t address)
{
    // The value holds the address in wire order: its lowest byte is the
    // first part of the dotted text.
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF, address >> 24);
    return ScriptingStringNew(text);
}

bool NetSession::TryGetEndpoint(int32_t slot, ServerEndpoint*& endpoint)
{
    endpoint = nullptr;
    return m_Endpoints != nullptr && m_Endpoints->TryGetValue(slot, endpoint);
}

void NetSession::Connect(ConnectionCallback* callback, int32_t slot)
{
    if (!HasSlot(slot))
        return;
    if ((*m_Connections)[slot] != nullptr)
    {
        CloseConnection(slot);
        SessionLog("Slot {0} was busy and is closed before its connect", slot);
    }
    ServerEndpoint* endpoint = nullptr;
    if (!TryGetEndpoint(slot, endpoint) || endpoint == nullptr)
    {
        SessionLog("No endpoint for slot {0}", slot);
        return;
    }
    (*m_Connections)[slot] = nullptr;
    if (callback != nullptr && m_Runner != nullptr)
        m_Runner->set_ConnectionCallback(callback);
    try
    {
        ScriptingArrayOf<ScriptingIPAddress*>* addresses = ScriptingDns::GetHostAddresses(endpoint->m_Host);
        if (addresses->Length() == 0)
            ScriptingRaiseCorlibException("System.Net.Sockets", "SocketException", "The host has no address.");
        NetConnection* connection = ScriptNew<NetConnection>();
        connection->Open(slot, (*addresses)[0]->get_AddressFamily());
        (*m_Connections)[slot] = connection;
        // No bytes of an earlier connection stand before this one's first frame.
        ResetReceiveBuffer(slot);
        connection->m_Client->BeginConnect(addresses, endpoint->m_Port, m_ConnectCallback, connection);
    }
    catch (const ScriptingManagedException& raised)
    {
        SessionLogException("Connect failed: {0} (slot {1})", raised, slot);
        CloseConnection(slot);
        PushEvent(NetEventKind::ConnectResult, false, slot);
    }
}

void NetSession::SetEndpointAndConnect(int32_t slot, ScriptingStringPtr host, uint16_t port, ConnectionCallback* callback)
{
    SetEndpoint(slot, host, port);
    Connect(callback, slot);
}

void NetSession::CloseConnection(int32_t slot)
{
    SessionLog("Closing slot {0}", slot);
    if (!HasSlot(slot))
        return;
    NetConnection* connection = (*m_Connections)[slot];
    if (connection == nullptr)
        return;
    connection->Close();
    (*m_Connections)[slot] = nullptr;
}

void NetSession::CloseAll()
{
    if (m_Connections == nullptr)
        return;
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        if ((*m_Connections)[slot] != nullptr)
            (*m_Connections)[slot]->Close();
        (*m_Connections)[slot] = nullptr;
    }
    m_Connections = nullptr;
}

bool NetSession::IsConnected(int32_t slot)
{
    if (!HasSlot(slot) || (*m_Connections)[slot] == nullptr)
        return false;
    return (*m_Connections)[slot]->IsConnected();
}

NetConnection* NetSession::GetConnection(int32_t slot)
{
    return HasSlot(slot) ? (*m_Connections)[slot] : nullptr;
}

ScriptingTcpClient* NetSession::GetClient(int32_t slot)
{
    NetConnection* connection = GetConnection(slot);
    if (connection == nullptr || connection->m_Client == nullptr)
        ScriptingRaiseNullReferenceException("The connection has no TCP client.");
    return connection->m_Client;
}

ScriptingNetworkStream* NetSession::GetStream(int32_t slot)
{
    NetConnection* connection = GetConnection(slot);
    if (connection == nullptr || connection->m_Stream == nullptr)
        ScriptingRaiseNullReferenceException("The connection has no stream.");
    return connection->m_Stream;
}

bool NetSession::IsHeld(int32_t slot)
{
    return m_Held != nullptr && slot >= 0 && slot < kSlotCount && (*m_Held)[slot];
}

void NetSession::SetHeld(int32_t slot, bool held)
{
    if (m_Held != nullptr && slot >= 0 && slot < kSlotCount)
        (*m_Held)[slot] = held;
}

void NetSession::SetResumeTicket(int32_t slot, int32_t first, int32_t second)
{
    if (m_ResumeTickets == nullptr)
        return;
    ResumeTicket* ticket = nullptr;
    if (!m_ResumeTickets->TryGetValue(slot, ticket) || ticket == nullptr)
    {
        ticket = ScriptNew<ResumeTicket>();
        m_ResumeTickets->Set(slot, ticket);
    }
    ticket->m_First = first;
    ticket->m_Second = second;
}

bool NetSession::TryGetResumeTicket(int32_t slot, ResumeTicket*& ticket)
{
    ticket = nullptr;
    return m_ResumeTickets != nullptr && m_ResumeTickets->TryGetValue(slot, ticket);
}

int32_t NetSession::GetHelloValue(int32_t slot)
{
    return m_HelloValues != nullptr && slot >= 0 && slot < kSlotCount ? (*m_HelloValues)[slot] : 0;
}

ScriptingStringPtr NetSession::ResolveHost(ScriptingStringPtr host)
{
    try
    {
        ScriptingArrayOf<ScriptingIPAddress*>* addresses = ScriptingDns::GetHostAddresses(host);
        if (addresses->Length() > 0)
            return (*addresses)[0]->ToString();
    }
    catch (const ScriptingManagedException& raised)
    {
        SessionLogException("Lookup failed: {0} ({1})", raised, 0);
    }
    return ScriptingStringNew("");
}

int32_t NetSession::HeldQueueCount()
{
    return m_HeldQueue != nullptr ? ScriptListCount(m_HeldQueue) : 0;
}

void NetSession::ClearHeldQueue()
{
    if (m_HeldQueue != nullptr)
        ScriptListClear(m_HeldQueue);
}

// ---------------------------------------------------------------------------
// Connect completion and the hello
// ---------------------------------------------------------------------------

void NetSession::OnConnectCompleted(ScriptingAsyncResult* result)
{
    ScriptMonitorLock lock(m_CompletionLock);
    ScriptListAdd(m_Completions, result);
    __atomic_store_n(&m_CompletionsWaiting, true, __ATOMIC_RELEASE);
}

void NetSession::CompleteConnects()
{
    // The flag spares every poll the lock while nothing was handed over.
    if (!__atomic_load_n(&m_CompletionsWaiting, __ATOMIC_ACQUIRE))
        return;
    ScriptingListOf<ScriptingAsyncResult*>* arrived = nullptr;
    {
        ScriptMonitorLock lock(m_CompletionLock);
        __atomic_store_n(&m_CompletionsWaiting, false, __ATOMIC_RELAXED);
        if (ScriptListCount(m_Completions) == 0)
            return;
        arrived = m_Completions;
        m_Completions = ScriptListNew<ScriptingAsyncResult*>(0);
    }
    for (int32_t i = 0; i < ScriptListCount(arrived); ++i)
        CompleteConnect(ScriptListGet(arrived, i));
}

void NetSession::CompleteConnect(ScriptingAsyncResult* result)
{
    auto* connection = ScriptAs<NetConnection>(result->get_AsyncState());
    if (connection == nullptr)
        return;
    const int32_t slot = connection->m_Slot;
    if (connection->m_Client == nullptr || !connection->m_Client->get_Connected())
    {
        // Closed while connecting (the slot was reconnected or closed), or
        // the connect failed. The connection stays in its slot, closed.
        connection->Close();
        PushEvent(NetEventKind::ConnectResult, false, slot);
        return;
    }
    try
    {
        connection->m_Client->EndConnect(result);
        SessionLog("Slot {0} connected", slot);
        connection->OnConnected();
        SendHello(connection);
    }
    catch (const ScriptingManagedException& raised)
    {
        connection->Close();
        PushEvent(NetEventKind::ConnectResult, false, slot);
        SessionLogException("Connect completion failed: {0} (slot {1})", raised, slot);
    }
}

void NetSession::SendHello(NetConnection* connection)
{
    // The protocol identifier is a setting both sides read; a text that is
    // not a GUID fails the connect here (FormatException).
    AppConfig* config = AppConfig::get_Current();
    const ScriptingGuid id = ScriptingGuid::Parse(config->HelloGuidText);
    ScriptingArrayOf<uint8_t>* key = ScriptNotNull(connection->Key());
    PacketWriter* writer = CreatePacket(static_cast<uint16_t>(ProtocolOpcode::Hello), static_cast<int32_t>(PayloadMode::Plain));
    writer->WriteGuid(id);
    writer->WriteByte(0);
    for (int32_t i = 0; i < key->Length(); ++i)
        writer->WriteByte((*key)[i]);
    if (!SendPacket(writer, connection->m_Slot, true))
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The hello could not be queued.");
}

void NetSession::ApplyHelloReply(NetConnection* connection, ScriptingArrayOf<uint8_t>* payload)
{
    const int32_t slot = connection->m_Slot;
    // A reply without its value and flag counts as a refusal.
    if (payload->Length() >= 5 && (*payload)[4] != 0)
    {
        const uint8_t* at = payload->Begin();
        (*m_HelloValues)[slot] = static_cast<int32_t>(at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24));
        connection->m_State = ConnectionState::Ready;
        PushEvent(NetEventKind::ConnectResult, true, slot);
        return;
    }
    SessionLog("Slot {0} hello refused ({1} reply bytes)", slot, payload->Length());
    CloseWithEvent(connection, slot);
}

void NetSession::CloseWithEvent(NetConnection* connection, int32_t slot)
{
    connection->Close();
    ResetReceiveBuffer(slot);
    PushEvent(NetEventKind::Closed, false, slot);
}

void NetSession::ResetReceiveBuffer(int32_t slot)
{
    if (m_ReceiveBuffers != nullptr && slot >= 0 && slot < kSlotCount && (*m_ReceiveBuffers)[slot] != nullptr)
        (*m_ReceiveBuffers)[slot]->set_Position(0);
}

// ---------------------------------------------------------------------------
// The poll
// ---------------------------------------------------------------------------

NetEvent* NetSession::Poll(float now)
{
    if (m_Connections == nullptr || m_Events == nullptr)
        return nullptr;
    CompleteConnects();
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        Receive(slot);
    FlushImmediate();
    FlushHeld();
    CheckKeepAlive(now);
    if (ScriptListCount(m_Events) == 0)
        return nullptr;
    NetEvent* event = ScriptListGet(m_Events, 0);
    ScriptListRemoveAt(m_Events, 0);
    return event;
}

void NetSession::Receive(int32_t slot)
{
    if (!HasSlot(slot))
        return;
    NetConnection* connection = (*m_Connections)[slot];
    if (connection == nullptr || !connection->IsConnected() ||
        (connection->m_State != ConnectionState::HelloSent && connection->m_State != ConnectionState::Ready))
        return;
    // The liveness test and the available-byte count in one: a readable
    // socket with no bytes waiting is a peer that closed.
    const int32_t available = connection->CheckAliveAndAvailable();
    if (available < 0)
    {
        SessionLog("Slot {0} lost its peer", slot);
        CloseWithEvent(connection, slot);
        return;
    }
    if (available == 0 || connection->m_Stream == nullptr)
        return;
    int32_t got = 0;
    try
    {
        if (m_ReadArray == nullptr || m_ReadArray->Length() < available)
            m_ReadArray = ScriptNewArray<uint8_t>(available > kBufferSize ? available : kBufferSize);
        got = connection->m_Stream->Read(m_ReadArray, 0, available);
    }
    catch (const ScriptingManagedException& raised)
    {
        SessionLogException("Read failed: {0} (slot {1})", raised, slot);
        CloseWithEvent(connection, slot);
        return;
    }
    if (got <= 0)
        return;
    ReceiveBytes(slot, m_ReadArray->Begin(), got);
}

void NetSession::ReceiveBytes(int32_t slot, const uint8_t* bytes, int32_t count)
{
    if (!HasSlot(slot) || m_ReceiveBuffers == nullptr || count <= 0)
        return;
    NetConnection* connection = (*m_Connections)[slot];
    ScriptingMemoryStream* buffer = (*m_ReceiveBuffers)[slot];
    if (connection == nullptr || buffer == nullptr ||
        (connection->m_State != ConnectionState::HelloSent && connection->m_State != ConnectionState::Ready))
        return;
    buffer->WriteRaw(bytes, static_cast<size_t>(count));
    m_ReceivedCount = static_cast<int32_t>(buffer->get_Position());

    int32_t consumed = 0;
    int32_t parsed = 0;
    for (;;)
    {
        const uint8_t* data = buffer->GetBuffer()->Begin();
        const int32_t available = m_ReceivedCount - consumed;
        // Incomplete: fewer bytes than a header, or than the length field.
        if (available < kHeaderSize || SessionReadU16(data + consumed) > available)
            break;
        uint16_t opcode = 0;
        uint16_t length = 0;
        ScriptingArrayOf<uint8_t>* payload = connection->ParseFrameBytes(data + consumed, available, opcode, length);
        if (payload == nullptr)
        {
            // Rejected: not delivered, and nothing after it on this
            // connection can be trusted to line up. Frames before it in
            // this read have gone out already.
            SessionLog("Slot {0} rejected a frame after {1} good ones", slot, parsed);
            m_ReceivedCount = 0;
            CloseWithEvent(connection, slot);
            return;
        }
        consumed += length;
        ++parsed;
        if (opcode == static_cast<uint16_t>(ProtocolOpcode::HelloReply))
        {
            ApplyHelloReply(connection, payload);
            if (connection->m_State == ConnectionState::Disconnected)
            {
                m_ReceivedCount = 0;
                return;
            }
        }
        else
            PushMessage(NetEventKind::Message, slot, payload, opcode);
    }
    // Keep the unconsumed bytes (at most one partial frame) at the front.
    const int32_t kept = m_ReceivedCount - consumed;
    if (consumed > 0 && kept > 0)
    {
        uint8_t* data = buffer->GetBuffer()->Begin();
        std::memmove(data, data + consumed, static_cast<size_t>(kept));
    }
    buffer->set_Position(kept);
    if (parsed == 0 && kept > 0)
        SessionLog("Slot {0} keeps {1} bytes of a partial frame", slot, kept);
    m_ReceivedCount = 0;
}

int32_t NetSession::ReceiveBufferCount(int32_t slot)
{
    if (m_ReceiveBuffers == nullptr || slot < 0 || slot >= kSlotCount || (*m_ReceiveBuffers)[slot] == nullptr)
        return 0;
    return static_cast<int32_t>((*m_ReceiveBuffers)[slot]->get_Position());
}

bool NetSession::FlushImmediate()
{
    return Flush(m_ImmediateQueue, false);
}

bool NetSession::FlushHeld()
{
    return Flush(m_HeldQueue, true);
}

bool NetSession::Flush(ScriptingListOf<SendItem*>* queue, bool held)
{
    if (queue == nullptr || m_Connections == nullptr || ScriptListCount(queue) == 0)
        return false;
    m_SendBuffer->set_Position(0);
    int32_t offset = 0;
    int32_t batchSlot = kNoSlot;
    while (ScriptListCount(queue) > 0)
    {
        SendItem* item = ScriptListGet(queue, 0);
        const int32_t slot = item->m_Slot;
        NetConnection* connection = slot >= 0 && slot < kSlotCount ? (*m_Connections)[slot] : nullptr;
        if (connection == nullptr || connection->m_State == ConnectionState::Disconnected || (held && IsHeld(slot)) ||
            (batchSlot != kNoSlot && batchSlot != slot))
        {
            // Ends the run: to the back of its queue, written by a later poll.
            ScriptListRemoveAt(queue, 0);
            ScriptListAdd(queue, item);
            break;
        }
        ScriptListRemoveAt(queue, 0);
        item->m_Stream = m_SendBuffer;
        uint16_t checksum = 0;
        int16_t length = 0;
        uint8_t sequence = 0;
        try
        {
            connection->BuildFrame(item, offset, checksum, length, sequence);
        }
        catch (const ScriptingManagedException& raised)
        {
            // Cannot be framed (the writers refuse such payloads): dropped.
            SessionLogException("Frame dropped: {0} (slot {1})", raised, slot);
            continue;
        }
        uint8_t* header = m_SendBuffer->GetBuffer()->Begin() + offset;
        SessionWriteU16(header, static_cast<uint16_t>(length));
        header[2] = static_cast<uint8_t>(item->m_Mode & 0xFF);
        header[3] = sequence;
        SessionWriteU16(header + 4, checksum);
        SessionWriteU16(header + 6, item->m_Opcode);
        offset += static_cast<uint16_t>(length);
        batchSlot = slot;
    }
    if (batchSlot == kNoSlot)
        return false;
    NetConnection* connection = (*m_Connections)[batchSlot];
    try
    {
        if (connection->m_Stream == nullptr)
            ScriptingRaiseCorlibException("System.IO", "IOException", "The connection has no stream.");
        connection->m_Stream->Write(m_SendBuffer->GetBuffer(), 0, offset);
        connection->m_Stream->Flush();
        return true;
    }
    catch (const ScriptingManagedException& raised)
    {
        // The batch is lost; its sequence numbers are used up.
        CloseConnection(batchSlot);
        ResetReceiveBuffer(batchSlot);
        PushEvent(NetEventKind::Closed, false, batchSlot);
        SessionLogException("Write failed: {0} (slot {1})", raised, batchSlot);
        return false;
    }
}

void NetSession::CheckKeepAlive(float now)
{
    if (m_Connections == nullptr)
        return;
    for (int32_t slot = 1; slot < kSlotCount; ++slot)
    {
        NetConnection* connection = (*m_Connections)[slot];
        if (connection == nullptr || connection->m_State == ConnectionState::Disconnected || IsHeld(slot))
            continue;
        if (!(connection->m_KeepAliveDue > 0.0f))
        {
            connection->Touch(now);
            continue;
        }
        if (now > connection->m_KeepAliveDue)
        {
            SessionLog("Keep-alive on slot {0}", slot);
            PacketWriter* writer = CreatePacket(static_cast<uint16_t>(ProtocolOpcode::KeepAlive), static_cast<int32_t>(PayloadMode::Plain));
            SendPacket(writer, slot, true);
            connection->Touch(now);
        }
    }
}

bool NetSession::MarkPaused(int32_t slot)
{
    NetConnection* connection = GetConnection(slot);
    if (connection == nullptr || !connection->IsConnected())
        return false;
    if (!connection->m_Paused)
        connection->m_Paused = true;
    return true;
}

void NetSession::SendPauseNotice(int32_t slot, float now)
{
    NetConnection* connection = GetConnection(slot);
    if (connection == nullptr || !connection->IsConnected() || !connection->m_Paused)
        return;
    connection->m_PauseTime = now;
    if (slot < 1)
        return;
    PacketWriter* writer = CreatePacket(static_cast<uint16_t>(ProtocolOpcode::Pause), static_cast<int32_t>(PayloadMode::Plain));
    writer->WriteByte(static_cast<uint8_t>(slot));
    SendPacket(writer, slot, true);
}

bool NetSession::IsPaused(int32_t slot)
{
    NetConnection* connection = GetConnection(slot);
    return connection != nullptr && connection->IsConnected() && connection->m_Paused;
}

float NetSession::GetPauseTime(int32_t slot)
{
    NetConnection* connection = GetConnection(slot);
    return connection != nullptr && connection->IsConnected() ? connection->m_PauseTime : 0.0f;
}

void NetSession::ClearPause(int32_t slot)
{
    NetConnection* connection = GetConnection(slot);
    if (connection == nullptr || !connection->IsConnected())
        return;
    connection->m_Paused = false;
    connection->m_PauseTime = 0.0f;
}

// ---------------------------------------------------------------------------
// Packets, sends and events
// ---------------------------------------------------------------------------

PacketWriter* NetSession::CreatePacket(uint16_t opcode, int32_t mode)
{
    if (m_SendBuffer != nullptr)
        m_SendBuffer->set_Position(0);
    PacketWriter* writer = ScriptNew<PacketWriter>();
    writer->Construct(this, m_SendBuffer);
    writer->SetHeader(opcode, mode);
    return writer;
}

bool NetSession::SendPacket(PacketWriter* writer, int32_t slot, bool immediate)
{
    switch (slot)
    {
        case 0: return writer->SendSlot0(immediate);
        case 1: return writer->SendSlot1(immediate);
        case 2: return writer->SendSlot2(immediate);
        case 3: return writer->SendSlot3(immediate);
        case 4: return writer->SendSlot4(immediate);
        default: return false;
    }
}

bool NetSession::Send(uint16_t opcode, int32_t mode, ScriptingMemoryStream* stream, uint16_t length, bool immediate, int32_t slot)
{
    ScriptingListOf<SendItem*>* queue = immediate ? m_ImmediateQueue : m_HeldQueue;
    if (stream == nullptr || queue == nullptr || m_Connections == nullptr)
        return false;
    SendItem* item = ScriptNew<SendItem>();
    item->m_Mode = mode;
    item->m_Opcode = opcode;
    item->m_Slot = slot;
    item->m_Payload = ScriptNewArray<uint8_t>(length);
    stream->set_Position(0);
    if (stream->ReadRaw(item->m_Payload->Begin(), length) != length)
        return false;
    ScriptListAdd(queue, item);
    return true;
}

void NetSession::PushEvent(NetEventKind kind, bool success, int32_t slot)
{
    if (m_Events == nullptr || m_Connections == nullptr)
        return;
    NetEvent* event = ScriptNew<NetEvent>();
    event->m_Kind = kind;
    event->m_Success = success;
    event->m_Slot = slot;
    ScriptListAdd(m_Events, event);
    if (kind == NetEventKind::Closed && HasSlot(slot))
        (*m_Connections)[slot] = nullptr;
}

void NetSession::PushMessage(NetEventKind kind, int32_t slot, ScriptingArrayOf<uint8_t>* payload, uint16_t opcode)
{
    if (m_Events == nullptr || m_Connections == nullptr)
        return;
    NetEvent* event = ScriptNew<NetEvent>();
    event->m_Kind = kind;
    event->m_Success = true;
    event->m_Slot = slot;
    event->m_Payload = payload;
    event->m_Opcode = opcode;
    ScriptListAdd(m_Events, event);
}

int32_t NetSession::EventCount()
{
    return m_Events != nullptr ? ScriptListCount(m_Events) : 0;
}

int32_t NetSession::ImmediateCount()
{
    return m_ImmediateQueue != nullptr ? ScriptListCount(m_ImmediateQueue) : 0;
}

SendItem* NetSession::TakeImmediate()
{
    return SessionTake(m_ImmediateQueue);
}

SendItem* NetSession::TakeHeld()
{
    return SessionTake(m_HeldQueue);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::NetSession);
NUVEX_SCRIPT_CLASS(Game::NetSession, Game::Singleton<Game::NetSession>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetSession");
NUVEX_SCRIPT_FIELD(Game::NetSession, m_Connections, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ConnectCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_SendBuffer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ReceiveBuffers, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ReceivedCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ImmediateQueue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_HeldQueue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_Events, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_Runner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_Held, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_HelloValues, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ResumeTickets, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_Endpoints, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_Completions, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_CompletionLock, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_CompletionsWaiting, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ReadArray, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NetSession, Init);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetEndpoint);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetEndpointAddress);
NUVEX_SCRIPT_METHOD(Game::NetSession, AddressToText);
NUVEX_SCRIPT_METHOD(Game::NetSession, Connect);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetEndpointAndConnect);
NUVEX_SCRIPT_METHOD(Game::NetSession, CloseConnection);
NUVEX_SCRIPT_METHOD(Game::NetSession, CloseAll);
NUVEX_SCRIPT_METHOD(Game::NetSession, IsConnected);
NUVEX_SCRIPT_METHOD(Game::NetSession, GetConnection);
NUVEX_SCRIPT_METHOD(Game::NetSession, GetClient);
NUVEX_SCRIPT_METHOD(Game::NetSession, GetStream);
NUVEX_SCRIPT_METHOD(Game::NetSession, IsHeld);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetHeld);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetResumeTicket);
NUVEX_SCRIPT_METHOD(Game::NetSession, GetHelloValue);
NUVEX_SCRIPT_METHOD(Game::NetSession, ResolveHost);
NUVEX_SCRIPT_METHOD(Game::NetSession, Poll);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetPacketHandler);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetPacketHandler2);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetPacketHandler3);
NUVEX_SCRIPT_METHOD(Game::NetSession, SetPacketHandler4);
NUVEX_SCRIPT_METHOD(Game::NetSession, Dispatch);
NUVEX_SCRIPT_METHOD(Game::NetSession, Receive);
NUVEX_SCRIPT_METHOD(Game::NetSession, FlushImmediate);
NUVEX_SCRIPT_METHOD(Game::NetSession, FlushHeld);
NUVEX_SCRIPT_METHOD(Game::NetSession, CheckKeepAlive);
NUVEX_SCRIPT_METHOD(Game::NetSession, MarkPaused);
NUVEX_SCRIPT_METHOD(Game::NetSession, SendPauseNotice);
NUVEX_SCRIPT_METHOD(Game::NetSession, IsPaused);
NUVEX_SCRIPT_METHOD(Game::NetSession, GetPauseTime);
NUVEX_SCRIPT_METHOD(Game::NetSession, ClearPause);
NUVEX_SCRIPT_METHOD(Game::NetSession, CreatePacket);
NUVEX_SCRIPT_METHOD(Game::NetSession, Send);
NUVEX_SCRIPT_METHOD(Game::NetSession, PushEvent);
NUVEX_SCRIPT_METHOD(Game::NetSession, PushMessage);
NUVEX_SCRIPT_METHOD(Game::NetSession, HeldQueueCount);
NUVEX_SCRIPT_METHOD(Game::NetSession, ClearHeldQueue);
NUVEX_SCRIPT_METHOD(Game::NetSession, OnConnectCompleted);
NUVEX_SCRIPT_LIST(Game::SendItem*);
NUVEX_SCRIPT_LIST(Game::NetEvent*);
NUVEX_SCRIPT_LIST(ScriptingAsyncResult*);
