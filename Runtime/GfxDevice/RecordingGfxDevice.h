#pragma once
// A graphics device that draws nothing and records every call, so tests (and
// any headless run) can read exactly what was drawn: each draw with its
// declaration, ranges and the bytes of its vertices and indices; matrices,
// property blocks, buffer writes and mesh releases in call order.
//
// Graphics buffers are byte arrays (CreateBuffer); the dynamic vertex buffer
// keeps every chunk's contents until Reset. Switches let a test refuse
// chunks or buffer writes and choose which shader stages are bound.
//
// Owner thread only, like any device; geometry jobs write into its chunk and
// mapped memory from workers between the calls that hand it out and the
// calls that finish it.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>
#include "Runtime/GfxDevice/DynamicVBO.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Matrix4x4.h"

class RecordingVertexDeclaration : public VertexDeclaration
{
public:
    RecordingVertexDeclaration(const MeshChannelLayout& layout, ShaderChannelMask mask) : layout(layout), mask(mask) {}
    const MeshChannelLayout layout;
    const ShaderChannelMask mask;
};

class RecordingGfxBuffer : public GfxBuffer
{
public:
    explicit RecordingGfxBuffer(size_t size) : GfxBuffer(size), contents(size, 0) {}
    std::vector<uint8_t> contents;
    // The region of the open BeginBufferWrite, if any.
    bool mapped = false;
    size_t mappedOffset = 0;
    std::vector<uint8_t> mappedBytes;
};

class RecordingGfxDevice;

class RecordingDynamicVBO : public DynamicVBO
{
public:
    explicit RecordingDynamicVBO(RecordingGfxDevice& owner) : m_Owner(owner) {}

    struct Chunk
    {
        uint32_t chunkID = 0;
        uint32_t vertexStride = 0;
        uint32_t vertexCapacity = 0;
        uint32_t indexStride = 0;
        uint32_t indexCapacity = 0;
        GfxPrimitiveType topology = kPrimitiveTriangles;
        std::vector<uint8_t> vertices;
        std::vector<uint8_t> indices;
        bool released = false;
        uint32_t verticesWritten = 0;
        uint32_t indicesWritten = 0;
    };
    struct Draw
    {
        uint32_t chunkID = 0;
        const RecordingVertexDeclaration* decl = nullptr;
        // Empty: the whole chunk.
        std::vector<DrawBuffersRange> ranges;
    };

    bool GetChunk(uint32_t vertexStride, uint32_t vertexCount, uint32_t indexStride, uint32_t indexCount,
                  GfxPrimitiveType topology, DynamicVBOChunkHandle& outChunk) override;
    void ReleaseChunk(const DynamicVBOChunkHandle& chunk, uint32_t verticesWritten, uint32_t indicesWritten) override;
    void DrawChunk(const DynamicVBOChunkHandle& chunk, VertexDeclaration* decl, const DrawBuffersRange* ranges,
                   int rangeCount) override;

    // How many more chunks are handed out (-1: any number).
    void SetChunksAvailable(int count) { m_ChunksAvailable = count; }
    const std::deque<Chunk>& GetChunks() const { return m_Chunks; }
    const Chunk* FindChunk(uint32_t chunkID) const;
    const std::vector<Draw>& GetDraws() const { return m_Draws; }
    // Draw calls of chunks that were never handed out.
    int GetInvalidDrawCount() const { return m_InvalidDraws; }
    // The vertices a draw uses, in draw order: for each range (or the whole
    // chunk) the vertex each index names, or each vertex when the chunk has
    // no indices. Each entry is the vertex's bytes. Empty when the chunk has
    // not been released.
    std::vector<std::vector<uint8_t>> DrawnVertices(const Draw& draw) const;
    void Reset();

private:
    RecordingGfxDevice& m_Owner;
    std::deque<Chunk> m_Chunks;
    std::vector<Draw> m_Draws;
    uint32_t m_NextChunkID = 1;
    int m_ChunksAvailable = -1;
    int m_InvalidDraws = 0;
};

class RecordingGfxDevice : public GfxDevice
{
public:
    enum CallKind
    {
        kCallSetWorldMatrix,
        kCallSetShaderProperties,
        kCallDrawBuffers,
        kCallDrawInstanced,
        kCallReleaseSharedMeshData,
        kCallBeginBufferWrite,
        kCallEndBufferWrite,
        kCallUpdateBuffer,
        kCallDrawChunk,
        kCallBeginPluginRendering,
        kCallEndPluginRendering
    };
    // The frame operations, recorded apart from the draws (GetFrameCalls).
    enum FrameCallKind
    {
        kFrameHandleInvalidState,
        kFrameBeginFrame,
        kFrameEndFrame,
        kFramePresentFrameOnDisplay,  // value: display index
        kFrameSetSRGBWrite,           // value: 0 or 1
        kFrameSetInvertProjectionMatrix,
        kFrameResetFrameStats,
        kFrameBeginFrameStats,
        kFrameFinishRendering,
        kFrameSetActiveDisplay,       // value: display index
        kFrameSetStereoActiveEye,     // value: eye
        kFrameSyncAllGeometryJobs,
        kFrameReleaseGeometryJobMemory,
        kFrameSubmitDynamicVBOFrame   // value: frame index
    };
    struct FrameCall
    {
        FrameCallKind kind;
        int32_t value;
        bool operator==(const FrameCall& other) const { return kind == other.kind && value == other.value; }
    };
    struct WorldMatrix
    {
        Matrix4x4f matrix;
        int32_t type;
    };
    struct BuffersDraw
    {
        MeshBuffers buffers;
        std::vector<DrawBuffersRange> ranges;
    };
    struct InstancedDraw
    {
        std::vector<uint32_t> nodeIndices;
        const InstancingHandler* handler;
    };
    struct BufferWrite
    {
        GfxBuffer* buffer;
        size_t offset;
        size_t bytes;
        bool ended;
        size_t bytesWritten;
    };
    struct BufferUpdate
    {
        GfxBuffer* buffer;
        size_t offset;
        std::vector<uint8_t> bytes;
    };

    RecordingGfxDevice();
    // Syncs every geometry job first.
    ~RecordingGfxDevice() override;

    bool IsShaderActive(ShaderType stage) const override;
    void* BeginBufferWrite(GfxBuffer* buffer, size_t offset, size_t bytes) override;
    void EndBufferWrite(GfxBuffer* buffer, size_t bytesWritten) override;
    void UpdateBuffer(GfxBuffer* buffer, const void* data, size_t bytes, size_t offset) override;
    void SetWorldMatrixAndType(const Matrix4x4f& matrix, int32_t transformType) override;
    void SetShaderPropertiesShared(const ShaderPropertySheet* properties) override;
    void DrawBuffers(const MeshBuffers& buffers, const DrawBuffersRange* ranges, int rangeCount) override;
    VertexDeclaration* GetVertexDeclaration(const MeshChannelLayout& layout, ShaderChannelMask mask) override;
    void DrawRendererRunInstanced(const RenderNodeQueue& queue, const RenderRunItem* items, int count,
                                  const InstancingHandler& handler) override;
    DynamicVBO& GetDynamicVBO() override { return m_DynamicVBO; }
    void ReleaseSharedMeshData(SharedMeshData* data) override;
    void BeginPluginRendering() override { m_Calls.push_back(kCallBeginPluginRendering); }
    void EndPluginRendering() override { m_Calls.push_back(kCallEndPluginRendering); }
    void SyncAllGeometryJobs() override;

    bool IsValidState() override { return m_ValidState; }
    bool HandleInvalidState() override;
    void BeginFrame() override;
    void EndFrame() override;
    void PresentFrameOnDisplay(int32_t displayIndex) override { RecordFrameCall(kFramePresentFrameOnDisplay, displayIndex); }
    int32_t PresentsAfterDraw() const override { return m_PresentTiming; }
    void SetSRGBWrite(bool enable) override;
    void SetInvertProjectionMatrix(bool invert) override { RecordFrameCall(kFrameSetInvertProjectionMatrix, invert ? 1 : 0); }
    void ResetFrameStats() override { RecordFrameCall(kFrameResetFrameStats, 0); }
    void BeginFrameStats() override { RecordFrameCall(kFrameBeginFrameStats, 0); }
    void FinishRendering() override { RecordFrameCall(kFrameFinishRendering, 0); }
    void SetActiveDisplay(int32_t displayIndex) override;
    void SetStereoActiveEye(int32_t eye) override;
    bool NeedsFrameSubmission() const override { return m_NeedsFrameSubmission; }
    void ReleaseGeometryJobMemory() override { RecordFrameCall(kFrameReleaseGeometryJobMemory, 0); }
    void SubmitDynamicVBOFrame(uint32_t frameIndex) override
    {
        RecordFrameCall(kFrameSubmitDynamicVBOFrame, static_cast<int32_t>(frameIndex));
    }

    // A buffer of `size` zero bytes, owned by the device.
    RecordingGfxBuffer* CreateBuffer(size_t size);
    void SetShaderActive(ShaderType stage, bool active);
    // When set, BeginBufferWrite answers null.
    void SetBufferWritesFail(bool fail) { m_BufferWritesFail = fail; }
    // Device state as the frame driver sees it: IsValidState's answer;
    // HandleInvalidState's answer and whether it makes the state valid again
    // (by default it answers true and recovers); the present timing (1 by
    // default); whether the device wants the per-frame submission.
    void SetValidState(bool valid) { m_ValidState = valid; }
    void SetInvalidStateHandling(bool answer, bool recovers)
    {
        m_HandleInvalidStateAnswer = answer;
        m_HandleInvalidStateRecovers = recovers;
    }
    void SetPresentTiming(int32_t timing) { m_PresentTiming = timing; }
    void SetNeedsFrameSubmission(bool needs) { m_NeedsFrameSubmission = needs; }
    const std::vector<FrameCall>& GetFrameCalls() const { return m_FrameCalls; }
    // How many times the frame call of `kind` was recorded.
    int CountFrameCalls(FrameCallKind kind) const;

    RecordingDynamicVBO& GetRecordingVBO() { return m_DynamicVBO; }
    const std::vector<CallKind>& GetCalls() const { return m_Calls; }
    const std::vector<WorldMatrix>& GetWorldMatrices() const { return m_WorldMatrices; }
    const std::vector<const ShaderPropertySheet*>& GetPropertySheets() const { return m_PropertySheets; }
    const std::vector<BuffersDraw>& GetBuffersDraws() const { return m_BuffersDraws; }
    const std::vector<InstancedDraw>& GetInstancedDraws() const { return m_InstancedDraws; }
    const std::vector<SharedMeshData*>& GetReleasedMeshData() const { return m_ReleasedMeshData; }
    const std::vector<BufferWrite>& GetBufferWrites() const { return m_BufferWrites; }
    const std::vector<BufferUpdate>& GetBufferUpdates() const { return m_BufferUpdates; }
    // Forgets every recorded call and chunk.
    void ClearRecording();

private:
    friend class RecordingDynamicVBO;

    void RecordFrameCall(FrameCallKind kind, int32_t value) { m_FrameCalls.push_back(FrameCall{kind, value}); }

    RecordingDynamicVBO m_DynamicVBO;
    bool m_ValidState = true;
    bool m_HandleInvalidStateAnswer = true;
    bool m_HandleInvalidStateRecovers = true;
    int32_t m_PresentTiming = 1;
    bool m_NeedsFrameSubmission = false;
    std::vector<FrameCall> m_FrameCalls;
    bool m_ShaderActive[kShaderTypeCount] = {};
    bool m_BufferWritesFail = false;
    std::vector<std::unique_ptr<RecordingGfxBuffer>> m_Buffers;
    std::vector<std::unique_ptr<RecordingVertexDeclaration>> m_Declarations;
    std::vector<CallKind> m_Calls;
    std::vector<WorldMatrix> m_WorldMatrices;
    std::vector<const ShaderPropertySheet*> m_PropertySheets;
    std::vector<BuffersDraw> m_BuffersDraws;
    std::vector<InstancedDraw> m_InstancedDraws;
    std::vector<SharedMeshData*> m_ReleasedMeshData;
    std::vector<BufferWrite> m_BufferWrites;
    std::vector<BufferUpdate> m_BufferUpdates;
};
