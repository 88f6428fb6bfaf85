#pragma once
// The hook functions that the situation callbacks install in the per-side
// records' slots: one set for mode 3, one for sub mode 11 of modes 1 and 2,
// one for sub mode 10. Each sends one of the mode's progress requests; the
// requests belong to the game-server protocol, and until it lands nothing
// is sent, so every function answers SendFailed.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ResultCode.h"

namespace Game
{
class SituationHooks : public ScriptingObject
{
public:
    static constexpr int32_t kSeasonFirst = 0;
    static constexpr int32_t kEventFirst = 7;
    static constexpr int32_t kLeagueFirst = 14;
    static constexpr int32_t kCount = 17;

    static ResultCode SeasonPlay() { return ResultCode::SendFailed(); }
    static ResultCode SeasonSubstitution(int32_t /*side*/, ScriptingObject* /*list*/) { return ResultCode::SendFailed(); }
    static ResultCode SeasonPanelB(ScriptingObject* /*item*/) { return ResultCode::SendFailed(); }
    static ResultCode SeasonReportPitching() { return ResultCode::SendFailed(); }
    static ResultCode SeasonReport() { return ResultCode::SendFailed(); }
    static ResultCode SeasonPanelA(ScriptingObject* /*item*/) { return ResultCode::SendFailed(); }
    static ResultCode SeasonStart(int32_t /*value*/) { return ResultCode::SendFailed(); }
    static ResultCode EventPlay() { return ResultCode::SendFailed(); }
    static ResultCode EventSubstitution(int32_t /*side*/, ScriptingObject* /*list*/) { return ResultCode::SendFailed(); }
    static ResultCode EventPanelB(ScriptingObject* /*item*/) { return ResultCode::SendFailed(); }
    static ResultCode EventReportPitching() { return ResultCode::SendFailed(); }
    static ResultCode EventReport() { return ResultCode::SendFailed(); }
    static ResultCode EventPanelA(ScriptingObject* /*item*/) { return ResultCode::SendFailed(); }
    static ResultCode EventStart(int32_t /*value*/) { return ResultCode::SendFailed(); }
    static ResultCode LeaguePlay() { return ResultCode::SendFailed(); }
    static ResultCode LeagueSubstitution(int32_t /*side*/, ScriptingObject* /*list*/) { return ResultCode::SendFailed(); }
    static ResultCode LeagueReport() { return ResultCode::SendFailed(); }
};
}  // namespace Game
