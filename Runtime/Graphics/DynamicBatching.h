#pragma once
// The job side of dynamic batching: each job transforms a few small meshes to
// world space and writes their vertices and indices, one after the other,
// into its part of a shared dynamic-buffer chunk.
#include <cstdint>
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Math/Matrix4x4.h"

// Where the channels of a source vertex are, and which of them a batch
// writes. Packed into one 64-bit word in the job records.
struct BatchedVertexLayout
{
    uint8_t stride = 0;         // source bytes per vertex
    uint8_t normalOffset = 0;   // source offsets; position is at 0
    uint8_t tangentOffset = 0;
    uint8_t copyOffset = 0;     // the further channels, copied unchanged
    uint8_t copySize = 0;
    bool hasNormal = false;
    bool hasTangent = false;

    // Bytes of one written vertex: position (12), normal (12), tangent (16)
    // when written, then the copied bytes.
    int OutputStride() const { return 12 + (hasNormal ? 12 : 0) + (hasTangent ? 16 : 0) + copySize; }
};

uint64_t PackBatchedVertexLayout(const BatchedVertexLayout& layout);
BatchedVertexLayout UnpackBatchedVertexLayout(uint64_t packed);

// The source layout of the used channels of a batchable mesh, and the layout
// the written vertices have (stream 0). False when the layout does not fit
// the packed form.
bool MakeBatchedVertexLayout(const MeshChannelLayout& source, uint32_t sourceStride, ShaderChannelMask usedChannels,
                             BatchedVertexLayout& outLayout, MeshChannelLayout& outWritten);

// Writes the `count` source indices shifted from `firstVertex` to
// `baseVertex` and answers how many were written. For a strip that does not
// start the destination (baseVertex not 0) two indices first join it to the
// previous strip (the last index written before `dst`, then the first new
// one); an odd-length strip repeats its last index so the next one keeps its
// winding.
int WriteBatchedIndices(uint16_t* dst, const uint16_t* src, int count, uint32_t firstVertex, uint32_t baseVertex,
                        bool strip);
// Writes `vertexCount` vertices from `firstVertex` of `src`: positions
// transformed as points, normals and tangents as directions (tangent w
// copied), further channels copied. Answers the count.
int WriteBatchedVertices(void* dst, const Matrix4x4f& matrix, const void* src, uint32_t firstVertex,
                         uint32_t vertexCount, uint64_t packedLayout);

// One mesh of a batch job.
struct DynamicBatchItem
{
    Matrix4x4f matrix;
    const uint16_t* indices;   // the submesh's first index
    const uint8_t* vertices;   // the mesh's vertex 0
    uint32_t indexCount;
    uint32_t firstVertex;
    uint32_t vertexCount;
    uint64_t packedLayout;
};

struct DynamicBatchJob
{
    GfxPrimitiveType topology; // of the source submeshes
    int32_t itemCount;
    DynamicBatchItem* items;
};

// Runs one job: quads become triangles, strips are joined; answers the
// indices written.
int RunDynamicBatchJob(const DynamicBatchJob& job, void* vertexOut, uint16_t* indexOut);
// Index and vertex count one item adds to a job (as RunDynamicBatchJob writes it).
uint32_t DynamicBatchItemIndexCount(GfxPrimitiveType topology, uint32_t indexCount, bool firstInJob);
