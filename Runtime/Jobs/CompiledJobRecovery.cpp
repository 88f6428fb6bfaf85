#include "Runtime/Jobs/CompiledJobRecovery.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
// Unwinds a compiled job to its recovery point. Never leaves this file's
// two functions: ExecuteCompiledJob catches it.
struct CompiledJobAbort
{
};

thread_local int t_RecoveryDepth = 0;

// 0x460100: an exception, printed at once, without stack trace.
constexpr int32_t kCompiledJobExceptionMode = kLogModeImmediate | kLogModeNoStackTrace | kLogModeException | kLogModeScriptingError;
}

bool ExecuteCompiledJob(JobFunc function, void* userData)
{
    ++t_RecoveryDepth;
    try
    {
        function(userData);
    }
    catch (const CompiledJobAbort&)
    {
        --t_RecoveryDepth;
        return false;
    }
    --t_RecoveryDepth;
    return true;
}

void KelvoAbort(const char* exceptionType, const char* message)
{
    const core::string text = FormatString(
        "%s: %s\nThis Exception was thrown from a job compiled with Kelvo, which has limited exception support. "
        "Turn off kelvo (Jobs -> Enable Kelvo Compiler) to inspect full exceptions & stacktraces.",
        exceptionType ? exceptionType : "", message ? message : "");
    DebugLogEntry entry;
    entry.message = text.c_str();
    entry.line = -1;
    entry.mode = kCompiledJobExceptionMode;
    ReportDebugMessage(entry);
    if (t_RecoveryDepth > 0)
        throw CompiledJobAbort();
}
