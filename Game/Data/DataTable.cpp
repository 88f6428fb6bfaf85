#include "Game/Data/DataTable.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Random.h"

namespace Game::DataTables
{
ScriptingStringPtr Label()
{
    return ScriptingStringNew("DataTable");
}

ScriptingStringPtr TypeName(ScriptingObject* table)
{
    return ScriptingStringNew(ScriptingClassGetName(ScriptingObjectGetClass(table)));
}

DataTableMap* NewMap()
{
    DataTableMap* map = ScriptNew<DataTableMap>();
    map->Construct(0, nullptr);
    return map;
}

ScriptingObject* FindKeyed(DataTableMap* map, int32_t key, IDataTable* table)
{
    if (key == 0)
        return nullptr;
    return FindKeyedLogged(map, key, table);
}

ScriptingObject* FindPositiveKeyed(DataTableMap* map, int32_t key, IDataTable* table)
{
    if (key <= 0)
        return nullptr;
    return FindKeyedLogged(map, key, table);
}

ScriptingObject* FindKeyedLogged(DataTableMap* map, int32_t key, IDataTable* table)
{
    ScriptingObject* row = nullptr;
    if (ScriptNotNull(map)->TryGetValue(key, row))
        return row;
    LogMissing(table, key);
    return nullptr;
}

void LogMissing(IDataTable* table, int32_t key)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(key);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no row with key {1}"), args);
}

void LogMissing(IDataTable* table, int32_t key, int32_t secondKey)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(key);
    args->Begin()[2] = ScriptBox(secondKey);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no row with keys {1} and {2}"), args);
}

void LogMissing(IDataTable* table, int32_t key, int32_t secondKey, int32_t thirdKey)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(4);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(key);
    args->Begin()[2] = ScriptBox(secondKey);
    args->Begin()[3] = ScriptBox(thirdKey);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no row with keys {1}, {2} and {3}"), args);
}

bool ReadRowsOrFail(TextTableReader* reader, ScriptingStringPtr label, ScriptingStringPtr assetName,
                    void (*addRow)(void* context, TableRow* row), void* context)
{
    TableRowLease row;
    try
    {
        while (reader->ReadRowInto(*row))
            addRow(context, row.get());
    }
    catch (const ScriptingManagedException& error)
    {
        reader->Close();
        LogLoadError(label, assetName, error);
        return false;
    }
    reader->Close();
    return true;
}

void LogLoadError(ScriptingStringPtr label, ScriptingStringPtr assetName, const ScriptingManagedException& error)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = label;
    args->Begin()[1] = assetName;
    args->Begin()[2] = ScriptingStringNew(ScriptingExceptionGetMessage(error.GetException()).c_str());
    GameLog::ErrorFormat(ScriptingStringNew("{0} {1}: the load stopped at bad data: {2}"), args);
}

ScriptingListOf<int32_t>* ExpandRange(int32_t first, int32_t last)
{
    ScriptingListOf<int32_t>* values = ScriptListNew<int32_t>(0);
    for (int64_t v = first; v <= last; ++v)
        ScriptListAdd(values, static_cast<int32_t>(v));
    return values;
}

int32_t RandomIndex(int32_t count)
{
    return NuvexEngine::Random::Range(0, count);
}
}  // namespace Game::DataTables

NUVEX_SCRIPT_INTERFACE(Game::IDataTable, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IDataTable");
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingObject*);
NUVEX_SCRIPT_LIST(int32_t);
NUVEX_SCRIPT_METHOD_AS(Game::IDataTable, "Describe", &Game::IDataTable::Describe, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IDataTable, "Load", &Game::IDataTable::Load, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IDataTable, "Unload", &Game::IDataTable::Unload, kScriptingMethodVirtual | kScriptingMethodAbstract);
