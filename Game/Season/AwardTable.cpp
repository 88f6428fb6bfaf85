#include "Game/Season/AwardTable.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/TitleCategory.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kAwardTableBattingCodes[] = {118, 117, 107, 115, 108, 109, 119, 120};
constexpr int32_t kAwardTablePitchingCodes[] = {203, 205, 221, 217, 211, 219, 222};

void AwardTableLog(const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

bool AwardTableRankPasses(DataModelRecord* entry, int32_t rank)
{
    return rank <= 0 || entry->m_Rank == rank;
}

bool AwardTableOfTeam(DataModelRecord* entry, int32_t teamId)
{
    return entry->m_Line != nullptr && entry->m_Line->get_TeamId() == teamId;
}

template<class Keep>
bool AwardTableSelect(ScriptingListOf<DataModelRecord*>* entries, int32_t capacity, ScriptingListOf<DataModelRecord*>*& list, Keep keep)
{
    list = ScriptListNew<DataModelRecord*>(capacity);
    for (int32_t i = 0; i < ScriptListCount(entries); ++i)
    {
        DataModelRecord* entry = ScriptListGet(entries, i);
        if (keep(entry))
            ScriptListAdd(list, entry);
    }
    return ScriptListCount(list) > 0;
}
}  // namespace

void DataModelRecord::Construct(int32_t category, StatLineBase* line, int32_t rank, int32_t value)
{
    ScriptingObject::Construct();
    m_FirstValue = category;
    m_Line = line;
    m_Rank = rank;
    m_Value = value;
}

int32_t DataModelRecord::get_InstanceId()
{
    return ScriptNotNull(m_Line)->get_InstanceId();
}

int32_t DataModelRecord::get_PlayerId()
{
    return ScriptNotNull(m_Line)->get_PlayerId();
}

int32_t DataModelRecord::get_TeamId()
{
    return ScriptNotNull(m_Line)->get_TeamId();
}

int32_t AwardTable::BattingTitleCode(int32_t index)
{
    return kAwardTableBattingCodes[index];
}

int32_t AwardTable::PitchingTitleCode(int32_t index)
{
    return kAwardTablePitchingCodes[index];
}

void AwardTable::Construct(ScriptingObject* source)
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<DataModelRecord*>(64);
    m_Source = source;
}

bool AwardTable::HasEntries()
{
    return ScriptListCount(m_Entries) > 0;
}

void AwardTable::Reset()
{
    ScriptListClear(m_Entries);
}

void AwardTable::Clear()
{
    ScriptListClear(m_Entries);
}

DataModelRecord* AwardTable::Find(int32_t category, int32_t rank)
{
    for (int32_t i = 0; i < ScriptListCount(m_Entries); ++i)
    {
        DataModelRecord* entry = ScriptListGet(m_Entries, i);
        if (entry->m_FirstValue == category && entry->m_Rank == rank)
            return entry;
    }
    return nullptr;
}

void AwardTable::RemoveEntry(int32_t category, int32_t rank)
{
    if (DataModelRecord* old = Find(category, rank))
        ScriptListRemove(m_Entries, old);
}

bool AwardTable::SetCategory(int32_t category, const AwardPick& candidate)
{
    if (candidate.line == nullptr)
        return false;
    RemoveEntry(category, 1);
    DataModelRecord* entry = ScriptNew<DataModelRecord>();
    entry->Construct(category, candidate.line, 1, candidate.score);
    ScriptListAdd(m_Entries, entry);
    return true;
}

bool AwardTable::SetRanked(int32_t category, TitleRankEntry* titleEntry, int32_t rank)
{
    if (titleEntry == nullptr)
        return false;
    RemoveEntry(category, rank);
    DataModelRecord* entry = ScriptNew<DataModelRecord>();
    entry->Construct(category, titleEntry->m_Line, rank, -1);
    ScriptListAdd(m_Entries, entry);
    return true;
}

bool AwardTable::BuildPositionAwards(IAwardPool* pool, int32_t userTeamId)
{
    if (pool != nullptr)
        pool->RebuildIfEmpty();
    if (pool == nullptr || !pool->HasGroups())
    {
        AwardTableLog("AwardTable: the candidate pool has no groups (user team {0})", userTeamId);
        return false;
    }
    bool all = true;
    // Category 1 is the pitchers' group, 2 to 9 the fielding positions' groups
    // of the same key, 10 the designated hitters' group 0.
    for (int32_t category = 1; category <= 10; ++category)
    {
        AwardPick pick{nullptr, 0};
        pool->BestInGroup(category == 10 ? 0 : category, userTeamId, pick);
        all = SetCategory(category, pick) && all;
    }
    static constexpr int32_t kOverall[][2] = {{kBestPitcher, 1}, {kBestPositionPlayer, 2}, {kMostValuable, 0}};
    for (const auto& award : kOverall)
    {
        AwardPick pick{nullptr, 0};
        pool->BestOverall(userTeamId, award[1], pick);
        all = SetCategory(award[0], pick) && all;
    }
    return all;
}

bool AwardTable::SetTitle(int32_t category, StatLeaders* leaders, int32_t code, bool batting, int32_t count)
{
    ScriptingListOf<TitleRankEntry*>* top = ScriptNotNull(leaders)->GetTopEntries(code, batting, count);
    if (top == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(top); ++i)
        SetRanked(category, ScriptListGet(top, i), i + 1);
    return true;
}

bool AwardTable::BuildTitleAwards(StatLeaders* leaders, int32_t userTeamId)
{
    ScriptNotNull(leaders);
    if (!leaders->IsTitleBoardUpdated())
        leaders->Update(userTeamId, false);
    if (!leaders->IsTitleBoardUpdated())
    {
        AwardTableLog("AwardTable: the title board of league {0} is not up to date", leaders->m_LeagueId);
        return false;
    }
    bool all = true;
    for (int32_t i = 0; i < 8; ++i)
        all = SetTitle(BattingTitleCategory(i), leaders, kAwardTableBattingCodes[i], true, kTitleDepth) && all;
    for (int32_t i = 0; i < 7; ++i)
        all = SetTitle(PitchingTitleCategory(i), leaders, kAwardTablePitchingCodes[i], false, kTitleDepth) && all;
    return all;
}

bool AwardTable::SetTeamBest(SeasonClub* team)
{
    if (team == nullptr)
        return false;
    AwardPick pick{nullptr, 0};
    if (s_SheetBestPicker == nullptr || !s_SheetBestPicker(team->m_SecondStats, m_Source, pick))
        return false;
    return SetCategory(kTeamBest, pick);
}

bool AwardTable::GetByRank(ScriptingListOf<DataModelRecord*>*& list, int32_t rank)
{
    return AwardTableSelect(m_Entries, 24, list, [rank](DataModelRecord* e) { return AwardTableRankPasses(e, rank); });
}

bool AwardTable::GetByCategory(int32_t category, ScriptingListOf<DataModelRecord*>*& list, int32_t rank)
{
    return AwardTableSelect(m_Entries, 24, list,
                            [category, rank](DataModelRecord* e) { return e->m_FirstValue == category && AwardTableRankPasses(e, rank); });
}

bool AwardTable::GetByTeam(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank)
{
    return AwardTableSelect(m_Entries, 30, list,
                            [teamId, rank](DataModelRecord* e) { return AwardTableOfTeam(e, teamId) && AwardTableRankPasses(e, rank); });
}

bool AwardTable::GetFirstPlacesOfTeam(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, ScriptingArrayOf<int32_t>* categories)
{
    ScriptNotNull(categories);
    return AwardTableSelect(m_Entries, 24, list, [teamId, categories](DataModelRecord* e) {
        if (e->m_Rank != 1 || !AwardTableOfTeam(e, teamId))
            return false;
        for (int32_t i = 0; i < categories->Length(); ++i)
        {
            if ((*categories)[i] == e->m_FirstValue)
                return true;
        }
        return false;
    });
}

bool AwardTable::GetPositionAwards(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank)
{
    return AwardTableSelect(m_Entries, 10, list, [teamId, rank](DataModelRecord* e) {
        return e->m_FirstValue >= 1 && e->m_FirstValue <= 10 && AwardTableOfTeam(e, teamId) && AwardTableRankPasses(e, rank);
    });
}

bool AwardTable::GetBattingTitles(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank)
{
    return AwardTableSelect(m_Entries, 24, list, [teamId, rank](DataModelRecord* e) {
        return e->m_FirstValue >= 11 && e->m_FirstValue <= 18 && AwardTableOfTeam(e, teamId) && AwardTableRankPasses(e, rank);
    });
}

bool AwardTable::GetPitchingTitles(int32_t teamId, ScriptingListOf<DataModelRecord*>*& list, int32_t rank)
{
    return AwardTableSelect(m_Entries, 24, list, [teamId, rank](DataModelRecord* e) {
        return e->m_FirstValue >= 19 && e->m_FirstValue <= 25 && AwardTableOfTeam(e, teamId) && AwardTableRankPasses(e, rank);
    });
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DataModelRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DataModelRecord");
NUVEX_SCRIPT_FIELD(Game::DataModelRecord, m_FirstValue);
NUVEX_SCRIPT_FIELD(Game::DataModelRecord, m_Line);
NUVEX_SCRIPT_FIELD(Game::DataModelRecord, m_Rank);
NUVEX_SCRIPT_FIELD(Game::DataModelRecord, m_Value);
NUVEX_SCRIPT_METHOD_AS(Game::DataModelRecord, ".ctor",
                       static_cast<void (Game::DataModelRecord::*)(int32_t, Game::StatLineBase*, int32_t, int32_t)>(&Game::DataModelRecord::Construct));
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_FirstValue);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_Line);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_Rank);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_Value);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, HasLine);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::DataModelRecord, get_TeamId);
NUVEX_SCRIPT_LIST(Game::DataModelRecord*);

NUVEX_SCRIPT_CLASS(Game::AwardTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AwardTable");
NUVEX_SCRIPT_FIELD(Game::AwardTable, m_Entries);
NUVEX_SCRIPT_FIELD(Game::AwardTable, m_Source);
NUVEX_SCRIPT_METHOD_AS(Game::AwardTable, ".ctor", static_cast<void (Game::AwardTable::*)(ScriptingObject*)>(&Game::AwardTable::Construct));
NUVEX_SCRIPT_METHOD(Game::AwardTable, HasEntries);
NUVEX_SCRIPT_METHOD(Game::AwardTable, Reset);
NUVEX_SCRIPT_METHOD(Game::AwardTable, Clear);
NUVEX_SCRIPT_METHOD(Game::AwardTable, Find);
NUVEX_SCRIPT_METHOD(Game::AwardTable, BuildTitleAwards);
NUVEX_SCRIPT_METHOD(Game::AwardTable, SetTeamBest);
NUVEX_SCRIPT_METHOD(Game::AwardTable, SetRanked);
NUVEX_SCRIPT_METHOD(Game::AwardTable, SetTitle);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetByRank);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetByCategory);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetByTeam);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetFirstPlacesOfTeam);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetPositionAwards);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetBattingTitles);
NUVEX_SCRIPT_METHOD(Game::AwardTable, GetPitchingTitles);
