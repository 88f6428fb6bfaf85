#include "Platform/Host/iOS/UnhandledScriptExceptionRecord.h"
#include <cstdlib>
#include "Platform/Host/iOS/ProcessCrashInfo.h"

void RecordUnhandledScriptException(const char* typeName, const char* message, const char* stackTrace)
{
    SetScriptExceptionCrashTexts(typeName != nullptr ? typeName : "", message != nullptr ? message : "",
                                 stackTrace != nullptr ? stackTrace : "");
    SetEndingOnScriptException(true);
}

UnhandledScriptExceptionRecord GetUnhandledScriptExceptionRecord()
{
    UnhandledScriptExceptionRecord record;
    const char* texts[3] = {GetScriptExceptionCrashText(0), GetScriptExceptionCrashText(1), GetScriptExceptionCrashText(2)};
    record.typeName = texts[0] != nullptr ? texts[0] : "";
    record.message = texts[1] != nullptr ? texts[1] : "";
    record.stackTrace = texts[2] != nullptr ? texts[2] : "";
    record.marked = IsEndingOnScriptException();
    return record;
}

void ClearUnhandledScriptExceptionRecord()
{
    ClearProcessCrashInfo();
}

void ExitProcessAbnormally()
{
    EndProcessImmediately(EXIT_FAILURE);
}
