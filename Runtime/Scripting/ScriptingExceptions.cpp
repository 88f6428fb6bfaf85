#include "Runtime/Scripting/ScriptingExceptions.h"
#include <cstdio>
#include <cstring>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Logging/LogStackTrace.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"

const char* const kScriptingExceptionFileText = "File and line information is not available for script exceptions.";

namespace
{
// Bit of a log mode that asks for the bare script stack trace, without the
// entry's file and line appended.
constexpr int32_t kLogModeStackTraceWithoutFileLine = 0x4000;

// The table as it stands: reporting an exception must not build it (a build
// logs every class it misses).
const CoreScriptingClasses* ScriptingExceptionsCoreTable()
{
    return GetCoreScriptingClassesIfExists();
}

std::string ScriptingExceptionClassName(ScriptingExceptionPtr exception)
{
    ScriptingClassPtr klass = ScriptingObjectGetClass(exception);
    std::string name;
    const char* ns = ScriptingClassGetNamespace(klass);
    if (ns != nullptr && ns[0] != '\0')
    {
        name += ns;
        name += '.';
    }
    name += ScriptingClassGetName(klass);
    return name;
}

// The exception's own stack trace field, when its class has one.
std::string ScriptingExceptionOwnStackTrace(ScriptingExceptionPtr exception)
{
    ScriptingFieldPtr field = ScriptingClassGetField(ScriptingObjectGetClass(exception), "_stackTraceString");
    if (field == nullptr)
        return std::string();
    ScriptingStringPtr trace = nullptr;
    memcpy(&trace, reinterpret_cast<const char*>(exception) + ScriptingFieldGetOffset(field), sizeof(trace));
    return ScriptingStringToUtf8(trace);
}
} // namespace

void ExtractScriptingExceptionInfo(ScriptingExceptionPtr exception, ScriptingExceptionInfo& info)
{
    info = ScriptingExceptionInfo();
    if (exception == nullptr)
        return;
    const CoreScriptingClasses* core = ScriptingExceptionsCoreTable();
    ScriptingMethodPtr extract = core != nullptr ? core->stackTraceUtility_ExtractStringFromExceptionInternal : nullptr;
    if (extract == nullptr)
    {
        // No script side to ask: the class, the message and the exception's
        // own stack trace.
        info.message = ScriptingExceptionClassName(exception) + ": " + ScriptingExceptionGetMessage(exception);
        info.stackTrace = ScriptingExceptionOwnStackTrace(exception);
        info.strippedStackTrace = info.stackTrace;
        info.file = kScriptingExceptionFileText;
        return;
    }

    // The out slots live on this stack, where the collector sees them.
    ScriptingStringPtr message = nullptr;
    ScriptingStringPtr stackTrace = nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(extract);
    call.AddObject(exception);
    call.AddOutReference(&message);
    call.AddOutReference(&stackTrace);
    call.logExceptions = false;
    ScriptingExceptionPtr failure = nullptr;
    InvokeScriptMethod(call, &failure);
    if (failure != nullptr)
    {
        std::string error = "Couldn't extract exception string from exception (another exception of class '";
        error += ScriptingClassGetName(ScriptingObjectGetClass(failure));
        error += "' was thrown while processing the stack trace)";
        ErrorString(error.c_str());
        return;
    }
    if (message != nullptr)
        info.message = ScriptingStringToUtf8(message);
    const std::string trace = ScriptingStringToUtf8(stackTrace);
    info.strippedStackTrace = PostprocessScriptingStackTrace(trace);
    info.stackTrace = trace;
    info.errorNum = 0;
    info.file = kScriptingExceptionFileText;
    info.line = -1;
}

std::string PostprocessScriptingStackTrace(const std::string& stackTrace)
{
    const CoreScriptingClasses* core = ScriptingExceptionsCoreTable();
    ScriptingMethodPtr postprocess = core != nullptr ? core->stackTraceUtility_PostprocessStacktrace : nullptr;
    if (postprocess == nullptr)
        return std::string();
    ScriptMethodCall call;
    call.InitWithMethod(postprocess);
    call.AddString(stackTrace.c_str());
    call.AddBool(true);  // strip the engine's own frames
    call.logExceptions = false;
    ScriptingExceptionPtr failure = nullptr;
    ScriptingStringPtr stripped = InvokeScriptMethodString(call, &failure);
    if (failure != nullptr)
    {
        LogConsolePrintf("Failed to postprocess stacktrace\n");
        return std::string();
    }
    return ScriptingStringToUtf8(stripped);
}

void LogScriptingException(ScriptingExceptionPtr exception, int32_t instanceID, const char* prefix, bool notify)
{
    if (exception == nullptr)
        return;
    ScriptingExceptionInfo info;
    ExtractScriptingExceptionInfo(exception, info);
    if (prefix != nullptr)
        info.message.insert(0, prefix);

    DebugLogEntry entry;
    entry.message = info.message.c_str();
    entry.strippedStackTrace = info.strippedStackTrace.c_str();
    entry.stackTrace = info.stackTrace.c_str();
    entry.errorNum = 0;
    entry.file = kScriptingExceptionFileText;
    entry.line = -1;
    entry.mode = kScriptingExceptionLogMode;
    entry.instanceID = instanceID;
    entry.identifier = 0;
    entry.notifyCallbacks = notify;
    ReportDebugMessage(entry);
}

void ExtractLogStackTrace(StackTraceRequest& request)
{
    if ((request.mode & kLogModeNoStackTrace) != 0)
        return;
    if (!ScriptingThreadIsAttached())
        return;
    ScriptingClassPtr utility = GetScriptingManagerClassLookup("NuvexEngine.dll", "NuvexEngine", "StackTraceUtility");
    ScriptingMethodPtr extract = ScriptingFindMethod(utility, "ExtractStackTrace", 0);
    if (extract == nullptr)
        return;

    ScriptMethodCall call;
    call.InitWithMethod(extract);
    call.logExceptions = false;
    ScriptingExceptionPtr failure = nullptr;
    ScriptingStringPtr result = InvokeScriptMethodString(call, &failure);
    if (failure != nullptr)
    {
        LogConsolePrintf("Failed to extract the script stack trace for the log message: %s\n", request.message);
        return;
    }
    std::string stackTrace = ScriptingStringToUtf8(result);
    if (stackTrace.empty())
        return;
    if ((request.mode & kLogModeStackTraceWithoutFileLine) == 0)
    {
        const int size = snprintf(nullptr, 0, "%s\n[%s line %d]", stackTrace.c_str(), request.file.c_str(), request.line);
        std::string withFileLine(static_cast<size_t>(size), '\0');
        snprintf(&withFileLine[0], withFileLine.size() + 1, "%s\n[%s line %d]", stackTrace.c_str(), request.file.c_str(),
                 request.line);
        stackTrace.swap(withFileLine);
    }
    request.strippedStackTrace = PostprocessScriptingStackTrace(stackTrace);
    request.stackTrace = stackTrace;
}

ScriptingObjectPtr ScriptingObjectNewAndConstructLogged(ScriptingClassPtr klass)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr object = ScriptingObjectNewAndConstruct(klass, &exception);
    if (exception != nullptr)
        LogScriptingException(exception, 0, nullptr, true);
    return object;
}

void ScriptingObjectConstructLogged(ScriptingObjectPtr object)
{
    if (object == nullptr)
        return;
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectRunDefaultConstructor(object, &exception);
    if (exception != nullptr)
        LogScriptingException(exception, 0, nullptr, true);
}
