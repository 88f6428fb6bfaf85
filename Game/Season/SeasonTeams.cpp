#include "Game/Season/SeasonTeams.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/StreakRecord.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/PackedCodeSlots.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/StatTitleBoard.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// Room for a batter and a pitcher line of each of the 18 players a side
// can list.
constexpr int32_t kSeasonTeamsLineCapacity = 36;
// A place is kept in four bits.
constexpr int32_t kSeasonTeamsPlaceLimit = 15;
// A streak of a sheet's third list keeps its running length in the low 16
// bits (its best in the high 16). The slot records' list starts with room
// for eight per record of the third list.
constexpr int32_t kSeasonTeamsRunMask = 0xFFFF;
constexpr int32_t kSeasonTeamsSlotRecordsPerExtra = 8;

bool SeasonTeamsHasRow(int32_t teamId)
{
    if (TeamTable::GetRow(teamId) != nullptr)
        return true;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(teamId);
    GameLog::WarningFormat(ScriptingStringNew("SeasonTeams: no team row for team {0}"), args);
    return false;
}

SeasonClub* SeasonTeamsAdd(SeasonState* season, int32_t teamId, bool own, PlayerStore* roster)
{
    SeasonClub* club = MatchNew<SeasonClub>(teamId, own ? 0 : 1, roster, 1, TeamTable::GetGroupValue(teamId), own);
    return ScriptNotNull(season->m_Clubs)->AddUnique(club);
}
}  // namespace

SeasonClub* SeasonTeams::AddTeam(SeasonState* season, int32_t seasonTypeId, int32_t teamId, bool own)
{
    if (!SeasonTeamsHasRow(teamId))
        return nullptr;
    PlayerStore* players = own ? DataHub::get_Instance()->get_Players() : PlayerStore::CreateFromTeamPreset(seasonTypeId, teamId);
    return SeasonTeamsAdd(season, teamId, own, players);
}

SeasonClub* SeasonTeams::AddSeasonTeam(int32_t setId, int32_t teamId, bool isUser)
{
    SeasonHolder* holder = DataHub::get_Instance()->get_Seasons();
    SeasonState* season = holder != nullptr ? holder->get_Season() : nullptr;
    if (season == nullptr)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
        args->Begin()[0] = ScriptBox(teamId);
        GameLog::WarningFormat(ScriptingStringNew("SeasonTeams: no current season for team {0}"), args);
        return nullptr;
    }
    return AddTeam(season, setId, teamId, isUser);
}

SeasonClub* SeasonTeams::AddTeamWithRoster(SeasonState* season, int32_t teamId, bool own, PlayerStore* roster)
{
    if (!SeasonTeamsHasRow(teamId))
        return nullptr;
    SeasonClub* club = SeasonTeamsAdd(season, teamId, own, roster);
    if (club->m_AttachmentA == nullptr)
        club->m_AttachmentA = MatchNew<TeamTotals>(teamId);
    return club;
}

namespace
{
template<class Category>
void SeasonTeamsPackPlaces(ScriptingListOf<Category*>* categories, int32_t playerId, int32_t limit, PackedCodeSlots& slots)
{
    if (categories == nullptr)
        return;
    for (int32_t c = 0; c < categories->m_Size; ++c)
    {
        Category* category = ScriptListGet(categories, c);
        if (category == nullptr)
            continue;
        ScriptingListOf<TitleRankEntry*>* entries = category->get_Entries();
        for (int32_t i = 0; i < ScriptListCount(entries); ++i)
        {
            TitleRankEntry* entry = ScriptListGet(entries, i);
            if (entry == nullptr || entry->m_Line == nullptr || entry->m_Line->m_PlayerId != playerId)
                continue;
            if (entry->m_Rank <= limit)
                slots.Set(category->get_Code(), entry->m_Rank);
            break;
        }
    }
}
}  // namespace

int64_t SeasonTeams::BuildRankSlots(int32_t teamKey, int32_t playerId, int32_t limit)
{
    limit = limit < 0 ? 0 : limit > kSeasonTeamsPlaceLimit ? kSeasonTeamsPlaceLimit : limit;
    SeasonHolder* holder = DataHub::get_Instance()->get_Seasons();
    SeasonState* season = holder != nullptr ? holder->get_Season() : nullptr;
    StatLeaders* leaders = season != nullptr && season->m_Leaders != nullptr ? season->m_Leaders->Find(teamKey) : nullptr;
    StatTitleBoard* board = leaders != nullptr ? leaders->m_TitleBoard : nullptr;
    PackedCodeSlots slots;
    if (board == nullptr)
        return 0;
    SeasonTeamsPackPlaces(board->m_BatterCategories, playerId, limit, slots);
    SeasonTeamsPackPlaces(board->m_PitcherCategories, playerId, limit, slots);
    return slots.get_Word();
}

namespace
{
// The match's entry, made with the match's two ints and attached when it
// has none.
void SeasonTeamsEnsureEntry(MatchInfo* match)
{
    if (match->m_Entry != nullptr)
        return;
    MatchEntry* entry = ScriptNew<MatchEntry>();
    entry->m_EntryKey = match->m_EntryKey;
    entry->m_MatchType = match->m_MatchType;
    match->SetEntry(entry);
}

MatchEntrySide* SeasonTeamsEntrySide(MatchInfo* match, int32_t side)
{
    return side == 0 ? match->m_Entry->m_AwaySide : side == 1 ? match->m_Entry->m_HomeSide : nullptr;
}

StatSheetExtra* SeasonTeamsFindExtra(ScriptingListOf<StatSheetExtra*>* extras, int32_t instanceId)
{
    for (int32_t i = 0; i < ScriptListCount(extras); ++i)
        if (StatSheetExtra* extra = ScriptListGet(extras, i); extra != nullptr && extra->m_InstanceId == instanceId)
            return extra;
    return nullptr;
}

// A running streak's length as the code a slot record carries: the packed
// streak counter a match's streak starts from, the run as both its current
// and its best length.
int32_t SeasonTeamsSlotCode(int32_t run)
{
    return static_cast<int32_t>(StreakCounter(static_cast<uint16_t>(run & kSeasonTeamsRunMask)).m_Value);
}
}  // namespace

bool SeasonTeams::CopyGameSlotsToEntry(MatchInfo* match)
{
    SeasonHolder* holder = DataHub::get_Instance()->get_Seasons();
    SeasonState* season = holder != nullptr ? holder->get_Season() : nullptr;
    if (match == nullptr || season == nullptr || !season->IsRegularPhase())
        return false;
    SeasonClub* club = season->GetCurrentGame();
    TeamInfo* team = match->m_Teams != nullptr ? match->m_Teams->FindUser() : nullptr;
    if (club == nullptr || team == nullptr)
        return false;
    SeasonTeamStatSheet* sheet = club->get_Detail();
    ScriptingListOf<StatSheetExtra*>* extras = sheet != nullptr ? sheet->m_Extras : nullptr;
    if (extras == nullptr)
        return false;
    if (ScriptListCount(extras) == 0)
        return true;
    SeasonTeamsEnsureEntry(match);
    ScriptingListOf<MatchEntryCounter*>* records = ScriptListNew<MatchEntryCounter*>(kSeasonTeamsSlotRecordsPerExtra * ScriptListCount(extras));
    ScriptingArrayOf<PlayerRecord*>* order = team->BuildBattingOrder();
    for (int32_t i = 0; i < order->Length(); ++i)
    {
        PlayerRecord* player = (*order)[i];
        StatSheetExtra* extra = player != nullptr ? SeasonTeamsFindExtra(extras, player->get_InstanceId()) : nullptr;
        if (extra == nullptr)
            continue;
        for (int32_t slot = 0; slot < StreakRecord::kCounterCount; ++slot)
        {
            const int32_t run = extra->Get(slot) & kSeasonTeamsRunMask;
            if (run != 0)
                ScriptListAdd(records, MatchNew<MatchEntryCounter>(extra->m_PlayerId, slot, SeasonTeamsSlotCode(run)));
        }
    }
    if (MatchEntrySide* side = SeasonTeamsEntrySide(match, team->m_Side))
        side->m_ExtraCounters = records;
    return true;
}

bool SeasonTeams::HasSide(MatchInfo* match, int32_t side)
{
    return match != nullptr && match->m_Teams != nullptr && match->m_Teams->FindSide(side) != nullptr;
}

bool SeasonTeams::CopyLineupStatsToEntry(MatchInfo* match, int32_t side)
{
    TeamInfo* team = match != nullptr && match->m_Teams != nullptr ? match->m_Teams->FindSide(side) : nullptr;
    if (team == nullptr)
        return false;
    SeasonHolder* holder = DataHub::get_Instance()->get_Seasons();
    SeasonState* season = holder != nullptr ? holder->get_Season() : nullptr;
    const bool byPlayer = match->m_LookUpPlayerTeams;
    SeasonClub* sideClub = season != nullptr && season->m_Clubs != nullptr ? season->m_Clubs->FindById(team->m_TeamId) : nullptr;
    if (sideClub == nullptr && !byPlayer)
        return byPlayer;
    if (season == nullptr)
        return byPlayer;
    SeasonTeamsEnsureEntry(match);
    ScriptingListOf<StatLineBase*>* lines = ScriptListNew<StatLineBase*>(kSeasonTeamsLineCapacity);
    ScriptingArrayOf<PlayerRecord*>* order = team->BuildBattingOrder();
    for (int32_t i = 0; i < order->Length(); ++i)
    {
        PlayerRecord* player = (*order)[i];
        if (player == nullptr)
            continue;
        SeasonClub* club = sideClub;
        if (byPlayer)
        {
            FindPlayer(season, player->get_InstanceId(), club);
            if (club == nullptr)
                continue;
        }
        else if (club == nullptr)
            break;
        SeasonTeamStatSheet* sheet = club->get_Detail();
        if (sheet == nullptr)
            continue;
        if (BatterStatLine* batter = sheet->FindBatter(player->get_Id()))
            ScriptListAdd(lines, static_cast<StatLineBase*>(batter));
        if (PitcherStatLine* pitcher = sheet->FindPitcher(player->get_Id()))
            ScriptListAdd(lines, static_cast<StatLineBase*>(pitcher));
    }
    if (MatchEntrySide* record = SeasonTeamsEntrySide(match, side))
        record->m_StatLines = lines;
    return true;
}

PlayerRecord* SeasonTeams::FindPlayer(SeasonState* season, int32_t instanceId, SeasonClub*& club)
{
    club = nullptr;
    SeasonClubList* clubs = season->m_Clubs;
    if (clubs == nullptr || clubs->m_List == nullptr)
        return nullptr;
    for (int32_t i = 0; i < ScriptListCount(clubs->m_List); ++i)
    {
        SeasonClub* candidate = ScriptListGet(clubs->m_List, i);
        PlayerRecord* player = candidate->m_Roster != nullptr ? candidate->m_Roster->FindPlayer(instanceId) : nullptr;
        if (player != nullptr)
        {
            club = candidate;
            return player;
        }
    }
    return nullptr;
}
}  // namespace Game
