#pragma once
// MatchTeamBuilder: the knockout event of the season's sluggers: a
// tournament of three rounds (eight seats, seven games) filled from the
// bracket table and a StatLineSelection, whose current game gives the two
// sides of the next match, the user's entrant on side 0.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchInfo;
class PlayerRecord;
class StatLineSelection;
class Tournament;
class TournamentEntrantList;
class TournamentMatchup;
class TournamentMatchupList;
class TournamentState;

class MatchTeamBuilder : public ScriptingObject
{
public:
    static constexpr int32_t kRounds = 3;

    NUVEX_MATCH_PROPERTY(Tournament*, Bracket)

    // A new tournament of three rounds.
    void Construct();
    TournamentState* get_BracketState();
    TournamentMatchupList* get_BracketGames();
    TournamentEntrantList* get_BracketEntrants();

    // The state's status, round (stored as round + 1), flag (flag > 0) and
    // value.
    void SetState(int32_t value, int32_t round, int32_t flag, int32_t extra);
    void SetStateValue(int32_t value);
    // One game per bracket table row; false without rows.
    bool LoadGames();
    // A new entrant, placed in the first-round game of its seat; whether a
    // game took it.
    bool AddEntrant(PlayerRecord* player, int32_t seat, int32_t teamId, bool isUserTeam);
    // Seats 1, 2, ... in the selection's order: the user's club's players
    // copied from the user's roster store (a new record when missing there),
    // every other a new record of the line's player. True.
    bool AddSelection(StatLineSelection* selection, int32_t userTeamId);

    bool IsRoundComplete();
    // The current round's winners into the next round; false while a game
    // of the round is undecided.
    bool AdvanceRound();
    // The user's game of the current round, or null.
    TournamentMatchup* GetCurrentGame();
    ScriptingListOf<TournamentMatchup*>* GetRoundGames(bool leaveOutMarked);
    // The current game's user side on side 0, the other on side 1; nothing
    // without a current game or without the user in it.
    void ApplyToMatch(MatchInfo* matchInfo);

    // Always false: the int 0 and a float drawn from 120 to 150 (both
    // reachable).
    static bool GetRandomPair(int32_t first, int32_t second, int32_t& intValue, float& floatValue);
};
}  // namespace Game
