// ServerProtocol's club roster family (74xx): the player requests the
// game-wide reply handling forwards.
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
int32_t RosterCountOf(ScriptingListOf<int32_t>* players)
{
    return players != nullptr ? ScriptListCount(players) : 0;
}

void RosterWriteIds(PacketWriter* writer, ScriptingListOf<int32_t>* players, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(players, i));
}

ResultCode RosterIntByte(uint16_t opcode, int32_t value, uint8_t option)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(value);
    writer->WriteByte(option);
    return ServerProtocol::SendPacket(writer, 1);
}

// An int16 count, then the ids.
ResultCode RosterIdList(uint16_t opcode, ScriptingListOf<int32_t>* players)
{
    const int32_t count = RosterCountOf(players);
    if (!ServerProtocol::CountFits(count, ServerProtocol::kInt16CountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt16(static_cast<int16_t>(count));
    RosterWriteIds(writer, players, count);
    return ServerProtocol::SendPacket(writer, 1);
}
}  // namespace

ResultCode ServerProtocol::RequestGrantPlayerPoints(int32_t player, uint8_t amount) { return RosterIntByte(7443, player, amount); }

ResultCode ServerProtocol::RequestTrainPlayer(int32_t player, uint8_t ability, uint8_t optionA, uint8_t optionB)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7445, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(player);
    writer->WriteByte(ability);
    writer->WriteByte(optionA);
    writer->WriteByte(optionB);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestUpgradePlayer(int32_t player, uint8_t option) { return RosterIntByte(7447, player, option); }
ResultCode ServerProtocol::RequestReleasePlayers(ScriptingListOf<int32_t>* players) { return RosterIdList(7449, players); }
ResultCode ServerProtocol::RequestExchangePlayers(ScriptingListOf<int32_t>* players) { return RosterIdList(7451, players); }
ResultCode ServerProtocol::RequestEquipGear(int32_t player, uint8_t slot) { return RosterIntByte(7453, player, slot); }

ResultCode ServerProtocol::RequestSetPlayerLock(uint8_t lock, ScriptingListOf<int32_t>* players)
{
    const int32_t count = RosterCountOf(players);
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7455, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(lock);
    writer->WriteByte(static_cast<uint8_t>(count));
    RosterWriteIds(writer, players, count);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestUseFormItem(int32_t uid, int32_t count, uint8_t option, ScriptingListOf<int32_t>* players)
{
    const int32_t listed = RosterCountOf(players);
    if (!CountFits(listed, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7457, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(uid);
    writer->WriteInt32(count);
    writer->WriteByte(option);
    writer->WriteByte(static_cast<uint8_t>(listed));
    RosterWriteIds(writer, players, listed);
    return SendPacket(writer, 1);
}
}  // namespace Game
