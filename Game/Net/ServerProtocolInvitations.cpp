// ServerProtocol's match session invitations (72xx) as the game-wide reply
// handling sends and reads them.
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"

namespace Game
{
ResultCode ServerProtocol::RequestInvite(uint8_t inviteKind, int32_t kindCode, int32_t targetUserId, uint8_t flag)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7214, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    if (s_MatchSession.storeInvite != nullptr)
        s_MatchSession.storeInvite(targetUserId, inviteKind, kindCode);
    writer->WriteByte(inviteKind);
    writer->WriteInt32(kindCode);
    writer->WriteInt32(targetUserId);
    writer->WriteByte(flag);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestCancelInvite()
{
    return SendEmpty(7217);
}

ResultCode ServerProtocol::RequestAnswerInvite(uint8_t answer, uint8_t flag)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7220, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    uint8_t mode = 0;
    int32_t kindCode = 0;
    if (s_MatchSession.readInvite != nullptr)
        s_MatchSession.readInvite(mode, kindCode);
    writer->WriteByte(answer);
    writer->WriteByte(mode);
    writer->WriteInt32(kindCode);
    writer->WriteByte(flag);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ReadInvitation(PacketReader* reader, uint8_t& mode, int32_t& kindCode, ScriptingStringPtr& text, uint8_t& openFlag)
{
    const uint8_t readMode = reader->ReadByte();
    const int32_t readKindCode = reader->ReadInt32();
    ScriptingStringPtr readText = reader->ReadString();
    const uint8_t readFlag = reader->ReadByte();
    mode = readMode;
    kindCode = readKindCode;
    text = readText;
    openFlag = readFlag;
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseInviteOutcome(PacketReader* reader)
{
    return ReadResultCode(reader);
}

ResultCode ServerProtocol::ReadInviteAnswer(PacketReader* reader, bool& accepted, uint8_t& reason)
{
    const uint8_t readAccepted = reader->ReadByte();
    const uint8_t readReason = reader->ReadByte();
    accepted = readAccepted == 1;
    reason = readReason;
    return ResultCode::Ok();
}
}  // namespace Game
