#pragma once
// Reporting of script exceptions and the script stack traces of log entries.
// A script exception is logged once, at the innermost engine call that ran
// the script method, as one exception entry (mode 0x420100) carrying the
// engine object's instance ID. Message and stack traces come from the script
// side's StackTraceUtility (its ExtractStringFromExceptionInternal and
// PostprocessStacktrace); the calls made to get them run with logging off,
// so reporting never recurses. Calls run on the calling thread, which must
// be attached to the runtime.
#include <cstdint>
#include <string>
#include "Runtime/Scripting/ScriptingForward.h"

struct StackTraceRequest;

// The mode of a script exception's log entry: printed at once, exception
// type, script error.
inline constexpr int32_t kScriptingExceptionLogMode = 0x420100;
// The file of every script exception entry: the runtime gives no file and line.
extern const char* const kScriptingExceptionFileText;

struct ScriptingExceptionInfo
{
    std::string message;
    std::string strippedStackTrace;
    std::string stackTrace;
    int32_t errorNum = 0;
    std::string file;
    int32_t line = -1;
};

// Fills `info` from the exception: with StackTraceUtility's
// ExtractStringFromExceptionInternal, its message and stack trace (the
// stripped form through PostprocessScriptingStackTrace), error 0, the file
// text and line -1. When that call itself throws, logs the error "Couldn't
// extract exception string from exception (another exception of class '<class>'
// was thrown while processing the stack trace)" and leaves `info` empty.
// Without the method: the exception's class and message and its own stack
// trace.
void ExtractScriptingExceptionInfo(ScriptingExceptionPtr exception, ScriptingExceptionInfo& info);
// StackTraceUtility's PostprocessStacktrace of the text with engine frames
// stripped; "" without the method, and "" (with the console line "Failed to
// postprocess stacktrace") when it throws.
std::string PostprocessScriptingStackTrace(const std::string& stackTrace);
// Logs the exception as one entry: its message (after `prefix` when given),
// stack traces, error 0, the file text, line -1, mode 0x420100, the instance
// ID, identifier 0; `notify` also hands it to the log callbacks.
void LogScriptingException(ScriptingExceptionPtr exception, int32_t instanceID, const char* prefix, bool notify = true);

// The log's stack-trace callback, installed by the script manager: for an
// entry that wants a script stack trace (mode without 0x40000, on a thread
// attached to the runtime), StackTraceUtility.ExtractStackTrace() of
// "NuvexEngine.dll" gives the stack trace; unless the mode has 0x4000 it
// becomes "<trace>\n[<file> line <line>]"; the stripped form follows from
// PostprocessScriptingStackTrace. Nothing is filled in when any step fails.
void ExtractLogStackTrace(StackTraceRequest& request);

// A new object of the class with its default constructor run; an exception
// the constructor raises is logged (instance ID 0) and the object is still
// answered.
ScriptingObjectPtr ScriptingObjectNewAndConstructLogged(ScriptingClassPtr klass);
// Runs the default constructor of an existing object, logging an exception;
// null is ignored.
void ScriptingObjectConstructLogged(ScriptingObjectPtr object);
