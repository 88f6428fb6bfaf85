#pragma once
// Test helper: meshes with CPU data and recording-device buffers, render
// nodes over them, and reading back what a dynamic batch drew.
#include <cstring>
#include <deque>
#include <memory>
#include <vector>
#include "Runtime/GfxDevice/RecordingGfxDevice.h"
#include "Runtime/Graphics/RenderNodeQueue.h"
#include "Runtime/Graphics/SharedMeshData.h"

namespace meshtest
{
// Vertex of the test meshes: position, normal, uv0 (float2); 32 bytes.
struct Vertex
{
    float position[3];
    float normal[3];
    float uv[2];
};

inline constexpr ShaderChannelMask kPositionNormalUV =
    (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelTexCoord0);

inline MeshChannelLayout PositionNormalUVLayout()
{
    MeshChannelLayout layout;
    layout.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    layout.channels[kShaderChannelNormal] = {0, 12, kChannelFormatFloat, 3};
    layout.channels[kShaderChannelTexCoord0] = {0, 24, kChannelFormatFloat, 2};
    return layout;
}

struct SubMeshDesc
{
    GfxPrimitiveType topology;
    std::vector<uint16_t> indices;
    uint32_t firstVertex;
    uint32_t vertexCount;
    uint32_t flags = 0;
};

// Owns the meshes' data and releases each mesh's first reference at the end.
class MeshFactory
{
public:
    explicit MeshFactory(RecordingGfxDevice& device) : m_Device(device) {}
    ~MeshFactory()
    {
        for (SharedMeshData* mesh : m_Meshes)
            mesh->Release();
    }

    // `vertexCount` vertices: vertex v at (v, 0, 0), normal (0, 0, 1), uv (v, 0.5).
    SharedMeshData* Make(uint32_t vertexCount, const std::vector<SubMeshDesc>& subMeshes)
    {
        auto& vertices = m_VertexStore.emplace_back(vertexCount);
        for (uint32_t v = 0; v < vertexCount; ++v)
            vertices[v] = Vertex{{static_cast<float>(v), 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {static_cast<float>(v), 0.5f}};
        auto& indices = m_IndexStore.emplace_back();
        SharedMeshData* mesh = SharedMeshData::Create(kMemTempAlloc);
        for (const SubMeshDesc& desc : subMeshes)
        {
            SubMesh sub;
            sub.firstByte = static_cast<uint32_t>(indices.size() * 2);
            sub.indexCount = static_cast<uint32_t>(desc.indices.size());
            sub.topology = desc.topology;
            sub.flags = desc.flags;
            sub.firstVertex = desc.firstVertex;
            sub.vertexCount = desc.vertexCount;
            indices.insert(indices.end(), desc.indices.begin(), desc.indices.end());
            mesh->subMeshes.push_back(sub);
        }
        mesh->channels = PositionNormalUVLayout();
        mesh->vertexStride = sizeof(Vertex);
        mesh->vertexCount = vertexCount;
        mesh->vertexData = reinterpret_cast<const uint8_t*>(vertices.data());
        mesh->indexData = indices.empty() ? nullptr : indices.data();
        mesh->vertexBuffer = m_Device.CreateBuffer(vertexCount * sizeof(Vertex));
        mesh->indexBuffer = m_Device.CreateBuffer(indices.size() * 2 + 2);
        m_Meshes.push_back(mesh);
        return mesh;
    }

    // A triangle list over `vertexCount` vertices: (0,1,2), (1,2,3)...
    SharedMeshData* MakeTriangles(uint32_t vertexCount, uint32_t triangles)
    {
        std::vector<uint16_t> indices;
        for (uint32_t t = 0; t < triangles; ++t)
        {
            indices.push_back(static_cast<uint16_t>(t % vertexCount));
            indices.push_back(static_cast<uint16_t>((t + 1) % vertexCount));
            indices.push_back(static_cast<uint16_t>((t + 2) % vertexCount));
        }
        return Make(vertexCount, {{kPrimitiveTriangles, indices, 0, vertexCount}});
    }

private:
    RecordingGfxDevice& m_Device;
    std::deque<std::vector<Vertex>> m_VertexStore;
    std::deque<std::vector<uint16_t>> m_IndexStore;
    std::vector<SharedMeshData*> m_Meshes;
};

// A mesh renderer node at `x` (translation) drawing `mesh`.
inline RenderNode MeshNode(SharedMeshData* mesh, float x, RenderNodeDrawFunc draw)
{
    RenderNode node;
    node.rendererType = kRendererMesh;
    node.sharedMeshData = mesh;
    node.worldMatrix = Matrix4x4f::identity;
    node.worldMatrix.Get(0, 3) = x;
    node.draw = draw;
    return node;
}

// Reads a written vertex's floats.
inline std::vector<float> Floats(const std::vector<uint8_t>& bytes)
{
    std::vector<float> values(bytes.size() / 4);
    std::memcpy(values.data(), bytes.data(), values.size() * 4);
    return values;
}
} // namespace meshtest
