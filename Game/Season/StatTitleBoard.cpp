#include "Game/Season/StatTitleBoard.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/StatLeaders.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
struct StatTitleBoardCategoryDef
{
    int32_t code;
    bool qualifiedOnly;
};

constexpr StatTitleBoardCategoryDef kStatTitleBoardBatting[StatTitleBoard::kBatterCategoryCount] = {
    {118, true}, {117, false}, {107, false}, {115, false}, {108, false}, {109, false}, {119, true}, {120, true}};
constexpr StatTitleBoardCategoryDef kStatTitleBoardPitching[StatTitleBoard::kPitcherCategoryCount] = {
    {203, false}, {222, false}, {205, false}, {221, true}, {217, false}, {211, false}, {219, true}};

void StatTitleBoardMissing(const char* format, int32_t code)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(code);
    GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

template<class C>
C* StatTitleBoardFind(ScriptingListOf<C*>* categories, int32_t code)
{
    for (int32_t i = 0; i < ScriptListCount(categories); ++i)
    {
        C* category = ScriptListGet(categories, i);
        if (category->m_Code == code)
            return category;
    }
    return nullptr;
}

template<class C>
void StatTitleBoardClear(ScriptingListOf<C*>* categories)
{
    for (int32_t i = 0; i < ScriptListCount(categories); ++i)
        ScriptListGet(categories, i)->Clear();
}

template<class C, class Keep>
ScriptingListOf<TitleRankEntry*>* StatTitleBoardCollect(ScriptingListOf<C*>* categories, Keep keep)
{
    ScriptingListOf<TitleRankEntry*>* result = ScriptListNew<TitleRankEntry*>(0);
    for (int32_t i = 0; i < ScriptListCount(categories); ++i)
    {
        ScriptingListOf<TitleRankEntry*>* entries = ScriptListGet(categories, i)->m_Entries;
        for (int32_t j = 0; j < ScriptListCount(entries); ++j)
        {
            TitleRankEntry* entry = ScriptListGet(entries, j);
            if (keep(entry))
                ScriptListAdd(result, entry);
        }
    }
    return result;
}

template<class C>
ScriptingListOf<TitleRankEntry*>* StatTitleBoardTop(C* category, int32_t count)
{
    ScriptingListOf<TitleRankEntry*>* result = ScriptListNew<TitleRankEntry*>(count > 0 ? count : 0);
    for (int32_t i = 0; i < count; ++i)
    {
        TitleRankEntry* entry = category->GetAt(i);
        if (entry == nullptr)
            break;
        ScriptListAdd(result, entry);
    }
    return result;
}

template<class L>
void StatTitleBoardRank(TitleCategory<L>* category, ScriptingListOf<L*>* sorted, int32_t maxRank, int32_t userTeamId)
{
    const int32_t count = sorted != nullptr ? ScriptListCount(sorted) : 0;
    if (count == 0)
        return;
    L* previous = ScriptListGet(sorted, 0);
    category->Add(previous, 1, userTeamId);
    int32_t rank = 1;
    for (int32_t i = 1; i < count; ++i)
    {
        L* line = ScriptListGet(sorted, i);
        if (category->m_Comparison(previous, line) != 0)
            rank = i + 1;
        if (rank > maxRank)
            break;
        category->Add(line, rank, userTeamId);
        previous = line;
    }
    if (userTeamId >= 1)
        category->SortEntries();
}
}  // namespace

int32_t StatTitleBoard::BatterCategoryCode(int32_t index)
{
    return kStatTitleBoardBatting[index].code;
}

bool StatTitleBoard::BatterCategoryQualifiedOnly(int32_t index)
{
    return kStatTitleBoardBatting[index].qualifiedOnly;
}

int32_t StatTitleBoard::PitcherCategoryCode(int32_t index)
{
    return kStatTitleBoardPitching[index].code;
}

bool StatTitleBoard::PitcherCategoryQualifiedOnly(int32_t index)
{
    return kStatTitleBoardPitching[index].qualifiedOnly;
}

void StatTitleBoard::Init(int32_t maxRank)
{
    m_Updated = false;
    m_MaxRank = maxRank;
    m_BatterCategories = ScriptListNew<BatterCategory*>(kBatterCategoryCount);
    for (const StatTitleBoardCategoryDef& def : kStatTitleBoardBatting)
        ScriptListAdd(m_BatterCategories, MatchNew<BatterCategory>(def.code, def.qualifiedOnly, StatLeaders::BatterComparisonOf(def.code)));
    m_PitcherCategories = ScriptListNew<PitcherCategory*>(kPitcherCategoryCount);
    for (const StatTitleBoardCategoryDef& def : kStatTitleBoardPitching)
        ScriptListAdd(m_PitcherCategories, MatchNew<PitcherCategory>(def.code, def.qualifiedOnly, StatLeaders::PitcherComparisonOf(def.code)));
}

void StatTitleBoard::Reset()
{
    m_BatterCategories = nullptr;
    m_PitcherCategories = nullptr;
    m_Updated = false;
}

void StatTitleBoard::ClearAll()
{
    m_Updated = false;
    if (m_BatterCategories != nullptr)
        StatTitleBoardClear(m_BatterCategories);
    if (m_PitcherCategories != nullptr)
        StatTitleBoardClear(m_PitcherCategories);
}

bool StatTitleBoard::Update(StatLeaders* leaders, int32_t userTeamId)
{
    ClearAll();
    ScriptNotNull(leaders);
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_BatterCategories)); ++i)
    {
        BatterCategory* category = ScriptListGet(m_BatterCategories, i);
        RankBatters(category, leaders->GetBatterList(category->m_Code, category->m_QualifiedOnly, false), userTeamId);
    }
    for (int32_t i = 0; i < ScriptListCount(ScriptNotNull(m_PitcherCategories)); ++i)
    {
        PitcherCategory* category = ScriptListGet(m_PitcherCategories, i);
        RankPitchers(category, leaders->GetPitcherList(category->m_Code, category->m_QualifiedOnly, false), userTeamId);
    }
    m_Updated = true;
    return true;
}

void StatTitleBoard::RankBatters(BatterCategory* category, ScriptingListOf<BatterStatLine*>* sorted, int32_t userTeamId)
{
    StatTitleBoardRank(ScriptNotNull(category), sorted, m_MaxRank, userTeamId);
}

void StatTitleBoard::RankPitchers(PitcherCategory* category, ScriptingListOf<PitcherStatLine*>* sorted, int32_t userTeamId)
{
    StatTitleBoardRank(ScriptNotNull(category), sorted, m_MaxRank, userTeamId);
}

StatTitleBoard::BatterCategory* StatTitleBoard::FindBatterCategory(int32_t code)
{
    return m_BatterCategories != nullptr ? StatTitleBoardFind(m_BatterCategories, code) : nullptr;
}

StatTitleBoard::PitcherCategory* StatTitleBoard::FindPitcherCategory(int32_t code)
{
    return m_PitcherCategories != nullptr ? StatTitleBoardFind(m_PitcherCategories, code) : nullptr;
}

ScriptingListOf<TitleRankEntry*>* StatTitleBoard::GetBatterEntriesOfPlayer(int32_t instanceId)
{
    return StatTitleBoardCollect(m_BatterCategories, [instanceId](TitleRankEntry* e) { return e->GetPlayerInstanceId() == instanceId; });
}

ScriptingListOf<TitleRankEntry*>* StatTitleBoard::GetPitcherEntriesOfPlayer(int32_t instanceId)
{
    return StatTitleBoardCollect(m_PitcherCategories, [instanceId](TitleRankEntry* e) { return e->GetPlayerInstanceId() == instanceId; });
}

ScriptingListOf<TitleRankEntry*>* StatTitleBoard::GetBatterEntriesOfTeam(int32_t teamId, int32_t maxRank)
{
    return StatTitleBoardCollect(m_BatterCategories,
                                 [teamId, maxRank](TitleRankEntry* e) { return e->GetTeamId() == teamId && e->m_Rank <= maxRank; });
}

ScriptingListOf<TitleRankEntry*>* StatTitleBoard::GetPitcherEntriesOfTeam(int32_t teamId, int32_t maxRank)
{
    return StatTitleBoardCollect(m_PitcherCategories,
                                 [teamId, maxRank](TitleRankEntry* e) { return e->GetTeamId() == teamId && e->m_Rank <= maxRank; });
}

TitleRankEntry* StatTitleBoard::GetTopBatter(int32_t code)
{
    BatterCategory* category = FindBatterCategory(code);
    if (category == nullptr)
    {
        StatTitleBoardMissing("StatTitleBoard: no batting category {0}", code);
        return nullptr;
    }
    return category->GetFirst();
}

TitleRankEntry* StatTitleBoard::GetTopPitcher(int32_t code)
{
    PitcherCategory* category = FindPitcherCategory(code);
    if (category == nullptr)
    {
        StatTitleBoardMissing("StatTitleBoard: no pitching category {0}", code);
        return nullptr;
    }
    return category->GetFirst();
}

ScriptingListOf<TitleRankEntry*>* StatTitleBoard::GetTopBatters(int32_t code, int32_t count)
{
    BatterCategory* category = FindBatterCategory(code);
    if (category == nullptr)
    {
        StatTitleBoardMissing("StatTitleBoard: no batting category {0}", code);
        return nullptr;
    }
    return StatTitleBoardTop(category, count);
}

ScriptingListOf<TitleRankEntry*>* StatTitleBoard::GetTopPitchers(int32_t code, int32_t count)
{
    PitcherCategory* category = FindPitcherCategory(code);
    if (category == nullptr)
    {
        StatTitleBoardMissing("StatTitleBoard: no pitching category {0}", code);
        return nullptr;
    }
    return StatTitleBoardTop(category, count);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StatTitleBoard, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatTitleBoard");
NUVEX_SCRIPT_FIELD(Game::StatTitleBoard, m_MaxRank);
NUVEX_SCRIPT_FIELD(Game::StatTitleBoard, m_BatterCategories);
NUVEX_SCRIPT_FIELD(Game::StatTitleBoard, m_PitcherCategories);
NUVEX_SCRIPT_FIELD(Game::StatTitleBoard, m_Updated);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, get_MaxRank);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, set_MaxRank);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, get_Updated);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, set_Updated);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, Init);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, Reset);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, ClearAll);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, Update);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, FindBatterCategory);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, FindPitcherCategory);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetBatterEntriesOfPlayer);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetPitcherEntriesOfPlayer);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetBatterEntriesOfTeam);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetPitcherEntriesOfTeam);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetTopBatter);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetTopPitcher);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetTopBatters);
NUVEX_SCRIPT_METHOD(Game::StatTitleBoard, GetTopPitchers);
