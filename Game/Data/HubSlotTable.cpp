#include "Game/Data/HubSlotTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr uint8_t kHubSlotOpen = 1;
}  // namespace

namespace Game
{
void HubSlotRow::Construct()
{
    ScriptingObject::Construct();
    m_Value = kDefaultValue;
}

void HubSlotTable::Construct()
{
    Singleton<HubSlotTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr HubSlotTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("HubSlotTable ({0} rows)", args);
}

bool HubSlotTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void HubSlotTable::Unload()
{
    m_Map->Clear();
}

bool HubSlotTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        HubSlotRow* row = ScriptNew<HubSlotRow>();
        row->m_RowId = DataColumns::Int32(columns, 0);
        row->m_Slot = DataColumns::Int32(columns, 1);
        row->m_Value = DataColumns::Int32(columns, 2);
        row->m_Amount = DataColumns::Int64(columns, 3);
        row->m_Open = DataColumns::Byte(columns, 4) == kHubSlotOpen;
        m_Map->Add(row->m_Slot, row);
    });
}

HubSlotRow* HubSlotTable::Get(int32_t slot)
{
    HubSlotTable* table = get_Instance();
    return static_cast<HubSlotRow*>(DataTables::FindPositiveKeyed(table->m_Map, slot, table));
}

int32_t HubSlotTable::get_Count()
{
    return get_Instance()->m_Map->get_Count();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::HubSlotRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HubSlotRow");
NUVEX_SCRIPT_FIELD(Game::HubSlotRow, m_RowId);
NUVEX_SCRIPT_FIELD(Game::HubSlotRow, m_Slot);
NUVEX_SCRIPT_FIELD(Game::HubSlotRow, m_Value);
NUVEX_SCRIPT_FIELD(Game::HubSlotRow, m_Amount);
NUVEX_SCRIPT_FIELD(Game::HubSlotRow, m_Open);
NUVEX_GAME_SINGLETON(Game::HubSlotTable);
NUVEX_SCRIPT_CLASS(Game::HubSlotTable, Game::Singleton<Game::HubSlotTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HubSlotTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::HubSlotTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::HubSlotTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::HubSlotTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::HubSlotTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::HubSlotTable, Unload);
NUVEX_SCRIPT_METHOD(Game::HubSlotTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::HubSlotTable, Get);
NUVEX_SCRIPT_METHOD(Game::HubSlotTable, get_Count);
