#pragma once
// The native end of NuvexEngine.UnhandledExceptionHandler: on the main
// thread it stores the three texts of a script exception nobody caught in
// the shell's crash record, marks it and ends the process at once (through
// the shell's exit seam); on any other thread it does nothing. Registered
// by RegisterUnhandledExceptionInternalCalls under
// "NuvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler".
#include "Runtime/Scripting/ScriptingForward.h"

namespace UnhandledExceptionHandler_Bindings
{
void NativeUnhandledExceptionHandler(ScriptingStringPtr managedExceptionType, ScriptingStringPtr managedExceptionMessage,
                                     ScriptingStringPtr managedExceptionStack);
} // namespace UnhandledExceptionHandler_Bindings

void RegisterUnhandledExceptionInternalCalls();
