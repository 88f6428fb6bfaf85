#pragma once
// Matchday: the games of the current season day, one slot each. The day
// prepares the season's next match description (the user's game first, then
// the other unplayed games in slot order), takes each finished match back
// into its slot and, once every slot is played, writes the scores into the
// schedule and the results into the clubs' standings, season sheets and
// head-to-head records. It also lists the day's box-score lines for the
// server and for the local database.
//
// Failures answer false after a log line. ApplyResults is not atomic: the
// slots before a failing one keep what was written.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class GameSlot;
class MatchInfo;
class PitcherStatLine;
class ScheduledGame;
class SeasonClubList;
class SeasonSettings;
class StandingsGroupList;

class Matchday : public ScriptingObject
{
public:
    // The day was replaced by one open pairing.
    NUVEX_MATCH_PROPERTY(bool, IsOpenPairingDay)
    // 0 when reset.
    NUVEX_MATCH_PROPERTY(int32_t, Day)
    // Null after Reset until Init.
    NUVEX_MATCH_PROPERTY(ScriptingListOf<GameSlot*>*, Slots)
    // The stat line of the last taken-back match's best performer; null
    // when none.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, BestLine)

    using ScriptingObject::Construct;
    // Init with a capacity above 0; no slot list otherwise.
    void Construct(int32_t capacity);
    void Init(int32_t capacity);
    // Only a matchday with a slot list: emptied, then no list, day 0.
    void Reset();
    int32_t get_DayIndex() { return m_Day - 1; }

    // The first game value of 1 or more, walking the slots; 0 when none.
    int32_t GetStageValueA();
    int32_t GetStageValueB();
    bool IsBelowStageValueA(int32_t value) { return value < GetStageValueA(); }
    bool IsBelowStageValueB(int32_t value) { return value < GetStageValueB(); }
    // False without slots or with a slot not played.
    bool AllPlayed();

    // A slot for every game of the list on that day; whether there is one.
    bool Setup(int32_t day, ScriptingListOf<ScheduledGame*>* games);
    // Setup; while the counter is below the day's second stage value the
    // day becomes one open pairing of the two placeholder teams.
    bool SetupOrOpen(int32_t day, ScriptingListOf<ScheduledGame*>* games, int32_t counter);
    // Walks the slots: each played result into its game (stops with false
    // at an unplayed slot); with updateStandings, standings, season sheets,
    // attachments and head-to-head records (an open-pairing day stops after
    // its first slot); without, the second sheets only.
    bool ApplyResults(SeasonClubList* teams, bool updateStandings);

    GameSlot* FindSlotByCode(int32_t code);
    GameSlot* FindSlotByTeam(int32_t teamId);
    GameSlot* FirstUnplayedSlot();

    // The next game's description: the user's game unless played, else the
    // first unplayed one; its code, the home team's stadium and the season
    // flag in the rules; side 1 (home) then side 0 (away) from the clubs'
    // rosters.
    bool PrepareMatch(MatchInfo* info, SeasonSettings* settings, SeasonClubList* teams);
    // A finished match back into its slot, checked against the slot's teams;
    // the match description's result and teams are then cleared. With
    // pickBest and a scorer (an ICandidateScorer), the match's best performer
    // (TeamCandidatePool::BestOfResult) becomes BestLine; otherwise BestLine
    // is left as it was.
    bool ApplyFinishedMatch(MatchInfo* info, bool pickBest, ScriptingObject* scorer);

    // The lines of the played games without the user's team: home side
    // then away side, batters then pitchers. Whether both lists hold any.
    bool CollectOtherGameLines(ScriptingListOf<BatterStatLine*>*& batterLines, ScriptingListOf<PitcherStatLine*>*& pitcherLines);
    // The user side's lines of the played user-team games.
    bool CollectUserGameLines(ScriptingListOf<BatterStatLine*>*& batterLines, ScriptingListOf<PitcherStatLine*>*& pitcherLines);

    // Every standings group re-ranked; true.
    static bool RefreshStandings(StandingsGroupList* groups);
};
}  // namespace Game
