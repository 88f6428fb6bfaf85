#pragma once
// NuvexEngine.UnhandledExceptionHandler: turns a script exception nobody
// caught into log entries (the whole inner chain, outermost first) and hands
// its type name, message and stack trace to the engine, which keeps them in
// the crash record and ends the process when this happens on the main
// thread.
#include "Runtime/Scripting/ScriptThreading.h"

namespace NuvexEngine
{
class UnhandledExceptionHandler : public ScriptingObject
{
public:
    // Adds the cached handler (made on the first call) to the domain's
    // unhandled-exception event.
    static void RegisterUECatcher();
    // System.NullReferenceException for null args; a non-exception object
    // reaches the engine as three null texts and is not logged.
    static void OnUnhandledException(ScriptingObject* sender, ScriptingUnhandledExceptionEventArgs* args);
    static void LogExceptionChain(ScriptingExceptionObject* exception);
    static void NativeUnhandledExceptionHandler(ScriptingStringPtr managedExceptionType, ScriptingStringPtr managedExceptionMessage,
                                                ScriptingStringPtr managedExceptionStack);

    static ScriptingUnhandledExceptionEventHandler* s_Handler;
};
}  // namespace NuvexEngine
