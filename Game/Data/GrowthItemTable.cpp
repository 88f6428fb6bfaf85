#include "Game/Data/GrowthItemTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void GrowthItemTable::Construct()
{
    Singleton<GrowthItemTable>::Construct();
    m_Rows = ScriptListNew<GrowthItemRow*>(0);
}

ScriptingStringPtr GrowthItemTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("GrowthItemTable ({0} rows)", args);
}

bool GrowthItemTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void GrowthItemTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool GrowthItemTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        GrowthItemRow* row = ScriptNew<GrowthItemRow>();
        row->m_Kind = DataColumns::Int32(columns, 0);
        row->m_Level = DataColumns::Int32(columns, 1);
        row->m_Cost = DataColumns::Int32(columns, 2);
        row->m_Amount = DataColumns::Int64(columns, 3);
        ScriptListAdd(m_Rows, row);
    });
}

GrowthItemRow* GrowthItemTable::Get(int32_t kind, int32_t level)
{
    GrowthItemTable* table = get_Instance();
    for (int32_t i = 0; i < table->m_Rows->m_Size; ++i)
        if (GrowthItemRow* row = table->m_Rows->m_Items->Begin()[i]; row->m_Kind == kind && row->m_Level == level)
            return row;
    DataTables::LogMissing(table, kind, level);
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GrowthItemRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthItemRow");
NUVEX_SCRIPT_FIELD(Game::GrowthItemRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::GrowthItemRow, m_Level);
NUVEX_SCRIPT_FIELD(Game::GrowthItemRow, m_Cost);
NUVEX_SCRIPT_FIELD(Game::GrowthItemRow, m_Amount);
NUVEX_SCRIPT_LIST(Game::GrowthItemRow*);
NUVEX_GAME_SINGLETON(Game::GrowthItemTable);
NUVEX_SCRIPT_CLASS(Game::GrowthItemTable, Game::Singleton<Game::GrowthItemTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthItemTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::GrowthItemTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::GrowthItemTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GrowthItemTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GrowthItemTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GrowthItemTable, Unload);
NUVEX_SCRIPT_METHOD(Game::GrowthItemTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::GrowthItemTable, Get);
