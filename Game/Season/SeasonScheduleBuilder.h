#pragma once
// SeasonScheduleBuilder: the season's game lists from the schedule tables.
//
// BuildRegularSchedule: the regular schedule rows of the season's type, one
// game each in table order: its day is the row's group, its number 1 on
// every change of group (the first row counts as one), else the previous
// number + 1; side B plays away at side A; a game involves the user when
// the season knows side B (or else side A) as the user's club.
// BuildSettingsEntries: one postseason series per settings row of the
// season's bracket format.
// BuildSeries / ExtendSeries: a series' games from the pairing rows of its
// key (the series' round), the pattern repeated until the series has its
// games; each game's day is its running number within the series.
//
// Failures answer false (BuildSeries after an error line). Main thread
// only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class GameSchedule;
class PostseasonSeries;
class SeasonState;
class SeriesPairingRow;

class SeasonScheduleBuilder
{
public:
    // False (anyFlagged false) without a schedule or without rows for the
    // season's type; anyFlagged tells whether a row has flag A set.
    static bool BuildRegularSchedule(SeasonState* season, GameSchedule* schedule, bool& anyFlagged);
    // A new list when none is given; every settings row of the season's
    // bracket format appended as a series set up from its columns 2, 4, 9,
    // 10, 7, 5, 6 and 8 (round, index, next index, next slot, wins needed,
    // seed A, seed B, side A's head start). True.
    static bool BuildSettingsEntries(SeasonState* season, ScriptingListOf<PostseasonSeries*>*& list);
    // Each seeded side takes its club from the season; a seeded side left
    // without a club fails with an error line. Then the pairing pattern
    // until the schedule holds the series' most games. False without
    // pairing rows or schedule.
    static bool BuildSeries(SeasonState* season, PostseasonSeries* series, GameSchedule* schedule);
    // Nothing when the schedule already holds firstNumber + the series'
    // most games; else the pattern once more, numbered on from the count.
    // False when the series' key has no pairing rows.
    static bool ExtendSeries(PostseasonSeries* series, GameSchedule* schedule, int32_t firstNumber);
    // One game per pairing row, numbers from `number` on: each side is
    // group A's club for 1, group B's for anything else, or the row's own
    // value when that group has no club yet.
    static void AppendSeriesGames(PostseasonSeries* series, GameSchedule* schedule, int32_t number, ScriptingListOf<SeriesPairingRow*>* rows);
    // The pairing key of a series.
    static int32_t SeriesKeyOf(PostseasonSeries* series);
    // The open pairing's two placeholder teams (ScheduleTable's pair).
    static int32_t GetStaticFirst();
    static int32_t GetStaticSecond();
};
}  // namespace Game
