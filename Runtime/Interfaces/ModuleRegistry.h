#pragma once
// The registry of linked engine modules and the start-up registration lists:
// each module's registration record (the component requirements it
// declares), the modules' start-up and shutdown callbacks, the native class
// registrations and the script internal calls. Main thread, during engine
// start-up and shutdown.
#include <cstdint>
#include "Runtime/Utilities/CallbackArray.h"
#include "Runtime/Utilities/DynamicArray.h"

struct NativeTypeRecord;

// A component class and the class of a component it requires.
struct ComponentRequirementPair
{
    const NativeTypeRecord* type;
    const NativeTypeRecord* required;
};

// One per linked engine module.
struct ModuleRegistrationRecord
{
    const ComponentRequirementPair* pairs;
    uint32_t pairCount;
};

struct ModuleRegistry;
using ModuleRegistryCallbacks = CallbackArray<ModuleRegistry&>;

struct ModuleRegistry
{
    // Invoked by engine initialisation once the registry is set up.
    CallbackArray<> initializeModules;
    CallbackArray<> secondModuleCallbacks;
    // Invoked by engine shutdown.
    CallbackArray<> cleanupModules;
    // Called with the registry at the end of its initialisation.
    ModuleRegistryCallbacks registryInitialized;
    dynamic_array<ModuleRegistrationRecord> records;
    bool initialized = false;
};

// Created once on first use (one lock serialises the creation).
ModuleRegistry& GetModuleRegistry();
// Once; later calls return at once: RegisterLinkedEngineModules, then
// ExecuteInitializations, then the registry's fourth callback array.
void InitializeModuleRegistry();
bool IsModuleRegistryInitialized();

// Appends every linked module's record and registers its three module
// callbacks, Core first.
void RegisterLinkedEngineModules(ModuleRegistry& registry);

// The native classes of every linked module, before type numbering: the
// Core module's first group (value types, the object model's classes), then
// each module's classes.
void RegisterAllNativeClasses();

// The native functions of the script API this engine links, by managed name
// ("NuvexEngine.SceneManagement.Scene::GetNameInternal", ...), through
// AddInternalCall. Run once by the scripting runtime's start-up.
void RegisterAllInternalCalls();
