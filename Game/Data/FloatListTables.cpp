#include "Game/Data/FloatListTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game::FloatListTableOps
{
bool LoadFile(ScriptingListOf<float>* values, ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [values](TableRow* row) {
        ScriptListAdd(values, DataColumns::Single(row, 0));
    });
}
}  // namespace Game::FloatListTableOps

NUVEX_SCRIPT_CLASS(Game::FloatListTableDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FloatListTable`1",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);

// Singleton<T>, then FloatListTable<T> as the generic instance over T, then T.
#define NUVEX_GAME_FLOAT_LIST_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(Game::FloatListTable<T>, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FloatListTable`1", \
        kScriptingClassGenericInstance | kScriptingClassAbstract); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::FloatListTable<T>, Game::FloatListTableDefinition, T*); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::FloatListTable<T>, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(Game::FloatListTable<T>, m_Values, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FloatListTable<T>, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FloatListTable<T>, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FloatListTable<T>, Unload); \
    NUVEX_SCRIPT_METHOD(Game::FloatListTable<T>, LoadFile); \
    NUVEX_SCRIPT_METHOD(Game::FloatListTable<T>, get_Count); \
    NUVEX_SCRIPT_METHOD(Game::FloatListTable<T>, Get); \
    NUVEX_SCRIPT_CLASS(T, Game::FloatListTable<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed)

NUVEX_GAME_FLOAT_LIST_TABLE(Game::DecisionTuningTable, "DecisionTuningTable");
NUVEX_GAME_FLOAT_LIST_TABLE(Game::DifferenceCurveTable, "DifferenceCurveTable");
NUVEX_GAME_FLOAT_LIST_TABLE(Game::AimTuning, "AimTuning");
NUVEX_GAME_FLOAT_LIST_TABLE(Game::SpeedTuning, "SpeedTuning");
NUVEX_GAME_FLOAT_LIST_TABLE(Game::AutoPlayTuning, "AutoPlayTuning");
NUVEX_GAME_FLOAT_LIST_TABLE(Game::BattedBallTuning, "BattedBallTuning");

#undef NUVEX_GAME_FLOAT_LIST_TABLE
