#include "Game/Data/SessionSettingTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingArrayOf<int32_t>* SessionSettingReadIds(Game::TableRow* columns, int32_t& column, int32_t count)
{
    ScriptingArrayOf<int32_t>* ids = ScriptNewArray<int32_t>(count);
    for (int32_t i = 0; i < count; ++i)
        (*ids)[i] = Game::DataColumns::Int32(columns, column++);
    return ids;
}
}  // namespace

namespace Game
{
void KitSlotEntry::Construct()
{
    ScriptingObject::Construct();
    m_Ids = ScriptNewArray<int32_t>(kCount);
}

void SessionSettingRow::Construct()
{
    ScriptingObject::Construct();
    m_Triples = ScriptNewArray<int32_t>(3 * kTripleCount);
    m_Ids100 = ScriptNewArray<int32_t>(kIds100Count);
    m_Ids300 = ScriptNewArray<int32_t>(kIds300Count);
    m_Ids400 = ScriptNewArray<int32_t>(kIds400Count);
    m_SlotEntries = ScriptNewArray<KitSlotEntry*>(0);
}

void SessionSettingTable::Construct()
{
    Singleton<SessionSettingTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr SessionSettingTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->get_Count());
    return ScriptStringFormat("SessionSettingTable ({0} rows)", args);
}

bool SessionSettingTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SessionSettingTable::Unload()
{
    m_Rows->Clear();
}

bool SessionSettingTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        SessionSettingRow* row = ScriptNew<SessionSettingRow>();
        row->m_Id = Int32(columns, 0);
        row->m_KitValue = Int32(columns, 1);
        row->m_TextureName = Text(columns, 2);
        int32_t column = 3;
        row->m_Triples = SessionSettingReadIds(columns, column, 3 * SessionSettingRow::kTripleCount);
        row->m_Default9 = Int32(columns, column++);
        row->m_Ids100 = SessionSettingReadIds(columns, column, SessionSettingRow::kIds100Count);
        row->m_Ids300 = SessionSettingReadIds(columns, column, SessionSettingRow::kIds300Count);
        row->m_Ids400 = SessionSettingReadIds(columns, column, SessionSettingRow::kIds400Count);
        const int32_t count = Int32(columns, column++);
        // The count comes from the file: it must fit the row before it
        // sizes anything.
        const int64_t needed = SessionSettingRow::kHeadColumns + static_cast<int64_t>(count) * KitSlotEntry::kCount;
        if (count < 0 || needed > columns->Count())
            ScriptingRaiseCorlibException("System", "FormatException", "Kit %d names %d kit-slot entries; its row holds %d columns.", row->m_Id, count,
                                          columns->Count());
        row->m_SlotEntries = ScriptNewArray<KitSlotEntry*>(count);
        for (int32_t i = 0; i < count; ++i)
        {
            KitSlotEntry* entry = ScriptNew<KitSlotEntry>();
            entry->m_Ids = SessionSettingReadIds(columns, column, KitSlotEntry::kCount);
            (*row->m_SlotEntries)[i] = entry;
        }
        m_Rows->Add(row->m_Id, row);
    });
}

SessionSettingRow* SessionSettingTable::Get(int32_t kitId)
{
    SessionSettingTable* table = get_Instance();
    return static_cast<SessionSettingRow*>(DataTables::FindKeyedLogged(table->m_Rows, kitId, table));
}

DataTableMap* SessionSettingTable::get_Rows()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::KitSlotEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KitSlotEntry");
NUVEX_SCRIPT_FIELD(Game::KitSlotEntry, m_Ids);
NUVEX_SCRIPT_CLASS(Game::SessionSettingRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionSettingRow");
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_KitValue);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_TextureName);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_Triples);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_Default9);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_Ids100);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_Ids300);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_Ids400);
NUVEX_SCRIPT_FIELD(Game::SessionSettingRow, m_SlotEntries);
NUVEX_GAME_SINGLETON(Game::SessionSettingTable);
NUVEX_SCRIPT_CLASS(Game::SessionSettingTable, Game::Singleton<Game::SessionSettingTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "SessionSettingTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SessionSettingTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SessionSettingTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionSettingTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionSettingTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SessionSettingTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SessionSettingTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SessionSettingTable, Get);
NUVEX_SCRIPT_METHOD(Game::SessionSettingTable, get_Rows);
