#include "Game/Data/ErrorTextTable.h"
#include "Game/Core/ResultCode.h"
#include "Game/Data/LocalizedText.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// The failure popup's texts come from the tables from the moment the
// library is linked in: every build that has the tables has the lookups.
const bool s_ErrorTextLookupsInstalled = [] {
    Game::SetResultTextLookups(&Game::ErrorTextTable::GetText, &Game::LocalizedText::Get);
    return true;
}();
}  // namespace

namespace Game
{
void ErrorTextTable::Construct()
{
    Singleton<ErrorTextTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr ErrorTextTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->get_Count());
    return ScriptStringFormat("ErrorTextTable ({0} rows)", args);
}

bool ErrorTextTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ErrorTextTable::Unload()
{
    m_Rows->Clear();
}

bool ErrorTextTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        ErrorTextRow* row = ScriptNew<ErrorTextRow>();
        row->m_Code = DataColumns::Int32(columns, 0);
        row->m_Text = DataColumns::Text(columns, 1);
        row->m_Value = DataColumns::Int32(columns, 2);
        m_Rows->Add(row->m_Code, row);
    });
}

ErrorTextRow* ErrorTextTable::GetRow(int32_t code)
{
    ErrorTextTable* table = get_Instance();
    return static_cast<ErrorTextRow*>(DataTables::FindKeyedLogged(table->m_Rows, code, table));
}

ScriptingStringPtr ErrorTextTable::GetText(int32_t code)
{
    ErrorTextRow* row = GetRow(code);
    return row != nullptr ? row->m_Text : nullptr;
}

int32_t ErrorTextTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ErrorTextRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ErrorTextRow");
NUVEX_SCRIPT_FIELD(Game::ErrorTextRow, m_Code);
NUVEX_SCRIPT_FIELD(Game::ErrorTextRow, m_Text);
NUVEX_SCRIPT_FIELD(Game::ErrorTextRow, m_Value);
NUVEX_GAME_SINGLETON(Game::ErrorTextTable);
NUVEX_SCRIPT_CLASS(Game::ErrorTextTable, Game::Singleton<Game::ErrorTextTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ErrorTextTable");
NUVEX_SCRIPT_FIELD(Game::ErrorTextTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ErrorTextTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::ErrorTextTable, GetText);
