#pragma once
// The start-up registration lists of the engine's linked modules: native
// classes by module, and the native functions of the script API.

// The number of linked engine modules, and the module name whose native
// types the routine at `index` registers ("" for the modules that have none
// to register in this build).
inline constexpr int kLinkedEngineModuleCount = 58;
const char* GetLinkedEngineModuleName(int index);

// Calls the native-type registration routine of every linked module in the
// fixed order of GetLinkedEngineModuleName, "Core" last. Each routine
// registers its module's classes with the module's name.
void RegisterAllModules();
// The Core module's first group (the value types and the object model's
// classes), then RegisterAllModules; run once during engine initialisation,
// before the numbering.
void RegisterAllNativeClasses();

// The native functions of the script API this engine links, by managed name
// ("NuvexEngine.SceneManagement.Scene::GetNameInternal", ...), through
// AddInternalCall. Run once by the scripting runtime's start-up.
void RegisterAllInternalCalls();
