#pragma once
// The scripting bridge's load and unload callbacks: modules that cache
// managed classes, methods or objects register a build function, run each
// time the script assemblies have been loaded, and a release function, run
// when scripting is torn down. Each list holds at most 128 functions.
//
// Main thread only: registration happens when a cache is first used, the
// invocations inside the scripting manager's load and teardown steps.

using ScriptingLoadCallback = void (*)();

// Adds `build` to the load callbacks and `release` to the unload callbacks,
// each only when that function is not in its list yet. Null functions are
// skipped.
void RegisterScriptingLoadCallbacks(ScriptingLoadCallback build, ScriptingLoadCallback release);

// Runs the load callbacks in registration order; called once the script
// assemblies are loaded.
void InvokeScriptingLoadCallbacks();
// Runs the unload callbacks in registration order; called when the scripting
// manager is destroyed.
void InvokeScriptingUnloadCallbacks();

// Number of registered load and unload callbacks.
int GetScriptingLoadCallbackCount();
int GetScriptingUnloadCallbackCount();
