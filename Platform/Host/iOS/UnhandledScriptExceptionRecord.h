#pragma once
// The crash record of a script exception nobody caught, as the runtime hooks
// see it: the exception's type name, message and stack trace and the marker
// saying a script exception is ending the process. It is the shell's one
// crash record (ProcessCrashInfo.h: its three text slots and flag), and
// ending the process goes through that record's exit seam, which tests
// replace.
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

// Ends the process at once with a failure status (EndProcessImmediately).
void ExitProcessAbnormally();
