#include "Game/Data/MatchConditionTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
MatchConditionRow* MatchConditionRow::New(int32_t id, int32_t subMode, int32_t group, int32_t side, int32_t exclusiveKey)
{
    MatchConditionRow* row = ScriptNew<MatchConditionRow>();
    row->m_Id = id;
    row->m_SubMode = subMode;
    row->m_Group = group;
    row->m_Side = side;
    row->m_ExclusiveKey = exclusiveKey;
    return row;
}

void MatchConditionTable::Construct()
{
    Singleton<MatchConditionTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_List = ScriptListNew<MatchConditionRow*>(0);
}

ScriptingStringPtr MatchConditionTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_List->m_Size);
    return ScriptStringFormat("MatchConditionTable ({0} rows)", args);
}

bool MatchConditionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void MatchConditionTable::Unload()
{
    m_Rows->Clear();
    ScriptListClear(m_List);
}

bool MatchConditionTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        MatchConditionRow* row = MatchConditionRow::New(Int32(columns, 0), Int32(columns, 1), Int32(columns, 2), Int32(columns, 3), Int32(columns, 4));
        row->m_TextId = Int32(columns, 5);
        row->m_ConditionId = Int32(columns, 6);
        row->m_Target = Int32(columns, 7);
        row->m_Param8 = Int32(columns, 8);
        row->m_RewardId = Int32(columns, 9);
        AddRow(row);
    });
}

void MatchConditionTable::AddRow(MatchConditionRow* row)
{
    m_Rows->Add(ScriptNotNull(row)->m_Id, row);
    ScriptListAdd(m_List, row);
}

MatchConditionRow* MatchConditionTable::GetRow(int32_t id)
{
    ScriptingObject* row = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, row) ? static_cast<MatchConditionRow*>(row) : nullptr;
}

ScriptingListOf<MatchConditionRow*>* MatchConditionTable::FindByGroup(int32_t group)
{
    return DataTables::FindAll(get_Instance()->m_List, group, [](MatchConditionRow* row) { return row->m_Group; });
}

DataTableMap* MatchConditionTable::GetMap()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<MatchConditionRow*>* MatchConditionTable::GetRows()
{
    return get_Instance()->m_List;
}

int32_t MatchConditionTable::get_Count()
{
    return get_Instance()->m_List->m_Size;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchConditionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchConditionRow");
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_SubMode);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_Group);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_Side);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_ExclusiveKey);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_TextId);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_ConditionId);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_Target);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_Param8);
NUVEX_SCRIPT_FIELD(Game::MatchConditionRow, m_RewardId);
NUVEX_SCRIPT_LIST(Game::MatchConditionRow*);
NUVEX_GAME_SINGLETON(Game::MatchConditionTable);
NUVEX_SCRIPT_CLASS(Game::MatchConditionTable, Game::Singleton<Game::MatchConditionTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "MatchConditionTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::MatchConditionTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::MatchConditionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchConditionTable, m_List, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchConditionTable, Unload);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, FindByGroup);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, GetMap);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::MatchConditionTable, get_Count);
