#pragma once
// LeagueStage: the regular season of a season state. It owns the season's
// schedule and one matchday and runs the day cycle the season state drives:
// start the day, prepare the next match (the user's game first), take each
// finished match back, finish the day once every game is played. It works on
// the season state's parts: the settings (day, user team, the matchday
// limit), the clubs, the next match's description, the mode object that
// loads the schedule, the data source and the standings groups.
//
// Every step answers false after a log line; the season state decides what
// follows. FinishDay never applies results while a game of the day is
// unplayed.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class GameSchedule;
class Matchday;
class SeasonState;

class LeagueStage : public ScriptingObject
{
public:
    static constexpr int32_t kMatchdayCapacity = 5;

    NUVEX_MATCH_PROPERTY(bool, IsReady)
    // Null before Start and after Dispose.
    NUVEX_MATCH_PROPERTY(GameSchedule*, Schedule)
    NUVEX_MATCH_PROPERTY(Matchday*, Today)
    // A loaded game has a non-zero first stage value.
    NUVEX_MATCH_PROPERTY(bool, HasThresholdGames)

    void Construct();
    // The matchday's day; 0 without one.
    int32_t get_CurrentDay();
    // The schedule's last day; 0 without a schedule.
    int32_t get_LastDay();

    // A new schedule filled by the mode object and numbered, a new matchday;
    // ready when the schedule holds a game.
    bool Start(SeasonState* seasonState);
    // The schedule released, the matchday reset, not ready.
    void Clear();
    // Clear, then both dropped.
    void Dispose();

    // The settings' day into the matchday (or its open pairing).
    bool StartDay(SeasonState* seasonState);
    bool PrepareMatch(SeasonState* seasonState);
    bool ApplyFinishedMatch(SeasonState* seasonState);
    // The day's results into the clubs, the standings re-ranked.
    bool FinishDay(SeasonState* seasonState);

    // The code of the team's game on the current matchday, 0 without one.
    int32_t GetGameCodeOfTeam(int32_t teamId);

private:
    bool Build(SeasonState* seasonState);
    bool HasDay(const char* step);
};
}  // namespace Game
