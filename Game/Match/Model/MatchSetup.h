#pragma once
// MatchSetup: how every builder of a match (the reply parsers, the season,
// the practice set-up) describes it: plain rule values and two team
// line-ups, applied to a MatchInfo with ApplyTo, which resets the
// description, copies the rules and the recent results and turns each
// line-up into a validated TeamInfo. The only line-up rule is that the
// roster holds the starting pitcher (TeamInfo.HasStarter).
//
// TeamLineup and LineupPlayerEntry (LineupEntry.h) are the plain line-up
// records the builders fill; a team's default look values come from the
// look table.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchInfo;
class TeamInfo;
class PlayerRecord;
class RecentGameResult;

class MatchSetup : public ScriptingObject
{
public:
    // The value group a line-up entry keeps of a player.
    static constexpr int32_t kLineupGroupKey = 3;

    NUVEX_MATCH_PROPERTY(int32_t, FirstValue)
    NUVEX_MATCH_PROPERTY(int32_t, SecondValue)
    NUVEX_MATCH_PROPERTY(int32_t, CountRule)
    NUVEX_MATCH_PROPERTY(int32_t, ThirdValue)
    NUVEX_MATCH_PROPERTY(int32_t, StartInning)
    NUVEX_MATCH_PROPERTY(int32_t, InningCount)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue2)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue3)
    NUVEX_MATCH_PROPERTY(int32_t, StadiumId)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue4)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue5)
    NUVEX_MATCH_PROPERTY(float, RuleRate)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag1)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag2)
    NUVEX_MATCH_PROPERTY(bool, SpareFlag)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag3)
    NUVEX_MATCH_PROPERTY(TeamLineup*, Side0Lineup)
    NUVEX_MATCH_PROPERTY(TeamLineup*, Side1Lineup)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<RecentGameResult*>*, Side0Results)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<RecentGameResult*>*, Side1Results)

    void Construct();

    // Resets the description, copies the rules and recent results, then adds
    // both sides (side 1 even when side 0 failed). True when both sides were
    // added.
    bool ApplyTo(MatchInfo* info);
    // Builds, validates and adds one side's team.
    bool AddTeam(MatchInfo* info, TeamLineup* lineup, int32_t side);

    // The inverse of AddTeam: the line-up that reproduces the team; false,
    // the line-up unchanged, when the team's row is missing.
    static bool FillLineupFromTeam(TeamInfo* team, TeamLineup* lineup);
    // Appends one entry per player (empty roster slots are skipped) to the
    // list, created when null.
    static void BuildLineupEntries(ScriptingArrayOf<PlayerRecord*>* players, ScriptingListOf<LineupPlayerEntry*>*& entries);
    // One record per entry, in order; null where the player has no row.
    static ScriptingArrayOf<PlayerRecord*>* BuildRoster(ScriptingListOf<LineupPlayerEntry*>* entries);
    // Sorts the list in place (CompareRecentResults), then appends a copy of
    // each entry to the side's list of the description.
    static void CopyRecentResults(MatchInfo* info, ScriptingListOf<RecentGameResult*>* list, bool toSide0);
    // The fixed order of recent results: by TeamIdA, then TeamIdB, ScoreA,
    // ScoreB and Outcome, each ascending.
    static int32_t CompareRecentResults(RecentGameResult* a, RecentGameResult* b);
};
}  // namespace Game
