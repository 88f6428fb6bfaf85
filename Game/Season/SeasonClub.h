#pragma once
// SeasonClub: one club taking part in a season: its team id, roster, user
// flag, postseason seed, league and division, standing and season sheets.
// SeasonClubList: the season's clubs, found by team id, by seed or as the
// user's club. Server-record code creates the entries and adds them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerStore;
class SeasonTeamStatSheet;
class TeamStanding;

class SeasonClub : public ScriptingObject
{
public:
    // Real club ids are greater than 255.
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    // The club key of the team-table row at creation; 0 without a row.
    NUVEX_MATCH_PROPERTY(int32_t, TeamRowValue)
    NUVEX_MATCH_PROPERTY(PlayerStore*, Roster)
    NUVEX_MATCH_PROPERTY(bool, UserTeam)
    NUVEX_MATCH_PROPERTY(int32_t, Seed)
    // Games played in the current stage.
    NUVEX_MATCH_PROPERTY(int32_t, StageGames)
    NUVEX_MATCH_PROPERTY(int32_t, LeagueId)
    NUVEX_MATCH_PROPERTY(int32_t, DivisionId)
    NUVEX_MATCH_PROPERTY(TeamStanding*, Standing)
    NUVEX_MATCH_PROPERTY(SeasonTeamStatSheet*, SeasonStats)
    NUVEX_MATCH_PROPERTY(SeasonTeamStatSheet*, SecondStats)
    // A TeamTotals record when set.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, AttachmentA)
    // A WinLossRecord when set.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, AttachmentB)

    using ScriptingObject::Construct;
    // The standing (Rank 1, everything else 0), the season sheet with the
    // third list for the user's club, the second sheet without; seed and
    // stage games 0, no attachments.
    void Construct(int32_t teamId, int32_t standingFlag, PlayerStore* roster, int32_t leagueId, int32_t divisionId, bool userTeam);

    int32_t get_Id() { return m_TeamId; }
    SeasonTeamStatSheet* get_Detail() { return m_SeasonStats; }
    // The next starter in a rotation of five (remainder of signed division).
    int32_t StageGamesMod5() { return m_StageGames % 5; }
    // Stage games = the standing's wins + losses + draws.
    void RecountStageGames();
};

class SeasonClubList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<SeasonClub*>*, List)

    // No list until Init.
    void Construct();
    // A list when there is none, then emptied.
    void Init();
    void Clear();
    // Emptied and dropped.
    void Drop();
    int32_t Count();
    // Null for a team id of 0 or below (nothing searched) and without a list.
    SeasonClub* FindById(int32_t teamId);
    SeasonClub* FindBySeed(int32_t seed);
    SeasonClub* FindUserTeam();
    // The entry already listed with the same team id, else the given one
    // after appending it; null for null.
    SeasonClub* AddUnique(SeasonClub* entry);
};
}  // namespace Game
