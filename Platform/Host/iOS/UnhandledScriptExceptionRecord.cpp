#include "Platform/Host/iOS/UnhandledScriptExceptionRecord.h"
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace
{
std::mutex s_UnhandledScriptExceptionMutex;
UnhandledScriptExceptionRecord s_UnhandledScriptException;

void UnhandledScriptExceptionDefaultExit(int status)
{
    std::_Exit(status);
}
std::atomic<ProcessExitFunction> s_UnhandledScriptExceptionExit{&UnhandledScriptExceptionDefaultExit};
}  // namespace

void RecordUnhandledScriptException(const char* typeName, const char* message, const char* stackTrace)
{
    std::lock_guard<std::mutex> lock(s_UnhandledScriptExceptionMutex);
    s_UnhandledScriptException.typeName = typeName != nullptr ? typeName : "";
    s_UnhandledScriptException.message = message != nullptr ? message : "";
    s_UnhandledScriptException.stackTrace = stackTrace != nullptr ? stackTrace : "";
    s_UnhandledScriptException.marked = true;
}

UnhandledScriptExceptionRecord GetUnhandledScriptExceptionRecord()
{
    std::lock_guard<std::mutex> lock(s_UnhandledScriptExceptionMutex);
    return s_UnhandledScriptException;
}

void ClearUnhandledScriptExceptionRecord()
{
    std::lock_guard<std::mutex> lock(s_UnhandledScriptExceptionMutex);
    s_UnhandledScriptException = UnhandledScriptExceptionRecord();
}

void SetProcessExitFunction(ProcessExitFunction function)
{
    s_UnhandledScriptExceptionExit.store(function != nullptr ? function : &UnhandledScriptExceptionDefaultExit);
}

void ExitProcessAbnormally()
{
    s_UnhandledScriptExceptionExit.load()(EXIT_FAILURE);
}
