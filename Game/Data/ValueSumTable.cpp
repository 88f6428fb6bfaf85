#include "Game/Data/ValueSumTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ValueSumTable::Construct()
{
    Singleton<ValueSumTable>::Construct();
    m_Rows = ScriptListNew<ValueSumRow*>(0);
}

ScriptingStringPtr ValueSumTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("ValueSumTable ({0} rows)", args);
}

bool ValueSumTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ValueSumTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool ValueSumTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        ValueSumRow* row = ScriptNew<ValueSumRow>();
        row->m_Id = Int32(columns, 0);
        row->m_OwnerKey = Int32(columns, 1);
        row->m_GroupKey = Int32(columns, 2);
        row->m_SubKey = Int32(columns, 3);
        row->m_Value = Int32(columns, 4);
        ScriptListAdd(m_Rows, row);
    });
}

ValueSumRow* ValueSumTable::Find(int32_t ownerKey, int32_t subKey)
{
    if (ownerKey <= 0)
        return nullptr;
    ValueSumTable* table = get_Instance();
    for (int32_t i = 0; i < table->m_Rows->m_Size; ++i)
        if (ValueSumRow* row = table->m_Rows->m_Items->Begin()[i]; row->m_OwnerKey == ownerKey && row->m_SubKey == subKey)
            return row;
    DataTables::LogMissing(table, ownerKey, subKey);
    return nullptr;
}

float ValueSumTable::SumValues(int32_t ownerKey, int32_t groupKey)
{
    ScriptingListOf<ValueSumRow*>* rows = get_Instance()->m_Rows;
    float sum = 0.0f;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (ValueSumRow* row = rows->m_Items->Begin()[i]; row->m_OwnerKey == ownerKey && row->m_GroupKey == groupKey)
            sum += static_cast<float>(row->m_Value);
    return sum;
}

int32_t ValueSumTable::get_Count()
{
    return get_Instance()->m_Rows->m_Size;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ValueSumRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ValueSumRow");
NUVEX_SCRIPT_FIELD(Game::ValueSumRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ValueSumRow, m_OwnerKey);
NUVEX_SCRIPT_FIELD(Game::ValueSumRow, m_GroupKey);
NUVEX_SCRIPT_FIELD(Game::ValueSumRow, m_SubKey);
NUVEX_SCRIPT_FIELD(Game::ValueSumRow, m_Value);
NUVEX_SCRIPT_LIST(Game::ValueSumRow*);
NUVEX_GAME_SINGLETON(Game::ValueSumTable);
NUVEX_SCRIPT_CLASS(Game::ValueSumTable, Game::Singleton<Game::ValueSumTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ValueSumTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ValueSumTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ValueSumTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ValueSumTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ValueSumTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ValueSumTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ValueSumTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ValueSumTable, Find);
NUVEX_SCRIPT_METHOD(Game::ValueSumTable, SumValues);
NUVEX_SCRIPT_METHOD(Game::ValueSumTable, get_Count);
