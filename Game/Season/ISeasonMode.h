#pragma once
// ISeasonMode: the season state's mode object: the two teams of the current
// pairing, the loading of the season's schedule through one of the
// schedule loaders, and the postseason: the series of the season's format,
// each series' games and the games added for drawn ones. The flow
// singleton's and the data hub's season modes implement it.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace Game
{
class GameSchedule;
class PostseasonSeries;
class SeasonState;

class ISeasonMode
{
public:
    virtual int32_t get_AwayTeamId() = 0;
    virtual int32_t get_HomeTeamId() = 0;
    // Fills the empty schedule with the season's games; reports whether any
    // game has a non-zero first stage value. False when it cannot.
    virtual bool FillSchedule(SeasonState* seasonState, GameSchedule* schedule, bool& hasThresholdGames) = 0;
    // Appends the postseason series of the settings' bracket format, each
    // made with PostseasonSeries::Init. False when it cannot.
    virtual bool FillBracket(SeasonState* seasonState, ScriptingListOf<PostseasonSeries*>* series) = 0;
    // Fills the series' (empty) game schedule; false when it cannot.
    virtual bool FillSeriesSchedule(SeasonState* seasonState, PostseasonSeries* series, GameSchedule* schedule) = 0;
    // Adds games to an undecided series for its drawn games; true when it
    // added them.
    virtual bool ExtendSeriesSchedule(PostseasonSeries* series, GameSchedule* schedule, int32_t draws) = 0;

protected:
    ~ISeasonMode() = default;
};
}  // namespace Game
