#include "Game/Season/SeasonClub.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/TeamRowLookups.h"
#include "Game/Season/TeamStanding.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kSeasonClubListCapacity = 16;
}  // namespace

void SeasonClub::Construct(int32_t teamId, int32_t standingFlag, PlayerStore* roster, int32_t leagueId, int32_t divisionId, bool userTeam)
{
    ScriptingObject::Construct();
    m_TeamId = teamId;
    m_TeamRowValue = TeamRowValue::Get(teamId);
    m_Roster = roster;
    m_UserTeam = userTeam;
    m_Seed = 0;
    m_StageGames = 0;
    m_LeagueId = leagueId;
    m_DivisionId = divisionId;
    m_Standing = MatchNew<TeamStanding>(teamId, standingFlag, leagueId, divisionId);
    m_SeasonStats = MatchNew<SeasonTeamStatSheet>(teamId, userTeam);
    m_SecondStats = MatchNew<SeasonTeamStatSheet>(teamId, false);
    m_AttachmentA = nullptr;
    m_AttachmentB = nullptr;
}

void SeasonClub::RecountStageGames()
{
    m_StageGames = ScriptNotNull(m_Standing)->GamesPlayed();
}

void SeasonClubList::Construct()
{
    ScriptingObject::Construct();
    m_List = nullptr;
}

void SeasonClubList::Init()
{
    if (m_List == nullptr)
        m_List = ScriptListNew<SeasonClub*>(kSeasonClubListCapacity);
    ScriptListClear(m_List);
}

void SeasonClubList::Clear()
{
    if (m_List != nullptr)
        ScriptListClear(m_List);
}

void SeasonClubList::Drop()
{
    Clear();
    m_List = nullptr;
}

int32_t SeasonClubList::Count()
{
    return m_List != nullptr ? ScriptListCount(m_List) : 0;
}

SeasonClub* SeasonClubList::FindById(int32_t teamId)
{
    if (teamId <= 0)
        return nullptr;
    for (int32_t i = 0; i < Count(); ++i)
    {
        SeasonClub* club = ScriptListGet(m_List, i);
        if (club->m_TeamId == teamId)
            return club;
    }
    return nullptr;
}

SeasonClub* SeasonClubList::FindBySeed(int32_t seed)
{
    for (int32_t i = 0; i < Count(); ++i)
    {
        SeasonClub* club = ScriptListGet(m_List, i);
        if (club->m_Seed == seed)
            return club;
    }
    return nullptr;
}

SeasonClub* SeasonClubList::FindUserTeam()
{
    for (int32_t i = 0; i < Count(); ++i)
    {
        SeasonClub* club = ScriptListGet(m_List, i);
        if (club->m_UserTeam)
            return club;
    }
    return nullptr;
}

SeasonClub* SeasonClubList::AddUnique(SeasonClub* entry)
{
    if (entry == nullptr)
        return nullptr;
    ScriptNotNull(m_List);
    for (int32_t i = 0; i < Count(); ++i)
    {
        SeasonClub* club = ScriptListGet(m_List, i);
        if (club->m_TeamId == entry->m_TeamId)
            return club;
    }
    ScriptListAdd(m_List, entry);
    return entry;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonClub, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonClub");
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_TeamRowValue);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_Roster);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_UserTeam);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_Seed);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_StageGames);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_LeagueId);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_DivisionId);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_Standing);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_SeasonStats);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_SecondStats);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_AttachmentA);
NUVEX_SCRIPT_FIELD(Game::SeasonClub, m_AttachmentB);
NUVEX_SCRIPT_METHOD(Game::SeasonClub, get_Id);
NUVEX_SCRIPT_METHOD(Game::SeasonClub, get_Detail);
NUVEX_SCRIPT_METHOD(Game::SeasonClub, StageGamesMod5);
NUVEX_SCRIPT_METHOD(Game::SeasonClub, RecountStageGames);
NUVEX_SCRIPT_LIST(Game::SeasonClub*);
NUVEX_SCRIPT_CLASS(Game::SeasonClubList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonClubList");
NUVEX_SCRIPT_FIELD(Game::SeasonClubList, m_List);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, Init);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, Clear);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, Drop);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, Count);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, FindById);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, FindBySeed);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, FindUserTeam);
NUVEX_SCRIPT_METHOD(Game::SeasonClubList, AddUnique);
