#include "Game/Season/TeamStanding.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void TeamStanding::Construct(int32_t teamId, int32_t standingFlag, int32_t leagueId, int32_t divisionId)
{
    ScriptingObject::Construct();
    m_TeamId = teamId;
    m_StandingFlag = standingFlag;
    m_LeagueId = leagueId;
    m_DivisionId = divisionId;
    m_Wins = 0;
    m_Losses = 0;
    m_Draws = 0;
    m_Streak = 0;
    m_WinPct = 0.0f;
    m_Rank = 1;
    m_PreviousRank = 0;
    m_GamesBehind = 0.0f;
}

void TeamStanding::AddResult(int32_t runDifference)
{
    if (runDifference > 0)
    {
        m_Streak = (m_Streak < 0 ? 0 : m_Streak) + 1;
        ++m_Wins;
    }
    else if (runDifference < 0)
    {
        m_Streak = (m_Streak > 0 ? 0 : m_Streak) - 1;
        ++m_Losses;
    }
    else
    {
        ++m_Draws;
        m_Streak = 0;
    }
    RecomputeWinPct();
}

void TeamStanding::RecomputeWinPct()
{
    const int32_t decided = m_Wins + m_Losses;
    m_WinPct = decided >= 1 ? static_cast<float>(m_Wins) / static_cast<float>(decided) : 0.0f;
}

void TeamStanding::SetRank(TeamStanding* leader, int32_t rank)
{
    m_PreviousRank = m_Rank;
    m_Rank = rank;
    UpdateGamesBehind(leader);
}

float TeamStanding::UpdateGamesBehind(TeamStanding* leader)
{
    ScriptNotNull(leader);
    const int32_t difference = (leader->m_Wins - m_Wins) + (m_Losses - leader->m_Losses);
    m_GamesBehind = static_cast<float>(difference) * 0.5f;
    return m_GamesBehind;
}

int32_t TeamStanding::CompareStandings(TeamStanding* a, TeamStanding* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    if (a->m_WinPct != b->m_WinPct)
        return a->m_WinPct > b->m_WinPct ? -1 : 1;
    if (a->m_Wins != b->m_Wins)
        return a->m_Wins > b->m_Wins ? -1 : 1;
    if (a->m_Losses != b->m_Losses)
        return a->m_Losses < b->m_Losses ? -1 : 1;
    return 0;
}

int32_t TeamStanding::CompareStandingsFull(TeamStanding* a, TeamStanding* b)
{
    if (int32_t order = CompareStandings(a, b))
        return order;
    if (a->m_StandingFlag != b->m_StandingFlag)
        return a->m_StandingFlag < b->m_StandingFlag ? -1 : 1;
    if (a->m_TeamId != b->m_TeamId)
        return a->m_TeamId > b->m_TeamId ? -1 : 1;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamStanding, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamStanding");
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_StandingFlag);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_LeagueId);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_DivisionId);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_Wins);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_Losses);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_Draws);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_Streak);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_WinPct);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_Rank);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_PreviousRank);
NUVEX_SCRIPT_FIELD(Game::TeamStanding, m_GamesBehind);
NUVEX_SCRIPT_METHOD(Game::TeamStanding, GamesPlayed);
NUVEX_SCRIPT_METHOD(Game::TeamStanding, AddResult);
NUVEX_SCRIPT_METHOD(Game::TeamStanding, SetRank);
NUVEX_SCRIPT_METHOD(Game::TeamStanding, UpdateGamesBehind);
NUVEX_SCRIPT_METHOD(Game::TeamStanding, CompareStandings);
NUVEX_SCRIPT_METHOD(Game::TeamStanding, CompareStandingsFull);
NUVEX_SCRIPT_LIST(Game::TeamStanding*);
