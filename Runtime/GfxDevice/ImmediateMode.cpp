#include "Runtime/GfxDevice/ImmediateMode.h"

#include <cstring>
#include <new>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexFormat.h"
#include "Runtime/Logging/LogAssert.h"

namespace
{
ChannelInfo FloatChannel(int offset, int dimension)
{
    ChannelInfo info;
    info.stream = 0;
    info.offset = static_cast<uint8_t>(offset);
    info.format = kChannelFormatFloat;
    info.dimension = static_cast<uint8_t>(dimension);
    return info;
}

// Primitives that n vertices make (integer arithmetic, any partial primitive
// dropped).
int PrimitiveCount(GfxPrimitiveType type, int n)
{
    switch (type)
    {
        case kPrimitiveTriangles: return n / 3;
        case kPrimitiveTriangleStrip: return n - 2;
        case kPrimitiveQuads: return n / 4;
        case kPrimitiveLines: return n / 2;
        case kPrimitiveLineStrip: return n - 1;
        case kPrimitivePoints: return n;
        default: return 0;
    }
}
} // namespace

MeshChannelLayout GetImmediateVertexLayout()
{
    MeshChannelLayout layout;
    layout.channels[kShaderChannelVertex] = FloatChannel(0, 3);
    layout.channels[kShaderChannelNormal] = FloatChannel(12, 3);
    layout.channels[kShaderChannelColor] = FloatChannel(24, 4);
    for (int unit = 0; unit < 4; ++unit)
        layout.channels[kShaderChannelTexCoord0 + unit] = FloatChannel(40 + unit * 12, 3);
    return layout;
}

ImmediateModeState::ImmediateModeState(GfxDevice& device)
    : m_Device(device)
    , m_ChannelMask(0)
    , m_Format(NUVEX_NEW(VertexFormat, kMemGfxDevice)(GetImmediateVertexLayout()))
    , m_WritePosition(nullptr)
    , m_Current()
    , m_ExtraTexCoords()
    , m_Saved()
    , m_Type(kPrimitiveTriangles)
    , m_VertexCount(0)
    , m_SkipShaderCheck(false)
{
    ResetCurrentVertex();
}

ImmediateModeState::~ImmediateModeState()
{
    NUVEX_DELETE(m_Format, kMemGfxDevice);
}

void ImmediateModeState::ResetCurrentVertex()
{
    std::memset(&m_Current, 0, sizeof(m_Current));
    for (float& c : m_Current.color)
        c = 1.0f;
}

void ImmediateModeState::Normal(float x, float y, float z)
{
    m_Current.normal[0] = x;
    m_Current.normal[1] = y;
    m_Current.normal[2] = z;
}

void ImmediateModeState::Color(float r, float g, float b, float a)
{
    m_Current.color[0] = r;
    m_Current.color[1] = g;
    m_Current.color[2] = b;
    m_Current.color[3] = a;
}

void ImmediateModeState::TexCoordAll(float x, float y, float z)
{
    for (int unit = 0; unit < 8; ++unit)
        TexCoord(unit, x, y, z);
}

void ImmediateModeState::TexCoord(int unit, float x, float y, float z)
{
    if (static_cast<unsigned>(unit) > 7u)
        return;
    float* target = unit < 4 ? m_Current.texCoords[unit] : m_ExtraTexCoords[unit - 4];
    target[0] = x;
    target[1] = y;
    target[2] = z;
}

void ImmediateModeState::OpenChunk()
{
    m_WritePosition = nullptr;
    DynamicVBOChunkHandle chunk;
    if (!m_Device.GetDynamicVBO().GetChunk(kImmediateVertexStride, kImmediateChunkVertices, 0, 0, m_Type, chunk))
    {
        m_Chunk = DynamicVBOChunkHandle();
        return;
    }
    m_Chunk = chunk;
    m_WritePosition = static_cast<uint8_t*>(chunk.vertexData);
}

void ImmediateModeState::Begin(GfxPrimitiveType type, ShaderChannelMask channels)
{
    if (m_WritePosition != nullptr)
        return;
    m_ChannelMask = channels;
    m_Type = type;
    m_SkipShaderCheck = false;
    OpenChunk();
    ResetCurrentVertex();
    m_VertexCount = 0;
}

void ImmediateModeState::Vertex(float x, float y, float z)
{
    if (m_WritePosition == nullptr)
        return;
    m_Current.position[0] = x;
    m_Current.position[1] = y;
    m_Current.position[2] = z;
    std::memcpy(m_WritePosition, &m_Current, kImmediateVertexStride);
    m_WritePosition += kImmediateVertexStride;
    ++m_VertexCount;

    if (m_VertexCount == static_cast<int32_t>(kImmediateChunkVertices) - 1 && m_Type == kPrimitiveTriangleStrip)
        m_Saved = m_Current;
    if (m_VertexCount != static_cast<int32_t>(kImmediateChunkVertices))
        return;

    // The chunk is full: draw it and go on in a new one. A strip repeats its
    // last two vertices there; 766 (the count before them) is even, so the
    // strip keeps its winding.
    End();
    OpenChunk();
    if (m_WritePosition != nullptr && m_Type == kPrimitiveTriangleStrip)
    {
        std::memcpy(m_WritePosition, &m_Saved, kImmediateVertexStride);
        std::memcpy(m_WritePosition + kImmediateVertexStride, &m_Current, kImmediateVertexStride);
        m_WritePosition += 2 * kImmediateVertexStride;
        m_VertexCount = 2;
    }
}

void ImmediateModeState::End()
{
    if (m_WritePosition == nullptr)
        return;
    const int primitives = PrimitiveCount(m_Type, m_VertexCount);
    bool failed = false;
    if (!m_SkipShaderCheck && !m_Device.IsShaderActive(kShaderVertex))
    {
        DebugStringToFile("GL.End requires material.SetPass before!", kLogModeError);
        failed = true;
    }
    VertexDeclaration* decl = m_Format->GetVertexDeclaration(m_Device, m_ChannelMask);
    DynamicVBO& vbo = m_Device.GetDynamicVBO();
    vbo.ReleaseChunk(m_Chunk, static_cast<uint32_t>(m_VertexCount), 0);
    if (primitives > 0 && !failed)
        vbo.DrawChunk(m_Chunk, decl, nullptr, 0);
    m_Chunk = DynamicVBOChunkHandle();
    m_WritePosition = nullptr;
    m_VertexCount = 0;
}
