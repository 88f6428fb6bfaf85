#include "Game/Data/PlayerTables.h"
#include "Game/Data/AbilitySet.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr PlayerTablesDescribe(const char* name, int32_t rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(rows);
    return ScriptStringFormat("{0} ({1} rows)", args);
}
}  // namespace

namespace Game
{
void PlayerRow::Construct()
{
    ScriptingObject::Construct();
    m_PartIds = ScriptNewArray<int32_t>(3);
    m_Texts = ScriptNewArray<ScriptingStringPtr>(4);
}

void PlayerTable::Construct()
{
    Singleton<PlayerTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_Persons = DataTables::NewMap();
}

ScriptingStringPtr PlayerTable::Describe()
{
    return PlayerTablesDescribe("PlayerTable", m_Rows->get_Count());
}

bool PlayerTable::Load()
{
    return ReadRows(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PlayerTable::Unload()
{
    m_Rows->Clear();
    m_Persons->Clear();
}

bool PlayerTable::ReadRows(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        PlayerRow* row = ScriptNew<PlayerRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Column1 = Int32(columns, 1);
        row->m_GroupCode = Int32(columns, 2);
        row->m_TemplateId = Int32(columns, 3);
        row->m_PersonId = Int32(columns, 4);
        row->m_BackNumber = Int32(columns, 5);
        row->m_RowCode = Int32(columns, 6);
        row->m_PoolCode = Int32(columns, 7);
        row->m_Name = Text(columns, 8);
        row->m_OutfitNumber = Int32(columns, 9);
        row->m_Position = Int32(columns, 10);
        row->m_StyleCode = Int32(columns, 11);
        row->m_StyleCode2 = Int32(columns, 12);
        row->m_LookCode = Int32(columns, 13);
        row->m_LookVariant = Int32(columns, 14);
        for (int32_t i = 0; i < 3; ++i)
            (*row->m_PartIds)[i] = Int32(columns, 15 + i);
        for (int32_t i = 0; i < 4; ++i)
            (*row->m_Texts)[i] = Text(columns, 18 + i);
        row->m_Column22 = Int32(columns, 22);
        row->m_Column23 = Int32(columns, 23);
        // The rows map first: a repeated id stops the load before the row
        // reaches the person's list.
        m_Rows->Add(row->m_Id, row);
        AddToPerson(row->m_PersonId, row);
    });
}

void PlayerTable::AddToPerson(int32_t personId, PlayerRow* row)
{
    ScriptingObject* list = nullptr;
    if (!m_Persons->TryGetValue(personId, list))
    {
        list = ScriptListNew<PlayerRow*>(0);
        m_Persons->Add(personId, list);
    }
    ScriptListAdd(static_cast<ScriptingListOf<PlayerRow*>*>(list), row);
}

PlayerRow* PlayerTable::GetRow(int32_t id)
{
    PlayerTable* table = get_Instance();
    // Every id is a key, 0 included: a miss always logs.
    return static_cast<PlayerRow*>(DataTables::FindKeyedLogged(table->m_Rows, id, table));
}

ScriptingListOf<PlayerRow*>* PlayerTable::GetRowsOfPerson(int32_t personId)
{
    PlayerTable* table = get_Instance();
    return static_cast<ScriptingListOf<PlayerRow*>*>(DataTables::FindKeyedLogged(table->m_Persons, personId, table));
}

ScriptingListOf<PlayerRow*>* PlayerTable::FindRowsOfPerson(int32_t personId)
{
    ScriptingObject* found = nullptr;
    return get_Instance()->m_Persons->TryGetValue(personId, found) ? static_cast<ScriptingListOf<PlayerRow*>*>(found) : nullptr;
}

int32_t PlayerTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

DataTableMap* PlayerTable::get_Rows()
{
    return get_Instance()->m_Rows;
}

void PlayerExtraTable::Construct()
{
    Singleton<PlayerExtraTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerExtraTable::Describe()
{
    return PlayerTablesDescribe("PlayerExtraTable", m_Rows->get_Count());
}

bool PlayerExtraTable::Load()
{
    return DataTables::LoadRows(DataTables::Label(), ScriptingStringNew(kAssetName), [this](TableRow* columns) {
        PlayerExtraRow* row = ScriptNew<PlayerExtraRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Values = ScriptNewArray<int32_t>(columns->Count() - 1);
        for (int32_t i = 1; i < columns->Count(); ++i)
            (*row->m_Values)[i - 1] = DataColumns::Int32(columns, i);
        m_Rows->Add(row->m_Id, row);
    });
}

void PlayerExtraTable::Unload()
{
    m_Rows->Clear();
}

PlayerExtraRow* PlayerExtraTable::GetRow(int32_t id)
{
    PlayerExtraTable* table = get_Instance();
    return DataTables::FindKeyedAs<PlayerExtraRow>(table->m_Rows, id, table);
}

int32_t PlayerExtraTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

void PlayerSlotTable::Construct()
{
    Singleton<PlayerSlotTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerSlotTable::Describe()
{
    return PlayerTablesDescribe("PlayerSlotTable", m_Rows->get_Count());
}

bool PlayerSlotTable::Load()
{
    return DataTables::LoadRows(DataTables::Label(), ScriptingStringNew(kAssetName), [this](TableRow* columns) {
        PlayerSlotRow* row = ScriptNew<PlayerSlotRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Slots = ScriptNewArray<AbilitySlot*>(PlayerSlotRow::kSlotCount);
        for (int32_t i = 0; i < PlayerSlotRow::kSlotCount; ++i)
        {
            AbilitySlot* slot = ScriptNew<AbilitySlot>();
            slot->m_Id = DataColumns::Int32(columns, 1 + 3 * i);
            slot->SetValue(0, DataColumns::Int32(columns, 2 + 3 * i));
            slot->SetValue(1, DataColumns::Int32(columns, 3 + 3 * i));
            (*row->m_Slots)[i] = slot;
        }
        m_Rows->Add(row->m_Id, row);
    });
}

void PlayerSlotTable::Unload()
{
    m_Rows->Clear();
}

PlayerSlotRow* PlayerSlotTable::GetRow(int32_t id)
{
    PlayerSlotTable* table = get_Instance();
    return DataTables::FindKeyedAs<PlayerSlotRow>(table->m_Rows, id, table);
}

int32_t PlayerSlotTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerRow");
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Column1);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_GroupCode);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_PersonId);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_BackNumber);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_RowCode);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_PoolCode);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_OutfitNumber);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Position);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_StyleCode);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_StyleCode2);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_LookCode);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_LookVariant);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_PartIds);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Texts);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Column22);
NUVEX_SCRIPT_FIELD(Game::PlayerRow, m_Column23);
NUVEX_SCRIPT_LIST(Game::PlayerRow*);

NUVEX_SCRIPT_CLASS(Game::PlayerExtraRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerExtraRow");
NUVEX_SCRIPT_FIELD(Game::PlayerExtraRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerExtraRow, m_Values);

NUVEX_SCRIPT_CLASS(Game::PlayerSlotRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerSlotRow");
NUVEX_SCRIPT_FIELD(Game::PlayerSlotRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerSlotRow, m_Slots);

// The singleton, the class and its rows map; then the shared members.
#define NUVEX_GAME_PLAYER_TABLE_HEAD(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(T, m_Rows, kScriptingFieldPrivate)
#define NUVEX_GAME_PLAYER_TABLE_MEMBERS(T) \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, GetRow); \
    NUVEX_SCRIPT_METHOD(T, get_Count)

NUVEX_GAME_PLAYER_TABLE_HEAD(Game::PlayerTable, "PlayerTable");
NUVEX_SCRIPT_FIELD(Game::PlayerTable, m_Persons, kScriptingFieldPrivate);
NUVEX_GAME_PLAYER_TABLE_MEMBERS(Game::PlayerTable);
NUVEX_SCRIPT_METHOD(Game::PlayerTable, ReadRows);
NUVEX_SCRIPT_METHOD(Game::PlayerTable, AddToPerson);
NUVEX_SCRIPT_METHOD(Game::PlayerTable, GetRowsOfPerson);
NUVEX_SCRIPT_METHOD(Game::PlayerTable, FindRowsOfPerson);
NUVEX_SCRIPT_METHOD(Game::PlayerTable, get_Rows);
NUVEX_GAME_PLAYER_TABLE_HEAD(Game::PlayerExtraTable, "PlayerExtraTable");
NUVEX_GAME_PLAYER_TABLE_MEMBERS(Game::PlayerExtraTable);
NUVEX_GAME_PLAYER_TABLE_HEAD(Game::PlayerSlotTable, "PlayerSlotTable");
NUVEX_GAME_PLAYER_TABLE_MEMBERS(Game::PlayerSlotTable);

#undef NUVEX_GAME_PLAYER_TABLE_HEAD
#undef NUVEX_GAME_PLAYER_TABLE_MEMBERS
