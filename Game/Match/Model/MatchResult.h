#pragma once
// MatchResult: the record of a finished (or interrupted) match that outlives
// the match scene: the final scoreboard, the play log, the side counters of
// the spray chart, the two pitching staffs with their lines, the pitchers of
// decision and one designated player of each side (the side's starting
// pitcher). The controller fills it when the match ends (Fill, copies that
// later plays leave alone); reply parsers and the season fill it field by
// field. The margin operations need a scoreboard; the side marks need the
// staff of the winning or losing side.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class Scoreboard;
class PlayLog;
class SprayChart;
class PitchingStaff;
class MatchController;
class TeamStatSheet;

class MatchResult : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(Scoreboard*, Scoreboard)
    NUVEX_MATCH_PROPERTY(PlayLog*, PlayLog)
    NUVEX_MATCH_PROPERTY(SprayChart*, SideCounters)
    NUVEX_MATCH_PROPERTY(PitchingStaff*, AwayStaff)
    NUVEX_MATCH_PROPERTY(PitchingStaff*, HomeStaff)
    NUVEX_MATCH_PROPERTY(int32_t, WinningPitcher)
    NUVEX_MATCH_PROPERTY(int32_t, LosingPitcher)
    NUVEX_MATCH_PROPERTY(int32_t, SavingPitcher)
    NUVEX_MATCH_PROPERTY(int32_t, AwayDesignatedPlayer)
    NUVEX_MATCH_PROPERTY(int32_t, HomeDesignatedPlayer)
    // The sides' stat sheets of a match the server kept (MatchEntry.FillResult).
    NUVEX_MATCH_PROPERTY(TeamStatSheet*, AwaySheet)
    NUVEX_MATCH_PROPERTY(TeamStatSheet*, HomeSheet)
    // A value the server adds to the result (a win's bonus mark).
    NUVEX_MATCH_PROPERTY(int32_t, ExtraValue)

    bool HasScoreboard() { return m_Scoreboard != nullptr; }
    int32_t AwayRuns();
    int32_t HomeRuns();
    int32_t AwayMargin() { return AwayRuns() - HomeRuns(); }
    int32_t HomeMargin() { return HomeRuns() - AwayRuns(); }
    // The winning pitcher when the side's margin is positive, else the
    // losing pitcher (on a tie both sides answer the losing-pitcher field).
    int32_t AwayDecisionPitcher() { return AwayMargin() > 0 ? m_WinningPitcher : m_LosingPitcher; }
    int32_t HomeDecisionPitcher() { return HomeMargin() > 0 ? m_WinningPitcher : m_LosingPitcher; }
    // The side mark of the winning or losing side's staff; 0 on a tie.
    int32_t WinnerSideMark();
    int32_t LoserSideMark();

    // A side's statistics (0 away, 1 home): the sheet the server kept,
    // else one built from the side's staff, kept from then on; null with
    // neither.
    TeamStatSheet* GetSideSheet(int32_t side);

    // Every field back to null or 0.
    virtual void Clear();
    // From a running match (the controller's state, main play log, spray
    // chart, pitching decisions and teams).
    void Fill(MatchController* controller);
    // Every field into the target; references are shared.
    void CopyTo(MatchResult* target);
};
}  // namespace Game
