#pragma once
// The set-up of a ranked match as its set-up replies describe it: the
// match set-up with each side's team record (RankedTeamRecord: who owns
// the side, its look, its player cards and the bonuses laid on them) and
// the three values and two pairing lists the ranked replies add. The
// replies keep it in the match store (MatchStore::m_LastSetup) after they
// applied it to the store's match.
//
// A side's line-up comes from its player cards (CardsToLineup) or, for the
// user's own side of an async match start, from the club's first team.
// The cards' byte values as a line-up entry takes them: 1 stamina, 2
// condition, 3 form code, 4 not kept, 5 pitcher position, 6 pitching slot,
// 7 batter position, 8 batting order (orders of 255 are "none"); the
// card's value is the entry's progress value and its growth values the
// entry's trained group. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchSetup.h"

namespace Game
{
class LeagueTeam;
class MatchInfo;
class MatchPairing;
class MatchPlayerCard;
class TeamInfo;

class RankedTeamRecord : public ScriptingObject
{
public:
    int32_t m_UserId;
    int32_t m_IconId;
    int32_t m_TeamId;
    ScriptingStringPtr m_Name;
    bool m_IsUser;
    int32_t m_FlagValue;
    int32_t m_LookValue;
    int32_t m_ByteValue;
    int32_t m_Rank;
    int32_t m_Points;
    int32_t m_TeamValue;   // the user's own team value (async match start)
    int32_t m_BonusA;
    int32_t m_BonusB;
    int32_t m_LeadValue;
    ScriptingListOf<MatchPlayerCard*>* m_Cards;

    void Construct();
    // A look value of 0 takes the look of the team's row (0 without a row).
    void ApplyLookRule();
    // The lead value, then bonus effects A and B, laid on the cards.
    void ApplyBonuses();
    // The set-up line-up of the record: owner, icon, team, name, user flag,
    // flag value and look, with the given entries (starter slot 0).
    TeamLineup* ToLineup(ScriptingListOf<LineupPlayerEntry*>* entries);
    // The ranked card of the record (user id, team id, icon id, name, Flag
    // from the byte value), the player the side's team marks (its starting
    // pitcher; none without a team) and the grade of mode 4.
    LeagueTeam* ToCard(TeamInfo* team);
};

class RankedMatchSetup : public MatchSetup
{
public:
    // The set-up's leading, second and third values: the games played of
    // the async mode, the store's ranked value and 0.
    int32_t m_GamesPlayed;
    int32_t m_RankedValue;
    int32_t m_ZeroValue;
    RankedTeamRecord* m_Home;
    RankedTeamRecord* m_Away;
    ScriptingListOf<MatchPairing*>* m_FirstPairings;
    ScriptingListOf<MatchPairing*>* m_SecondPairings;

    void Construct();
    // The range pair of the first value-range row (the start inning and
    // the inning count); unchanged without a row.
    void TakeRangeOfFirstRow();
    // The same for any set-up (the season's and the league's match starts).
    static void TakeRangeOfFirstRow(MatchSetup* setup);

    // One line-up entry per card, in card order. A card with season bonus
    // values (value set 4) gives them to the entry's value group 4.
    static ScriptingListOf<LineupPlayerEntry*>* CardsToLineup(ScriptingListOf<MatchPlayerCard*>* cards);
};
}  // namespace Game
