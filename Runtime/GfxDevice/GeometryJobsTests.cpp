#include "Runtime/GfxDevice/GeometryJobs.h"

#include <atomic>
#include <string>
#include <cstring>
#include <vector>
#include <gtest/gtest.h>
#include "Runtime/GfxDevice/RecordingGfxDevice.h"
#include "Runtime/Graphics/SharedMeshData.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Jobs/JobTestHelpers.h"
#include "Runtime/Threads/PlatformSemaphore.h"

namespace
{
// A renderer's job record: the device fills the head.
struct TestJob
{
    GeometryJobData geometry;
    uint8_t value = 0;
    std::atomic<int> runs{0};
    void* seenVertices = reinterpret_cast<void*>(1);
    void* seenIndices = reinterpret_cast<void*>(1);
};

// Fills whatever region the job was given with its value.
void FillJob(void* data)
{
    TestJob& job = *reinterpret_cast<TestJob*>(static_cast<GeometryJobData*>(data));
    job.seenVertices = job.geometry.vertexData;
    job.seenIndices = job.geometry.indexData;
    if (job.geometry.vertexData != nullptr)
        std::memset(job.geometry.vertexData, job.value, job.geometry.vertexBytes);
    if (job.geometry.indexData != nullptr)
        std::memset(job.geometry.indexData, job.value + 1, job.geometry.indexBytes);
    job.runs.fetch_add(1);
}

class GeometryJobs : public testing::Test
{
protected:
    static void SetUpTestSuite() { JobQueueInit("Nuvex Job System", "Worker Thread", 2); }
    static void TearDownTestSuite()
    {
        StopJobSystem();
        DestroyJobSystem();
    }

    std::vector<uint8_t> Bytes(const RecordingGfxBuffer* buffer, size_t offset, size_t count)
    {
        return std::vector<uint8_t>(buffer->contents.begin() + offset, buffer->contents.begin() + offset + count);
    }

    RecordingGfxDevice m_Device;
};

TEST_F(GeometryJobs, BufferJobsWriteMappedRegionsThatSyncEnds)
{
    RecordingGfxBuffer* vertices = m_Device.CreateBuffer(64);
    RecordingGfxBuffer* indices = m_Device.CreateBuffer(32);
    RecordingGfxBuffer* more = m_Device.CreateBuffer(64);
    TestJob jobs[2];
    jobs[0].value = 10;
    jobs[1].value = 20;
    GeometryBufferJobDesc descs[2];
    descs[0] = {5, &jobs[0].geometry, vertices, 16, 32, indices, 0, 8};
    // The handle's bits above the slot number are not part of it.
    descs[1] = {(1u << 24) | 6u, &jobs[1].geometry, more, 48, 16, nullptr, 0, 0};
    m_Device.ScheduleGeometryJobsToBuffers(&FillJob, descs, 2);

    m_Device.SyncGeometryJob(5);
    EXPECT_EQ(jobs[0].runs.load(), 1);
    EXPECT_EQ(Bytes(vertices, 16, 32), std::vector<uint8_t>(32, 10));
    EXPECT_EQ(Bytes(indices, 0, 8), std::vector<uint8_t>(8, 11));
    EXPECT_EQ(Bytes(more, 48, 16), std::vector<uint8_t>(16, 0)) << "job 6 is not finished yet";

    m_Device.SyncGeometryJob(6);
    EXPECT_EQ(Bytes(more, 48, 16), std::vector<uint8_t>(16, 20));
    EXPECT_EQ(jobs[1].seenIndices, nullptr) << "no index buffer, no index region";

    const auto& writes = m_Device.GetBufferWrites();
    ASSERT_EQ(writes.size(), 3u);
    for (const auto& write : writes)
    {
        EXPECT_TRUE(write.ended);
        EXPECT_EQ(write.bytesWritten, write.bytes);
    }
    m_Device.SyncGeometryJob(5);
    m_Device.SyncGeometryJob(1000);
    EXPECT_EQ(m_Device.GetBufferWrites().size(), 3u) << "a synced or unknown job has nothing left to end";
}

// Tells the test it ran, with the name of its thread, and fills its region.
struct WorkerJob
{
    GeometryJobData geometry;
    uint8_t value = 0;
    PlatformSemaphore* ran = nullptr;
    std::string thread;
};

void FillOnWorker(void* data)
{
    WorkerJob& job = *reinterpret_cast<WorkerJob*>(static_cast<GeometryJobData*>(data));
    job.thread = jobtest::CurrentThreadName();
    if (job.geometry.vertexData != nullptr)
        std::memset(job.geometry.vertexData, job.value, job.geometry.vertexBytes);
    job.ran->Signal();
}

TEST_F(GeometryJobs, JobsFillTheirBuffersOnWorkerThreads)
{
    PlatformSemaphore ran;
    ran.Create();
    constexpr int kJobs = 4;
    WorkerJob jobs[kJobs];
    GeometryBufferJobDesc descs[kJobs];
    RecordingGfxBuffer* buffers[kJobs];
    for (int i = 0; i < kJobs; ++i)
    {
        buffers[i] = m_Device.CreateBuffer(16);
        jobs[i].value = static_cast<uint8_t>(i + 1);
        jobs[i].ran = &ran;
        descs[i] = {static_cast<uint32_t>(i), &jobs[i].geometry, buffers[i], 0, 16, nullptr, 0, 0};
    }
    m_Device.ScheduleGeometryJobsToBuffers(&FillOnWorker, descs, kJobs);
    // Waiting on the semaphore (not on the fences) this thread runs none of
    // the jobs itself: the workers do.
    for (int i = 0; i < kJobs; ++i)
        ran.WaitForSignal();
    m_Device.SyncAllGeometryJobs();
    for (int i = 0; i < kJobs; ++i)
    {
        EXPECT_EQ(jobs[i].thread, "Worker Thread") << i;
        EXPECT_EQ(Bytes(buffers[i], 0, 16), std::vector<uint8_t>(16, static_cast<uint8_t>(i + 1))) << i;
    }
}

TEST_F(GeometryJobs, UnmappableRegionsGiveTheJobNull)
{
    RecordingGfxBuffer* buffer = m_Device.CreateBuffer(16);
    TestJob past;
    TestJob refused;
    TestJob first;
    TestJob busy;
    GeometryBufferJobDesc descs[4];
    descs[0] = {1, &past.geometry, buffer, 8, 16, nullptr, 0, 0};
    descs[1] = {2, &refused.geometry, nullptr, 0, 0, buffer, 0, 4};
    // One open write per buffer: a second region of a mapped buffer waits
    // for the first to end.
    RecordingGfxBuffer* shared = m_Device.CreateBuffer(16);
    descs[2] = {3, &first.geometry, shared, 0, 8, nullptr, 0, 0};
    descs[3] = {4, &busy.geometry, shared, 8, 8, nullptr, 0, 0};
    m_Device.ScheduleGeometryJobsToBuffers(&FillJob, descs + 2, 2);
    m_Device.SyncAllGeometryJobs();
    EXPECT_NE(first.seenVertices, nullptr);
    EXPECT_EQ(busy.seenVertices, nullptr);
    m_Device.ClearRecording();

    m_Device.ScheduleGeometryJobsToBuffers(&FillJob, descs, 1);
    m_Device.SetBufferWritesFail(true);
    m_Device.ScheduleGeometryJobsToBuffers(&FillJob, descs + 1, 1);
    m_Device.SyncAllGeometryJobs();

    EXPECT_EQ(past.runs.load(), 1);
    EXPECT_EQ(past.seenVertices, nullptr);
    EXPECT_EQ(refused.seenIndices, nullptr);
    EXPECT_EQ(Bytes(buffer, 0, 16), std::vector<uint8_t>(16, 0));
    for (const auto& write : m_Device.GetBufferWrites())
        EXPECT_FALSE(write.ended) << "nothing was mapped, so nothing is ended";
}

TEST_F(GeometryJobs, ReusingAnUnsyncedSlotFinishesItsEarlierJob)
{
    RecordingGfxBuffer* buffer = m_Device.CreateBuffer(16);
    TestJob first;
    first.value = 1;
    TestJob second;
    second.value = 2;
    GeometryBufferJobDesc desc = {3, &first.geometry, buffer, 0, 8, nullptr, 0, 0};
    m_Device.ScheduleGeometryJobsToBuffers(&FillJob, &desc, 1);
    desc = {3, &second.geometry, buffer, 8, 8, nullptr, 0, 0};
    m_Device.ScheduleGeometryJobsToBuffers(&FillJob, &desc, 1);
    m_Device.SyncGeometryJob(3);

    const std::vector<RecordingGfxDevice::CallKind> expected = {
        RecordingGfxDevice::kCallBeginBufferWrite, RecordingGfxDevice::kCallEndBufferWrite,
        RecordingGfxDevice::kCallBeginBufferWrite, RecordingGfxDevice::kCallEndBufferWrite};
    EXPECT_EQ(m_Device.GetCalls(), expected);
    EXPECT_EQ(Bytes(buffer, 0, 16), (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}));
}

struct ScheduledLog
{
    std::vector<void*> jobData;
};
ScheduledLog* s_Scheduled = nullptr;
void NoteScheduled(const JobCompletionFence&, void* jobData)
{
    s_Scheduled->jobData.push_back(jobData);
}

TEST_F(GeometryJobs, MemoryJobsAreUploadedToTheirTargetWhenSynced)
{
    RecordingGfxBuffer* buffer = m_Device.CreateBuffer(64);
    GeometryUploadTarget target{buffer, 4};
    TestJob withTarget;
    withTarget.value = 9;
    TestJob withoutTarget;
    int sentinel = 0;
    withoutTarget.geometry.vertexData = &sentinel;
    withoutTarget.geometry.vertexBytes = 0;
    GeometryMemoryJobDesc descs[2] = {{7, &withTarget.geometry, &target, 10}, {8, &withoutTarget.geometry, nullptr, 10}};
    ScheduledLog log;
    s_Scheduled = &log;
    m_Device.ScheduleGeometryJobs(&FillJob, &NoteScheduled, descs, 2);
    s_Scheduled = nullptr;
    EXPECT_EQ(log.jobData, (std::vector<void*>{&withTarget.geometry, &withoutTarget.geometry}));

    m_Device.SyncAllGeometryJobs();
    EXPECT_EQ(withTarget.geometry.vertexBytes, 10u);
    EXPECT_NE(withTarget.seenVertices, nullptr);
    EXPECT_EQ(withoutTarget.seenVertices, &sentinel) << "without a target the record is left alone";
    ASSERT_EQ(m_Device.GetBufferUpdates().size(), 1u);
    EXPECT_EQ(m_Device.GetBufferUpdates()[0].bytes, std::vector<uint8_t>(8, 9)) << "two whole elements of the ten bytes";
    EXPECT_EQ(Bytes(buffer, 0, 12), (std::vector<uint8_t>{9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0, 0}));
}

TEST(UploadBufferFromTempMemory, ClipsToTheBufferAndWholeElements)
{
    struct Case
    {
        const char* what;
        size_t bytes;
        size_t offset;
        uint32_t elementSize;
        bool memory;
        bool buffer;
        size_t uploaded; // 0: nothing
    };
    const Case cases[] = {
        {"whole buffer", 32, 0, 4, true, true, 32},
        {"partial element", 10, 0, 4, true, true, 8},
        {"at an offset", 8, 8, 4, true, true, 8},
        {"clipped at the end", 32, 24, 4, true, true, 8},
        {"less than an element", 3, 0, 4, true, true, 0},
        {"offset at the end", 4, 32, 4, true, true, 0},
        {"offset past the end", 4, 40, 4, true, true, 0},
        {"offset between elements", 4, 2, 4, true, true, 0},
        {"element size 0", 4, 0, 0, true, true, 0},
        {"no memory", 4, 0, 4, false, true, 0},
        {"no buffer", 4, 0, 4, true, false, 0},
        {"no bytes", 0, 0, 4, true, true, 0},
    };
    for (const Case& c : cases)
    {
        RecordingGfxDevice device;
        RecordingGfxBuffer* buffer = device.CreateBuffer(32);
        GeometryUploadTarget target{c.buffer ? buffer : nullptr, c.elementSize};
        std::vector<uint8_t> memory(64, 5);
        UploadBufferFromTempMemory(&target, device, c.memory ? memory.data() : nullptr, c.bytes, c.offset);
        if (c.uploaded == 0)
        {
            EXPECT_TRUE(device.GetBufferUpdates().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(device.GetBufferUpdates().size(), 1u) << c.what;
        EXPECT_EQ(device.GetBufferUpdates()[0].bytes.size(), c.uploaded) << c.what;
        EXPECT_EQ(device.GetBufferUpdates()[0].offset, c.offset) << c.what;
    }
    RecordingGfxDevice device;
    uint8_t memory[4] = {};
    UploadBufferFromTempMemory(nullptr, device, memory, 4, 0);
    EXPECT_TRUE(device.GetBufferUpdates().empty());
}

// Dynamic-buffer jobs: each writes its value into its vertices and indices.
struct ChunkJob
{
    uint8_t value;
};
std::atomic<int> s_DoneCalls{0};

void FillChunkJob(void* records, unsigned index)
{
    DynamicVBOGeometryJobData& record = static_cast<DynamicVBOGeometryJobData*>(records)[index];
    const uint8_t value = static_cast<ChunkJob*>(record.jobData)->value;
    if (record.vertexData != nullptr)
        std::memset(record.vertexData, value, static_cast<size_t>(record.vertexStride) * record.vertexCount);
    if (record.indexData != nullptr)
        std::memset(record.indexData, value, static_cast<size_t>(record.indexStride) * record.indexCount);
}
void CountDone(void*)
{
    s_DoneCalls.fetch_add(1);
}

class DynamicVBOGeometryJobs : public GeometryJobs
{
protected:
    DynamicVBOGeometryJobs()
    {
        s_DoneCalls = 0;
        m_Values[0].value = 0xA;
        m_Values[1].value = 0xB;
        m_Values[2].value = 0xC;
        // 3 vertices of 12 bytes and 5 indices; 2 vertices of 8 bytes, no
        // indices; 1 vertex of 12 bytes and 2 indices.
        m_Jobs[0] = Job(0, 12, 3, 2, 5);
        m_Jobs[1] = Job(1, 8, 2, 0, 0);
        m_Jobs[2] = Job(2, 12, 1, 2, 2);
    }
    DynamicVBOGeometryJobData Job(int value, uint32_t vertexStride, uint32_t vertexCount, uint32_t indexStride,
                                  uint32_t indexCount)
    {
        DynamicVBOGeometryJobData job;
        job.jobData = &m_Values[value];
        job.vertexStride = vertexStride;
        job.vertexCount = vertexCount;
        job.indexStride = indexStride;
        job.indexCount = indexCount;
        return job;
    }

    ChunkJob m_Values[3];
    DynamicVBOGeometryJobData m_Jobs[3];
};

TEST_F(DynamicVBOGeometryJobs, JobsShareOneChunkLaidOutByTheirStrides)
{
    DynamicVBOChunkHandle chunk;
    ScheduledLog log;
    s_Scheduled = &log;
    m_Device.ScheduleDynamicVBOGeometryJobs(&FillChunkJob, &CountDone, &NoteScheduled, m_Jobs, 3, kPrimitiveTriangles, chunk);
    s_Scheduled = nullptr;
    EXPECT_EQ(log.jobData, (std::vector<void*>{m_Jobs}));
    ASSERT_TRUE(chunk.IsValid());

    // Vertices: job 0 at 0-36; job 1 at 40 (a multiple of 8) to 56; job 2 at
    // 60 (a multiple of 12) to 72. The chunk's stride is lcm(12, 8) = 24.
    const auto& chunks = m_Device.GetRecordingVBO().GetChunks();
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].vertexStride, 24u);
    EXPECT_EQ(chunks[0].vertexCapacity, 3u);
    EXPECT_EQ(chunks[0].indexStride, 2u);
    EXPECT_EQ(chunks[0].indexCapacity, 7u);
    uint8_t* base = static_cast<uint8_t*>(chunk.vertexData);
    uint8_t* indexBase = static_cast<uint8_t*>(chunk.indexData);
    EXPECT_EQ(m_Jobs[0].vertexData, base);
    EXPECT_EQ(m_Jobs[1].vertexData, base + 40);
    EXPECT_EQ(m_Jobs[2].vertexData, base + 60);
    EXPECT_EQ(m_Jobs[0].indexData, indexBase);
    EXPECT_EQ(m_Jobs[1].indexData, nullptr);
    EXPECT_EQ(m_Jobs[2].indexData, indexBase + 10);
    EXPECT_EQ(m_Jobs[1].range.baseVertex, 5u);
    EXPECT_EQ(m_Jobs[2].range.baseVertex, 5u);
    EXPECT_EQ(m_Jobs[2].range.firstIndexByte, 10u);
    EXPECT_EQ(m_Jobs[2].range.indexCount, 2u);
    EXPECT_EQ(m_Jobs[2].range.topology, kPrimitiveTriangles);

    EXPECT_FALSE(chunks[0].released);
    m_Device.SyncAllGeometryJobs();
    EXPECT_TRUE(chunks[0].released);
    EXPECT_EQ(chunks[0].verticesWritten, 3u);
    EXPECT_EQ(chunks[0].indicesWritten, 7u);
    EXPECT_EQ(s_DoneCalls.load(), 1);
    std::vector<uint8_t> expected(72, 0);
    std::memset(expected.data(), 0xA, 36);
    std::memset(expected.data() + 40, 0xB, 16);
    std::memset(expected.data() + 60, 0xC, 12);
    EXPECT_EQ(chunks[0].vertices, expected);
}

TEST_F(DynamicVBOGeometryJobs, ARefusedChunkLeavesTheJobsNothingToWrite)
{
    m_Device.GetRecordingVBO().SetChunksAvailable(0);
    DynamicVBOChunkHandle chunk;
    m_Device.ScheduleDynamicVBOGeometryJobs(&FillChunkJob, &CountDone, nullptr, m_Jobs, 3, kPrimitiveTriangles, chunk);
    m_Device.SyncAllGeometryJobs();
    EXPECT_FALSE(chunk.IsValid());
    for (const DynamicVBOGeometryJobData& job : m_Jobs)
    {
        EXPECT_EQ(job.vertexData, nullptr);
        EXPECT_EQ(job.indexData, nullptr);
    }
    EXPECT_EQ(s_DoneCalls.load(), 1) << "the jobs still run, writing nothing";
}

TEST_F(DynamicVBOGeometryJobs, TheNextCallFinishesThePreviousChunk)
{
    DynamicVBOChunkHandle first;
    DynamicVBOChunkHandle second;
    m_Device.ScheduleDynamicVBOGeometryJobs(&FillChunkJob, nullptr, nullptr, m_Jobs, 1, kPrimitiveTriangles, first);
    m_Device.ScheduleDynamicVBOGeometryJobs(&FillChunkJob, nullptr, nullptr, m_Jobs + 2, 1, kPrimitiveTriangles, second);
    const auto& chunks = m_Device.GetRecordingVBO().GetChunks();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_TRUE(chunks[0].released);
    EXPECT_EQ(chunks[0].verticesWritten, 3u);
    EXPECT_FALSE(chunks[1].released);
    m_Device.SyncAllGeometryJobs();
    EXPECT_TRUE(chunks[1].released);
    m_Device.SyncAllGeometryJobs();
    EXPECT_EQ(chunks.size(), 2u);
}

TEST_F(DynamicVBOGeometryJobs, MeshDataOutlivesTheJobsInFlight)
{
    SharedMeshData* mesh = SharedMeshData::Create(kMemTempAlloc);
    mesh->AddRef();
    m_Device.ReleaseSharedMeshData(mesh);
    EXPECT_EQ(mesh->GetRefCount(), 1) << "no jobs in flight: released at once";

    mesh->AddRef();
    DynamicVBOChunkHandle chunk;
    m_Device.ScheduleDynamicVBOGeometryJobs(&FillChunkJob, nullptr, nullptr, m_Jobs, 3, kPrimitiveTriangles, chunk);
    m_Device.ReleaseSharedMeshData(mesh);
    EXPECT_EQ(mesh->GetRefCount(), 2) << "the jobs may still read it";
    m_Device.SyncAllGeometryJobs();
    EXPECT_EQ(mesh->GetRefCount(), 1);
    mesh->Release();
}
} // namespace
