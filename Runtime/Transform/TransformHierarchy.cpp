#include "Runtime/Transform/TransformHierarchy.h"
#include <cmath>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformChangeDispatch.h"

namespace
{
constexpr float kUniformScaleTolerance = 1e-4f;

size_t AlignUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) & ~(alignment - 1);
}

void RefreshKindMasks(TransformHierarchy& h)
{
    const TransformChangeDispatch* dispatch = GetTransformChangeDispatch();
    if (dispatch == nullptr)
    {
        h.localChangeSystems = h.translationSystems = h.rotationSystems = h.scaleSystems = 0;
        return;
    }
    h.localChangeSystems = dispatch->GetKindMask(KindBit(kTransformChangeLocal));
    h.translationSystems = dispatch->GetKindMask(KindBit(kTransformChangeTranslation));
    h.rotationSystems = dispatch->GetKindMask(KindBit(kTransformChangeRotation));
    h.scaleSystems = dispatch->GetKindMask(KindBit(kTransformChangeScale));
}

// Copies slot m of `source` to slot t of `target` (see CopySubtreeToHierarchy).
void CopySlot(const TransformHierarchy& source, int32_t m, TransformHierarchy& target, int32_t t,
              uint64_t typeInterestSystems, uint64_t extraChangedSystems, uint32_t keptHierarchyBits, bool clone)
{
    target.localTRS[t] = source.localTRS[m];
    target.transformTypes[t] = source.transformTypes[m];
    target.deepChildCounts[t] = source.deepChildCounts[m];
    target.transforms[t] = source.transforms[m];
    uint64_t interest = source.interestedSystems[m];
    uint32_t hierarchyInterest = source.hierarchySystemInterest[m];
    if (clone)
    {
        interest &= typeInterestSystems;
        hierarchyInterest &= keptHierarchyBits;
    }
    const uint64_t changed = interest & (extraChangedSystems | source.changedSystems[m]);
    target.interestedSystems[t] = interest;
    target.changedSystems[t] = changed;
    target.hierarchySystemInterest[t] = hierarchyInterest;
    target.combinedChanged |= changed;
    target.combinedInterest |= interest;
}
} // namespace

TransformHierarchy* CreateTransformHierarchy(uint32_t capacity, MemLabelId label)
{
    if (capacity == 0)
        capacity = 1;
    const size_t n = capacity;
    // One allocation: the record, then the arrays by falling alignment.
    size_t offset = AlignUp(sizeof(TransformHierarchy), 16);
    const size_t trsOffset = offset;
    offset += n * sizeof(TransformTRS);
    const size_t transformsOffset = offset;
    offset += n * sizeof(Transform*);
    const size_t changedOffset = offset;
    offset += n * sizeof(uint64_t);
    const size_t interestOffset = offset;
    offset += n * sizeof(uint64_t);
    const size_t parentOffset = offset;
    offset += n * sizeof(int32_t);
    const size_t deepOffset = offset;
    offset += n * sizeof(uint32_t);
    const size_t hierarchyInterestOffset = offset;
    offset += n * sizeof(uint32_t);
    const size_t typesOffset = offset;
    offset += n * sizeof(uint32_t);
    const size_t nextOffset = offset;
    offset += n * sizeof(int32_t);
    const size_t prevOffset = offset;
    offset += n * sizeof(int32_t);

    char* memory = static_cast<char*>(NUVEX_MALLOC_ALIGNED(label, offset, 16));
    if (memory == nullptr)
        return nullptr;
    // Slots are written by the code that fills them; starting from zeros
    // keeps bits of a never-filled slot from meaning anything.
    std::memset(memory, 0, offset);

    TransformHierarchy* h = new (memory) TransformHierarchy();
    h->capacity = capacity;
    h->localTRS = reinterpret_cast<TransformTRS*>(memory + trsOffset);
    h->transforms = reinterpret_cast<Transform**>(memory + transformsOffset);
    h->changedSystems = reinterpret_cast<uint64_t*>(memory + changedOffset);
    h->interestedSystems = reinterpret_cast<uint64_t*>(memory + interestOffset);
    h->parentIndices = reinterpret_cast<int32_t*>(memory + parentOffset);
    h->deepChildCounts = reinterpret_cast<uint32_t*>(memory + deepOffset);
    h->hierarchySystemInterest = reinterpret_cast<uint32_t*>(memory + hierarchyInterestOffset);
    h->transformTypes = reinterpret_cast<uint32_t*>(memory + typesOffset);
    h->nextIndices = reinterpret_cast<int32_t*>(memory + nextOffset);
    h->prevIndices = reinterpret_cast<int32_t*>(memory + prevOffset);
    for (uint32_t i = 0; i < capacity; ++i)
    {
        h->nextIndices[i] = static_cast<int32_t>(i) + 1;
        h->prevIndices[i] = static_cast<int32_t>(i) - 1;
    }
    h->nextIndices[capacity - 1] = -1;
    h->firstFree = 0;
    h->dispatchQueueIndex = -1;
    h->combinedChanged = 0;
    h->combinedInterest = 0;
    h->memoryLabel = label.identifier;
    RefreshKindMasks(*h);
    return h;
}

void DestroyTransformHierarchy(TransformHierarchy* hierarchy)
{
    if (hierarchy == nullptr)
        return;
    SyncTransformHierarchyFence(*hierarchy);
    if (hierarchy->dispatchQueueIndex >= 0)
    {
        if (TransformChangeDispatch* dispatch = GetTransformChangeDispatch())
            dispatch->RemoveFromQueue(*hierarchy);
    }
    const MemLabelId label(static_cast<MemLabelIdentifier>(hierarchy->memoryLabel));
    hierarchy->~TransformHierarchy();
    NUVEX_FREE(label, hierarchy);
}

void TakeLeadingFreeRun(TransformHierarchy& h, int32_t last)
{
    h.firstFree = h.nextIndices[last];
    if (h.firstFree != -1)
        h.prevIndices[h.firstFree] = -1;
    h.nextIndices[last] = -1;
}

void UnlinkRun(TransformHierarchy& h, int32_t first, int32_t last)
{
    const int32_t p = h.prevIndices[first];
    const int32_t n = h.nextIndices[last];
    h.prevIndices[first] = -1;
    h.nextIndices[p] = n;
    h.nextIndices[last] = -1;
    if (n != -1)
        h.prevIndices[n] = p;
}

void LinkRunAfter(TransformHierarchy& h, int32_t after, int32_t first, int32_t last)
{
    const int32_t n = h.nextIndices[after];
    h.nextIndices[after] = first;
    h.prevIndices[first] = after;
    h.nextIndices[last] = n;
    if (n != -1)
        h.prevIndices[n] = last;
}

void FreeRun(TransformHierarchy& h, int32_t first, int32_t last)
{
    h.nextIndices[last] = h.firstFree;
    if (h.firstFree != -1)
        h.prevIndices[h.firstFree] = last;
    h.firstFree = first;
}

void AddToDeepChildCounts(TransformHierarchy& h, int32_t index, int32_t delta)
{
    for (int32_t i = index; i != -1; i = h.parentIndices[i])
        h.deepChildCounts[i] = static_cast<uint32_t>(static_cast<int32_t>(h.deepChildCounts[i]) + delta);
}

void CopySubtreeToHierarchy(TransformHierarchy& source, uint32_t index, TransformHierarchy& target, int32_t& first,
                            int32_t& last, uint64_t typeInterestSystems, uint64_t extraChangedSystems,
                            uint32_t keptHierarchyBits, bool clone)
{
    const uint32_t count = source.deepChildCounts[index];
    int32_t m = static_cast<int32_t>(index);
    int32_t t = target.firstFree;
    first = t;
    last = t;
    for (uint32_t k = 0; k < count; ++k)
    {
        CopySlot(source, m, target, t, typeInterestSystems, extraChangedSystems, keptHierarchyBits, clone);
        last = t;
        m = source.nextIndices[m];
        t = target.nextIndices[t];
    }
    // The slots used were the head of the free list, already chained.
    target.firstFree = target.nextIndices[last];
    if (target.firstFree != -1)
        target.prevIndices[target.firstFree] = -1;
    target.nextIndices[last] = -1;
    target.prevIndices[first] = -1;
}

void CopySubtreeToNewHierarchy(TransformHierarchy& source, uint32_t index, TransformHierarchy& target,
                               uint64_t typeInterestSystems, uint64_t extraChangedSystems,
                               uint32_t keptHierarchyBits, bool clone)
{
    const uint32_t count = source.deepChildCounts[index];
    TakeLeadingFreeRun(target, static_cast<int32_t>(count) - 1);
    int32_t m = static_cast<int32_t>(index);
    for (uint32_t t = 0; t < count; ++t)
    {
        CopySlot(source, m, target, static_cast<int32_t>(t), typeInterestSystems, extraChangedSystems,
                 keptHierarchyBits, clone);
        m = source.nextIndices[m];
    }
}

void UpdateTransformsFromHierarchy(TransformHierarchy& h, uint32_t index)
{
    const uint32_t count = h.deepChildCounts[index];
    int32_t slot = static_cast<int32_t>(index);
    for (uint32_t k = 0; k < count; ++k)
    {
        Transform* t = h.transforms[slot];
        t->m_Hierarchy = &h;
        t->m_Index = static_cast<uint32_t>(slot);
        // Fathers come earlier in the order, so theirs are already updated.
        h.parentIndices[slot] = slot == 0 || t->m_Father == nullptr ? -1 : static_cast<int32_t>(t->m_Father->m_Index);
        slot = h.nextIndices[slot];
    }
}

void UpdateClonedTransformsFromHierarchy(TransformHierarchy& h, Transform* const* sourcePerSlot,
                                         const int32_t* sourceSlotToCloneSlot, int32_t firstSlot)
{
    for (int32_t slot = firstSlot; slot != -1; slot = h.nextIndices[slot])
    {
        Transform* t = h.transforms[slot];
        t->m_Hierarchy = &h;
        t->m_Index = static_cast<uint32_t>(slot);
        const int32_t parent = h.parentIndices[slot];
        t->m_Father = parent == -1 ? nullptr : h.transforms[parent];
        const Transform* source = sourcePerSlot[slot];
        const size_t childCount = source->m_Children.size();
        t->m_Children.resize_uninitialized(childCount);
        for (size_t c = 0; c < childCount; ++c)
            t->m_Children[c] = h.transforms[sourceSlotToCloneSlot[source->m_Children[c]->m_Index]];
    }
}

void SetLocalTRS(TransformHierarchy& h, uint32_t index, const Vector3f& position, const Quaternionf& rotation,
                 const Vector3f& scale)
{
    TransformTRS& trs = h.localTRS[index];
    trs.position = position;
    trs.positionUnused = 0.0f;
    trs.rotation = rotation;
    trs.scale = scale;
    trs.scaleUnused = 0.0f;
    UpdateLocalTransformType(h, index);
}

uint32_t ComputeLocalTransformType(const Vector3f& s)
{
    const int negatives = (std::signbit(s.x) ? 1 : 0) + (std::signbit(s.y) ? 1 : 0) + (std::signbit(s.z) ? 1 : 0);
    const bool oddNegative = (negatives & 1) != 0;
    const bool uniform = std::fabs(s.x - s.y) <= kUniformScaleTolerance && std::fabs(s.y - s.z) <= kUniformScaleTolerance &&
                         std::fabs(s.z - s.x) <= kUniformScaleTolerance;
    uint32_t type = kNoScaleTransform;
    if (uniform && !oddNegative && std::fabs(s.x - 1.0f) > kUniformScaleTolerance &&
        std::fabs(s.y - 1.0f) > kUniformScaleTolerance && std::fabs(s.z - 1.0f) > kUniformScaleTolerance)
        type |= kUniformScaleTransform;
    if (!uniform || oddNegative)
        type |= kNonUniformScaleTransform;
    if (oddNegative)
        type |= kOddNegativeScaleTransform;
    return type;
}

void UpdateLocalTransformType(TransformHierarchy& h, uint32_t index)
{
    h.transformTypes[index] = ComputeLocalTransformType(h.localTRS[index].scale);
}

uint32_t GetWorldTransformType(const TransformHierarchy& h, uint32_t index)
{
    uint32_t orBits = 0;
    uint32_t oddBit = 0;
    for (int32_t i = static_cast<int32_t>(index); i != -1; i = h.parentIndices[i])
    {
        orBits |= h.transformTypes[i] & (kUniformScaleTransform | kNonUniformScaleTransform);
        oddBit ^= h.transformTypes[i] & kOddNegativeScaleTransform;
    }
    if ((orBits & kNonUniformScaleTransform) != 0)
        orBits &= ~kUniformScaleTransform;
    return orBits | oddBit;
}

void MarkSubtreeChanged(TransformHierarchy& h, uint32_t index, uint64_t selfSystems, uint64_t belowSystems)
{
    uint64_t combined = h.interestedSystems[index] & selfSystems;
    h.changedSystems[index] |= combined;
    const uint32_t count = h.deepChildCounts[index];
    if (count > 1 && belowSystems != 0)
    {
        int32_t slot = h.nextIndices[index];
        for (uint32_t k = 1; k < count; ++k)
        {
            const uint64_t bits = h.interestedSystems[slot] & belowSystems;
            h.changedSystems[slot] |= bits;
            combined |= bits;
            slot = h.nextIndices[slot];
        }
    }
    h.combinedChanged |= combined;
}
