#pragma once
// Records of the script runtime stand-in: images, classes, types, fields and
// methods. Metadata lives in ordinary engine memory for the life of the
// process; it holds no managed references except through GC handles.
#include <atomic>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"

// Keys of core library classes that have no C++ type of their own.
struct ScriptingValueTypeTag;
struct ScriptingEnumTag;
template<int N>
struct ScriptingCorlibTag;

// System.Collections.Generic.List<T> with the class library's layout: the
// item array (its length is the capacity), the element count and the
// version that every change increments. One class stands for every List<T>:
// the runtime has no generic instantiation, so the element class is the
// item array's.
class ScriptingGenericList : public ScriptingObject
{
public:
    ScriptingArrayOf<ScriptingObject*>* _items;
    int32_t _size;
    int32_t _version;
};

struct ScriptingType
{
    int typeCode = 0;
    bool byRef = false;
    ScriptingClass* klass = nullptr;       // for a by-ref type: the class of the value
    ScriptingType* byRefType = nullptr;    // created on first request
};

struct ScriptingField
{
    const char* name = "";
    ScriptingClass* parent = nullptr;
    ScriptingTypeResolver typeResolver = nullptr;
    ScriptingType* type = nullptr;
    int offset = -1;
    uint16_t flags = 0;
    void* staticAddress = nullptr;
    std::vector<ScriptingClass*> attributes;
};

struct ScriptingMethod
{
    const char* name = "";
    ScriptingClass* klass = nullptr;
    ScriptingInvoker invoker = nullptr;
    ScriptingTypeResolver returnResolver = nullptr;
    const ScriptingTypeResolver* paramResolvers = nullptr;
    ScriptingType* returnType = nullptr;
    std::vector<ScriptingType*> paramTypes;
    int paramCount = 0;
    uint32_t attributes = 0;
    std::vector<ScriptingClass*> attributeClasses;
    // The MethodInfo object, held by a strong handle once created.
    std::atomic<uint32_t> infoObjectHandle{kScriptingGCHandleNone};
};

struct ScriptingImage
{
    std::string fileName;       // "Assembly-CSharp.dll"
    std::string assemblyName;   // "Assembly-CSharp"
    std::vector<ScriptingClass*> classes;  // top-level classes in registration order
    std::unordered_map<std::string, ScriptingClass*> byName;  // "Namespace.Name"
};

struct ScriptingClass
{
    const void* key = nullptr;
    bool registered = false;    // false: a shell named only as someone's parent
    const char* name = "";
    const char* ns = "";
    std::string ownedName;      // array classes build their names
    ScriptingImage* image = nullptr;
    ScriptingClass* parent = nullptr;
    ScriptingClass* declaringClass = nullptr;
    const void* parentKey = nullptr;
    const void* declaringKey = nullptr;
    ScriptingClassKind kind = kScriptingKindClass;
    uint32_t flags = 0;
    int instanceSize = 0;
    int valueSize = 0;
    bool hasReferences = true;
    bool hasFinalizer = false;
    ScriptingRawConstructor rawConstruct = nullptr;
    ScriptingTypeResolver enumBaseResolver = nullptr;
    ScriptingType* enumBaseType = nullptr;
    ScriptingType type;
    std::vector<ScriptingClass*> nested;
    std::vector<ScriptingClass*> interfaces;
    std::vector<ScriptingClass*> attributes;
    std::vector<ScriptingField*> fields;
    std::vector<ScriptingMethod*> methods;
    // Arrays: element class and rank; every class caches its rank-1 array class.
    ScriptingClass* elementClass = nullptr;
    int rank = 0;
    std::atomic<ScriptingClass*> arrayClass{nullptr};
    // The System.Type object, held by a strong handle once created.
    std::atomic<uint32_t> typeObjectHandle{kScriptingGCHandleNone};
    // The same object, read directly on the typed lookups' hot path: the
    // pinned strong handle keeps it alive and in place as long as the handle.
    std::atomic<ScriptingObjectPtr> typeObject{nullptr};
    // Generic instances: the definition and the type arguments.
    ScriptingClass* genericDefinition = nullptr;
    std::vector<ScriptingType*> genericArguments;
};

// Writes the header and private fields of managed objects.
struct ScriptingObjectAccess
{
    static void SetClass(ScriptingObject* object, ScriptingClass* klass) { object->m_ClassPtr = klass; }
    static void SetStringLength(ScriptingString* string, int32_t length) { string->m_Length = length; }
    static void SetArrayLength(ScriptingArray* array, uint64_t length) { array->m_Bounds = nullptr; array->m_Length = length; }
    static void ConstructRoot(void* memory) { ::new (memory) ScriptingObject; }
};

namespace ScriptRuntime
{
// Set by every registration, cleared once it is linked.
extern std::atomic<bool> g_RegistryDirty;
void LinkPendingRegistrations();
// Links registrations made since the last call (types, parents, finalizers).
// Every query calls it first: one load when nothing is pending.
inline void EnsureLinked()
{
    if (g_RegistryDirty.load(std::memory_order_acquire))
        LinkPendingRegistrations();
}
// The core library's classes, by the C++ type that stands for them.
ScriptingClass* CorlibClass(const void* key);
ScriptingClass* ObjectClass();
ScriptingClass* StringClass();
ScriptingClass* TypeClass();
ScriptingClass* ExceptionClass();
ScriptingImage* Corlib();
// Registers the core library (called once by the registry).
void RegisterCorlib();
// The class-library delegates, streams and monitor exceptions (ScriptSystemTypes.cpp).
void RegisterSystemTypes();
// System.IO.StreamReader (ScriptStreamReader.cpp), registered with them.
void RegisterStreamReader();
// The class library's console and threading classes, registered with the
// core library (not from static initialisers: the collector's early start
// links whatever is registered by then).
void RegisterCorlibConsole();
void RegisterCorlibThreading();
void RegisterCorlibGuid();
void RegisterCorlibBinaryIO();
void RegisterCorlibStackTrace();
// System.Net's TCP client side (ScriptSockets.cpp).
void RegisterCorlibSockets();
// Every method registered and linked so far (a snapshot).
std::vector<ScriptingMethod*> RegisteredMethods();
// Keeps the calling thread's return addresses for the exception being
// raised (ScriptStackTrace.cpp).
void CaptureRaisedExceptionStack(ScriptingExceptionPtr exception);
// Every class record (liveness walk: tells managed objects from other memory).
void CollectClasses(std::unordered_set<const void*>& classes);
// The objects held by registered static fields of reference type.
void CollectStaticRoots(std::vector<ScriptingObjectPtr>& roots);
// Allocation of managed memory; zero-filled; null when out of memory.
void* AllocateObjectMemory(size_t size, bool scanned, bool finalizable);
// GC start-up (idempotent) and the finalizer thread.
void EnsureGCInitialized();
void StartFinalizerThread();
void StopFinalizerThread();
// Attaches the calling thread when it is not (allocation paths use it).
void EnsureThreadAttached();
// Adds a class record made at run time (generic classes closed over
// reference types) to the registry's list of classes.
void AddRuntimeClassRecord(ScriptingClass* klass);
// The registry's lock (recursive).
void LockRegistry();
void UnlockRegistry();
// Corlib exception by name with a ready message (UTF-8).
ScriptingExceptionPtr NewCorlibException(const char* ns, const char* name, const char* message);
// Ends `text` (of `length` bytes) before a UTF-8 sequence whose bytes are
// not all there; answers the new length.
size_t TrimIncompleteUtf8Tail(char* text, size_t length);
}
