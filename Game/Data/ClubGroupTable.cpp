#include "Game/Data/ClubGroupTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kClubGroupTableInitialRows = 2;
}  // namespace

namespace Game
{
void ClubGroupTable::Construct()
{
    Singleton<ClubGroupTable>::Construct();
    m_Map = ScriptNew<DataTableMap>();
    m_Map->Construct(kClubGroupTableInitialRows, nullptr);
}

ScriptingStringPtr ClubGroupTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("ClubGroupTable ({0} rows)", args);
}

bool ClubGroupTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ClubGroupTable::Unload()
{
    m_Map->Clear();
}

bool ClubGroupTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        ClubGroupRow* row = ScriptNew<ClubGroupRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Value = DataColumns::Int32(columns, 1);
        m_Map->Add(row->m_Id, row);
    });
}

ClubGroupRow* ClubGroupTable::GetRow(int32_t groupId)
{
    ClubGroupTable* table = get_Instance();
    return static_cast<ClubGroupRow*>(DataTables::FindPositiveKeyed(table->m_Map, groupId, table));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ClubGroupRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClubGroupRow");
NUVEX_SCRIPT_FIELD(Game::ClubGroupRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ClubGroupRow, m_Value);
NUVEX_GAME_SINGLETON(Game::ClubGroupTable);
NUVEX_SCRIPT_CLASS(Game::ClubGroupTable, Game::Singleton<Game::ClubGroupTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClubGroupTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ClubGroupTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ClubGroupTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ClubGroupTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ClubGroupTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ClubGroupTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ClubGroupTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ClubGroupTable, GetRow);
