#pragma once
// The registry of native classes: records looked up by persistent type ID and
// by class name, deserialization stubs for IDs no class claims, the per-class
// start-up and shutdown callbacks, and the depth-first numbering that gives
// every class its runtime type index.
//
// Life: created empty by the object root's start-up callback, filled by the
// modules' registration functions during engine initialisation (main thread,
// before loading threads exist), numbered once by InitializeDerivedFromInfo,
// read-only afterwards apart from the stubs, which any thread may ask for.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include "Runtime/BaseClasses/NativeTypeRecord.h"

template<typename T, size_t Align>
class dynamic_array;
using NativeTypeRecordArray = dynamic_array<const NativeTypeRecord*, alignof(const NativeTypeRecord*)>;

using ClassCallback = void (*)();

// What a class's registration passes: the record image, the class's permanent
// record (the image is copied into it) and its three per-class callbacks.
struct NativeTypeRegistrationImage
{
    NativeTypeRecord image;
    NativeTypeRecord* record = nullptr;
    ClassCallback initializeClass = nullptr;
    ClassCallback postInitializeClass = nullptr;
    ClassCallback cleanupClass = nullptr;
};

// Registers a class. A persistent type ID that is already registered logs
// "ClassID %d (%s) conflicts with that of another class (%s). Please resolve
// the conflict." and the newcomer replaces the older class in the lookups.
void RegisterNativeType(const NativeTypeRegistrationImage& image);
// A plain value type: no base, no factory, module "undefined", size 0.
void RegisterNativeValueType(int32_t persistentTypeID, NativeTypeRecord* record, const char* className,
                             const char* classNamespace);

// Null when nothing is registered under the name or ID. The case-insensitive
// form (ASCII only) answers the first match in the name map's iteration order.
const NativeTypeRecord* FindTypeByName(const char* className, bool caseInsensitive = false);
const NativeTypeRecord* FindTypeByPersistentTypeID(int32_t persistentTypeID);
// The stand-in record for an ID read from a file that no class claims: class
// name "[UNREGISTERED]", size -1. Made once per ID; safe from any thread.
const NativeTypeRecord* GetDeserializationStub(int32_t persistentTypeID);

// Appends `type` and every class derived from it, in runtime type index
// order (the class itself first); abstract classes are left out when asked.
void FindAllDerivedClasses(const NativeTypeRecord* type, NativeTypeRecordArray& out, bool onlyNonAbstract);

inline bool IsDerivedFrom(const NativeTypeRecord* type, const NativeTypeRecord* base)
{
    return type->IsDerivedFrom(base);
}
inline bool IsDerivedFrom(RuntimeTypeIndex index, const NativeTypeRecord* base)
{
    return IsDerivedFromTypeIndex(index, base);
}

// Numbers every registered class depth-first (children in byte-wise name
// order) and fills the runtime type table and the attribute bit sets. Run
// once, after every module has registered.
void InitializeDerivedFromInfo();

// The per-class callbacks in ascending persistent type ID order
// (CallCleanupClass: descending).
void CallInitializeClass();
void CallPostInitializeClass();
void CallCleanupClass();

// The runtime type table: the number of numbered classes and the record of
// an index (null outside the table).
uint32_t GetRuntimeTypeCount();
const NativeTypeRecord* GetTypeByRuntimeTypeIndex(RuntimeTypeIndex index);

// The registry's life, driven by the object root's start-up and shutdown.
void CreateNativeTypeRegistry();
void DestroyNativeTypeRegistry();
bool IsNativeTypeRegistryCreated();

// An attribute type: classes carry attributes {type key, value} in their
// records; numbering marks in each attribute type a bit per runtime type
// index of the classes that carry it. Descriptors link themselves into one
// process-wide list when constructed (usually as static objects).
class NativeTypeAttributeType
{
public:
    explicit NativeTypeAttributeType(uint64_t key);
    ~NativeTypeAttributeType();
    NativeTypeAttributeType(const NativeTypeAttributeType&) = delete;
    NativeTypeAttributeType& operator=(const NativeTypeAttributeType&) = delete;

    uint64_t GetKey() const { return m_Key; }
    bool HasAttribute(RuntimeTypeIndex index) const
    {
        return index < kMaxRuntimeTypeCount && (m_Bits[index >> 6] >> (index & 63) & 1) != 0;
    }

private:
    friend void InitializeDerivedFromInfo();
    uint64_t m_Bits[kMaxRuntimeTypeCount / 64] = {};
    uint64_t m_Key;
    NativeTypeAttributeType* m_Next = nullptr;
};

// Registration helpers for object classes.

// Memory for one object of `size` bytes under `label`; freed by the object's
// destruction (Object.h). Null when the allocation fails.
void* AllocateObjectMemory(size_t size, size_t alignment, MemLabelId label);
void FreeObjectMemory(void* memory, MemLabelId label);

// The factory of a concrete class: allocates under the label and runs the
// class's (label, mode) constructor.
template<typename T>
Object* ProduceNativeObject(MemLabelId label, ObjectCreationMode mode)
{
    void* memory = AllocateObjectMemory(sizeof(T), alignof(T), label);
    if (memory == nullptr)
        return nullptr;
    return new (memory) T(label, mode);
}
// The factory of an abstract class: never produces an object.
Object* ProduceAbstractObject(MemLabelId label, ObjectCreationMode mode);

struct NativeClassInfo
{
    const char* className;
    const char* classNamespace;
    const char* module;
    int32_t persistentTypeID;
    bool isAbstract = false;
    bool isSealed = false;
    ClassCallback initializeClass = nullptr;
    ClassCallback postInitializeClass = nullptr;
    ClassCallback cleanupClass = nullptr;
    const NativeTypeAttribute* attributes = nullptr;
    uint64_t attributeCount = 0;
};

// Registers class T with base class Base (void for a root) into `record`,
// which is T's own permanent record unless given.
template<typename T, typename Base>
void RegisterNativeClass(const NativeClassInfo& info, NativeTypeRecord* record = &TypeContainer<T>::rtti)
{
    NativeTypeRegistrationImage r;
    if constexpr (!std::is_void_v<Base>)
        r.image.base = TypeOf<Base>();
    if constexpr (std::is_abstract_v<T>)
        r.image.factory = &ProduceAbstractObject;
    else
        r.image.factory = info.isAbstract ? &ProduceAbstractObject : &ProduceNativeObject<T>;
    r.image.className = info.className;
    r.image.classNamespace = info.classNamespace;
    r.image.module = info.module;
    r.image.persistentTypeID = info.persistentTypeID;
    r.image.size = static_cast<int32_t>(sizeof(T));
    r.image.isAbstract = info.isAbstract;
    r.image.isSealed = info.isSealed;
    r.image.attributes = info.attributes;
    r.image.attributeCount = info.attributeCount;
    r.record = record;
    r.initializeClass = info.initializeClass;
    r.postInitializeClass = info.postInitializeClass;
    r.cleanupClass = info.cleanupClass;
    RegisterNativeType(r);
}
