// ServerProtocol's match session on the game server (72xx): the overview
// of the registered teams, the standings, team registration, the search
// for an opponent, the group records, the players' statistics, the result
// report of a match against the computer's team and the results of a
// period. The invitations (7213 to 7222) go through the game-wide reply
// handling (Game/Net/ServerProtocolInvitations.cpp).
#include <array>
#include <vector>
#include "Game/Core/OleDate.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kMatchSessionCounters = 18;
constexpr int32_t kMatchSessionBatterKept = 15;
constexpr int32_t kMatchSessionGroupCount = 3;
// The three amounts a reply sets: currency kinds 0 to 2.
constexpr int32_t kMatchSessionAmountKinds = 3;

using MatchSessionCounters = std::array<int32_t, kMatchSessionCounters>;

// One line of totals or statistics as read: a group index or player id and
// its counters.
struct MatchSessionLine
{
    int32_t key;
    MatchSessionCounters counters;
};

MatchSessionState* MatchSessionStateOrRaise()
{
    return ScriptNotNull(MatchSessionState::get_Instance());
}

ScriptingArrayOf<int32_t>* MatchSessionArray(const MatchSessionCounters& counters, int32_t count)
{
    ScriptingArrayOf<int32_t>* array = ScriptNewArray<int32_t>(count);
    for (int32_t i = 0; i < count; ++i)
        (*array)[i] = counters[static_cast<size_t>(i)];
    return array;
}

// A date of the wire, checked: one outside the OLE Automation range raises
// before the reply changes anything.
ScriptingDateTime MatchSessionReadDate(PacketReader* reader)
{
    return OleDate::ToDateTimeOrRaise(reader->ReadDouble());
}

// byte N, N x { byte group index, 18 x int32 }.
std::vector<MatchSessionLine> MatchSessionReadTotals(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<MatchSessionLine> lines;
    lines.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 1 + 4 * kMatchSessionCounters)));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchSessionLine line{reader->ReadByte(), {}};
        for (int32_t& value : line.counters)
            value = reader->ReadInt32();
        lines.push_back(line);
    }
    return lines;
}

// byte N, N x { int32 player id, 18 x int16 }.
std::vector<MatchSessionLine> MatchSessionReadPlayerLines(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<MatchSessionLine> lines;
    lines.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4 + 2 * kMatchSessionCounters)));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchSessionLine line{reader->ReadInt32(), {}};
        for (int32_t& value : line.counters)
            value = reader->ReadInt16();
        lines.push_back(line);
    }
    return lines;
}

// One history entry of a group: the two ids in the flag's order, the date's
// year, month and day and the values as read.
SessionMatchEntry* MatchSessionReadHistoryEntry(PacketReader* reader)
{
    reader->ReadInt32();
    const uint8_t flag = reader->ReadByte();
    const int32_t first = reader->ReadInt32();
    reader->ReadInt32();
    const int32_t second = reader->ReadInt32();
    ScriptingStringPtr text = reader->ReadString();
    const int32_t value16A = reader->ReadInt16();
    const int32_t value16B = reader->ReadInt16();
    const uint8_t valueByte = reader->ReadByte();
    const int32_t valueC = reader->ReadInt32();
    const int32_t valueD = reader->ReadInt32();
    reader->ReadInt32();
    const ScriptingDateTime date = MatchSessionReadDate(reader);
    SessionMatchEntry* entry = ScriptNew<SessionMatchEntry>();
    entry->SetTeams(flag, first, second);
    OleDate::DateParts(date, entry->m_Year, entry->m_Month, entry->m_Day);
    entry->m_ValueA = value16A;
    entry->m_ValueB = value16B;
    entry->m_ValueC = valueByte;
    entry->m_ValueD = valueC;
    entry->m_ValueE = valueD;
    entry->m_Label = text != nullptr ? text : ScriptingStringNew("");
    return entry;
}

// The registration popups: type 0, the text formatted with the team's name.
void MatchSessionShowTeamText(int32_t textId, int32_t teamId)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = LocalizedText::GetTeamName(teamId);
    GameUi().ShowMessage(0, LocalizedText::Format(textId, args));
}

// byte count, then per line int32 player id and 18 counters cut to int16.
template<class Line>
void MatchSessionWriteLines(PacketWriter* writer, ScriptingListOf<Line*>* lines)
{
    const int32_t count = ServerProtocol::ListCount(lines);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        Line* line = ScriptListGet(lines, i);
        writer->WriteInt32(line != nullptr ? line->get_PlayerId() : 0);
        for (int32_t c = 0; c < kMatchSessionCounters; ++c)
            writer->WriteInt16(static_cast<int16_t>(line != nullptr ? line->GetStat(c) : 0));
    }
}
}  // namespace

void ServerProtocol::WriteSessionLineup(PacketWriter* writer, ScriptingListOf<PlayerRecord*>* players)
{
    const int32_t count = ListCount(players);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerRecord* player = ScriptNotNull(ScriptListGet(players, i));
        writer->WriteInt32(player->get_Id());
        writer->WriteByte(static_cast<uint8_t>(player->get_AssignedPosition()));
        writer->WriteByte(static_cast<uint8_t>(player->get_AssignedOrder()));
    }
}

// --- Overview and standings -------------------------------------------------

ResultCode ServerProtocol::RequestSessionOverview()
{
    return SendEmpty(7200);
}

ResultCode ServerProtocol::ParseSessionOverviewReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7200, true, true);
    if (!result.IsSuccess())
        return result;
    // The date is checked before it is kept: the session stores the day
    // count itself.
    const double days = reader->ReadDouble();
    OleDate::ToDateTimeOrRaise(days);
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> teamIds;
    for (int32_t i = 0; i < count; ++i)
        teamIds.push_back(reader->ReadInt32());
    ScriptingArrayOf<int32_t>* ids = ScriptNewArray<int32_t>(count);
    for (int32_t i = 0; i < count; ++i)
        (*ids)[i] = teamIds[static_cast<size_t>(i)];
    MatchSessionStateOrRaise()->OnSlotsReply(days, ids);
    return result;
}

ResultCode ServerProtocol::RequestSessionStandings()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7202, RequestStyle::CheckedNoIndicator, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

bool ServerProtocol::ReadStandingEntry(PacketReader* reader, TeamRecord*& entry)
{
    int32_t ints[kStandingEntryInts];
    for (int32_t& value : ints)
        value = reader->ReadInt32();
    if (entry == nullptr)
        entry = ScriptNew<TeamRecord>();
    entry->Read(ints, kStandingEntryInts);
    return entry->IsValid();
}

ResultCode ServerProtocol::ParseSessionStandingsReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7202, true, false);
    if (!result.IsSuccess())
        return result;
    const int32_t count = reader->ReadByte();
    ScriptingListOf<TeamRecord*>* records = ScriptListNew<TeamRecord*>(CapacityFor(reader, count, 4 * kStandingEntryInts));
    bool complete = true;
    for (int32_t i = 0; i < count; ++i)
    {
        TeamRecord* entry = nullptr;
        if (!ReadStandingEntry(reader, entry))
        {
            complete = false;
            break;
        }
        ScriptListAdd(records, entry);
    }
    MatchSessionStateOrRaise()->OnTeamRecordsReply(records, complete);
    return complete ? result : ResultCode::FromCode(result.m_Code, kStandingsInvalidEntry);
}

// --- Team registration ------------------------------------------------------

ResultCode ServerProtocol::RequestRegisterTeam(int32_t teamId)
{
    return SendInt(7204, teamId);
}

ResultCode ServerProtocol::RequestUnregisterTeam(int32_t teamId)
{
    return SendInt(7206, teamId);
}

ResultCode ServerProtocol::ParseRegisterTeamReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7204, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t teamId = reader->ReadInt32();
    MatchSessionStateOrRaise()->AddTeamToSlot(teamId);
    MatchSessionShowTeamText(kTeamRegisteredTextId, teamId);
    return result;
}

ResultCode ServerProtocol::ParseUnregisterTeamReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7206, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t teamId = reader->ReadInt32();
    MatchSessionStateOrRaise()->RemoveTeamFromSlot(teamId);
    MatchSessionShowTeamText(kTeamUnregisteredTextId, teamId);
    return result;
}

// --- The search for an opponent ---------------------------------------------

ResultCode ServerProtocol::RequestFindMatch(int32_t teamId, int32_t kindCode, int32_t teamRowValue, ScriptingListOf<PlayerRecord*>* players,
                                            uint8_t sideOption)
{
    // A lineup longer than its count byte holds cannot go out whole.
    if (!CountFits(ListCount(players), kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7208, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(teamId);
    writer->WriteInt32(kindCode);
    writer->WriteInt32(teamRowValue);
    writer->WriteByte(0);
    writer->WriteByte(sideOption);
    WriteSessionLineup(writer, players);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseFindMatchReply(PacketReader* reader)
{
    return ParseResult(reader, 7208, true, true);
}

ResultCode ServerProtocol::RequestCancelFindMatch()
{
    return SendEmpty(7210);
}

ResultCode ServerProtocol::ParseCancelFindMatchReply(PacketReader* reader)
{
    PendingRequestSet::End1(7208);
    const ResultCode result = ParseResult(reader, 7210, true, true);
    if (result.IsSuccess())
        MatchSessionStateOrRaise()->m_LobbyState = LobbyState::kOpen;
    return result;
}

ResultCode ServerProtocol::ParseFindMatchEnded(PacketReader*)
{
    PendingRequestSet::End1(7208);
    EndReply(1, 7210, true);
    MatchSessionStateOrRaise()->m_LobbyState = LobbyState::kOpen;
    return ResultCode::Ok();
}

// --- Group records and player statistics ------------------------------------

ResultCode ServerProtocol::RequestGroupRecords(uint8_t groupIndex, int32_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7223, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(groupIndex);
    writer->WriteInt32(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseGroupRecordsReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7223, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t group = reader->ReadByte();
    reader->ReadInt32();
    const int32_t a = reader->ReadInt32();
    const int32_t b = reader->ReadInt32();
    const int32_t c = reader->ReadInt32();
    const std::vector<MatchSessionLine> pitching = MatchSessionReadTotals(reader);
    const std::vector<MatchSessionLine> batting = MatchSessionReadTotals(reader);
    const int32_t historyCount = reader->ReadByte();
    ScriptingListOf<SessionMatchEntry*>* history = ScriptListNew<SessionMatchEntry*>(CapacityFor(reader, historyCount, 40));
    for (int32_t i = 0; i < historyCount; ++i)
        ScriptListAdd(history, MatchSessionReadHistoryEntry(reader));

    // Read whole: now the session's records change.
    MatchSessionState* session = MatchSessionStateOrRaise();
    session->SetGroupInfo(group, a, c, b);
    for (const MatchSessionLine& line : pitching)
        if (line.key < kMatchSessionGroupCount)
            session->SetPitcherTotals(line.key, MatchSessionArray(line.counters, kMatchSessionCounters));
    for (const MatchSessionLine& line : batting)
        if (line.key < kMatchSessionGroupCount)
            session->SetBatterTotals(line.key, MatchSessionArray(line.counters, kMatchSessionBatterKept));
    for (int32_t i = 0; i < history->m_Size; ++i)
        session->AddGroupEntry(group, ScriptListGet(history, i));
    return result;
}

ResultCode ServerProtocol::RequestSessionPlayerStats()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7225, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSessionPlayerStatsReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7225, true, true);
    if (!result.IsSuccess())
        return result;
    const std::vector<MatchSessionLine> pitchers = MatchSessionReadPlayerLines(reader);
    const std::vector<MatchSessionLine> batters = MatchSessionReadPlayerLines(reader);
    MatchSessionState* session = MatchSessionStateOrRaise();
    for (const MatchSessionLine& line : pitchers)
        session->AddSeasonPitcher(line.key, MatchSessionArray(line.counters, kMatchSessionCounters));
    for (const MatchSessionLine& line : batters)
        session->AddSeasonBatter(line.key, MatchSessionArray(line.counters, kMatchSessionBatterKept));
    return result;
}

// --- The match against the computer's team ----------------------------------

ResultCode ServerProtocol::Request7227()
{
    return RequestEmpty(7227);
}

ResultCode ServerProtocol::RequestReportMatchResult()
{
    MatchSessionState* session = MatchSessionState::get_Instance();
    MatchInfo* info = session != nullptr ? session->GetMatchInfo() : nullptr;
    MatchResult* matchResult = info != nullptr ? info->m_Result : nullptr;
    // No finished match: refused before anything is marked.
    if (matchResult == nullptr || !matchResult->HasScoreboard() || session->m_FirstSide == nullptr || session->m_SecondSide == nullptr)
        return ResultCode::SendFailed();
    SessionSide* local = session->m_FirstSide;
    SessionSide* opponent = session->m_SecondSide;
    const int32_t localSide = local->m_SideIndex;
    TeamStatSheet* sheet = matchResult->GetSideSheet(localSide);
    ScriptingListOf<BatterStatLine*>* batters = sheet != nullptr ? sheet->m_Batters : nullptr;
    ScriptingListOf<PitcherStatLine*>* pitchers = sheet != nullptr ? sheet->m_Pitchers : nullptr;
    // A sheet list longer than its count byte holds cannot go out whole.
    if (!CountFits(ListCount(batters), kByteCountMax) || !CountFits(ListCount(pitchers), kByteCountMax))
        return ResultCode::SendFailed();
    const int32_t side1Runs = matchResult->HomeRuns();
    const int32_t side0Runs = matchResult->AwayRuns();
    const int32_t margin = localSide == 1 ? side1Runs - side0Runs : side0Runs - side1Runs;
    const uint8_t outcome = margin > 0 ? 0 : (margin < 0 ? 1 : 2);
    const int32_t kindCode = ValueRangeTable::ToCode(session->m_Records != nullptr ? session->m_Records->m_RangeCode : MatchKind::kNone);

    ResultCode result;
    PacketWriter* writer = BeginPacket(7228, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(0);
    writer->WriteByte(static_cast<uint8_t>(kindCode));
    writer->WriteByte(0);
    writer->WriteByte(static_cast<uint8_t>(localSide));
    writer->WriteInt32(local->m_TeamId);
    writer->WriteByte(0);
    writer->WriteInt32(opponent->m_TeamId);
    writer->WriteInt16(static_cast<int16_t>(side1Runs));
    writer->WriteInt16(static_cast<int16_t>(side0Runs));
    writer->WriteByte(outcome);
    writer->WriteInt32(matchResult->m_WinningPitcher);
    writer->WriteInt32(matchResult->m_LosingPitcher);
    writer->WriteInt32(matchResult->m_SavingPitcher);
    MatchSessionWriteLines(writer, batters);
    MatchSessionWriteLines(writer, pitchers);
    // The result keeps no value rows of its own: the match entry's go out.
    WriteValueRows(writer, info->m_Entry != nullptr ? info->m_Entry->m_ValueRows : nullptr);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseReportMatchResultReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7228, true, true);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    reader->ReadInt32();
    reader->ReadByte();
    reader->ReadInt32();
    reader->ReadByte();
    for (int32_t i = 0; i < 4; ++i)
        reader->ReadInt32();
    int64_t amounts[kMatchSessionAmountKinds];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    UserInfo* user = GetUserInfo();
    for (int32_t kind = 0; kind < kMatchSessionAmountKinds; ++kind)
        user->SetCurrency(kind, amounts[kind]);
    return result;
}

// --- The results of a period -------------------------------------------------

ResultCode ServerProtocol::RequestSessionResults()
{
    return SendEmpty(7230);
}

ResultCode ServerProtocol::ParseSessionResultsReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7230, true, true);
    if (!result.IsSuccess())
        return result;
    const ScriptingDateTime date = MatchSessionReadDate(reader);
    const int32_t firstCount = reader->ReadByte();
    TeamRecordList* first = MatchNew<TeamRecordList>(firstCount);
    for (int32_t i = 0; i < firstCount; ++i)
    {
        TeamRecord* entry = nullptr;
        if (ReadStandingEntry(reader, entry))
            first->Add(entry);
    }
    const int32_t secondCount = reader->ReadByte();
    TeamRecordList* second = MatchNew<TeamRecordList>(secondCount);
    for (int32_t i = 0; i < secondCount; ++i)
    {
        TeamRecord* entry = nullptr;
        if (!ReadStandingEntry(reader, entry))
            continue;
        // The position counts the skipped entries too.
        entry->m_ListIndex = i;
        second->Add(entry);
    }
    MatchSessionStateOrRaise()->SetTeamRecordLists(first, second);
    GameUi().OpenSessionResults(date);
    return result;
}
}  // namespace Game
