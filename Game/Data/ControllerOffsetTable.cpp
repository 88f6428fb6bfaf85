#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"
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
    m_Rows = ScriptNew<ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>>();
}

ScriptingStringPtr ControllerOffsetTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->get_Count());
    return ScriptStringFormat("ControllerOffsetTable ({0} rows)", args);
}

bool ControllerOffsetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ControllerOffsetTable::Unload()
{
    m_Rows->Clear();
}

bool ControllerOffsetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    bool complete = false;
    try
    {
        complete = ReadRecords(reader);
    }
    catch (const ScriptingManagedException& error)
    {
        reader->Close();
        DataTables::LogLoadError(label, assetName, error);
        return false;
    }
    reader->Close();
    if (!complete)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = label;
        args->Begin()[1] = assetName;
        GameLog::ErrorFormat(ScriptingStringNew("{0} {1}: the file ended before its last record"), args);
    }
    return complete;
}

bool ControllerOffsetTable::ReadRecords(TextTableReader* reader)
{
    ScriptingStringPtr line = nullptr;
    if (!reader->ReadLine(line))
        return false;
    ScriptParseInt32(line);
    if (!reader->ReadLine(line))
        return false;
    const int32_t count = ScriptParseInt32(line);
    if (count < 0)
        return false;
    // Each record is read before it is stored: the count only bounds the
    // loop, so a count the file does not hold ends at the file's end.
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingStringPtr name = nullptr;
        if (!reader->ReadLine(name))
            return false;
        float values[6];
        for (float& value : values)
        {
            if (!reader->ReadLine(line))
                return false;
            value = ScriptParseSingle(line);
        }
        AddRow(ControllerOffsetRow::New(name, NuvexEngine::Vector3(values[0], values[1], values[2]),
                                        NuvexEngine::Vector3(values[3], values[4], values[5])));
    }
    return true;
}

void ControllerOffsetTable::AddRow(ControllerOffsetRow* row)
{
    m_Rows->Add(ScriptNotNull(row)->m_Key, row);
}

ControllerOffsetRow* ControllerOffsetTable::GetRow(ScriptingStringPtr key)
{
    ControllerOffsetTable* table = get_Instance();
    ScriptingObject* found = nullptr;
    if (key != nullptr && table->m_Rows->TryGetValue(key, found))
        return static_cast<ControllerOffsetRow*>(found);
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
NUVEX_GAME_SINGLETON(Game::ControllerOffsetTable);
NUVEX_SCRIPT_CLASS(Game::ControllerOffsetTable, Game::Singleton<Game::ControllerOffsetTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "ControllerOffsetTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::ControllerOffsetTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ControllerOffsetTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ControllerOffsetTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ControllerOffsetTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ControllerOffsetTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, ReadRecords);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::ControllerOffsetTable, GetRow);
