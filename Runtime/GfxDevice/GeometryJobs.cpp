#include "Runtime/GfxDevice/GeometryJobs.h"

#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Graphics/SharedMeshData.h"
#include "Runtime/Jobs/JobBatchScheduler.h"
#include "Runtime/Jobs/JobSystem.h"

namespace
{
// A scheduling call collects its jobs in one batch that starts them together
// when the call returns, or earlier once this many are waiting.
constexpr int kGeometryJobBatchSize = 64;
constexpr size_t kInitialSlotCount = 128;

uint32_t GreatestCommonDivisor(uint32_t a, uint32_t b)
{
    while (b != 0)
    {
        const uint32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Least common multiple of the non-zero values seen so far (0 for none).
uint32_t LeastCommonMultiple(uint32_t a, uint32_t b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a / GreatestCommonDivisor(a, b) * b;
}

size_t RoundUp(size_t value, uint32_t multiple)
{
    return multiple == 0 ? value : (value + multiple - 1) / multiple * multiple;
}
} // namespace

void UploadBufferFromTempMemory(const GeometryUploadTarget* target, GfxDevice& device, const void* memory,
                                size_t bytes, size_t offset)
{
    if (memory == nullptr || bytes == 0 || target == nullptr || target->buffer == nullptr || target->elementSize == 0)
        return;
    const size_t bufferSize = target->buffer->GetBufferSize();
    if (offset >= bufferSize || offset % target->elementSize != 0)
        return;
    size_t count = bytes;
    if (count > bufferSize - offset)
        count = bufferSize - offset;
    count -= count % target->elementSize;
    if (count == 0)
        return;
    device.UpdateBuffer(target->buffer, memory, count, offset);
}

GeometryJobTasks::GeometryJobTasks()
    : m_Slots(kMemGfxDevice)
    , m_DeferredMeshReleases(kMemGfxDevice)
{
}

GeometryJobTasks::~GeometryJobTasks()
{
    for (Slot& slot : m_Slots)
    {
        if (slot.tempMemory != nullptr)
            NUVEX_FREE(kMemTempJobAlloc, slot.tempMemory);
    }
    for (SharedMeshData* data : m_DeferredMeshReleases)
        data->Release();
}

void GeometryJobTasks::EnsureSlots(size_t count)
{
    if (m_Slots.size() >= count)
        return;
    const size_t old = m_Slots.size();
    m_Slots.resize_uninitialized(count);
    std::memset(static_cast<void*>(m_Slots.data() + old), 0, (count - old) * sizeof(Slot));
}

GeometryJobTasks::Slot& GeometryJobTasks::SlotForNewJob(GfxDevice& device, uint32_t jobHandle)
{
    const size_t index = jobHandle & kGeometryJobSlotMask;
    EnsureSlots(index + 1);
    // A slot whose earlier job was never synced is finished first, so its
    // buffers are unmapped and its memory freed before the slot is reused.
    Slot& slot = m_Slots[index];
    SyncSlot(device, slot);
    return slot;
}

void GeometryJobTasks::ScheduleToBuffers(GfxDevice& device, GeometryJobFunc function, const GeometryBufferJobDesc* jobs,
                                         int count)
{
    Mutex::AutoLock lock(m_Mutex);
    JobBatchScheduler batch(0, kGeometryJobBatchSize);
    EnsureSlots(kInitialSlotCount);
    for (int i = 0; i < count; ++i)
    {
        const GeometryBufferJobDesc& desc = jobs[i];
        Slot& slot = SlotForNewJob(device, desc.jobHandle);
        GeometryJobData& data = *desc.jobData;

        void* vertices = nullptr;
        if (desc.vertexBuffer != nullptr)
        {
            vertices = device.BeginBufferWrite(desc.vertexBuffer, desc.vertexOffset, desc.vertexBytes);
            if (vertices != nullptr)
            {
                slot.vertexBuffer = desc.vertexBuffer;
                slot.vertexBytes = static_cast<int32_t>(desc.vertexBytes);
            }
        }
        data.vertexData = vertices;
        data.vertexBytes = desc.vertexBytes;

        void* indices = nullptr;
        if (desc.indexBuffer != nullptr)
        {
            indices = device.BeginBufferWrite(desc.indexBuffer, desc.indexOffset, desc.indexBytes);
            if (indices != nullptr)
            {
                slot.indexBuffer = desc.indexBuffer;
                slot.indexBytes = static_cast<int32_t>(desc.indexBytes);
            }
        }
        data.indexData = indices;
        data.indexBytes = desc.indexBytes;

        batch.ScheduleJobDepends(slot.fence, function, desc.jobData, JobCompletionFence());
    }
}

void GeometryJobTasks::ScheduleWithMemory(GfxDevice& device, GeometryJobFunc function,
                                          GeometryJobScheduledFunc scheduled, const GeometryMemoryJobDesc* jobs,
                                          int count)
{
    Mutex::AutoLock lock(m_Mutex);
    JobBatchScheduler batch(0, kGeometryJobBatchSize);
    EnsureSlots(kInitialSlotCount);
    for (int i = 0; i < count; ++i)
    {
        const GeometryMemoryJobDesc& desc = jobs[i];
        Slot& slot = SlotForNewJob(device, desc.jobHandle);
        if (desc.uploadTarget != nullptr)
        {
            void* memory = desc.tempBytes != 0 ? NUVEX_MALLOC(kMemTempJobAlloc, desc.tempBytes) : nullptr;
            if (memory != nullptr)
            {
                slot.uploadTarget = desc.uploadTarget;
                slot.tempMemory = memory;
                slot.tempBytes = desc.tempBytes;
            }
            desc.jobData->vertexData = memory;
            desc.jobData->vertexBytes = memory != nullptr ? desc.tempBytes : 0;
        }
        batch.ScheduleJobDepends(slot.fence, function, desc.jobData, JobCompletionFence());
        if (scheduled != nullptr)
            scheduled(slot.fence, desc.jobData);
    }
}

void GeometryJobTasks::ScheduleDynamicVBO(GfxDevice& device, DynamicVBOGeometryJobFunc function,
                                          DynamicVBOGeometryJobsDoneFunc done, GeometryJobScheduledFunc scheduled,
                                          DynamicVBOGeometryJobData* jobs, int count, GfxPrimitiveType topology,
                                          DynamicVBOChunkHandle& outChunk)
{
    Mutex::AutoLock lock(m_Mutex);
    FinishSharedChunk(device);
    outChunk = DynamicVBOChunkHandle();

    // Lay the jobs out one after the other, each starting on a multiple of
    // its own stride; the chunk's stride is a multiple of every job's, so
    // each job's start is a whole number of its own elements.
    size_t vertexEnd = 0;
    size_t indexEnd = 0;
    uint32_t vertexStride = 0;
    uint32_t indexStride = 0;
    dynamic_array<size_t> offsets(kMemTempAlloc);
    offsets.resize_uninitialized(static_cast<size_t>(count) * 2);
    for (int i = 0; i < count; ++i)
    {
        const DynamicVBOGeometryJobData& job = jobs[i];
        vertexEnd = RoundUp(vertexEnd, job.vertexStride);
        indexEnd = RoundUp(indexEnd, job.indexStride);
        offsets[i * 2] = vertexEnd;
        offsets[i * 2 + 1] = indexEnd;
        vertexEnd += static_cast<size_t>(job.vertexStride) * job.vertexCount;
        indexEnd += static_cast<size_t>(job.indexStride) * job.indexCount;
        vertexStride = LeastCommonMultiple(vertexStride, job.vertexStride);
        indexStride = LeastCommonMultiple(indexStride, job.indexStride);
    }
    const uint32_t chunkVertices = vertexStride != 0 ? static_cast<uint32_t>(RoundUp(vertexEnd, vertexStride) / vertexStride) : 0;
    const uint32_t chunkIndices = indexStride != 0 ? static_cast<uint32_t>(RoundUp(indexEnd, indexStride) / indexStride) : 0;

    DynamicVBOChunkHandle chunk;
    if (chunkVertices != 0 || chunkIndices != 0)
    {
        if (!device.GetDynamicVBO().GetChunk(vertexStride, chunkVertices, indexStride, chunkIndices, topology, chunk))
            chunk = DynamicVBOChunkHandle();
    }

    for (int i = 0; i < count; ++i)
    {
        DynamicVBOGeometryJobData& job = jobs[i];
        const size_t vertexOffset = offsets[i * 2];
        const size_t indexOffset = offsets[i * 2 + 1];
        const bool hasVertices = job.vertexStride != 0 && job.vertexCount != 0;
        const bool hasIndices = job.indexStride != 0 && job.indexCount != 0;
        job.vertexData = chunk.IsValid() && hasVertices && chunk.vertexData != nullptr
                             ? static_cast<uint8_t*>(chunk.vertexData) + vertexOffset : nullptr;
        job.indexData = chunk.IsValid() && hasIndices && chunk.indexData != nullptr
                            ? static_cast<uint8_t*>(chunk.indexData) + indexOffset : nullptr;
        job.range = DrawBuffersRange();
        job.range.topology = topology;
        job.range.firstIndexByte = static_cast<uint32_t>(indexOffset);
        job.range.indexCount = job.indexCount;
        job.range.baseVertex = job.vertexStride != 0 ? static_cast<uint32_t>(vertexOffset / job.vertexStride) : 0;
        job.range.firstVertex = job.range.baseVertex;
        job.range.vertexCount = job.vertexCount;
    }

    JobCompletionFence fence;
    ScheduleJobForEach(fence, function, jobs, count, done);
    // The fence is kept even without a chunk, so that finishing waits for
    // every job that may still read its callers' data.
    m_SharedChunk.fence = fence;
    m_SharedChunk.serial = m_LastFinishedSerial + 1;
    if (chunk.IsValid())
    {
        m_SharedChunk.chunk = chunk;
        m_SharedChunk.vertexCount = chunkVertices;
        m_SharedChunk.indexCount = chunkIndices;
        outChunk = chunk;
    }
    if (scheduled != nullptr)
        scheduled(fence, jobs);
}

void GeometryJobTasks::SyncSlot(GfxDevice& device, Slot& slot)
{
    if (slot.fence.HasGroup())
        SyncFence(slot.fence);
    if (slot.vertexBuffer != nullptr || slot.indexBuffer != nullptr)
    {
        if (slot.vertexBuffer != nullptr)
            device.EndBufferWrite(slot.vertexBuffer, static_cast<size_t>(slot.vertexBytes));
        if (slot.indexBuffer != nullptr)
            device.EndBufferWrite(slot.indexBuffer, static_cast<size_t>(slot.indexBytes));
        slot.vertexBuffer = nullptr;
        slot.indexBuffer = nullptr;
        slot.vertexBytes = 0;
        slot.indexBytes = 0;
    }
    if (slot.uploadTarget != nullptr)
    {
        UploadBufferFromTempMemory(slot.uploadTarget, device, slot.tempMemory, slot.tempBytes, 0);
        NUVEX_FREE(kMemTempJobAlloc, slot.tempMemory);
        slot.uploadTarget = nullptr;
        slot.tempMemory = nullptr;
        slot.tempBytes = 0;
    }
}

void GeometryJobTasks::Sync(GfxDevice& device, uint32_t jobHandle)
{
    Mutex::AutoLock lock(m_Mutex);
    const size_t index = jobHandle & kGeometryJobSlotMask;
    if (index < m_Slots.size())
        SyncSlot(device, m_Slots[index]);
}

void GeometryJobTasks::SyncAll(GfxDevice& device)
{
    Mutex::AutoLock lock(m_Mutex);
    for (Slot& slot : m_Slots)
        SyncSlot(device, slot);
    FinishSharedChunk(device);
}

void GeometryJobTasks::FinishSharedChunk(GfxDevice& device)
{
    if (m_SharedChunk.serial == m_LastFinishedSerial)
        return;
    SyncFence(m_SharedChunk.fence);
    if (m_SharedChunk.chunk.IsValid())
        device.GetDynamicVBO().ReleaseChunk(m_SharedChunk.chunk, m_SharedChunk.vertexCount, m_SharedChunk.indexCount);
    m_LastFinishedSerial = m_SharedChunk.serial;
    m_SharedChunk = SharedChunk();
    m_SharedChunk.serial = m_LastFinishedSerial;

    // The jobs are done: mesh data they read may go now.
    for (SharedMeshData* data : m_DeferredMeshReleases)
        data->Release();
    m_DeferredMeshReleases.clear();
}

bool GeometryJobTasks::DeferMeshRelease(SharedMeshData* data)
{
    Mutex::AutoLock lock(m_Mutex);
    if (m_SharedChunk.serial == m_LastFinishedSerial)
        return false;
    m_DeferredMeshReleases.push_back(data);
    return true;
}
