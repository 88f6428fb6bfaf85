#pragma once
// The native side of the script Application log callback: while scripts
// have a log callback, every log message is forwarded to the managed
// Application.CallLogCallback.
#include "Runtime/Logging/LogAssert.h"

namespace Application_Bindings
{
// True registers ForwardLogMessageToScripts in the global log-message
// callback array (once); false unregisters it.
void SetLogCallbackDefined(bool defined);
} // namespace Application_Bindings

// Only while the scripting manager exists and the calling thread is attached
// to the script runtime: calls the managed log callback with (message, stack
// trace, log type, flag); a managed exception it raises is logged (object 0).
void ForwardLogMessageToScripts(const DebugLogEntry& entry, LogType type, bool flag);
