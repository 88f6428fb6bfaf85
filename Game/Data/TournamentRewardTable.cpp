#include "Game/Data/TournamentRewardTable.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TournamentRewardTable::Construct()
{
    Singleton<TournamentRewardTable>::Construct();
    Rows = ScriptListNew<TournamentRewardRow*>(0);
}

ScriptingStringPtr TournamentRewardTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(Rows->m_Size);
    return ScriptStringFormat("TournamentRewardTable ({0} rows)", args);
}

bool TournamentRewardTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TournamentRewardTable::Unload()
{
    Clear();
}

void TournamentRewardTable::Clear()
{
    ScriptListClear(Rows);
}

bool TournamentRewardTable::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        // Every column converts before the row is added, so a bad row adds
        // nothing.
        TournamentRewardRow* row = ScriptNew<TournamentRewardRow>();
        row->Id = DataColumns::Int32(columns, 0);
        row->ValueA = DataColumns::Int32(columns, 1);
        row->PerParticipant = DataColumns::Int32(columns, 2);
        row->Value4 = DataColumns::Int32(columns, 3);
        ScriptListAdd(Rows, row);
    });
}

TournamentRewardRow* TournamentRewardTable::GetRow(int32_t id)
{
    TournamentRewardRow* row = FindRow(id);
    return row != nullptr ? row : ScriptNew<TournamentRewardRow>();
}

TournamentRewardRow* TournamentRewardTable::FindRow(int32_t id)
{
    ScriptingListOf<TournamentRewardRow*>* rows = get_Instance()->Rows;
    for (int32_t i = 0; rows != nullptr && i < rows->m_Size; ++i)
        if (TournamentRewardRow* row = rows->m_Items->Begin()[i]; row != nullptr && row->Id == id)
            return row;
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentRewardRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentRewardRow");
NUVEX_SCRIPT_FIELD(Game::TournamentRewardRow, Id);
NUVEX_SCRIPT_FIELD(Game::TournamentRewardRow, ValueA);
NUVEX_SCRIPT_FIELD(Game::TournamentRewardRow, PerParticipant);
NUVEX_SCRIPT_FIELD(Game::TournamentRewardRow, Value4);
NUVEX_SCRIPT_LIST(Game::TournamentRewardRow*);
NUVEX_GAME_SINGLETON(Game::TournamentRewardTable);
NUVEX_SCRIPT_CLASS(Game::TournamentRewardTable, Game::Singleton<Game::TournamentRewardTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentRewardTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TournamentRewardTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TournamentRewardTable, Rows);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentRewardTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentRewardTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentRewardTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, Clear);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, Count);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, get_Rows);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, set_Rows);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::TournamentRewardTable, FindRow);
