#pragma once
// NetSession: the game's client of its own server protocol, one instance
// for the run. Here so far: the shared send buffer in which every outgoing
// packet is written (CreatePacket), and the two send queues that the
// packet writer's send variants fill (Send): the immediate queue for the
// session's own frames, the held queue for every request. Connections,
// the poll and its flushes join later.
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
class PacketWriter;
class SendItem;

class NetSession : public Singleton<NetSession>
{
public:
    ScriptingMemoryStream* m_SendBuffer;
    ScriptingListOf<SendItem*>* m_ImmediateQueue;
    ScriptingListOf<SendItem*>* m_HeldQueue;

    static constexpr int16_t kHeaderSize = 8;
    static constexpr int32_t kBufferSize = 16384;
    static constexpr int32_t kSequenceLimit = 200;

    void Construct();
    // A new send buffer and a new empty immediate queue; the held queue is
    // made once and kept, with what it holds.
    void Init();
    // Rewinds the send buffer to 0 without shortening it and answers a
    // writer over it with the opcode and mode. One packet at a time.
    PacketWriter* CreatePacket(uint16_t opcode, int32_t mode);
    // Queues a copy of the first length bytes of the stream as one item:
    // the immediate queue when the flag is set, else the held queue.
    // False, nothing queued, without a stream or before Init.
    bool Send(uint16_t opcode, int32_t mode, ScriptingMemoryStream* stream, uint16_t length, bool immediate, int32_t slot);

    int32_t ImmediateCount();
    int32_t HeldQueueCount();
    void ClearHeldQueue();
    // The oldest item of a queue, taken off it; null when it is empty.
    SendItem* TakeImmediate();
    SendItem* TakeHeld();
};
}  // namespace Game
