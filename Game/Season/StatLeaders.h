#pragma once
// StatLeaders: the season's leader lists of one league id: for a statistic
// code (batting 101 to 121, pitching 201 to 222) the batter or pitcher
// season lines of every club of its club list (whatever the club's league),
// optionally only the qualified ones, sorted by that statistic, and the
// title board ranked from them. StatLeadersList: one StatLeaders per league
// id found among the season's clubs.
//
// A qualified line has more plate appearances (pitchers: outs) than its
// club's games times the season's factor, strictly; SeasonRules's per-line
// test allows equality. Codes 101 to 121 but 114 and 201 to 222 sort; any
// other code keeps the collection order.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;
class SeasonClubList;
class StatTitleBoard;
class TitleRankEntry;

class StatLeaders : public ScriptingObject
{
public:
    static constexpr int32_t kLineCapacity = 256;
    using BatterComparison = int32_t (*)(BatterStatLine*, BatterStatLine*);
    using PitcherComparison = int32_t (*)(PitcherStatLine*, PitcherStatLine*);

    NUVEX_MATCH_PROPERTY(SeasonClubList*, Teams)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<BatterStatLine*>*, BatterLines)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PitcherStatLine*>*, PitcherLines)
    NUVEX_MATCH_PROPERTY(StatTitleBoard*, TitleBoard)
    NUVEX_MATCH_PROPERTY(int32_t, LeagueId)

    // The comparison a code's list sorts by; null for a code that does not
    // sort.
    static BatterComparison BatterComparisonOf(int32_t code);
    static PitcherComparison PitcherComparisonOf(int32_t code);

    using ScriptingObject::Construct;
    // No clubs, empty lists, a new empty board.
    void Construct(int32_t leagueId);
    void Setup(SeasonClubList* teams, int32_t maxRank);
    // No clubs, lists emptied, the board reset.
    void Reset();
    // Lists emptied, the board cleared (stale).
    void Refresh();
    // Rebuilds the lines and the board unless the board is up to date and
    // force is false.
    void Update(int32_t userTeamId, bool force);
    bool IsTitleBoardUpdated();

    // Every club's season lines in club order, then sorted by the default
    // order (home runs for batters, earned-run average for pitchers).
    void CollectBatterLines();
    void CollectPitcherLines();

    // Whether the line has anything to show for the code.
    static bool BatterQualifies(int32_t code, BatterStatLine* line);
    static bool PitcherQualifies(int32_t code, PitcherStatLine* line);

    bool BuildBatterList(int32_t code, bool qualifiedOnly, bool includeAll, ScriptingListOf<BatterStatLine*>*& list);
    bool BuildPitcherList(int32_t code, bool qualifiedOnly, bool includeAll, ScriptingListOf<PitcherStatLine*>*& list);
    // The built list, empty or not (an empty one is logged).
    ScriptingListOf<BatterStatLine*>* GetBatterList(int32_t code, bool qualifiedOnly, bool includeAll);
    ScriptingListOf<PitcherStatLine*>* GetPitcherList(int32_t code, bool qualifiedOnly, bool includeAll);

    TitleRankEntry* GetTopEntry(int32_t code, bool batting);
    ScriptingListOf<TitleRankEntry*>* GetTopEntries(int32_t code, bool batting, int32_t count);
};

class StatLeadersList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<StatLeaders*>*, List)

    using ScriptingObject::Construct;
    // Capacity at least 1.
    void Construct(int32_t capacity);
    // One StatLeaders per league id not yet listed, in club order, each
    // set up over every club.
    void Build(SeasonClubList* teams, int32_t maxRank);
    // Every StatLeaders reset, then the list emptied.
    void ResetAll();
    void RefreshAll();
    void UpdateAll(int32_t userTeamId, bool force);
    StatLeaders* Find(int32_t leagueId);
    int32_t Count();
    // Null outside 0 to Count - 1.
    StatLeaders* GetAt(int32_t index);
};
}  // namespace Game
