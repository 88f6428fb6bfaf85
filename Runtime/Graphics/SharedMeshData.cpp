#include "Runtime/Graphics/SharedMeshData.h"

#include <new>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GfxDevice.h"

SharedMeshData::SharedMeshData(MemLabelId label)
    : subMeshes(label)
    , m_Label(label)
    , m_RefCount(1)
{
}

SharedMeshData* SharedMeshData::Create(MemLabelId label)
{
    return NUVEX_NEW(SharedMeshData, label)(label);
}

void SharedMeshData::Release()
{
    if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    const MemLabelId label = m_Label;
    this->~SharedMeshData();
    LabelledDelete(this, label);
}

bool PrepareMeshBuffersForDrawing(MeshBuffers& out, const SharedMeshData& mesh, ShaderChannelMask channels,
                                  GfxDevice& device)
{
    if (mesh.vertexBuffer == nullptr || mesh.indexBuffer == nullptr)
        return false;
    MeshBuffers buffers;
    buffers.vertexBuffers[0] = mesh.vertexBuffer;
    buffers.vertexStrides[0] = mesh.vertexStride;
    buffers.vertexStreamCount = 1;
    buffers.indexBuffer = mesh.indexBuffer;
    buffers.channels = mesh.channels;
    buffers.vertexDecl = device.GetVertexDeclaration(mesh.channels, channels & mesh.GetChannelMask());
    out = buffers;
    return true;
}
