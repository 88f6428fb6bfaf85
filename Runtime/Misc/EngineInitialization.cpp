#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"

void InitializeEngineCore()
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    RegisterModulesOnce(registry);
    registry.initializeCallbacks.Invoke();
}

void CleanupEngine()
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    RegisterModulesOnce(registry);
    registry.cleanupCallbacks.Invoke();
}
