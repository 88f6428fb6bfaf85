// ServerProtocol's ranked mode status family (77xx): a mode's status,
// reward and grade notices, its history and season record, a player's
// ranked stat lines and the slot match report.
//
// Each parser reads its whole payload into locals (stat counters, games,
// slot records) before it touches the match store: a reply cut short raises
// the reader's error having changed nothing. A status reply that is
// malformed (more games than the ten recent-game slots, or a slot number
// outside its mode's slot array) stops reading at that entry: what it read
// before the entry is applied and the parse answers a client error, so no
// entry is ever written outside its array.
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kRankedLiveMode = 3;
constexpr int32_t kRankedAsyncMode = 4;
constexpr int32_t kRankedCounters = StatLineBase::kCounterCount;
// A batter line keeps counters 0 to 14 of its values.
constexpr int32_t kRankedBatterCounters = BatterStatLine::kLastChecked + 1;
constexpr uint16_t kRankedHistoryFlagCode = 101;

// A player's stat values as the wire gave them.
struct RankedStatEntry
{
    int32_t instanceId = 0;
    int32_t counters[kRankedCounters] = {};
};

struct RankedSlotEntry
{
    int32_t slot = 0;
    int32_t value = 0;
    int32_t amount = 0;
    int32_t firstValue = 0;
    int32_t secondValue = 0;
};

// The mode an entry stands for: 3 stays 3, any other mode the async one.
int32_t RankedEntryMode(int32_t mode)
{
    return mode == kRankedLiveMode ? kRankedLiveMode : kRankedAsyncMode;
}

MatchStore* RankedMatchStore()
{
    return DataHub::get_Instance()->get_MatchStore();
}

MatchStoreEntry* RankedEntryOf(int32_t mode)
{
    MatchStore* store = RankedMatchStore();
    return store != nullptr ? store->GetEntry(mode) : nullptr;
}

std::vector<RankedStatEntry> RankedReadStatEntries(PacketReader* reader, bool wide)
{
    const int32_t count = reader->ReadByte();
    std::vector<RankedStatEntry> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4 + kRankedCounters * (wide ? 4 : 2))));
    for (int32_t i = 0; i < count; ++i)
    {
        RankedStatEntry entry;
        entry.instanceId = reader->ReadInt32();
        for (int32_t& counter : entry.counters)
            counter = wide ? reader->ReadInt32() : reader->ReadInt16();
        entries.push_back(entry);
    }
    return entries;
}

// One game of the recent games or the history, in wire order.
StandingRow* RankedReadGame(PacketReader* reader)
{
    StandingRow* row = ScriptNew<StandingRow>();
    row->m_IsUser = reader->ReadByte() == 1;  // new to the user
    reader->ReadInt32();
    row->m_Team->m_Value = reader->ReadInt32();   // opponent user id
    row->m_Team->m_TeamId = reader->ReadInt32();
    row->m_Team->m_Name = reader->ReadString();
    row->m_Value1 = 0;
    row->m_Value3 = reader->ReadInt16();  // score
    row->m_Value4 = reader->ReadInt16();  // opponent's score
    row->m_Value2 = reader->ReadByte();   // result
    row->m_Team->m_Extra = reader->ReadInt32();
    row->m_Rate = reader->ReadDouble();   // time value
    return row;
}

PairedSlot* RankedSlotRecord(const RankedSlotEntry& entry)
{
    PairedSlot* record = ScriptNew<PairedSlot>();
    record->m_First = entry.slot;
    record->m_Second = entry.value;
    record->m_SecondValue = entry.secondValue;
    record->m_FirstValue = entry.firstValue;
    record->m_Amount = entry.amount;
    return record;
}

RankedSlotEntry RankedReadSlot(PacketReader* reader)
{
    RankedSlotEntry entry;
    entry.slot = reader->ReadInt32();
    entry.value = reader->ReadByte();
    entry.amount = reader->ReadInt32();
    entry.firstValue = reader->ReadInt16();
    entry.secondValue = reader->ReadInt16();
    return entry;
}

bool RankedSlotFits(int32_t mode, int32_t slot)
{
    PairedSlotStore* slots = DataHub::get_Instance()->get_PairedSlots();
    return slots != nullptr && slots->HasSlot(mode, slot - 1);
}

// The lines of the players the store holds (every id recorded either way):
// pitchers keep all counters, batters the first fifteen.
void RankedApplyLines(LeagueGroupData* detail, const std::vector<RankedStatEntry>& entries, bool pitchers, bool summary)
{
    DataHub* hub = DataHub::get_Instance();
    PlayerStore* players = hub->get_Players();
    ScriptingListOf<int32_t>* ids = pitchers ? (summary ? detail->m_SummaryPitcherIds : detail->m_PitcherIds)
                                             : (summary ? detail->m_SummaryBatterIds : detail->m_BatterIds);
    for (const RankedStatEntry& entry : entries)
    {
        PlayerRecord* player = players != nullptr ? players->FindPlayer(entry.instanceId) : nullptr;
        if (player != nullptr)
        {
            const int32_t playerId = player->get_Id();
            StatLineBase* line = nullptr;
            if (pitchers)
                line = summary ? detail->GetOrAddSummaryPitcher(entry.instanceId, playerId, hub->get_TeamId())
                               : detail->GetOrAddPitcher(entry.instanceId, playerId, hub->get_TeamId());
            else
                line = summary ? detail->GetOrAddSummaryBatter(entry.instanceId, playerId, hub->get_TeamId())
                               : detail->GetOrAddBatter(entry.instanceId, playerId, hub->get_TeamId());
            if (line != nullptr)
            {
                const int32_t kept = pitchers ? kRankedCounters : kRankedBatterCounters;
                for (int32_t i = 0; i < kept; ++i)
                    (*line->m_Counters)[i] = entry.counters[i];
                line->SetPositionCode(static_cast<uint8_t>(player->get_Position()));
            }
        }
        ScriptListAdd(ids, entry.instanceId);
    }
}

void RankedFillLine(StatLineBase* line, const int32_t (&counters)[kRankedCounters])
{
    for (int32_t i = 0; i < kRankedCounters; ++i)
        (*line->m_Counters)[i] = counters[i];
}

// A season record line: four values, then the pitching and batting lines
// of eighteen int32 counters each.
LeagueRecordLine* RankedReadRecordLine(PacketReader* reader, int32_t id)
{
    LeagueRecordLine* line = ScriptNew<LeagueRecordLine>();
    line->m_Id = id;
    line->m_Wins = reader->ReadInt32();
    line->m_ResultB = reader->ReadInt32();
    line->m_ResultC = reader->ReadInt32();
    line->m_Value = reader->ReadInt32();
    RankedStatEntry pitching;
    for (int32_t& counter : pitching.counters)
        counter = reader->ReadInt32();
    RankedStatEntry batting;
    for (int32_t& counter : batting.counters)
        counter = reader->ReadInt32();
    line->m_Pitching = ScriptNew<PitcherStatLine>();
    RankedFillLine(line->m_Pitching, pitching.counters);
    line->m_Batting = ScriptNew<BatterStatLine>();
    RankedFillLine(line->m_Batting, batting.counters);
    return line;
}

ResultCode RankedSendByte(uint16_t opcode, uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return ServerProtocol::SendPacket(writer, 1);
}
}  // namespace

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestRankedStatus(uint8_t mode) { return RankedSendByte(7700, mode); }

ResultCode ServerProtocol::RequestRankedHistory(uint8_t mode, int32_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7703, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(mode);
    writer->WriteInt32(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::Request7705(uint8_t value) { return RankedSendByte(7705, value); }
ResultCode ServerProtocol::Request7707(uint8_t value) { return RankedSendByte(7707, value); }
ResultCode ServerProtocol::RequestRankedRecord(uint8_t mode) { return RankedSendByte(7709, mode); }

ResultCode ServerProtocol::RequestReportSlotMatch(uint8_t mode)
{
    DataHub* hub = DataHub::get_Instance();
    MatchSides* sides = hub->get_MatchSides();
    MatchStore* store = hub->get_MatchStore();
    ResultCode result;
    PacketWriter* writer = BeginPacket(7749, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(mode);
    writer->WriteInt32(sides != nullptr ? sides->GetUserSide() : 0);
    writer->WriteInt32(sides != nullptr ? sides->GetOtherSide() : 0);
    writer->WriteInt16(static_cast<int16_t>(store != nullptr ? store->m_Setup->m_HomeRuns : 0));
    writer->WriteInt16(static_cast<int16_t>(store != nullptr ? store->m_Setup->m_AwayRuns : 0));
    return SendPacket(writer, 1);
}

// ---------------------------------------------------------------------------
// Parsers
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::ParseRankedStatusReply(PacketReader* reader, uint8_t& mode, bool& moreFollows, bool& notice)
{
    EndReply(1, 7700, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const bool readMoreFollows = reader->ReadByte() == 1;
    const bool readNotice = reader->ReadByte() == 1;
    const int32_t rankedValue = reader->ReadInt32();
    const uint8_t readMode = reader->ReadByte();
    const int32_t entryMode = RankedEntryMode(readMode);
    const int32_t rank = reader->ReadInt32();
    const int32_t points = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const int32_t wins = reader->ReadInt32();
    const int32_t losses = reader->ReadInt32();
    const int32_t draws = reader->ReadInt32();
    for (int32_t i = 0; i < 5; ++i)
        reader->ReadInt32();
    const std::vector<RankedStatEntry> pitchers = RankedReadStatEntries(reader, false);
    const std::vector<RankedStatEntry> batters = RankedReadStatEntries(reader, false);

    // More games than the ladder's ten slots refuse the whole reply before
    // anything changes: the store keeps what it had. A malformed slot entry
    // ends the read; what came before it still applies.
    ResultCode outcome = result;
    const int32_t gameCount = reader->ReadByte();
    if (gameCount > LeagueGroupData::kSlotCount)
    {
        mode = readMode;
        return ResultCode::FromCode(0, ServerProtocol::kRankedTooManyGames);
    }
    ScriptingListOf<StandingRow*>* games = ScriptListNew<StandingRow*>(LeagueGroupData::kSlotCount);
    for (int32_t i = 0; i < gameCount; ++i)
        ScriptListAdd(games, RankedReadGame(reader));
    std::vector<RankedSlotEntry> slots;
    if (outcome.IsSuccess())
    {
        const int32_t slotCount = reader->ReadByte();
        for (int32_t i = 0; i < slotCount; ++i)
        {
            const RankedSlotEntry slot = RankedReadSlot(reader);
            if (!RankedSlotFits(entryMode, slot.slot))
            {
                outcome = ResultCode::FromCode(0, ServerProtocol::kRankedSlotOutside);
                break;
            }
            slots.push_back(slot);
        }
    }

    moreFollows = readMoreFollows;
    notice = readNotice;
    mode = readMode;
    MatchStoreEntry* entry = RankedEntryOf(readMode);
    if (entry == nullptr)
        return outcome;
    RankedMatchStore()->m_RankedValue = rankedValue;
    entry->m_NoticeFlag = readNotice;
    entry->SetGrade(rank, points);
    LeagueGroupData* detail = entry->m_Detail;
    detail->m_Wins = wins;
    detail->m_ResultB = losses;
    detail->m_ResultC = draws;
    detail->Clear();
    RankedApplyLines(detail, pitchers, true, false);
    RankedApplyLines(detail, batters, false, false);
    for (int32_t i = 0; i < ScriptListCount(games); ++i)
        entry->SetSlotRow(i, ScriptListGet(games, i));
    detail->SortSlots();
    PairedSlotStore* slotStore = DataHub::get_Instance()->get_PairedSlots();
    for (const RankedSlotEntry& slot : slots)
        slotStore->SetSlot(entry->get_Mode(), slot.slot - 1, RankedSlotRecord(slot));
    return outcome;
}

ResultCode ServerProtocol::ParseRankedRewardNotice(PacketReader* reader, RankedRewardNotice*& notice)
{
    RankedRewardNotice* read = ScriptNew<RankedRewardNotice>();
    read->m_Mode = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t itemId = reader->ReadInt32();
        const int64_t amount = reader->ReadInt64();
        ScriptListAdd(read->m_Rewards, ItemAmount::New(itemId, amount));
    }
    for (int32_t i = 0; i < RankedRewardNotice::kValueCount; ++i)
        (*read->m_Values)[i] = reader->ReadInt32();
    notice = read;
    // The third value is the rank, the second the points.
    MatchStoreEntry* entry = RankedEntryOf(read->m_Mode);
    if (entry != nullptr)
        entry->SetGrade(read->GetValue(3), read->GetValue(2));
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseRankedHistoryReply(PacketReader* reader, uint8_t& mode)
{
    EndReply(1, 7703, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const uint8_t readMode = reader->ReadByte();
    const int32_t historyValue = reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    ScriptingListOf<StandingRow*>* games = ScriptListNew<StandingRow*>(CapacityFor(reader, count, 30));
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(games, RankedReadGame(reader));

    mode = readMode;
    MatchStoreEntry* entry = RankedEntryOf(readMode);
    if (entry == nullptr)
        return result;
    LeagueGroupData* detail = entry->m_Detail;
    detail->m_Stage = historyValue;
    detail->m_Closed = result.m_Code == kRankedHistoryFlagCode;
    ScriptListClear(detail->m_Standings);
    for (int32_t i = 0; i < ScriptListCount(games); ++i)
    {
        StandingSlot* item = ScriptNew<StandingSlot>();
        item->m_Row = ScriptListGet(games, i);
        ScriptListAdd(detail->m_Standings, item);
    }
    detail->SortStandings();
    return result;
}

ResultCode ServerProtocol::Parse7705Reply(PacketReader* reader) { return ParseResult(reader, 7705, true, true); }
ResultCode ServerProtocol::Parse7707Reply(PacketReader* reader) { return ParseResult(reader, 7707, true, true); }

ResultCode ServerProtocol::ParseRankedRecordReply(PacketReader* reader, uint8_t& mode)
{
    EndReply(1, 7709, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const uint8_t readMode = reader->ReadByte();
    LeagueRecordLine* summary = RankedReadRecordLine(reader, 0);
    const int32_t count = reader->ReadByte();
    ScriptingListOf<LeagueRecordLine*>* lines = ScriptListNew<LeagueRecordLine*>(CapacityFor(reader, count, 4 * 41));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t id = reader->ReadInt32();
        ScriptListAdd(lines, RankedReadRecordLine(reader, id));
    }
    const std::vector<RankedStatEntry> pitchers = RankedReadStatEntries(reader, true);
    const std::vector<RankedStatEntry> batters = RankedReadStatEntries(reader, true);

    mode = readMode;
    MatchStoreEntry* entry = RankedEntryOf(readMode);
    if (entry == nullptr)
        return result;
    LeagueGroupData* detail = entry->m_Detail;
    ScriptListClear(detail->m_Members);
    detail->m_Summary = summary;
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        ScriptListAdd(detail->m_Members, ScriptListGet(lines, i));
    // The sheet is filled anew, and so are the ids of its players: a second
    // record reply must not list them twice.
    detail->ClearSummaryStats();
    ScriptListClear(detail->m_SummaryPitcherIds);
    ScriptListClear(detail->m_SummaryBatterIds);
    RankedApplyLines(detail, pitchers, true, true);
    RankedApplyLines(detail, batters, false, true);
    return result;
}

ResultCode ServerProtocol::ParsePlayerRankedStatsReply(PacketReader* reader, ScriptingListOf<RankedStatPair*>*& pairs)
{
    pairs = ScriptListNew<RankedStatPair*>(2);
    ScriptListAdd(pairs, ScriptNew<RankedStatPair>());
    ScriptListAdd(pairs, ScriptNew<RankedStatPair>());
    EndReply(1, 7740, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    const bool isPitcher = reader->ReadByte() == 1;
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> modes;
    std::vector<RankedStatEntry> entries;
    for (int32_t i = 0; i < count; ++i)
    {
        modes.push_back(reader->ReadByte());
        RankedStatEntry entry;
        for (int32_t& counter : entry.counters)
            counter = reader->ReadInt16();
        entries.push_back(entry);
    }
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (modes[i] != kRankedLiveMode && modes[i] != kRankedAsyncMode)
            continue;
        RankedStatPair* pair = ScriptNew<RankedStatPair>();
        pair->m_Mode = modes[i];
        pair->m_IsPitcher = isPitcher;
        pair->m_Filled = true;
        RankedFillLine(isPitcher ? static_cast<StatLineBase*>(pair->m_PitcherLine) : pair->m_BatterLine, entries[i].counters);
        ScriptListSet(pairs, modes[i] == kRankedLiveMode ? 0 : 1, pair);
    }
    return result;
}

ResultCode ServerProtocol::ParseGradeChangeNotice(PacketReader* reader)
{
    const int32_t mode = reader->ReadByte();
    const int32_t points = reader->ReadInt32();
    reader->ReadInt32();
    GameUi().OpenGradeNotice(mode, points);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseReportSlotMatchReply(PacketReader* reader)
{
    EndReply(1, 7749, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t mode = reader->ReadByte();
    const RankedSlotEntry slot = RankedReadSlot(reader);
    if (mode != kRankedLiveMode && mode != kRankedAsyncMode)
        return result;  // other modes keep no slots
    if (!RankedSlotFits(mode, slot.slot))
        return ResultCode::FromCode(0, ServerProtocol::kRankedSlotOutside);
    DataHub::get_Instance()->get_PairedSlots()->SetSlot(mode, slot.slot - 1, RankedSlotRecord(slot));
    return result;
}
}  // namespace Game
