#pragma once
// MatchSetup: how every builder of a match (the reply parsers, the season,
// the practice set-up) describes it: plain rule values and two team
// line-ups, applied to a MatchInfo with ApplyTo, which resets the
// description, copies the rules and the recent results and turns each
// line-up into a validated TeamInfo. The only line-up rule is that the
// roster holds the starting pitcher (TeamInfo.HasStarter).
//
// TeamLineup and LineupPlayerEntry are the plain line-up records the
// builders fill; a team's default look values come from the look table.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class MatchInfo;
class TeamInfo;
class PlayerRecord;
class RecentGameResult;

// One player of a line-up. Positions and orders start at -1; a value group
// is 21 bytes.
class LineupPlayerEntry : public ScriptingObject
{
public:
    static constexpr int32_t kGroupValues = 21;

    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, Stamina)
    NUVEX_MATCH_PROPERTY(int32_t, Condition)
    NUVEX_MATCH_PROPERTY(int32_t, FormCode)
    NUVEX_MATCH_PROPERTY(int32_t, BatterPosition)
    NUVEX_MATCH_PROPERTY(int32_t, BattingOrder)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherPosition)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherSlot)
    NUVEX_MATCH_PROPERTY(int32_t, ProgressValue)
    // Group key -> 21 bytes (a ScriptingArrayOf<uint8_t>).
    ScriptingDictionaryOf<int32_t, ScriptingObject*>* m_GroupValues;

    void Construct();
    // Stores value & 0xFF; an index outside 0..20 is ignored.
    void SetGroupValue(int32_t groupKey, int32_t index, int32_t value);
    // The group's bytes, or null.
    ScriptingArrayOf<uint8_t>* GetGroup(int32_t groupKey);
    // A record of the entry's player carrying the entry's values (orders
    // and slots of 255 or more become -1); null when the player table has
    // no row for the player id.
    PlayerRecord* CreateRecord();
};

// The line-up of one side. A new one holds zeros, the empty text and no
// entry list.
class TeamLineup : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, OwnerKey)
    NUVEX_MATCH_PROPERTY(int32_t, LineupValue)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(ScriptingStringPtr, TeamName)
    NUVEX_MATCH_PROPERTY(bool, IsUser)
    NUVEX_MATCH_PROPERTY(int32_t, ExtraValue)
    NUVEX_MATCH_PROPERTY(int32_t, CardSkillId)
    NUVEX_MATCH_PROPERTY(int32_t, VariantIdA)
    NUVEX_MATCH_PROPERTY(int32_t, VariantIdB)
    NUVEX_MATCH_PROPERTY(int32_t, StarterSlot)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<LineupPlayerEntry*>*, Entries)

    void Construct();
};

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
