#pragma once
// The schedule loaders' common part: schedule rows in table order become the
// schedule's games, numbered within their day, with the user team's games
// marked. The server season's and the application season's loaders read
// their own tables and hand the rows here. ScheduleTable holds the two
// placeholder team ids an open pairing starts with.
#include <cstdint>
#include <vector>

namespace Game
{
class GameSchedule;

// One schedule row: the day (a byte in the tables), the two teams, the two
// per-game thresholds (bytes) and the row's last value.
struct ScheduleRow
{
    int32_t day;
    int32_t awayTeamId;
    int32_t homeTeamId;
    int32_t stageValueA;
    int32_t stageValueB;
    int32_t rowValue;
};

class ScheduleLoader
{
public:
    // Reserves the row count, then adds one game per row: its number starts
    // at 1 and rises by one for each further row of the same day, restarting
    // whenever the day differs from the previous row's. Answers whether any
    // row has a non-zero first threshold.
    static bool Fill(GameSchedule* schedule, const std::vector<ScheduleRow>& rows, int32_t userTeamId);
};

class ScheduleTable
{
public:
    // The two teams of an open pairing until the user picks them; the
    // settings table's first line gives them.
    static inline int32_t PlaceholderTeamIdA = 0;
    static inline int32_t PlaceholderTeamIdB = 0;
    static void SetPlaceholderTeamIds(int32_t first, int32_t second)
    {
        PlaceholderTeamIdA = first;
        PlaceholderTeamIdB = second;
    }
};
}  // namespace Game
