#include "Game/Data/TuningTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game::TuningTableOps
{
ScriptingListOf<float>* NewValues()
{
    return ScriptListNew<float>(0);
}

bool LoadFile(ScriptingListOf<float>* values, ScriptingStringPtr label, ScriptingStringPtr assetName, int32_t count)
{
    const bool opened = DataTables::LoadRows(label, assetName, [values](TableRow* row) {
        ScriptListAdd(values, DataColumns::Single(row, 0));
    });
    if (!opened)
        return false;
    if (values->m_Size == count)
        return true;
    ScriptListClear(values);
    return false;
}

ScriptingStringPtr Describe(const char* name, ScriptingListOf<float>* values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(values->m_Size);
    return ScriptStringFormat("{0} ({1} values)", args);
}
}  // namespace Game::TuningTableOps

NUVEX_SCRIPT_LIST(float);
NUVEX_SCRIPT_CLASS(Game::TuningTableDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TuningTable`1",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);

// Singleton<T>, then TuningTable<T> as the generic instance over T, then T.
#define NUVEX_GAME_TUNING_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(Game::TuningTable<T>, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TuningTable`1", \
        kScriptingClassGenericInstance | kScriptingClassAbstract); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::TuningTable<T>, Game::TuningTableDefinition, T*); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::TuningTable<T>, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(Game::TuningTable<T>, m_Values, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TuningTable<T>, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TuningTable<T>, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TuningTable<T>, Unload); \
    NUVEX_SCRIPT_METHOD(Game::TuningTable<T>, LoadFile); \
    NUVEX_SCRIPT_METHOD(Game::TuningTable<T>, get_Count); \
    NUVEX_SCRIPT_METHOD(Game::TuningTable<T>, Get); \
    NUVEX_SCRIPT_CLASS(T, Game::TuningTable<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed)

NUVEX_GAME_TUNING_TABLE(Game::PlayTuning, "PlayTuning");
NUVEX_GAME_TUNING_TABLE(Game::BallTuning, "BallTuning");
NUVEX_GAME_TUNING_TABLE(Game::ResultTuning, "ResultTuning");
NUVEX_GAME_TUNING_TABLE(Game::MatchTuning, "MatchTuning");
NUVEX_GAME_TUNING_TABLE(Game::RunningTuning, "RunningTuning");
NUVEX_GAME_TUNING_TABLE(Game::FormBonusTable, "FormBonusTable");
NUVEX_GAME_TUNING_TABLE(Game::TenValueTuning, "TenValueTuning");

#undef NUVEX_GAME_TUNING_TABLE
