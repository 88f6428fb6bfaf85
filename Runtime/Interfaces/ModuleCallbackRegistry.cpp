#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/RuntimeStatic.h"

namespace
{
// Created on first request; engine shutdown destroys it.
RuntimeStatic<ModuleCallbackRegistry> s_ModuleCallbackRegistry("", "", true, kMemManager);

void ModuleCallbackRegistryNothing()
{
}

const ModuleTypePairTable kCoreModuleRegistryTable = {nullptr, 0};

// Main thread only, like the registration itself.
bool s_ModuleRegistrationRunning = false;
} // namespace

ModuleCallbackRegistry& GetModuleCallbackRegistry()
{
    return *s_ModuleCallbackRegistry;
}

void RegisterModuleCallbacks(const ModuleTypePairTable& table, void (*initialize)(), void (*cleanup)())
{
    GetModuleCallbackRegistry().typePairTables.push_back(&table);
    GetModuleCallbackRegistry().reservedCallbacks.Register(&ModuleCallbackRegistryNothing);
    GetModuleCallbackRegistry().initializeCallbacks.Register(initialize);
    GetModuleCallbackRegistry().cleanupCallbacks.Register(cleanup);
}

void RegisterModulesOnce(ModuleCallbackRegistry& registry)
{
    // A start-up node run from here that asks for the modules again must
    // not register every module a second time.
    if (registry.modulesRegistered || s_ModuleRegistrationRunning)
        return;
    s_ModuleRegistrationRunning = true;
    RegisterModuleCallbacks(kCoreModuleRegistryTable, &ModuleCallbackRegistryNothing, &ModuleCallbackRegistryNothing);
    RegisterLinkedEngineModules();
    ExecuteInitializations();
    registry.afterRegistrationCallbacks.Invoke(registry);
    registry.modulesRegistered = true;
    s_ModuleRegistrationRunning = false;
}

void InitializeEngineModules()
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    RegisterModulesOnce(registry);
    registry.initializeCallbacks.Invoke();
}

void CleanupEngineModules()
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    RegisterModulesOnce(registry);
    registry.cleanupCallbacks.Invoke();
}
