#include "Game/Data/PlayerStatTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PlayerStatRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<float>(kValueCount);
}

void PlayerStatTable::Construct()
{
    Singleton<PlayerStatTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerStatTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->get_Count());
    return ScriptStringFormat("PlayerStatTable ({0} rows)", args);
}

bool PlayerStatTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PlayerStatTable::Unload()
{
    m_Rows->Clear();
}

bool PlayerStatTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        PlayerStatRow* row = ScriptNew<PlayerStatRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        for (int32_t i = 0; i < PlayerStatRow::kValueCount; ++i)
            (*row->m_Values)[i] = DataColumns::Single(columns, 1 + i);
        m_Rows->Add(row->m_Id, row);
    });
}

PlayerStatRow* PlayerStatTable::GetRow(int32_t playerId)
{
    PlayerStatTable* table = get_Instance();
    return static_cast<PlayerStatRow*>(DataTables::FindKeyedLogged(table->m_Rows, playerId, table));
}

DataTableMap* PlayerStatTable::get_Rows()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerStatRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerStatRow");
NUVEX_SCRIPT_FIELD(Game::PlayerStatRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerStatRow, m_Values);
NUVEX_GAME_SINGLETON(Game::PlayerStatTable);
NUVEX_SCRIPT_CLASS(Game::PlayerStatTable, Game::Singleton<Game::PlayerStatTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerStatTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::PlayerStatTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PlayerStatTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerStatTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerStatTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerStatTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PlayerStatTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PlayerStatTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::PlayerStatTable, get_Rows);
