#include "Runtime/GfxDevice/RecordingGfxDevice.h"

#include <cstring>
#include "Runtime/Graphics/RenderNodeQueue.h"

bool RecordingDynamicVBO::GetChunk(uint32_t vertexStride, uint32_t vertexCount, uint32_t indexStride,
                                   uint32_t indexCount, GfxPrimitiveType topology, DynamicVBOChunkHandle& outChunk)
{
    outChunk = DynamicVBOChunkHandle();
    if (m_ChunksAvailable == 0)
        return false;
    if (m_ChunksAvailable > 0)
        --m_ChunksAvailable;

    Chunk& chunk = m_Chunks.emplace_back();
    chunk.chunkID = m_NextChunkID++;
    chunk.vertexStride = vertexStride;
    chunk.vertexCapacity = vertexCount;
    chunk.indexStride = indexStride;
    chunk.indexCapacity = indexStride != 0 ? indexCount : 0;
    chunk.topology = topology;
    chunk.vertices.assign(static_cast<size_t>(vertexStride) * vertexCount, 0);
    chunk.indices.assign(static_cast<size_t>(chunk.indexStride) * chunk.indexCapacity, 0);

    outChunk.chunkID = chunk.chunkID;
    outChunk.vertexData = chunk.vertices.empty() ? nullptr : chunk.vertices.data();
    outChunk.indexData = chunk.indices.empty() ? nullptr : chunk.indices.data();
    outChunk.vertexStride = vertexStride;
    outChunk.vertexCount = vertexCount;
    outChunk.indexStride = chunk.indexStride;
    outChunk.indexCount = chunk.indexCapacity;
    outChunk.topology = topology;
    return true;
}

const RecordingDynamicVBO::Chunk* RecordingDynamicVBO::FindChunk(uint32_t chunkID) const
{
    for (const Chunk& chunk : m_Chunks)
    {
        if (chunk.chunkID == chunkID)
            return &chunk;
    }
    return nullptr;
}

void RecordingDynamicVBO::ReleaseChunk(const DynamicVBOChunkHandle& handle, uint32_t verticesWritten,
                                       uint32_t indicesWritten)
{
    Chunk* chunk = const_cast<Chunk*>(FindChunk(handle.chunkID));
    if (chunk == nullptr || chunk->released)
        return;
    chunk->released = true;
    chunk->verticesWritten = verticesWritten < chunk->vertexCapacity ? verticesWritten : chunk->vertexCapacity;
    chunk->indicesWritten = indicesWritten < chunk->indexCapacity ? indicesWritten : chunk->indexCapacity;
}

void RecordingDynamicVBO::DrawChunk(const DynamicVBOChunkHandle& handle, VertexDeclaration* decl,
                                    const DrawBuffersRange* ranges, int rangeCount)
{
    if (FindChunk(handle.chunkID) == nullptr)
    {
        ++m_InvalidDraws;
        return;
    }
    Draw& draw = m_Draws.emplace_back();
    draw.chunkID = handle.chunkID;
    draw.decl = static_cast<const RecordingVertexDeclaration*>(decl);
    if (ranges != nullptr && rangeCount > 0)
        draw.ranges.assign(ranges, ranges + rangeCount);
    m_Owner.m_Calls.push_back(RecordingGfxDevice::kCallDrawChunk);
}

std::vector<std::vector<uint8_t>> RecordingDynamicVBO::DrawnVertices(const Draw& draw) const
{
    std::vector<std::vector<uint8_t>> result;
    const Chunk* chunk = FindChunk(draw.chunkID);
    if (chunk == nullptr || !chunk->released)
        return result;
    const size_t stride = chunk->vertexStride;
    auto vertex = [&](size_t v) {
        if (v >= chunk->verticesWritten)
            return std::vector<uint8_t>();
        const uint8_t* begin = chunk->vertices.data() + v * stride;
        return std::vector<uint8_t>(begin, begin + stride);
    };
    auto index = [&](size_t i) {
        uint16_t value = 0;
        if (i < chunk->indicesWritten && chunk->indexStride == 2)
            std::memcpy(&value, chunk->indices.data() + i * 2, 2);
        return value;
    };

    std::vector<DrawBuffersRange> ranges = draw.ranges;
    if (ranges.empty())
    {
        DrawBuffersRange whole;
        whole.topology = chunk->topology;
        whole.indexCount = chunk->indicesWritten;
        whole.vertexCount = chunk->verticesWritten;
        ranges.push_back(whole);
    }
    for (const DrawBuffersRange& range : ranges)
    {
        if (chunk->indexStride != 0)
        {
            const size_t first = range.firstIndexByte / chunk->indexStride;
            for (size_t i = 0; i < range.indexCount; ++i)
                result.push_back(vertex(range.baseVertex + index(first + i)));
        }
        else
        {
            for (size_t v = 0; v < range.vertexCount; ++v)
                result.push_back(vertex(range.firstVertex + v));
        }
    }
    return result;
}

void RecordingDynamicVBO::Reset()
{
    m_Chunks.clear();
    m_Draws.clear();
    m_InvalidDraws = 0;
}

RecordingGfxDevice::RecordingGfxDevice()
    : m_DynamicVBO(*this)
{
}

RecordingGfxDevice::~RecordingGfxDevice()
{
    SyncAllGeometryJobs();
}

bool RecordingGfxDevice::IsShaderActive(ShaderType stage) const
{
    return static_cast<unsigned>(stage) < kShaderTypeCount && m_ShaderActive[stage];
}

void RecordingGfxDevice::SetShaderActive(ShaderType stage, bool active)
{
    if (static_cast<unsigned>(stage) < kShaderTypeCount)
        m_ShaderActive[stage] = active;
}

RecordingGfxBuffer* RecordingGfxDevice::CreateBuffer(size_t size)
{
    m_Buffers.push_back(std::make_unique<RecordingGfxBuffer>(size));
    return m_Buffers.back().get();
}

void* RecordingGfxDevice::BeginBufferWrite(GfxBuffer* buffer, size_t offset, size_t bytes)
{
    m_Calls.push_back(kCallBeginBufferWrite);
    m_BufferWrites.push_back({buffer, offset, bytes, false, 0});
    auto* recording = static_cast<RecordingGfxBuffer*>(buffer);
    if (m_BufferWritesFail || recording == nullptr || recording->mapped || bytes == 0 ||
        offset > recording->GetBufferSize() || bytes > recording->GetBufferSize() - offset)
        return nullptr;
    recording->mapped = true;
    recording->mappedOffset = offset;
    recording->mappedBytes.assign(bytes, 0);
    return recording->mappedBytes.data();
}

void RecordingGfxDevice::EndBufferWrite(GfxBuffer* buffer, size_t bytesWritten)
{
    m_Calls.push_back(kCallEndBufferWrite);
    auto* recording = static_cast<RecordingGfxBuffer*>(buffer);
    for (auto it = m_BufferWrites.rbegin(); it != m_BufferWrites.rend(); ++it)
    {
        if (it->buffer == buffer && !it->ended)
        {
            it->ended = true;
            it->bytesWritten = bytesWritten;
            break;
        }
    }
    if (recording == nullptr || !recording->mapped)
        return;
    const size_t kept = bytesWritten < recording->mappedBytes.size() ? bytesWritten : recording->mappedBytes.size();
    std::memcpy(recording->contents.data() + recording->mappedOffset, recording->mappedBytes.data(), kept);
    recording->mapped = false;
    recording->mappedBytes.clear();
}

void RecordingGfxDevice::UpdateBuffer(GfxBuffer* buffer, const void* data, size_t bytes, size_t offset)
{
    m_Calls.push_back(kCallUpdateBuffer);
    const auto* begin = static_cast<const uint8_t*>(data);
    m_BufferUpdates.push_back({buffer, offset, std::vector<uint8_t>(begin, begin + bytes)});
    auto* recording = static_cast<RecordingGfxBuffer*>(buffer);
    if (recording != nullptr && offset <= recording->GetBufferSize() && bytes <= recording->GetBufferSize() - offset)
        std::memcpy(recording->contents.data() + offset, data, bytes);
}

void RecordingGfxDevice::SetWorldMatrixAndType(const Matrix4x4f& matrix, int32_t transformType)
{
    m_Calls.push_back(kCallSetWorldMatrix);
    m_WorldMatrices.push_back({matrix, transformType});
}

void RecordingGfxDevice::SetShaderPropertiesShared(const ShaderPropertySheet* properties)
{
    m_Calls.push_back(kCallSetShaderProperties);
    m_PropertySheets.push_back(properties);
}

void RecordingGfxDevice::DrawBuffers(const MeshBuffers& buffers, const DrawBuffersRange* ranges, int rangeCount)
{
    m_Calls.push_back(kCallDrawBuffers);
    BuffersDraw& draw = m_BuffersDraws.emplace_back();
    draw.buffers = buffers;
    if (ranges != nullptr && rangeCount > 0)
        draw.ranges.assign(ranges, ranges + rangeCount);
}

VertexDeclaration* RecordingGfxDevice::GetVertexDeclaration(const MeshChannelLayout& layout, ShaderChannelMask mask)
{
    for (const auto& decl : m_Declarations)
    {
        if (decl->mask == mask && decl->layout == layout)
            return decl.get();
    }
    m_Declarations.push_back(std::make_unique<RecordingVertexDeclaration>(layout, mask));
    return m_Declarations.back().get();
}

void RecordingGfxDevice::DrawRendererRunInstanced(const RenderNodeQueue& queue, const RenderRunItem* items, int count,
                                                  const InstancingHandler& handler)
{
    m_Calls.push_back(kCallDrawInstanced);
    InstancedDraw& draw = m_InstancedDraws.emplace_back();
    draw.handler = &handler;
    for (int i = 0; i < count; ++i)
    {
        draw.nodeIndices.push_back(items[i].nodeIndex);
        if (handler.setupInstance != nullptr)
            handler.setupInstance(handler.userData, queue.GetNode(items[i].nodeIndex), items[i], i);
    }
}

void RecordingGfxDevice::ReleaseSharedMeshData(SharedMeshData* data)
{
    m_Calls.push_back(kCallReleaseSharedMeshData);
    m_ReleasedMeshData.push_back(data);
    GfxDevice::ReleaseSharedMeshData(data);
}

void RecordingGfxDevice::ClearRecording()
{
    m_DynamicVBO.Reset();
    m_Calls.clear();
    m_WorldMatrices.clear();
    m_PropertySheets.clear();
    m_BuffersDraws.clear();
    m_InstancedDraws.clear();
    m_ReleasedMeshData.clear();
    m_BufferWrites.clear();
    m_BufferUpdates.clear();
    m_FrameCalls.clear();
}

void RecordingGfxDevice::SyncAllGeometryJobs()
{
    RecordFrameCall(kFrameSyncAllGeometryJobs, 0);
    GfxDevice::SyncAllGeometryJobs();
}

bool RecordingGfxDevice::HandleInvalidState()
{
    RecordFrameCall(kFrameHandleInvalidState, 0);
    if (m_HandleInvalidStateRecovers)
        m_ValidState = true;
    return m_HandleInvalidStateAnswer;
}

void RecordingGfxDevice::BeginFrame()
{
    RecordFrameCall(kFrameBeginFrame, 0);
    GfxDevice::BeginFrame();
}

void RecordingGfxDevice::EndFrame()
{
    RecordFrameCall(kFrameEndFrame, 0);
    GfxDevice::EndFrame();
}

void RecordingGfxDevice::SetSRGBWrite(bool enable)
{
    RecordFrameCall(kFrameSetSRGBWrite, enable ? 1 : 0);
    GfxDevice::SetSRGBWrite(enable);
}

void RecordingGfxDevice::SetActiveDisplay(int32_t displayIndex)
{
    RecordFrameCall(kFrameSetActiveDisplay, displayIndex);
    GfxDevice::SetActiveDisplay(displayIndex);
}

void RecordingGfxDevice::SetStereoActiveEye(int32_t eye)
{
    RecordFrameCall(kFrameSetStereoActiveEye, eye);
    GfxDevice::SetStereoActiveEye(eye);
}

int RecordingGfxDevice::CountFrameCalls(FrameCallKind kind) const
{
    int count = 0;
    for (const FrameCall& call : m_FrameCalls)
        count += call.kind == kind ? 1 : 0;
    return count;
}
