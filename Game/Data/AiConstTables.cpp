#include "Game/Data/AiConstTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game::ConstTableOps
{
bool LoadFirstRow(ScriptingArrayOf<float>* values, ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease rowLease;
    TableRow* row = rowLease.get();
    if (reader->ReadRowInto(*row))
    {
        // Every column is converted, the dropped ones too: a bad number
        // anywhere in the row is a bad asset.
        for (int32_t i = 0; i < row->Count(); ++i)
            Set(values, i, DataColumns::Single(row, i));
    }
    reader->Close();
    return true;
}

bool Set(ScriptingArrayOf<float>* values, int32_t index, float value)
{
    if (index < 0 || index >= values->Length())
        return false;
    values->Begin()[index] = value;
    return true;
}

float Get(ScriptingArrayOf<float>* values, int32_t index, IDataTable* table)
{
    if (index < values->Length())
        return (*values)[index];  // a negative index raises here
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(index);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no value at index {1}"), args);
    return 0.0f;
}

ScriptingStringPtr Describe(const char* name, ScriptingArrayOf<float>* values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(values->Length());
    return ScriptStringFormat("{0} ({1} values)", args);
}
}  // namespace Game::ConstTableOps

NUVEX_SCRIPT_CLASS(Game::ConstTableDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConstTable`1",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);

// Singleton<T>, then ConstTable<T> as the generic instance over T, then T.
#define NUVEX_GAME_CONST_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(Game::ConstTable<T>, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConstTable`1", \
        kScriptingClassGenericInstance | kScriptingClassAbstract); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::ConstTable<T>, Game::ConstTableDefinition, T*); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::ConstTable<T>, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(Game::ConstTable<T>, m_Values, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ConstTable<T>, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ConstTable<T>, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ConstTable<T>, Unload); \
    NUVEX_SCRIPT_METHOD(Game::ConstTable<T>, LoadFrom); \
    NUVEX_SCRIPT_METHOD(Game::ConstTable<T>, Set); \
    NUVEX_SCRIPT_METHOD(Game::ConstTable<T>, Get); \
    NUVEX_SCRIPT_CLASS(T, Game::ConstTable<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed)

NUVEX_GAME_CONST_TABLE(Game::PlayConstTable, "PlayConstTable");
NUVEX_GAME_CONST_TABLE(Game::ResultConstTable, "ResultConstTable");

#undef NUVEX_GAME_CONST_TABLE
