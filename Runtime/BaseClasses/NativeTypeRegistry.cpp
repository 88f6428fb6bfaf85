#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace
{
struct ClassCallbacks
{
    ClassCallback initializeClass;
    ClassCallback postInitializeClass;
    ClassCallback cleanupClass;
};

// Entry i holds the record whose runtime type index is i.
struct RuntimeTypeTable
{
    int32_t count;
    const NativeTypeRecord* types[kMaxRuntimeTypeCount];
};
constinit RuntimeTypeTable s_RuntimeTypes = {};

using NameMap = core::hash_map<const char*, NativeTypeRecord*, core::hash_cstring, core::equal_cstring>;
using IDMap = core::hash_map<int32_t, NativeTypeRecord*>;

struct NativeTypeRegistry
{
    std::map<int32_t, ClassCallbacks> callbacks;
    NameMap nameMap{kMemHashMap};
    IDMap idMap{kMemHashMap};
    // Filled by nothing in this program; consulted by the conflict check.
    core::hash_map<int32_t, const char*> reservedNames{kMemHashMap};
    std::shared_mutex stubLock;
    IDMap stubs{kMemHashMap};
};
NativeTypeRegistry* s_Registry = nullptr;

constinit NativeTypeAttributeType* s_AttributeTypes = nullptr;

const char kConflictFormat[] = "ClassID %d (%s) conflicts with that of another class (%s). Please resolve the conflict.";
// An error (bit 0) reported through the native-type channel.
constexpr int32_t kConflictLogMode = 0x8011;

bool EqualsIgnoringAsciiCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        char ca = *a;
        char cb = *b;
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
        if (ca == 0)
            return true;
    }
}

// One node of the class forest built by the numbering.
struct TypeNode
{
    NativeTypeRecord* record;
    int32_t firstChild;
    int32_t nextSibling;
};

class ForestBuilder
{
public:
    explicit ForestBuilder(dynamic_array<TypeNode>& nodes) : m_Nodes(nodes) {}

    // Adds the record (after its base) unless it has a node already. The
    // record's runtime type index holds its node number meanwhile.
    void Add(NativeTypeRecord* record)
    {
        if (record == nullptr || record->isExcluded || HasNode(record))
            return;
        NativeTypeRecord* base = const_cast<NativeTypeRecord*>(record->base);
        if (base != nullptr)
            Add(base);
        const int32_t node = static_cast<int32_t>(m_Nodes.size());
        record->runtimeTypeIndex = static_cast<RuntimeTypeIndex>(node);
        m_Nodes.push_back(TypeNode{record, -1, -1});
        if (base == nullptr || base->isExcluded)
            return;
        // Children stay sorted by byte-wise name; a newcomer goes before an
        // older child of equal name.
        int32_t* link = &m_Nodes[base->runtimeTypeIndex].firstChild;
        while (*link != -1 && std::strcmp(m_Nodes[*link].record->className, record->className) < 0)
            link = &m_Nodes[*link].nextSibling;
        m_Nodes[node].nextSibling = *link;
        *link = node;
    }

private:
    // A stale index (from an earlier numbering) never matches its node.
    bool HasNode(const NativeTypeRecord* record) const
    {
        const RuntimeTypeIndex node = record->runtimeTypeIndex;
        return node < m_Nodes.size() && m_Nodes[node].record == record;
    }

    dynamic_array<TypeNode>& m_Nodes;
};

// Numbers the subtree of `node` from `start` in pre-order; answers its size.
uint32_t NumberSubtree(dynamic_array<TypeNode>& nodes, int32_t node, uint32_t start)
{
    NativeTypeRecord* record = nodes[node].record;
    record->runtimeTypeIndex = start;
    uint32_t next = start + 1;
    for (int32_t child = nodes[node].firstChild; child != -1; child = nodes[child].nextSibling)
        next += NumberSubtree(nodes, child, next);
    record->descendantCount = next - start;
    return next - start;
}
} // namespace

void CreateNativeTypeRegistry()
{
    if (s_Registry != nullptr)
        return;
    s_Registry = NUVEX_NEW(NativeTypeRegistry, kMemBaseObject)();
    s_RuntimeTypes.count = 0;
}

void DestroyNativeTypeRegistry()
{
    if (s_Registry == nullptr)
        return;
    for (auto it = s_Registry->stubs.begin(); it != s_Registry->stubs.end(); ++it)
        NUVEX_FREE(kMemBaseObject, it->second);
    NUVEX_DELETE(s_Registry, kMemBaseObject);
    s_Registry = nullptr;
    s_RuntimeTypes.count = 0;
    for (uint32_t i = 0; i < kMaxRuntimeTypeCount; ++i)
        s_RuntimeTypes.types[i] = nullptr;
}

bool IsNativeTypeRegistryCreated()
{
    return s_Registry != nullptr;
}

void RegisterNativeType(const NativeTypeRegistrationImage& image)
{
    if (s_Registry == nullptr || image.record == nullptr)
    {
        AssertString("RegisterNativeType called without a type registry or a record");
        return;
    }
    const int32_t id = image.image.persistentTypeID;
    auto registered = s_Registry->idMap.find(id);
    if (registered != s_Registry->idMap.end())
    {
        core::string message = FormatString(kConflictFormat, id, image.image.className, registered->second->className);
        DebugStringToFile(message.c_str(), kConflictLogMode);
    }
    auto reserved = s_Registry->reservedNames.find(id);
    if (reserved != s_Registry->reservedNames.end())
    {
        core::string message = FormatString(kConflictFormat, id, image.image.className, reserved->second);
        DebugStringToFile(message.c_str(), kConflictLogMode);
    }

    *image.record = image.image;
    s_Registry->idMap[id] = image.record;
    if (image.initializeClass != nullptr || image.postInitializeClass != nullptr || image.cleanupClass != nullptr)
        s_Registry->callbacks[id] = ClassCallbacks{image.initializeClass, image.postInitializeClass, image.cleanupClass};
    if (!image.record->isExcluded)
        s_Registry->nameMap[image.record->className] = image.record;
}

void RegisterNativeValueType(int32_t persistentTypeID, NativeTypeRecord* record, const char* className,
                             const char* classNamespace)
{
    NativeTypeRegistrationImage r;
    r.image.className = className;
    r.image.classNamespace = classNamespace;
    r.image.module = "undefined";
    r.image.persistentTypeID = persistentTypeID;
    r.image.size = 0;
    r.record = record;
    RegisterNativeType(r);
}

const NativeTypeRecord* FindTypeByName(const char* className, bool caseInsensitive)
{
    if (s_Registry == nullptr || className == nullptr)
        return nullptr;
    if (!caseInsensitive)
    {
        auto it = s_Registry->nameMap.find(className);
        return it != s_Registry->nameMap.end() ? it->second : nullptr;
    }
    for (auto it = s_Registry->nameMap.begin(); it != s_Registry->nameMap.end(); ++it)
        if (EqualsIgnoringAsciiCase(it->first, className))
            return it->second;
    return nullptr;
}

const NativeTypeRecord* FindTypeByPersistentTypeID(int32_t persistentTypeID)
{
    if (s_Registry == nullptr)
        return nullptr;
    auto it = s_Registry->idMap.find(persistentTypeID);
    return it != s_Registry->idMap.end() ? it->second : nullptr;
}

const NativeTypeRecord* GetDeserializationStub(int32_t persistentTypeID)
{
    if (s_Registry == nullptr)
        return nullptr;
    {
        std::shared_lock<std::shared_mutex> read(s_Registry->stubLock);
        auto it = s_Registry->stubs.find(persistentTypeID);
        if (it != s_Registry->stubs.end())
            return it->second;
    }
    void* memory = NUVEX_MALLOC_ALIGNED(kMemBaseObject, sizeof(NativeTypeRecord), 16);
    if (memory == nullptr)
        return nullptr;
    NativeTypeRecord* stub = new (memory) NativeTypeRecord();
    stub->className = "[UNREGISTERED]";
    stub->classNamespace = "";
    stub->module = "undefined";
    stub->persistentTypeID = persistentTypeID;
    stub->size = -1;

    std::unique_lock<std::shared_mutex> write(s_Registry->stubLock);
    auto inserted = s_Registry->stubs.insert(persistentTypeID, stub);
    if (!inserted.second)
    {
        // Another thread made the stub meanwhile: use that one.
        NUVEX_FREE(kMemBaseObject, stub);
        return inserted.first->second;
    }
    return stub;
}

void FindAllDerivedClasses(const NativeTypeRecord* type, NativeTypeRecordArray& out, bool onlyNonAbstract)
{
    if (type == nullptr || type->runtimeTypeIndex == kUndefinedRuntimeTypeIndex)
        return;
    out.reserve(out.size() + type->descendantCount);
    const uint32_t end = type->runtimeTypeIndex + type->descendantCount;
    for (uint32_t i = type->runtimeTypeIndex; i < end && i < kMaxRuntimeTypeCount; ++i)
    {
        const NativeTypeRecord* derived = s_RuntimeTypes.types[i];
        if (derived == nullptr || (onlyNonAbstract && derived->isAbstract))
            continue;
        out.push_back(derived);
    }
}

void InitializeDerivedFromInfo()
{
    if (s_Registry == nullptr)
        return;
    dynamic_array<TypeNode> nodes(kMemTempAlloc);
    nodes.reserve(s_Registry->idMap.size());
    ForestBuilder forest(nodes);
    auto root = s_Registry->idMap.find(0);
    if (root != s_Registry->idMap.end() && root->second == &TypeContainer<Object>::rtti)
        forest.Add(root->second);
    for (auto it = s_Registry->idMap.begin(); it != s_Registry->idMap.end(); ++it)
        forest.Add(it->second);

    for (size_t i = 0; i < nodes.size(); ++i)
    {
        nodes[i].record->runtimeTypeIndex = kUndefinedRuntimeTypeIndex;
        nodes[i].record->descendantCount = 0;
    }

    uint32_t total = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        if (nodes[i].record->isExcluded || nodes[i].record->runtimeTypeIndex != kUndefinedRuntimeTypeIndex)
            continue;
        total += NumberSubtree(nodes, static_cast<int32_t>(i), total);
    }

    if (total > kMaxRuntimeTypeCount)
    {
        core::string message = FormatString("Too many native types: %u registered, at most %u can be indexed.",
                                            total, kMaxRuntimeTypeCount);
        ErrorString(message.c_str());
    }
    s_RuntimeTypes.count = static_cast<int32_t>(total < kMaxRuntimeTypeCount ? total : kMaxRuntimeTypeCount);
    for (uint32_t i = 0; i < kMaxRuntimeTypeCount; ++i)
        s_RuntimeTypes.types[i] = nullptr;
    for (auto it = s_Registry->idMap.begin(); it != s_Registry->idMap.end(); ++it)
    {
        const NativeTypeRecord* record = it->second;
        if (!record->isExcluded && record->runtimeTypeIndex < kMaxRuntimeTypeCount)
            s_RuntimeTypes.types[record->runtimeTypeIndex] = record;
    }

    // Attribute bit sets.
    core::hash_map<uint64_t, NativeTypeAttributeType*> attributeTypes(kMemTempAlloc);
    for (NativeTypeAttributeType* a = s_AttributeTypes; a != nullptr; a = a->m_Next)
    {
        for (uint64_t& word : a->m_Bits)
            word = 0;
        attributeTypes.insert(a->m_Key, a);
    }
    for (auto it = s_Registry->idMap.begin(); it != s_Registry->idMap.end(); ++it)
    {
        const NativeTypeRecord* record = it->second;
        if (record->runtimeTypeIndex >= kMaxRuntimeTypeCount)
            continue;
        for (uint64_t i = 0; i < record->attributeCount; ++i)
        {
            auto found = attributeTypes.find(record->attributes[i].typeKey);
            if (found != attributeTypes.end())
                found->second->m_Bits[record->runtimeTypeIndex >> 6] |= 1ull << (record->runtimeTypeIndex & 63);
        }
    }
}

void CallInitializeClass()
{
    if (s_Registry == nullptr)
        return;
    for (const auto& entry : s_Registry->callbacks)
        if (entry.second.initializeClass != nullptr)
            entry.second.initializeClass();
}

void CallPostInitializeClass()
{
    if (s_Registry == nullptr)
        return;
    for (const auto& entry : s_Registry->callbacks)
        if (entry.second.postInitializeClass != nullptr)
            entry.second.postInitializeClass();
}

void CallCleanupClass()
{
    if (s_Registry == nullptr)
        return;
    for (auto it = s_Registry->callbacks.rbegin(); it != s_Registry->callbacks.rend(); ++it)
        if (it->second.cleanupClass != nullptr)
            it->second.cleanupClass();
}

uint32_t GetRuntimeTypeCount()
{
    return static_cast<uint32_t>(s_RuntimeTypes.count);
}

const NativeTypeRecord* GetTypeByRuntimeTypeIndex(RuntimeTypeIndex index)
{
    return index < static_cast<uint32_t>(s_RuntimeTypes.count) ? s_RuntimeTypes.types[index] : nullptr;
}

NativeTypeAttributeType::NativeTypeAttributeType(uint64_t key) : m_Key(key), m_Next(s_AttributeTypes)
{
    s_AttributeTypes = this;
}

NativeTypeAttributeType::~NativeTypeAttributeType()
{
    for (NativeTypeAttributeType** link = &s_AttributeTypes; *link != nullptr; link = &(*link)->m_Next)
    {
        if (*link == this)
        {
            *link = m_Next;
            return;
        }
    }
}

void* AllocateObjectMemory(size_t size, size_t alignment, MemLabelId label)
{
    return MallocInternal(size, alignment < 16 ? 16 : alignment, label, kAllocateOptionNone, __FILE__, __LINE__);
}

void FreeObjectMemory(void* memory, MemLabelId label)
{
    FreeAllocInternal(memory, label);
}

Object* ProduceAbstractObject(MemLabelId, ObjectCreationMode)
{
    return nullptr;
}
