#include "Game/Data/EventRosterTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void EventRosterTable::Construct()
{
    Singleton<EventRosterTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr EventRosterTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("EventRosterTable ({0} rosters)", args);
}

bool EventRosterTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void EventRosterTable::Unload()
{
    m_Map->Clear();
}

bool EventRosterTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        EventRosterRow* row = ScriptNew<EventRosterRow>();
        row->m_RosterId = DataColumns::Int32(columns, 0);
        row->m_PlayerId = DataColumns::Int32(columns, 1);
        row->m_Order = DataColumns::Int32(columns, 2);
        row->m_Position = DataColumns::Int32(columns, 3);
        AddRow(row);
    });
}

void EventRosterTable::AddRow(EventRosterRow* row)
{
    ScriptingObject* found = nullptr;
    if (m_Map->TryGetValue(row->m_RosterId, found))
    {
        ScriptListAdd(static_cast<EventRosterRows*>(found), row);
        return;
    }
    EventRosterRows* rows = ScriptListNew<EventRosterRow*>(0);
    ScriptListAdd(rows, row);
    m_Map->Add(row->m_RosterId, rows);
}

EventRosterRows* EventRosterTable::Get(int32_t rosterId)
{
    EventRosterTable* table = get_Instance();
    return static_cast<EventRosterRows*>(DataTables::FindKeyedLogged(table->m_Map, rosterId, table));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::EventRosterRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EventRosterRow");
NUVEX_SCRIPT_FIELD(Game::EventRosterRow, m_RosterId);
NUVEX_SCRIPT_FIELD(Game::EventRosterRow, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::EventRosterRow, m_Order);
NUVEX_SCRIPT_FIELD(Game::EventRosterRow, m_Position);
NUVEX_SCRIPT_LIST(Game::EventRosterRow*);
NUVEX_GAME_SINGLETON(Game::EventRosterTable);
NUVEX_SCRIPT_CLASS(Game::EventRosterTable, Game::Singleton<Game::EventRosterTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EventRosterTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::EventRosterTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::EventRosterTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EventRosterTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EventRosterTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EventRosterTable, Unload);
NUVEX_SCRIPT_METHOD(Game::EventRosterTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::EventRosterTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::EventRosterTable, Get);
