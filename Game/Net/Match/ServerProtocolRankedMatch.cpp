// ServerProtocol's ranked match family (77xx): joining the live match's
// server, the async pairing and match start with their whole match set-up,
// the live lineup change and the async result report.
//
// The set-up replies read their whole payload into fresh records (team
// records, cards, lists, a new entry) before anything of the match store
// changes: a reply cut short raises the reader's error with the store's
// match and the async ladder as they were.
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/UserProfile.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Net/Match/RankedMatchSetup.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kRankedMatchAsyncMode = 4;
constexpr int32_t kRankedMatchStoreMode = 2;
constexpr int32_t kRankedMatchStoreSubMode = 10;
constexpr int32_t kRankedMatchKindValue = 6;
constexpr int32_t kRankedMatchCounters = StatLineBase::kCounterCount;
// The landed team list numbers the away side 0 and the home side 1.
constexpr int32_t kRankedMatchAwaySide = 0;
constexpr int32_t kRankedMatchHomeSide = 1;

// The connect callback of the stored match, made once and kept.
ConnectionCallback* s_RankedMatchConnect = nullptr;

MatchStore* RankedMatchStore()
{
    return DataHub::get_Instance()->get_MatchStore();
}

// The store's match, made with mode 2 and sub mode 10 on first use.
MatchInfo* RankedMatchInfo(MatchStore* store)
{
    if (store == nullptr)
        return nullptr;
    if (store->m_MatchInfo == nullptr)
        store->m_MatchInfo = MatchNew<MatchInfo>(kRankedMatchStoreMode, kRankedMatchStoreSubMode);
    return static_cast<MatchInfo*>(store->m_MatchInfo);
}

// A ranked team block of the async pairing reply (layout A).
RankedTeamRecord* RankedMatchReadTeamA(PacketReader* reader, int32_t userId)
{
    RankedTeamRecord* record = ScriptNew<RankedTeamRecord>();
    record->m_UserId = reader->ReadInt32();
    record->m_Name = reader->ReadString();
    record->m_TeamId = reader->ReadInt32();
    record->m_LookValue = reader->ReadInt32();
    record->m_BonusA = reader->ReadInt32();
    reader->ReadInt32();
    record->m_BonusB = reader->ReadInt32();
    record->m_IconId = reader->ReadInt32();
    record->m_FlagValue = reader->ReadByte();
    record->m_IsUser = record->m_UserId == userId;
    record->m_ByteValue = reader->ReadByte();
    record->m_Rank = reader->ReadInt32();
    record->m_Points = reader->ReadInt32();
    return record;
}

// The set-up's values both set-up replies take from the client's own data.
void RankedMatchTakeLocalValues(RankedMatchSetup* setup, MatchStore* store, MatchStoreEntry* async)
{
    setup->TakeRangeOfFirstRow();
    setup->m_GamesPlayed = async != nullptr ? async->GetGamesPlayed() : 0;
    setup->m_RankedValue = store->m_RankedValue;
    setup->m_ZeroValue = 0;
}

// The pairing of mode 4 with its two cards becomes the async ladder's.
void RankedMatchStorePairing(MatchStoreEntry* async, int32_t matchValue, LeagueTeam* home, LeagueTeam* away)
{
    if (async == nullptr)
        return;
    LeagueGroupMatch* pairing = ScriptNew<LeagueGroupMatch>();
    pairing->m_Kind = kRankedMatchAsyncMode;
    pairing->m_VenueId = matchValue;
    pairing->m_Home = home;
    pairing->m_Away = away;
    async->m_Pairing = pairing;
}

ScriptingArrayOf<PlayerRecord*>* RankedMatchMainPlayers()
{
    PlayerStore* players = DataHub::get_Instance()->get_Players();
    ScriptingListOf<PlayerRecord*>* main = players != nullptr ? players->GetMainPlayers() : nullptr;
    const int32_t count = main != nullptr ? ScriptListCount(main) : 0;
    ScriptingArrayOf<PlayerRecord*>* array = ScriptNewArray<PlayerRecord*>(count);
    for (int32_t i = 0; i < count; ++i)
        (*array)[i] = ScriptListGet(main, i);
    return array;
}

// A sheet list: a byte count (a longer list cannot go out, see the
// caller), then per line the instance id and the 18 counters as int16.
template<class Line>
void RankedMatchWriteLines(PacketWriter* writer, ScriptingListOf<Line*>* lines)
{
    const int32_t count = lines != nullptr ? ScriptListCount(lines) : 0;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        Line* line = ScriptListGet(lines, i);
        writer->WriteInt32(line != nullptr ? line->get_InstanceId() : 0);
        for (int32_t c = 0; c < kRankedMatchCounters; ++c)
            writer->WriteInt16(static_cast<int16_t>(line != nullptr ? line->GetStat(c) : 0));
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// Live match: the match server's address and its login
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestJoinLiveMatch() { return SendEmpty(7717); }

ResultCode ServerProtocol::ParseJoinLiveMatchReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7717, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t matchId = reader->ReadInt32();
    ScriptingStringPtr host = reader->ReadAsciiString();
    // A port above 32767 arrives as a negative int16: its bits are the port.
    const uint16_t port = static_cast<uint16_t>(reader->ReadInt16());

    ConnectStoredMatchServer(matchId, host, port);
    return result;
}

void ServerProtocol::ConnectStoredMatchServer(int32_t matchId, ScriptingStringPtr host, uint16_t port)
{
    MatchInfo* info = RankedMatchInfo(RankedMatchStore());
    if (info != nullptr)
        ScriptNotNull(info->m_Rules)->m_FirstValue = matchId;
    NetSession* session = GetNetSession();
    if (session == nullptr)
        return;
    if (s_RankedMatchConnect == nullptr)
    {
        s_RankedMatchConnect = static_cast<ConnectionCallback*>(ScriptingDelegateCreate(
            ScriptingClassOf<ConnectionCallback>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<ServerProtocol>(), "OnStoredMatchServerConnected")));
        // A strong handle keeps the cached callback alive for good.
        ScriptingGCHandleNew(s_RankedMatchConnect, false);
    }
    session->SetEndpoint(2, host, port);
    session->Connect(s_RankedMatchConnect, 2);
}

void ServerProtocol::OnStoredMatchServerConnected(ConnectionResult result)
{
    if (!result.m_Success)
        return;
    MatchInfo* info = RankedMatchInfo(RankedMatchStore());
    GameModeState::SetWithMatchInfo(info, kRankedMatchStoreMode, kRankedMatchStoreSubMode);
    const int32_t matchKey = info != nullptr ? ScriptNotNull(info->m_Rules)->m_FirstValue : 0;
    Request10001(GetAccountKey(2), matchKey);
}

// ---------------------------------------------------------------------------
// Async pairing and match start
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestPollAsyncSearch(uint8_t flag)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7719, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(flag);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParsePollAsyncSearchReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7719, true, true);
    if (!result.IsSuccess() || result.m_Code == kNoOpponentYetCode)
        return result;
    const int32_t userId = UserInfo::get_Instance()->get_MyTeamId();
    const bool orderFlag = reader->ReadByte() != 0;
    const int32_t matchValue = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadByte();
    RankedMatchSetup* setup = ScriptNew<RankedMatchSetup>();
    RankedTeamRecord* home = RankedMatchReadTeamA(reader, userId);
    home->ApplyLookRule();
    RankedTeamRecord* away = RankedMatchReadTeamA(reader, userId);
    away->ApplyLookRule();
    ReadPlayerCards(reader, home->m_Cards);
    ReadPlayerCards(reader, away->m_Cards);
    ReadLeadValue(reader, home->m_LeadValue);
    ReadLeadValue(reader, away->m_LeadValue);
    // The first wire list is the set-up's first with the order flag set.
    ReadPairings(reader, orderFlag ? setup->m_FirstPairings : setup->m_SecondPairings);
    ReadPairings(reader, orderFlag ? setup->m_SecondPairings : setup->m_FirstPairings);
    MatchEntry* entry = ScriptNew<MatchEntry>();
    ReadStatLines(reader, false, 0, home->m_Cards, entry);
    ReadStatLines(reader, true, 0, home->m_Cards, entry);
    ReadStatLines(reader, false, 1, away->m_Cards, entry);
    ReadStatLines(reader, true, 1, away->m_Cards, entry);

    // Read whole: now the store changes.
    away->ApplyBonuses();
    home->ApplyBonuses();
    away->ApplyLookRule();
    home->ApplyLookRule();
    MatchStore* store = RankedMatchStore();
    if (store == nullptr)
        return result;
    MatchStoreEntry* async = store->GetEntry(kRankedMatchAsyncMode);
    setup->m_Home = home;
    setup->m_Away = away;
    RankedMatchTakeLocalValues(setup, store, async);
    setup->m_FirstValue = matchValue;
    setup->m_Side0Lineup = away->ToLineup(RankedMatchSetup::CardsToLineup(away->m_Cards));
    setup->m_Side1Lineup = home->ToLineup(RankedMatchSetup::CardsToLineup(home->m_Cards));
    entry->SetNumberedValue(1, 0);
    entry->SetNumberedValue(3, 2);
    entry->SetNumberedValue(4, 1);
    MatchInfo* info = RankedMatchInfo(store);
    store->m_LastSetup = setup;
    // The pairing's entry is attached whatever the set-up answered.
    setup->ApplyTo(info);
    info->SetEntry(entry);
    info->m_KindValue = kRankedMatchKindValue;
    MatchTeamList* teams = ScriptNotNull(info->m_Teams);
    LeagueTeam* homeCard = home->ToCard(teams->FindSide(kRankedMatchHomeSide));
    LeagueTeam* awayCard = away->ToCard(teams->FindSide(kRankedMatchAwaySide));
    RankedMatchStorePairing(async, matchValue, homeCard, awayCard);
    return result;
}

ResultCode ServerProtocol::RequestStartAsyncMatch() { return SendEmpty(7723); }

ResultCode ServerProtocol::ParseStartAsyncMatchReply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7723, true, true);
    if (!result.IsSuccess())
        return result;
    RankedMatchSetup* setup = ScriptNew<RankedMatchSetup>();
    setup->m_FirstValue = reader->ReadInt32();
    setup->m_SecondValue = reader->ReadInt32();
    setup->m_ThirdValue = reader->ReadInt32();
    reader->ReadByte();
    const bool userIsAway = reader->ReadByte() != 0;
    const int32_t userFlag = reader->ReadByte();

    RankedTeamRecord* user = ScriptNew<RankedTeamRecord>();
    user->m_IsUser = true;
    user->m_FlagValue = userFlag;
    user->m_ByteValue = userFlag;
    user->m_TeamValue = reader->ReadInt32();
    user->m_IconId = reader->ReadInt32();
    user->m_LookValue = reader->ReadInt32();
    user->m_BonusA = reader->ReadInt32();
    reader->ReadInt32();
    user->m_BonusB = reader->ReadInt32();

    RankedTeamRecord* other = ScriptNew<RankedTeamRecord>();
    other->m_UserId = reader->ReadInt32();
    other->m_Name = reader->ReadString();
    other->m_TeamId = reader->ReadInt32();
    other->m_IconId = reader->ReadInt32();
    other->m_FlagValue = reader->ReadByte();
    other->m_ByteValue = reader->ReadByte();
    other->m_Rank = reader->ReadInt32();
    other->m_Points = reader->ReadInt32();
    other->m_LookValue = reader->ReadInt32();
    other->m_BonusA = reader->ReadInt32();
    reader->ReadInt32();
    other->m_BonusB = reader->ReadInt32();

    MatchEntry* entry = ScriptNew<MatchEntry>();
    MatchEntrySide* homeSide = entry->m_HomeSide;
    MatchEntrySide* awaySide = entry->m_AwaySide;
    homeSide->m_SideValue = reader->ReadInt32();
    awaySide->m_SideValue = reader->ReadInt32();
    homeSide->m_FirstByte = reader->ReadByte();
    awaySide->m_FirstByte = reader->ReadByte();
    homeSide->m_SecondByte = reader->ReadByte();
    awaySide->m_SecondByte = reader->ReadByte();
    for (int32_t n : {5, 4, 6, 8, 7})
        entry->SetNumberedValue(n, reader->ReadByte());

    RankedTeamRecord* home = userIsAway ? other : user;
    RankedTeamRecord* away = userIsAway ? user : other;
    ReadPlayerCards(reader, home->m_Cards);
    ReadPlayerCards(reader, away->m_Cards);
    ReadLeadValue(reader, home->m_LeadValue);
    ReadLeadValue(reader, away->m_LeadValue);

    // Line scores: any non-zero side byte is the away side's; runs unsigned.
    const int32_t lineCount = ReadCount16(reader);
    std::vector<int32_t> homeLine;
    std::vector<int32_t> awayLine;
    for (int32_t i = 0; i < lineCount; ++i)
    {
        const uint32_t inning = reader->ReadByte();
        const bool awayItem = reader->ReadByte() != 0;
        const uint32_t runs = static_cast<uint16_t>(reader->ReadInt16());
        (awayItem ? awayLine : homeLine).push_back(static_cast<int32_t>((runs << 16) | inning));
    }
    ScriptingListOf<MatchTriple*>* triples = nullptr;
    ReadRankedTriples(reader, triples);
    homeSide->m_Triples = triples;
    ReadRankedTriples(reader, triples);
    awaySide->m_Triples = triples;
    ScriptingListOf<MatchItemState*>* items = nullptr;
    ReadItemStates(reader, items);
    homeSide->m_LaterItems = items;
    ReadItemStates(reader, items);
    awaySide->m_LaterItems = items;
    ReadItemStates(reader, items);
    homeSide->m_EarlierItems = items;
    ReadItemStates(reader, items);
    awaySide->m_EarlierItems = items;
    ScriptingListOf<PlayerTally*>* tallies = nullptr;
    ReadPlayerTallies(reader, tallies);
    (userIsAway ? awaySide : homeSide)->m_Tallies = tallies;
    for (int32_t i = 0; i < MatchEntry::kValuePairs * 2; ++i)
        (*entry->m_ValuePairs)[i] = reader->ReadInt32();
    for (int32_t i = 0; i < MatchEntry::kTrailingInts; ++i)
        (*entry->m_TrailingInts)[i] = reader->ReadInt32();
    MatchValueRowHolder* rows = nullptr;
    ReadValueRows(reader, rows);
    entry->m_ValueRows = rows;
    PlayLog* plays = nullptr;
    ReadEntryTail(reader, plays);
    entry->m_Plays = plays;

    // Read whole: now the store changes.
    for (int32_t packed : homeLine)
        ScriptListAdd(homeSide->m_PackedLineScore, packed);
    for (int32_t packed : awayLine)
        ScriptListAdd(awaySide->m_PackedLineScore, packed);
    MatchStore* store = RankedMatchStore();
    if (store == nullptr)
        return result;
    MatchStoreEntry* async = store->GetEntry(kRankedMatchAsyncMode);
    DataHub* hub = DataHub::get_Instance();
    UserInfo* userInfo = UserInfo::get_Instance();
    UserProfile* profile = userInfo->get_Profile();
    user->m_UserId = userInfo->get_MyTeamId();
    user->m_TeamId = hub->get_TeamId();
    user->m_Name = profile != nullptr ? profile->get_UserName() : nullptr;
    if (async != nullptr)
    {
        user->m_Rank = async->m_Grade->m_Value;
        user->m_Points = async->m_Grade->m_Score;
    }
    user->ApplyLookRule();
    other->ApplyLookRule();
    home->ApplyBonuses();
    away->ApplyBonuses();
    homeSide->m_UserId = home->m_UserId;
    homeSide->m_TeamKey = home->m_TeamId;
    awaySide->m_UserId = away->m_UserId;
    awaySide->m_TeamKey = away->m_TeamId;

    setup->m_Home = home;
    setup->m_Away = away;
    RankedMatchTakeLocalValues(setup, store, async);
    ScriptingListOf<LineupPlayerEntry*>* userEntries = nullptr;
    MatchSetup::BuildLineupEntries(RankedMatchMainPlayers(), userEntries);
    TeamLineup* userLineup = user->ToLineup(userEntries);
    TeamLineup* otherLineup = other->ToLineup(RankedMatchSetup::CardsToLineup(other->m_Cards));
    setup->m_Side0Lineup = userIsAway ? userLineup : otherLineup;
    setup->m_Side1Lineup = userIsAway ? otherLineup : userLineup;
    entry->SetNumberedValue(1, 0);
    entry->m_Flag = true;
    entry->SetNumberedValue(3, 2);
    MatchInfo* info = RankedMatchInfo(store);
    store->m_LastSetup = setup;
    // A refused set-up leaves the match without the entry and its kind;
    // the pairing and its cards are stored either way.
    if (setup->ApplyTo(info))
    {
        info->SetEntry(entry);
        info->m_KindValue = kRankedMatchKindValue;
    }
    MatchTeamList* teams = ScriptNotNull(info->m_Teams);
    const int32_t userSide = userIsAway ? kRankedMatchAwaySide : kRankedMatchHomeSide;
    const int32_t otherSide = userIsAway ? kRankedMatchHomeSide : kRankedMatchAwaySide;
    LeagueTeam* userCard = user->ToCard(teams->FindSide(userSide));
    userCard->m_IconId = userInfo->get_ProfileIconId();
    LeagueTeam* otherCard = other->ToCard(teams->FindSide(otherSide));
    RankedMatchStorePairing(async, setup->m_FirstValue, userIsAway ? otherCard : userCard, userIsAway ? userCard : otherCard);
    return result;
}

// The pending match's start: the reply's data is read and dropped.
ResultCode ServerProtocol::Request7742(uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7742, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::Parse7742Reply(PacketReader* reader)
{
    const ResultCode result = ParseResult(reader, 7742, true, true);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    SkipMatchTeams(reader);
    return result;
}

// ---------------------------------------------------------------------------
// The live match's lineup change
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestLiveLineupChange(uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs)
{
    return SendLineupChange(7725, sideFlag, pairs);
}

ResultCode ServerProtocol::ParseLiveLineupChangeReply(PacketReader* reader, int32_t& side)
{
    return ParseLineupChangeReply(7725, reader, side);
}

// ---------------------------------------------------------------------------
// Async result report
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestReportAsyncResult()
{
    MatchStore* store = RankedMatchStore();
    MatchInfo* info = store != nullptr ? static_cast<MatchInfo*>(store->m_MatchInfo) : nullptr;
    MatchResult* matchResult = info != nullptr ? info->m_Result : nullptr;
    // No finished match: refused before anything is marked.
    if (matchResult == nullptr || !matchResult->HasScoreboard())
        return ResultCode::SendFailed();
    MatchStoreEntry* async = store->GetEntry(kRankedMatchAsyncMode);
    LeagueGroupMatch* pairing = async != nullptr ? async->m_Pairing : nullptr;
    const bool userIsSecond = pairing != nullptr && pairing->UserIsSecond();
    TeamStatSheet* sheet = matchResult->GetSideSheet(userIsSecond ? 0 : 1);
    ScriptingListOf<BatterStatLine*>* batters = sheet != nullptr ? sheet->m_Batters : nullptr;
    ScriptingListOf<PitcherStatLine*>* pitchers = sheet != nullptr ? sheet->m_Pitchers : nullptr;
    // A sheet list longer than its byte count holds cannot go out whole.
    if (!CountFits(batters != nullptr ? ScriptListCount(batters) : 0, kByteCountMax) ||
        !CountFits(pitchers != nullptr ? ScriptListCount(pitchers) : 0, kByteCountMax))
        return ResultCode::SendFailed();
    const int32_t homeRuns = matchResult->HomeRuns();
    const int32_t awayRuns = matchResult->AwayRuns();
    const int32_t userRuns = userIsSecond ? awayRuns : homeRuns;
    const int32_t otherRuns = userIsSecond ? homeRuns : awayRuns;
    const uint8_t outcome = userRuns > otherRuns ? 0 : (userRuns < otherRuns ? 1 : 2);

    ResultCode result;
    PacketWriter* writer = BeginPacket(7730, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(0);
    writer->WriteByte(9);
    writer->WriteByte(0);
    writer->WriteByte(userIsSecond ? 1 : 0);
    writer->WriteInt16(static_cast<int16_t>(homeRuns));
    writer->WriteInt16(static_cast<int16_t>(awayRuns));
    writer->WriteByte(outcome);
    writer->WriteInt32(matchResult->m_WinningPitcher);
    writer->WriteInt32(matchResult->m_LosingPitcher);
    writer->WriteInt32(matchResult->m_SavingPitcher);
    RankedMatchWriteLines(writer, batters);
    RankedMatchWriteLines(writer, pitchers);
    writer->WriteByte(0);
    writer->WriteByte(0);
    return SendPacket(writer, 1);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, OnStoredMatchServerConnected);
