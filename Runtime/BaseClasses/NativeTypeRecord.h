#pragma once
// The description of one native class (or plain value type) of the engine.
// Every class has exactly one permanent record, reached with TypeOf<T>(); the
// record exists from static initialisation in its default state (class name
// "[UNREGISTERED]", no runtime type index) and is filled when the class
// registers (NativeTypeRegistry.h). A record of a class that no module
// registers stays in that state and serves as an identity only.
//
// After numbering (InitializeDerivedFromInfo) every registered class has a
// runtime type index, and the classes derived from it, itself included,
// occupy exactly [index, index + descendantCount): whether one class derives
// from another is one subtraction and one unsigned comparison.
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"

class Object;

// How a factory's object is registered (ProduceObject, Object.h).
enum ObjectCreationMode : int32_t
{
    kCreateObjectDefault = 0,           // registered under the object lock
    kCreateObjectFromNonMainThread = 1, // not registered; a loader registers it later
    kCreateObjectDefaultNoLock = 2      // registered; the caller holds the object lock
};

using NativeTypeFactory = Object* (*)(MemLabelId label, ObjectCreationMode mode);
using RuntimeTypeIndex = uint32_t;

inline constexpr RuntimeTypeIndex kUndefinedRuntimeTypeIndex = 0x80000000u;
// Hard limit of runtime type indices (the per-type object sets, the runtime
// type table and the attribute bit sets all have this many entries).
inline constexpr uint32_t kMaxRuntimeTypeCount = 1024;

struct NativeTypeAttribute
{
    uint64_t typeKey;  // the key of the attribute type (NativeTypeAttributeType)
    const void* value;
};

struct NativeTypeRecord
{
    const NativeTypeRecord* base = nullptr;
    NativeTypeFactory factory = nullptr;  // null for value types; abstract classes give null objects
    const char* className = "[UNREGISTERED]";
    const char* classNamespace = "";
    const char* module = "undefined";
    int32_t persistentTypeID = -1;        // class ID of serialized data
    int32_t size = -1;                    // bytes of one object; 0 for value types, -1 for stubs
    RuntimeTypeIndex runtimeTypeIndex = kUndefinedRuntimeTypeIndex;
    uint32_t descendantCount = 0;         // the class itself included
    bool isAbstract = false;
    bool isSealed = false;
    bool reservedFlag = false;
    bool isExcluded = false;              // kept out of the name map, the table and numbering
    const NativeTypeAttribute* attributes = nullptr;
    uint64_t attributeCount = 0;

    // True when this class is `base` or derives from it.
    bool IsDerivedFrom(const NativeTypeRecord* other) const
    {
        return runtimeTypeIndex - other->runtimeTypeIndex < other->descendantCount;
    }
};

// True when the class of runtime type index `index` is `base` or derives from it.
inline bool IsDerivedFromTypeIndex(RuntimeTypeIndex index, const NativeTypeRecord* base)
{
    return index - base->runtimeTypeIndex < base->descendantCount;
}

// The permanent record of T. T may be an incomplete type: code that only
// compares or passes records needs no definition of the class.
template<typename T>
struct TypeContainer
{
    static inline NativeTypeRecord rtti{};
};

template<typename T>
inline const NativeTypeRecord* TypeOf()
{
    return &TypeContainer<T>::rtti;
}
