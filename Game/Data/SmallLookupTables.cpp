#include "Game/Data/SmallLookupTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ScriptingStringPtr SmallLookupCountText(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

// DurationOptionTable

float DurationOptionRow::GetHours()
{
    return static_cast<float>(m_Duration) / 3600.0f;
}

double DurationOptionRow::GetCostRate()
{
    return static_cast<double>(m_CostRate) * 0.01;
}

void DurationOptionTable::Construct()
{
    Singleton<DurationOptionTable>::Construct();
    m_Rows = ScriptListNew<DurationOptionRow*>(0);
}

ScriptingStringPtr DurationOptionTable::Describe()
{
    return DataTables::TypeName(this);
}

bool DurationOptionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void DurationOptionTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool DurationOptionTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        DurationOptionRow* option = ScriptNew<DurationOptionRow>();
        option->m_Id = DataColumns::Int32(row, 0);
        option->m_Duration = DataColumns::Int32(row, 1);
        option->m_CostRate = DataColumns::Int32(row, 2);
        ScriptListAdd(m_Rows, option);
    });
}

DurationOptionRow* DurationOptionTable::Find(int32_t id)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, id, [](DurationOptionRow* row) { return row->m_Id; });
}

ScriptingListOf<DurationOptionRow*>* DurationOptionTable::GetRows()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<int32_t>* DurationOptionTable::GetDurations()
{
    ScriptingListOf<DurationOptionRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<int32_t>* durations = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        ScriptListAdd(durations, rows->m_Items->Begin()[i]->m_Duration);
    return durations;
}

int32_t DurationOptionTable::Count()
{
    return get_Instance()->m_Rows->m_Size;
}

// FilterRangeTable

void FilterRangeTable::Construct()
{
    Singleton<FilterRangeTable>::Construct();
    m_Rows = ScriptListNew<FilterRangeRow*>(0);
}

ScriptingStringPtr FilterRangeTable::Describe()
{
    return DataTables::TypeName(this);
}

bool FilterRangeTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void FilterRangeTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool FilterRangeTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        FilterRangeRow* range = ScriptNew<FilterRangeRow>();
        range->m_Key = DataColumns::Int32(row, 0);
        range->m_First = DataColumns::Int32(row, 1);
        range->m_Last = DataColumns::Int32(row, 2);
        ScriptListAdd(m_Rows, range);
    });
}

FilterRangeRow* FilterRangeTable::Find(int32_t key)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, key, [](FilterRangeRow* row) { return row->m_Key; });
}

ScriptingListOf<FilterRangeRow*>* FilterRangeTable::FindAll(int32_t key)
{
    return DataTables::FindAll(get_Instance()->m_Rows, key, [](FilterRangeRow* row) { return row->m_Key; });
}

ScriptingListOf<int32_t>* FilterRangeTable::GetValues(int32_t key)
{
    FilterRangeRow* range = Find(key);
    if (range == nullptr)
        return ScriptListNew<int32_t>(0);
    return DataTables::ExpandRange(range->m_First, range->m_Last);
}

// FilterTeamTable

void FilterTeamTable::Construct()
{
    Singleton<FilterTeamTable>::Construct();
    m_Rows = ScriptListNew<FilterTeamRow*>(0);
}

ScriptingStringPtr FilterTeamTable::Describe()
{
    return DataTables::TypeName(this);
}

bool FilterTeamTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void FilterTeamTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool FilterTeamTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        FilterTeamRow* team = ScriptNew<FilterTeamRow>();
        team->m_RangeValue = DataColumns::Int32(row, 0);
        team->m_TeamId = DataColumns::Int32(row, 1);
        team->m_Listed = DataColumns::Int32(row, 2) != 0;
        ScriptListAdd(m_Rows, team);
    });
}

ScriptingListOf<FilterTeamRow*>* FilterTeamTable::FindListed(int32_t rangeValue)
{
    ScriptingListOf<FilterTeamRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<FilterTeamRow*>* found = ScriptListNew<FilterTeamRow*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (FilterTeamRow* row = rows->m_Items->Begin()[i]; row->m_Listed && row->m_RangeValue == rangeValue)
            ScriptListAdd(found, row);
    return found;
}

ScriptingListOf<int32_t>* FilterTeamTable::GetTeamIds(int32_t rangeValue)
{
    ScriptingListOf<FilterTeamRow*>* listed = FindListed(rangeValue);
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < listed->m_Size; ++i)
        ScriptListAdd(ids, listed->m_Items->Begin()[i]->m_TeamId);
    return ids;
}

// GradeBonusTable

void GradeBonusTable::Construct()
{
    Singleton<GradeBonusTable>::Construct();
    m_Rows = ScriptListNew<GradeBonusRow*>(0);
}

ScriptingStringPtr GradeBonusTable::Describe()
{
    return DataTables::TypeName(this);
}

bool GradeBonusTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void GradeBonusTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool GradeBonusTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        GradeBonusRow* bonus = ScriptNew<GradeBonusRow>();
        bonus->m_Grade = DataColumns::Int32(row, 0);
        bonus->m_Bonus = DataColumns::Int32(row, 1);
        ScriptListAdd(m_Rows, bonus);
    });
}

GradeBonusRow* GradeBonusTable::Find(int32_t grade)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, grade, [](GradeBonusRow* row) { return row->m_Grade; });
}

int32_t GradeBonusTable::GetBonus(int32_t grade)
{
    GradeBonusRow* row = Find(grade);
    return row != nullptr ? row->m_Bonus : 0;
}

// BadgeStyleTable

void BadgeStyleTable::Construct()
{
    Singleton<BadgeStyleTable>::Construct();
    m_Rows = ScriptListNew<BadgeStyleRow*>(0);
}

ScriptingStringPtr BadgeStyleTable::Describe()
{
    return DataTables::TypeName(this);
}

bool BadgeStyleTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BadgeStyleTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool BadgeStyleTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        BadgeStyleRow* style = ScriptNew<BadgeStyleRow>();
        style->m_Id = DataColumns::Int32(row, 0);
        style->m_ColorId = DataColumns::Int32(row, 1);
        style->m_IconName = DataColumns::Text(row, 2);
        ScriptListAdd(m_Rows, style);
    });
}

BadgeStyleRow* BadgeStyleTable::Find(int32_t id)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, id, [](BadgeStyleRow* row) { return row->m_Id; });
}

// DrawWeightTable

int32_t DrawWeightRow::MakeKey(int32_t rangeLow, int32_t rangeHigh)
{
    return static_cast<int32_t>(static_cast<uint32_t>(rangeLow) + static_cast<uint32_t>(rangeHigh));
}

void DrawWeightTable::Construct()
{
    Singleton<DrawWeightTable>::Construct();
    m_Groups = DataTables::NewMap();
    m_GroupOrder = ScriptListNew<int32_t>(0);
}

ScriptingStringPtr DrawWeightTable::Describe()
{
    return SmallLookupCountText("DrawWeightTable ({0} groups)", m_Groups->get_Count());
}

bool DrawWeightTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void DrawWeightTable::Unload()
{
    m_Groups->Clear();
    ScriptListClear(m_GroupOrder);
}

bool DrawWeightTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        DrawWeightRow* weight = ScriptNew<DrawWeightRow>();
        weight->m_RangeLow = DataColumns::Int32(row, 0);
        weight->m_RangeHigh = DataColumns::Int32(row, 1);
        weight->m_Kind = DataColumns::Int32(row, 2);
        weight->m_ItemId = DataColumns::Int32(row, 3);
        weight->m_Weight = DataColumns::Int32(row, 4);
        const int32_t key = DrawWeightRow::MakeKey(weight->m_RangeLow, weight->m_RangeHigh);
        ScriptingObject* group = nullptr;
        if (!m_Groups->TryGetValue(key, group))
        {
            group = ScriptListNew<DrawWeightRow*>(0);
            m_Groups->Add(key, group);
            ScriptListAdd(m_GroupOrder, key);
        }
        ScriptListAdd(static_cast<ScriptingListOf<DrawWeightRow*>*>(group), weight);
    });
}

ScriptingListOf<DrawWeightRow*>* DrawWeightTable::FindGroup(int32_t level)
{
    DrawWeightTable* table = get_Instance();
    for (int32_t i = 0; i < table->m_GroupOrder->m_Size; ++i)
    {
        ScriptingObject* found = nullptr;
        if (!table->m_Groups->TryGetValue(table->m_GroupOrder->m_Items->Begin()[i], found))
            continue;
        ScriptingListOf<DrawWeightRow*>* group = static_cast<ScriptingListOf<DrawWeightRow*>*>(found);
        if (group->m_Size == 0)
            continue;
        DrawWeightRow* first = group->m_Items->Begin()[0];
        if (first->m_RangeLow <= level && level <= first->m_RangeHigh)
            return group;
    }
    return nullptr;
}

// DrawOptionTable

void DrawOptionTable::Construct()
{
    Singleton<DrawOptionTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr DrawOptionTable::Describe()
{
    return SmallLookupCountText("DrawOptionTable ({0} rows)", m_Map->get_Count());
}

bool DrawOptionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void DrawOptionTable::Unload()
{
    m_Map->Clear();
}

bool DrawOptionTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        DrawOptionRow* option = ScriptNew<DrawOptionRow>();
        option->m_Id = DataColumns::Int32(row, 0);
        option->m_Text = DataColumns::Text(row, 1);
        option->m_Enabled = DataColumns::Byte(row, 2) == 1;
        option->m_Count = DataColumns::Int32(row, 3);
        option->m_Amount = DataColumns::Int64(row, 4);
        (void)DataColumns::Int32(row, 5);
        option->m_IconName = DataColumns::Text(row, 6);
        m_Map->Add(option->m_Id, option);
    });
}

DrawOptionRow* DrawOptionTable::Get(int32_t id)
{
    DrawOptionTable* table = get_Instance();
    return static_cast<DrawOptionRow*>(DataTables::FindPositiveKeyed(table->m_Map, id, table));
}

int32_t DrawOptionTable::Count()
{
    DrawOptionTable* table = get_Instance();
    return table->m_Map != nullptr ? table->m_Map->get_Count() : 0;
}
}  // namespace Game

// A table class: Singleton<T>, then T implementing IDataTable.
#define NUVEX_GAME_SMALL_LOOKUP_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile)

NUVEX_SCRIPT_CLASS(Game::DurationOptionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DurationOptionRow");
NUVEX_SCRIPT_FIELD(Game::DurationOptionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::DurationOptionRow, m_Duration);
NUVEX_SCRIPT_FIELD(Game::DurationOptionRow, m_CostRate);
NUVEX_SCRIPT_METHOD(Game::DurationOptionRow, GetHours);
NUVEX_SCRIPT_METHOD(Game::DurationOptionRow, GetCostRate);
NUVEX_SCRIPT_LIST(Game::DurationOptionRow*);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::DurationOptionTable, "DurationOptionTable");
NUVEX_SCRIPT_FIELD(Game::DurationOptionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DurationOptionTable, Find);
NUVEX_SCRIPT_METHOD(Game::DurationOptionTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::DurationOptionTable, GetDurations);
NUVEX_SCRIPT_METHOD(Game::DurationOptionTable, Count);

NUVEX_SCRIPT_CLASS(Game::FilterRangeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FilterRangeRow");
NUVEX_SCRIPT_FIELD(Game::FilterRangeRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::FilterRangeRow, m_First);
NUVEX_SCRIPT_FIELD(Game::FilterRangeRow, m_Last);
NUVEX_SCRIPT_LIST(Game::FilterRangeRow*);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::FilterRangeTable, "FilterRangeTable");
NUVEX_SCRIPT_FIELD(Game::FilterRangeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FilterRangeTable, Find);
NUVEX_SCRIPT_METHOD(Game::FilterRangeTable, FindAll);
NUVEX_SCRIPT_METHOD(Game::FilterRangeTable, GetValues);

NUVEX_SCRIPT_CLASS(Game::FilterTeamRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FilterTeamRow");
NUVEX_SCRIPT_FIELD(Game::FilterTeamRow, m_RangeValue);
NUVEX_SCRIPT_FIELD(Game::FilterTeamRow, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::FilterTeamRow, m_Listed);
NUVEX_SCRIPT_LIST(Game::FilterTeamRow*);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::FilterTeamTable, "FilterTeamTable");
NUVEX_SCRIPT_FIELD(Game::FilterTeamTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FilterTeamTable, FindListed);
NUVEX_SCRIPT_METHOD(Game::FilterTeamTable, GetTeamIds);

NUVEX_SCRIPT_CLASS(Game::GradeBonusRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GradeBonusRow");
NUVEX_SCRIPT_FIELD(Game::GradeBonusRow, m_Grade);
NUVEX_SCRIPT_FIELD(Game::GradeBonusRow, m_Bonus);
NUVEX_SCRIPT_LIST(Game::GradeBonusRow*);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::GradeBonusTable, "GradeBonusTable");
NUVEX_SCRIPT_FIELD(Game::GradeBonusTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GradeBonusTable, Find);
NUVEX_SCRIPT_METHOD(Game::GradeBonusTable, GetBonus);

NUVEX_SCRIPT_CLASS(Game::BadgeStyleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BadgeStyleRow");
NUVEX_SCRIPT_FIELD(Game::BadgeStyleRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::BadgeStyleRow, m_ColorId);
NUVEX_SCRIPT_FIELD(Game::BadgeStyleRow, m_IconName);
NUVEX_SCRIPT_LIST(Game::BadgeStyleRow*);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::BadgeStyleTable, "BadgeStyleTable");
NUVEX_SCRIPT_FIELD(Game::BadgeStyleTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BadgeStyleTable, Find);

NUVEX_SCRIPT_CLASS(Game::DrawWeightRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DrawWeightRow");
NUVEX_SCRIPT_FIELD(Game::DrawWeightRow, m_RangeLow);
NUVEX_SCRIPT_FIELD(Game::DrawWeightRow, m_RangeHigh);
NUVEX_SCRIPT_FIELD(Game::DrawWeightRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::DrawWeightRow, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::DrawWeightRow, m_Weight);
NUVEX_SCRIPT_METHOD(Game::DrawWeightRow, MakeKey);
NUVEX_SCRIPT_LIST(Game::DrawWeightRow*);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::DrawWeightTable, "DrawWeightTable");
NUVEX_SCRIPT_FIELD(Game::DrawWeightTable, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DrawWeightTable, m_GroupOrder, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DrawWeightTable, FindGroup);

NUVEX_SCRIPT_CLASS(Game::DrawOptionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DrawOptionRow");
NUVEX_SCRIPT_FIELD(Game::DrawOptionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::DrawOptionRow, m_Text);
NUVEX_SCRIPT_FIELD(Game::DrawOptionRow, m_IconName);
NUVEX_SCRIPT_FIELD(Game::DrawOptionRow, m_Enabled);
NUVEX_SCRIPT_FIELD(Game::DrawOptionRow, m_Count);
NUVEX_SCRIPT_FIELD(Game::DrawOptionRow, m_Amount);
NUVEX_GAME_SMALL_LOOKUP_TABLE(Game::DrawOptionTable, "DrawOptionTable");
NUVEX_SCRIPT_FIELD(Game::DrawOptionTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DrawOptionTable, Get);
NUVEX_SCRIPT_METHOD(Game::DrawOptionTable, Count);

#undef NUVEX_GAME_SMALL_LOOKUP_TABLE
