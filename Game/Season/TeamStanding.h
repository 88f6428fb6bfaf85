#pragma once
// TeamStanding: a club's won-lost-drawn record with its streak, winning
// percentage and place in its standings group.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class TeamStanding : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    // The creator's second value; the last tie-break key, ascending (the
    // season set-up gives the user's club 0, every other club 1).
    NUVEX_MATCH_PROPERTY(int32_t, StandingFlag)
    NUVEX_MATCH_PROPERTY(int32_t, LeagueId)
    NUVEX_MATCH_PROPERTY(int32_t, DivisionId)
    NUVEX_MATCH_PROPERTY(int32_t, Wins)
    NUVEX_MATCH_PROPERTY(int32_t, Losses)
    NUVEX_MATCH_PROPERTY(int32_t, Draws)
    // +n: n wins in a row; -n: n losses in a row; 0 after a draw.
    NUVEX_MATCH_PROPERTY(int32_t, Streak)
    // Wins / (wins + losses); 0 without a decided game. Draws do not count.
    NUVEX_MATCH_PROPERTY(float, WinPct)
    // 1 at creation; -1 for a club without games after a ranking.
    NUVEX_MATCH_PROPERTY(int32_t, Rank)
    NUVEX_MATCH_PROPERTY(int32_t, PreviousRank)
    NUVEX_MATCH_PROPERTY(float, GamesBehind)

    using ScriptingObject::Construct;
    void Construct(int32_t teamId, int32_t standingFlag, int32_t leagueId, int32_t divisionId);

    int32_t GamesPlayed() { return m_Wins + m_Losses + m_Draws; }
    // A positive difference is a win, a negative one a loss, 0 a draw; the
    // streak and the percentage follow.
    void AddResult(int32_t runDifference);
    // PreviousRank takes the rank, then the rank and the games behind the
    // leader are set.
    void SetRank(TeamStanding* leader, int32_t rank);
    // ((leader's wins - wins) + (losses - leader's losses)) / 2, stored and
    // answered; negative for a club ahead of the given leader.
    float UpdateGamesBehind(TeamStanding* leader);

    // Standings order: higher percentage, more wins, fewer losses first.
    static int32_t CompareStandings(TeamStanding* a, TeamStanding* b);
    // The same, then the lower standing flag, then the higher team id.
    static int32_t CompareStandingsFull(TeamStanding* a, TeamStanding* b);

private:
    void RecomputeWinPct();
};
}  // namespace Game
