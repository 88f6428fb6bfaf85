// ServerProtocol's catalog and item family (76xx) and the club views
// (77xx) that the game-wide reply handling forwards.
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"

namespace Game
{
namespace
{
ResultCode ItemsIntByte(uint16_t opcode, int32_t value, uint8_t option)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(value);
    writer->WriteByte(option);
    return ServerProtocol::SendPacket(writer, 1);
}
}  // namespace

ResultCode ServerProtocol::RequestCatalogCategory(uint8_t key)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7600, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(key);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestCatalogEntry(int32_t id) { return SendInt(7602, id); }
ResultCode ServerProtocol::RequestClaimCatalogEntry(int32_t id, uint8_t choice) { return ItemsIntByte(7604, id, choice); }

ResultCode ServerProtocol::RequestUseItem(int32_t uid, int32_t count)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7606, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(uid);
    writer->WriteInt32(count);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRemoveItem(int32_t uid) { return SendInt(7608, uid); }

ResultCode ServerProtocol::ParseRemoveItemReply(PacketReader* reader, int32_t& uid)
{
    EndReply(1, 7608, true);
    uid = 0;
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    // Read whole before anything is handed back: a reply cut short changes nothing.
    const int32_t readUid = reader->ReadInt32();
    reader->ReadByte();  // clear boost slot 2
    reader->ReadByte();  // clear boost slot 1
    uid = readUid;
    return result;
}

ResultCode ServerProtocol::RequestClubProfile(int32_t userId) { return SendInt(7732, userId); }
ResultCode ServerProtocol::RequestPlayerRankedStats(int32_t player, uint8_t isPitcher) { return ItemsIntByte(7740, player, isPitcher); }
}  // namespace Game
