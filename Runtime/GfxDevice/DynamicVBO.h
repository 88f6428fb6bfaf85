#pragma once
// The device's buffer for geometry that changes every draw: a caller takes a
// chunk with room for its vertices (and indices), writes them through the
// chunk's pointers, releases the chunk with the counts it wrote and draws it.
// The data stays valid until the device's frame is done, so a chunk may be
// drawn before it is released: the draw then sees what the release
// publishes.
//
// Owner thread only (the thread that owns the device); jobs may write into a
// chunk's memory between GetChunk and ReleaseChunk.
#include <cstdint>
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

struct DynamicVBOChunkHandle
{
    static constexpr uint32_t kInvalidChunk = 0xFFFFFFFFu;

    void* vertexData = nullptr;  // where the vertices go (stride x count bytes)
    void* indexData = nullptr;   // where the indices go; null without indices
    uint32_t chunkID = kInvalidChunk;
    uint32_t vertexStride = 0;
    uint32_t vertexCount = 0;
    uint32_t indexStride = 0;
    uint32_t indexCount = 0;
    GfxPrimitiveType topology = kPrimitiveTriangles;

    bool IsValid() const { return chunkID != kInvalidChunk; }
};

class DynamicVBO
{
public:
    virtual ~DynamicVBO() = default;

    // A chunk for `vertexCount` vertices of `vertexStride` bytes and, when
    // `indexStride` is not 0, `indexCount` indices. False (and `outChunk`
    // left invalid) when no memory is available.
    virtual bool GetChunk(uint32_t vertexStride, uint32_t vertexCount, uint32_t indexStride, uint32_t indexCount,
                          GfxPrimitiveType topology, DynamicVBOChunkHandle& outChunk) = 0;
    // Publishes what was written: the first `verticesWritten` vertices and
    // `indicesWritten` indices.
    virtual void ReleaseChunk(const DynamicVBOChunkHandle& chunk, uint32_t verticesWritten, uint32_t indicesWritten) = 0;
    // Draws the chunk with `decl`. Without ranges (null or count 0) the whole
    // released content is drawn with the chunk's topology, indexed when it
    // has indices.
    virtual void DrawChunk(const DynamicVBOChunkHandle& chunk, VertexDeclaration* decl, const DrawBuffersRange* ranges,
                           int rangeCount) = 0;
};
