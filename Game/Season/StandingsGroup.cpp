#include "Game/Season/StandingsGroup.h"
#include <algorithm>
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/TeamStanding.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void StandingsGroup::Construct(int32_t leagueId, int32_t divisionId, int32_t capacity)
{
    ScriptingObject::Construct();
    m_LeagueId = leagueId;
    m_DivisionId = divisionId;
    m_Table = ScriptListNew<TeamStanding*>(std::max(5, capacity));
}

int32_t StandingsGroup::Count()
{
    return ScriptListCount(m_Table);
}

void StandingsGroup::Add(TeamStanding* standing)
{
    ScriptListAdd(m_Table, standing);
}

bool StandingsGroup::Refresh()
{
    const int32_t count = Count();
    if (count == 0)
        return false;
    ScriptListSort(m_Table, &TeamStanding::CompareStandingsFull);
    TeamStanding* leader = ScriptListGet(m_Table, 0);
    int32_t position = 0;
    int32_t currentRank = 0;
    float lastPct = -1.0f;
    int32_t lastWins = 0;
    int32_t lastLosses = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        TeamStanding* standing = ScriptListGet(m_Table, i);
        standing->m_PreviousRank = standing->m_Rank;
        if (standing->GamesPlayed() <= 0)
        {
            standing->m_Rank = -1;
            continue;
        }
        ++position;
        if (standing->m_WinPct != lastPct || standing->m_Wins != lastWins || standing->m_Losses != lastLosses)
        {
            currentRank = position;
            lastPct = standing->m_WinPct;
            lastWins = standing->m_Wins;
            lastLosses = standing->m_Losses;
        }
        standing->m_Rank = currentRank;
    }
    for (int32_t i = 0; i < count; ++i)
        ScriptListGet(m_Table, i)->UpdateGamesBehind(leader);
    return true;
}

void StandingsGroupList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Groups = ScriptListNew<StandingsGroup*>(std::max(1, capacity));
}

void StandingsGroupList::Clear()
{
    ScriptListClear(m_Groups);
}

StandingsGroup* StandingsGroupList::FindGroup(int32_t leagueId, int32_t divisionId)
{
    const int32_t count = ScriptListCount(m_Groups);
    for (int32_t i = 0; i < count; ++i)
    {
        StandingsGroup* group = ScriptListGet(m_Groups, i);
        if (group->Matches(leagueId, divisionId))
            return group;
    }
    return nullptr;
}

void StandingsGroupList::AddStanding(TeamStanding* standing, int32_t capacityHint, bool byDivision)
{
    ScriptNotNull(standing);
    StandingsGroup* group = FindGroup(standing->m_LeagueId, standing->m_DivisionId);
    if (group == nullptr)
    {
        group = MatchNew<StandingsGroup>(standing->m_LeagueId, byDivision ? standing->m_DivisionId : 0, std::max(5, capacityHint));
        ScriptListAdd(m_Groups, group);
    }
    group->Add(standing);
}

void StandingsGroupList::RefreshAll()
{
    const int32_t count = ScriptListCount(m_Groups);
    for (int32_t i = 0; i < count; ++i)
        ScriptListGet(m_Groups, i)->Refresh();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StandingsGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StandingsGroup");
NUVEX_SCRIPT_FIELD(Game::StandingsGroup, m_LeagueId);
NUVEX_SCRIPT_FIELD(Game::StandingsGroup, m_DivisionId);
NUVEX_SCRIPT_FIELD(Game::StandingsGroup, m_Table);
NUVEX_SCRIPT_METHOD(Game::StandingsGroup, Count);
NUVEX_SCRIPT_METHOD(Game::StandingsGroup, Add);
NUVEX_SCRIPT_METHOD(Game::StandingsGroup, Refresh);
NUVEX_SCRIPT_LIST(Game::StandingsGroup*);
NUVEX_SCRIPT_CLASS(Game::StandingsGroupList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StandingsGroupList");
NUVEX_SCRIPT_FIELD(Game::StandingsGroupList, m_Groups);
NUVEX_SCRIPT_METHOD(Game::StandingsGroupList, Clear);
NUVEX_SCRIPT_METHOD(Game::StandingsGroupList, FindGroup);
NUVEX_SCRIPT_METHOD(Game::StandingsGroupList, AddStanding);
NUVEX_SCRIPT_METHOD(Game::StandingsGroupList, RefreshAll);
