// ServerProtocol's login, user data and profile family (70xx): the
// requests screens send through the game-wide reply handling and the two
// server notices it parses itself.
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"

namespace Game
{
ResultCode ServerProtocol::RequestNameCheck(ScriptingStringPtr name)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7004, RequestStyle::CheckedNoIndicator, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(name);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestProfileRanked(int32_t userId) { return SendInt(7010, userId); }
ResultCode ServerProtocol::RequestProfileSlots(int32_t userId) { return SendInt(7012, userId); }
ResultCode ServerProtocol::RequestProfileSettings(int32_t userId) { return SendInt(7014, userId); }
ResultCode ServerProtocol::RequestProfileStats(int32_t userId) { return SendInt(7016, userId); }
ResultCode ServerProtocol::RequestProfileStatSets(int32_t userId) { return SendInt(7018, userId); }
ResultCode ServerProtocol::RequestProfileStats2(int32_t userId) { return SendInt(7020, userId); }
ResultCode ServerProtocol::RequestUpgradeBook(int32_t userId) { return SendInt(7022, userId); }
ResultCode ServerProtocol::RequestProfileInfo(int32_t userId) { return SendInt(7024, userId); }

ResultCode ServerProtocol::RequestBadgeSeen(uint8_t kind)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7028, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(kind);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRename(ScriptingStringPtr newName)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7030, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(newName);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestSelectEmblem(int32_t id) { return SendInt(7032, id); }
ResultCode ServerProtocol::RequestSelectIcon(int32_t id) { return SendInt(7034, id); }

ResultCode ServerProtocol::ParseServerNotice(PacketReader* reader, int32_t& id, ScriptingStringPtr& text, int32_t& first, int32_t& second,
                                             int64_t& value)
{
    // Read whole into locals first: a notice cut short hands nothing back.
    const int32_t readId = reader->ReadInt32();
    ScriptingStringPtr readText = reader->ReadString();
    const int32_t readFirst = reader->ReadInt32();
    const int32_t readSecond = reader->ReadInt32();
    const int64_t readValue = reader->ReadInt64();
    id = readId;
    text = readText;
    first = readFirst;
    second = readSecond;
    value = readValue;
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseTextNotice(PacketReader* reader)
{
    reader->ReadString();
    return ResultCode::Ok();
}
}  // namespace Game
