#include "Runtime/Scripting/ScriptingRuntimeStartup.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/LightweightSemaphore.h"
#include "Runtime/Utilities/Argv.h"

// The script profiler's state: two semaphores, a table, and whether deep
// profiling was asked for. Nothing in the player profiles scripts; the state
// exists from start to shutdown.
struct ScriptingProfilerState
{
    ScriptingProfilerState() : started(1), stopped(1), methods(kMemProfiler) {}

    LightweightSemaphore started;
    LightweightSemaphore stopped;
    core::hash_map<uintptr_t, int32_t> methods;
    bool deepProfiling = false;
};

namespace
{
constinit ScriptingProfilerState* s_ScriptingProfilerState = nullptr;
}

bool StartScriptingRuntime(const char* dataFolder, const char* configFolder, int argc, const char* const* argv)
{
    // Every binding name exists before any script class can ask for one.
    RegisterAllInternalCalls();

    ScriptingRuntimeSetCommandLine(argc, argv);
    ScriptingRuntimeSetDirectories(dataFolder, configFolder);
    ScriptingRuntimeSetDebuggerOptions(GetScriptingDebuggerAgentOptions());
    ScriptingDomainPtr domain = ScriptingRuntimeInitialize(kScriptingRootDomainName);
    ScriptingDomainSetConfig(domain, kScriptingApplicationConfigName);

    if (s_ScriptingProfilerState == nullptr)
        s_ScriptingProfilerState = NUVEX_NEW(ScriptingProfilerState, kMemProfiler)();
    s_ScriptingProfilerState->deepProfiling = HasCommandLineArgument("deepprofiling");
    return true;
}

void ShutdownScriptingRuntime()
{
    SetStackTraceProvider(nullptr);
    ScriptingRuntimeShutdown();
    NUVEX_DELETE(s_ScriptingProfilerState, kMemProfiler);
    s_ScriptingProfilerState = nullptr;
}

const char* GetScriptingDebuggerAgentOptions()
{
    return "";
}

const ScriptingProfilerState* GetScriptingProfilerState()
{
    return s_ScriptingProfilerState;
}

bool IsScriptingDeepProfilingEnabled()
{
    return s_ScriptingProfilerState != nullptr && s_ScriptingProfilerState->deepProfiling;
}
