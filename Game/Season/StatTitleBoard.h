#pragma once
// StatTitleBoard: the fifteen title categories of one league's leaders,
// eight batting and seven pitching, in a fixed order, each ranked from the
// leaders' list of its code: standard competition ranking (ties share a
// rank, the next rank skips) cut after MaxRank, a tie at the cut kept
// whole, the user's club first among equal ranks.
//
// A missing category answers null after an error log. The board is stale
// (Updated false) after Init, ClearAll and Reset.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"
#include "Game/Season/TitleCategory.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;
class StatLeaders;

class StatTitleBoard : public ScriptingObject
{
public:
    using BatterCategory = TitleCategory<BatterStatLine>;
    using PitcherCategory = TitleCategory<PitcherStatLine>;

    static constexpr int32_t kBatterCategoryCount = 8;
    static constexpr int32_t kPitcherCategoryCount = 7;

    NUVEX_MATCH_PROPERTY(int32_t, MaxRank)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<BatterCategory*>*, BatterCategories)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PitcherCategory*>*, PitcherCategories)
    NUVEX_MATCH_PROPERTY(bool, Updated)

    // The codes of the categories in board order, with whether only
    // qualified lines take part.
    static int32_t BatterCategoryCode(int32_t index);
    static bool BatterCategoryQualifiedOnly(int32_t index);
    static int32_t PitcherCategoryCode(int32_t index);
    static bool PitcherCategoryQualifiedOnly(int32_t index);

    // New category lists filled in board order; stale.
    void Init(int32_t maxRank);
    // Both category lists dropped; stale.
    void Reset();
    // Every category emptied; stale.
    void ClearAll();
    // Every category ranked from the leaders' lists; Updated. True.
    bool Update(StatLeaders* leaders, int32_t userTeamId);

    // Competition ranking of the sorted lines into the category (nothing
    // for a null or empty list); with a user team (1 or more) the entries
    // are then re-sorted so the user's club leads among equal ranks.
    void RankBatters(BatterCategory* category, ScriptingListOf<BatterStatLine*>* sorted, int32_t userTeamId);
    void RankPitchers(PitcherCategory* category, ScriptingListOf<PitcherStatLine*>* sorted, int32_t userTeamId);

    BatterCategory* FindBatterCategory(int32_t code);
    PitcherCategory* FindPitcherCategory(int32_t code);
    // New lists of every entry, over all categories of the kind, of that
    // player instance, or of that club up to maxRank.
    ScriptingListOf<TitleRankEntry*>* GetBatterEntriesOfPlayer(int32_t instanceId);
    ScriptingListOf<TitleRankEntry*>* GetPitcherEntriesOfPlayer(int32_t instanceId);
    ScriptingListOf<TitleRankEntry*>* GetBatterEntriesOfTeam(int32_t teamId, int32_t maxRank);
    ScriptingListOf<TitleRankEntry*>* GetPitcherEntriesOfTeam(int32_t teamId, int32_t maxRank);
    // The category's first entry (null when empty); null after an error
    // log without the category.
    TitleRankEntry* GetTopBatter(int32_t code);
    TitleRankEntry* GetTopPitcher(int32_t code);
    // A new list of the category's first count entries (fewer when it has
    // fewer); null after an error log without the category.
    ScriptingListOf<TitleRankEntry*>* GetTopBatters(int32_t code, int32_t count);
    ScriptingListOf<TitleRankEntry*>* GetTopPitchers(int32_t code, int32_t count);
};
}  // namespace Game
