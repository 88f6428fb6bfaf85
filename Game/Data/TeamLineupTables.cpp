#include "Game/Data/TeamLineupTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void TeamLineupReport(const char* format, int32_t first, int32_t second, int32_t third)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptBox(first);
    args->Begin()[1] = ScriptBox(second);
    args->Begin()[2] = ScriptBox(third);
    Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// TeamLineupTable

TeamLineupRow* TeamLineupRow::Clone()
{
    TeamLineupRow* copy = ScriptNew<TeamLineupRow>();
    copy->m_TeamId = m_TeamId;
    copy->m_Column1 = m_Column1;
    copy->m_PlayerId = m_PlayerId;
    copy->m_AssignedPosition = m_AssignedPosition;
    copy->m_AssignedOrder = m_AssignedOrder;
    return copy;
}

void TeamLineupTable::Construct()
{
    Singleton<TeamLineupTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr TeamLineupTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("TeamLineupTable ({0} teams)", args);
}

bool TeamLineupTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TeamLineupTable::Unload()
{
    m_Map->Clear();
}

bool TeamLineupTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        TeamLineupRow* row = ScriptNew<TeamLineupRow>();
        row->m_TeamId = DataColumns::Int32(columns, 0);
        row->m_Column1 = DataColumns::Int32(columns, 1);
        row->m_PlayerId = DataColumns::Int32(columns, 2);
        row->m_AssignedPosition = DataColumns::Int32(columns, 3);
        row->m_AssignedOrder = DataColumns::Int32(columns, 4);
        AddRow(row);
    });
}

void TeamLineupTable::AddRow(TeamLineupRow* row)
{
    ScriptingObject* found = nullptr;
    if (!m_Map->TryGetValue(row->m_TeamId, found))
    {
        TeamLineupRows* rows = ScriptListNew<TeamLineupRow*>(0);
        ScriptListAdd(rows, row);
        m_Map->Add(row->m_TeamId, rows);
        return;
    }
    TeamLineupRows* rows = static_cast<TeamLineupRows*>(found);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        TeamLineupRow* other = rows->m_Items->Begin()[i];
        if (row->m_AssignedOrder <= kLastCheckedOrder && row->m_AssignedOrder == other->m_AssignedOrder)
            TeamLineupReport("Team {0}: players {1} and {2} have the same order", row->m_TeamId, other->m_PlayerId, row->m_PlayerId);
        if (other->m_PlayerId == row->m_PlayerId)
            TeamLineupReport("Team {0}: player {1} is listed twice (order {2})", row->m_TeamId, row->m_PlayerId, row->m_AssignedOrder);
    }
    ScriptListAdd(rows, row);
}

TeamLineupRows* TeamLineupTable::GetLineup(int32_t teamId)
{
    TeamLineupTable* table = get_Instance();
    return static_cast<TeamLineupRows*>(DataTables::FindKeyedLogged(table->m_Map, teamId, table));
}

// ---------------------------------------------------------------------------
// TeamChoiceTable

void TeamChoiceTable::Construct()
{
    Singleton<TeamChoiceTable>::Construct();
    m_Rows = ScriptListNew<TeamChoiceRow*>(0);
}

ScriptingStringPtr TeamChoiceTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map != nullptr ? m_Map->get_Count() : 0);
    return ScriptStringFormat("TeamChoiceTable ({0} clubs)", args);
}

bool TeamChoiceTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TeamChoiceTable::Unload()
{
    if (m_Map != nullptr)
        m_Map->Clear();
    ScriptListClear(m_Rows);
}

bool TeamChoiceTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        if (m_Map == nullptr)
            m_Map = DataTables::NewMap();
        TeamChoiceRow* row = ScriptNew<TeamChoiceRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_ClubId = DataColumns::Int32(columns, 1);
        row->m_SortKey = DataColumns::Int32(columns, 2);
        row->m_Column3 = DataColumns::Int32(columns, 3);
        row->m_Column4 = DataColumns::Int64(columns, 4);
        row->m_Shown = DataColumns::Flag(columns, 5);
        row->m_Default = DataColumns::Flag(columns, 6);
        m_Map->Add(row->m_Id, row);
        ScriptListAdd(m_Rows, row);
    });
}

int32_t TeamChoiceTable::get_Count()
{
    DataTableMap* map = get_Instance()->m_Map;
    return map != nullptr ? map->get_Count() : 0;
}

TeamChoiceRow* TeamChoiceTable::Get(int32_t id)
{
    if (id <= 0)
        return nullptr;
    TeamChoiceTable* table = get_Instance();
    if (table->m_Map == nullptr)
    {
        DataTables::LogMissing(table, id);
        return nullptr;
    }
    return static_cast<TeamChoiceRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

ScriptingListOf<TeamChoiceRow*>* TeamChoiceTable::GetAll()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::TeamLineupRow*);
NUVEX_SCRIPT_CLASS(Game::TeamLineupRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamLineupRow");
NUVEX_SCRIPT_FIELD(Game::TeamLineupRow, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamLineupRow, m_Column1);
NUVEX_SCRIPT_FIELD(Game::TeamLineupRow, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::TeamLineupRow, m_AssignedPosition);
NUVEX_SCRIPT_FIELD(Game::TeamLineupRow, m_AssignedOrder);
NUVEX_SCRIPT_METHOD(Game::TeamLineupRow, Clone);
NUVEX_GAME_SINGLETON(Game::TeamLineupTable);
NUVEX_SCRIPT_CLASS(Game::TeamLineupTable, Game::Singleton<Game::TeamLineupTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamLineupTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TeamLineupTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TeamLineupTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamLineupTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamLineupTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamLineupTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TeamLineupTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TeamLineupTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::TeamLineupTable, GetLineup);

NUVEX_SCRIPT_LIST(Game::TeamChoiceRow*);
NUVEX_SCRIPT_CLASS(Game::TeamChoiceRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamChoiceRow");
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_ClubId);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_SortKey);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_Column3);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_Column4);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_Shown);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceRow, m_Default);
NUVEX_GAME_SINGLETON(Game::TeamChoiceTable);
NUVEX_SCRIPT_CLASS(Game::TeamChoiceTable, Game::Singleton<Game::TeamChoiceTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamChoiceTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TeamChoiceTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TeamChoiceTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamChoiceTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamChoiceTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamChoiceTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TeamChoiceTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TeamChoiceTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::TeamChoiceTable, Get);
NUVEX_SCRIPT_METHOD(Game::TeamChoiceTable, GetAll);
