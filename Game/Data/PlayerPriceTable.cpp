#include "Game/Data/PlayerPriceTable.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PlayerPriceTable::Construct()
{
    Singleton<PlayerPriceTable>::Construct();
    m_Rows = ScriptListNew<PlayerPriceRow*>(0);
}

ScriptingStringPtr PlayerPriceTable::Describe()
{
    return DataTables::TypeName(this);
}

bool PlayerPriceTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PlayerPriceTable::Clear()
{
    ScriptListClear(m_Rows);
}

bool PlayerPriceTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        PlayerPriceRow* row = ScriptNew<PlayerPriceRow>();
        row->m_TemplateId = DataColumns::Int32(columns, 0);
        row->m_PerOverall = DataColumns::Int32(columns, 1);
        row->m_Mode = DataColumns::Int32(columns, 2);
        row->m_Flag = DataColumns::Int32(columns, 3) > 0;
        row->m_BasePrice = DataColumns::Int32(columns, 4);
        ScriptListAdd(m_Rows, row);
    });
}

PlayerPriceRow* PlayerPriceTable::Find(int32_t templateId, bool flag)
{
    ScriptingListOf<PlayerPriceRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        PlayerPriceRow* row = rows->m_Items->Begin()[i];
        if (row->m_TemplateId == templateId && row->m_Flag == flag)
            return row;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerPriceRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPriceRow");
NUVEX_SCRIPT_FIELD(Game::PlayerPriceRow, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::PlayerPriceRow, m_PerOverall);
NUVEX_SCRIPT_FIELD(Game::PlayerPriceRow, m_Mode);
NUVEX_SCRIPT_FIELD(Game::PlayerPriceRow, m_Flag);
NUVEX_SCRIPT_FIELD(Game::PlayerPriceRow, m_BasePrice);
NUVEX_SCRIPT_LIST(Game::PlayerPriceRow*);
NUVEX_GAME_SINGLETON(Game::PlayerPriceTable);
NUVEX_SCRIPT_CLASS(Game::PlayerPriceTable, Game::Singleton<Game::PlayerPriceTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPriceTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::PlayerPriceTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PlayerPriceTable, m_Rows);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerPriceTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerPriceTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerPriceTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PlayerPriceTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PlayerPriceTable, Clear);
NUVEX_SCRIPT_METHOD(Game::PlayerPriceTable, Find);
