#include "Runtime/Utilities/EngineRuntime.h"

#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/BootConfig.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
bool s_EngineRuntimeInitialized = false;
}

void EngineRuntimeInit(int argc, const char* const* argv)
{
    LoadPlayerBootConfig(argc, argv);
    ParseCommandLine(argc, argv);
    EngineRuntimeInitialize();
}

void EngineRuntimeInitialize()
{
    if (s_EngineRuntimeInitialized)
        return;
    s_EngineRuntimeInitialized = true;
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
}

void EngineRuntimeShutdown()
{
    if (!s_EngineRuntimeInitialized)
        return;
    ExecuteCleanups();
    MemoryManager& manager = GetMemoryManager();
    manager.FrameMaintenance(true);
    DestroyLogHandlers();
    manager.ThreadCleanup();
    s_EngineRuntimeInitialized = false;
}

bool IsEngineRuntimeInitialized()
{
    return s_EngineRuntimeInitialized;
}
