#include "Game/Data/MatchEventTables.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// A reaction slot: an empty field reads as 0, anything else as an int32.
int32_t MatchEventSlotValue(Game::TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Game::DataColumns::Units(row, index, length);
    return length == 0 ? 0 : ScriptParseInt32(units, length);
}

ScriptingStringPtr MatchEventDescribe(const char* name, int32_t rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(rows);
    return ScriptStringFormat("{0} ({1} rows)", args);
}
}  // namespace

namespace Game
{
void MatchEventRow::Construct()
{
    ScriptingObject::Construct();
    ReactionIds = ScriptNewArray<int32_t>(kReactionSlots);
}

void MatchEventTable::Construct()
{
    Singleton<MatchEventTable>::Construct();
    m_Rows = ScriptListNew<MatchEventRow*>(0);
}

ScriptingStringPtr MatchEventTable::Describe()
{
    return MatchEventDescribe(kAssetName, m_Rows->m_Size);
}

bool MatchEventTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool MatchEventTable::LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr file)
{
    return DataTables::LoadRows(folder, file, [this](TableRow* columns) {
        // The last column is read first: a short row ends the load before
        // any of its numbers is taken.
        int32_t lastLength = 0;
        DataColumns::Units(columns, kColumns - 1, lastLength);
        MatchEventRow* row = ScriptNew<MatchEventRow>();
        row->EventId = DataColumns::Int32(columns, 0);
        row->Priority = DataColumns::Int32(columns, 2);
        for (int32_t slot = 0; slot < MatchEventRow::kReactionSlots; ++slot)
            row->ReactionIds->Begin()[slot] = MatchEventSlotValue(columns, 3 + slot);
        ScriptListAdd(m_Rows, row);
    });
}

void MatchEventTable::Clear()
{
    ScriptListClear(m_Rows);
}

bool MatchEventTable::Find(int32_t eventId, MatchEventRow*& row)
{
    for (int32_t i = 0; i < m_Rows->m_Size; ++i)
    {
        MatchEventRow* candidate = m_Rows->m_Items->Begin()[i];
        if (candidate->EventId == eventId)
        {
            row = candidate;
            return true;
        }
    }
    row = nullptr;
    return false;
}

MatchEventRow* MatchEventTable::Get(int32_t eventId)
{
    MatchEventRow* row = nullptr;
    get_Instance()->Find(eventId, row);
    return row;
}

void ReactionTable::Construct()
{
    Singleton<ReactionTable>::Construct();
    m_Rows = ScriptNew<ScriptingDictionaryOf<int32_t, RowList*>>();
}

ScriptingStringPtr ReactionTable::Describe()
{
    return MatchEventDescribe(kAssetName, m_Rows->get_Count());
}

bool ReactionTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool ReactionTable::LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr file)
{
    return DataTables::LoadRows(folder, file, [this](TableRow* columns) {
        ReactionRow* row = ScriptNew<ReactionRow>();
        row->ReactionId = DataColumns::Int32(columns, 0);
        row->ClipName = DataColumns::Text(columns, 1);
        row->Kind = DataColumns::Int32(columns, 3);
        row->Param = DataColumns::Int32(columns, 4);
        AddRow(row->ReactionId, row);
    });
}

void ReactionTable::AddRow(int32_t reactionId, ReactionRow* row)
{
    RowList* rows = nullptr;
    if (!m_Rows->TryGetValue(reactionId, rows))
    {
        rows = ScriptListNew<ReactionRow*>(0);
        m_Rows->Add(reactionId, rows);
    }
    ScriptListAdd(rows, row);
}

void ReactionTable::Clear()
{
    m_Rows->Clear();
}

ReactionTable::RowList* ReactionTable::Get(int32_t reactionId)
{
    RowList* rows = nullptr;
    return get_Instance()->m_Rows->TryGetValue(reactionId, rows) ? rows : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::MatchEventRow*);
NUVEX_SCRIPT_LIST(Game::ReactionRow*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::ReactionTable::RowList*);

NUVEX_SCRIPT_CLASS(Game::MatchEventRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventRow");
NUVEX_SCRIPT_FIELD(Game::MatchEventRow, EventId);
NUVEX_SCRIPT_FIELD(Game::MatchEventRow, Priority);
NUVEX_SCRIPT_FIELD(Game::MatchEventRow, ReactionIds);

NUVEX_SCRIPT_CLASS(Game::ReactionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ReactionRow");
NUVEX_SCRIPT_FIELD(Game::ReactionRow, ReactionId);
NUVEX_SCRIPT_FIELD(Game::ReactionRow, ClipName);
NUVEX_SCRIPT_FIELD(Game::ReactionRow, Kind);
NUVEX_SCRIPT_FIELD(Game::ReactionRow, Param);

NUVEX_GAME_SINGLETON(Game::MatchEventTable);
NUVEX_SCRIPT_CLASS(Game::MatchEventTable, Game::Singleton<Game::MatchEventTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::MatchEventTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::MatchEventTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchEventTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchEventTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchEventTable, Unload);
NUVEX_SCRIPT_METHOD(Game::MatchEventTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::MatchEventTable, Clear);
NUVEX_SCRIPT_METHOD(Game::MatchEventTable, Find);
NUVEX_SCRIPT_METHOD(Game::MatchEventTable, Get);

NUVEX_GAME_SINGLETON(Game::ReactionTable);
NUVEX_SCRIPT_CLASS(Game::ReactionTable, Game::Singleton<Game::ReactionTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ReactionTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::ReactionTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ReactionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ReactionTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ReactionTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ReactionTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ReactionTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::ReactionTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::ReactionTable, Clear);
NUVEX_SCRIPT_METHOD(Game::ReactionTable, Get);
