#pragma once
// SeasonTeams: the server-fed season's club entries: a club added from the
// team table (the user's own store for the user's club, the season type's
// preset roster for the others) and a player found among the clubs'
// rosters. Every operation needs an initialised season state.
#include <cstdint>

namespace Game
{
class MatchInfo;
class PlayerRecord;
class PlayerStore;
class SeasonClub;
class SeasonState;

class SeasonTeams
{
public:
    // A new club entry of the team (standing flag 0 for the user's club, 1
    // for the others; league 1; division the team's club group value) added
    // to the season's clubs. Null, and a log naming the team, when the team
    // table has no row.
    static SeasonClub* AddTeam(SeasonState* season, int32_t seasonTypeId, int32_t teamId, bool own);
    // AddTeam on the current season (the data hub's season state): the
    // user's own store for the user's team, the set's preset roster for the
    // others. Null without a current season (and then logged) or without a
    // team row.
    static SeasonClub* AddSeasonTeam(int32_t setId, int32_t teamId, bool isUser);
    // The same with the given roster (the league's clubs start with an
    // empty store the server fills) and an empty team totals record.
    static SeasonClub* AddTeamWithRoster(SeasonState* season, int32_t teamId, bool own, PlayerStore* roster);
    // Copies the season stat lines of a side's lineup into the match entry
    // (made and attached when missing): per player in batting order, its
    // batter line then its pitcher line from the season sheet of its club,
    // lines the sheet lacks skipped. The club is the side's team; when the
    // match looks its players' teams up, each player's own club (a player
    // of no club skipped). False without that side; without a current
    // season or with the side's team outside it, the match's look-up flag.
    // True once stored (side 0 the away record, 1 the home record).
    static bool CopyLineupStatsToEntry(MatchInfo* match, int32_t side);
    // Carries the user's running streaks into the match entry (made and
    // attached when missing) during the regular season: for each player of
    // the user's side, in batting order, every streak of his record in the
    // third list of the user club's season sheet (found by instance id) that
    // is running (a non-zero low 16 bits) becomes a slot record (player id,
    // streak index, the run as a streak code), stored as the extra counters
    // of the user side's entry record. False without a current season in
    // the regular season, its user club, a user side or the sheet's third
    // list; true, with nothing made or stored, for an empty third list.
    static bool CopyGameSlotsToEntry(MatchInfo* match);
    // The player's places in the title categories of the current season's
    // leaders of the team key (league), packed: every category place of the
    // player at most the limit (clamped to 0 to 15) in its code's slot. 0
    // without a current season, leaders of that key or a placed line.
    static int64_t BuildRankSlots(int32_t teamKey, int32_t playerId, int32_t limit);
    // Whether the match has a team on that side.
    static bool HasSide(MatchInfo* match, int32_t side);
    // The first club whose roster holds the player instance, with the
    // player; null (club null) when no club holds it.
    static PlayerRecord* FindPlayer(SeasonState* season, int32_t instanceId, SeasonClub*& club);
};
}  // namespace Game
