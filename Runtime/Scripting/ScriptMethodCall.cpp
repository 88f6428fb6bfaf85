#include "Runtime/Scripting/ScriptMethodCall.h"
#include <cstring>
#include <string>
#include "Runtime/Logging/LogAssert.h"

namespace
{
// Print at once, exception type, scripting error: the log's category for
// managed exceptions.
constexpr int32_t kScriptingExceptionLogMode = kLogModeImmediate | kLogModeException | kLogModeScriptingError;
constexpr const char* kScriptingExceptionFile = "File and line information is not available for script exceptions.";

std::string ExceptionStackTrace(ScriptingExceptionPtr exception)
{
    ScriptingFieldPtr field = ScriptingClassGetField(ScriptingObjectGetClass(exception), "_stackTraceString");
    if (field == nullptr)
        return std::string();
    ScriptingStringPtr trace = nullptr;
    memcpy(&trace, reinterpret_cast<const char*>(exception) + ScriptingFieldGetOffset(field), sizeof(trace));
    return ScriptingStringToUtf8(trace);
}
}  // namespace

void ScriptMethodCall::InitWithMethod(ScriptingMethodPtr scriptMethod)
{
    InitWithObjectAndMethod(nullptr, scriptMethod);
}

void ScriptMethodCall::InitWithObjectAndMethod(ScriptingObjectPtr targetObject, ScriptingMethodPtr scriptMethod)
{
    memset(values, 0, sizeof(values));
    memset(arguments, 0, sizeof(arguments));
    memset(kinds, 0, sizeof(kinds));
    argumentCount = 0;
    method = scriptMethod;
    target = targetObject;
    instanceID = 0;
    logExceptions = true;
}

void ScriptMethodCall::AddValue(int32_t kind, const void* value, size_t size)
{
    if (argumentCount >= kMaxArguments)
    {
        AssertString("A script method call takes at most 12 arguments.");
        return;
    }
    values[argumentCount] = 0;
    memcpy(&values[argumentCount], value, size);
    arguments[argumentCount] = &values[argumentCount];
    kinds[argumentCount] = kind;
    ++argumentCount;
}

void ScriptMethodCall::AddReference(int32_t kind, const void* pointer)
{
    if (argumentCount >= kMaxArguments)
    {
        AssertString("A script method call takes at most 12 arguments.");
        return;
    }
    arguments[argumentCount] = const_cast<void*>(pointer);
    kinds[argumentCount] = kind;
    ++argumentCount;
}

void ScriptMethodCall::AddBool(bool value)
{
    // One byte, as the managed bool is.
    const uint8_t byte = value ? 1 : 0;
    AddValue(kScriptArgumentBool, &byte, sizeof(byte));
}

void ScriptMethodCall::AddInt(int32_t value) { AddValue(kScriptArgumentInt, &value, sizeof(value)); }
void ScriptMethodCall::AddFloat(float value) { AddValue(kScriptArgumentFloat, &value, sizeof(value)); }
void ScriptMethodCall::AddEnum(int32_t value) { AddValue(kScriptArgumentEnum, &value, sizeof(value)); }
void ScriptMethodCall::AddInt64(int64_t value) { AddValue(kScriptArgumentInt64, &value, sizeof(value)); }
void ScriptMethodCall::AddIntPtr(const void* pointer) { AddValue(kScriptArgumentIntPtr, &pointer, sizeof(pointer)); }
void ScriptMethodCall::AddObject(ScriptingObjectPtr object) { AddReference(kScriptArgumentObject, object); }
void ScriptMethodCall::AddStruct(const void* address) { AddReference(kScriptArgumentStruct, address); }

void ScriptMethodCall::AddString(const char* text)
{
    AddReference(kScriptArgumentString, text != nullptr ? ScriptingStringNew(text) : nullptr);
}

ScriptingObjectPtr InvokeScriptMethod(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    *exception = nullptr;
    if (call.method == nullptr)
        return nullptr;
    // The runtime reads one argument per parameter; a shorter list would
    // hand it null values to dereference.
    if (ScriptingMethodGetParamCount(call.method) != call.argumentCount)
        return nullptr;
    ScriptingObjectPtr result = ScriptingInvokeMethod(call.method, call.target, call.arguments, exception);
    if (*exception != nullptr)
    {
        if (call.logExceptions)
            LogScriptingException(*exception, call.instanceID, nullptr);
        return nullptr;
    }
    return result;
}

bool InvokeScriptMethodBool(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    ScriptingObjectPtr result = InvokeScriptMethod(call, exception);
    if (*exception != nullptr || result == nullptr || !ScriptingClassIsValueType(ScriptingObjectGetClass(result)))
        return false;
    return *static_cast<const uint8_t*>(ScriptingObjectUnbox(result)) != 0;
}

void LogScriptingException(ScriptingExceptionPtr exception, int32_t instanceID, const char* prefix)
{
    if (exception == nullptr)
        return;
    ScriptingClassPtr klass = ScriptingObjectGetClass(exception);
    std::string message = prefix != nullptr ? prefix : "";
    const char* ns = ScriptingClassGetNamespace(klass);
    if (ns != nullptr && ns[0] != '\0')
    {
        message += ns;
        message += '.';
    }
    message += ScriptingClassGetName(klass);
    message += ": ";
    message += ScriptingExceptionGetMessage(exception);
    const std::string stackTrace = ExceptionStackTrace(exception);

    DebugLogEntry entry;
    entry.message = message.c_str();
    entry.strippedStackTrace = stackTrace.c_str();
    entry.stackTrace = stackTrace.c_str();
    entry.file = kScriptingExceptionFile;
    entry.line = -1;
    entry.mode = kScriptingExceptionLogMode;
    entry.instanceID = instanceID;
    ReportDebugMessage(entry);
}
