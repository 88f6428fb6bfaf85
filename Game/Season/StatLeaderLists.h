#pragma once
// StatLeaderLists: the leader board's top five of one stat of a league
// group's season sheet. For a stat code (batting 101-122, pitching 201-229)
// the sheet's own batter or pitcher list is sorted in place by the code's
// comparison, best first (other readers of the sheet then see that order),
// and of list positions 0 to 4 those passing the code's test are handed
// out: the sheet's own lines, at most five, fewer when some of the first
// five fail even though later lines would pass.
//
// Null without a sheet or with an empty list; an empty list, the sheet
// left in its order, for a code without a comparison. Every comparison
// puts lines whose value is not a number last, so the sort always has a
// strict order. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BatterStatLine;
class LeagueGroupData;
class PitcherStatLine;
class TeamStatSheet;

class StatLeaderLists
{
public:
    static constexpr int32_t kLeaderCount = 5;
    // The leader board's tabs, in order.
    static constexpr int32_t kBattingTabs[8] = {118, 107, 108, 115, 109, 117, 120, 121};
    static constexpr int32_t kPitchingTabs[6] = {219, 203, 205, 221, 222, 211};

    using BatterComparison = int32_t (*)(BatterStatLine*, BatterStatLine*);
    using PitcherComparison = int32_t (*)(PitcherStatLine*, PitcherStatLine*);

    // The group's leaders (the group's data object carries its sheet).
    static ScriptingListOf<BatterStatLine*>* GetBattingLeaders(LeagueGroupData* group, int32_t code);
    static ScriptingListOf<PitcherStatLine*>* GetPitchingLeaders(LeagueGroupData* group, int32_t code);
    // The same over a sheet.
    static ScriptingListOf<BatterStatLine*>* GetBattingLeaders(TeamStatSheet* sheet, int32_t code);
    static ScriptingListOf<PitcherStatLine*>* GetPitchingLeaders(TeamStatSheet* sheet, int32_t code);

    // The code's comparison, made once per code and kept for the run; null
    // for a code that does not sort.
    static BatterComparison BattingComparison(int32_t code);
    static PitcherComparison PitchingComparison(int32_t code);
    // Orders two values whose comparison is inner: a value that is not a
    // number after every number, two such values equal, else inner.
    static int32_t NanLast(float a, float b, int32_t inner);
};
}  // namespace Game
