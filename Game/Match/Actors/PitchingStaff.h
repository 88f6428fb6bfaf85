#pragma once
// PitchingStaff: the match statistics (PlayerMatchStats) of one side's
// players with the side's marks (the user-side mark, team key and team id),
// the side's running totals on the scoreboard (hits, errors, walks with hit
// batters) and the save requirement of the side's save candidate. A runtime
// player's entry is the object his MatchPlayer points to; every entry
// belongs to the staff (its Team), which gives it the keys its changes are
// reported under and the totals its plays add to. Only the user's side
// (side mark 1) keeps streaks.
//
// A game: NewGame and RegisterStarters when play starts (ReInit), the
// per-play operations of the entries, EndOfMatch at the end, BuildSheet for
// the result; Release when the match is torn down.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerMatchStats;
class ScoreTotals;
class MatchTeam;
class MatchPlayer;
class PlayerRecord;
class TeamStatSheet;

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
    // The save requirement starts at 0.
    void Init(MatchTeam* side, ScoreTotals* totals);
    // A new entry for a record (PlayerMatchStats::Init), appended.
    PlayerMatchStats* CreateEntry(PlayerRecord* record, bool withStreaks);
    // The totals' hits, errors and walks back to 0 (when there are totals),
    // then every entry's NewGame.
    void NewGame();
    // Every lineup player (batting-order index 0 to 8) as batter in his
    // slot with appearance 1, then the side's pitcher as first pitcher;
    // players without stats are skipped.
    void RegisterStarters(MatchTeam* side);
    // The start of play: save requirement 0, NewGame, RegisterStarters.
    void ReInit(MatchTeam* side);
    // Every record cleared and the save requirement 0.
    void Reset();
    // Marks and totals dropped, every record cleared, the list dropped.
    void Release();

    // The running totals; nothing without totals.
    void AddHits(int32_t amount);
    void AddWalks(int32_t amount);
    void AddErrors(int32_t amount);
    // The totals counted again from the entries: hits and walks (with hit
    // by pitch) and errors of every batter who appeared, errors of every
    // pitcher who pitched. Nothing without totals.
    void RecountTotals();

    // The highest appearance order among the pitchers (pitchers used).
    int32_t Count();
    // The record that appeared n-th as pitcher, or null.
    PlayerMatchStats* ByOrder(int32_t n);
    // The record of a player id (null for an id of 0 or less, or unknown).
    PlayerMatchStats* Find(int32_t playerId);
    PlayerMatchStats* FindByInstanceId(int32_t instanceId);
    // A runtime player's stats: his own, else the entry of his id; null for
    // no player.
    PlayerMatchStats* StatsOf(MatchPlayer* player);
    // The entry that batted in a slot with an appearance number, or null.
    PlayerMatchStats* FindBatter(int32_t slot, int32_t appearance);
    // The highest appearance number in a batting slot (0: nobody batted
    // there; 2 after one substitute).
    int32_t MaxOrderInSlot(int32_t slot);
    bool Contains(PlayerMatchStats* record);
    // The record of the player, created when the side has none for him.
    PlayerMatchStats* Ensure(int32_t instanceId, int32_t playerId);
    // The runtime player's stats, made one with his entry in the list: his
    // own (taken into the list in place of an entry with his id) or, when he
    // has none, the entry of his id (created when missing) stored in him.
    // Null for no player or a player id of 0 or less.
    PlayerMatchStats* EnsureFor(MatchPlayer* player);
    // The end of the game: the starter's decisions (the entry of pitching
    // order 1, when there is one), then every entry's CloseGame.
    void EndOfMatch();
    // The side's sheet (team key, team id, with the streak list on the
    // user's side): a copy of the batting line of every entry that batted,
    // of the pitching line of every entry that pitched, and the streaks of
    // every entry in the game that keeps them.
    TeamStatSheet* BuildSheet();
    // An independent copy: own totals and own copies of every record.
    PitchingStaff* Copy();
};
}  // namespace Game
