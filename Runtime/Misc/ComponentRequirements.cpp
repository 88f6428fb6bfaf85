#include "Runtime/Misc/ComponentRequirements.h"
#include <algorithm>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

#define TYPE(T) &TypeContainer<T>::rtti

namespace
{
struct ConflictList
{
    const NativeTypeRecord* type;
    const NativeTypeRecord* conflicts[4];
};

// Declared in both directions where they apply.
const ConflictList kConflicts[] = {
    {TYPE(MeshFilter), {TYPE(TextMesh), TYPE(SpriteRenderer), TYPE(TilemapRenderer)}},
    {TYPE(TextMesh), {TYPE(MeshFilter)}},
    {TYPE(MeshRenderer), {TYPE(SpriteRenderer), TYPE(TilemapRenderer)}},
    {TYPE(SpriteRenderer), {TYPE(MeshFilter), TYPE(MeshRenderer), TYPE(TilemapRenderer)}},
    {TYPE(TilemapRenderer), {TYPE(MeshFilter), TYPE(MeshRenderer), TYPE(SpriteRenderer)}},
    {TYPE(Rigidbody), {TYPE(Rigidbody2D), TYPE(Collider2D), TYPE(Joint2D)}},
    {TYPE(Collider), {TYPE(Rigidbody2D), TYPE(Collider2D), TYPE(Joint2D)}},
    {TYPE(Joint), {TYPE(Rigidbody2D), TYPE(Collider2D), TYPE(Joint2D)}},
    {TYPE(ConstantForce), {TYPE(Rigidbody2D), TYPE(Collider2D), TYPE(Joint2D)}},
    {TYPE(Rigidbody2D), {TYPE(Rigidbody), TYPE(Collider), TYPE(Joint), TYPE(ConstantForce)}},
    {TYPE(Collider2D), {TYPE(Rigidbody), TYPE(Collider), TYPE(Joint), TYPE(ConstantForce)}},
    {TYPE(Joint2D), {TYPE(Rigidbody), TYPE(Collider), TYPE(Joint), TYPE(ConstantForce)}},
    {TYPE(PhysicsUpdateBehaviour2D), {TYPE(Rigidbody), TYPE(Collider), TYPE(Joint)}},
    {TYPE(Effector2D), {TYPE(Rigidbody), TYPE(Collider), TYPE(Effector2D)}},
};

const NativeTypeRecord* const kMultipleInstances[] = {
    TYPE(SpringJoint2D),    TYPE(DistanceJoint2D), TYPE(FixedJoint2D),      TYPE(FrictionJoint2D),
    TYPE(HingeJoint2D),     TYPE(RelativeJoint2D), TYPE(TargetJoint2D),     TYPE(SliderJoint2D),
    TYPE(WheelJoint2D),     TYPE(ConstantForce2D), TYPE(HingeJoint),        TYPE(FixedJoint),
    TYPE(CharacterJoint),   TYPE(ConfigurableJoint), TYPE(SpringJoint),     TYPE(AudioSource),
    TYPE(VideoPlayer),      TYPE(OffMeshLink),     TYPE(Skybox),            TYPE(CodeBehaviour),
    TYPE(BoxCollider),      TYPE(SphereCollider),  TYPE(CapsuleCollider),   TYPE(MeshCollider),
    TYPE(CircleCollider2D), TYPE(BoxCollider2D),   TYPE(EdgeCollider2D),    TYPE(PolygonCollider2D),
    TYPE(CapsuleCollider2D),
};

// The tables live under the label "Resource", like other data the engine
// derives from its type registry.
template<typename T>
struct RuleTableAllocator
{
    using value_type = T;
    RuleTableAllocator() = default;
    template<typename U>
    RuleTableAllocator(const RuleTableAllocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(NUVEX_MALLOC_ALIGNED(kMemResource, count * sizeof(T), alignof(T))); }
    void deallocate(T* data, size_t) { NUVEX_FREE(kMemResource, data); }
    template<typename U>
    bool operator==(const RuleTableAllocator<U>&) const { return true; }
};
template<typename T>
using RuleTableVector = std::vector<T, RuleTableAllocator<T>>;

using RecordSet = RuleTableVector<const NativeTypeRecord*>;

struct RuleTables
{
    // Indexed by runtime type index.
    RuleTableVector<RecordSet> required;
    RuleTableVector<RecordSet> conflicting;
    RuleTableVector<bool> multiple;
};

RuleTables* s_Tables = nullptr;

bool IsNumbered(const NativeTypeRecord* type)
{
    return type != nullptr && type->runtimeTypeIndex != kUndefinedRuntimeTypeIndex &&
           type->runtimeTypeIndex < GetRuntimeTypeCount();
}

// Inserts by bisection so the set stays sorted and duplicate-free.
void InsertSorted(RecordSet& set, const NativeTypeRecord* type)
{
    auto at = std::lower_bound(set.begin(), set.end(), type);
    if (at == set.end() || *at != type)
        set.insert(at, type);
}

// Enters `value` for `type` and every class derived from it.
void EnterForDerived(RuleTableVector<RecordSet>& table, const NativeTypeRecord* type, const NativeTypeRecord* value)
{
    if (!IsNumbered(type) || !IsNumbered(value))
        return;
    const RuntimeTypeIndex first = type->runtimeTypeIndex;
    for (RuntimeTypeIndex i = first; i < first + type->descendantCount && i < table.size(); ++i)
        InsertSorted(table[i], value);
}

void EnterRequirements(RuleTableVector<RecordSet>& table, const ModuleTypePairTable& pairs)
{
    for (uint64_t i = 0; i < pairs.count; ++i)
        EnterForDerived(table, pairs.pairs[i].type, pairs.pairs[i].required);
}

RuleTables& Tables()
{
    if (s_Tables != nullptr)
        return *s_Tables;
    s_Tables = NUVEX_NEW(RuleTables, kMemResource)();
    const size_t count = GetRuntimeTypeCount();
    s_Tables->required.resize(count);
    s_Tables->conflicting.resize(count);
    s_Tables->multiple.resize(count, false);

    // The core table, then every registered module's table in order.
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    RegisterModulesOnce(registry);
    EnterRequirements(s_Tables->required, GetCoreModuleTypePairTable());
    for (const ModuleTypePairTable* table : registry.typePairTables)
        EnterRequirements(s_Tables->required, *table);

    for (const ConflictList& list : kConflicts)
        for (const NativeTypeRecord* conflict : list.conflicts)
            if (conflict != nullptr)
                EnterForDerived(s_Tables->conflicting, list.type, conflict);

    for (const NativeTypeRecord* type : kMultipleInstances)
        if (IsNumbered(type))
            s_Tables->multiple[type->runtimeTypeIndex] = true;
    return *s_Tables;
}

NativeTypeRecordSet AsSet(const RecordSet& set)
{
    return NativeTypeRecordSet{set.data(), set.size()};
}

void DropTables(void*)
{
    ResetComponentRequirementTables();
}

StaticInitCleanup s_TablesLifetime(nullptr, &DropTables, 0);
} // namespace

NativeTypeRecordSet FindRequiredComponentTypes(const NativeTypeRecord* type)
{
    RuleTables& tables = Tables();
    if (!IsNumbered(type) || type->runtimeTypeIndex >= tables.required.size())
        return {};
    return AsSet(tables.required[type->runtimeTypeIndex]);
}

NativeTypeRecordSet FindConflictingComponentTypes(const NativeTypeRecord* type)
{
    RuleTables& tables = Tables();
    if (!IsNumbered(type) || type->runtimeTypeIndex >= tables.conflicting.size())
        return {};
    return AsSet(tables.conflicting[type->runtimeTypeIndex]);
}

bool IsMultipleInstancesAllowed(const NativeTypeRecord* type)
{
    RuleTables& tables = Tables();
    return IsNumbered(type) && type->runtimeTypeIndex < tables.multiple.size() &&
           tables.multiple[type->runtimeTypeIndex];
}

void ResetComponentRequirementTables()
{
    NUVEX_DELETE(s_Tables, kMemResource);
    s_Tables = nullptr;
}

#undef TYPE
