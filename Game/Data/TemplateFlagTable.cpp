#include "Game/Data/TemplateFlagTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TemplateFlagTable::Construct()
{
    Singleton<TemplateFlagTable>::Construct();
    m_Rows = ScriptListNew<TemplateFlagRow*>(0);
}

ScriptingStringPtr TemplateFlagTable::Describe()
{
    return DataTables::TypeName(this);
}

bool TemplateFlagTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TemplateFlagTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool TemplateFlagTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        TemplateFlagRow* flag = ScriptNew<TemplateFlagRow>();
        flag->m_TemplateId = DataColumns::Int32(row, 0);
        flag->m_Flagged = DataColumns::Flag(row, 1);
        ScriptListAdd(m_Rows, flag);
    });
}

ScriptingListOf<TemplateFlagRow*>* TemplateFlagTable::GetFlaggedRows()
{
    ScriptingListOf<TemplateFlagRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<TemplateFlagRow*>* flagged = ScriptListNew<TemplateFlagRow*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (TemplateFlagRow* row = rows->m_Items->Begin()[i]; row->m_Flagged)
            ScriptListAdd(flagged, row);
    return flagged;
}

bool TemplateFlagTable::IsFlagged(int32_t templateId)
{
    TemplateFlagRow* row = DataTables::FindFirst(get_Instance()->m_Rows, templateId, [](TemplateFlagRow* r) { return r->m_TemplateId; });
    return row != nullptr && row->m_Flagged;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TemplateFlagRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TemplateFlagRow");
NUVEX_SCRIPT_FIELD(Game::TemplateFlagRow, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::TemplateFlagRow, m_Flagged);
NUVEX_SCRIPT_LIST(Game::TemplateFlagRow*);
NUVEX_GAME_SINGLETON(Game::TemplateFlagTable);
NUVEX_SCRIPT_CLASS(Game::TemplateFlagTable, Game::Singleton<Game::TemplateFlagTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TemplateFlagTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::TemplateFlagTable, Game::IDataTable);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TemplateFlagTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TemplateFlagTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TemplateFlagTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TemplateFlagTable, LoadFile);
NUVEX_SCRIPT_FIELD(Game::TemplateFlagTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TemplateFlagTable, GetFlaggedRows);
NUVEX_SCRIPT_METHOD(Game::TemplateFlagTable, IsFlagged);
