#pragma once
// PostseasonBracket: the postseason of a season: the best-of series of
// every round (the round number is the season phase it is played in, 3 to
// 6) and the matchday of the games being played. The season mode fills the
// series from the season's postseason format; the bracket prepares them,
// plays each round's days through its matchday, decides the series and
// moves the winners on to the series of the next round.
//
// Every step answers false after a log line; partial work stays.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class Matchday;
class PostseasonSeries;
class ScheduledGame;
class SeasonState;

class PostseasonBracket : public ScriptingObject
{
public:
    static constexpr int32_t kMatchdaySlots = 4;
    static constexpr int32_t kLastRound = 6;

    NUVEX_MATCH_PROPERTY(bool, Initialised)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PostseasonSeries*>*, Series)
    NUVEX_MATCH_PROPERTY(Matchday*, Matchday)
    // The last scheduled day of the series most recently filled by
    // AdvanceWinners.
    NUVEX_MATCH_PROPERTY(int32_t, LastDay)

    // A new series list and matchday. True.
    bool Init();
    // Every series' schedule released, series and matchday dropped.
    void Dispose();
    int32_t get_CurrentDay();
    // The larger of the matchday's day and LastDay.
    int32_t GetLastDay();

    // The season mode's series; true when there is one.
    bool FillSeries(SeasonState* seasonState);
    bool PrepareAllSeries(SeasonState* seasonState);
    // The winners of the round before into their next series (true past the
    // last round); false at an undecided series or a missing next series.
    bool AdvanceWinners(SeasonState* seasonState, int32_t round);
    // The day's games of the phase's undecided series into the matchday.
    bool PrepareRound(SeasonState* seasonState);
    // Once the day is played: its results into the clubs and every
    // undecided series of the phase judged (all of them, even after one
    // fails).
    bool UpdateRound(SeasonState* seasonState);
    bool SetupNextGame(SeasonState* seasonState);
    bool RecordGame(SeasonState* seasonState);

    // True also for a round without series.
    bool IsRoundComplete(int32_t round);
    bool IsRoundScheduled(int32_t round);
    bool CollectPlayedGames(int32_t round, int32_t fromDay, ScriptingListOf<ScheduledGame*>* list);
    bool CollectSeriesGames(int32_t round, ScriptingListOf<ScheduledGame*>*& list);
    bool CollectGamesOfDay(int32_t round, int32_t day, ScriptingListOf<ScheduledGame*>* list);
    PostseasonSeries* FindSeries(int32_t round, int32_t index);
    // The first series of the round whose side A is either club; side B is
    // not looked at.
    PostseasonSeries* FindSeriesOfTeams(int32_t round, int32_t teamA, int32_t teamB);
    PostseasonSeries* FirstUserSeries(int32_t round);
    // The code of the club's game on the matchday; 0 without one.
    int32_t GetNextGameCode(int32_t teamId);
    // The winner's (or loser's) club of that series; 0 when not initialised
    // or the series or side is absent.
    int32_t GetSeriesTeam(int32_t round, int32_t index, bool winner);
};
}  // namespace Game
