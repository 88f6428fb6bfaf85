#include "Game/Data/SetScopedTables.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/SetCatalogueTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kSetGroupSkillCount = 3;
constexpr int32_t kSetGroupUniquePlacementMax = 9;
constexpr int32_t kSetVariantReadAbilities = 20;
constexpr int32_t kSetSlotExtraColumn = 7;

// String equality as the class library's == (null equals only null).
bool SetScopedSameText(ScriptingStringPtr a, ScriptingStringPtr b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    const int length = ScriptingStringLength(a);
    if (length != ScriptingStringLength(b))
        return false;
    const char16_t* x = ScriptingStringChars(a);
    const char16_t* y = ScriptingStringChars(b);
    for (int i = 0; i < length; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// Steps 4 and 5 of a set selection, shared by the three tables: a changed
// asset name clears the store and reads the asset (a failed read leaves the
// store cleared); the same name keeps the data. Then the id is recorded.
template<class Store, class ClearStore, class LoadAsset>
bool SetScopedAdopt(Store* store, int32_t setId, ScriptingStringPtr assetName, ClearStore&& clear, LoadAsset&& load)
{
    if (!SetScopedSameText(assetName, store->m_AssetName))
    {
        clear();
        if (!load(assetName))
            return false;
        store->m_AssetName = assetName;
    }
    store->m_SetId = setId;
    return true;
}

void SetScopedLog(const char* format, ScriptingStringPtr describe, int32_t first, int32_t second)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = describe;
    args->Begin()[1] = ScriptBox(first);
    args->Begin()[2] = ScriptBox(second);
    Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

// A set that could not be selected: the table's text and the set id.
void SetScopedLogUnselectable(Game::IDataTable* table, int32_t setId)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(setId);
    Game::GameLog::ErrorFormat(ScriptingStringNew("{0}: no data for set {1}"), args);
}

ScriptingStringPtr SetScopedDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
// SetGroupTable

void SetGroupStore::Construct()
{
    m_Groups = DataTables::NewMap();
    m_GroupOrder = ScriptListNew<int32_t>(0);
    m_AssetName = nullptr;
    m_SetId = 0;
}

void SetGroupStore::Clear()
{
    m_Groups->Clear();
    ScriptListClear(m_GroupOrder);
    m_AssetName = nullptr;
    m_SetId = 0;
}

SetGroupRowList* SetGroupStore::Group(int32_t groupKey)
{
    ScriptingObject* group = nullptr;
    return m_Groups->TryGetValue(groupKey, group) ? static_cast<SetGroupRowList*>(group) : nullptr;
}

void SetGroupStore::Add(SetGroupRow* row, IDataTable* table)
{
    SetGroupRowList* group = Group(row->m_GroupKey);
    if (group == nullptr)
    {
        group = ScriptListNew<SetGroupRow*>(0);
        ScriptListAdd(group, row);
        m_Groups->Add(row->m_GroupKey, group);
        ScriptListAdd(m_GroupOrder, row->m_GroupKey);
        return;
    }
    if (row->m_SecondPlacement <= kSetGroupUniquePlacementMax)
    {
        for (int32_t i = 0; i < group->m_Size; ++i)
        {
            if (group->m_Items->Begin()[i]->m_SecondPlacement == row->m_SecondPlacement)
            {
                SetScopedLog("{0}: group {1} repeats placement {2}", table->Describe(), row->m_GroupKey, row->m_SecondPlacement);
                break;
            }
        }
    }
    ScriptListAdd(group, row);
}

void SetGroupTable::Construct()
{
    Singleton<SetGroupTable>::Construct();
    m_Store = ScriptNew<SetGroupStore>();
    m_Store->Construct();
}

ScriptingStringPtr SetGroupTable::Describe()
{
    return SetScopedDescribe("SetGroupTable ({0} groups)", m_Store->m_Groups->get_Count());
}

bool SetGroupTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SetGroupTable::Unload()
{
    m_Store->Clear();
}

bool SetGroupTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        SetGroupRow* row = ScriptNew<SetGroupRow>();
        row->m_GroupKey = DataColumns::Int32(columns, 0);
        row->m_PlayerId = DataColumns::Int32(columns, 1);
        row->m_Placement = DataColumns::Int32(columns, 2);
        row->m_SecondPlacement = DataColumns::Int32(columns, 3);
        row->m_FormLevel = DataColumns::Int32(columns, 4);
        row->m_Skills = ScriptNewArray<int32_t>(kSetGroupSkillCount);
        for (int32_t i = 0; i < kSetGroupSkillCount; ++i)
            row->m_Skills->Begin()[i] = DataColumns::Int32(columns, 5 + i);
        m_Store->Add(row, this);
    });
}

bool SetGroupTable::EnsureSet(int32_t setId)
{
    if (m_Store->m_SetId == setId)
        return true;
    SeasonTypeRow* catalogue = SeasonTypeTable::GetRow(setId);
    if (catalogue == nullptr)
        return false;
    return SetScopedAdopt(
        m_Store, setId, catalogue->m_GroupAsset, [this] { m_Store->Clear(); },
        [this](ScriptingStringPtr name) { return LoadFile(DataTables::Label(), name); });
}

SetGroupRowList* SetGroupTable::GetGroup(int32_t setId, int32_t groupKey)
{
    SetGroupTable* table = get_Instance();
    if (!table->EnsureSet(setId))
    {
        SetScopedLogUnselectable(table, setId);
        return nullptr;
    }
    SetGroupRowList* group = table->m_Store->Group(groupKey);
    if (group == nullptr)
        DataTables::LogMissing(table, groupKey);
    return group;
}

SetGroupRow* SetGroupTable::Find(int32_t setId, int32_t groupKey, int32_t playerId)
{
    SetGroupRowList* group = GetGroup(setId, groupKey);
    if (group == nullptr)
        return nullptr;
    return DataTables::FindFirst(group, playerId, [](SetGroupRow* row) { return row->m_PlayerId; });
}

SetGroupRow* SetGroupTable::FindAny(int32_t setId, int32_t playerId)
{
    SetGroupTable* table = get_Instance();
    if (!table->EnsureSet(setId))
    {
        SetScopedLogUnselectable(table, setId);
        return nullptr;
    }
    SetGroupStore* store = table->m_Store;
    for (int32_t i = 0; i < store->m_GroupOrder->m_Size; ++i)
    {
        SetGroupRowList* group = store->Group(store->m_GroupOrder->m_Items->Begin()[i]);
        if (SetGroupRow* row = DataTables::FindFirst(group, playerId, [](SetGroupRow* r) { return r->m_PlayerId; }))
            return row;
    }
    return nullptr;
}

// SetVariantTable

void SetVariantStore::Construct()
{
    m_Rows = ScriptListNew<SetVariantRow*>(0);
    m_AssetName = nullptr;
    m_SetId = 0;
}

void SetVariantStore::Clear()
{
    ScriptListClear(m_Rows);
    m_AssetName = nullptr;
    m_SetId = 0;
}

void SetVariantTable::Construct()
{
    Singleton<SetVariantTable>::Construct();
    m_Store = ScriptNew<SetVariantStore>();
    m_Store->Construct();
}

ScriptingStringPtr SetVariantTable::Describe()
{
    return SetScopedDescribe("SetVariantTable ({0} rows)", m_Store->m_Rows->m_Size);
}

bool SetVariantTable::Load()
{
    return true;
}

void SetVariantTable::Unload()
{
    m_Store->Clear();
}

bool SetVariantTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        SetVariantRow* row = ScriptNew<SetVariantRow>();
        row->m_IsPitcher = DataColumns::Int32(columns, 0) == 0;
        row->m_Growth = DataColumns::Int32(columns, 1);
        row->m_Abilities = ScriptNewArray<int32_t>(SetVariantRow::kAbilityCount);
        for (int32_t i = 0; i < kSetVariantReadAbilities; ++i)
            row->m_Abilities->Begin()[i] = DataColumns::Int32(columns, 2 + i);
        ScriptListAdd(m_Store->m_Rows, row);
    });
}

bool SetVariantTable::EnsureSet(int32_t setId)
{
    if (m_Store->m_SetId == setId)
        return true;
    SeasonTypeRow* catalogue = SeasonTypeTable::GetRow(setId);
    if (catalogue == nullptr)
        return false;
    if (DataColumns::TextEquals(catalogue->m_VariantAsset, SeasonTypeTable::kNoDataText))
        return false;
    return SetScopedAdopt(
        m_Store, setId, catalogue->m_VariantAsset, [this] { m_Store->Clear(); },
        [this](ScriptingStringPtr name) { return LoadFile(DataTables::Label(), name); });
}

SetVariantRowList* SetVariantTable::GetRows(int32_t setId)
{
    SetVariantTable* table = get_Instance();
    if (!table->EnsureSet(setId))
    {
        SetScopedLogUnselectable(table, setId);
        return nullptr;
    }
    return table->m_Store->m_Rows;
}

SetVariantRow* SetVariantTable::Find(int32_t setId, bool pitcher)
{
    SetVariantRowList* rows = GetRows(setId);
    if (rows == nullptr)
        return nullptr;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (SetVariantRow* row = rows->m_Items->Begin()[i]; row->m_IsPitcher == pitcher)
            return row;
    return nullptr;
}

// SetSlotTable

int32_t SetSlotRow::Compare(SetSlotRow* a, SetSlotRow* b)
{
    if (a->m_Group != b->m_Group)
        return a->m_Group < b->m_Group ? -1 : 1;
    if (a->m_Order != b->m_Order)
        return a->m_Order < b->m_Order ? -1 : 1;
    return 0;
}

void SetSlotStore::Construct()
{
    m_SetId = 0;
    m_AssetName = ScriptingStringNew("");
    m_Rows = ScriptListNew<SetSlotRow*>(kInitialRows);
}

void SetSlotStore::Clear()
{
    m_SetId = 0;
    m_AssetName = ScriptingStringNew("");
    ScriptListClear(m_Rows);
}

void SetSlotTable::Construct()
{
    Singleton<SetSlotTable>::Construct();
    m_Store = ScriptNew<SetSlotStore>();
    m_Store->Construct();
}

ScriptingStringPtr SetSlotTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptBox(m_Store->m_SetId);
    args->Begin()[1] = m_Store->m_AssetName;
    args->Begin()[2] = ScriptBox(m_Store->m_Rows->m_Size);
    return ScriptStringFormat("SetSlotTable (set {0}, {1}, {2} rows)", args);
}

bool SetSlotTable::Load()
{
    return true;
}

void SetSlotTable::Unload()
{
    m_Store->Clear();
}

bool SetSlotTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool loaded = DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        // Column 0 is not kept, but a malformed cell still stops the load.
        (void)DataColumns::Int32(columns, 0);
        SetSlotRow* row = ScriptNew<SetSlotRow>();
        row->m_Group = DataColumns::Byte(columns, 1);
        row->m_Order = DataColumns::Byte(columns, 2);
        row->m_FirstId = DataColumns::Int32(columns, 3);
        row->m_SecondId = DataColumns::Int32(columns, 4);
        row->m_FirstFlag = DataColumns::Byte(columns, 5);
        row->m_SecondFlag = DataColumns::Byte(columns, 6);
        if (row->m_SecondFlag != 0)
            SetScopedLog("{0}: entry {1} has second flag {2}", Describe(), row->m_FirstId, row->m_SecondFlag);
        row->m_Extra = columns->Count() > kSetSlotExtraColumn ? DataColumns::Int32(columns, kSetSlotExtraColumn) : 0;
        ScriptListAdd(m_Store->m_Rows, row);
    });
    if (loaded)
        ScriptListSort(m_Store->m_Rows, &SetSlotRow::Compare);
    return loaded;
}

bool SetSlotTable::EnsureSet(int32_t setId)
{
    if (m_Store->m_SetId == setId)
        return true;
    SetSourceRow* catalogue = SetSourceTable::GetRow(setId);
    if (catalogue == nullptr)
        return false;
    return SetScopedAdopt(
        m_Store, setId, catalogue->m_SlotAsset, [this] { m_Store->Clear(); },
        [this](ScriptingStringPtr name) { return LoadFile(DataTables::Label(), name); });
}

SetSlotRowList* SetSlotTable::GetRows(int32_t setId)
{
    SetSlotTable* table = get_Instance();
    if (!table->EnsureSet(setId))
    {
        SetScopedLogUnselectable(table, setId);
        return nullptr;
    }
    return table->m_Store->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SetGroupRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetGroupRow");
NUVEX_SCRIPT_FIELD(Game::SetGroupRow, m_GroupKey);
NUVEX_SCRIPT_FIELD(Game::SetGroupRow, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::SetGroupRow, m_Placement);
NUVEX_SCRIPT_FIELD(Game::SetGroupRow, m_SecondPlacement);
NUVEX_SCRIPT_FIELD(Game::SetGroupRow, m_FormLevel);
NUVEX_SCRIPT_FIELD(Game::SetGroupRow, m_Skills);
NUVEX_SCRIPT_LIST(Game::SetGroupRow*);
NUVEX_SCRIPT_CLASS(Game::SetGroupStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetGroupStore");
NUVEX_SCRIPT_FIELD(Game::SetGroupStore, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetGroupStore, m_GroupOrder, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetGroupStore, m_AssetName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetGroupStore, m_SetId, kScriptingFieldPrivate);
NUVEX_GAME_SINGLETON(Game::SetGroupTable);
NUVEX_SCRIPT_CLASS(Game::SetGroupTable, Game::Singleton<Game::SetGroupTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetGroupTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SetGroupTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SetGroupTable, m_Store, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetGroupTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetGroupTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetGroupTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SetGroupTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SetGroupTable, EnsureSet);
NUVEX_SCRIPT_METHOD(Game::SetGroupTable, GetGroup);
NUVEX_SCRIPT_METHOD(Game::SetGroupTable, Find);
NUVEX_SCRIPT_METHOD(Game::SetGroupTable, FindAny);

NUVEX_SCRIPT_CLASS(Game::SetVariantRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetVariantRow");
NUVEX_SCRIPT_FIELD(Game::SetVariantRow, m_IsPitcher);
NUVEX_SCRIPT_FIELD(Game::SetVariantRow, m_Growth);
NUVEX_SCRIPT_FIELD(Game::SetVariantRow, m_Abilities);
NUVEX_SCRIPT_LIST(Game::SetVariantRow*);
NUVEX_SCRIPT_CLASS(Game::SetVariantStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetVariantStore");
NUVEX_SCRIPT_FIELD(Game::SetVariantStore, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetVariantStore, m_AssetName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetVariantStore, m_SetId, kScriptingFieldPrivate);
NUVEX_GAME_SINGLETON(Game::SetVariantTable);
NUVEX_SCRIPT_CLASS(Game::SetVariantTable, Game::Singleton<Game::SetVariantTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetVariantTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SetVariantTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SetVariantTable, m_Store, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetVariantTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetVariantTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetVariantTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SetVariantTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SetVariantTable, EnsureSet);
NUVEX_SCRIPT_METHOD(Game::SetVariantTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::SetVariantTable, Find);

NUVEX_SCRIPT_CLASS(Game::SetSlotRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetSlotRow");
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_Group);
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_Order);
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_FirstId);
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_SecondId);
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_FirstFlag);
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_SecondFlag);
NUVEX_SCRIPT_FIELD(Game::SetSlotRow, m_Extra);
NUVEX_SCRIPT_METHOD(Game::SetSlotRow, Compare);
NUVEX_SCRIPT_LIST(Game::SetSlotRow*);
NUVEX_SCRIPT_CLASS(Game::SetSlotStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetSlotStore");
NUVEX_SCRIPT_FIELD(Game::SetSlotStore, m_SetId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetSlotStore, m_AssetName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SetSlotStore, m_Rows, kScriptingFieldPrivate);
NUVEX_GAME_SINGLETON(Game::SetSlotTable);
NUVEX_SCRIPT_CLASS(Game::SetSlotTable, Game::Singleton<Game::SetSlotTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetSlotTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SetSlotTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SetSlotTable, m_Store, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetSlotTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetSlotTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetSlotTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SetSlotTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SetSlotTable, EnsureSet);
NUVEX_SCRIPT_METHOD(Game::SetSlotTable, GetRows);
