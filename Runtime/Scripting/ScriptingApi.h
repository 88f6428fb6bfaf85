#pragma once
// The engine's whole view of the script runtime: classes, methods, fields,
// images, objects, strings, arrays, GC handles, invocation, exceptions,
// threads and the registration of native implementations by name.
//
// Every handle is opaque and passed by value; null means "none" everywhere.
// Unless a comment says otherwise a null class, method, field or object
// argument is not allowed. All functions may be called from any thread that
// is attached to the runtime (ScriptingThreadAttachIfNeeded); the main thread
// is attached from the start.
//
// Layout facts engine code may rely on (see docs/script-classes.md):
// - every managed object starts with a 16-byte header; instance fields follow,
//   and ScriptingFieldGetOffset counts from the object's start;
// - a one-dimensional array is the header, a bounds pointer and a 64-bit
//   length, then the elements from byte 32; element i lies i * size bytes
//   after element 0;
// - a boxed value holds its value right after the header (byte 16).
//
// Errors never leave these functions as C++ exceptions, except the Raise
// forms, which throw the managed exception towards script code and are only
// called from native implementations that script code invoked.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Runtime/Scripting/ScriptingForward.h"

// Size of the header every managed object starts with.
inline constexpr int kScriptingObjectHeaderSize = 16;
// Byte offset of element 0 inside a one-dimensional array.
inline constexpr int kScriptingArrayDataOffset = 32;

// Element type codes of the CLI metadata standard, as ScriptingTypeGetTypeCode
// reports them.
enum ScriptingTypeCode : int
{
    kScriptingTypeEnd = 0x00,
    kScriptingTypeVoid = 0x01,
    kScriptingTypeBoolean = 0x02,
    kScriptingTypeChar = 0x03,
    kScriptingTypeI1 = 0x04,
    kScriptingTypeU1 = 0x05,
    kScriptingTypeI2 = 0x06,
    kScriptingTypeU2 = 0x07,
    kScriptingTypeI4 = 0x08,
    kScriptingTypeU4 = 0x09,
    kScriptingTypeI8 = 0x0A,
    kScriptingTypeU8 = 0x0B,
    kScriptingTypeR4 = 0x0C,
    kScriptingTypeR8 = 0x0D,
    kScriptingTypeString = 0x0E,
    kScriptingTypePtr = 0x0F,
    kScriptingTypeByRef = 0x10,
    kScriptingTypeValueType = 0x11,
    kScriptingTypeClass = 0x12,
    kScriptingTypeVar = 0x13,
    kScriptingTypeArray = 0x14,
    kScriptingTypeGenericInst = 0x15,
    kScriptingTypeI = 0x18,
    kScriptingTypeU = 0x19,
    kScriptingTypeObject = 0x1C,
    kScriptingTypeSzArray = 0x1D,
    kScriptingTypeMVar = 0x1E
};

// Type attribute flags (ScriptingClassGetFlags).
enum ScriptingClassFlags : uint32_t
{
    kScriptingClassPublic = 0x1,
    kScriptingClassInterface = 0x20,
    kScriptingClassAbstract = 0x80,
    kScriptingClassSealed = 0x100,
    kScriptingClassSerializable = 0x2000
};

// Field attribute flags (ScriptingFieldGetFlags).
enum ScriptingFieldFlags : uint16_t
{
    kScriptingFieldPrivate = 0x1,
    kScriptingFieldPublic = 0x6,
    kScriptingFieldAccessMask = 0x7,
    kScriptingFieldStatic = 0x10,
    kScriptingFieldInitOnly = 0x20,
    kScriptingFieldNotSerialized = 0x80
};

// Filter flags of ScriptingFindMethod.
enum ScriptingMethodFilter : int
{
    kScriptingMethodInstanceOnly = 1,
    kScriptingMethodStaticOnly = 2,
    kScriptingMethodNoParameters = 4,
    kScriptingMethodNoBaseClasses = 8
};

// ---------------------------------------------------------------------------
// Start-up and shutdown
// ---------------------------------------------------------------------------

// Hands the command line to the runtime (kept for the runtime's own use).
void ScriptingRuntimeSetCommandLine(int argc, const char* const* argv);
// The folders the runtime reads its data and configuration from.
void ScriptingRuntimeSetDirectories(const char* dataFolder, const char* configFolder);
// Debugger agent options; the runtime has no debugger, so only the empty
// string is accepted (false otherwise).
bool ScriptingRuntimeSetDebuggerOptions(const char* options);
// Starts the runtime and creates its root domain (null when it cannot start).
// Internal calls may be registered before; classes may be looked up after.
ScriptingDomainPtr ScriptingRuntimeInitialize(const char* rootDomainName);
// Sets the application configuration name of a domain.
void ScriptingDomainSetConfig(ScriptingDomainPtr domain, const char* configName);
const char* ScriptingDomainGetName(ScriptingDomainPtr domain);
// Stops the finalizer thread and closes the root domain. Objects stay valid
// for the rest of the process; the runtime may be initialised again.
void ScriptingRuntimeShutdown();
bool ScriptingRuntimeIsInitialized();

// Opens a script assembly by file name (a path is cut at its last '/');
// null when the runtime knows no assembly of that name.
ScriptingImagePtr ScriptingAssemblyOpen(const char* fileName);
// The image's file name ("Assembly-CSharp.dll").
const char* ScriptingImageGetName(ScriptingImagePtr image);

// ---------------------------------------------------------------------------
// Classes and images
// ---------------------------------------------------------------------------

const char* ScriptingClassGetName(ScriptingClassPtr klass);
const char* ScriptingClassGetNamespace(ScriptingClassPtr klass);
ScriptingClassPtr ScriptingClassGetParent(ScriptingClassPtr klass);
ScriptingClassPtr ScriptingClassGetDeclaringClass(ScriptingClassPtr klass);
ScriptingImagePtr ScriptingClassGetImage(ScriptingClassPtr klass);
// The image's name without extension ("Assembly-CSharp").
const char* ScriptingClassGetAssemblyName(ScriptingClassPtr klass);
ScriptingTypePtr ScriptingClassGetType(ScriptingClassPtr klass);
// The class's System.Type object, created on first request and kept for the
// life of the process; null for null.
ScriptingSystemTypeObjectPtr ScriptingClassGetTypeObject(ScriptingClassPtr klass);
ScriptingClassPtr ScriptingTypeObjectGetClass(ScriptingSystemTypeObjectPtr typeObject);
ScriptingClassPtr ScriptingClassFromType(ScriptingTypePtr type);
ScriptingClassPtr ScriptingTypeGetClassOrElementClass(ScriptingTypePtr type);
int ScriptingTypeGetTypeCode(ScriptingTypePtr type);
bool ScriptingTypeIsByRef(ScriptingTypePtr type);
// Full name ("System.Int32", "Game.Player/Stats", "System.Single[]", "System.Int32&")
// in a new buffer the caller frees with ScriptingFree.
char* ScriptingTypeGetName(ScriptingTypePtr type);
void ScriptingFree(void* memory);

bool ScriptingClassIsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr parent);
bool ScriptingClassHasParent(ScriptingClassPtr klass, ScriptingClassPtr parent);
bool ScriptingClassIsValueType(ScriptingClassPtr klass);
bool ScriptingClassIsEnum(ScriptingClassPtr klass);
bool ScriptingClassIsAbstract(ScriptingClassPtr klass);
bool ScriptingClassIsInterface(ScriptingClassPtr klass);
bool ScriptingClassIsGenericTypeDefinition(ScriptingClassPtr klass);
bool ScriptingClassIsGenericInstance(ScriptingClassPtr klass);
uint32_t ScriptingClassGetFlags(ScriptingClassPtr klass);
int ScriptingClassGetInstanceSize(ScriptingClassPtr klass);
int ScriptingClassGetValueSize(ScriptingClassPtr klass);
ScriptingClassPtr ScriptingClassGetArrayClass(ScriptingClassPtr elementClass, int rank);
int ScriptingClassGetArrayElementSize(ScriptingClassPtr arrayClass);
ScriptingTypePtr ScriptingClassGetEnumBaseType(ScriptingClassPtr enumClass);

// Appenders: own members in declaration order. `Append` is called once per
// item; the function returns the number appended.
typedef void (*ScriptingFieldSink)(ScriptingFieldPtr field, void* userData);
typedef void (*ScriptingClassSink)(ScriptingClassPtr klass, void* userData);
typedef void (*ScriptingMethodSink)(ScriptingMethodPtr method, void* userData);
int ScriptingClassGetFields(ScriptingClassPtr klass, ScriptingFieldSink sink, void* userData);
int ScriptingClassGetNestedClasses(ScriptingClassPtr klass, ScriptingClassSink sink, void* userData);
int ScriptingClassGetMethods(ScriptingClassPtr klass, ScriptingMethodSink sink, void* userData);
// Counted access to the same lists (index in declaration order).
int ScriptingClassGetFieldCount(ScriptingClassPtr klass);
ScriptingFieldPtr ScriptingClassGetFieldAt(ScriptingClassPtr klass, int index);
int ScriptingClassGetMethodCount(ScriptingClassPtr klass);
ScriptingMethodPtr ScriptingClassGetMethodAt(ScriptingClassPtr klass, int index);

ScriptingFieldPtr ScriptingClassGetField(ScriptingClassPtr klass, const char* name);
bool ScriptingClassHasAttribute(ScriptingClassPtr klass, ScriptingClassPtr attributeClass);
bool ScriptingMethodHasAttribute(ScriptingMethodPtr method, ScriptingClassPtr attributeClass);
bool ScriptingFieldHasAttribute(ScriptingFieldPtr field, ScriptingClassPtr attributeClass);
ScriptingClassPtr ScriptingImageClassFromName(ScriptingImagePtr image, const char* ns, const char* name);
ScriptingImagePtr ScriptingGetCorlib();
bool ScriptingClassIsGenericList(ScriptingClassPtr klass);
bool ScriptingClassIsGenericDictionary(ScriptingClassPtr klass);
ScriptingFieldPtr ScriptingListGetItemsField(ScriptingClassPtr klass);
// The list's count field (the instance field after the item array); null
// for a class that is no generic list.
ScriptingFieldPtr ScriptingListGetSizeField(ScriptingClassPtr klass);

// Assembly-aware lookup by assembly file name, namespace and name; a name
// with '/' names nested classes ("Outer/Inner"). The Checked form logs
// "Unable to find type [%s]%s.%s" when nothing is found.
ScriptingClassPtr ScriptingClassFromName(const char* assembly, const char* ns, const char* name);
ScriptingClassPtr ScriptingClassFromNameChecked(const char* assembly, const char* ns, const char* name);
ScriptingClassPtr ScriptingCorlibClassChecked(const char* ns, const char* name);
ScriptingMethodPtr ScriptingCorlibMethodChecked(const char* ns, const char* name, const char* methodName);

// The lookup ScriptingClassFromName uses for plain names. The script manager
// installs its own (the one that knows its list of loaded assemblies); until
// then "mscorlib.dll" means the core library and any other name the image of
// that file name. Null restores the default.
typedef ScriptingClassPtr (*ScriptingClassLookupFunc)(const char* assembly, const char* ns, const char* name);
void SetScriptingManagerClassLookup(ScriptingClassLookupFunc lookup);
ScriptingClassPtr GetScriptingManagerClassLookup(const char* assembly, const char* ns, const char* name);
// The image of the loaded assembly whose stored name is exactly `assembly`
// (the script manager installs its own, over its assembly list); until then
// the image of that file name. ScriptingCreateNuvexException finds the
// engine's exception class through it. Null restores the default.
typedef ScriptingImagePtr (*ScriptingImageLookupFunc)(const char* assembly);
void SetScriptingManagerImageLookup(ScriptingImageLookupFunc lookup);
ScriptingImagePtr GetScriptingManagerImageLookup(const char* assembly);

// ---------------------------------------------------------------------------
// Methods and fields
// ---------------------------------------------------------------------------

const char* ScriptingMethodGetName(ScriptingMethodPtr method);
ScriptingClassPtr ScriptingMethodGetClass(ScriptingMethodPtr method);
ScriptingTypePtr ScriptingMethodGetReturnType(ScriptingMethodPtr method);
int ScriptingMethodGetParamCount(ScriptingMethodPtr method);
ScriptingTypePtr ScriptingMethodGetParamType(ScriptingMethodPtr method, int index);
bool ScriptingMethodIsInstance(ScriptingMethodPtr method);
ScriptingMethodPtr ScriptingMethodGetVirtualOverride(ScriptingObjectPtr object, ScriptingMethodPtr method);
ScriptingMethodPtr ScriptingFindMethod(ScriptingClassPtr klass, const char* name, int paramCount, int filterFlags);
ScriptingMethodPtr ScriptingFindMethod(ScriptingClassPtr klass, const char* name, int paramCount);
ScriptingMethodPtr ScriptingFindMethodByName(ScriptingClassPtr klass, const char* name);
ScriptingMethodPtr ScriptingFindMethodWithFlags(ScriptingClassPtr klass, const char* name, int filterFlags);
ScriptingMethodPtr ScriptingFindMethodUpTo(const char* name, ScriptingClassPtr klass, ScriptingClassPtr stopClass);
ScriptingClassPtr ScriptingSkipGenericDefinitions(ScriptingClassPtr klass, ScriptingClassPtr stopClass);
// The class by the manager lookup (plain names, no nesting), then its method by name.
ScriptingMethodPtr GetScriptingManagerMethodLookup(const char* assembly, const char* ns, const char* className, const char* methodName);
ScriptingMethodPtr ScriptingFindMethodByClassName(const char* assembly, const char* ns, const char* className, const char* methodName);
ScriptingMethodPtr ScriptingFindMethodByClassNameChecked(const char* assembly, const char* ns, const char* className, const char* methodName);

const char* ScriptingFieldGetName(ScriptingFieldPtr field);
ScriptingTypePtr ScriptingFieldGetType(ScriptingFieldPtr field);
ScriptingClassPtr ScriptingFieldGetParent(ScriptingFieldPtr field);
// Byte offset inside an object, header included. For a field of a value type
// the header is counted as well (subtract kScriptingObjectHeaderSize for the
// offset inside an unboxed value). Static fields have no offset (-1).
int ScriptingFieldGetOffset(ScriptingFieldPtr field);
uint16_t ScriptingFieldGetFlags(ScriptingFieldPtr field);
// Address of a static field's storage; null for an instance field.
void* ScriptingFieldGetStaticAddress(ScriptingFieldPtr field);

// ---------------------------------------------------------------------------
// Objects, strings, arrays
// ---------------------------------------------------------------------------

// Zero-filled object, no constructor run; null when the class cannot be
// instantiated (interface, string, array) or the runtime failed.
ScriptingObjectPtr ScriptingObjectNew(ScriptingClassPtr klass);
// ScriptingObjectNew, then the parameterless constructor; a raised exception
// is stored in *exception (the object is still returned).
ScriptingObjectPtr ScriptingObjectNewAndConstruct(ScriptingClassPtr klass, ScriptingExceptionPtr* exception);
// Runs the parameterless constructor of an existing object.
void ScriptingObjectRunDefaultConstructor(ScriptingObjectPtr object, ScriptingExceptionPtr* exception);
ScriptingObjectPtr ScriptingObjectNewOrNull(ScriptingClassPtr klass);
ScriptingClassPtr ScriptingObjectGetClass(ScriptingObjectPtr object);
// Address of a boxed value.
void* ScriptingObjectUnbox(ScriptingObjectPtr boxed);
// A boxed copy of `size` bytes at `value` (a value of the value-type class).
ScriptingObjectPtr ScriptingObjectBox(ScriptingClassPtr valueClass, const void* value);
// The first instance field of every engine object wrapper (m_CachedPtr).
void* ScriptingObjectGetNativePtr(ScriptingObjectPtr object);
void ScriptingObjectSetNativePtr(ScriptingObjectPtr object, void* nativePtr);

ScriptingStringPtr ScriptingStringNew(const char* utf8);
ScriptingStringPtr ScriptingStringNewWithLength(const char* utf8, size_t byteCount);
ScriptingStringPtr ScriptingStringNewUTF16(const char16_t* units, int length);
int ScriptingStringLength(ScriptingStringPtr string);
const char16_t* ScriptingStringChars(ScriptingStringPtr string);
// UTF-8 form; a null string gives the empty string.
std::string ScriptingStringToUtf8(ScriptingStringPtr string);

ScriptingArrayPtr ScriptingArrayNew(ScriptingClassPtr elementClass, int elementSize, uint64_t length);
int ScriptingArrayLength(ScriptingArrayPtr array);
void* ScriptingArrayElementAddress(ScriptingArrayPtr array, int index, int elementSize);
void ScriptingArraySetObject(ScriptingArrayPtr array, int index, ScriptingObjectPtr object);
ScriptingObjectPtr ScriptingArrayGetObject(ScriptingArrayPtr array, int index);
ScriptingClassPtr ScriptingArrayGetElementClass(ScriptingArrayPtr array);

// ---------------------------------------------------------------------------
// GC handles, collection, threads, domain, liveness
// ---------------------------------------------------------------------------

ScriptingGCHandle ScriptingGCHandleNew(ScriptingObjectPtr object, bool pinned);
ScriptingGCHandle ScriptingGCHandleNewWeak(ScriptingObjectPtr object, bool trackResurrection);
// Null for kScriptingGCHandleNone, a freed or invalid handle, and a weak
// handle whose object was collected.
ScriptingObjectPtr ScriptingGCHandleGetTarget(ScriptingGCHandle handle);
void ScriptingGCHandleFree(ScriptingGCHandle handle);

// A full collection.
void ScriptingCollectGarbage();
// Blocks until every finalizer queued by earlier collections has run on the
// finalizer thread.
void ScriptingWaitForPendingFinalizers();

ScriptingDomainPtr ScriptingGetRootDomain();
bool ScriptingThreadIsAttached();
ScriptingThreadPtr ScriptingThreadAttach();
void ScriptingThreadAttachIfNeeded();
void ScriptingThreadDetachIfNeeded();

// Reachability walk: reports managed objects of `filterClass` (or derived)
// reachable from the given roots, in arrays of at most maxObjectCount
// objects. The world is stopped between Begin and End (the callbacks are
// told).
struct ScriptingLivenessState;
typedef void (*ScriptingLivenessReport)(ScriptingObjectPtr* objects, int count, void* userData);
typedef void (*ScriptingLivenessWorldCallback)();
ScriptingLivenessState* ScriptingLivenessBegin(ScriptingClassPtr filterClass, int maxObjectCount,
    ScriptingLivenessReport report, void* userData,
    ScriptingLivenessWorldCallback stopWorld, ScriptingLivenessWorldCallback startWorld);
void ScriptingLivenessFromStatics(ScriptingLivenessState* state);
void ScriptingLivenessFromRoot(ScriptingObjectPtr root, ScriptingLivenessState* state);
void ScriptingLivenessEnd(ScriptingLivenessState* state);

// ---------------------------------------------------------------------------
// Invocation and exceptions
// ---------------------------------------------------------------------------

// Calls `method` on `self` (a managed object, the address of a value for a
// method of a value type, null for a static method) with one pointer per
// parameter: the address of the value for value types and by-reference
// parameters, the reference itself for reference types. Returns the result
// (boxed for value types; null for void). A managed exception raised by the
// method is stored in *exception (when given) and null is returned.
ScriptingObjectPtr ScriptingInvokeMethod(ScriptingMethodPtr method, void* self, void** args, ScriptingExceptionPtr* exception);

ScriptingExceptionPtr ScriptingCreateException(const char* ns, const char* name, const char* format, va_list args);
ScriptingExceptionPtr ScriptingCreateArgumentException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionPtr ScriptingCreateNullReferenceException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionPtr ScriptingCreateInvalidOperationException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionPtr ScriptingCreateIndexOutOfRangeException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionPtr ScriptingCreateArgumentNullException(const char* paramName);
// NuvexEngine.NuvexException of the loaded "NuvexEngine.CoreModule.dll"; the
// core library's System.Exception when that assembly is not loaded.
ScriptingExceptionPtr ScriptingCreateNuvexException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionPtr ScriptingCreateEmptyNullReferenceException();
// The exception's message as UTF-8 ("" when it has none).
std::string ScriptingExceptionGetMessage(ScriptingExceptionPtr exception);

[[noreturn]] void ScriptingRaiseException(ScriptingExceptionPtr exception);
[[noreturn]] void ScriptingRaiseCorlibException(const char* ns, const char* name, const char* format, ...) __attribute__((format(printf, 3, 4)));
[[noreturn]] void ScriptingRaiseNuvexException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void ScriptingRaiseNullReferenceException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void ScriptingRaiseArgumentException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void ScriptingRaiseArgumentNullException(const char* paramName);
[[noreturn]] void ScriptingRaiseEmptyNullReferenceException();

// "Unsupported enum type '%s' used for field '%s' in class '%s'".
std::string FormatUnsupportedEnumMessage(ScriptingFieldPtr field);

// ---------------------------------------------------------------------------
// Native implementations of the script API
// ---------------------------------------------------------------------------

typedef void (*ScriptingInternalCallHook)(const char* name, const void* function);
// Runs every hook with (name, function) in the order added, then registers
// the pair with the runtime; a later registration of a name replaces it.
void AddInternalCall(const char* name, const void* function);
void AddInternalCallHook(ScriptingInternalCallHook hook);
// The function registered under the whole name, else (when the name holds a
// '(') under the text before the first '('; null when neither exists.
const void* RuntimeResolveInternalCall(const char* name);
// A System.MissingMethodException whose message is `message`.
ScriptingExceptionPtr RuntimeGetMissingMethod(const char* message);
[[noreturn]] void RuntimeRaiseException(ScriptingExceptionPtr exception);
