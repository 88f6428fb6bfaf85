// ServerProtocol's match starts of the season (7915, 7936) and league
// (7821, 7864) families and their resumes (7917, 7823): the set-up of the
// season's next match from the reply's rule values and the two sides'
// player cards; a resume adds the recorded moment of the game in progress.
//
// Both read the whole reply (header, cards, lead values) into locals first;
// a reply cut short raises the reader's error with the inventory and the
// season's next match untouched. The sides' line-ups come from the cards by
// the card-to-line-up mapping of the ranked set-up (RankedMatchSetup).
#include "Game/Data/Inventory.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/TeamBonus.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchSetup.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Net/Match/RankedMatchSetup.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/Season/SeasonWire.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonBonuses.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr uint16_t kMatchStartSeasonRequest = 7914;
constexpr uint16_t kMatchStartSeasonPostseasonRequest = 7935;
constexpr uint16_t kMatchStartLeague = 7821;
constexpr uint16_t kMatchStartLeaguePostseason = 7864;
constexpr int32_t kMatchStartSeasonMode = 2;
constexpr int32_t kMatchStartLeagueMode = 3;
constexpr uint16_t kMatchStartSeasonResumeRequest = 7916;
constexpr uint16_t kMatchStartLeagueResume = 7823;
constexpr int32_t kMatchStartSeasonSubType = 11;
constexpr int32_t kMatchStartLeagueSubType = 0;
// The season's stage once it is over, and the day state of a decided game.
constexpr int32_t kMatchStartFinishedStage = 4;
constexpr int32_t kMatchStartDecidedDayState = 2;
// The days before today whose games the recent results list.
constexpr int32_t kMatchStartRecentDays = 5;

// The game kinds the replies send back: 1 -> 2, 2 -> 3, anything else 0
// (the inverse of the sending mapping).
int32_t MatchStartReceivedKind(int32_t code)
{
    switch (code)
    {
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

// The match start reply as read, before anything is applied.
struct MatchStartReply
{
    int32_t kind = 0;
    int32_t playersSide = 0;  // S: 0 the first side, 1 the second
    int32_t ruleValue1 = 0;
    int32_t ruleValue2 = 0;
    int32_t ruleValue3 = 0;
    int32_t playerSideValue = 0;
    int32_t bonusA = 0;
    int32_t bonusB = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;
    int32_t firstTeamId = 0;
    int32_t secondTeamId = 0;
    int32_t firstSideValue = 0;
    int32_t secondSideValue = 0;
    ScriptingListOf<MatchPlayerCard*>* firstCards = nullptr;
    ScriptingListOf<MatchPlayerCard*>* secondCards = nullptr;
    int32_t firstLead = 0;
    int32_t secondLead = 0;
};

// withBonuses: the season layout (three bonus ints after W, full cards and
// the two lead values); else the league's (base cards, no lead values).
MatchStartReply MatchStartRead(PacketReader* reader, bool withBonuses)
{
    MatchStartReply reply;
    reply.kind = MatchStartReceivedKind(reader->ReadByte());
    reply.playersSide = reader->ReadByte();
    reply.ruleValue1 = reader->ReadInt32();
    reply.ruleValue2 = reader->ReadInt32();
    reply.ruleValue3 = reader->ReadByte();
    reply.playerSideValue = reader->ReadInt32();
    if (withBonuses)
    {
        reply.bonusA = reader->ReadInt32();
        reader->ReadInt32();
        reply.bonusB = reader->ReadInt32();
    }
    reply.itemId = reader->ReadInt32();
    reply.itemCount = reader->ReadInt32();
    reply.firstTeamId = reader->ReadInt32();
    reply.secondTeamId = reader->ReadInt32();
    reply.firstSideValue = reader->ReadByte();
    reply.secondSideValue = reader->ReadByte();
    if (withBonuses)
    {
        ServerProtocol::ReadPlayerCards(reader, reply.firstCards);
        ServerProtocol::ReadPlayerCards(reader, reply.secondCards);
        ServerProtocol::ReadLeadValue(reader, reply.firstLead);
        ServerProtocol::ReadLeadValue(reader, reply.secondLead);
    }
    else
    {
        ServerProtocol::ReadPlayerCardsBase(reader, reply.firstCards);
        ServerProtocol::ReadPlayerCardsBase(reader, reply.secondCards);
    }
    return reply;
}

// The season's next match, made in the mode when the season has none.
MatchInfo* MatchStartNextMatch(SeasonState* season, int32_t mode)
{
    if (season->m_NextMatch == nullptr)
        season->m_NextMatch = MatchNew<MatchInfo>(mode, 0);
    return season->m_NextMatch;
}

// The set-up's rule values: the season's game code, the reply's three
// values, the next match's and the season's rule codes, the second team's
// stadium, flags 1 and 0 and the innings range.
MatchSetup* MatchStartSetup(SeasonState* season, const MatchStartReply& reply)
{
    MatchSetup* setup = ScriptNew<MatchSetup>();
    // The day's game of the user's (or focus) club; 0 without a day.
    setup->m_FirstValue = season->GetFocusGameCode();
    setup->m_SecondValue = reply.ruleValue1;
    setup->m_CountRule = reply.ruleValue2;
    setup->m_ThirdValue = reply.ruleValue3;
    setup->m_RuleValue2 = season->m_NextMatch != nullptr ? season->get_NextRuleValue2() : 0;
    setup->m_RuleValue3 = season->m_MatchArgB;
    TeamRow* row = TeamTable::GetRow(reply.secondTeamId);
    setup->m_StadiumId = row != nullptr ? row->m_StadiumId : 0;
    setup->m_RuleFlag1 = true;
    setup->m_RuleFlag2 = false;
    RankedMatchSetup::TakeRangeOfFirstRow(setup);
    return setup;
}

// The item check of the reply: 0 when it passes, else the failure detail.
uint16_t MatchStartItemCheck(const MatchStartReply& reply, bool consume)
{
    Inventory* inventory = Inventory::get_Instance();
    if (consume && reply.itemId > 0)
    {
        InventorySlot* slot = inventory->FindByItemId(reply.itemId);
        if (slot != nullptr)
            inventory->Consume(slot->m_Uid, 1);
    }
    const bool checked = consume ? reply.itemCount > 0 : reply.itemId > 0;
    if (!checked)
        return 0;
    InventorySlot* slot = inventory->FindByItemId(reply.itemId);
    if (slot == nullptr)
        return 1001;
    return slot->get_Count() == reply.itemCount ? 0 : 1002;
}

// The next match with the two kinds and its rules' flags cleared.
MatchInfo* MatchStartPrepareNext(SeasonState* season, int32_t mode, int32_t kind1, int32_t kind2)
{
    MatchInfo* info = MatchStartNextMatch(season, mode);
    info->m_EntryKey = kind1;
    info->m_MatchType = kind2;
    MatchRules* rules = ScriptNotNull(info->m_Rules);
    rules->m_RuleFlag1 = false;
    rules->m_RuleFlag2 = false;
    rules->m_RuleFlag3 = false;
    return info;
}

// The two sides of the set-up with their line-ups from the cards; the
// season's bonuses first (the other side's season bonuses, each side's
// lead value, the player's side the two effects). 0 or the failure detail.
uint16_t MatchStartFillSides(SeasonState* season, MatchSetup* setup, const MatchStartReply& reply, bool seasonBonuses)
{
    TeamLineup* first = nullptr;
    TeamLineup* second = nullptr;
    const bool firstIsPlayers = reply.playersSide == 0;
    const bool secondIsPlayers = reply.playersSide == 1;
    if (!SeasonWire::FillSide(season, first, reply.firstTeamId, reply.firstSideValue, firstIsPlayers, reply.playerSideValue))
        return 1001;
    if (!SeasonWire::FillSide(season, second, reply.secondTeamId, reply.secondSideValue, secondIsPlayers, reply.playerSideValue))
        return 1002;
    if (seasonBonuses)
    {
        if (!firstIsPlayers)
            ServerProtocol::ApplySeasonCardBonuses(reply.firstTeamId, reply.firstCards);
        if (!secondIsPlayers)
            ServerProtocol::ApplySeasonCardBonuses(reply.secondTeamId, reply.secondCards);
        TeamBonus::Apply(reply.firstLead, reply.firstCards);
        TeamBonus::Apply(reply.secondLead, reply.secondCards);
        for (ScriptingListOf<MatchPlayerCard*>* cards : {firstIsPlayers ? reply.firstCards : nullptr, secondIsPlayers ? reply.secondCards : nullptr})
        {
            TeamBonus::ApplyEffect(reply.bonusA, cards);
            TeamBonus::ApplyEffect(reply.bonusB, cards);
        }
    }
    if (seasonBonuses)
    {
        ServerProtocol::BuildRecentGames(reply.firstTeamId, setup->m_Side0Results);
        ServerProtocol::BuildRecentGames(reply.secondTeamId, setup->m_Side1Results);
    }
    first->m_Entries = RankedMatchSetup::CardsToLineup(reply.firstCards);
    first->m_StarterSlot = 0;
    second->m_Entries = RankedMatchSetup::CardsToLineup(reply.secondCards);
    second->m_StarterSlot = 0;
    setup->m_Side0Lineup = first;
    setup->m_Side1Lineup = second;
    return 0;
}

// The common steps after reading: item, next match kinds, set-up, sides,
// bonuses (the season's only), entry and ApplyTo.
ResultCode MatchStartApply(SeasonState* season, int32_t mode, MatchStartReply& reply, bool seasonBonuses)
{
    if (const uint16_t detail = MatchStartItemCheck(reply, seasonBonuses))
        return SeasonWire::Failure(detail);
    MatchInfo* info = MatchStartPrepareNext(season, mode, reply.kind, reply.kind);
    MatchSetup* setup = MatchStartSetup(season, reply);
    if (const uint16_t detail = MatchStartFillSides(season, setup, reply, seasonBonuses))
        return SeasonWire::Failure(detail);
    MatchEntry* entry = ScriptNew<MatchEntry>();
    entry->m_EntryKey = reply.kind;
    entry->m_MatchType = reply.kind;
    entry->m_RangeValue = setup->m_StartInning;
    if (!setup->ApplyTo(info))
        return SeasonWire::Failure(1004);
    info->SetEntry(entry);
    return ResultCode::Ok();
}

// --- Resume ------------------------------------------------------------------

// The resume reply as read: the start's fields, the second kind, the
// resumed flag, the stadium and the recorded moment in a fresh entry.
struct MatchResumeReply
{
    MatchStartReply head;
    bool resumed = false;
    int32_t kind2 = 0;
    int32_t stadiumId = 0;
    MatchEntry* entry = nullptr;
};

// A side's recorded values: the int32 extra value, the two bytes.
struct MatchResumeSideValues
{
    int32_t extra = 0;
    int32_t firstByte = 0;
    int32_t secondByte = 0;
};

void MatchResumeSetSide(MatchEntrySide* side, const MatchResumeSideValues& values)
{
    side->m_SideValue = values.extra;
    side->m_FirstByte = values.firstByte;
    side->m_SecondByte = values.secondByte;
}

// The blocks after the cards, into the fresh entry (first side away).
// seasonOrder: the season's item-state order (later blocks first) and its
// tallies; else the league's (earlier blocks first).
void MatchResumeReadBlocks(PacketReader* reader, MatchEntry* entry, int32_t playersSide, bool seasonOrder)
{
    MatchEntrySide* first = entry->m_AwaySide;
    MatchEntrySide* second = entry->m_HomeSide;
    ServerProtocol::ReadLineScores(reader, entry);
    ScriptingListOf<MatchTriple*>* triples = nullptr;
    ServerProtocol::ReadRankedTriples(reader, triples);
    first->m_Triples = triples;
    ServerProtocol::ReadRankedTriples(reader, triples);
    second->m_Triples = triples;
    ScriptingListOf<MatchItemState*>* items = nullptr;
    for (int32_t block = 0; block < 4; ++block)
    {
        ServerProtocol::ReadItemStates(reader, items);
        MatchEntrySide* side = block % 2 == 0 ? first : second;
        const bool later = seasonOrder ? block < 2 : block >= 2;
        (later ? side->m_LaterItems : side->m_EarlierItems) = items;
    }
    for (int32_t sideIndex = 0; sideIndex < 2; ++sideIndex)
    {
        if (playersSide != sideIndex)
            continue;
        ScriptingListOf<PlayerTally*>* tallies = nullptr;
        ServerProtocol::ReadPlayerTallies(reader, tallies);
        (sideIndex == 0 ? first : second)->m_Tallies = tallies;
    }
    MatchEntryRunner runners[3] = {};
    for (MatchEntryRunner& runner : runners)
        ServerProtocol::ReadIntPair(reader, runner);
    entry->m_RunnerOnFirst = runners[0];
    entry->m_RunnerOnSecond = runners[1];
    entry->m_RunnerOnThird = runners[2];
    for (int32_t i = 0; i < MatchEntry::kTrailingInts; ++i)
        (*entry->m_TrailingInts)[i] = reader->ReadInt32();
    MatchValueRowHolder* rows = nullptr;
    ServerProtocol::ReadValueRows(reader, rows);
    entry->m_ValueRows = rows;
    PlayLog* plays = nullptr;
    ServerProtocol::ReadEntryTail(reader, plays);
    entry->m_Plays = plays;
}

MatchResumeReply MatchResumeRead(PacketReader* reader, bool season)
{
    MatchResumeReply reply;
    MatchStartReply& head = reply.head;
    reply.resumed = reader->ReadByte() != 0;
    head.kind = MatchStartReceivedKind(reader->ReadByte());
    reply.kind2 = MatchStartReceivedKind(reader->ReadByte());
    reply.stadiumId = reader->ReadInt32();
    head.ruleValue1 = reader->ReadInt32();
    head.ruleValue2 = reader->ReadInt32();
    head.ruleValue3 = reader->ReadByte();
    head.playersSide = reader->ReadByte();
    if (season)
    {
        head.playerSideValue = reader->ReadInt32();
        head.bonusA = reader->ReadInt32();
        reader->ReadInt32();
        head.bonusB = reader->ReadInt32();
    }
    head.firstTeamId = reader->ReadInt32();
    head.secondTeamId = reader->ReadInt32();
    MatchResumeSideValues first;
    MatchResumeSideValues second;
    first.extra = reader->ReadInt32();
    second.extra = reader->ReadInt32();
    head.firstSideValue = reader->ReadByte();
    head.secondSideValue = reader->ReadByte();
    first.firstByte = reader->ReadByte();
    second.firstByte = reader->ReadByte();
    first.secondByte = reader->ReadByte();
    second.secondByte = reader->ReadByte();
    MatchEntry* entry = ScriptNew<MatchEntry>();
    entry->m_Half = reader->ReadByte();
    entry->m_Inning = reader->ReadByte();
    entry->m_Outs = reader->ReadByte();
    entry->m_Strikes = reader->ReadByte();
    entry->m_Balls = reader->ReadByte();
    if (season)
    {
        ServerProtocol::ReadPlayerCards(reader, head.firstCards);
        ServerProtocol::ReadPlayerCards(reader, head.secondCards);
        ServerProtocol::ReadLeadValue(reader, head.firstLead);
        ServerProtocol::ReadLeadValue(reader, head.secondLead);
    }
    else
    {
        ServerProtocol::ReadPlayerCardsBase(reader, head.firstCards);
        ServerProtocol::ReadPlayerCardsBase(reader, head.secondCards);
    }
    MatchResumeReadBlocks(reader, entry, head.playersSide, season);
    MatchResumeSetSide(entry->m_AwaySide, first);
    MatchResumeSetSide(entry->m_HomeSide, second);
    entry->m_EntryKey = head.kind;
    entry->m_MatchType = reply.kind2;
    entry->m_ResumeAtBat = true;
    reply.entry = entry;
    return reply;
}

// From the ninth inning on: in the bottom half the second (home) side
// leads, or the runs differ with three outs; in the top half the second
// side leads with three outs.
bool MatchResumeDecided(MatchEntry* entry)
{
    if (entry->m_Inning < 9)
        return false;
    const int32_t first = entry->m_AwaySide->TotalRuns();
    const int32_t second = entry->m_HomeSide->TotalRuns();
    const bool threeOuts = entry->m_Outs >= 3;
    if (entry->m_Half == 1)
        return second > first || (first != second && threeOuts);
    return second > first && threeOuts;
}

// A side's cards as the entry's player list (the decided game's result is
// built from it), with the side's team and empty lists where the reply
// brings none.
void MatchResumeCopyCards(MatchEntrySide* side, int32_t teamId, ScriptingListOf<MatchPlayerCard*>* cards)
{
    side->m_TeamKey = teamId;
    if (side->m_Substitutions == nullptr)
        side->m_Substitutions = ScriptListNew<ScriptingObject*>(0);
    if (side->m_BatterCounters == nullptr)
        side->m_BatterCounters = ScriptListNew<MatchEntryCounter*>(0);
    if (side->m_PitcherCounters == nullptr)
        side->m_PitcherCounters = ScriptListNew<MatchEntryCounter*>(0);
    if (side->m_KeyedRecords == nullptr)
        side->m_KeyedRecords = ScriptListNew<MatchEntryKeyedRecord*>(0);
    side->m_Players = ScriptListNew<MatchEntryPlayer*>(cards != nullptr ? ScriptListCount(cards) : 0);
    for (int32_t i = 0; cards != nullptr && i < ScriptListCount(cards); ++i)
    {
        MatchPlayerCard* card = ScriptListGet(cards, i);
        MatchEntryPlayer* player = ScriptNew<MatchEntryPlayer>();
        player->m_InstanceId = card->m_InstanceId;
        player->m_PlayerId = card->m_PlayerId;
        player->m_PositionCode = card->GetByteValue(7);
        player->m_BattingSlot = card->GetByteValue(8);
        player->m_BattingSub = 1;
        player->m_PitchValue = card->GetByteValue(5);
        player->m_PitchCode = card->GetByteValue(6);
        ScriptListAdd(side->m_Players, player);
    }
}

// The resume's steps after reading; setDayState sets the family's day
// state.
ResultCode MatchResumeApply(SeasonState* season, int32_t mode, int32_t subType, MatchResumeReply& reply, bool seasonBonuses, void (*setDayState)(int32_t))
{
    MatchStartReply& head = reply.head;
    MatchInfo* info = MatchStartPrepareNext(season, mode, head.kind, reply.kind2);
    GameModeState::SetWithMatchInfo(info, mode, subType);
    MatchSetup* setup = MatchStartSetup(season, head);
    setup->m_StadiumId = reply.stadiumId;
    setup->m_RuleFlag2 = reply.resumed;
    if (const uint16_t detail = MatchStartFillSides(season, setup, head, seasonBonuses))
        return SeasonWire::Failure(detail);
    MatchEntry* entry = reply.entry;
    entry->m_RangeValue = setup->m_StartInning;
    if (!setup->ApplyTo(info))
        return SeasonWire::Failure(1004);
    info->SetEntry(entry);
    if (!MatchResumeDecided(entry) || season->get_ProgressStep() == kMatchStartFinishedStage)
        return ResultCode::Ok();
    MatchResumeCopyCards(entry->m_AwaySide, head.firstTeamId, head.firstCards);
    MatchResumeCopyCards(entry->m_HomeSide, head.secondTeamId, head.secondCards);
    if (info->m_Result == nullptr)
        info->m_Result = ScriptNew<MatchResult>();
    if (!entry->FillResult(info))
        SeasonWire::Log("ServerProtocol: the decided game {0} has no play log", {setup->m_FirstValue});
    setDayState(kMatchStartDecidedDayState);
    return SeasonWire::Failure(1005);
}

ResultCode MatchStartSeasonReply(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    const ResultCode result = ServerProtocol::ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    MatchStartReply reply = MatchStartRead(reader, true);
    SeasonState* season = ScriptNotNull(ScriptNotNull(ServerProtocol::GetSeasons())->get_Season());
    const ResultCode applied = MatchStartApply(season, kMatchStartSeasonMode, reply, true);
    return applied.IsSuccess() ? result : applied;
}

ResultCode MatchResumeReplyOf(PacketReader* reader, uint16_t requestOpcode, bool season)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    const ResultCode result = ServerProtocol::ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    MatchResumeReply reply = MatchResumeRead(reader, season);
    ResultCode applied;
    if (season)
        applied = MatchResumeApply(ScriptNotNull(ScriptNotNull(ServerProtocol::GetSeasons())->get_Season()), kMatchStartSeasonMode, kMatchStartSeasonSubType, reply, true,
                                   [](int32_t state) { ScriptNotNull(ServerProtocol::GetSeasons())->SetSeasonStageB(state); });
    else
        applied = MatchResumeApply(ScriptNotNull(LeagueModeState::get_Instance()->get_Season()), kMatchStartLeagueMode, kMatchStartLeagueSubType, reply, false,
                                   [](int32_t state) { LeagueModeState::get_Instance()->SetSeasonDayState(state); });
    return applied.IsSuccess() ? result : applied;
}

ResultCode MatchStartLeagueReply(PacketReader* reader, uint16_t opcode)
{
    ServerProtocol::EndReply(1, opcode, true);
    const ResultCode result = ServerProtocol::ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    MatchStartReply reply = MatchStartRead(reader, false);
    SeasonState* season = ScriptNotNull(LeagueModeState::get_Instance()->get_Season());
    const ResultCode applied = MatchStartApply(season, kMatchStartLeagueMode, reply, false);
    return applied.IsSuccess() ? result : applied;
}
}  // namespace

ResultCode ServerProtocol::ParseSeasonGameStartReply(PacketReader* reader)
{
    return MatchStartSeasonReply(reader, kMatchStartSeasonRequest);
}

ResultCode ServerProtocol::ParseSeasonPostseasonGameStartReply(PacketReader* reader)
{
    return MatchStartSeasonReply(reader, kMatchStartSeasonPostseasonRequest);
}

void ServerProtocol::ApplySeasonCardBonuses(int32_t teamId, ScriptingListOf<MatchPlayerCard*>* cards)
{
    SeasonHolder* holder = GetSeasons();
    SeasonState* season = holder != nullptr ? holder->get_Season() : nullptr;
    SeasonBonuses* bonuses = season != nullptr ? season->m_Bonuses : nullptr;
    if (bonuses == nullptr || cards == nullptr)
        return;
    const int32_t seasonTypeId = season->get_SeasonTypeId();
    for (int32_t i = 0; i < ScriptListCount(cards); ++i)
    {
        MatchPlayerCard* card = ScriptListGet(cards, i);
        int32_t sums[SeasonBonuses::kValueCount] = {};
        if (card == nullptr || !bonuses->SumPlayerBonuses(seasonTypeId, teamId, card->m_PlayerId, sums))
            continue;
        card->SetValueSet(4, sums, SeasonBonuses::kValueCount, card->m_ClassValue);
        PlayerRow* row = PlayerTable::GetRow(card->m_PlayerId);
        SeasonBonusValues* playerClass = row != nullptr ? bonuses->FindClass(row->m_GroupCode) : nullptr;
        if (playerClass != nullptr)
            card->SetValueSet(3, playerClass->m_Values->Begin(), SeasonBonuses::kValueCount, playerClass->m_ClassValue);
    }
}

void ServerProtocol::BuildRecentGames(int32_t teamId, ScriptingListOf<RecentGameResult*>* list)
{
    SeasonHolder* holder = GetSeasons();
    SeasonState* season = holder != nullptr ? holder->get_Season() : nullptr;
    if (season == nullptr || list == nullptr)
        return;
    const int32_t phase = season->get_Phase();
    LeagueStage* stage = season->m_LeagueStage;
    GameSchedule* schedule = phase > 0 && phase < 3 && stage != nullptr ? stage->m_Schedule : nullptr;
    if (schedule == nullptr)
        return;
    ScriptListClear(list);
    const int32_t today = season->get_CurrentDay();
    for (int32_t k = 0; k < kMatchStartRecentDays; ++k)
    {
        const int32_t day = today - kMatchStartRecentDays + k;
        ScheduledGame* game = nullptr;
        if (day <= 0 || !GameSchedule::FindTeamGame(schedule, day, teamId, game) || !game->m_IsPlayed)
            continue;
        RecentGameResult* result = ScriptNew<RecentGameResult>();
        result->m_TeamIdA = game->m_AwayTeamId;
        result->m_TeamIdB = game->m_HomeTeamId;
        result->m_ScoreA = game->m_AwayScore;
        result->m_ScoreB = game->m_HomeScore;
        const bool away = game->m_AwayTeamId == teamId;
        const int32_t own = away ? game->m_AwayScore : game->m_HomeScore;
        const int32_t other = away ? game->m_HomeScore : game->m_AwayScore;
        result->m_Outcome = own > other ? 0 : (own < other ? 1 : 2);
        ScriptListAdd(list, result);
    }
}

ResultCode ServerProtocol::RequestLeagueGameStart(int32_t kind, int32_t gameKey, int32_t itemId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kMatchStartLeague, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(SendingKindCode(kind));
    writer->WriteInt32(gameKey);
    writer->WriteInt32(itemId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestLeaguePostseasonGameStart(int32_t kind, int32_t gameKey, int32_t firstTeamId, int32_t secondTeamId, int32_t itemId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kMatchStartLeaguePostseason, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(SendingKindCode(kind));
    writer->WriteInt32(gameKey);
    writer->WriteInt32(itemId);
    writer->WriteInt32(secondTeamId);
    writer->WriteInt32(firstTeamId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseLeagueGameStartReply(PacketReader* reader)
{
    return MatchStartLeagueReply(reader, kMatchStartLeague);
}

ResultCode ServerProtocol::ParseLeaguePostseasonGameStartReply(PacketReader* reader)
{
    return MatchStartLeagueReply(reader, kMatchStartLeaguePostseason);
}

ResultCode ServerProtocol::ParseSeasonGameResumeReply(PacketReader* reader)
{
    return MatchResumeReplyOf(reader, kMatchStartSeasonResumeRequest, true);
}

ResultCode ServerProtocol::RequestLeagueGameResume()
{
    return SendEmpty(kMatchStartLeagueResume);
}

ResultCode ServerProtocol::ParseLeagueGameResumeReply(PacketReader* reader)
{
    return MatchResumeReplyOf(reader, kMatchStartLeagueResume, false);
}
}  // namespace Game
