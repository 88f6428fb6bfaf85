#pragma once
// The hook functions that the situation callbacks install in the per-side
// records' slots: one set for mode 3, one for sub mode 11 of modes 1 and 2,
// one for sub mode 10. Their bodies belong to the record keeping of those
// modes and are empty until it lands.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SituationHooks : public ScriptingObject
{
public:
    static constexpr int32_t kSeasonFirst = 0;
    static constexpr int32_t kEventFirst = 7;
    static constexpr int32_t kLeagueFirst = 14;
    static constexpr int32_t kCount = 17;

    static void SeasonPlay() {}
    static void SeasonSubstitution() {}
    static void SeasonPanelB() {}
    static void SeasonReportPitching() {}
    static void SeasonReport() {}
    static void SeasonPanelA() {}
    static void SeasonStart() {}
    static void EventPlay() {}
    static void EventSubstitution() {}
    static void EventPanelB() {}
    static void EventReportPitching() {}
    static void EventReport() {}
    static void EventPanelA() {}
    static void EventStart() {}
    static void LeaguePlay() {}
    static void LeagueSubstitution() {}
    static void LeagueReport() {}
};
}  // namespace Game
