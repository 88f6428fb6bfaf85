#pragma once
// The data of a mesh that draws share: its submeshes, its vertex layout, the
// CPU-side copies of its vertices and indices (when the mesh keeps them) and
// its graphics buffers. Shared by reference count: whoever keeps a pointer
// past the current call holds a reference.
#include <atomic>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Utilities/DynamicArray.h"

class GfxDevice;

struct SubMesh
{
    uint32_t firstByte = 0;  // start of its indices in the index data, in bytes
    uint32_t indexCount = 0;
    GfxPrimitiveType topology = kPrimitiveTriangles;
    // Non-zero keeps the submesh out of dynamic batches.
    uint32_t flags = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // The same primitives as a triangle list (quad and strip submeshes).
    uint32_t triangulatedFirstByte = 0;
    uint32_t triangulatedIndexCount = 0;
};

struct SharedMeshData
{
    // A new record with one reference, under `label`.
    static SharedMeshData* Create(MemLabelId label);

    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    // Frees the record when the last reference goes.
    void Release();
    int32_t GetRefCount() const { return m_RefCount.load(std::memory_order_relaxed); }

    ShaderChannelMask GetChannelMask() const { return channels.GetChannelMask(); }
    // The CPU-side vertices and indices are kept.
    bool HasCPUData() const { return vertexData != nullptr && indexData != nullptr; }
    bool HasVertexData() const { return vertexCount != 0; }

    dynamic_array<SubMesh> subMeshes;
    // All channels in stream 0, `vertexStride` bytes per vertex.
    MeshChannelLayout channels;
    uint32_t vertexStride = 0;
    uint32_t vertexCount = 0;
    const uint8_t* vertexData = nullptr;
    const uint16_t* indexData = nullptr;
    GfxBuffer* vertexBuffer = nullptr;
    GfxBuffer* indexBuffer = nullptr;
    // Set when the vertex layout is one the batch jobs cannot transform
    // (IsVertexLayoutBatchable false) or the mesh must not be batched.
    bool noDynamicBatching = false;

private:
    explicit SharedMeshData(MemLabelId label);

    MemLabelId m_Label;
    std::atomic<int32_t> m_RefCount;
};

// Fills `out` with the mesh's buffers and the device's declaration for the
// mesh's channels in `channels`. False (and `out` untouched) when the mesh has
// no graphics buffers to draw from.
bool PrepareMeshBuffersForDrawing(MeshBuffers& out, const SharedMeshData& mesh, ShaderChannelMask channels,
                                  GfxDevice& device);
