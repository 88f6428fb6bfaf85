#pragma once
// Test and tool helper: one whole frame for an item, built the way the
// session's flush does (the connection's BuildFrame at offset 0 of a
// buffer, then the header), answered as bytes.
#include <cstdint>
#include <vector>
#include "Game/Net/NetConnection.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace NetTesting
{
inline Game::SendItem* MakeItem(int32_t mode, uint16_t opcode, const std::vector<uint8_t>& payload, int32_t slot = 1)
{
    Game::SendItem* item = ScriptNew<Game::SendItem>();
    item->m_Mode = mode;
    item->m_Opcode = opcode;
    item->m_Slot = slot;
    item->m_Payload = ScriptNewArray<uint8_t>(static_cast<int>(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        (*item->m_Payload)[static_cast<int>(i)] = payload[i];
    return item;
}

inline std::vector<uint8_t> EncodeFrame(Game::NetConnection* connection, Game::SendItem* item)
{
    ScriptingMemoryStream* buffer = ScriptNew<ScriptingMemoryStream>();
    buffer->ConstructWithCapacity(256);
    item->m_Stream = buffer;
    uint16_t checksum = 0;
    int16_t length = 0;
    uint8_t sequence = 0;
    connection->BuildFrame(item, 0, checksum, length, sequence);
    ScriptingBinaryWriter* header = ScriptNew<ScriptingBinaryWriter>();
    header->Construct(buffer);
    buffer->set_Position(0);
    header->WriteInt16(length);
    header->WriteByte(static_cast<uint8_t>(item->m_Mode & 0xFF));
    header->WriteByte(sequence);
    header->WriteUInt16(checksum);
    header->WriteUInt16(item->m_Opcode);
    ScriptingArrayOf<uint8_t>* bytes = buffer->GetBuffer();
    return std::vector<uint8_t>(bytes->Begin(), bytes->Begin() + static_cast<uint16_t>(length));
}
}  // namespace NetTesting
