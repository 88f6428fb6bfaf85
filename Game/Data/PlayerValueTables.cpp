#include "Game/Data/PlayerValueTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr PlayerValueTablesDescribe(const char* name, int32_t rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(rows);
    return ScriptStringFormat("{0} ({1} rows)", args);
}

// Both pitch-mix assets: main from columns 1 to 13, extra from 14 to 21.
bool PlayerValueTablesLoadPitchMix(Game::DataTableMap* rows, const char* assetName)
{
    using namespace Game;
    return DataTables::LoadRows(DataTables::Label(), ScriptingStringNew(assetName), [rows](TableRow* columns) {
        PitchMixRow* row = ScriptNew<PitchMixRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        for (int32_t k = 1; k < PitchMixRow::kMainCount; ++k)
            (*row->m_Main)[k] = DataColumns::Int32(columns, k);
        for (int32_t i = 0; i < PitchMixRow::kExtraCount; ++i)
            (*row->m_Extra)[i] = DataColumns::Int32(columns, PitchMixRow::kMainCount + i);
        rows->Add(row->m_Id, row);
    });
}
}  // namespace

namespace Game
{
void PlayerPositionRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(kValueCount);
}

void PlayerPositionTable::Construct()
{
    Singleton<PlayerPositionTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerPositionTable::Describe()
{
    return PlayerValueTablesDescribe("PlayerPositionTable", m_Rows->get_Count());
}

bool PlayerPositionTable::Load()
{
    return DataTables::LoadRows(DataTables::Label(), ScriptingStringNew(kAssetName), [this](TableRow* columns) {
        PlayerPositionRow* row = ScriptNew<PlayerPositionRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        // Column k is position code k + 1: the first column is the catcher.
        for (int32_t k = 1; k < PlayerPositionRow::kValueCount - 1; ++k)
            (*row->m_Values)[k + 1] = DataColumns::Int32(columns, k);
        m_Rows->Add(row->m_Id, row);
    });
}

void PlayerPositionTable::Unload()
{
    m_Rows->Clear();
}

PlayerPositionRow* PlayerPositionTable::GetRow(int32_t id)
{
    PlayerPositionTable* table = get_Instance();
    return DataTables::FindKeyedAs<PlayerPositionRow>(table->m_Rows, id, table);
}

int32_t PlayerPositionTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

void PitchMixRow::Construct()
{
    ScriptingObject::Construct();
    m_Main = ScriptNewArray<int32_t>(kMainCount);
    m_Extra = ScriptNewArray<int32_t>(kExtraCount);
}

void PitchMixTable::Construct()
{
    Singleton<PitchMixTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PitchMixTable::Describe()
{
    return PlayerValueTablesDescribe("PitchMixTable", m_Rows->get_Count());
}

bool PitchMixTable::Load()
{
    return PlayerValueTablesLoadPitchMix(m_Rows, kAssetName);
}

void PitchMixTable::Unload()
{
    m_Rows->Clear();
}

PitchMixRow* PitchMixTable::GetRow(int32_t id)
{
    PitchMixTable* table = get_Instance();
    return DataTables::FindKeyedAs<PitchMixRow>(table->m_Rows, id, table);
}

int32_t PitchMixTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

void PitchMixRateTable::Construct()
{
    Singleton<PitchMixRateTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PitchMixRateTable::Describe()
{
    return PlayerValueTablesDescribe("PitchMixRateTable", m_Rows->get_Count());
}

bool PitchMixRateTable::Load()
{
    return PlayerValueTablesLoadPitchMix(m_Rows, kAssetName);
}

void PitchMixRateTable::Unload()
{
    m_Rows->Clear();
}

PitchMixRow* PitchMixRateTable::GetRow(int32_t id)
{
    PitchMixRateTable* table = get_Instance();
    return DataTables::FindKeyedAs<PitchMixRow>(table->m_Rows, id, table);
}

int32_t PitchMixRateTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

void PlayerAbilityTable::Construct()
{
    Singleton<PlayerAbilityTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerAbilityTable::Describe()
{
    return PlayerValueTablesDescribe("PlayerAbilityTable", m_Rows->get_Count());
}

bool PlayerAbilityTable::Load()
{
    return DataTables::LoadRows(DataTables::Label(), ScriptingStringNew(kAssetName), [this](TableRow* columns) {
        PlayerAbilityRow* row = ScriptNew<PlayerAbilityRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        // Columns 1 and 2 are not read, whatever they hold.
        row->m_Code = DataColumns::Int32(columns, 3);
        row->m_Main = ScriptNewArray<int32_t>(PlayerAbilityRow::kMainCount);
        row->m_Paired = ScriptNewArray<int32_t>(PlayerAbilityRow::kPairedCount);
        int32_t column = 4;
        for (int32_t main = 0, paired = 0; main < PlayerAbilityRow::kMainCount; ++main, paired += 2, column += 3)
        {
            (*row->m_Main)[main] = DataColumns::Int32(columns, column);
            (*row->m_Paired)[paired] = DataColumns::Int32(columns, column + 1);
            (*row->m_Paired)[paired + 1] = DataColumns::Int32(columns, column + 2);
        }
        (*row->m_Paired)[PlayerAbilityRow::kPairedCount - 1] = DataColumns::Int32(columns, column);
        m_Rows->Add(row->m_Id, row);
    });
}

void PlayerAbilityTable::Unload()
{
    m_Rows->Clear();
}

PlayerAbilityRow* PlayerAbilityTable::GetRow(int32_t id)
{
    PlayerAbilityTable* table = get_Instance();
    return DataTables::FindKeyedAs<PlayerAbilityRow>(table->m_Rows, id, table);
}

int32_t PlayerAbilityTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

DataTableMap* PlayerAbilityTable::get_Rows()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerPositionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPositionRow");
NUVEX_SCRIPT_FIELD(Game::PlayerPositionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerPositionRow, m_Values);

NUVEX_SCRIPT_CLASS(Game::PitchMixRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchMixRow");
NUVEX_SCRIPT_FIELD(Game::PitchMixRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PitchMixRow, m_Main);
NUVEX_SCRIPT_FIELD(Game::PitchMixRow, m_Extra);

NUVEX_SCRIPT_CLASS(Game::PlayerAbilityRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAbilityRow");
NUVEX_SCRIPT_FIELD(Game::PlayerAbilityRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilityRow, m_Code);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilityRow, m_Main);
NUVEX_SCRIPT_FIELD(Game::PlayerAbilityRow, m_Paired);

// The singleton, the class, its rows map and its members.
#define NUVEX_GAME_PLAYER_VALUE_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(T, m_Rows, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, GetRow); \
    NUVEX_SCRIPT_METHOD(T, get_Count)

NUVEX_GAME_PLAYER_VALUE_TABLE(Game::PlayerPositionTable, "PlayerPositionTable");
NUVEX_GAME_PLAYER_VALUE_TABLE(Game::PitchMixTable, "PitchMixTable");
NUVEX_GAME_PLAYER_VALUE_TABLE(Game::PitchMixRateTable, "PitchMixRateTable");
NUVEX_GAME_PLAYER_VALUE_TABLE(Game::PlayerAbilityTable, "PlayerAbilityTable");
NUVEX_SCRIPT_METHOD(Game::PlayerAbilityTable, get_Rows);

#undef NUVEX_GAME_PLAYER_VALUE_TABLE
