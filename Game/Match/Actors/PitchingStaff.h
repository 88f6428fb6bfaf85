#pragma once
// PitchingStaff: the match statistics (PlayerMatchStats) of one side's
// players with the side's marks (the user-side mark, team key and team id),
// the side's runs totals and the save requirement of the side's save
// candidate. A runtime player's entry is the object his MatchPlayer points
// to.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerMatchStats;
class ScoreTotals;
class MatchTeam;
class MatchPlayer;

class PitchingStaff : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, SideMark)
    NUVEX_MATCH_PROPERTY(int32_t, TeamKey)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayerMatchStats*>*, Records)
    NUVEX_MATCH_PROPERTY(ScoreTotals*, Totals)
    NUVEX_MATCH_PROPERTY(int32_t, SaveRequirement)

    void Construct();
    // Takes the side's marks from its TeamInfo and the totals, and creates
    // the stats of every player of the side that has none (the roster of the
    // TeamInfo, the batting order and the pitcher of the team). A runtime
    // player's stats are his MatchPlayer's: the ones he has are taken into
    // the list, new ones are stored in him.
    void Init(MatchTeam* side, ScoreTotals* totals);
    // Every record cleared, then each batting-order player registered as
    // batter in his slot (appearance 1) and the side's pitcher as first
    // pitcher.
    void ReInit(MatchTeam* side);
    // Every record cleared and the save requirement 0.
    void Reset();
    // Marks and totals dropped, every record cleared, the list dropped.
    void Release();

    // The highest appearance order among the pitchers (pitchers used).
    int32_t Count();
    // The record that appeared n-th as pitcher, or null.
    PlayerMatchStats* ByOrder(int32_t n);
    // The record of a player id (null for an id of 0 or less, or unknown).
    PlayerMatchStats* Find(int32_t playerId);
    bool Contains(PlayerMatchStats* record);
    // The record of the player, created when the side has none for him.
    PlayerMatchStats* Ensure(int32_t instanceId, int32_t playerId);
    // The runtime player's stats, made one with his entry in the list: his
    // own (taken into the list in place of an entry with his id) or, when he
    // has none, the entry of his id (created when missing) stored in him.
    // Null for no player or a player id of 0 or less.
    PlayerMatchStats* EnsureFor(MatchPlayer* player);
    // The end of the match for the pitchers, the starter first: a starter
    // who pitched alone gets a complete game; a starter with 18 outs or more
    // and 3 earned runs or fewer a quality start.
    void EndOfMatch();
    // An independent copy: own totals and own copies of every record.
    PitchingStaff* Copy();
};
}  // namespace Game
