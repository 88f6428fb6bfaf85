#pragma once
// StandingsGroup: the standings of one league, or of one division of it,
// sorted and ranked on refresh. StandingsGroupList: a season's groups, which
// the standings tables show.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class TeamStanding;

class StandingsGroup : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, LeagueId)
    // 0: every division of the league.
    NUVEX_MATCH_PROPERTY(int32_t, DivisionId)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<TeamStanding*>*, Table)

    using ScriptingObject::Construct;
    // A table of capacity max(5, capacity).
    void Construct(int32_t leagueId, int32_t divisionId, int32_t capacity);
    int32_t Count();
    void Add(TeamStanding* standing);
    // Whether the group takes a standing of that league and division.
    bool Matches(int32_t leagueId, int32_t divisionId) { return m_LeagueId == leagueId && (m_DivisionId == 0 || m_DivisionId == divisionId); }
    // Sorts the table in standings order (fully tied clubs: the lower
    // standing flag, then the higher team id first) and ranks it: tied
    // clubs (percentage, wins and losses) share a rank, the next club's rank
    // is its position; a club without games gets -1 and no position. Every
    // club's games behind are measured from the first. False for an empty
    // table.
    bool Refresh();
};

class StandingsGroupList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<StandingsGroup*>*, Groups)

    using ScriptingObject::Construct;
    // A list of capacity max(1, capacity).
    void Construct(int32_t capacity);
    void Clear();
    // The first group of the league whose division is 0 or equal, or null.
    StandingsGroup* FindGroup(int32_t leagueId, int32_t divisionId);
    // Into the standing's group; a missing one is appended first (its
    // division the standing's with byDivision, else 0; capacity
    // max(5, capacityHint)).
    void AddStanding(TeamStanding* standing, int32_t capacityHint, bool byDivision);
    // Every group refreshed in list order.
    void RefreshAll();
};
}  // namespace Game
