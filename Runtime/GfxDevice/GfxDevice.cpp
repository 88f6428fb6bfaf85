#include "Runtime/GfxDevice/GfxDevice.h"

#include <atomic>
#include <new>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GeometryJobs.h"
#include "Runtime/GfxDevice/ImmediateMode.h"
#include "Runtime/GfxDevice/VertexFormat.h"
#include "Runtime/Graphics/SharedMeshData.h"

namespace
{
std::atomic<GfxDevice*> s_CurrentDevice{nullptr};
} // namespace

bool SameMeshBuffers(const MeshBuffers& a, const MeshBuffers& b)
{
    if (a.vertexStreamCount != b.vertexStreamCount || a.indexBuffer != b.indexBuffer || a.vertexDecl != b.vertexDecl)
        return false;
    for (int i = 0; i < kMaxVertexStreams; ++i)
    {
        if (a.vertexBuffers[i] != b.vertexBuffers[i] || a.vertexStrides[i] != b.vertexStrides[i])
            return false;
    }
    return true;
}

VertexDeclaration* VertexFormat::GetVertexDeclaration(GfxDevice& device, ShaderChannelMask mask) const
{
    return device.GetVertexDeclaration(m_Layout, mask);
}

GfxDevice::GfxDevice()
    : m_Immediate(NUVEX_NEW(ImmediateModeState, kMemGfxDevice)(*this))
    , m_GeometryJobs(NUVEX_NEW(GeometryJobTasks, kMemGfxDevice)())
    , m_BuiltinParamValues(NUVEX_NEW(BuiltinShaderParamValues, kMemGfxDevice))
{
    InitBuiltinShaderParamValues(*m_BuiltinParamValues);
}

GfxDevice::~GfxDevice()
{
    GfxDevice* self = this;
    s_CurrentDevice.compare_exchange_strong(self, nullptr);
    NUVEX_DELETE(m_BuiltinParamValues, kMemGfxDevice);
    NUVEX_DELETE(m_GeometryJobs, kMemGfxDevice);
    NUVEX_DELETE(m_Immediate, kMemGfxDevice);
}

void GfxDevice::ReleaseSharedMeshData(SharedMeshData* data)
{
    if (data == nullptr)
        return;
    if (!m_GeometryJobs->DeferMeshRelease(data))
        data->Release();
}

void GfxDevice::InvalidateState()
{
    m_Immediate->ResetCurrentVertex();
}

void GfxDevice::ImmediateVertex(float x, float y, float z)
{
    m_Immediate->Vertex(x, y, z);
}

void GfxDevice::ImmediateNormal(float x, float y, float z)
{
    m_Immediate->Normal(x, y, z);
}

void GfxDevice::ImmediateColor(float r, float g, float b, float a)
{
    m_Immediate->Color(r, g, b, a);
}

void GfxDevice::ImmediateTexCoordAll(float x, float y, float z)
{
    m_Immediate->TexCoordAll(x, y, z);
}

void GfxDevice::ImmediateTexCoord(int unit, float x, float y, float z)
{
    m_Immediate->TexCoord(unit, x, y, z);
}

void GfxDevice::ImmediateBegin(GfxPrimitiveType type, ShaderChannelMask channels)
{
    m_Immediate->Begin(type, channels);
}

void GfxDevice::ImmediateEnd()
{
    m_Immediate->End();
}

void GfxDevice::ScheduleGeometryJobsToBuffers(GeometryJobFunc function, const GeometryBufferJobDesc* jobs, int count)
{
    m_GeometryJobs->ScheduleToBuffers(*this, function, jobs, count);
}

void GfxDevice::ScheduleGeometryJobs(GeometryJobFunc function, GeometryJobScheduledFunc scheduled,
                                     const GeometryMemoryJobDesc* jobs, int count)
{
    m_GeometryJobs->ScheduleWithMemory(*this, function, scheduled, jobs, count);
}

void GfxDevice::ScheduleDynamicVBOGeometryJobs(DynamicVBOGeometryJobFunc function, DynamicVBOGeometryJobsDoneFunc done,
                                               GeometryJobScheduledFunc scheduled, DynamicVBOGeometryJobData* jobs,
                                               int count, GfxPrimitiveType topology, DynamicVBOChunkHandle& outChunk)
{
    m_GeometryJobs->ScheduleDynamicVBO(*this, function, done, scheduled, jobs, count, topology, outChunk);
}

void GfxDevice::SyncGeometryJob(uint32_t jobHandle)
{
    m_GeometryJobs->Sync(*this, jobHandle);
}

void GfxDevice::SyncAllGeometryJobs()
{
    m_GeometryJobs->SyncAll(*this);
}

GfxDevice* GetGfxDeviceIfExists()
{
    return s_CurrentDevice.load(std::memory_order_acquire);
}

GfxDevice& GetGfxDevice()
{
    return *s_CurrentDevice.load(std::memory_order_acquire);
}

void SetGfxDevice(GfxDevice* device)
{
    s_CurrentDevice.store(device, std::memory_order_release);
}

bool IsGfxDevice()
{
    return GetGfxDeviceIfExists() != nullptr;
}
