#include "Runtime/Transform/TransformChangeDispatch.h"
#include <algorithm>
#include <atomic>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformJobs.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/StringFormatting.h"

struct TransformChangeDispatch::Impl
{
    dynamic_array<TransformHierarchy*> queue{kMemDynamicArray};
    core::string names[kMaxSystems];
    // Runtime type index -> the systems interested in transforms whose game
    // object has a component of that type.
    core::hash_map<int32_t, uint64_t> typeInterest{kMemHashMap};
};

namespace
{
TransformChangeDispatch* s_Dispatch = nullptr;

void CreateDispatch(void*)
{
    s_Dispatch = NUVEX_NEW(TransformChangeDispatch, kMemDefault)();
}

void DestroyDispatch(void*)
{
    NUVEX_DELETE(s_Dispatch, kMemDefault);
    s_Dispatch = nullptr;
}

// Before ordinary start-up callbacks: systems register from those.
StaticInitCleanup s_DispatchStartup(&CreateDispatch, &DestroyDispatch, -2);

constexpr uint32_t kBatchSize = 32;
constexpr uint32_t kMaxCollectJobs = 16;

void ReportUnregisteredHandle(const char* operation, int32_t handle)
{
    const core::string text =
        FormatString("TransformChangeDispatch::%s: system %d is not registered; nothing was done.", operation, handle);
    DebugStringToFile(text.c_str(), kLogModeError);
}

struct BlockRange
{
    size_t start;
    size_t size;
};

// One job per block range: min(2w + 2, length, 16) jobs for w workers, one
// without workers, each range ceil(length / jobs) long (the last takes the rest).
uint32_t SplitQueueIntoRanges(size_t length, BlockRange* ranges)
{
    const uint32_t workers = GetTransformJobWorkerCount();
    size_t jobs = 1;
    if (workers != 0)
        jobs = std::min<size_t>({static_cast<size_t>(workers) * 2 + 2, length, kMaxCollectJobs});
    if (jobs == 0)
        jobs = 1;
    const size_t block = (length + jobs - 1) / jobs;
    const uint32_t count = static_cast<uint32_t>((length + block - 1) / block);
    for (uint32_t i = 0; i < count; ++i)
    {
        ranges[i].start = i * block;
        ranges[i].size = i + 1 == count ? length - i * block : block;
    }
    return count;
}

struct CollectJobRecord;

struct CollectJobArgs
{
    CollectJobRecord* record;
    uint32_t jobIndex;
};

struct CollectJobRecord
{
    uint64_t systems;
    TransformHierarchy** queue;
    BlockRange ranges[kMaxCollectJobs];
    uint32_t jobCount;
    TransformChangeBatchCallback batchCallback;
    void* userData;
    uint64_t hasChangedSystems;
    uint32_t keptCounts[kMaxCollectJobs];
    CollectJobArgs args[kMaxCollectJobs];
};

// One job: collects the systems' changes of its range of queued blocks, in
// queue order, and keeps at the front of the range the blocks that still
// have changes for other systems.
void CollectJob(void* userData)
{
    const CollectJobArgs& args = *static_cast<const CollectJobArgs*>(userData);
    CollectJobRecord& record = *args.record;
    const BlockRange range = record.ranges[args.jobIndex];
    const uint64_t systems = record.systems;

    TransformAccess accesses[kBatchSize];
    uint64_t masks[kBatchSize];
    uint32_t batched = 0;
    uint32_t kept = 0;
    for (size_t b = range.start; b < range.start + range.size; ++b)
    {
        TransformHierarchy& h = *record.queue[b];
        uint64_t live = h.combinedChanged & ~record.hasChangedSystems;
        if ((live & systems) != 0)
        {
            const uint32_t count = h.deepChildCounts[0];
            int32_t slot = 0;
            for (uint32_t k = 0; k < count; ++k)
            {
                const uint64_t changed = h.changedSystems[slot] & systems;
                if (changed != 0)
                {
                    h.changedSystems[slot] &= ~systems;
                    accesses[batched] = TransformAccess{&h, static_cast<uint32_t>(slot)};
                    masks[batched] = changed;
                    if (++batched == kBatchSize)
                    {
                        record.batchCallback(record.userData, args.jobIndex, accesses, masks, batched);
                        batched = 0;
                    }
                }
                slot = h.nextIndices[slot];
            }
            // The has-changed bits leave the combined mask here: they alone
            // never keep a block queued.
            live &= ~systems;
            h.combinedChanged = live;
        }
        if (live != 0)
        {
            h.dispatchQueueIndex = -2;
            record.queue[range.start + kept++] = &h;
        }
        else
        {
            h.dispatchQueueIndex = -1;
        }
    }
    if (batched != 0)
        record.batchCallback(record.userData, args.jobIndex, accesses, masks, batched);
    record.keptCounts[args.jobIndex] = kept;
}

struct ChangedTransformsOutput
{
    TransformAccess* accesses;
    uint64_t* systems; // may be null
    size_t capacity;
    std::atomic<size_t> count{0};
};

void AppendChangedTransforms(void* userData, uint32_t, const TransformAccess* accesses, const uint64_t* systems,
                             uint32_t count)
{
    ChangedTransformsOutput& out = *static_cast<ChangedTransformsOutput*>(userData);
    const size_t at = out.count.fetch_add(count, std::memory_order_relaxed);
    // The capacity is an upper bound by construction; clip rather than
    // write past the buffer should it ever be wrong.
    if (at >= out.capacity)
        return;
    const size_t n = std::min<size_t>(count, out.capacity - at);
    std::copy(accesses, accesses + n, out.accesses + at);
    if (out.systems != nullptr)
        std::copy(systems, systems + n, out.systems + at);
}

void CountBatches(void* userData, uint32_t, const TransformAccess*, const uint64_t*, uint32_t)
{
    static_cast<std::atomic<uint32_t>*>(userData)->fetch_add(1, std::memory_order_relaxed);
}
} // namespace

TransformChangeDispatch* GetTransformChangeDispatch()
{
    return s_Dispatch;
}

void QueueHierarchyForChangeDispatch(TransformHierarchy& hierarchy)
{
    if (s_Dispatch != nullptr)
        s_Dispatch->QueueHierarchy(hierarchy);
}

TransformChangeDispatch::TransformChangeDispatch()
    : m_Impl(NUVEX_NEW(Impl, kMemDefault)()),
      m_PendingSystems(0),
      m_KindMasks{},
      m_RegisteredSystems(0),
      m_TypeInterestSystems(0),
      m_HasChangedSystems(0)
{
}

TransformChangeDispatch::~TransformChangeDispatch()
{
    // Blocks still queued outlive the dispatcher only at shutdown; they must
    // not point into a freed queue.
    for (TransformHierarchy* h : m_Impl->queue)
        h->dispatchQueueIndex = -1;
    NUVEX_DELETE(m_Impl, kMemDefault);
}

int32_t TransformChangeDispatch::RegisterSystem(const char* name, uint32_t kinds)
{
    int32_t index = -1;
    for (int32_t s = 0; s < kMaxSystems; ++s)
    {
        if ((m_RegisteredSystems & (1ull << s)) == 0)
        {
            index = s;
            break;
        }
    }
    if (index < 0)
    {
        const core::string text = FormatString("Only up to %d systems are supported in TransformChangeDispatch", kMaxSystems);
        DebugStringToFile(text.c_str(), kLogModeError);
        return -1;
    }
    const uint64_t bit = 1ull << index;
    m_Impl->names[index].assign(name != nullptr ? name : "");
    m_RegisteredSystems |= bit;
    for (uint32_t kind = 0; kind < kTransformChangeKindCount; ++kind)
        if ((kinds & (1u << kind)) != 0)
            m_KindMasks[kind] |= bit;
    return index;
}

int32_t TransformChangeDispatch::RegisterSystemForType(const char* name, const NativeTypeRecord* type, uint32_t kinds)
{
    const int32_t handle = RegisterSystem(name, kinds);
    if (handle < 0 || type == nullptr)
        return handle;
    const uint64_t bit = 1ull << handle;
    m_TypeInterestSystems |= bit;
    NativeTypeRecordArray types(kMemTempAlloc);
    FindAllDerivedClasses(type, types, true);
    for (const NativeTypeRecord* derived : types)
        m_Impl->typeInterest[static_cast<int32_t>(derived->runtimeTypeIndex)] |= bit;
    return handle;
}

void TransformChangeDispatch::UnregisterSystem(int32_t& handle)
{
    if (handle == -1)
        return;
    if (!IsSystemRegistered(handle))
    {
        ReportUnregisteredHandle("UnregisterSystem", handle);
        handle = -1;
        return;
    }
    const uint64_t bit = 1ull << handle;
    m_Impl->names[handle].assign("");
    m_RegisteredSystems &= ~bit;
    m_PendingSystems &= ~bit;
    m_HasChangedSystems &= ~bit;
    if ((m_TypeInterestSystems & bit) != 0)
    {
        for (auto entry : m_Impl->typeInterest)
            entry.second &= ~bit;
        m_TypeInterestSystems &= ~bit;
    }
    for (uint64_t& mask : m_KindMasks)
        mask &= ~bit;
    handle = -1;
}

uint64_t TransformChangeDispatch::GetKindMask(uint32_t kinds) const
{
    uint64_t mask = 0;
    for (uint32_t kind = 0; kind < kTransformChangeKindCount; ++kind)
        if ((kinds & (1u << kind)) != 0)
            mask |= m_KindMasks[kind];
    return mask;
}

bool TransformChangeDispatch::IsSystemRegistered(int32_t handle) const
{
    return handle >= 0 && handle < kMaxSystems && (m_RegisteredSystems & (1ull << handle)) != 0;
}

uint64_t TransformChangeDispatch::GetSystemBit(int32_t handle) const
{
    return IsSystemRegistered(handle) ? 1ull << handle : 0;
}

const char* TransformChangeDispatch::GetSystemName(int32_t handle) const
{
    return handle >= 0 && handle < kMaxSystems ? m_Impl->names[handle].c_str() : "";
}

void TransformChangeDispatch::SetSystemInterested(TransformHierarchy& h, uint32_t index, int32_t handle, bool interested)
{
    const uint64_t bit = GetSystemBit(handle);
    if (bit == 0)
    {
        ReportUnregisteredHandle("SetSystemInterested", handle);
        return;
    }
    h.localChangeSystems = GetKindMask(KindBit(kTransformChangeLocal));
    h.translationSystems = GetKindMask(KindBit(kTransformChangeTranslation));
    h.rotationSystems = GetKindMask(KindBit(kTransformChangeRotation));
    h.scaleSystems = GetKindMask(KindBit(kTransformChangeScale));
    if (interested)
    {
        h.interestedSystems[index] |= bit;
        h.combinedInterest |= bit;
    }
    else
    {
        h.changedSystems[index] &= ~bit;
        h.interestedSystems[index] &= ~bit;
    }
}

bool TransformChangeDispatch::IsSystemInterested(const TransformHierarchy& h, uint32_t index, int32_t handle) const
{
    const uint64_t bit = GetSystemBit(handle);
    if (bit == 0)
    {
        ReportUnregisteredHandle("IsSystemInterested", handle);
        return false;
    }
    return (h.interestedSystems[index] & bit) != 0;
}

void TransformChangeDispatch::SetHasChangedSystem(int32_t handle)
{
    m_HasChangedSystems = GetSystemBit(handle);
}

void TransformChangeDispatch::QueueHierarchy(TransformHierarchy& h)
{
    m_PendingSystems |= h.combinedChanged;
    if (h.dispatchQueueIndex == -1 && (h.combinedChanged & ~m_HasChangedSystems) != 0)
    {
        h.dispatchQueueIndex = static_cast<int32_t>(m_Impl->queue.size());
        m_Impl->queue.push_back(&h);
    }
}

void TransformChangeDispatch::RemoveFromQueue(TransformHierarchy& h)
{
    const int32_t position = h.dispatchQueueIndex;
    dynamic_array<TransformHierarchy*>& queue = m_Impl->queue;
    if (position < 0 || static_cast<size_t>(position) >= queue.size() || queue[position] != &h)
        return;
    TransformHierarchy* last = queue.back();
    queue[position] = last;
    last->dispatchQueueIndex = position;
    queue.pop_back();
    h.dispatchQueueIndex = -1;
}

size_t TransformChangeDispatch::GetQueueLength() const
{
    return m_Impl->queue.size();
}

TransformHierarchy* TransformChangeDispatch::GetQueuedHierarchy(size_t position) const
{
    return position < m_Impl->queue.size() ? m_Impl->queue[position] : nullptr;
}

void TransformChangeDispatch::CollectChanges(uint64_t systems, TransformChangeBatchCallback batchCallback, void* userData,
                                             TransformChangeCompletionCallback completion)
{
    dynamic_array<TransformHierarchy*>& queue = m_Impl->queue;
    if ((systems & m_PendingSystems) == 0 || queue.empty() || batchCallback == nullptr)
    {
        if (completion != nullptr)
            completion(userData);
        return;
    }

    CollectJobRecord* record = NUVEX_NEW(CollectJobRecord, kMemTempJobAlloc)();
    record->systems = systems;
    record->queue = queue.data();
    record->jobCount = SplitQueueIntoRanges(queue.size(), record->ranges);
    record->batchCallback = batchCallback;
    record->userData = userData;
    record->hasChangedSystems = m_HasChangedSystems;

    // A job waits for the jobs still working on its blocks.
    dynamic_array<TransformJobFence> fences(kMemTempAlloc);
    TransformJobFence jobFences[kMaxCollectJobs];
    for (uint32_t j = 0; j < record->jobCount; ++j)
    {
        const BlockRange& range = record->ranges[j];
        fences.resize_uninitialized(range.size);
        const uint32_t fenceCount = CollectDistinctFences(queue.data() + range.start, range.size, fences.data());
        TransformJobFence dependency;
        if (fenceCount == 1)
            dependency = fences[0];
        else if (fenceCount > 1)
            CombineTransformJobFences(dependency, fences.data(), fenceCount);
        record->args[j] = CollectJobArgs{record, j};
        ScheduleTransformJobDepends(jobFences[j], &CollectJob, &record->args[j], dependency);
    }
    KickTransformJobs();
    m_PendingSystems &= ~systems;
    for (uint32_t j = 0; j < record->jobCount; ++j)
        SyncTransformJobFence(jobFences[j]);

    // Close the gaps: each range kept its blocks at its front.
    size_t write = 0;
    for (uint32_t j = 0; j < record->jobCount; ++j)
    {
        const BlockRange& range = record->ranges[j];
        for (uint32_t k = 0; k < record->keptCounts[j]; ++k)
            queue[write++] = queue[range.start + k];
    }
    queue.resize_uninitialized(write);
    for (size_t i = 0; i < write; ++i)
        queue[i]->dispatchQueueIndex = static_cast<int32_t>(i);

    if (completion != nullptr)
        completion(userData);
    NUVEX_DELETE(record, kMemTempJobAlloc);
}

size_t TransformChangeDispatch::GetChangedTransformsCapacity(uint64_t systems)
{
    if ((systems & m_PendingSystems) == 0 || m_Impl->queue.empty())
        return 0;
    size_t capacity = 0;
    for (TransformHierarchy* h : m_Impl->queue)
    {
        if ((h->combinedInterest & systems) == 0)
            continue;
        SyncTransformHierarchyFence(*h);
        if ((h->combinedChanged & systems) != 0)
            capacity += h->deepChildCounts[0];
    }
    return capacity;
}

size_t TransformChangeDispatch::GetChangedTransforms(int32_t handle, dynamic_array<TransformAccess, alignof(TransformAccess)>& out)
{
    out.resize_uninitialized(0);
    const uint64_t bit = GetSystemBit(handle);
    if (bit == 0)
    {
        ReportUnregisteredHandle("GetChangedTransforms", handle);
        return 0;
    }
    const size_t bound = GetChangedTransformsCapacity(bit);
    if (bound == 0)
        return 0;
    out.resize_uninitialized(bound);
    ChangedTransformsOutput output;
    output.accesses = out.data();
    output.systems = nullptr;
    output.capacity = bound;
    CollectChanges(bit, &AppendChangedTransforms, &output, nullptr);
    const size_t count = std::min(output.count.load(), bound);
    out.resize_uninitialized(count);
    return count;
}

size_t TransformChangeDispatch::GetChangedTransformsAndMasks(uint64_t systems,
                                                             dynamic_array<TransformAccess, alignof(TransformAccess)>& out,
                                                             dynamic_array<uint64_t, alignof(uint64_t)>& outSystems)
{
    out.resize_uninitialized(0);
    outSystems.resize_uninitialized(0);
    const size_t bound = GetChangedTransformsCapacity(systems);
    if (bound == 0)
        return 0;
    out.resize_uninitialized(bound);
    outSystems.resize_uninitialized(bound);
    ChangedTransformsOutput output;
    output.accesses = out.data();
    output.systems = outSystems.data();
    output.capacity = bound;
    CollectChanges(systems, &AppendChangedTransforms, &output, nullptr);
    const size_t count = std::min(output.count.load(), bound);
    out.resize_uninitialized(count);
    outSystems.resize_uninitialized(count);
    return count;
}

bool TransformChangeDispatch::ClearChanged(uint64_t systems)
{
    std::atomic<uint32_t> batches{0};
    CollectChanges(systems, &CountBatches, &batches, nullptr);
    return batches.load() != 0;
}

void TransformChangeDispatch::OnComponentAdded(TransformHierarchy& h, uint32_t index, const NativeTypeRecord* type)
{
    if (type == nullptr)
        return;
    auto it = m_Impl->typeInterest.find(static_cast<int32_t>(type->runtimeTypeIndex));
    if (it == m_Impl->typeInterest.end())
        return;
    h.interestedSystems[index] |= it->second;
    h.combinedInterest |= it->second;
}

void TransformChangeDispatch::OnComponentRemoved(TransformHierarchy& h, uint32_t index, const NativeTypeRecord* type)
{
    if (type == nullptr)
        return;
    if (m_Impl->typeInterest.find(static_cast<int32_t>(type->runtimeTypeIndex)) == m_Impl->typeInterest.end())
        return;
    RecomputeTypeInterest(h, index);
}

void TransformChangeDispatch::RecomputeTypeInterest(TransformHierarchy& h, uint32_t index)
{
    auto interestOf = [this](RuntimeTypeIndex typeIndex) -> uint64_t {
        auto it = m_Impl->typeInterest.find(static_cast<int32_t>(typeIndex));
        return it != m_Impl->typeInterest.end() ? it->second : 0;
    };
    uint64_t interest = h.interestedSystems[index] & ~m_TypeInterestSystems;
    const Transform* transform = h.transforms[index];
    if (transform != nullptr)
    {
        interest |= interestOf(transform->GetType()->runtimeTypeIndex);
        if (const GameObject* go = transform->GetGameObjectPtr())
        {
            for (int32_t i = 0; i < go->GetComponentCount(); ++i)
            {
                const GameObject::ComponentPair& pair = go->GetComponentPairAtIndex(i);
                if (pair.component == nullptr || IsDerivedFromTypeIndex(pair.typeIndex, TypeOf<Transform>()))
                    continue;
                interest |= interestOf(pair.typeIndex);
            }
        }
    }
    h.interestedSystems[index] = interest;
    h.changedSystems[index] &= interest;
    h.combinedInterest |= interest;
}

uint32_t CollectDistinctFences(TransformHierarchy* const* hierarchies, size_t count, TransformJobFence* out)
{
    uint32_t written = 0;
    for (size_t i = 0; i < count; ++i)
    {
        TransformJobFence& fence = hierarchies[i]->fence;
        if (!fence.IsEmpty() && (written == 0 || out[written - 1] != fence))
            out[written++] = fence;
        fence.Clear();
    }
    return written;
}

void SortTransformAccessIndices(const TransformAccess* accesses, uint32_t* indices, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        indices[i] = static_cast<uint32_t>(i);
    std::sort(indices, indices + count, [accesses](uint32_t a, uint32_t b) {
        const TransformAccess& x = accesses[a];
        const TransformAccess& y = accesses[b];
        if (x.hierarchy != y.hierarchy)
            return std::less<const TransformHierarchy*>()(x.hierarchy, y.hierarchy);
        return x.index < y.index;
    });
}

void ApplyTransformAccessPermutation(const uint32_t* indices, TransformAccess* accesses, size_t count)
{
    dynamic_array<TransformAccess> copy(kMemTempAlloc);
    copy.assign(accesses, accesses + count);
    for (size_t k = 0; k < count; ++k)
        accesses[k] = copy[indices[k]];
}
