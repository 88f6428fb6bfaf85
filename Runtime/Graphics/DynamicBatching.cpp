#include "Runtime/Graphics/DynamicBatching.h"

#include <algorithm>
#include <cstring>
#include <new>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/DynamicVBO.h"
#include "Runtime/GfxDevice/GeometryJobs.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRendering.h"
#include "Runtime/Graphics/RenderNodeQueue.h"
#include "Runtime/Graphics/SharedMeshData.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Math/VertexTransformKernels.h"
#include "Runtime/Utilities/DynamicArray.h"

// Packed layout word, one byte each from the low end: stride, normal offset,
// tangent offset, copy offset, copy size, flags (bit 0 normal, bit 1 tangent).
uint64_t PackBatchedVertexLayout(const BatchedVertexLayout& layout)
{
    const uint64_t flags = (layout.hasNormal ? 1u : 0u) | (layout.hasTangent ? 2u : 0u);
    return static_cast<uint64_t>(layout.stride) | static_cast<uint64_t>(layout.normalOffset) << 8 |
           static_cast<uint64_t>(layout.tangentOffset) << 16 | static_cast<uint64_t>(layout.copyOffset) << 24 |
           static_cast<uint64_t>(layout.copySize) << 32 | flags << 40;
}

BatchedVertexLayout UnpackBatchedVertexLayout(uint64_t packed)
{
    BatchedVertexLayout layout;
    layout.stride = static_cast<uint8_t>(packed);
    layout.normalOffset = static_cast<uint8_t>(packed >> 8);
    layout.tangentOffset = static_cast<uint8_t>(packed >> 16);
    layout.copyOffset = static_cast<uint8_t>(packed >> 24);
    layout.copySize = static_cast<uint8_t>(packed >> 32);
    layout.hasNormal = ((packed >> 40) & 1u) != 0;
    layout.hasTangent = ((packed >> 40) & 2u) != 0;
    return layout;
}

bool MakeBatchedVertexLayout(const MeshChannelLayout& source, uint32_t sourceStride, ShaderChannelMask usedChannels,
                             BatchedVertexLayout& outLayout, MeshChannelLayout& outWritten)
{
    if (sourceStride == 0 || sourceStride > 255 || !source.channels[kShaderChannelVertex].IsValid())
        return false;
    BatchedVertexLayout layout;
    layout.stride = static_cast<uint8_t>(sourceStride);
    layout.hasNormal = (usedChannels & (1u << kShaderChannelNormal)) != 0 && source.channels[kShaderChannelNormal].IsValid();
    layout.hasTangent = (usedChannels & (1u << kShaderChannelTangent)) != 0 && source.channels[kShaderChannelTangent].IsValid();
    layout.normalOffset = source.channels[kShaderChannelNormal].offset;
    layout.tangentOffset = source.channels[kShaderChannelTangent].offset;

    // The used further channels, copied as one block from the first to the
    // end of the last.
    int begin = 256;
    int end = 0;
    for (int c = kShaderChannelColor; c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& info = source.channels[c];
        if ((usedChannels & (1u << c)) == 0 || !info.IsValid())
            continue;
        begin = std::min(begin, static_cast<int>(info.offset));
        end = std::max(end, info.offset + info.ByteSize());
    }
    if (end > begin)
    {
        if (end > static_cast<int>(sourceStride))
            return false;
        layout.copyOffset = static_cast<uint8_t>(begin);
        layout.copySize = static_cast<uint8_t>(end - begin);
    }

    MeshChannelLayout written;
    auto floatChannel = [](int offset, int dimension) {
        ChannelInfo info;
        info.offset = static_cast<uint8_t>(offset);
        info.format = kChannelFormatFloat;
        info.dimension = static_cast<uint8_t>(dimension);
        return info;
    };
    int head = 0;
    written.channels[kShaderChannelVertex] = floatChannel(head, 3);
    head += 12;
    if (layout.hasNormal)
    {
        written.channels[kShaderChannelNormal] = floatChannel(head, 3);
        head += 12;
    }
    if (layout.hasTangent)
    {
        written.channels[kShaderChannelTangent] = floatChannel(head, 4);
        head += 16;
    }
    for (int c = kShaderChannelColor; c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& info = source.channels[c];
        if ((usedChannels & (1u << c)) == 0 || !info.IsValid())
            continue;
        written.channels[c] = info;
        written.channels[c].stream = 0;
        written.channels[c].offset = static_cast<uint8_t>(head + info.offset - layout.copyOffset);
    }
    outLayout = layout;
    outWritten = written;
    return true;
}

int WriteBatchedIndices(uint16_t* dst, const uint16_t* src, int count, uint32_t firstVertex, uint32_t baseVertex,
                        bool strip)
{
    const int32_t delta = static_cast<int32_t>(baseVertex) - static_cast<int32_t>(firstVertex);
    uint16_t* out = dst;
    if (count <= 0)
        return 0;
    if (baseVertex != 0 && strip)
    {
        // A degenerate join: repeat the previous strip's last index, then
        // this strip's first.
        out[0] = dst[-1];
        out[1] = static_cast<uint16_t>(src[0] + delta);
        out += 2;
    }
    int i = 0;
    for (; i + 1 < count; i += 2)
    {
        out[0] = static_cast<uint16_t>(src[i] + delta);
        out[1] = static_cast<uint16_t>(src[i + 1] + delta);
        out += 2;
    }
    if (i < count)
        *out++ = static_cast<uint16_t>(src[i] + delta);
    if ((count & 1) != 0 && strip)
    {
        *out = out[-1];
        ++out;
    }
    return static_cast<int>(out - dst);
}

namespace
{
void WriteVerticesGeneral(uint8_t* dst, const Matrix4x4f& matrix, const uint8_t* src, uint32_t vertexCount,
                          const BatchedVertexLayout& layout)
{
    for (uint32_t v = 0; v < vertexCount; ++v, src += layout.stride)
    {
        Vector3f position;
        std::memcpy(&position, src, 12);
        const Vector3f p = matrix.MultiplyPoint3(position);
        std::memcpy(dst, &p, 12);
        dst += 12;
        if (layout.hasNormal)
        {
            Vector3f normal;
            std::memcpy(&normal, src + layout.normalOffset, 12);
            const Vector3f n = matrix.MultiplyVector3(normal);
            std::memcpy(dst, &n, 12);
            dst += 12;
        }
        if (layout.hasTangent)
        {
            float tangent[4];
            std::memcpy(tangent, src + layout.tangentOffset, 16);
            const Vector3f t = matrix.MultiplyVector3(Vector3f(tangent[0], tangent[1], tangent[2]));
            std::memcpy(dst, &t, 12);
            std::memcpy(dst + 12, &tangent[3], 4);
            dst += 16;
        }
        if (layout.copySize != 0)
        {
            std::memcpy(dst, src + layout.copyOffset, layout.copySize);
            dst += layout.copySize;
        }
    }
}

// The vertex transform kernel for layouts it handles: normal at 12 and
// tangent at 24 in the source, a tangent only with a normal, at most 20
// copied bytes in whole words.
VertexTransformKernel KernelFor(const BatchedVertexLayout& layout, int& outSet)
{
    if (layout.hasTangent && !layout.hasNormal)
        return nullptr;
    if (layout.hasNormal && layout.normalOffset != 12)
        return nullptr;
    if (layout.hasTangent && layout.tangentOffset != 24)
        return nullptr;
    outSet = layout.hasTangent ? kVertexTransformPositionNormalTangent
                               : layout.hasNormal ? kVertexTransformPositionNormal : kVertexTransformPosition;
    return GetVertexTransformKernel(outSet, layout.copySize);
}
} // namespace

int WriteBatchedVertices(void* dst, const Matrix4x4f& matrix, const void* src, uint32_t firstVertex,
                         uint32_t vertexCount, uint64_t packedLayout)
{
    const BatchedVertexLayout layout = UnpackBatchedVertexLayout(packedLayout);
    if (vertexCount == 0 || layout.stride == 0)
        return 0;
    const uint8_t* begin = static_cast<const uint8_t*>(src) + static_cast<size_t>(firstVertex) * layout.stride;
    int set = 0;
    if (VertexTransformKernel kernel = KernelFor(layout, set))
    {
        kernel(begin, begin + static_cast<size_t>(vertexCount) * layout.stride, begin + layout.copyOffset, matrix, dst,
               layout.stride);
    }
    else
    {
        WriteVerticesGeneral(static_cast<uint8_t*>(dst), matrix, begin, vertexCount, layout);
    }
    return static_cast<int>(vertexCount);
}

uint32_t DynamicBatchItemIndexCount(GfxPrimitiveType topology, uint32_t indexCount, bool firstInJob)
{
    switch (topology)
    {
        case kPrimitiveTriangleStrip: return ((indexCount + 1) & ~1u) + (firstInJob ? 0 : 2);
        case kPrimitiveQuads: return indexCount / 4 * 6;
        default: return indexCount;
    }
}

int RunDynamicBatchJob(const DynamicBatchJob& job, void* vertexOut, uint16_t* indexOut)
{
    const bool strip = job.topology == kPrimitiveTriangleStrip;
    const bool quads = job.topology == kPrimitiveQuads;

    // Quads are written as two triangles each, rewritten here first.
    uint16_t* triangulated = nullptr;
    if (quads)
    {
        uint32_t most = 0;
        for (int i = 0; i < job.itemCount; ++i)
            most = std::max(most, job.items[i].indexCount / 4 * 6);
        if (most != 0)
        {
            triangulated = static_cast<uint16_t*>(NUVEX_MALLOC_NULL(kMemTempAlloc, most * sizeof(uint16_t)));
            if (triangulated == nullptr)
                return 0;
        }
    }

    uint8_t* vertices = static_cast<uint8_t*>(vertexOut);
    uint16_t* indices = indexOut;
    uint32_t writtenVertices = 0;
    for (int i = 0; i < job.itemCount; ++i)
    {
        const DynamicBatchItem& item = job.items[i];
        const uint16_t* source = item.indices;
        uint32_t count = item.indexCount;
        if (quads)
        {
            const uint32_t quadCount = item.indexCount / 4;
            for (uint32_t q = 0; q < quadCount; ++q)
            {
                const uint16_t* quad = item.indices + q * 4;
                uint16_t* tri = triangulated + q * 6;
                tri[0] = quad[0];
                tri[1] = quad[1];
                tri[2] = quad[2];
                tri[3] = quad[0];
                tri[4] = quad[2];
                tri[5] = quad[3];
            }
            source = triangulated;
            count = quadCount * 6;
        }
        indices += WriteBatchedIndices(indices, source, static_cast<int>(count), item.firstVertex, writtenVertices, strip);
        const int written = WriteBatchedVertices(vertices, item.matrix, item.vertices, item.firstVertex, item.vertexCount,
                                                 item.packedLayout);
        vertices += static_cast<size_t>(written) * UnpackBatchedVertexLayout(item.packedLayout).OutputStride();
        writtenVertices += static_cast<uint32_t>(written);
    }
    if (triangulated != nullptr)
        NUVEX_FREE(kMemTempAlloc, triangulated);
    return static_cast<int>(indices - indexOut);
}

namespace
{
void DynamicBatchJobFunc(void* records, unsigned index)
{
    DynamicVBOGeometryJobData& record = static_cast<DynamicVBOGeometryJobData*>(records)[index];
    // Without room in the buffer the job writes nothing.
    if (record.vertexData == nullptr || record.indexData == nullptr)
        return;
    RunDynamicBatchJob(*static_cast<const DynamicBatchJob*>(record.jobData), record.vertexData,
                       static_cast<uint16_t*>(record.indexData));
}

// The pass's records, jobs and items are one allocation starting with the
// records; it goes once every job has run.
void FreeDynamicBatchMemory(void* records)
{
    NUVEX_FREE(kMemTempJobAlloc, records);
}

struct PlannedJob
{
    int firstItem;
    int itemCount;
    uint32_t indexCount;
    uint32_t vertexCount;
};
} // namespace

bool DrawDynamicBatch(GfxDevice& device, BatchRenderContext& context, const RenderRunItem* items, int count,
                      ShaderChannelMask channels, ShaderChannelMask usedChannels, const MeshChannelLayout& layout,
                      GfxPrimitiveType topology)
{
    (void)channels;
    if (count <= 0 || context.queue == nullptr)
        return false;
    const RenderNodeQueue& queue = *context.queue;
    const SharedMeshData& firstMesh = *queue.GetNode(items[0].nodeIndex).sharedMeshData;

    BatchedVertexLayout vertexLayout;
    MeshChannelLayout writtenLayout;
    if (!MakeBatchedVertexLayout(layout, firstMesh.vertexStride, usedChannels, vertexLayout, writtenLayout))
        return false;
    const uint64_t packedLayout = PackBatchedVertexLayout(vertexLayout);
    const uint32_t outputStride = static_cast<uint32_t>(vertexLayout.OutputStride());
    VertexDeclaration* decl = device.GetVertexDeclaration(writtenLayout, usedChannels);
    DynamicVBO& vbo = device.GetDynamicVBO();

    // Every mesh the jobs read stays alive until they are done.
    dynamic_array<SharedMeshData*> meshes(kMemTempAlloc);
    meshes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        meshes.push_back(queue.GetNode(items[i].nodeIndex).sharedMeshData);
    std::sort(meshes.begin(), meshes.end());
    meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
    for (SharedMeshData* mesh : meshes)
        mesh->AddRef();

    const int workers = std::max(1, GetJobQueueThreadCount());
    const uint32_t jobIndexLimit = std::max(kDynamicBatchingMinJobIndices, kDynamicBatchingMaxIndices / static_cast<uint32_t>(workers));
    const GfxPrimitiveType drawTopology = topology == kPrimitiveQuads ? kPrimitiveTriangles : topology;

    for (int passStart = 0; passStart < count;)
    {
        // Plan the pass: at most 88 items, under 32000 indices, in jobs of at
        // most 64 items that close once they reach the per-job index limit.
        PlannedJob jobs[kDynamicBatchingMaxPassItems];
        int jobCount = 0;
        uint32_t passIndices = 0;
        int next = passStart;
        while (next < count && next - passStart < kDynamicBatchingMaxPassItems)
        {
            const RenderNode& node = queue.GetNode(items[next].nodeIndex);
            const SharedMeshData& mesh = *node.sharedMeshData;
            const SubMesh& sub = mesh.subMeshes[static_cast<size_t>(std::clamp(items[next].subMeshIndex, 0, static_cast<int32_t>(mesh.subMeshes.size()) - 1))];
            bool newJob = jobCount == 0 || jobs[jobCount - 1].itemCount == kDynamicBatchingMaxJobItems ||
                          jobs[jobCount - 1].indexCount >= jobIndexLimit;
            const uint32_t indices = DynamicBatchItemIndexCount(topology, sub.indexCount, newJob);
            if (next > passStart && passIndices + indices >= kDynamicBatchingMaxIndices)
                break;
            if (newJob)
                jobs[jobCount++] = PlannedJob{next, 0, 0, 0};
            PlannedJob& job = jobs[jobCount - 1];
            ++job.itemCount;
            job.indexCount += indices;
            job.vertexCount += sub.vertexCount;
            passIndices += indices;
            ++next;
        }
        const int passItems = next - passStart;

        // One allocation: device records, job records, items.
        const size_t recordBytes = sizeof(DynamicVBOGeometryJobData) * static_cast<size_t>(jobCount);
        const size_t jobBytes = sizeof(DynamicBatchJob) * static_cast<size_t>(jobCount);
        const size_t itemOffset = (recordBytes + jobBytes + 15) & ~static_cast<size_t>(15);
        uint8_t* memory = static_cast<uint8_t*>(
            NUVEX_MALLOC(kMemTempJobAlloc, itemOffset + sizeof(DynamicBatchItem) * static_cast<size_t>(passItems)));
        if (memory == nullptr)
            break;
        auto* records = reinterpret_cast<DynamicVBOGeometryJobData*>(memory);
        for (int j = 0; j < jobCount; ++j)
            new (records + j) DynamicVBOGeometryJobData();
        auto* batchJobs = reinterpret_cast<DynamicBatchJob*>(memory + recordBytes);
        auto* batchItems = reinterpret_cast<DynamicBatchItem*>(memory + itemOffset);

        // The ranges are kept here: the records go with the jobs.
        DrawBuffersRange ranges[kDynamicBatchingMaxPassItems];
        uint32_t baseVertex = 0;
        uint32_t firstIndex = 0;
        for (int j = 0; j < jobCount; ++j)
        {
            const PlannedJob& plan = jobs[j];
            DynamicBatchJob& job = batchJobs[j];
            job.topology = topology;
            job.itemCount = plan.itemCount;
            job.items = batchItems + (plan.firstItem - passStart);
            for (int k = 0; k < plan.itemCount; ++k)
            {
                const RenderNode& node = queue.GetNode(items[plan.firstItem + k].nodeIndex);
                const SharedMeshData& mesh = *node.sharedMeshData;
                const SubMesh& sub = mesh.subMeshes[static_cast<size_t>(std::clamp(items[plan.firstItem + k].subMeshIndex, 0, static_cast<int32_t>(mesh.subMeshes.size()) - 1))];
                DynamicBatchItem& item = job.items[k];
                item.matrix = node.worldMatrix;
                item.indices = mesh.indexData + sub.firstByte / 2;
                item.vertices = mesh.vertexData;
                item.indexCount = sub.indexCount;
                item.firstVertex = sub.firstVertex;
                item.vertexCount = sub.vertexCount;
                item.packedLayout = packedLayout;
            }
            DynamicVBOGeometryJobData& record = records[j];
            record.jobData = &job;
            record.vertexStride = outputStride;
            record.vertexCount = plan.vertexCount;
            record.indexStride = sizeof(uint16_t);
            record.indexCount = plan.indexCount;

            ranges[j].topology = drawTopology;
            ranges[j].firstIndexByte = firstIndex * sizeof(uint16_t);
            ranges[j].indexCount = plan.indexCount;
            ranges[j].baseVertex = baseVertex;
            ranges[j].firstVertex = baseVertex;
            ranges[j].vertexCount = plan.vertexCount;
            baseVertex += plan.vertexCount;
            firstIndex += plan.indexCount;
        }

        DynamicVBOChunkHandle chunk;
        device.ScheduleDynamicVBOGeometryJobs(&DynamicBatchJobFunc, &FreeDynamicBatchMemory, nullptr, records, jobCount,
                                              drawTopology, chunk);
        device.SetWorldMatrixAndType(Matrix4x4f::identity, 0);
        if (chunk.IsValid())
            vbo.DrawChunk(chunk, decl, ranges, jobCount);
        passStart = next;
    }

    for (SharedMeshData* mesh : meshes)
        device.ReleaseSharedMeshData(mesh);
    return true;
}
