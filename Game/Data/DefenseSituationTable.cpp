#include "Game/Data/DefenseSituationTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void DefenseSituationRow::Construct()
{
    ScriptingObject::Construct();
    m_Id = -1;
    m_Values = ScriptNewArray<int32_t>(kValueCount);
    m_Code = 0;
    m_Enabled = false;
}

void DefenseSituationTable::Construct()
{
    Singleton<DefenseSituationTable>::Construct();
    m_Rows = ScriptListNew<DefenseSituationRow*>(0);
}

ScriptingStringPtr DefenseSituationTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("DefenseSituationTable ({0} rows)", args);
}

bool DefenseSituationTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void DefenseSituationTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool DefenseSituationTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        DefenseSituationRow* row = ScriptNew<DefenseSituationRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Code = Int32(columns, 1);
        for (int32_t i = 0; i < DefenseSituationRow::kValueCount; ++i)
            (*row->m_Values)[i] = Int32(columns, 2 + i);
        row->m_Enabled = Int32(columns, kColumnCount - 1) != 0;
        ScriptListAdd(m_Rows, row);
    });
}

bool DefenseSituationTable::TryGetRow(int32_t id, DefenseSituationRow*& row)
{
    row = DataTables::FindFirst(m_Rows, id, [](DefenseSituationRow* r) { return r->m_Id; });
    return row != nullptr;
}

ScriptingListOf<DefenseSituationRow*>* DefenseSituationTable::GetRows()
{
    return get_Instance()->m_Rows;
}

DefenseSituationRow* DefenseSituationTable::Get(int32_t id)
{
    DefenseSituationTable* table = get_Instance();
    DefenseSituationRow* row = nullptr;
    if (!table->TryGetRow(id, row))
        DataTables::LogMissing(table, id);
    return row;
}

DefenseSituationRow* DefenseSituationTable::FindByCode(int32_t code)
{
    ScriptingListOf<DefenseSituationRow*>* rows = get_Instance()->m_Rows;
    return rows != nullptr ? DataTables::FindFirst(rows, code, [](DefenseSituationRow* r) { return r->m_Code; }) : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DefenseSituationRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenseSituationRow");
NUVEX_SCRIPT_FIELD(Game::DefenseSituationRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::DefenseSituationRow, m_Values);
NUVEX_SCRIPT_FIELD(Game::DefenseSituationRow, m_Code);
NUVEX_SCRIPT_FIELD(Game::DefenseSituationRow, m_Enabled);
NUVEX_SCRIPT_LIST(Game::DefenseSituationRow*);
NUVEX_GAME_SINGLETON(Game::DefenseSituationTable);
NUVEX_SCRIPT_CLASS(Game::DefenseSituationTable, Game::Singleton<Game::DefenseSituationTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "DefenseSituationTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::DefenseSituationTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::DefenseSituationTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::DefenseSituationTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::DefenseSituationTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::DefenseSituationTable, Unload);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, Clear);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, CountText);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, Get);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, FindByCode);
NUVEX_SCRIPT_METHOD(Game::DefenseSituationTable, TryGetRow);
