#include "Game/Data/IdValueTable.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void IdValueTable::Construct()
{
    Singleton<IdValueTable>::Construct();
    Rows = ScriptListNew<IdValueRow*>(0);
}

ScriptingStringPtr IdValueTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(Rows->m_Size);
    return ScriptStringFormat("IdValueTable ({0} rows)", args);
}

bool IdValueTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void IdValueTable::Unload()
{
    Clear();
}

void IdValueTable::Clear()
{
    ScriptListClear(Rows);
}

bool IdValueTable::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        // Both columns convert before the row is added, so a bad row adds
        // nothing.
        IdValueRow* row = ScriptNew<IdValueRow>();
        row->Id = DataColumns::Int32(columns, 0);
        row->Value = DataColumns::Int64(columns, 1);
        ScriptListAdd(Rows, row);
    });
}

ScriptingListOf<IdValueRow*>* IdValueTable::get_Rows()
{
    return get_Instance()->Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::IdValueRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IdValueRow");
NUVEX_SCRIPT_FIELD(Game::IdValueRow, Id);
NUVEX_SCRIPT_FIELD(Game::IdValueRow, Value);
NUVEX_SCRIPT_LIST(Game::IdValueRow*);
NUVEX_GAME_SINGLETON(Game::IdValueTable);
NUVEX_SCRIPT_CLASS(Game::IdValueTable, Game::Singleton<Game::IdValueTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IdValueTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::IdValueTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::IdValueTable, Rows);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IdValueTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IdValueTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IdValueTable, Unload);
NUVEX_SCRIPT_METHOD(Game::IdValueTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::IdValueTable, Clear);
NUVEX_SCRIPT_METHOD(Game::IdValueTable, Count);
NUVEX_SCRIPT_METHOD(Game::IdValueTable, get_Rows);
