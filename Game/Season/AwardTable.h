#pragma once
// AwardTable: the season's awards by category and rank. Categories 1 to 10
// are the best players at the positions (1 every pitcher, 2 to 9 the
// fielding positions, 10 the designated hitter), 11 to 18 the batting
// titles and 19 to 25 the pitching titles with their top three, 26 the best
// pitcher, 27 the best position player, 28 the most valuable player and 29
// the best performer of a club's second statistics sheet. Each entry
// (DataModelRecord) refers to the stat line it was chosen for.
//
// A category/rank pair occurs at most once: setting it again removes the
// old entry and appends the new one at the end. Queries answer new lists in
// table order.
//
// The candidates come from the league's candidate pool through IAwardPool,
// which an adapter over the pool implements, and the titles from the
// league's StatLeaders.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class SeasonClub;
class StatLeaders;
class StatLineBase;
class TeamStatSheet;
class TitleRankEntry;

// One candidate as the awards take it: its line and its score; a null line
// is no candidate.
struct AwardPick
{
    StatLineBase* line;
    int32_t score;
};

// What the awards read of a league's candidate pool.
class IAwardPool
{
public:
    // Builds the groups when there are none (without the pitcher-role
    // groups).
    virtual void RebuildIfEmpty() = 0;
    virtual bool HasGroups() = 0;
    // The best candidate of a group (a user-team candidate wins a tie at
    // the top score); false when the group is missing or empty.
    virtual bool BestInGroup(int32_t key, int32_t teamId, AwardPick& pick) = 0;
    // Kind 1 the pitcher group only, another kind above 0 every group but
    // the pitchers', 0 or less every group.
    virtual bool BestOverall(int32_t teamId, int32_t kind, AwardPick& pick) = 0;

protected:
    ~IAwardPool() = default;
};

class DataModelRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, FirstValue)  // the category
    NUVEX_MATCH_PROPERTY(StatLineBase*, Line)
    NUVEX_MATCH_PROPERTY(int32_t, Rank)
    // The candidate's score; -1 for a title entry.
    NUVEX_MATCH_PROPERTY(int32_t, Value)

    using ScriptingObject::Construct;
    void Construct(int32_t category, StatLineBase* line, int32_t rank, int32_t value);
    bool HasLine() { return m_Line != nullptr; }
    int32_t get_InstanceId();
    int32_t get_PlayerId();
    int32_t get_TeamId();
};

class AwardTable : public ScriptingObject
{
public:
    static constexpr int32_t kBestPitcher = 26;
    static constexpr int32_t kBestPositionPlayer = 27;
    static constexpr int32_t kMostValuable = 28;
    static constexpr int32_t kTeamBest = 29;
    static constexpr int32_t kTitleDepth = 3;

    NUVEX_MATCH_PROPERTY(ScriptingListOf<DataModelRecord*>*, Entries)
    // The season's data source (the scorer of the candidates); not owned.
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Source)

    // The best single-match performer of a sheet, scored by the source;
    // installed by the candidate pools. Without it no team best is chosen.
    using SheetBestPicker = bool (*)(TeamStatSheet* sheet, ScriptingObject* scorer, AwardPick& pick);
    static inline SheetBestPicker s_SheetBestPicker = nullptr;

    // The title category of a batting (index 0 to 7) or pitching (0 to 6)
    // title and its statistic code.
    static int32_t BattingTitleCategory(int32_t index) { return 11 + index; }
    static int32_t BattingTitleCode(int32_t index);
    static int32_t PitchingTitleCategory(int32_t index) { return 19 + index; }
    static int32_t PitchingTitleCode(int32_t index);

    using ScriptingObject::Construct;
    void Construct(ScriptingObject* source);

    bool HasEntries();
    void Reset();
    void Clear();
    DataModelRecord* Find(int32_t category, int32_t rank);

    // Every category of the positions and the three best-of awards; true
    // only when all thirteen found a candidate (each is tried).
    bool BuildPositionAwards(IAwardPool* pool, int32_t userTeamId);
    // The fifteen titles' top three, the board updated first when stale;
    // true only when every title had a list.
    bool BuildTitleAwards(StatLeaders* leaders, int32_t userTeamId);
    bool SetTeamBest(SeasonClub* team);

    // Rank 1 of the category: false for no candidate (null line).
    bool SetCategory(int32_t category, const AwardPick& candidate);
    // The title entry's line at that rank, value -1; false for no entry.
    bool SetRanked(int32_t category, TitleRankEntry* titleEntry, int32_t rank);
    // The code's top count title entries at ranks 1, 2, ... in list order;
    // false when the leaders have no such list.
    bool SetTitle(int32_t category, StatLeaders* leaders, int32_t code, bool batting, int32_t count);

    // A rank above 0 keeps only that rank; 0 or less keeps every rank. Each
    // answers a new list and whether it holds an entry.
    bool GetByRank(ScriptingListOf<DataModelRecord*>*& list, int32_t rank);
    bool GetByCategory(int32_t category, ScriptingListOf<DataModelRecord*>*& list, int32_t rank);
    bool GetByTeam(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank);
    bool GetFirstPlacesOfTeam(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, ScriptingArrayOf<int32_t>* categories);
    bool GetPositionAwards(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank);
    bool GetBattingTitles(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank);
    bool GetPitchingTitles(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank);

private:
    void RemoveEntry(int32_t category, int32_t rank);
};
}  // namespace Game
