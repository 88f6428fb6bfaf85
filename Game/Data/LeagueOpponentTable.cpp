#include "Game/Data/LeagueOpponentTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void LeagueOpponentRow::Construct()
{
    ScriptingObject::Construct();
    m_GameNumber = 0;
    m_TeamIds = ScriptListNew<int32_t>(4);
}

void LeagueOpponentTable::Construct()
{
    Singleton<LeagueOpponentTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr LeagueOpponentTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("LeagueOpponentTable ({0} games)", args);
}

bool LeagueOpponentTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void LeagueOpponentTable::Unload()
{
    m_Map->Clear();
}

bool LeagueOpponentTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        const int32_t gameNumber = DataColumns::Int32(columns, 0);
        const int32_t teamId = DataColumns::Int32(columns, 1);
        ScriptingObject* found = nullptr;
        LeagueOpponentRow* row = nullptr;
        if (m_Map->TryGetValue(gameNumber, found))
        {
            row = static_cast<LeagueOpponentRow*>(found);
        }
        else
        {
            row = ScriptNew<LeagueOpponentRow>();
            row->m_GameNumber = gameNumber;
            m_Map->Add(gameNumber, row);
        }
        ScriptListAdd(row->m_TeamIds, teamId);
    });
}

ScriptingListOf<int32_t>* LeagueOpponentTable::Get(int32_t gameNumber)
{
    LeagueOpponentTable* table = get_Instance();
    auto* row = static_cast<LeagueOpponentRow*>(DataTables::FindPositiveKeyed(table->m_Map, gameNumber, table));
    return row != nullptr ? row->m_TeamIds : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LeagueOpponentRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueOpponentRow");
NUVEX_SCRIPT_FIELD(Game::LeagueOpponentRow, m_GameNumber);
NUVEX_SCRIPT_FIELD(Game::LeagueOpponentRow, m_TeamIds);
NUVEX_GAME_SINGLETON(Game::LeagueOpponentTable);
NUVEX_SCRIPT_CLASS(Game::LeagueOpponentTable, Game::Singleton<Game::LeagueOpponentTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueOpponentTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::LeagueOpponentTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::LeagueOpponentTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::LeagueOpponentTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::LeagueOpponentTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::LeagueOpponentTable, Unload);
NUVEX_SCRIPT_METHOD(Game::LeagueOpponentTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::LeagueOpponentTable, Get);
