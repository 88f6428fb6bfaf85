#include "Runtime/Scripting/ScriptMethodCall.h"
#include <cstring>
#include "Runtime/Logging/LogAssert.h"

namespace
{
bool ScriptArgumentKindIsReference(int32_t kind)
{
    switch (kind)
    {
    case kScriptArgumentString:
    case kScriptArgumentObject:
    case kScriptArgumentStruct:
    case kScriptArgumentArray:
    case kScriptArgumentOutReference:
        return true;
    default:
        return false;
    }
}

// The boxed value of a result of a value type, or null.
const void* ScriptResultValue(ScriptingObjectPtr result)
{
    if (result == nullptr || !ScriptingClassIsValueType(ScriptingObjectGetClass(result)))
        return nullptr;
    return ScriptingObjectUnbox(result);
}
} // namespace

void ScriptMethodCall::Clear()
{
    memset(values, 0, sizeof(values));
    memset(arguments, 0, sizeof(arguments));
    memset(kinds, 0, sizeof(kinds));
    argumentCount = 0;
    method = nullptr;
    target = nullptr;
    targetValue = nullptr;
    instanceID = 0;
    logExceptions = true;
}

void ScriptMethodCall::InitWithMethod(ScriptingMethodPtr scriptMethod)
{
    Clear();
    method = scriptMethod;
}

void ScriptMethodCall::InitWithObjectAndMethod(ScriptingObjectPtr targetObject, ScriptingMethodPtr scriptMethod)
{
    Clear();
    method = scriptMethod;
    target = targetObject;
}

void ScriptMethodCall::InitWithObjectAndMethodName(ScriptingObjectPtr targetObject, const char* methodName)
{
    Clear();
    target = targetObject;
    if (targetObject != nullptr)
        method = ScriptingFindMethodByName(ScriptingObjectGetClass(targetObject), methodName);
}

void ScriptMethodCall::InitWithClassName(const char* assembly, const char* ns, const char* className, const char* methodName)
{
    Clear();
    method = GetScriptingManagerMethodLookup(assembly, ns, className, methodName);
}

void ScriptMethodCall::InitWithClassAndMethodName(ScriptingClassPtr klass, const char* methodName)
{
    Clear();
    method = ScriptingFindMethodByName(klass, methodName);
}

void ScriptMethodCall::CopyFrom(const ScriptMethodCall& other)
{
    if (&other == this)
        return;
    argumentCount = other.argumentCount;
    memcpy(kinds, other.kinds, sizeof(kinds));
    memcpy(values, other.values, sizeof(values));
    for (int i = 0; i < kMaxArguments; ++i)
        arguments[i] = i < argumentCount && !ScriptArgumentKindIsReference(kinds[i]) ? &values[i] : other.arguments[i];
}

void ScriptMethodCall::ClampArgumentCount()
{
    if (method == nullptr)
        return;
    const int32_t parameters = ScriptingMethodGetParamCount(method);
    if (argumentCount > parameters)
        argumentCount = parameters;
}

bool ScriptMethodCall::ArgumentCountMatches() const
{
    return method != nullptr && ScriptingMethodGetParamCount(method) == argumentCount;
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
void ScriptMethodCall::AddDouble(double value) { AddValue(kScriptArgumentDouble, &value, sizeof(value)); }
void ScriptMethodCall::AddEnum(int32_t value) { AddValue(kScriptArgumentEnum, &value, sizeof(value)); }
void ScriptMethodCall::AddInt64(int64_t value) { AddValue(kScriptArgumentInt64, &value, sizeof(value)); }
void ScriptMethodCall::AddIntPtr(const void* pointer) { AddValue(kScriptArgumentIntPtr, &pointer, sizeof(pointer)); }
void ScriptMethodCall::AddUInt64(uint64_t value) { AddValue(kScriptArgumentUInt64, &value, sizeof(value)); }
void ScriptMethodCall::AddObject(ScriptingObjectPtr object) { AddReference(kScriptArgumentObject, object); }
void ScriptMethodCall::AddStruct(const void* address) { AddReference(kScriptArgumentStruct, address); }
void ScriptMethodCall::AddArray(ScriptingArrayPtr array) { AddReference(kScriptArgumentArray, array); }
void ScriptMethodCall::AddManagedString(ScriptingStringPtr text) { AddReference(kScriptArgumentString, text); }
void ScriptMethodCall::AddOutReference(void* slot) { AddReference(kScriptArgumentOutReference, slot); }

void ScriptMethodCall::AddString(const char* text)
{
    AddReference(kScriptArgumentString, text != nullptr ? ScriptingStringNew(text) : nullptr);
}

ScriptingObjectPtr InvokeScriptMethod(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    ScriptingExceptionPtr local = nullptr;
    if (exception == nullptr)
        exception = &local;
    *exception = nullptr;
    // The runtime reads one argument per parameter; a shorter list would
    // hand it slots past the arguments given.
    if (!call.ArgumentCountMatches())
        return nullptr;
    void* receiver = call.target != nullptr ? static_cast<void*>(call.target) : call.targetValue;
    ScriptingObjectPtr result = ScriptingInvokeMethod(call.method, receiver, call.arguments, exception);
    if (*exception != nullptr)
    {
        if (call.logExceptions)
            LogScriptingException(*exception, call.instanceID, nullptr, true);
        return nullptr;
    }
    return result;
}

bool InvokeScriptMethodBool(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    const void* value = ScriptResultValue(InvokeScriptMethod(call, exception));
    return value != nullptr && *static_cast<const uint8_t*>(value) != 0;
}

int32_t InvokeScriptMethodInt(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    ScriptingObjectPtr result = InvokeScriptMethod(call, exception);
    const void* value = ScriptResultValue(result);
    if (value == nullptr || ScriptingClassGetValueSize(ScriptingObjectGetClass(result)) < static_cast<int>(sizeof(int32_t)))
        return 0;
    int32_t number;
    memcpy(&number, value, sizeof(number));
    return number;
}

ScriptingStringPtr InvokeScriptMethodString(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    ScriptingObjectPtr result = InvokeScriptMethod(call, exception);
    if (result == nullptr || ScriptingTypeGetTypeCode(ScriptingClassGetType(ScriptingObjectGetClass(result))) != kScriptingTypeString)
        return nullptr;
    return reinterpret_cast<ScriptingStringPtr>(result);
}

ScriptingObjectPtr InvokeScriptMethodChecked(ScriptMethodCall& call, ScriptingExceptionPtr* exception)
{
    if (exception != nullptr)
        *exception = nullptr;
    if (call.method == nullptr)
    {
        ErrorString("Failed to call function because it was null");
        return nullptr;
    }
    if (!call.ArgumentCountMatches())
        return nullptr;
    return InvokeScriptMethod(call, exception);
}
