#include "Game/Net/NetSession.h"
#include <cstring>
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptReflection.h"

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
}  // namespace

void NetSession::Construct()
{
    Singleton<NetSession>::Construct();
}

void NetSession::Init()
{
    m_SendBuffer = ScriptNew<ScriptingMemoryStream>();
    m_SendBuffer->ConstructWithCapacity(kBufferSize);
    if (m_HeldQueue == nullptr)
        m_HeldQueue = ScriptListNew<SendItem*>(0);
    m_ImmediateQueue = ScriptListNew<SendItem*>(0);
}

PacketWriter* NetSession::CreatePacket(uint16_t opcode, int32_t mode)
{
    if (m_SendBuffer != nullptr)
        m_SendBuffer->set_Position(0);
    PacketWriter* writer = ScriptNew<PacketWriter>();
    writer->Construct(this, m_SendBuffer);
    writer->SetHeader(opcode, mode);
    return writer;
}

bool NetSession::Send(uint16_t opcode, int32_t mode, ScriptingMemoryStream* stream, uint16_t length, bool immediate, int32_t slot)
{
    ScriptingListOf<SendItem*>* queue = immediate ? m_ImmediateQueue : m_HeldQueue;
    if (stream == nullptr || queue == nullptr)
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

int32_t NetSession::ImmediateCount()
{
    return m_ImmediateQueue != nullptr ? ScriptListCount(m_ImmediateQueue) : 0;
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
NUVEX_SCRIPT_FIELD(Game::NetSession, m_SendBuffer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_ImmediateQueue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetSession, m_HeldQueue, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NetSession, Init);
NUVEX_SCRIPT_METHOD(Game::NetSession, CreatePacket);
NUVEX_SCRIPT_METHOD(Game::NetSession, Send);
NUVEX_SCRIPT_METHOD(Game::NetSession, HeldQueueCount);
NUVEX_SCRIPT_METHOD(Game::NetSession, ClearHeldQueue);
NUVEX_SCRIPT_LIST(Game::SendItem*);
