#include "Game/Season/SeasonTeams.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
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
