// ServerProtocol's match session room on the match connection (slot 2,
// 100xx): before a session match starts, the two users exchange their
// lineups, the rules, home and away and their readiness, and either may
// leave. The connection, its login and the match's start and result are
// the match connection's (Game/Net/ServerProtocolMatchConnection.cpp,
// ServerProtocolMatchStart.cpp, ServerProtocolMatchResult.cpp).
#include <vector>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kMatchRoomSlot = 2;

// The first steps of a room request: refused while its opcode is pending
// in slot 2's set (nothing shown or sent), else marked with the indicator
// shown and a new packet made (SendFailed without a session).
PacketWriter* MatchRoomBegin(uint16_t opcode, ResultCode& result)
{
    if (!ServerProtocol::BeginRequest(kMatchRoomSlot, opcode, true))
    {
        result = ResultCode::AlreadyPending();
        return nullptr;
    }
    PacketWriter* writer = ServerProtocol::CreatePacket(opcode);
    result = writer != nullptr ? ResultCode::Ok() : ResultCode::SendFailed();
    return writer;
}

ResultCode MatchRoomSendEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = MatchRoomBegin(opcode, result);
    return writer != nullptr ? ServerProtocol::SendPacket(writer, kMatchRoomSlot) : result;
}

ResultCode MatchRoomReply(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(kMatchRoomSlot, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

MatchSessionState* MatchRoomSession()
{
    return ScriptNotNull(MatchSessionState::get_Instance());
}

bool MatchRoomIsLocalUser(int32_t userId)
{
    return userId == UserInfo::get_Instance()->get_MyTeamId();
}

// One player of a lineup notice as read.
struct MatchRoomPlayer
{
    int32_t instanceId;
    uint8_t position;
    uint8_t order;
};
}  // namespace

// --- Requests and their replies ----------------------------------------------

ResultCode ServerProtocol::RequestSubmitLineup(int32_t teamId, uint8_t sideOption, int32_t teamRowValue, ScriptingListOf<PlayerRecord*>* players)
{
    // A lineup longer than its count byte holds cannot go out whole.
    if (!CountFits(ListCount(players), kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = MatchRoomBegin(10004, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(teamId);
    writer->WriteInt32(teamRowValue);
    writer->WriteByte(sideOption);
    writer->WriteByte(0);
    WriteSessionLineup(writer, players);
    return SendPacket(writer, kMatchRoomSlot);
}

ResultCode ServerProtocol::ParseSubmitLineupReply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10004);
}

ResultCode ServerProtocol::RequestSetRules(uint8_t matchTypeCode, int32_t valueA, int32_t valueB, int32_t valueC)
{
    ResultCode result;
    PacketWriter* writer = MatchRoomBegin(10007, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(matchTypeCode);
    writer->WriteInt32(valueA);
    writer->WriteInt32(valueB);
    writer->WriteInt32(valueC);
    return SendPacket(writer, kMatchRoomSlot);
}

ResultCode ServerProtocol::ParseSetRulesReply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10007);
}

ResultCode ServerProtocol::RequestChangeLineup(int32_t teamId, int32_t teamRowValue, ScriptingListOf<PlayerRecord*>* players, uint8_t sideOption)
{
    if (!CountFits(ListCount(players), kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = MatchRoomBegin(10010, result);
    if (writer == nullptr)
        return result;
    // The byte order of the two bytes is the other way round from 10004's.
    writer->WriteInt32(teamId);
    writer->WriteInt32(teamRowValue);
    writer->WriteByte(0);
    writer->WriteByte(sideOption);
    WriteSessionLineup(writer, players);
    return SendPacket(writer, kMatchRoomSlot);
}

ResultCode ServerProtocol::ParseChangeLineupReply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10010);
}

ResultCode ServerProtocol::Request10013()
{
    return MatchRoomSendEmpty(10013);
}

ResultCode ServerProtocol::Parse10013Reply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10013);
}

ResultCode ServerProtocol::RequestSetRoomReady(uint8_t ready)
{
    ResultCode result;
    PacketWriter* writer = MatchRoomBegin(10016, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(ready);
    return SendPacket(writer, kMatchRoomSlot);
}

ResultCode ServerProtocol::ParseSetRoomReadyReply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10016);
}

ResultCode ServerProtocol::Request10019()
{
    return MatchRoomSendEmpty(10019);
}

ResultCode ServerProtocol::Parse10019Reply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10019);
}

ResultCode ServerProtocol::RequestLeaveRelay()
{
    return MatchRoomSendEmpty(10022);
}

ResultCode ServerProtocol::ParseLeaveRelayReply(PacketReader* reader)
{
    return MatchRoomReply(reader, 10022);
}

ResultCode ServerProtocol::SendRelayCode(uint8_t code)
{
    PacketWriter* writer = CreatePacket(10027);
    if (writer == nullptr)
        return ResultCode::SendFailed();
    writer->WriteByte(code);
    return SendPacket(writer, kMatchRoomSlot);
}

// --- The server's notices -----------------------------------------------------

ResultCode ServerProtocol::ReadLineupRequest(PacketReader* reader, int32_t& value)
{
    value = reader->ReadInt32();
    return ResultCode::Ok();
}

int32_t ServerProtocol::RulesKindOfCode(int32_t code)
{
    switch (code)
    {
        case 0: return 4;
        case 1: return 1;
        case 4: return 2;
        case 9: return 3;
        default: return -1;
    }
}

ResultCode ServerProtocol::ReadRulesNotice(PacketReader* reader, int32_t& kind, int32_t& valueA, int32_t& valueB, int32_t& valueC)
{
    const int32_t code = reader->ReadByte();
    const int32_t a = reader->ReadInt32();
    const int32_t b = reader->ReadInt32();
    const int32_t c = reader->ReadInt32();
    kind = RulesKindOfCode(code);
    valueA = a;
    valueB = b;
    valueC = c;
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ReadLineupNotice(PacketReader* reader)
{
    const int32_t userId = reader->ReadInt32();
    const int32_t teamId = reader->ReadInt32();
    const int32_t teamRowValue = reader->ReadInt32();
    reader->ReadByte();
    const uint8_t sideOption = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    std::vector<MatchRoomPlayer> players;
    players.reserve(static_cast<size_t>(CapacityFor(reader, count, 6)));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchRoomPlayer player{};
        player.instanceId = reader->ReadInt32();
        player.position = reader->ReadByte();
        player.order = reader->ReadByte();
        players.push_back(player);
    }

    // Read whole: now the sender's side changes.
    MatchSessionState* session = MatchRoomSession();
    const bool local = MatchRoomIsLocalUser(userId);
    SessionSide* side = ScriptNotNull(local ? session->m_FirstSide : session->m_SecondSide);
    if (teamId != side->m_TeamId)
    {
        if (local)
            session->SetFirstSideTeam(teamId);
        else
            session->SetSecondSideTeam(teamId);
    }
    side->m_Emblem = teamRowValue;
    session->SetSideValue(side, sideOption);
    for (const MatchRoomPlayer& entry : players)
    {
        PlayerRecord* player = side->m_Players != nullptr ? side->m_Players->FindPlayer(entry.instanceId) : nullptr;
        // A player the side lacks ends the message; the ones before it stay.
        if (player == nullptr)
            break;
        player->SetAssignedPosition(entry.position);
        player->SetAssignedOrder(entry.order);
    }
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ReadHomeAwayNotice(PacketReader* reader)
{
    const int32_t firstTeamId = reader->ReadInt32();
    const int32_t secondTeamId = reader->ReadInt32();
    // The first team's side becomes side 0; the second decides nothing.
    MatchRoomSession()->OnSideIndexesMessage(firstTeamId, secondTeamId);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ReadReadyNotice(PacketReader* reader)
{
    const int32_t userId = reader->ReadInt32();
    const uint8_t ready = reader->ReadByte();
    MatchRoomSession()->OnReadyMessage(MatchRoomIsLocalUser(userId), ready == 1);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::Read10021(PacketReader*)
{
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ReadLeaveNotice(PacketReader* reader)
{
    GameUi().ShowWaitIndicator(false, nullptr);
    reader->ReadInt32();
    MatchRoomSession()->OnSessionClosedMessage();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ReadRelayModeNotice(PacketReader* reader)
{
    const uint8_t mode = reader->ReadByte();
    if (mode == 1 || mode == 2)
        MatchRoomSession()->set_MatchCode(mode);
    return ResultCode::Ok();
}
}  // namespace Game
