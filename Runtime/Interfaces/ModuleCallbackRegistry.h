#pragma once
// The registry through which every statically linked engine module announces
// itself: its table of native type pairs (a component class and the class of
// a component it requires) and three plain callbacks. Engine initialisation
// makes sure every module has registered, then runs the modules' initialise
// callbacks; engine shutdown runs their cleanup callbacks.
//
// The registry is a process-wide object created on first request (from any
// thread, exactly once) and destroyed by engine shutdown's ExecuteCleanups;
// a later request creates a fresh, empty one. Registration, invocation and
// destruction run on the main thread during start-up and shutdown.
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

// One static record per module; a module with nothing to declare hands over
// a table with count 0. The registry keeps the pointer only.
struct ModuleTypePairTable
{
    const ComponentRequirementPair* pairs;
    uint64_t count;
};

struct ModuleCallbackRegistry
{
    // Run by engine initialisation once every module has registered.
    CallbackArray<> initializeCallbacks;
    // Every module registers one callback here; nothing runs this list.
    CallbackArray<> reservedCallbacks;
    // Run by engine shutdown.
    CallbackArray<> cleanupCallbacks;
    // Run once, with the registry, after all modules have registered.
    CallbackArray<ModuleCallbackRegistry&> afterRegistrationCallbacks;
    // The modules' tables in registration order (label DynamicArray).
    dynamic_array<const ModuleTypePairTable*> typePairTables;
    bool modulesRegistered = false;
};

// The registry, created on first request.
ModuleCallbackRegistry& GetModuleCallbackRegistry();
// Once per registry (later calls return at once): registers the core module
// (no pairs, callbacks that do nothing), then every linked module
// (RegisterLinkedEngineModules), runs ExecuteInitializations and the
// after-registration list, and marks the registry.
void RegisterModulesOnce(ModuleCallbackRegistry& registry);
// Engine initialisation's module step: RegisterModulesOnce, then the
// modules' initialise callbacks. Engine clean-up's: RegisterModulesOnce
// (nothing once done), then the modules' cleanup callbacks.
void InitializeEngineModules();
void CleanupEngineModules();
// One module's registration: its table into typePairTables, a callback into
// the reserved list, `initialize` and `cleanup` into their lists (each step
// fetches the registry anew).
void RegisterModuleCallbacks(const ModuleTypePairTable& table, void (*initialize)(), void (*cleanup)());

// The callback-registration routine of every statically linked engine
// module except the core module, in a fixed order: 58 routines, the first
// of which does nothing.
void RegisterLinkedEngineModules();
// The core module's own pairs, walked before the registered tables
// (ComponentRequirements.h); the core module registers a table of count 0.
const ModuleTypePairTable& GetCoreModuleTypePairTable();
