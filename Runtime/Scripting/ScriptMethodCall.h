#pragma once
// A prepared call of a managed method: the method, the target (null for a
// static method), up to 12 typed arguments, whether a thrown exception is
// logged, and the engine object the log entry names. Lives on the caller's
// stack for one call and owns nothing (a managed string it creates is kept
// alive by the stack scan and collected afterwards).
//
// Value arguments are stored in the call and passed by the address of their
// slot; reference arguments (string, object, struct address) are passed as
// the pointer itself. Runs on the calling thread, which must be attached to
// the script runtime.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

enum ScriptMethodArgumentKind : int32_t
{
    kScriptArgumentBool = 0,
    kScriptArgumentInt = 1,
    kScriptArgumentFloat = 2,
    kScriptArgumentString = 4,
    kScriptArgumentObject = 5,
    kScriptArgumentStruct = 6,
    kScriptArgumentEnum = 8,
    kScriptArgumentInt64 = 9,
    kScriptArgumentIntPtr = 10
};

struct ScriptMethodCall
{
    static constexpr int kMaxArguments = 12;

    uint64_t values[kMaxArguments];
    void* arguments[kMaxArguments];
    int32_t kinds[kMaxArguments];
    int32_t argumentCount;
    ScriptingMethodPtr method;
    ScriptingObjectPtr target;
    // The engine object named in an exception's log entry; 0 for none.
    int32_t instanceID;
    // Cleared by callers that take the exception themselves.
    bool logExceptions;

    // Clears the call and sets the method, no target, exception logging on,
    // instance ID 0.
    void InitWithMethod(ScriptingMethodPtr scriptMethod);
    // The same with a target object for an instance method.
    void InitWithObjectAndMethod(ScriptingObjectPtr targetObject, ScriptingMethodPtr scriptMethod);

    // Each appends one argument; an argument beyond the twelfth is refused
    // with an assert message.
    void AddBool(bool value);
    void AddInt(int32_t value);
    void AddFloat(float value);
    // A new managed string of the UTF-8 text (null gives a null string).
    void AddString(const char* text);
    void AddObject(ScriptingObjectPtr object);
    // The address of a native record laid out as the managed value type.
    void AddStruct(const void* address);
    void AddEnum(int32_t value);
    void AddInt64(int64_t value);
    void AddIntPtr(const void* pointer);

private:
    void AddValue(int32_t kind, const void* value, size_t size);
    void AddReference(int32_t kind, const void* pointer);
};

// Clears *exception (which must be given), then calls the method with the
// target and the arguments. Returns the managed result (boxed for value
// types), or null when the method returns nothing, throws, or is missing.
// A thrown exception lands in *exception and, when the call logs exceptions,
// is logged once against the call's instance ID. A call whose argument count
// differs from the method's parameter count is not made (null, no message).
ScriptingObjectPtr InvokeScriptMethod(ScriptMethodCall& call, ScriptingExceptionPtr* exception);
// True only when no exception was thrown and the method returned a boxed
// true.
bool InvokeScriptMethodBool(ScriptMethodCall& call, ScriptingExceptionPtr* exception);

// Logs a managed exception as one exception entry for the engine object
// `instanceID`: the exception's class and message (after `prefix` when
// given), with the exception's stack trace when it carries one.
void LogScriptingException(ScriptingExceptionPtr exception, int32_t instanceID, const char* prefix);
