#pragma once
// The native sides of the script Debug and DebugLogHandler classes: the
// debug-build flag, and script log entries and exceptions written to the
// engine log. The entries carry their context object's instance ID only when
// written on the main thread; any thread may call.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

namespace DebugLog_Bindings
{
// The mode flags of a script log type, 0x4000 always included: error 0x4100,
// assert 0x204000, warning 0x4200, log 0x4400, exception 0x24000; any other
// value (taken unsigned) as assert.
int32_t LogTypeToMode(int32_t logType);
// The build settings' debug-build flag; false before the settings exist.
bool GetIsDebugBuild();
// One entry: the message, empty stack traces, error 0, the file
// "Runtime/Export/Debug.bindings", line 43, the type's mode, the context's
// instance ID (main thread only), identifier 0.
void InternalLog(int32_t logType, ScriptingStringPtr message, ScriptingObjectPtr context);
// LogScriptingException with the context's instance ID (main thread only)
// and no prefix.
void InternalLogException(ScriptingExceptionPtr exception, ScriptingObjectPtr context);
} // namespace DebugLog_Bindings

// Registers the Debug and DebugLogHandler internal calls.
void RegisterDebugLogInternalCalls();
