#include "Game/Data/SessionTables.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/ValueRangeTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr SessionTablesDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}

int32_t SessionTablesCompareKeys(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// SessionConstantTable

void SessionConstantTable::Construct()
{
    Singleton<SessionConstantTable>::Construct();
    m_Values = ScriptListNew<int32_t>(0);
}

ScriptingStringPtr SessionConstantTable::Describe()
{
    return SessionTablesDescribe("SessionConstantTable ({0} values)", m_Values->m_Size);
}

bool SessionConstantTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SessionConstantTable::Unload()
{
    ScriptListClear(m_Values);
}

bool SessionConstantTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool read = DataTables::LoadRows(label, assetName, [this](TableRow* columns) { ScriptListAdd(m_Values, DataColumns::Int32(columns, 0)); });
    if (!read)
        return false;
    if (m_Values->m_Size == kCount)
        return true;
    // A list of another length would hand the session screens constants at
    // the wrong indexes: none at all is safer.
    ScriptListClear(m_Values);
    return false;
}

int32_t SessionConstantTable::Get(int32_t index)
{
    SessionConstantTable* table = get_Instance();
    if (index >= 0 && index < table->m_Values->m_Size)
        return ScriptListGet(table->m_Values, index);
    DataTables::LogMissing(table, index);
    return 0;
}

int32_t SessionConstantTable::get_Count()
{
    return get_Instance()->m_Values->m_Size;
}

// ---------------------------------------------------------------------------
// SessionModeTable

void SessionModeTable::Construct()
{
    Singleton<SessionModeTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr SessionModeTable::Describe()
{
    return SessionTablesDescribe("SessionModeTable ({0} modes)", m_Rows->get_Count());
}

bool SessionModeTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SessionModeTable::Unload()
{
    m_Rows->Clear();
}

bool SessionModeTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SessionModeRow* row = ScriptNew<SessionModeRow>();
        row->m_Key = MapKey(Int32(columns, 0));
        row->m_ValueA = Int32(columns, 1);
        row->m_LevelId = Int32(columns, 2);
        row->m_ValueC = Int32(columns, 3);
        row->m_ValueD = Int32(columns, 4);
        m_Rows->Add(row->m_Key, row);
    });
}

int32_t SessionModeTable::MapKey(int32_t value)
{
    return value >= 0 && value <= 2 ? value : 3;
}

SessionModeRow* SessionModeTable::GetRow(int32_t key)
{
    SessionModeTable* table = get_Instance();
    return static_cast<SessionModeRow*>(DataTables::FindKeyedLogged(table->m_Rows, key, table));
}

// ---------------------------------------------------------------------------
// TeamRosterTable

void TeamRosterTable::Construct()
{
    Singleton<TeamRosterTable>::Construct();
    m_Teams = DataTables::NewMap();
}

ScriptingStringPtr TeamRosterTable::Describe()
{
    return SessionTablesDescribe("TeamRosterTable ({0} teams)", m_Teams->get_Count());
}

bool TeamRosterTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TeamRosterTable::Unload()
{
    m_Teams->Clear();
}

bool TeamRosterTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        TeamRosterRow* row = ScriptNew<TeamRosterRow>();
        row->m_TeamId = Int32(columns, 0);
        row->m_PlayerId = Int32(columns, 1);
        row->m_BattingOrder = Int32(columns, 2);
        row->m_Position = Int32(columns, 3);
        AddRow(row);
    });
}

void TeamRosterTable::AddRow(TeamRosterRow* row)
{
    ScriptingObject* found = nullptr;
    if (!m_Teams->TryGetValue(row->m_TeamId, found))
    {
        TeamRosterRows* rows = ScriptListNew<TeamRosterRow*>(0);
        ScriptListAdd(rows, row);
        m_Teams->Add(row->m_TeamId, rows);
        return;
    }
    TeamRosterRows* rows = static_cast<TeamRosterRows*>(found);
    if (row->m_Position <= kLastCheckedPosition)
    {
        for (int32_t i = 0; i < rows->m_Size; ++i)
        {
            TeamRosterRow* other = rows->m_Items->Begin()[i];
            if (other->m_Position != row->m_Position)
                continue;
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(4);
            args->Begin()[0] = ScriptBox(row->m_TeamId);
            args->Begin()[1] = ScriptBox(row->m_Position);
            args->Begin()[2] = ScriptBox(other->m_PlayerId);
            args->Begin()[3] = ScriptBox(row->m_PlayerId);
            GameLog::WarningFormat(ScriptingStringNew("Team {0}: position {1} is held by players {2} and {3}"), args);
        }
    }
    ScriptListAdd(rows, row);
}

TeamRosterRows* TeamRosterTable::GetRows(int32_t teamId)
{
    TeamRosterTable* table = get_Instance();
    return static_cast<TeamRosterRows*>(DataTables::FindKeyedLogged(table->m_Teams, teamId, table));
}

// ---------------------------------------------------------------------------
// SessionTeamTable

void SessionTeamTable::Construct()
{
    Singleton<SessionTeamTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_Sorted = ScriptListNew<SessionTeamRow*>(0);
}

ScriptingStringPtr SessionTeamTable::Describe()
{
    return SessionTablesDescribe("SessionTeamTable ({0} teams)", m_Rows->get_Count());
}

bool SessionTeamTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SessionTeamTable::Unload()
{
    m_Rows->Clear();
    ScriptListClear(m_Sorted);
}

bool SessionTeamTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool read = DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SessionTeamRow* row = ScriptNew<SessionTeamRow>();
        row->m_Id = Int32(columns, 0);
        row->m_ValueA = Int32(columns, 1);
        row->m_SortKey = Int32(columns, 2);
        row->m_Flag = Int32(columns, 3) == 1;
        if (row->m_Id < 0)
            return;
        m_Rows->Add(row->m_Id, row);
        ScriptListAdd(m_Sorted, row);
    });
    if (read)
        ScriptListSort(m_Sorted, [](SessionTeamRow* a, SessionTeamRow* b) { return SessionTablesCompareKeys(a->m_SortKey, b->m_SortKey); });
    return read;
}

SessionTeamRow* SessionTeamTable::GetRow(int32_t id)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, found) ? static_cast<SessionTeamRow*>(found) : nullptr;
}

DataTableMap* SessionTeamTable::All()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<SessionTeamRow*>* SessionTeamTable::Sorted()
{
    return get_Instance()->m_Sorted;
}

// ---------------------------------------------------------------------------
// SessionLevelTable

void SessionLevelTable::Construct()
{
    Singleton<SessionLevelTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_Sorted = ScriptListNew<SessionLevelRow*>(0);
}

ScriptingStringPtr SessionLevelTable::Describe()
{
    return SessionTablesDescribe("SessionLevelTable ({0} levels)", m_Rows->get_Count());
}

bool SessionLevelTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SessionLevelTable::Unload()
{
    m_Rows->Clear();
    ScriptListClear(m_Sorted);
}

bool SessionLevelTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool read = DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SessionLevelRow* row = ScriptNew<SessionLevelRow>();
        row->m_Id = Int32(columns, 0);
        row->m_RangeCode = ValueRangeTable::FromCode(Int32(columns, 1));
        row->m_ValueB = Int32(columns, 2);
        row->m_SortKey = Int32(columns, 3);
        m_Rows->Add(row->m_Id, row);
        ScriptListAdd(m_Sorted, row);
    });
    if (read)
        ScriptListSort(m_Sorted, [](SessionLevelRow* a, SessionLevelRow* b) { return SessionTablesCompareKeys(a->m_SortKey, b->m_SortKey); });
    return read;
}

SessionLevelRow* SessionLevelTable::GetRow(int32_t id)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, found) ? static_cast<SessionLevelRow*>(found) : nullptr;
}

DataTableMap* SessionLevelTable::All()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<SessionLevelRow*>* SessionLevelTable::Sorted()
{
    return get_Instance()->m_Sorted;
}

// ---------------------------------------------------------------------------
// SessionSlotTable

void SessionSlotTable::Construct()
{
    Singleton<SessionSlotTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr SessionSlotTable::Describe()
{
    return SessionTablesDescribe("SessionSlotTable ({0} rows)", m_Rows->get_Count());
}

bool SessionSlotTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SessionSlotTable::Unload()
{
    m_Rows->Clear();
}

bool SessionSlotTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SessionSlotRow* row = ScriptNew<SessionSlotRow>();
        row->m_Id = Int32(columns, 0);
        row->m_ValueA = Int32(columns, 1);
        row->m_Values = ScriptNewArray<int32_t>(SessionSlotRow::kValueCount);
        for (int32_t i = 0; i < SessionSlotRow::kValueCount; ++i)
            (*row->m_Values)[i] = Int32(columns, 2 + i);
        m_Rows->Add(row->m_Id, row);
    });
}

SessionSlotRow* SessionSlotTable::GetRow(int32_t id)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, found) ? static_cast<SessionSlotRow*>(found) : nullptr;
}

int32_t SessionSlotTable::GetValueA(int32_t id)
{
    SessionSlotRow* row = GetRow(id);
    return row != nullptr ? row->m_ValueA : 0;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::SessionConstantTable);
NUVEX_SCRIPT_CLASS(Game::SessionConstantTable, Game::Singleton<Game::SessionConstantTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "SessionConstantTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SessionConstantTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SessionConstantTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionConstantTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionConstantTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionConstantTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SessionConstantTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SessionConstantTable, Get);
NUVEX_SCRIPT_METHOD(Game::SessionConstantTable, get_Count);

NUVEX_SCRIPT_CLASS(Game::SessionModeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionModeRow");
NUVEX_SCRIPT_FIELD(Game::SessionModeRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::SessionModeRow, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::SessionModeRow, m_LevelId);
NUVEX_SCRIPT_FIELD(Game::SessionModeRow, m_ValueC);
NUVEX_SCRIPT_FIELD(Game::SessionModeRow, m_ValueD);
NUVEX_GAME_SINGLETON(Game::SessionModeTable);
NUVEX_SCRIPT_CLASS(Game::SessionModeTable, Game::Singleton<Game::SessionModeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionModeTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SessionModeTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SessionModeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionModeTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionModeTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionModeTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SessionModeTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SessionModeTable, MapKey);
NUVEX_SCRIPT_METHOD(Game::SessionModeTable, GetRow);

NUVEX_SCRIPT_CLASS(Game::TeamRosterRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRosterRow");
NUVEX_SCRIPT_FIELD(Game::TeamRosterRow, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamRosterRow, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::TeamRosterRow, m_BattingOrder);
NUVEX_SCRIPT_FIELD(Game::TeamRosterRow, m_Position);
NUVEX_SCRIPT_LIST(Game::TeamRosterRow*);
NUVEX_GAME_SINGLETON(Game::TeamRosterTable);
NUVEX_SCRIPT_CLASS(Game::TeamRosterTable, Game::Singleton<Game::TeamRosterTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRosterTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::TeamRosterTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TeamRosterTable, m_Teams, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamRosterTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamRosterTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamRosterTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TeamRosterTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TeamRosterTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::TeamRosterTable, GetRows);

NUVEX_SCRIPT_CLASS(Game::SessionTeamRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionTeamRow");
NUVEX_SCRIPT_FIELD(Game::SessionTeamRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SessionTeamRow, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::SessionTeamRow, m_SortKey);
NUVEX_SCRIPT_FIELD(Game::SessionTeamRow, m_Flag);
NUVEX_SCRIPT_LIST(Game::SessionTeamRow*);
NUVEX_GAME_SINGLETON(Game::SessionTeamTable);
NUVEX_SCRIPT_CLASS(Game::SessionTeamTable, Game::Singleton<Game::SessionTeamTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionTeamTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SessionTeamTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SessionTeamTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SessionTeamTable, m_Sorted, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionTeamTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionTeamTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionTeamTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SessionTeamTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SessionTeamTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::SessionTeamTable, All);
NUVEX_SCRIPT_METHOD(Game::SessionTeamTable, Sorted);

NUVEX_SCRIPT_CLASS(Game::SessionLevelRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionLevelRow");
NUVEX_SCRIPT_FIELD(Game::SessionLevelRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SessionLevelRow, m_RangeCode);
NUVEX_SCRIPT_FIELD(Game::SessionLevelRow, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::SessionLevelRow, m_SortKey);
NUVEX_SCRIPT_LIST(Game::SessionLevelRow*);
NUVEX_GAME_SINGLETON(Game::SessionLevelTable);
NUVEX_SCRIPT_CLASS(Game::SessionLevelTable, Game::Singleton<Game::SessionLevelTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionLevelTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SessionLevelTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SessionLevelTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SessionLevelTable, m_Sorted, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionLevelTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionLevelTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionLevelTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SessionLevelTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SessionLevelTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::SessionLevelTable, All);
NUVEX_SCRIPT_METHOD(Game::SessionLevelTable, Sorted);

NUVEX_SCRIPT_CLASS(Game::SessionSlotRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionSlotRow");
NUVEX_SCRIPT_FIELD(Game::SessionSlotRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SessionSlotRow, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::SessionSlotRow, m_Values);
NUVEX_GAME_SINGLETON(Game::SessionSlotTable);
NUVEX_SCRIPT_CLASS(Game::SessionSlotTable, Game::Singleton<Game::SessionSlotTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionSlotTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SessionSlotTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SessionSlotTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionSlotTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionSlotTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionSlotTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SessionSlotTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SessionSlotTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::SessionSlotTable, GetValueA);
