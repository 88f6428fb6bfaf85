#include "Game/Data/CurveTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game::CurveTableOps
{
float Missing(int32_t index, IDataTable* table)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(index);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no value at index {1}"), args);
    return 0.0f;
}
}  // namespace Game::CurveTableOps

NUVEX_SCRIPT_CLASS(Game::CurveTableDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CurveTable`1",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);

// Singleton<T>, then CurveTable<T> as the generic instance over T, then T.
#define NUVEX_GAME_CURVE_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(Game::CurveTable<T>, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CurveTable`1", \
        kScriptingClassGenericInstance | kScriptingClassAbstract); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::CurveTable<T>, Game::CurveTableDefinition, T*); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::CurveTable<T>, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(Game::CurveTable<T>, m_Values, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CurveTable<T>, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CurveTable<T>, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CurveTable<T>, Unload); \
    NUVEX_SCRIPT_METHOD(Game::CurveTable<T>, LoadFrom); \
    NUVEX_SCRIPT_METHOD(Game::CurveTable<T>, get_Count); \
    NUVEX_SCRIPT_METHOD(Game::CurveTable<T>, Get); \
    NUVEX_SCRIPT_CLASS(T, Game::CurveTable<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed)

NUVEX_GAME_CURVE_TABLE(Game::BattingCurveTable, "BattingCurveTable");
NUVEX_GAME_CURVE_TABLE(Game::MovementCurveTable, "MovementCurveTable");
NUVEX_GAME_CURVE_TABLE(Game::PitchingCurveTable, "PitchingCurveTable");
NUVEX_GAME_CURVE_TABLE(Game::FielderCurveTable, "FielderCurveTable");

#undef NUVEX_GAME_CURVE_TABLE
