#include "Game/Season/SeasonTeams.h"
#include "Game/Core/GameLog.h"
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
    if (match->m_Entry == nullptr)
    {
        MatchEntry* entry = ScriptNew<MatchEntry>();
        entry->m_EntryKey = match->m_EntryKey;
        entry->m_MatchType = match->m_MatchType;
        match->SetEntry(entry);
    }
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
    if (side == 0)
        match->m_Entry->m_AwaySide->m_StatLines = lines;
    else if (side == 1)
        match->m_Entry->m_HomeSide->m_StatLines = lines;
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
