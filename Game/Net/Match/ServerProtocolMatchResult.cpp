// ServerProtocol's match result (10075) of the three features that play
// two users against each other on the match connection: the match session,
// the live ranked match and the group feature.
//
// Each parser reads the whole message into a new entry and local values
// before anything changes: a message cut short raises the reader's error
// with the match, the ranked ladder, the growth log, the amounts and the
// connection as they were.
#include <cstdint>
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/UserProfile.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr uint16_t kMatchResultOpcode = 10075;
constexpr int32_t kMatchResultLiveMode = 3;
constexpr int32_t kMatchResultAmountKinds = 3;
constexpr int32_t kMatchResultStoreMode = 2;
constexpr int32_t kMatchResultStoreSubMode = 10;

struct MatchResultGrowth
{
    int32_t instanceId;
    int32_t gain;
};

// What the live ranked and group results read after the head.
struct MatchResultRanked
{
    std::vector<MatchResultGrowth> growth;
    int32_t results[7] = {};  // 1 to 6 by their numbers
    int32_t points = 0;
    int64_t amounts[kMatchResultAmountKinds] = {};
    int64_t loginValue = 0;
};

// The entry of the common head: first value 1, third 0; each side object
// takes the owner key and team id of the match's team of its side number
// (side 0 the home side object, side 1 the away one).
MatchEntry* MatchResultNewEntry(MatchInfo* info)
{
    MatchEntry* entry = ScriptNew<MatchEntry>();
    entry->SetNumberedValue(1, 1);
    entry->SetNumberedValue(3, 0);
    MatchTeamList* teams = info != nullptr ? info->m_Teams : nullptr;
    MatchEntrySide* sides[2] = {entry->m_HomeSide, entry->m_AwaySide};
    for (int32_t side = 0; side < 2; ++side)
    {
        TeamInfo* team = teams != nullptr ? teams->FindSide(side) : nullptr;
        sides[side]->m_SheetKey = team != nullptr ? team->m_OwnerKey : 0;
        sides[side]->m_TeamKey = team != nullptr ? team->m_TeamId : 0;
    }
    return entry;
}

MatchEntry* MatchResultReadHead(PacketReader* reader, MatchInfo* info)
{
    ServerProtocol::EndReply(2, kMatchResultOpcode, true);
    MatchEntry* entry = MatchResultNewEntry(info);
    MatchEntrySide* home = entry->m_HomeSide;
    MatchEntrySide* away = entry->m_AwaySide;
    for (int32_t i = 0; i < 4; ++i)
        reader->ReadByte();
    entry->SetNumberedValue(5, reader->ReadByte());
    entry->SetNumberedValue(4, reader->ReadByte());
    reader->ReadByte();
    // Line-score pairs: inning in the low half, runs (unsigned) in the high
    // half; a side byte other than 0 and 1 drops its pair.
    const int32_t pairCount = ServerProtocol::ReadCount16(reader);
    for (int32_t i = 0; i < pairCount; ++i)
    {
        const uint32_t inning = reader->ReadByte();
        const uint8_t side = reader->ReadByte();
        const uint32_t runs = static_cast<uint16_t>(reader->ReadInt16());
        const int32_t packed = static_cast<int32_t>((runs << 16) | inning);
        if (side == 0)
            ScriptListAdd(home->m_PackedLineScore, packed);
        else if (side == 1)
            ScriptListAdd(away->m_PackedLineScore, packed);
    }
    ScriptingListOf<MatchPlayerCard*>* cards = nullptr;
    ServerProtocol::ReadPlayerCardsShort(reader, cards);
    home->m_Cards = cards;
    ServerProtocol::ReadPlayerCardsShort(reader, cards);
    away->m_Cards = cards;
    ScriptingListOf<MatchTriple*>* triples = nullptr;
    ServerProtocol::ReadRankedTriples(reader, triples);
    home->m_Triples = triples;
    ServerProtocol::ReadRankedTriples(reader, triples);
    away->m_Triples = triples;
    ScriptingListOf<MatchItemState*>* items = nullptr;
    ServerProtocol::ReadItemStates(reader, items);
    away->m_LaterItems = items;
    ServerProtocol::ReadItemStates(reader, items);
    away->m_EarlierItems = items;
    ServerProtocol::ReadItemStates(reader, items);
    home->m_LaterItems = items;
    ServerProtocol::ReadItemStates(reader, items);
    home->m_EarlierItems = items;
    for (int32_t i = 0; i < MatchEntry::kTrailingInts; ++i)
        (*entry->m_TrailingInts)[i] = reader->ReadInt32();
    PlayLog* plays = nullptr;
    ServerProtocol::ReadEntryTail(reader, plays);
    entry->m_Plays = plays;
    return entry;
}

void MatchResultSkipPairs(PacketReader* reader, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadInt32();
        reader->ReadInt32();
    }
}

// The entry attached to the match, whose previous result is cleared and
// refilled from it.
void MatchResultAttach(MatchInfo* info, MatchEntry* entry)
{
    if (info == nullptr)
        return;
    info->SetEntry(entry);
    entry->FillResult(info);
}

void MatchResultSetAmounts(const int64_t (&amounts)[kMatchResultAmountKinds])
{
    UserInfo* user = UserInfo::get_Instance();
    for (int32_t kind = 0; kind < kMatchResultAmountKinds; ++kind)
        user->SetCurrency(kind, amounts[kind]);
}

void MatchResultCloseConnection()
{
    if (NetSession* session = ServerProtocol::GetNetSession())
        session->CloseConnection(2);
}

MatchResultRanked MatchResultReadRanked(PacketReader* reader, bool withResult6)
{
    MatchResultRanked read;
    const int32_t growthCount = reader->ReadByte();
    read.growth.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, growthCount, 8)));
    for (int32_t i = 0; i < growthCount; ++i)
    {
        MatchResultGrowth growth;
        growth.instanceId = reader->ReadInt32();
        growth.gain = reader->ReadInt32();
        read.growth.push_back(growth);
    }
    reader->ReadInt64();
    for (int32_t n = 1; n <= 3; ++n)
        read.results[n] = reader->ReadInt32();
    read.points = reader->ReadInt32();
    reader->ReadByte();
    read.results[4] = reader->ReadInt32();
    reader->ReadByte();
    reader->ReadInt32();
    reader->ReadByte();
    read.results[5] = reader->ReadInt32();
    if (withResult6)
        read.results[6] = static_cast<int32_t>(reader->ReadInt64());
    MatchResultSkipPairs(reader, reader->ReadByte());
    for (int64_t& amount : read.amounts)
        amount = reader->ReadInt64();
    read.loginValue = reader->ReadInt64();
    return read;
}

// The growth log anew with the gains of the players the club holds, the
// result record with the values before, the mode-3 grade, the login value
// and the amounts.
void MatchResultApplyRanked(const MatchResultRanked& read, bool gradeWithRow, RankedResultSummary* summary)
{
    DataHub* hub = DataHub::get_Instance();
    MatchStore* store = hub->get_MatchStore();
    UserInfo* user = UserInfo::get_Instance();
    UserProfile* profile = user->get_Profile();
    MatchStoreEntry* live = store != nullptr ? store->GetEntry(kMatchResultLiveMode) : nullptr;
    summary->m_PointsBefore = live != nullptr && live->m_Grade != nullptr ? live->m_Grade->m_Score : 0;
    summary->m_LoginValueBefore = profile != nullptr ? profile->get_LoginValue() : 0;
    summary->m_Result1 = read.results[1];
    summary->m_Result2 = read.results[2];
    summary->m_Result3 = read.results[3];
    summary->m_Result4 = read.results[4];
    summary->m_Result5 = read.results[5];
    summary->m_Result6 = read.results[6];

    GrowthLog* log = store != nullptr ? store->get_GrowthLog() : nullptr;
    if (log != nullptr)
    {
        log->Reset();
        log->Begin(static_cast<int32_t>(read.growth.size()));
    }
    PlayerStore* players = hub->get_Players();
    for (const MatchResultGrowth& growth : read.growth)
    {
        // A player the club lacks, or one without progress, is skipped.
        PlayerRecord* player = players != nullptr ? players->FindPlayer(growth.instanceId) : nullptr;
        PlayerProgress* progress = player != nullptr ? player->get_Progress() : nullptr;
        PlayerGrowthState* state = progress != nullptr ? progress->get_State() : nullptr;
        if (state == nullptr)
            continue;
        const int32_t before = state->get_Points();
        if (log != nullptr)
            log->Add(player, growth.gain, before);
        state->set_Points(before + growth.gain);
    }
    if (live != nullptr && live->m_Grade != nullptr)
    {
        if (gradeWithRow)
            live->SetGrade(0, read.points);
        else
        {
            live->m_Grade->m_Value = 0;
            live->m_Grade->m_Score = read.points;
        }
    }
    if (profile != nullptr)
        profile->set_LoginValue(read.loginValue);
    MatchResultSetAmounts(read.amounts);
}

MatchInfo* MatchResultStoreMatch()
{
    MatchStore* store = DataHub::get_Instance()->get_MatchStore();
    if (store == nullptr)
        return nullptr;
    if (store->m_MatchInfo == nullptr)
        store->m_MatchInfo = MatchNew<MatchInfo>(kMatchResultStoreMode, kMatchResultStoreSubMode);
    return static_cast<MatchInfo*>(store->m_MatchInfo);
}
}  // namespace

ResultCode ServerProtocol::ParseSessionMatchResult(PacketReader* reader)
{
    MatchInfo* info = ScriptNotNull(MatchSessionState::get_Instance())->GetMatchInfo();
    MatchEntry* entry = MatchResultReadHead(reader, info);
    MatchResultSkipPairs(reader, reader->ReadByte());
    reader->ReadInt64();
    for (int32_t i = 0; i < 3; ++i)
        reader->ReadInt32();
    int32_t lastCount = 0;
    for (int32_t i = 0; i < 4; ++i)
    {
        reader->ReadInt32();
        lastCount = reader->ReadByte();
    }
    MatchResultSkipPairs(reader, lastCount);
    int64_t amounts[kMatchResultAmountKinds];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    reader->ReadInt64();

    // Read whole: now the match, the amounts and the connection change.
    MatchResultAttach(info, entry);
    MatchResultSetAmounts(amounts);
    MatchResultCloseConnection();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseLiveRankedResult(PacketReader* reader, RankedResultSummary*& result)
{
    MatchInfo* info = MatchResultStoreMatch();
    MatchEntry* entry = MatchResultReadHead(reader, info);
    const MatchResultRanked read = MatchResultReadRanked(reader, true);

    // Read whole: now the stores change.
    result = ScriptNew<RankedResultSummary>();
    MatchResultApplyRanked(read, true, result);
    MatchResultAttach(info, entry);
    MatchResultCloseConnection();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseGroupMatchResult(PacketReader* reader, RankedResultSummary*& result)
{
    // The group's result goes to the tournament model's match, the one its
    // match start set up.
    MatchInfo* info = ScriptAs<MatchInfo>(TournamentHub::Live()->m_Match);
    MatchEntry* entry = MatchResultReadHead(reader, info);
    const MatchResultRanked read = MatchResultReadRanked(reader, false);

    result = ScriptNew<RankedResultSummary>();
    MatchResultApplyRanked(read, false, result);
    MatchResultAttach(info, entry);
    MatchResultCloseConnection();
    return ResultCode::Ok();
}
}  // namespace Game
