#pragma once
// The graphics device interface: what the engine calls to draw, whichever
// backend runs underneath. The base class owns the parts every backend
// shares: immediate-mode drawing into the dynamic vertex buffer, the geometry
// jobs that fill buffers on worker threads, and the built-in shader parameter
// values. A backend supplies the rest.
//
// One device at a time is current (GetGfxDevice). Its operations are called
// on the thread that owns it unless a comment says otherwise. A backend's
// destructor calls SyncAllGeometryJobs before it frees anything the jobs may
// still write into.
#include <cstddef>
#include <cstdint>
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

struct Matrix4x4f;
class ShaderPropertySheet;
class DynamicVBO;
struct SharedMeshData;
struct BuiltinShaderParamValues;
struct JobCompletionFence;
struct RenderNodeQueue;
struct RenderRunItem;
struct InstancingHandler;
class ImmediateModeState;
class GeometryJobTasks;
struct GeometryBufferJobDesc;
struct GeometryMemoryJobDesc;
struct DynamicVBOGeometryJobData;
struct DynamicVBOChunkHandle;

// The job function of a geometry job, called on a worker with the
// descriptor's job data record (a GeometryJobData).
typedef void (*GeometryJobFunc)(void* jobData);
// The index job of dynamic-buffer geometry jobs: called with the array of
// DynamicVBOGeometryJobData and the job's index in it.
typedef void (*DynamicVBOGeometryJobFunc)(void* jobs, unsigned index);
// Called once after every dynamic-buffer geometry job of one call ran, with
// the array of DynamicVBOGeometryJobData.
typedef void (*DynamicVBOGeometryJobsDoneFunc)(void* jobs);
// Called right after scheduling with the fence of the work and the job data
// the work was scheduled with.
typedef void (*GeometryJobScheduledFunc)(const JobCompletionFence& fence, void* jobData);

// The largest index count of one merged draw of static-batch ranges.
inline constexpr int kMaxStaticBatchIndices = 393216;

class GfxDevice
{
public:
    GfxDevice();
    virtual ~GfxDevice();
    GfxDevice(const GfxDevice&) = delete;
    GfxDevice& operator=(const GfxDevice&) = delete;

    // --- Backend operations ---

    // Whether a shader program is bound for the stage.
    virtual bool IsShaderActive(ShaderType stage) const = 0;
    // Maps `bytes` of the buffer at `offset` for writing; null when the
    // region cannot be mapped (outside the buffer, the buffer already mapped,
    // no memory). One write per buffer is open at a time. The returned memory
    // may be written by any thread until EndBufferWrite.
    virtual void* BeginBufferWrite(GfxBuffer* buffer, size_t offset, size_t bytes) = 0;
    // Unmaps the region of the last BeginBufferWrite on the buffer, keeping
    // its first `bytesWritten` bytes.
    virtual void EndBufferWrite(GfxBuffer* buffer, size_t bytesWritten) = 0;
    // Writes `bytes` bytes of `data` into the buffer at `offset`.
    virtual void UpdateBuffer(GfxBuffer* buffer, const void* data, size_t bytes, size_t offset) = 0;
    // The world matrix of the following draws and its kind (0: general).
    virtual void SetWorldMatrixAndType(const Matrix4x4f& matrix, int32_t transformType) = 0;
    // Applies a shader property block to the following draws.
    virtual void SetShaderPropertiesShared(const ShaderPropertySheet* properties) = 0;
    // One draw call over a mesh's prepared buffers, drawing each range.
    virtual void DrawBuffers(const MeshBuffers& buffers, const DrawBuffersRange* ranges, int rangeCount) = 0;
    // The declaration for the channels of `layout` selected by `mask`; the
    // device keeps it. Null only when the device cannot make one.
    virtual VertexDeclaration* GetVertexDeclaration(const MeshChannelLayout& layout, ShaderChannelMask mask) = 0;
    // Draws the run's items with GPU instancing; the handler sets up each
    // item's per-instance data.
    virtual void DrawRendererRunInstanced(const RenderNodeQueue& queue, const RenderRunItem* items, int count,
                                          const InstancingHandler& handler) = 0;
    virtual DynamicVBO& GetDynamicVBO() = 0;

    // The most indices one merged draw of static-batch ranges may hold.
    virtual int GetMaxStaticBatchIndices() const { return kMaxStaticBatchIndices; }
    // Drops one reference to the mesh data, once no geometry job that may
    // still read it is in flight.
    virtual void ReleaseSharedMeshData(SharedMeshData* data);
    // Forgets the device's cached state; the current immediate-mode vertex
    // becomes the default one.
    virtual void InvalidateState();

    // --- Immediate mode ---
    // Vertices sent one by one go straight into dynamic-buffer chunks of 768
    // vertices; each full chunk and the last one are drawn (a triangle strip
    // carries on into the next chunk). Drawing needs a bound vertex program.

    // Sets the current position and appends the current vertex.
    virtual void ImmediateVertex(float x, float y, float z);
    virtual void ImmediateNormal(float x, float y, float z);
    virtual void ImmediateColor(float r, float g, float b, float a);
    // Sets the coordinates of all eight texture units.
    virtual void ImmediateTexCoordAll(float x, float y, float z);
    // Sets one unit's coordinates; units above 7 are ignored.
    virtual void ImmediateTexCoord(int unit, float x, float y, float z);
    // Starts a primitive (GfxPrimitiveType) with the channels to draw; a
    // Begin while one is open is ignored.
    virtual void ImmediateBegin(GfxPrimitiveType type, ShaderChannelMask channels);
    virtual void ImmediateEnd();

    // --- Geometry jobs ---
    // Renderers build vertex and index data on worker jobs. Each job has a
    // handle whose low 24 bits name its slot; SyncGeometryJob waits for it and
    // finishes its buffers.

    // One job per descriptor, writing into mapped regions of graphics buffers.
    virtual void ScheduleGeometryJobsToBuffers(GeometryJobFunc function, const GeometryBufferJobDesc* jobs, int count);
    // One job per descriptor, writing into temporary memory that the sync
    // uploads into the descriptor's target.
    virtual void ScheduleGeometryJobs(GeometryJobFunc function, GeometryJobScheduledFunc scheduled,
                                      const GeometryMemoryJobDesc* jobs, int count);
    // The jobs share one dynamic-buffer chunk, laid out one after the other;
    // `outChunk` receives it (invalid when none was needed or available).
    virtual void ScheduleDynamicVBOGeometryJobs(DynamicVBOGeometryJobFunc function, DynamicVBOGeometryJobsDoneFunc done,
                                                GeometryJobScheduledFunc scheduled, DynamicVBOGeometryJobData* jobs,
                                                int count, GfxPrimitiveType topology, DynamicVBOChunkHandle& outChunk);
    virtual void SyncGeometryJob(uint32_t jobHandle);
    virtual void SyncAllGeometryJobs();

    // --- Native plugin rendering ---
    // Bracket a native plugin's render event at a point of the command
    // stream, so that a backend can hand its state over to the plugin and take
    // it back afterwards. The base has nothing to hand over.
    virtual void BeginPluginRendering() {}
    virtual void EndPluginRendering() {}

    // --- Frames ---
    // What the frame driver asks of a device once per frame. The base draws
    // nothing and is always usable: it keeps only the state these operations
    // report back (inside a frame, sRGB writes, the selected display and eye).

    // False while the device cannot draw (lost); HandleInvalidState runs the
    // device's recovery and answers true when it is usable again.
    virtual bool IsValidState() { return true; }
    virtual bool HandleInvalidState() { return true; }
    // A frame's draws lie between BeginFrame and EndFrame.
    virtual void BeginFrame() { m_InsideFrame = true; }
    virtual void EndFrame() { m_InsideFrame = false; }
    bool IsInsideFrame() const { return m_InsideFrame; }
    // Shows the rendered frame on one display (-1: every display).
    virtual void PresentFrameOnDisplay(int32_t /*displayIndex*/) {}
    // When the player loop presents: 0 before the next frame's update, 1
    // right after drawing; any other value: never.
    virtual int32_t PresentsAfterDraw() const { return 1; }
    // Writes to sRGB targets convert from linear colour when set.
    virtual void SetSRGBWrite(bool enable) { m_SRGBWrite = enable; }
    virtual bool GetSRGBWrite() const { return m_SRGBWrite; }
    virtual void SetInvertProjectionMatrix(bool /*invert*/) {}
    // Frame statistics: cleared after a present, started with a frame.
    virtual void ResetFrameStats() {}
    virtual void BeginFrameStats() {}
    // Waits until the device has executed every submitted command.
    virtual void FinishRendering() {}
    // The display the following draws go to, and the stereo eye (0 left,
    // 1 right).
    virtual void SetActiveDisplay(int32_t displayIndex) { m_ActiveDisplay = displayIndex; }
    int32_t GetActiveDisplay() const { return m_ActiveDisplay; }
    virtual void SetStereoActiveEye(int32_t eye) { m_StereoEye = eye; }
    int32_t GetStereoActiveEye() const { return m_StereoEye; }
    // True when the device wants the per-frame release of geometry-job
    // memory and the dynamic vertex buffer's frame submission.
    virtual bool NeedsFrameSubmission() const { return false; }
    virtual void ReleaseGeometryJobMemory() {}
    virtual void SubmitDynamicVBOFrame(uint32_t /*frameIndex*/) {}

    // The values of the built-in shader parameters.
    BuiltinShaderParamValues& GetBuiltinParamValues() { return *m_BuiltinParamValues; }

private:
    bool m_InsideFrame = false;
    bool m_SRGBWrite = false;
    int32_t m_ActiveDisplay = 0;
    int32_t m_StereoEye = 0;
    ImmediateModeState* m_Immediate;
    GeometryJobTasks* m_GeometryJobs;
    BuiltinShaderParamValues* m_BuiltinParamValues;
};

// The current device; null when none is set.
GfxDevice* GetGfxDeviceIfExists();
// The current device; set one before calling.
GfxDevice& GetGfxDevice();
// Makes `device` current (null: none). The caller keeps ownership.
void SetGfxDevice(GfxDevice* device);
// Whether a device is current.
bool IsGfxDevice();

// Creates the player's graphics device and makes it current: until real
// backends exist this is a RecordingGfxDevice, which draws nothing. False
// when a device could not be made; a second call keeps the existing one.
bool MakeGraphicsDevice();
// Releases the device MakeGraphicsDevice made (nothing when there is none).
void DestroyGraphicsDevice();
