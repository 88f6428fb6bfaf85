#pragma once
// A prepared call of a managed method: the method, the target (an object, or
// the address of a value for a method of a value type, or nothing for a
// static method), up to 12 typed arguments, whether a thrown exception is
// logged, and the engine object the log entry names. Lives on the caller's
// stack for one call and owns nothing (a managed string it creates is kept
// alive by the stack scan and collected afterwards).
//
// Value arguments are stored in the call and passed by the address of their
// slot; reference arguments (string, object, struct address, array, out
// reference) are passed as the pointer itself. Runs on the calling thread,
// which must be attached to the script runtime.
//
// Engine code calls script code only through this record: an exception that
// leaves the script method never reaches engine code; it comes back through
// the exception out-parameter and, unless the caller takes it itself, is
// logged once with its stack trace and the call's instance ID.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingExceptions.h"

enum ScriptMethodArgumentKind : int32_t
{
    kScriptArgumentBool = 0,
    kScriptArgumentInt = 1,
    kScriptArgumentFloat = 2,
    kScriptArgumentDouble = 3,
    kScriptArgumentString = 4,
    kScriptArgumentObject = 5,
    kScriptArgumentStruct = 6,
    kScriptArgumentArray = 7,
    kScriptArgumentEnum = 8,
    kScriptArgumentInt64 = 9,
    kScriptArgumentIntPtr = 10,
    kScriptArgumentUInt64 = 11,
    kScriptArgumentOutReference = 12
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
    // The receiver of a method of a value type (the unboxed value), used
    // when `target` is null.
    void* targetValue;
    // The engine object named in an exception's log entry; 0 for none.
    int32_t instanceID;
    // Cleared by callers that take the exception themselves.
    bool logExceptions;

    // Each clears the call (no arguments, no targets, instance ID 0,
    // exception logging on) and sets the method:
    // the given one, for a static call;
    void InitWithMethod(ScriptingMethodPtr scriptMethod);
    // the given one with a target object;
    void InitWithObjectAndMethod(ScriptingObjectPtr targetObject, ScriptingMethodPtr scriptMethod);
    // the first method of that name (any parameter count) of the object's
    // class or its bases, with the object as target (a null object finds none);
    void InitWithObjectAndMethodName(ScriptingObjectPtr targetObject, const char* methodName);
    // the method of a class found by the script manager (assembly file name,
    // namespace, class name; no nesting);
    void InitWithClassName(const char* assembly, const char* ns, const char* className, const char* methodName);
    // the first method of that name of the class or its bases.
    void InitWithClassAndMethodName(ScriptingClassPtr klass, const char* methodName);

    // Copies the argument count, kinds and values, pointing the by-value
    // arguments at this call's own slots; method, targets and flags stay.
    // Copying a call onto itself does nothing.
    void CopyFrom(const ScriptMethodCall& other);
    // Lowers the argument count to the method's parameter count when higher.
    void ClampArgumentCount();
    // True when the call has a method and as many arguments as it has parameters.
    bool ArgumentCountMatches() const;

    // Each appends one argument; an argument beyond the twelfth is refused
    // with an assert message.
    void AddBool(bool value);
    void AddInt(int32_t value);
    void AddFloat(float value);
    void AddDouble(double value);
    // A new managed string of the UTF-8 text (null gives a null string).
    void AddString(const char* text);
    void AddManagedString(ScriptingStringPtr text);
    void AddObject(ScriptingObjectPtr object);
    // The address of a native record laid out as the managed value type.
    void AddStruct(const void* address);
    void AddArray(ScriptingArrayPtr array);
    void AddEnum(int32_t value);
    void AddInt64(int64_t value);
    void AddIntPtr(const void* pointer);
    void AddUInt64(uint64_t value);
    // The address of a slot the method writes (an out or ref parameter of a
    // reference type: the slot holds the reference).
    void AddOutReference(void* slot);

private:
    void Clear();
    void AddValue(int32_t kind, const void* value, size_t size);
    void AddReference(int32_t kind, const void* pointer);
};

// Clears the exception out-parameter (a null one uses a local slot), then
// calls the method with the receiver (the target object, else the target
// value) and the arguments. Answers the managed result (boxed for value
// types), or null when the method returns nothing or threw. A thrown
// exception lands in the out-parameter and, when the call logs exceptions,
// is logged once against the call's instance ID. A call without a method,
// or whose argument count differs from the method's parameter count, is not
// made (null, no message): the runtime would read past the argument array.
ScriptingObjectPtr InvokeScriptMethod(ScriptMethodCall& call, ScriptingExceptionPtr* exception);
// The result's boolean; false when the method threw or gave no boolean.
bool InvokeScriptMethodBool(ScriptMethodCall& call, ScriptingExceptionPtr* exception);
// The result's 32-bit integer; 0 when the method threw or gave no value.
int32_t InvokeScriptMethodInt(ScriptMethodCall& call, ScriptingExceptionPtr* exception);
// The result as a managed string; null when the method threw or gave none.
ScriptingStringPtr InvokeScriptMethodString(ScriptMethodCall& call, ScriptingExceptionPtr* exception);
// A null method logs the error "Failed to call function because it was
// null" and answers null; an argument-count mismatch answers null without a
// message; otherwise InvokeScriptMethod.
ScriptingObjectPtr InvokeScriptMethodChecked(ScriptMethodCall& call, ScriptingExceptionPtr* exception);
