#pragma once
// NetSession: the game's client of its own server protocol, one instance
// for the run. It keeps one TCP connection per slot (0 gateway, which
// answers the login with a redirect; 1 game server; 2 match server; 3; 4 group server), opens each with
// a hello that carries the connection's fresh AES key, and once per frame
// (Poll) reads slots 0 to 4, turns complete frames into events, writes one
// batch from each send queue, sends keep-alives that are due and hands out
// at most one event.
//
// Threads: everything runs on the main thread except the completion of an
// asynchronous connect, which arrives on a worker of the socket layer and
// only appends its result to a locked hand-over list; the next Poll takes
// the list and completes those connects on the main thread.
//
// Outside input: a frame the connection rejects (wrong sequence, bad
// checksum, no payload, a payload that does not decrypt) is not delivered;
// the frames before it in the same read are, in order, then the slot is
// closed with a Closed event (success false). A hello reply shorter than
// its five bytes is a refusal.
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptSockets.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
class ConnectionCallback;
class NetConnection;
class NetEvent;
class NetRunner;
class PacketHandler;
class PacketHandler2;
class PacketHandler3;
class PacketHandler4;
class PacketReader;
class PacketWriter;
class ResumeTicket;
class SendItem;
class ServerEndpoint;
enum class NetEventKind : int32_t;

class NetSession : public Singleton<NetSession>
{
public:
    ScriptingArrayOf<NetConnection*>* m_Connections;
    ScriptingAsyncCallback* m_ConnectCallback;
    ScriptingMemoryStream* m_SendBuffer;
    ScriptingArrayOf<ScriptingMemoryStream*>* m_ReceiveBuffers;
    int32_t m_ReceivedCount;
    ScriptingListOf<SendItem*>* m_ImmediateQueue;
    ScriptingListOf<SendItem*>* m_HeldQueue;
    ScriptingListOf<NetEvent*>* m_Events;
    NetRunner* m_Runner;
    ScriptingArrayOf<bool>* m_Held;
    ScriptingArrayOf<int32_t>* m_HelloValues;
    ScriptingDictionaryOf<int32_t, ResumeTicket*>* m_ResumeTickets;
    ScriptingDictionaryOf<int32_t, ServerEndpoint*>* m_Endpoints;
    // The hand-over of completed connects (their results, whose state is
    // the connection) and the lock that guards it and nothing else.
    ScriptingListOf<ScriptingAsyncResult*>* m_Completions;
    ScriptingObject* m_CompletionLock;
    bool m_CompletionsWaiting;  // set under the lock by a completion, read first by the poll
    // The bytes of one read, reused from read to read.
    ScriptingArrayOf<uint8_t>* m_ReadArray;

    static constexpr int16_t kHeaderSize = 8;
    static constexpr int32_t kBufferSize = 16384;
    static constexpr int32_t kSequenceLimit = 200;
    static constexpr int32_t kSlotCount = 5;
    static constexpr int32_t kNoSlot = 5;
    // The name of the scene object the runner is created on.
    static constexpr const char* kRunnerObjectName = "NetSession";

    void Construct();

    // --- Set-up and connections ---------------------------------------------
    // Closes every connection; new slot table, hold flags, hello values,
    // resume tickets, send and receive buffers, immediate and event queues;
    // finds the runner (or creates it once on a kept scene object). The
    // endpoints and the held queue, with what they hold, survive.
    void Init();
    void SetEndpoint(int32_t slot, ScriptingStringPtr host, uint16_t port);
    void SetEndpointAddress(int32_t slot, uint32_t address, uint16_t port);
    // Dotted text; the lowest byte of the value is the first part.
    static ScriptingStringPtr AddressToText(uint32_t address);
    bool TryGetEndpoint(int32_t slot, ServerEndpoint*& endpoint);
    // Starts an asynchronous connect of the slot to its endpoint (closing a
    // connection the slot holds first). Without an endpoint nothing happens;
    // a failed lookup or socket queues ConnectResult false. The callback,
    // when given, replaces the runner's.
    void Connect(ConnectionCallback* callback, int32_t slot);
    void SetEndpointAndConnect(int32_t slot, ScriptingStringPtr host, uint16_t port, ConnectionCallback* callback);
    // Closes and empties the slot; queues no event.
    void CloseConnection(int32_t slot);
    // Closes every connection and drops the slot table: until the next Init
    // only Init, IsConnected and CloseConnection do anything (Poll answers
    // null, Send false, PushEvent nothing).
    void CloseAll();
    bool IsConnected(int32_t slot);
    NetConnection* GetConnection(int32_t slot);
    // NullReferenceException with a fixed message without client or stream.
    ScriptingTcpClient* GetClient(int32_t slot);
    ScriptingNetworkStream* GetStream(int32_t slot);
    bool IsHeld(int32_t slot);
    void SetHeld(int32_t slot, bool held);
    void SetResumeTicket(int32_t slot, int32_t first, int32_t second);
    bool TryGetResumeTicket(int32_t slot, ResumeTicket*& ticket);
    int32_t GetHelloValue(int32_t slot);
    // The host's first address as text; empty when it has none or the
    // lookup fails.
    static ScriptingStringPtr ResolveHost(ScriptingStringPtr host);
    int32_t HeldQueueCount();
    void ClearHeldQueue();
    NetRunner* get_Runner() const { return m_Runner; }
    // Install the message handler of slots 0 and 1 (and any slot outside
    // 2-4), slot 2, slot 3 and slot 4 on the runner, replacing the previous.
    void SetPacketHandler(PacketHandler* handler);
    void SetPacketHandler2(PacketHandler2* handler);
    void SetPacketHandler3(PacketHandler3* handler);
    void SetPacketHandler4(PacketHandler4* handler);
    // The runner's dispatch of one message to its slot's handler.
    void Dispatch(uint16_t opcode, int32_t slot, PacketReader* reader);

    // --- The poll -------------------------------------------------------------
    // Completes handed-over connects, reads slots 0 to 4, flushes one batch
    // of each queue, checks keep-alives, and answers the first queued event
    // (taken off the queue) or null. `now` is the realtime clock in seconds.
    NetEvent* Poll(float now);
    // Reads what has arrived on the slot and parses it.
    void Receive(int32_t slot);
    // The receive step after the read: appends count bytes to the slot's
    // receive buffer and parses every complete frame in it. Does nothing
    // unless the slot holds a connection in HelloSent or Ready.
    void ReceiveBytes(int32_t slot, const uint8_t* bytes, int32_t count);
    bool FlushImmediate();
    bool FlushHeld();
    void CheckKeepAlive(float now);
    bool MarkPaused(int32_t slot);
    void SendPauseNotice(int32_t slot, float now);
    bool IsPaused(int32_t slot);
    float GetPauseTime(int32_t slot);
    void ClearPause(int32_t slot);
    // The bytes kept in a slot's receive buffer (a partial frame).
    int32_t ReceiveBufferCount(int32_t slot);

    // --- Packets, sends and events ------------------------------------------
    // Rewinds the send buffer to 0 without shortening it and answers a
    // writer over it with the opcode and mode. One packet at a time.
    PacketWriter* CreatePacket(uint16_t opcode, int32_t mode);
    // Queues a copy of the first length bytes of the stream as one item:
    // the immediate queue when the flag is set, else the held queue.
    // False, nothing queued, without a stream or slot table.
    bool Send(uint16_t opcode, int32_t mode, ScriptingMemoryStream* stream, uint16_t length, bool immediate, int32_t slot);
    // Queues an event without payload; Closed also empties the slot.
    void PushEvent(NetEventKind kind, bool success, int32_t slot);
    void PushMessage(NetEventKind kind, int32_t slot, ScriptingArrayOf<uint8_t>* payload, uint16_t opcode);
    int32_t EventCount();
    int32_t ImmediateCount();
    // The oldest item of a queue, taken off it; null when it is empty.
    SendItem* TakeImmediate();
    SendItem* TakeHeld();

    // The completion routine of every connect: runs on the socket layer's
    // worker thread and only hands the result over.
    void OnConnectCompleted(ScriptingAsyncResult* result);

private:
    bool HasSlot(int32_t slot) const { return m_Connections != nullptr && slot >= 0 && slot < kSlotCount; }
    void CompleteConnects();
    void CompleteConnect(ScriptingAsyncResult* result);
    void SendHello(NetConnection* connection);
    void ApplyHelloReply(NetConnection* connection, ScriptingArrayOf<uint8_t>* payload);
    void CloseWithEvent(NetConnection* connection, int32_t slot);
    void ResetReceiveBuffer(int32_t slot);
    bool Flush(ScriptingListOf<SendItem*>* queue, bool held);
    bool SendPacket(PacketWriter* writer, int32_t slot, bool immediate);
    void FindOrCreateRunner();
};
}  // namespace Game
