#include "Game/Data/MissionTables.h"
#include "Game/Data/ItemAmount.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr MissionTablesDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
// MissionGroupTable

void MissionGroupTable::Construct()
{
    Singleton<MissionGroupTable>::Construct();
    m_Rows = ScriptListNew<MissionGroupRow*>(0);
}

ScriptingStringPtr MissionGroupTable::Describe()
{
    return MissionTablesDescribe("MissionGroupTable ({0} rows)", m_Rows->m_Size);
}

bool MissionGroupTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void MissionGroupTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool MissionGroupTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool loaded = DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        MissionGroupRow* row = ScriptNew<MissionGroupRow>();
        row->m_GroupId = Int32(columns, 0);
        row->m_Param1 = Int32(columns, 1);
        row->m_TitleTextId = Int32(columns, 2);
        row->m_Param3 = Int32(columns, 3);
        row->m_Param4 = Int32(columns, 4);
        ScriptListAdd(m_Rows, row);
    });
    if (loaded)
        s_Count = m_Rows->m_Size;
    return loaded;
}

MissionGroupRow* MissionGroupTable::GetRowByIndex(int32_t index)
{
    ScriptingListOf<MissionGroupRow*>* rows = get_Instance()->m_Rows;
    if (index < 0 || index >= rows->m_Size)
        return nullptr;
    return ScriptListGet(rows, index);
}

ScriptingListOf<MissionGroupRow*>* MissionGroupTable::GetRows()
{
    return get_Instance()->m_Rows;
}

MissionGroupRow* MissionGroupTable::FindRow(int32_t groupId)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, groupId, [](MissionGroupRow* row) { return row->m_GroupId; });
}

// MissionTable

void MissionTable::Construct()
{
    Singleton<MissionTable>::Construct();
    m_Groups = DataTables::NewMap();
}

ScriptingStringPtr MissionTable::Describe()
{
    return MissionTablesDescribe("MissionTable ({0} groups)", m_Groups->get_Count());
}

bool MissionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void MissionTable::Unload()
{
    m_Groups->Clear();
}

bool MissionTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        MissionRow* row = ScriptNew<MissionRow>();
        row->m_Id = Int32(columns, 0);
        row->m_GroupId = Int32(columns, 1);
        row->m_Step = Int32(columns, 2);
        row->m_TextId = Int32(columns, 3);
        row->m_Param4 = Int32(columns, 4);
        row->m_Param5 = Int32(columns, 5);
        row->m_Param6 = Int32(columns, 6);
        row->m_Target = Int32(columns, 7);
        row->m_RewardId = Int32(columns, 8);
        row->m_ShortcutId = Int32(columns, 9);
        ScriptingObject* found = nullptr;
        ScriptingListOf<MissionRow*>* group = nullptr;
        if (m_Groups->TryGetValue(row->m_GroupId, found))
        {
            group = static_cast<ScriptingListOf<MissionRow*>*>(found);
        }
        else
        {
            group = ScriptListNew<MissionRow*>(0);
            m_Groups->Add(row->m_GroupId, group);
        }
        ScriptListAdd(group, row);
    });
}

ScriptingListOf<MissionRow*>* MissionTable::GetGroup(int32_t groupId)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Groups->TryGetValue(groupId, found) ? static_cast<ScriptingListOf<MissionRow*>*>(found) : nullptr;
}

MissionRow* MissionTable::FindMission(int32_t groupId, int32_t id)
{
    ScriptingListOf<MissionRow*>* group = GetGroup(groupId);
    if (group == nullptr)
        return nullptr;
    return DataTables::FindFirst(group, id, [](MissionRow* row) { return row->m_Id; });
}

// RewardTable

void RewardTable::Construct()
{
    Singleton<RewardTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr RewardTable::Describe()
{
    return MissionTablesDescribe("RewardTable ({0} rows)", m_Rows->get_Count());
}

bool RewardTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RewardTable::Unload()
{
    m_Rows->Clear();
}

bool RewardTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        RewardRow* row = ScriptNew<RewardRow>();
        row->m_Id = Int32(columns, 0);
        row->m_ItemId = Int32(columns, 1);
        row->m_Amount = Int32(columns, 2);
        row->m_Param3 = Int32(columns, 3);
        row->m_Param4 = Int32(columns, 4);
        row->m_Item = ItemAmount::New(row->m_ItemId, row->m_Amount);
        m_Rows->Add(row->m_Id, row);
    });
}

RewardRow* RewardTable::GetRow(int32_t id)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, found) ? static_cast<RewardRow*>(found) : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionGroupRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionGroupRow");
NUVEX_SCRIPT_FIELD(Game::MissionGroupRow, m_GroupId);
NUVEX_SCRIPT_FIELD(Game::MissionGroupRow, m_Param1);
NUVEX_SCRIPT_FIELD(Game::MissionGroupRow, m_TitleTextId);
NUVEX_SCRIPT_FIELD(Game::MissionGroupRow, m_Param3);
NUVEX_SCRIPT_FIELD(Game::MissionGroupRow, m_Param4);
NUVEX_SCRIPT_LIST(Game::MissionGroupRow*);
NUVEX_GAME_SINGLETON(Game::MissionGroupTable);
NUVEX_SCRIPT_CLASS(Game::MissionGroupTable, Game::Singleton<Game::MissionGroupTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "MissionGroupTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::MissionGroupTable, Game::IDataTable);
NUVEX_SCRIPT_STATIC_FIELD(Game::MissionGroupTable, s_Count);
NUVEX_SCRIPT_FIELD(Game::MissionGroupTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionGroupTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionGroupTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionGroupTable, Unload);
NUVEX_SCRIPT_METHOD(Game::MissionGroupTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::MissionGroupTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::MissionGroupTable, GetRowByIndex);
NUVEX_SCRIPT_METHOD(Game::MissionGroupTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::MissionGroupTable, FindRow);

NUVEX_SCRIPT_CLASS(Game::MissionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionRow");
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_GroupId);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_Step);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_TextId);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_Param4);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_Param5);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_Param6);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_Target);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_RewardId);
NUVEX_SCRIPT_FIELD(Game::MissionRow, m_ShortcutId);
NUVEX_SCRIPT_LIST(Game::MissionRow*);
NUVEX_GAME_SINGLETON(Game::MissionTable);
NUVEX_SCRIPT_CLASS(Game::MissionTable, Game::Singleton<Game::MissionTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::MissionTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::MissionTable, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionTable, Unload);
NUVEX_SCRIPT_METHOD(Game::MissionTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::MissionTable, GetGroup);
NUVEX_SCRIPT_METHOD(Game::MissionTable, FindMission);

NUVEX_SCRIPT_CLASS(Game::RewardRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardRow");
NUVEX_SCRIPT_FIELD(Game::RewardRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::RewardRow, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::RewardRow, m_Amount);
NUVEX_SCRIPT_FIELD(Game::RewardRow, m_Param3);
NUVEX_SCRIPT_FIELD(Game::RewardRow, m_Param4);
NUVEX_SCRIPT_FIELD(Game::RewardRow, m_Item);
NUVEX_GAME_SINGLETON(Game::RewardTable);
NUVEX_SCRIPT_CLASS(Game::RewardTable, Game::Singleton<Game::RewardTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::RewardTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::RewardTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RewardTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RewardTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RewardTable, Unload);
NUVEX_SCRIPT_METHOD(Game::RewardTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::RewardTable, GetRow);
