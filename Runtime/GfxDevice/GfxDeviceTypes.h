#pragma once
// Plain types the graphics device interface and its callers share.
#include <cstddef>
#include <cstdint>
#include "Runtime/GfxDevice/MeshChannelLayout.h"

// How a vertex or index sequence forms primitives.
enum GfxPrimitiveType : int32_t
{
    kPrimitiveTriangles = 0,
    kPrimitiveTriangleStrip = 1,
    kPrimitiveQuads = 2,
    kPrimitiveLines = 3,
    kPrimitiveLineStrip = 4,
    kPrimitivePoints = 5,
    kPrimitiveTypeCount = 6
};

// Shader stages a device can have a program bound for.
enum ShaderType : int32_t
{
    kShaderNone = 0,
    kShaderVertex = 1,
    kShaderFragment = 2,
    kShaderGeometry = 3,
    kShaderHull = 4,
    kShaderDomain = 5,
    kShaderTypeCount = 6
};

// One draw over bound index and vertex buffers. Indices are 16-bit; an index
// i addresses vertex baseVertex + i. firstVertex and vertexCount bound the
// vertices the range touches.
struct DrawBuffersRange
{
    GfxPrimitiveType topology = kPrimitiveTriangles;
    uint32_t firstIndexByte = 0;
    uint32_t indexCount = 0;
    uint32_t baseVertex = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

// A buffer in graphics memory. The device that made it owns it; callers keep
// the pointer as a handle.
class GfxBuffer
{
public:
    explicit GfxBuffer(size_t size) : m_Size(size) {}
    virtual ~GfxBuffer() = default;
    GfxBuffer(const GfxBuffer&) = delete;
    GfxBuffer& operator=(const GfxBuffer&) = delete;

    size_t GetBufferSize() const { return m_Size; }

private:
    size_t m_Size;
};

// The device's form of a vertex layout with a channel mask; made and kept by
// the device (GfxDevice::GetVertexDeclaration), compared by address. Each
// backend derives its own.
class VertexDeclaration
{
public:
    VertexDeclaration() = default;
    virtual ~VertexDeclaration() = default;
    VertexDeclaration(const VertexDeclaration&) = delete;
    VertexDeclaration& operator=(const VertexDeclaration&) = delete;
};

inline constexpr int kMaxVertexStreams = 4;

// The buffers a mesh is drawn from, prepared for one channel mask.
struct MeshBuffers
{
    GfxBuffer* vertexBuffers[kMaxVertexStreams] = {};
    uint32_t vertexStrides[kMaxVertexStreams] = {};
    int32_t vertexStreamCount = 0;
    GfxBuffer* indexBuffer = nullptr;
    VertexDeclaration* vertexDecl = nullptr;
    // The channels as the buffers hold them.
    MeshChannelLayout channels;
};

// True when both records name the same buffers and declaration.
bool SameMeshBuffers(const MeshBuffers& a, const MeshBuffers& b);
