#pragma once
// Batched drawing of renderer runs. The render loop hands each run of render
// nodes that share one material pass to DrawRendererRunBatched, which draws
// it in as few draw calls as it can:
//   - with GPU instancing when the run's settings carry an instancing handler;
//   - consecutive parts of one statically combined mesh as one merged draw;
//   - small meshes dynamically batched: transformed to world space on worker
//     jobs into one shared dynamic-buffer chunk and drawn together;
//   - anything else by its renderer alone.
//
// Owner thread of the device.
#include <cstdint>
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

class GfxDevice;
struct Matrix4x4f;
struct SharedMeshData;
struct SubMesh;
struct RenderRunItem;
struct BatchRenderContext;
struct BatchRunSettings;

// Vertices of the largest submesh a dynamic batch takes.
inline constexpr uint32_t kDynamicBatchingMaxVertices = 300;
// Vertices times used channels of the largest submesh a dynamic batch takes.
inline constexpr uint32_t kDynamicBatchingMaxVertexChannels = 900;
// Indices of one dynamic batch pass (a strip adds 3 per join when checking).
inline constexpr uint32_t kDynamicBatchingMaxIndices = 32000;
// Vertices of one dynamic batch run: its indices are 16-bit.
inline constexpr uint32_t kDynamicBatchingMaxRunVertices = 65535;
// Items of one dynamic batch pass, and of one job of it.
inline constexpr int kDynamicBatchingMaxPassItems = 88;
inline constexpr int kDynamicBatchingMaxJobItems = 64;
// A job closes at max(this, kDynamicBatchingMaxIndices / job workers) indices.
inline constexpr uint32_t kDynamicBatchingMinJobIndices = 4000;

// Draws the items of a run (nodes from context.queue) with the pass's
// channel mask.
void DrawRendererRunBatched(BatchRenderContext& context, const RenderRunItem* items, int count,
                            ShaderChannelMask passChannels, const BatchRunSettings& settings);

// Whether a submesh of `vertexCount` vertices with `subMeshFlags` may join a
// dynamic batch drawn with `channels`.
bool CanDynamicBatchSubmesh(const SharedMeshData& mesh, ShaderChannelMask channels, uint32_t vertexCount,
                            uint32_t subMeshFlags);

// One draw of the submeshes (null entries skipped) of one statically batched
// mesh, with `worldMatrix`; ranges that continue each other are merged.
void DrawStaticBatchRanges(GfxDevice& device, const Matrix4x4f& worldMatrix, const SubMesh* const* subMeshes,
                           const MeshBuffers& buffers, int count);

// Draws the items as dynamic batches: `channels` is the pass's filled channel
// mask, `usedChannels` the channels the meshes supply of it, `layout` the
// first mesh's layout, `topology` the submeshes' topology. Every item must be
// a batchable submesh of a mesh with CPU data. False, with nothing drawn,
// when the layout cannot be written by the batch jobs.
bool DrawDynamicBatch(GfxDevice& device, BatchRenderContext& context, const RenderRunItem* items, int count,
                      ShaderChannelMask channels, ShaderChannelMask usedChannels, const MeshChannelLayout& layout,
                      GfxPrimitiveType topology);

// Whether a mesh with this layout can be transformed by the batch jobs:
// position, normal and tangent (when present) are floats of dimension 3, 3
// and 4 in stream 0 packed from offset 0, and the further channels follow
// each other in stream 0 with a size that is a whole number of 4-byte words.
bool IsVertexLayoutBatchable(const MeshChannelLayout& layout);

// Sets every channel bit between the lowest and the highest set bit at or
// above the colour channel, so the used further channels form one range.
ShaderChannelMask FillTexCoordChannels(ShaderChannelMask channels);
