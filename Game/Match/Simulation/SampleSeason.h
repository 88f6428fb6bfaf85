#pragma once
// SampleSeason: seasons of the sample league resolved by the at-bat
// simulation, for the season plausibility tool and the simulation
// benchmark. A season day pairs every team with another (a rotating round
// robin, home and away alternating); each team's starter follows its
// five-man rotation. Every match is a quick match run to its end; its
// batting lines are added to the league's totals before it ends. The
// sample league (SampleLeagueTable) and the tuning tables must be loaded.
// Main thread only; the draws come from the engine's shared generator.
#include <cstdint>

namespace Game
{
struct LeagueTotals
{
    int64_t games = 0;        // matches played
    int64_t teamGames = 0;    // two per match
    int64_t plateAppearances = 0;
    int64_t atBats = 0;
    int64_t hits = 0;
    int64_t doubles = 0;
    int64_t triples = 0;
    int64_t homeRuns = 0;
    int64_t walks = 0;
    int64_t sacrifices = 0;
    int64_t strikeouts = 0;
    int64_t runs = 0;
    int64_t steals = 0;
    int64_t stealAttempts = 0;
    int64_t errors = 0;
    int64_t unfinished = 0;   // matches that did not end within the step limit

    double BattingAverage() const;
    double OnBase() const;
    double Slugging() const;
    double PerTeamGame(int64_t count) const;
};

class SampleSeason
{
public:
    // One match of the two teams (starters of the rotation slots) run to its
    // end; its batting lines are added to the totals. False when the match
    // could not be set up.
    static bool PlayMatch(int32_t awayTeamId, int32_t homeTeamId, int32_t awayStarter, int32_t homeStarter, LeagueTotals& totals);
    // `days` season days of the whole league; false when a match could not
    // be set up.
    static bool PlaySeason(int32_t days, LeagueTotals& totals);
};
}  // namespace Game
