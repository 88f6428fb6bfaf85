#pragma once
// The shell's crash record for a script exception nobody caught: the
// exception's type name, message and stack trace, and the marker saying a
// script exception is ending the process (read by the crash reporter on
// the next launch). Ending the process goes through a seam tests replace,
// so that a test never ends the test process.
#include <string>

struct UnhandledScriptExceptionRecord
{
    std::string typeName;
    std::string message;
    std::string stackTrace;
    bool marked = false;
};

// Copies the three texts (null reads as empty) into the record and marks it.
void RecordUnhandledScriptException(const char* typeName, const char* message, const char* stackTrace);
// A copy of the record (unmarked and empty until something was recorded).
UnhandledScriptExceptionRecord GetUnhandledScriptExceptionRecord();
void ClearUnhandledScriptExceptionRecord();

// Ends the process at once with a failure status (no cleanup), through the
// installed seam; null installs the default (std::_Exit).
using ProcessExitFunction = void (*)(int status);
void SetProcessExitFunction(ProcessExitFunction function);
void ExitProcessAbnormally();
