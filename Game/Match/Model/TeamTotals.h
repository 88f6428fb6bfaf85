#pragma once
// TeamTotals: a club's running totals, one batting line and one pitching
// line that sum every line the club has played. StatSheetCollector: a
// season sheet's optional second collector, which keeps every line merged
// into the sheet as it came.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;
class TeamStatSheet;

class TeamTotals : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(BatterStatLine*, Batting)
    NUVEX_MATCH_PROPERTY(PitcherStatLine*, Pitching)

    using ScriptingObject::Construct;
    // Both lines empty, keyed by the team id.
    void Construct(int32_t teamId);
    // Every batter line of one match side's sheet into the batting line,
    // every pitcher line into the pitching line, counter by counter.
    void AddLines(TeamStatSheet* sheet);
};

class StatSheetCollector : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<BatterStatLine*>*, Batters)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PitcherStatLine*>*, Pitchers)

    void Construct();
    // The line appended to the collector's list (nothing for a null
    // collector or line).
    static void CollectBatter(StatSheetCollector* collector, BatterStatLine* line);
    static void CollectPitcher(StatSheetCollector* collector, PitcherStatLine* line);
};
}  // namespace Game
