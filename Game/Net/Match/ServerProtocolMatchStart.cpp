// ServerProtocol's match start (10006) of the match session, the live
// ranked match and the group feature, sent unasked by the match server on the match connection.
//
// Each parser reads the whole message into fresh records (team records,
// cards, pairing lists, a new set-up and entry) before anything changes: a
// message cut short raises the reader's error with the match and the
// ranked ladder as they were.
//
// Side numbers: the first team block is side 0, the side that bats first.
#include <cstdint>
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Net/Match/RankedMatchSetup.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kMatchStartKindValue = 4;
constexpr int32_t kMatchStartLiveMode = 3;
constexpr int32_t kMatchStartStoreMode = 2;
constexpr int32_t kMatchStartStoreSubMode = 10;
constexpr int32_t kMatchStartFirstSide = 0;
constexpr int32_t kMatchStartSecondSide = 1;
// 2 to a larger power does not fit a 32-bit value.
constexpr int32_t kMatchStartLargestExponent = 30;

// The match-kind row a mode code selects; null for any other code.
ValueRangeRow* MatchStartKindRow(int32_t modeCode)
{
    switch (modeCode)
    {
    case 0: return ValueRangeTable::Find(3);
    case 1: return ValueRangeTable::Find(0);
    case 4: return ValueRangeTable::Find(1);
    case 9: return ValueRangeTable::Find(2);
    default: return nullptr;
    }
}

// A team block of the live ranked match (with rank and points) or the
// group (the two trailing values dropped).
RankedTeamRecord* MatchStartReadTeam(PacketReader* reader, int32_t userId, bool withGrade)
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
    reader->ReadByte();
    const int32_t rank = reader->ReadInt32();
    const int32_t points = reader->ReadInt32();
    if (withGrade)
    {
        record->m_Rank = rank;
        record->m_Points = points;
    }
    return record;
}

// What both variants read after their team blocks.
struct MatchStartBody
{
    RankedTeamRecord* home;
    RankedTeamRecord* away;
    MatchEntry* entry;
};

void MatchStartReadBody(PacketReader* reader, RankedMatchSetup* setup, MatchStartBody& body)
{
    ServerProtocol::ReadPlayerCards(reader, body.home->m_Cards);
    ServerProtocol::ReadPlayerCards(reader, body.away->m_Cards);
    ServerProtocol::SkipTripleList(reader);
    ServerProtocol::SkipTripleList(reader);
    ServerProtocol::ReadStatLines(reader, false, kMatchStartFirstSide, body.home->m_Cards, body.entry);
    ServerProtocol::ReadStatLines(reader, true, kMatchStartFirstSide, body.home->m_Cards, body.entry);
    ServerProtocol::ReadStatLines(reader, false, kMatchStartSecondSide, body.away->m_Cards, body.entry);
    ServerProtocol::ReadStatLines(reader, true, kMatchStartSecondSide, body.away->m_Cards, body.entry);
    ServerProtocol::ReadLeadValue(reader, body.home->m_LeadValue);
    ServerProtocol::ReadLeadValue(reader, body.away->m_LeadValue);
    ServerProtocol::ReadPairings(reader, setup->m_FirstPairings);
    ServerProtocol::ReadPairings(reader, setup->m_SecondPairings);
    MatchValueRowHolder* rows = nullptr;
    ServerProtocol::ReadValueRows(reader, rows);
    body.entry->m_ValueRows = rows;
    PlayLog* plays = nullptr;
    ServerProtocol::ReadEntryTail(reader, plays);
    body.entry->m_Plays = plays;
}

// The records applied: looks, bonuses, the side objects, the line-ups and
// the set-up with the entry attached when the match accepts it.
void MatchStartApply(MatchInfo* info, RankedMatchSetup* setup, const MatchStartBody& body)
{
    for (RankedTeamRecord* team : {body.home, body.away})
    {
        team->ApplyLookRule();
        team->ApplyBonuses();
    }
    body.entry->m_HomeSide->m_UserId = body.home->m_UserId;
    body.entry->m_HomeSide->m_TeamKey = body.home->m_TeamId;
    body.entry->m_AwaySide->m_UserId = body.away->m_UserId;
    body.entry->m_AwaySide->m_TeamKey = body.away->m_TeamId;
    setup->m_Home = body.home;
    setup->m_Away = body.away;
    setup->m_Side0Lineup = body.home->ToLineup(RankedMatchSetup::CardsToLineup(body.home->m_Cards));
    setup->m_Side1Lineup = body.away->ToLineup(RankedMatchSetup::CardsToLineup(body.away->m_Cards));
    if (info == nullptr)
        return;
    info->m_KindValue = kMatchStartKindValue;
    // A refused set-up (it logs its reason) leaves the match without the
    // new entry.
    if (setup->ApplyTo(info))
        info->SetEntry(body.entry);
}

MatchInfo* MatchStartStoreMatch(MatchStore* store)
{
    if (store == nullptr)
        return nullptr;
    if (store->m_MatchInfo == nullptr)
        store->m_MatchInfo = MatchNew<MatchInfo>(kMatchStartStoreMode, kMatchStartStoreSubMode);
    return static_cast<MatchInfo*>(store->m_MatchInfo);
}

// The ranked card of a side: the block's owner, the player the side's
// team of the match marks and the grade of mode 3.
LeagueTeam* MatchStartLiveCard(RankedTeamRecord* record, MatchInfo* info, int32_t side)
{
    MatchTeamList* teams = info != nullptr ? info->m_Teams : nullptr;
    LeagueTeam* card = record->ToCard(teams != nullptr ? teams->FindSide(side) : nullptr);
    card->m_Tier->Init(kMatchStartLiveMode, record->m_Rank, record->m_Points);
    return card;
}
// A team block of the match session: the two trailing values and the
// three after the look dropped; the local user's icon is the profile's.
RankedTeamRecord* MatchStartReadSessionTeam(PacketReader* reader, int32_t userId)
{
    RankedTeamRecord* record = ScriptNew<RankedTeamRecord>();
    record->m_UserId = reader->ReadInt32();
    record->m_Name = reader->ReadString();
    record->m_TeamId = reader->ReadInt32();
    record->m_LookValue = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    record->m_IconId = reader->ReadInt32();
    record->m_FlagValue = reader->ReadByte();
    record->m_IsUser = record->m_UserId == userId;
    record->m_ByteValue = reader->ReadByte();
    reader->ReadByte();
    reader->ReadInt32();
    reader->ReadInt32();
    return record;
}

// A session side takes its block's team (reloading its players), look,
// byte value and icon, then each card's positions and orders; false at the
// first card whose player the side lacks.
bool MatchStartFillSessionSide(MatchSessionState* session, int32_t sideIndex, RankedTeamRecord* block)
{
    if (sideIndex == kMatchStartFirstSide)
        session->SetAwayTeam(block->m_TeamId);
    else
        session->SetHomeTeam(block->m_TeamId);
    SessionSide* side = session->SideByIndex(sideIndex);
    if (side == nullptr)
        return false;
    side->m_Emblem = block->m_LookValue;
    side->m_SideValue = block->m_ByteValue;
    side->m_IconId = block->m_IconId;
    const int32_t count = block->m_Cards != nullptr ? ScriptListCount(block->m_Cards) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPlayerCard* card = ScriptListGet(block->m_Cards, i);
        PlayerRecord* player = side->m_Players != nullptr ? side->m_Players->FindPlayer(card->m_PlayerId) : nullptr;
        if (player == nullptr)
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
            args->Begin()[0] = ScriptBox(card->m_PlayerId);
            args->Begin()[1] = ScriptBox(sideIndex);
            GameLog::WarningFormat(ScriptingStringNew("Session match start: player {0} is not on side {1}"), args);
            return false;
        }
        player->m_PitcherPosition = card->GetByteValue(5);
        player->m_PitcherOrder = card->GetByteValue(6);
        player->m_BatterPosition = card->GetByteValue(7);
        player->m_BattingOrder = card->GetByteValue(8);
    }
    return true;
}
}  // namespace

int32_t ServerProtocol::GroupLeadingValue(int32_t roundCount, int32_t currentRound)
{
    // The exponent in 64 bits: the difference of two int32 values may not
    // fit in 32.
    const int64_t exponent = static_cast<int64_t>(roundCount) - currentRound + 1;
    if (exponent < 0 || exponent > kMatchStartLargestExponent)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = ScriptBox(roundCount);
        args->Begin()[1] = ScriptBox(currentRound);
        GameLog::WarningFormat(ScriptingStringNew("Group match start: round {1} of a format of {0} rounds has no team count"), args);
        return 0;
    }
    return static_cast<int32_t>(int64_t{1} << exponent);
}

ResultCode ServerProtocol::ParseLiveMatchStart(PacketReader* reader)
{
    const int32_t userId = UserInfo::get_Instance()->get_MyTeamId();
    RankedMatchSetup* setup = ScriptNew<RankedMatchSetup>();
    MatchEntry* entry = ScriptNew<MatchEntry>();
    reader->ReadByte();
    reader->ReadByte();
    const int32_t modeCode = reader->ReadByte();
    reader->ReadByte();
    reader->ReadByte();
    const int32_t matchValue = reader->ReadInt32();
    setup->m_FirstValue = matchValue;
    setup->m_SecondValue = reader->ReadInt32();
    setup->m_ThirdValue = reader->ReadInt32();
    reader->ReadByte();
    reader->ReadByte();
    entry->SetNumberedValue(4, reader->ReadByte());
    reader->ReadByte();
    const int32_t extraValue = reader->ReadByte();
    MatchStartBody body{MatchStartReadTeam(reader, userId, true), nullptr, entry};
    body.away = MatchStartReadTeam(reader, userId, true);
    MatchStartReadBody(reader, setup, body);

    // Read whole: now the store's match and the live ladder change.
    entry->SetNumberedValue(1, 1);
    entry->SetNumberedValue(3, 0);
    if (ValueRangeRow* row = MatchStartKindRow(modeCode))
    {
        setup->m_StartInning = row->m_Min;
        setup->m_InningCount = row->m_Max;
    }
    MatchStore* store = DataHub::get_Instance()->get_MatchStore();
    MatchStoreEntry* live = store != nullptr ? store->GetEntry(kMatchStartLiveMode) : nullptr;
    setup->m_GamesPlayed = live != nullptr ? live->GetGamesPlayed() : 0;
    setup->m_RankedValue = store != nullptr ? store->m_RankedValue : 0;
    setup->m_ZeroValue = 0;
    if (store != nullptr)
    {
        store->m_LiveExtraValue = extraValue;
        store->m_LastSetup = setup;
    }
    MatchInfo* info = MatchStartStoreMatch(store);
    MatchStartApply(info, setup, body);
    if (live != nullptr)
    {
        LeagueGroupMatch* pairing = ScriptNew<LeagueGroupMatch>();
        pairing->m_Kind = kMatchStartLiveMode;
        pairing->m_VenueId = matchValue;
        pairing->m_Home = MatchStartLiveCard(body.home, info, kMatchStartFirstSide);
        pairing->m_Away = MatchStartLiveCard(body.away, info, kMatchStartSecondSide);
        live->m_Pairing = pairing;
    }
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseGroupMatchStart(PacketReader* reader)
{
    const int32_t userId = UserInfo::get_Instance()->get_MyTeamId();
    RankedMatchSetup* setup = ScriptNew<RankedMatchSetup>();
    MatchEntry* entry = ScriptNew<MatchEntry>();
    reader->ReadByte();
    reader->ReadByte();
    const int32_t modeCode = reader->ReadByte();
    entry->SetNumberedValue(3, reader->ReadByte());
    reader->ReadByte();
    setup->m_FirstValue = reader->ReadInt32();
    setup->m_SecondValue = reader->ReadInt32();
    setup->m_ThirdValue = reader->ReadInt32();
    reader->ReadByte();
    reader->ReadByte();
    entry->SetNumberedValue(4, reader->ReadByte());
    reader->ReadByte();
    reader->ReadByte();
    MatchStartBody body{MatchStartReadTeam(reader, userId, false), nullptr, entry};
    body.away = MatchStartReadTeam(reader, userId, false);
    MatchStartReadBody(reader, setup, body);

    // Read whole: now the tournament model's match changes.
    entry->SetNumberedValue(1, 1);
    TournamentModel* model = TournamentHub::Live();
    TournamentInfo* current = model != nullptr ? model->m_Current : nullptr;
    setup->m_GamesPlayed = current != nullptr ? GroupLeadingValue(current->get_RoundCount(), current->m_Round) : 0;
    setup->m_ZeroValue = 0;
    if (ValueRangeRow* row = MatchStartKindRow(modeCode))
    {
        setup->m_StartInning = row->m_Min;
        setup->m_InningCount = row->m_Max;
        setup->m_RuleFlag3 = row->m_Kind == 3;
    }
    MatchInfo* info = model != nullptr ? ScriptAs<MatchInfo>(model->m_Match) : nullptr;
    MatchStartApply(info, setup, body);
    return ResultCode::Ok();
}
ResultCode ServerProtocol::ParseSessionMatchStart(PacketReader* reader)
{
    UserInfo* user = UserInfo::get_Instance();
    const int32_t userId = user->get_MyTeamId();
    MatchSessionState* session = ScriptNotNull(MatchSessionState::get_Instance());
    MatchSetup* setup = ScriptNew<MatchSetup>();
    MatchEntry* entry = ScriptNew<MatchEntry>();
    const int32_t firstSideIndex = reader->ReadByte();
    reader->ReadByte();
    const int32_t modeCode = reader->ReadByte();
    reader->ReadByte();
    reader->ReadByte();
    const int32_t stadiumId = reader->ReadInt32();
    const int32_t optionB = reader->ReadInt32();
    const int32_t optionC = reader->ReadInt32();
    setup->m_StadiumId = stadiumId;
    setup->m_RuleValue4 = optionB;
    setup->m_RuleValue5 = optionC;
    reader->ReadByte();
    reader->ReadByte();
    entry->SetNumberedValue(4, reader->ReadByte());
    reader->ReadByte();
    const int32_t matchCode = reader->ReadByte();
    RankedTeamRecord* home = MatchStartReadSessionTeam(reader, userId);
    RankedTeamRecord* away = MatchStartReadSessionTeam(reader, userId);
    ReadPlayerCardsWithGrowth(reader, home->m_Cards);
    ReadPlayerCardsWithGrowth(reader, away->m_Cards);
    ScriptingListOf<MatchTriple*>* triples = nullptr;
    ReadRankedTriples(reader, triples);
    entry->m_HomeSide->m_Triples = triples;
    ReadRankedTriples(reader, triples);
    entry->m_AwaySide->m_Triples = triples;
    ScriptingListOf<MatchItemState*>* items = nullptr;
    ReadItemStates(reader, items);
    entry->m_HomeSide->m_EarlierItems = items;
    ReadItemStates(reader, items);
    entry->m_HomeSide->m_LaterItems = items;
    ReadItemStates(reader, items);
    entry->m_AwaySide->m_EarlierItems = items;
    ReadItemStates(reader, items);
    entry->m_AwaySide->m_LaterItems = items;
    // Read and dropped: the lead values, the pairings and the value rows.
    int32_t droppedLead = 0;
    ReadLeadValue(reader, droppedLead);
    ReadLeadValue(reader, droppedLead);
    ScriptingListOf<MatchPairing*>* droppedPairings = ScriptListNew<MatchPairing*>(0);
    ReadPairings(reader, droppedPairings);
    ReadPairings(reader, droppedPairings);
    MatchValueRowHolder* droppedRows = nullptr;
    ReadValueRows(reader, droppedRows);
    PlayLog* plays = nullptr;
    ReadEntryTail(reader, plays);
    entry->m_Plays = plays;

    // Read whole: now the session's match and sides change.
    MatchInfo* info = session->GetMatchInfo();
    entry->SetNumberedValue(1, 1);
    entry->SetNumberedValue(3, 0);
    setup->m_FirstValue = info != nullptr && info->m_Rules != nullptr ? info->m_Rules->m_FirstValue : 0;
    setup->m_ThirdValue = 0;
    ValueRangeRow* row = MatchStartKindRow(modeCode);
    if (row != nullptr)
    {
        setup->m_StartInning = row->m_Min;
        setup->m_InningCount = row->m_Max;
    }
    const int32_t profileIcon = user->get_ProfileIconId();
    for (RankedTeamRecord* block : {home, away})
        if (block->m_IsUser)
            block->m_IconId = profileIcon;
    entry->m_HomeSide->m_UserId = home->m_UserId;
    entry->m_HomeSide->m_TeamKey = home->m_TeamId;
    entry->m_AwaySide->m_UserId = away->m_UserId;
    entry->m_AwaySide->m_TeamKey = away->m_TeamId;
    setup->m_Side0Lineup = home->ToLineup(RankedMatchSetup::CardsToLineup(home->m_Cards));
    setup->m_Side1Lineup = away->ToLineup(RankedMatchSetup::CardsToLineup(away->m_Cards));
    if (info != nullptr)
    {
        // A refused set-up (it logs its reason) leaves the match without
        // the new entry; the session's own values follow either way.
        if (setup->ApplyTo(info))
            info->SetEntry(entry);
        info->m_KindValue = kMatchStartKindValue;
        session->SetFirstSideIndex(firstSideIndex);
        session->set_MatchCode(matchCode);
        session->SetStadium(stadiumId);
        session->SetOptionA(optionB);
        session->SetOptionB(optionC);
        if (row != nullptr)
            session->SetLevel(row->m_Id);
    }
    RankedTeamRecord* opponent = home->m_IsUser ? away : home;
    session->m_OpponentUserId = opponent->m_UserId;
    session->m_OpponentName = opponent->m_Name;
    if (info == nullptr)
        return ResultCode::Ok();
    if (MatchStartFillSessionSide(session, kMatchStartFirstSide, home))
        MatchStartFillSessionSide(session, kMatchStartSecondSide, away);
    return ResultCode::Ok();
}
}  // namespace Game
