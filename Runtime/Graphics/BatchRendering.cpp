#include "Runtime/Graphics/BatchRendering.h"

#include <algorithm>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderNodeQueue.h"
#include "Runtime/Graphics/SharedMeshData.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
// Range arrays up to this size live on the stack.
constexpr size_t kStackRangeBytes = 2015;
constexpr int kStackRangeCount = static_cast<int>(kStackRangeBytes / sizeof(DrawBuffersRange));

int CountBits(uint32_t value)
{
    return __builtin_popcount(value);
}

// The mesh a node draws and its skin data; null for renderers without meshes.
SharedMeshData* MeshDataOf(const RenderNode& node, const void** outSkin)
{
    *outSkin = nullptr;
    const int type = node.rendererType & 0x3F;
    if (type == kRendererMesh)
    {
        *outSkin = node.skinData;
        return node.sharedMeshData;
    }
    if (type >= kRendererFirstWithMeshData)
        return node.sharedMeshData;
    return nullptr;
}

const SubMesh& ClampedSubMesh(const SharedMeshData& mesh, int32_t index)
{
    const int32_t last = static_cast<int32_t>(mesh.subMeshes.size()) - 1;
    return mesh.subMeshes[static_cast<size_t>(std::clamp(index, 0, last))];
}

uint32_t CheckedIndexCount(const SubMesh& subMesh, uint32_t stripExtra)
{
    return subMesh.indexCount + (subMesh.topology == kPrimitiveTriangleStrip ? stripExtra : 0);
}

// The range one submesh draws: quads as their triangles unless tessellating,
// strips as their triangles when tessellating.
DrawBuffersRange SubMeshRange(const SubMesh& subMesh, bool tessellation)
{
    DrawBuffersRange range;
    range.topology = subMesh.topology;
    range.firstIndexByte = subMesh.firstByte;
    range.indexCount = subMesh.indexCount;
    range.firstVertex = subMesh.firstVertex;
    range.vertexCount = subMesh.vertexCount;
    const bool triangulate = (subMesh.topology == kPrimitiveQuads && !tessellation) ||
                             (subMesh.topology == kPrimitiveTriangleStrip && tessellation);
    if (triangulate)
    {
        range.topology = kPrimitiveTriangles;
        range.firstIndexByte = subMesh.triangulatedFirstByte;
        range.indexCount = subMesh.triangulatedIndexCount;
    }
    return range;
}

// The end (exclusive) of the static batch run that starts at `start`, and
// each item's submesh (null for items that draw nothing).
int ExtendStaticBatch(GfxDevice& device, const RenderNodeQueue& queue, const RenderRunItem* items, int start, int count,
                      ShaderChannelMask channels, const MeshBuffers& firstBuffers,
                      dynamic_array<const SubMesh*>& outSubMeshes)
{
    const RenderNode& first = queue.GetNode(items[start].nodeIndex);
    const SharedMeshData& firstMesh = *first.sharedMeshData;
    const SubMesh& firstSub = ClampedSubMesh(firstMesh, items[start].subMeshIndex);
    const ShaderChannelMask firstChannels = firstMesh.GetChannelMask() & channels;
    const uint32_t limit = static_cast<uint32_t>(device.GetMaxStaticBatchIndices());
    uint32_t indices = CheckedIndexCount(firstSub, 3);
    outSubMeshes.push_back(&firstSub);

    int end = start + 1;
    for (; end < count; ++end)
    {
        const RenderNode& node = queue.GetNode(items[end].nodeIndex);
        if (!node.staticBatched || node.staticBatchIndex != first.staticBatchIndex)
            break;
        const void* skin = nullptr;
        const SharedMeshData* mesh = MeshDataOf(node, &skin);
        if (mesh == nullptr || mesh->subMeshes.empty())
        {
            outSubMeshes.push_back(nullptr);
            continue;
        }
        const SubMesh& sub = ClampedSubMesh(*mesh, items[end].subMeshIndex);
        if (sub.topology != firstSub.topology)
            break;
        MeshBuffers buffers;
        if (!PrepareMeshBuffersForDrawing(buffers, *mesh, channels, device) || !SameMeshBuffers(buffers, firstBuffers))
            break;
        if ((mesh->GetChannelMask() & channels) != firstChannels)
            break;
        const uint32_t added = CheckedIndexCount(sub, 3);
        if (indices + added > limit)
            break;
        indices += added;
        outSubMeshes.push_back(&sub);
    }
    return end;
}

bool SameUsedChannelFormats(const MeshChannelLayout& a, const MeshChannelLayout& b, ShaderChannelMask used)
{
    for (int c = kShaderChannelColor; c < kShaderChannelCount; ++c)
    {
        if ((used & (1u << c)) != 0 && a.channels[c].FormatKey() != b.channels[c].FormatKey())
            return false;
    }
    return true;
}

// The end (exclusive) of the dynamic batch run that starts at `start`; the
// items to draw go to `outItems` (items whose mesh has no submeshes are
// passed over).
int ExtendDynamicBatch(GfxDevice& device, const RenderNodeQueue& queue, const RenderRunItem* items, int start,
                       int count, ShaderChannelMask channels, const MeshBuffers& firstBuffers,
                       dynamic_array<RenderRunItem>& outItems)
{
    const RenderNode& first = queue.GetNode(items[start].nodeIndex);
    const SharedMeshData& firstMesh = *first.sharedMeshData;
    const SubMesh& firstSub = ClampedSubMesh(firstMesh, items[start].subMeshIndex);
    const ShaderChannelMask firstChannels = firstMesh.GetChannelMask() & channels;
    uint32_t vertices = firstSub.vertexCount;
    uint32_t indices = CheckedIndexCount(firstSub, 3);
    outItems.push_back(items[start]);

    int end = start + 1;
    for (; end < count; ++end)
    {
        const RenderNode& node = queue.GetNode(items[end].nodeIndex);
        if (node.staticBatched || (node.flags & kRenderNodeNoBatching) != 0)
            break;
        const void* skin = nullptr;
        const SharedMeshData* mesh = MeshDataOf(node, &skin);
        if (mesh == nullptr || skin != nullptr)
            break;
        if (mesh->subMeshes.empty())
            continue;
        const SubMesh& sub = ClampedSubMesh(*mesh, items[end].subMeshIndex);
        if (sub.topology != firstSub.topology)
            break;
        if (!CanDynamicBatchSubmesh(*mesh, channels, sub.vertexCount, sub.flags))
            break;
        const uint32_t addedIndices = CheckedIndexCount(sub, 3);
        if (vertices + sub.vertexCount > kDynamicBatchingMaxRunVertices ||
            indices + addedIndices > kDynamicBatchingMaxIndices)
            break;
        MeshBuffers buffers;
        if (!PrepareMeshBuffersForDrawing(buffers, *mesh, channels, device) ||
            !SameUsedChannelFormats(buffers.channels, firstBuffers.channels, firstChannels))
            break;
        if ((mesh->GetChannelMask() & channels) != firstChannels)
            break;
        vertices += sub.vertexCount;
        indices += addedIndices;
        outItems.push_back(items[end]);
    }
    return end;
}
} // namespace

ShaderChannelMask FillTexCoordChannels(ShaderChannelMask channels)
{
    const ShaderChannelMask further = channels & ~((1u << kShaderChannelColor) - 1u);
    if (further == 0)
        return channels;
    const int lowest = __builtin_ctz(further);
    const int highest = 31 - __builtin_clz(further);
    const ShaderChannelMask range = (highest >= 31 ? ~0u : ((1u << (highest + 1)) - 1u)) & ~((1u << lowest) - 1u);
    return channels | range;
}

bool CanDynamicBatchSubmesh(const SharedMeshData& mesh, ShaderChannelMask channels, uint32_t vertexCount,
                            uint32_t subMeshFlags)
{
    if (vertexCount > kDynamicBatchingMaxVertices || !mesh.HasCPUData())
        return false;
    return vertexCount * static_cast<uint32_t>(CountBits(channels)) <= kDynamicBatchingMaxVertexChannels &&
           mesh.HasVertexData() && subMeshFlags == 0 && !mesh.noDynamicBatching;
}

void DrawStaticBatchRanges(GfxDevice& device, const Matrix4x4f& worldMatrix, const SubMesh* const* subMeshes,
                           const MeshBuffers& buffers, int count)
{
    device.SetWorldMatrixAndType(worldMatrix, 0);
    const bool tessellation = device.IsShaderActive(kShaderHull) || device.IsShaderActive(kShaderDomain);

    DrawBuffersRange stackRanges[kStackRangeCount];
    DrawBuffersRange* ranges = stackRanges;
    if (count > kStackRangeCount)
    {
        ranges = static_cast<DrawBuffersRange*>(NUVEX_MALLOC_NULL(kMemTempAlloc, sizeof(DrawBuffersRange) * static_cast<size_t>(count)));
        if (ranges == nullptr)
            return;
    }

    int rangeCount = 0;
    for (int i = 0; i < count; ++i)
    {
        if (subMeshes[i] == nullptr)
            continue;
        const DrawBuffersRange range = SubMeshRange(*subMeshes[i], tessellation);
        if (rangeCount > 0)
        {
            // Triangles and quads whose indices continue the previous range's
            // draw as one longer range.
            DrawBuffersRange& previous = ranges[rangeCount - 1];
            if (previous.topology == range.topology &&
                (range.topology == kPrimitiveTriangles || range.topology == kPrimitiveQuads) &&
                range.firstIndexByte == previous.firstIndexByte + 2 * previous.indexCount)
            {
                const uint32_t begin = std::min(previous.firstVertex, range.firstVertex);
                const uint32_t end = std::max(previous.firstVertex + previous.vertexCount, range.firstVertex + range.vertexCount);
                previous.indexCount += range.indexCount;
                previous.firstVertex = begin;
                previous.vertexCount = end - begin;
                continue;
            }
        }
        ranges[rangeCount++] = range;
    }
    if (rangeCount > 0)
        device.DrawBuffers(buffers, ranges, rangeCount);
    if (ranges != stackRanges)
        NUVEX_FREE(kMemTempAlloc, ranges);
}

bool IsVertexLayoutBatchable(const MeshChannelLayout& layout)
{
    static const int kDimensions[3] = {3, 3, 4};
    int expectedOffset = 0;
    for (int c = kShaderChannelVertex; c <= kShaderChannelTangent; ++c)
    {
        const ChannelInfo& info = layout.channels[c];
        if (!info.IsValid())
            continue;
        if (info.format != kChannelFormatFloat || info.stream != 0 || info.dimension != kDimensions[c] ||
            info.offset != expectedOffset)
            return false;
        expectedOffset += info.ByteSize();
    }

    const ShaderChannelMask mask = layout.GetChannelMask();
    const int highest = mask != 0 ? 31 - __builtin_clz(mask) : -1;
    int previousEnd = -1;
    int furtherBytes = 0;
    for (int c = kShaderChannelColor; c <= highest && c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& info = layout.channels[c];
        if (!info.IsValid())
            continue;
        if (info.stream != 0 || (previousEnd >= 0 && info.offset != previousEnd))
            return false;
        previousEnd = info.offset + info.ByteSize();
        furtherBytes += info.ByteSize();
    }
    return furtherBytes % 4 == 0;
}

void DrawRendererRunBatched(BatchRenderContext& context, const RenderRunItem* items, int count,
                            ShaderChannelMask passChannels, const BatchRunSettings& settings)
{
    if (count <= 0 || context.device == nullptr || context.queue == nullptr)
        return;
    GfxDevice& device = *context.device;
    const RenderNodeQueue& queue = *context.queue;

    if (settings.instancing != nullptr)
    {
        device.DrawRendererRunInstanced(queue, items, count, *settings.instancing);
        return;
    }

    const RenderNode& firstNode = queue.GetNode(items[0].nodeIndex);
    const int32_t firstSubMesh = items[0].subMeshIndex;
    if (firstNode.subMeshProperties != nullptr && firstSubMesh >= 0 && firstSubMesh < firstNode.subMeshPropertyCount &&
        firstNode.subMeshProperties[firstSubMesh] != nullptr)
        device.SetShaderPropertiesShared(firstNode.subMeshProperties[firstSubMesh]);

    const ShaderChannelMask channels = FillTexCoordChannels(passChannels);
    dynamic_array<const SubMesh*> staticSubMeshes(kMemTempAlloc);
    dynamic_array<RenderRunItem> dynamicItems(kMemTempAlloc);

    for (int i = 0; i < count;)
    {
        const RenderRunItem& item = items[i];
        const RenderNode& node = queue.GetNode(item.nodeIndex);
        const void* skin = nullptr;
        SharedMeshData* mesh = MeshDataOf(node, &skin);
        MeshBuffers buffers;
        if (mesh == nullptr || !PrepareMeshBuffersForDrawing(buffers, *mesh, channels, device) || mesh->subMeshes.empty())
        {
            ++i;
            continue;
        }
        const SubMesh& subMesh = ClampedSubMesh(*mesh, item.subMeshIndex);

        if (node.staticBatched)
        {
            staticSubMeshes.clear();
            const int end = ExtendStaticBatch(device, queue, items, i, count, channels, buffers, staticSubMeshes);
            DrawStaticBatchRanges(device, node.worldMatrix, staticSubMeshes.data(), buffers, static_cast<int>(staticSubMeshes.size()));
            i = end;
            continue;
        }

        const bool candidate = skin == nullptr && subMesh.topology != kPrimitiveLineStrip &&
                               CheckedIndexCount(subMesh, 1) < kDynamicBatchingMaxIndices && settings.dynamicBatching &&
                               (node.flags & kRenderNodeNoBatching) == 0 &&
                               CanDynamicBatchSubmesh(*mesh, channels, subMesh.vertexCount, subMesh.flags);
        if (candidate)
        {
            dynamicItems.clear();
            const int end = ExtendDynamicBatch(device, queue, items, i, count, channels, buffers, dynamicItems);
            if (dynamicItems.size() >= 2 &&
                DrawDynamicBatch(device, context, dynamicItems.data(), static_cast<int>(dynamicItems.size()), channels,
                                 mesh->GetChannelMask() & channels, buffers.channels, subMesh.topology))
            {
                i = end;
                continue;
            }
        }

        device.SetWorldMatrixAndType(node.worldMatrix, node.transformType);
        if (node.draw != nullptr)
            node.draw(context, node, item);
        ++i;
    }
}
