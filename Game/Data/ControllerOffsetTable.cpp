#include "Game/Data/ControllerOffsetTable.h"
#include <string>
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
ControllerOffsetRow* ControllerOffsetRow::New(ScriptingStringPtr key, NuvexEngine::Vector3 first, NuvexEngine::Vector3 second)
{
    ControllerOffsetRow* row = ScriptNew<ControllerOffsetRow>();
    row->m_Key = key;
    row->m_First = first;
    row->m_Second = second;
    return row;
}

void ControllerOffsetTable::Construct()
{
    Singleton<ControllerOffsetTable>::Construct();
    m_Rows = ScriptListNew<ControllerOffsetRow*>(0);
}

ScriptingStringPtr ControllerOffsetTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("ControllerOffsetTable ({0} rows)", args);
}

bool ControllerOffsetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ControllerOffsetTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool ControllerOffsetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        ScriptingStringPtr key = Text(columns, 0);
        const NuvexEngine::Vector3 first(Single(columns, 1), Single(columns, 2), Single(columns, 3));
        const NuvexEngine::Vector3 second(Single(columns, 4), Single(columns, 5), Single(columns, 6));
        AddRow(ControllerOffsetRow::New(key, first, second));
    });
}

void ControllerOffsetTable::AddRow(ControllerOffsetRow* row)
{
    ScriptListAdd(m_Rows, ScriptNotNull(row));
}

ControllerOffsetRow* ControllerOffsetTable::GetRow(ScriptingStringPtr key)
{
    ControllerOffsetTable* table = get_Instance();
    const std::string text = key != nullptr ? ScriptingStringToUtf8(key) : std::string();
    for (int32_t i = 0; i < table->m_Rows->m_Size; ++i)
        if (ControllerOffsetRow* row = ScriptListGet(table->m_Rows, i); row->m_Key != nullptr && ScriptingStringToUtf8(row->m_Key) == text)
            return row;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = key;
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no row for the key {1}"), args);
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ControllerOffsetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ControllerOffsetRow");
NUVEX_SCRIPT_FIELD(Game::ControllerOffsetRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::ControllerOffsetRow, m_First);
NUVEX_SCRIPT_FIELD(Game::ControllerOffsetRow, m_Second);
NUVEX_SCRIPT_LIST(Game::ControllerOffsetRow*);
NUVEX_GAME_SINGLETON(Game::ControllerOffsetTable);
NUVEX_SCRIPT_CLASS(Game::ControllerOffsetTable, Game::Singleton<Game::ControllerOffsetTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "ControllerOffsetTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::ControllerOffsetTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ControllerOffsetTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ControllerOffsetTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ControllerOffsetTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ControllerOffsetTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, GetRow);
