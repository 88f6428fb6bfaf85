#pragma once
// The two maps between engine types and script classes, built once when the
// script manager is set up and read-only afterwards (from any thread):
// - per engine type (by runtime type index), the script class that stands
//   for it: the class of its own name in its module's script assembly, else
//   its nearest base type's; wrappers are made of that class;
// - per script class that names an engine type, that type (sorted pairs),
//   for queries of components and objects by script type.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

struct NativeTypeRecord;
class ScriptingManager;

// Fills the script manager's class-per-engine-type array and its sorted,
// unique (class, type) pairs: one pair per engine type whose own name has a
// class deriving from NuvexEngine.Object, plus Collision (module "Physics"),
// Collision2D (module "Physics2D") and System.Boolean, Int32 and Single with
// the engine's records of the contact records, bool, int and float.
void BuildBuiltinScriptingClasses(ScriptingManager& manager);
// Goes up by one every time the maps are built: answers derived from them
// (cached query classifications) are valid while it stays the same. Read
// on every component query, hence inline.
extern uint32_t g_BuiltinScriptingClassesGeneration;
inline uint32_t GetBuiltinScriptingClassesGeneration()
{
    return g_BuiltinScriptingClassesGeneration;
}

// The class `className` in "NuvexEngine.<module>Module.dll", looked up
// through the script manager under the engine's 13 namespaces in order
// ("NuvexEngine", "NuvexEngine.Audio", ... "NuvexEngine.Video"); the first
// hit wins; null when none.
ScriptingClassPtr FindEngineModuleClass(const char* className, const char* moduleName);

// The engine type a script class names (binary search on the pairs), or null.
const NativeTypeRecord* FindBuiltinClassPair(const ScriptingManager& manager, ScriptingClassPtr klass);

// The script class that stands for an engine type; null without a script
// manager or a class.
ScriptingClassPtr GetScriptClassForNativeType(const NativeTypeRecord* type);
