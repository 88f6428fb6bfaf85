#pragma once
// The device's immediate-mode record: vertices sent one by one are copied
// into chunks of the device's dynamic vertex buffer, 768 vertices each, in
// the layout below, and each chunk is drawn when it is full or the primitive
// ends. A triangle strip continues into the next chunk by repeating its last
// two vertices; a line strip is broken at the chunk boundary.
//
// Owner thread of the device only.
#include <cstdint>
#include "Runtime/GfxDevice/DynamicVBO.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

class GfxDevice;
class VertexFormat;

// One immediate vertex: 88 bytes, seven float channels in one stream.
struct ImmediateVertex
{
    float position[3];     // offset 0
    float normal[3];       // offset 12
    float color[4];        // offset 24
    float texCoords[4][3]; // offsets 40, 52, 64, 76: units 0-3
};
static_assert(sizeof(ImmediateVertex) == 88, "the immediate vertex layout is 88 bytes");

inline constexpr uint32_t kImmediateVertexStride = 88;
inline constexpr uint32_t kImmediateChunkVertices = 768;
// The immediate vertex as a channel layout.
MeshChannelLayout GetImmediateVertexLayout();

class ImmediateModeState
{
public:
    // Makes the immediate vertex format (label GfxDevice) and the default
    // current vertex. Does not touch the device yet.
    explicit ImmediateModeState(GfxDevice& device);
    ~ImmediateModeState();
    ImmediateModeState(const ImmediateModeState&) = delete;
    ImmediateModeState& operator=(const ImmediateModeState&) = delete;

    void Vertex(float x, float y, float z);
    void Normal(float x, float y, float z);
    void Color(float r, float g, float b, float a);
    void TexCoordAll(float x, float y, float z);
    void TexCoord(int unit, float x, float y, float z);
    void Begin(GfxPrimitiveType type, ShaderChannelMask channels);
    void End();
    // Position and normal 0, colour white, texture coordinates 0-3 zero.
    void ResetCurrentVertex();

    const ImmediateVertex& GetCurrentVertex() const { return m_Current; }
    // Units 4-7: kept for the caller but not part of the vertex.
    const float* GetExtraTexCoord(int unit) const { return m_ExtraTexCoords[unit - 4]; }
    bool IsChunkOpen() const { return m_WritePosition != nullptr; }

private:
    // Asks for a chunk of 768 vertices of the current type; on failure the
    // write position stays null and vertices are dropped.
    void OpenChunk();

    GfxDevice& m_Device;
    ShaderChannelMask m_ChannelMask;
    VertexFormat* m_Format;
    uint8_t* m_WritePosition;
    DynamicVBOChunkHandle m_Chunk;
    ImmediateVertex m_Current;
    float m_ExtraTexCoords[4][3];
    ImmediateVertex m_Saved;
    GfxPrimitiveType m_Type;
    int32_t m_VertexCount;
    // The device always leaves it clear: End checks for a vertex program.
    bool m_SkipShaderCheck;
};
