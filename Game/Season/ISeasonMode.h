#pragma once
// ISeasonMode: the season state's mode object: the two teams of the current
// pairing and the loading of the season's schedule through one of the
// schedule loaders. The flow singleton's and the data hub's season modes
// implement it (their postseason operations come with the bracket).
#include <cstdint>

namespace Game
{
class GameSchedule;
class SeasonState;

class ISeasonMode
{
public:
    virtual int32_t get_AwayTeamId() = 0;
    virtual int32_t get_HomeTeamId() = 0;
    // Fills the empty schedule with the season's games; reports whether any
    // game has a non-zero first stage value. False when it cannot.
    virtual bool FillSchedule(SeasonState* seasonState, GameSchedule* schedule, bool& hasThresholdGames) = 0;

protected:
    ~ISeasonMode() = default;
};
}  // namespace Game
