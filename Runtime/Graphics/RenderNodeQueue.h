#pragma once
// What the render loop hands the batch drawing of a run: the frame's render
// nodes (one per visible renderer) and the run's items, each naming a node
// and one of its submeshes.
#include <cstdint>
#include "Runtime/Math/Matrix4x4.h"

class GfxDevice;
class ShaderPropertySheet;
struct SharedMeshData;
struct RenderNode;
struct RenderNodeQueue;

enum RendererType : uint8_t
{
    kRendererMesh = 1,
    // This type and those above carry mesh data too.
    kRendererFirstWithMeshData = 12
};

enum RenderNodeFlags : uint8_t
{
    // Never batched: always drawn by its own callback.
    kRenderNodeNoBatching = 4
};

struct RenderRunItem
{
    uint32_t nodeIndex;
    int32_t subMeshIndex;
};

// What the render loop draws with.
struct BatchRenderContext
{
    GfxDevice* device = nullptr;
    const RenderNodeQueue* queue = nullptr;
    void* userData = nullptr; // the render loop's own
};

// A renderer's own draw of one item.
typedef void (*RenderNodeDrawFunc)(BatchRenderContext& context, const RenderNode& node, const RenderRunItem& item);

struct RenderNode
{
    uint8_t rendererType = 0; // 6 bits, RendererType
    uint8_t flags = 0;        // RenderNodeFlags
    bool staticBatched = false;
    uint32_t staticBatchIndex = 0;
    SharedMeshData* sharedMeshData = nullptr;
    const void* skinData = nullptr; // non-null for a skinned mesh
    Matrix4x4f worldMatrix = Matrix4x4f::identity;
    int32_t transformType = 0;
    RenderNodeDrawFunc draw = nullptr;
    // Optional property block per submesh (null entries: none).
    const ShaderPropertySheet* const* subMeshProperties = nullptr;
    int32_t subMeshPropertyCount = 0;
};

struct RenderNodeQueue
{
    const RenderNode* nodes = nullptr;
    uint32_t count = 0;

    const RenderNode& GetNode(uint32_t index) const { return nodes[index]; }
};

// Sets up the per-instance data of each item of an instanced draw.
struct InstancingHandler
{
    void (*setupInstance)(void* userData, const RenderNode& node, const RenderRunItem& item, int instanceIndex) = nullptr;
    void* userData = nullptr;
};

// How a run may be batched.
struct BatchRunSettings
{
    bool dynamicBatching = true;
    // When set, the whole run is drawn instanced through it.
    const InstancingHandler* instancing = nullptr;
};
