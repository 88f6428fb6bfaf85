#pragma once
// Start and shutdown of the script runtime. The application shell calls
// StartScriptingRuntime once when launching finishes, before the engine
// initialises: every native implementation of the script API is registered
// (AddInternalCall) before the runtime starts, so every binding name exists
// before any script class is loaded. Main thread only.
//
// Built with the lifecycle library: it runs the registration list of every
// module's internal calls.

// The root domain's name.
inline constexpr const char* kScriptingRootDomainName = "Nuvex Root Domain";
// The application configuration the root domain gets.
inline constexpr const char* kScriptingApplicationConfigName = "unused_application_configuration";

// Registers the internal calls, hands the runtime the argument vector, the
// data and configuration folders (the player's "Data/Managed" for both) and
// the (empty) debugger options, starts it with the root domain, names the
// domain's configuration and creates the script profiler state. Always true.
bool StartScriptingRuntime(const char* dataFolder, const char* configFolder, int argc, const char* const* argv);
// Removes the log's stack-trace callback, shuts the runtime down and frees
// the profiler state. The player's clean-up calls it.
void ShutdownScriptingRuntime();

// The debugger agent's options: empty, script debugging is off in the player.
const char* GetScriptingDebuggerAgentOptions();

// The script profiler state made at start: nothing in the engine reads it
// beyond its deep-profiling flag (set when the command line holds
// "-deepprofiling"). Null before start and after shutdown.
struct ScriptingProfilerState;
const ScriptingProfilerState* GetScriptingProfilerState();
bool IsScriptingDeepProfilingEnabled();
