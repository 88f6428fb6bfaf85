#pragma once
// Geometry jobs: renderers that build vertex and index data on worker
// threads (particles, lines and trails, the UI canvas) schedule one job per
// renderer through the device. A job writes into a mapped region of a
// graphics buffer, into temporary memory that is uploaded to a buffer when
// the job is synced, or into its part of one dynamic-buffer chunk shared by
// the jobs of one call. The device (owner thread) waits for the jobs before
// it finishes the buffers.
//
// A job handle's low 24 bits name its slot in the device's table; the
// scheduling renderer picks its handles.
#include <cstddef>
#include <cstdint>
#include "Runtime/GfxDevice/DynamicVBO.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Jobs/JobTypes.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/DynamicArray.h"

inline constexpr uint32_t kGeometryJobSlotMask = 0x00FFFFFFu;

// The fields of a geometry job's data record that the device fills before
// the job runs (the rest of the record belongs to the renderer). A job given
// a null pointer must write nothing there.
struct GeometryJobData
{
    // Mapped vertex region (buffer jobs) or the temporary memory (memory jobs).
    void* vertexData = nullptr;
    uint32_t vertexBytes = 0;
    // Mapped index region (buffer jobs only).
    void* indexData = nullptr;
    uint32_t indexBytes = 0;
};

// A job writing into mapped regions of graphics buffers (either may be null).
struct GeometryBufferJobDesc
{
    uint32_t jobHandle = 0;
    GeometryJobData* jobData = nullptr;
    GfxBuffer* vertexBuffer = nullptr;
    uint32_t vertexOffset = 0;
    uint32_t vertexBytes = 0;
    GfxBuffer* indexBuffer = nullptr;
    uint32_t indexOffset = 0;
    uint32_t indexBytes = 0;
};

// A buffer of whole elements that a memory job's output is uploaded into.
struct GeometryUploadTarget
{
    GfxBuffer* buffer = nullptr;
    uint32_t elementSize = 0;
};

// A job writing into temporary memory; without a target the job's record is
// left alone and nothing is uploaded.
struct GeometryMemoryJobDesc
{
    uint32_t jobHandle = 0;
    GeometryJobData* jobData = nullptr;
    GeometryUploadTarget* uploadTarget = nullptr;
    uint32_t tempBytes = 0;
};

// One job of a shared dynamic-buffer chunk. The caller states the sizes; the
// device fills the pointers and the range.
struct DynamicVBOGeometryJobData
{
    void* jobData = nullptr; // the caller's own record for the job
    uint32_t vertexStride = 0;
    uint32_t vertexCount = 0;
    uint32_t indexStride = 0;
    uint32_t indexCount = 0;
    // Where the job writes; null when it has no such data or there is no chunk.
    void* vertexData = nullptr;
    void* indexData = nullptr;
    // Where the job's output sits in the chunk: its indices count from
    // range.baseVertex.
    DrawBuffersRange range;
};

// Writes `bytes` of `memory` into the target's buffer at byte `offset`,
// clipped to the buffer's end and to whole elements. Nothing happens without
// memory, bytes, buffer or element size, or for an offset at or past the end
// or not on an element boundary.
void UploadBufferFromTempMemory(const GeometryUploadTarget* target, GfxDevice& device, const void* memory,
                                size_t bytes, size_t offset);

// The device's table of geometry jobs. Owner thread of the device.
class GeometryJobTasks
{
public:
    GeometryJobTasks();
    // Frees what unsynced slots still hold; the device syncs first.
    ~GeometryJobTasks();
    GeometryJobTasks(const GeometryJobTasks&) = delete;
    GeometryJobTasks& operator=(const GeometryJobTasks&) = delete;

    void ScheduleToBuffers(GfxDevice& device, GeometryJobFunc function, const GeometryBufferJobDesc* jobs, int count);
    void ScheduleWithMemory(GfxDevice& device, GeometryJobFunc function, GeometryJobScheduledFunc scheduled,
                            const GeometryMemoryJobDesc* jobs, int count);
    void ScheduleDynamicVBO(GfxDevice& device, DynamicVBOGeometryJobFunc function, DynamicVBOGeometryJobsDoneFunc done,
                            GeometryJobScheduledFunc scheduled, DynamicVBOGeometryJobData* jobs, int count,
                            GfxPrimitiveType topology, DynamicVBOChunkHandle& outChunk);
    void Sync(GfxDevice& device, uint32_t jobHandle);
    void SyncAll(GfxDevice& device);

    // True when dynamic-buffer jobs are in flight: mesh data they may read
    // must stay alive until their chunk is finished.
    bool DeferMeshRelease(SharedMeshData* data);

    size_t GetSlotCount() const { return m_Slots.size(); }

private:
    struct Slot
    {
        GfxBuffer* vertexBuffer;
        GfxBuffer* indexBuffer;
        int32_t vertexBytes;
        int32_t indexBytes;
        JobCompletionFence fence;
        GeometryUploadTarget* uploadTarget;
        void* tempMemory;
        uint32_t tempBytes;
    };
    struct SharedChunk
    {
        DynamicVBOChunkHandle chunk;
        uint32_t vertexCount = 0;
        uint32_t indexCount = 0;
        JobCompletionFence fence;
        int32_t serial = 0;
    };

    // Grows the table (new slots zeroed) so that `count` slots exist.
    void EnsureSlots(size_t count);
    // The slot of a handle, synced first when it still holds a job.
    Slot& SlotForNewJob(GfxDevice& device, uint32_t jobHandle);
    void SyncSlot(GfxDevice& device, Slot& slot);
    void FinishSharedChunk(GfxDevice& device);

    Mutex m_Mutex;
    dynamic_array<Slot> m_Slots;
    SharedChunk m_SharedChunk;
    int32_t m_LastFinishedSerial = 0;
    dynamic_array<SharedMeshData*> m_DeferredMeshReleases;
};
