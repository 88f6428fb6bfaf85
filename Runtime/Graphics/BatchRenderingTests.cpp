#include "Runtime/Graphics/BatchRendering.h"

#include <algorithm>
#include <gtest/gtest.h>
#include "Runtime/Graphics/MeshForTests.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Jobs/JobTestHelpers.h"

namespace
{
using meshtest::Floats;
using meshtest::kPositionNormalUV;
using meshtest::MeshFactory;
using meshtest::MeshNode;

// A device whose merged static-batch draws hold few indices.
class SmallStaticBatchDevice : public RecordingGfxDevice
{
public:
    int GetMaxStaticBatchIndices() const override { return m_Limit; }
    int m_Limit = kMaxStaticBatchIndices;
};

// The batch jobs run on a job queue of this many workers.
constexpr int kWorkers = 8;

class BatchRendering : public testing::Test
{
protected:
    static void SetUpTestSuite() { JobQueueInit("Nuvex Job System", "Worker Thread", kWorkers); }
    static void TearDownTestSuite()
    {
        StopJobSystem();
        DestroyJobSystem();
    }

    BatchRendering()
        : m_Meshes(m_Device)
    {
        m_Device.SetShaderActive(kShaderVertex, true);
        m_Context.device = &m_Device;
        m_Context.queue = &m_Queue;
        m_Context.userData = this;
    }
    ~BatchRendering() override { m_Device.SyncAllGeometryJobs(); }

    uint32_t AddNode(const RenderNode& node)
    {
        m_Nodes.push_back(node);
        return static_cast<uint32_t>(m_Nodes.size() - 1);
    }
    uint32_t AddMeshNode(SharedMeshData* mesh, float x) { return AddNode(MeshNode(mesh, x, &DrawAlone)); }

    // Draws every node (submesh `subMesh` of each) as one run and waits for
    // the batch jobs.
    void DrawAll(ShaderChannelMask channels = kPositionNormalUV, BatchRunSettings settings = BatchRunSettings(),
                 int32_t subMesh = 0)
    {
        std::vector<RenderRunItem> items;
        for (uint32_t i = 0; i < m_Nodes.size(); ++i)
            items.push_back({i, subMesh});
        DrawItems(items, channels, settings);
    }
    void DrawItems(const std::vector<RenderRunItem>& items, ShaderChannelMask channels = kPositionNormalUV,
                   BatchRunSettings settings = BatchRunSettings())
    {
        m_Queue.nodes = m_Nodes.data();
        m_Queue.count = static_cast<uint32_t>(m_Nodes.size());
        DrawRendererRunBatched(m_Context, items.data(), static_cast<int>(items.size()), channels, settings);
        m_Device.SyncAllGeometryJobs();
    }

    static void DrawAlone(BatchRenderContext& context, const RenderNode&, const RenderRunItem& item)
    {
        static_cast<BatchRendering*>(context.userData)->m_DrawnAlone.push_back(item.nodeIndex);
    }

    const std::vector<RecordingDynamicVBO::Draw>& ChunkDraws() { return m_Device.GetRecordingVBO().GetDraws(); }
    // The x position of each vertex a chunk draw used, in index order.
    std::vector<float> DrawnX(const RecordingDynamicVBO::Draw& draw)
    {
        std::vector<float> xs;
        for (const std::vector<uint8_t>& bytes : m_Device.GetRecordingVBO().DrawnVertices(draw))
            xs.push_back(bytes.empty() ? -1.0f : Floats(bytes)[0]);
        return xs;
    }

    SmallStaticBatchDevice m_Device;
    MeshFactory m_Meshes;
    std::vector<RenderNode> m_Nodes;
    RenderNodeQueue m_Queue;
    BatchRenderContext m_Context;
    std::vector<uint32_t> m_DrawnAlone;
};

TEST_F(BatchRendering, HundredSmallMeshesDrawInPassesOf88)
{
    SharedMeshData* quad = m_Meshes.Make(4, {{kPrimitiveTriangles, {0, 1, 2, 0, 2, 3}, 0, 4}});
    for (int i = 0; i < 100; ++i)
        AddMeshNode(quad, 10.0f * static_cast<float>(i));
    DrawAll();

    EXPECT_TRUE(m_DrawnAlone.empty());
    ASSERT_EQ(ChunkDraws().size(), 2u);
    // Jobs hold at most 64 meshes: the first pass has two, the second one.
    const auto& first = ChunkDraws()[0];
    const auto& second = ChunkDraws()[1];
    ASSERT_EQ(first.ranges.size(), 2u);
    EXPECT_EQ(first.ranges[0].indexCount, 64u * 6);
    EXPECT_EQ(first.ranges[1].indexCount, 24u * 6);
    EXPECT_EQ(first.ranges[1].baseVertex, 64u * 4);
    ASSERT_EQ(second.ranges.size(), 1u);
    EXPECT_EQ(second.ranges[0].indexCount, 12u * 6);

    // Each mesh drawn at its node's place: index i of mesh k names vertex
    // v at x = v + 10k.
    std::vector<float> expected;
    for (int k = 0; k < 100; ++k)
        for (uint16_t v : {0, 1, 2, 0, 2, 3})
            expected.push_back(static_cast<float>(v) + 10.0f * static_cast<float>(k));
    std::vector<float> drawn = DrawnX(first);
    const std::vector<float> rest = DrawnX(second);
    drawn.insert(drawn.end(), rest.begin(), rest.end());
    EXPECT_EQ(drawn, expected);

    // Written vertices keep the used channels: position, normal, uv.
    ASSERT_NE(first.decl, nullptr);
    EXPECT_EQ(first.decl->mask, kPositionNormalUV);
    EXPECT_TRUE(first.decl->layout == meshtest::PositionNormalUVLayout());
    const std::vector<float> vertex = Floats(m_Device.GetRecordingVBO().DrawnVertices(second)[1]);
    const std::vector<float> expectedVertex = {1.0f + 880.0f, 0, 0, 0, 0, 1, 1, 0.5f};
    EXPECT_EQ(vertex, expectedVertex);

    // Each pass is drawn with the identity world matrix.
    for (const auto& matrix : m_Device.GetWorldMatrices())
    {
        EXPECT_TRUE(CompareApproximately(matrix.matrix, Matrix4x4f::identity, 0.0f));
        EXPECT_EQ(matrix.type, 0);
    }
    const std::vector<RecordingGfxDevice::CallKind> calls(m_Device.GetCalls().begin(), m_Device.GetCalls().end());
    const std::vector<RecordingGfxDevice::CallKind> expectedCalls = {
        RecordingGfxDevice::kCallSetWorldMatrix, RecordingGfxDevice::kCallDrawChunk,
        RecordingGfxDevice::kCallSetWorldMatrix, RecordingGfxDevice::kCallDrawChunk,
        RecordingGfxDevice::kCallReleaseSharedMeshData};
    EXPECT_EQ(calls, expectedCalls) << "one reference per distinct mesh, released after the last pass";
    EXPECT_EQ(quad->GetRefCount(), 1) << "the batch's reference is gone once its jobs are done";
}

TEST_F(BatchRendering, PassesStayBelow32000Indices)
{
    // Ten meshes of 3200 indices fill a run of exactly 32000; the tenth
    // starts a second pass.
    SharedMeshData* mesh = m_Meshes.MakeTriangles(200, 3200 / 3 + 1);
    mesh->subMeshes[0].indexCount = 3200;
    for (int i = 0; i < 10; ++i)
        AddMeshNode(mesh, 0.0f);
    DrawAll();
    ASSERT_EQ(ChunkDraws().size(), 2u);
    uint32_t firstPass = 0;
    for (const DrawBuffersRange& range : ChunkDraws()[0].ranges)
        firstPass += range.indexCount;
    EXPECT_EQ(firstPass, 9u * 3200);
    EXPECT_EQ(ChunkDraws()[1].ranges.size(), 1u);
}

TEST_F(BatchRendering, JobsCloseAtThePerWorkerIndexLimit)
{
    // Meshes of 3000 indices. With 8 workers a job closes at 4000 indices
    // (two meshes); with no worker threads at 32000 (all ten).
    struct Case
    {
        bool jobQueue;
        size_t jobs;
    };
    for (const Case& c : {Case{true, 5}, Case{false, 1}})
    {
        if (!c.jobQueue)
        {
            StopJobSystem();
            DestroyJobSystem();
        }
        m_Nodes.clear();
        m_Device.ClearRecording();
        SharedMeshData* mesh = m_Meshes.MakeTriangles(150, 1000);
        for (int i = 0; i < 10; ++i)
            AddMeshNode(mesh, 0.0f);
        DrawAll();
        ASSERT_EQ(ChunkDraws().size(), 1u);
        EXPECT_EQ(ChunkDraws()[0].ranges.size(), c.jobs) << (c.jobQueue ? "8 workers" : "no job queue");
    }
    JobQueueInit("Nuvex Job System", "Worker Thread", kWorkers);
}

TEST_F(BatchRendering, AdjacentStripsAreJoinedByDegenerateIndices)
{
    SharedMeshData* odd = m_Meshes.Make(3, {{kPrimitiveTriangleStrip, {0, 1, 2}, 0, 3}});
    SharedMeshData* even = m_Meshes.Make(4, {{kPrimitiveTriangleStrip, {0, 1, 2, 3}, 0, 4}});
    AddMeshNode(odd, 0.0f);
    AddMeshNode(even, 100.0f);
    DrawAll();
    ASSERT_EQ(ChunkDraws().size(), 1u);
    ASSERT_EQ(ChunkDraws()[0].ranges.size(), 1u);
    EXPECT_EQ(ChunkDraws()[0].ranges[0].topology, kPrimitiveTriangleStrip);
    // The odd strip repeats its last index; the join repeats it again and
    // then the second strip's first vertex.
    const std::vector<float> expected = {0, 1, 2, 2, 2, 100, 100, 101, 102, 103};
    EXPECT_EQ(DrawnX(ChunkDraws()[0]), expected);
}

TEST_F(BatchRendering, QuadsAreBatchedAsTriangles)
{
    SharedMeshData* quad = m_Meshes.Make(4, {{kPrimitiveQuads, {0, 1, 2, 3}, 0, 4}});
    AddMeshNode(quad, 0.0f);
    AddMeshNode(quad, 10.0f);
    DrawAll();
    ASSERT_EQ(ChunkDraws().size(), 1u);
    EXPECT_EQ(ChunkDraws()[0].ranges[0].topology, kPrimitiveTriangles);
    const std::vector<float> expected = {0, 1, 2, 0, 2, 3, 10, 11, 12, 10, 12, 13};
    EXPECT_EQ(DrawnX(ChunkDraws()[0]), expected);
}

TEST_F(BatchRendering, SubmeshesOfPartialMeshesAreShiftedToTheirVertices)
{
    // Submesh 1 uses vertices 4-7 of its mesh; written at the start of the
    // job it begins at vertex 0 again.
    SharedMeshData* mesh = m_Meshes.Make(8, {{kPrimitiveTriangles, {0, 1, 2}, 0, 4},
                                            {kPrimitiveTriangles, {4, 5, 6, 5, 6, 7}, 4, 4}});
    AddMeshNode(mesh, 0.0f);
    AddMeshNode(mesh, 0.0f);
    DrawAll(kPositionNormalUV, BatchRunSettings(), 1);
    ASSERT_EQ(ChunkDraws().size(), 1u);
    const std::vector<float> expected = {4, 5, 6, 5, 6, 7, 4, 5, 6, 5, 6, 7};
    EXPECT_EQ(DrawnX(ChunkDraws()[0]), expected);
    const auto* chunk = m_Device.GetRecordingVBO().FindChunk(ChunkDraws()[0].chunkID);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->verticesWritten, 8u) << "only the submeshes' vertices are written";
}

TEST_F(BatchRendering, UnbatchableItemsAreDrawnAlone)
{
    struct Case
    {
        const char* what;
        void (*change)(RenderNode& node, SharedMeshData& mesh);
        ShaderChannelMask channels;
        bool dynamicBatching;
    };
    const Case cases[] = {
        {"skinned", [](RenderNode& n, SharedMeshData&) { n.skinData = &n; }, kPositionNormalUV, true},
        {"line strip", [](RenderNode&, SharedMeshData& m) { m.subMeshes[0].topology = kPrimitiveLineStrip; }, kPositionNormalUV, true},
        {"excluded", [](RenderNode& n, SharedMeshData&) { n.flags = kRenderNodeNoBatching; }, kPositionNormalUV, true},
        {"301 vertices", [](RenderNode&, SharedMeshData& m) { m.subMeshes[0].vertexCount = 301; }, 1u, true},
        {"300 vertices, 4 channels", [](RenderNode&, SharedMeshData& m) { m.subMeshes[0].vertexCount = 300; },
         kPositionNormalUV | (1u << kShaderChannelColor), true},
        {"submesh flag", [](RenderNode&, SharedMeshData& m) { m.subMeshes[0].flags = 1; }, kPositionNormalUV, true},
        {"mesh refuses", [](RenderNode&, SharedMeshData& m) { m.noDynamicBatching = true; }, kPositionNormalUV, true},
        {"no CPU data", [](RenderNode&, SharedMeshData& m) { m.vertexData = nullptr; }, kPositionNormalUV, true},
        {"batching off", [](RenderNode&, SharedMeshData&) {}, kPositionNormalUV, false},
        {"no positions to transform", [](RenderNode&, SharedMeshData& m) { m.channels.channels[kShaderChannelVertex].dimension = 0; },
         kPositionNormalUV, true},
    };
    for (const Case& c : cases)
    {
        m_Nodes.clear();
        m_DrawnAlone.clear();
        m_Device.ClearRecording();
        SharedMeshData* mesh = m_Meshes.Make(400, {{kPrimitiveTriangles, {0, 1, 2}, 0, 3}});
        AddMeshNode(mesh, 1.0f);
        AddMeshNode(mesh, 2.0f);
        for (RenderNode& node : m_Nodes)
            c.change(node, *mesh);
        BatchRunSettings settings;
        settings.dynamicBatching = c.dynamicBatching;
        DrawAll(c.channels, settings);

        EXPECT_TRUE(ChunkDraws().empty()) << c.what;
        EXPECT_EQ(m_DrawnAlone, (std::vector<uint32_t>{0, 1})) << c.what;
        ASSERT_EQ(m_Device.GetWorldMatrices().size(), 2u) << c.what;
        EXPECT_EQ(m_Device.GetWorldMatrices()[1].matrix.Get(0, 3), 2.0f) << c.what << ": each with its own matrix";
    }
}

TEST_F(BatchRendering, ThreeHundredVerticesWithThreeChannelsAreBatched)
{
    SharedMeshData* mesh = m_Meshes.Make(300, {{kPrimitiveTriangles, {0, 1, 2}, 0, 300}});
    AddMeshNode(mesh, 0.0f);
    AddMeshNode(mesh, 1.0f);
    DrawAll();
    EXPECT_TRUE(m_DrawnAlone.empty());
    EXPECT_EQ(ChunkDraws().size(), 1u);
}

TEST_F(BatchRendering, ItemsWithoutDrawableMeshesAreSkipped)
{
    SharedMeshData* good = m_Meshes.MakeTriangles(3, 1);
    SharedMeshData* noBuffers = m_Meshes.MakeTriangles(3, 1);
    noBuffers->vertexBuffer = nullptr;
    SharedMeshData* noSubMeshes = m_Meshes.Make(3, {});
    RenderNode other = MeshNode(good, 0.0f, &DrawAlone);
    other.rendererType = 5; // a renderer type without mesh data
    RenderNode noMesh = MeshNode(nullptr, 0.0f, &DrawAlone);
    AddNode(other);
    AddNode(noMesh);
    AddMeshNode(noBuffers, 0.0f);
    AddMeshNode(noSubMeshes, 0.0f);
    RenderNode line = MeshNode(good, 0.0f, &DrawAlone);
    line.rendererType = kRendererFirstWithMeshData;
    line.flags = kRenderNodeNoBatching;
    AddNode(line);
    DrawAll();
    EXPECT_EQ(m_DrawnAlone, (std::vector<uint32_t>{4})) << "only the node with a drawable mesh";
    EXPECT_TRUE(ChunkDraws().empty());
}

TEST_F(BatchRendering, SubmeshIndexIsClampedToTheLastSubmesh)
{
    SharedMeshData* mesh = m_Meshes.Make(8, {{kPrimitiveTriangles, {0, 1, 2}, 0, 3},
                                            {kPrimitiveTriangles, {5, 6, 7}, 5, 3}});
    AddMeshNode(mesh, 0.0f);
    AddMeshNode(mesh, 0.0f);
    DrawAll(kPositionNormalUV, BatchRunSettings(), 9);
    ASSERT_EQ(ChunkDraws().size(), 1u);
    EXPECT_EQ(DrawnX(ChunkDraws()[0]), (std::vector<float>{5, 6, 7, 5, 6, 7}));
}

TEST_F(BatchRendering, DynamicRunsEndAtTheFirstItemThatDoesNotFit)
{
    SharedMeshData* triangles = m_Meshes.MakeTriangles(3, 1);
    SharedMeshData* strip = m_Meshes.Make(3, {{kPrimitiveTriangleStrip, {0, 1, 2}, 0, 3}});
    SharedMeshData* empty = m_Meshes.Make(3, {});
    AddMeshNode(triangles, 0.0f);
    AddMeshNode(empty, 0.0f);     // passed over inside the run
    AddMeshNode(triangles, 10.0f);
    AddMeshNode(strip, 20.0f);     // another topology: ends the run, then alone
    AddMeshNode(triangles, 30.0f); // a run of one: alone
    DrawAll();
    ASSERT_EQ(ChunkDraws().size(), 1u);
    EXPECT_EQ(DrawnX(ChunkDraws()[0]), (std::vector<float>{0, 1, 2, 10, 11, 12}));
    EXPECT_EQ(m_DrawnAlone, (std::vector<uint32_t>{3, 4}));
}

TEST_F(BatchRendering, DifferentChannelFormatsEndADynamicRun)
{
    SharedMeshData* a = m_Meshes.MakeTriangles(3, 1);
    SharedMeshData* b = m_Meshes.MakeTriangles(3, 1);
    b->channels.channels[kShaderChannelTexCoord0].format = kChannelFormatFloat16;
    SharedMeshData* c = m_Meshes.MakeTriangles(3, 1);
    c->channels.channels[kShaderChannelNormal].dimension = 0; // another channel mask
    AddMeshNode(a, 0.0f);
    AddMeshNode(b, 0.0f);
    AddMeshNode(c, 0.0f);
    DrawAll();
    EXPECT_TRUE(ChunkDraws().empty());
    EXPECT_EQ(m_DrawnAlone, (std::vector<uint32_t>{0, 1, 2}));
}

TEST_F(BatchRendering, InstancingDrawsTheWholeRunAtOnce)
{
    SharedMeshData* mesh = m_Meshes.MakeTriangles(3, 1);
    for (int i = 0; i < 3; ++i)
        AddMeshNode(mesh, static_cast<float>(i));
    std::vector<std::pair<uint32_t, int>> setUp;
    InstancingHandler handler;
    handler.userData = &setUp;
    handler.setupInstance = [](void* userData, const RenderNode&, const RenderRunItem& item, int instance) {
        static_cast<std::vector<std::pair<uint32_t, int>>*>(userData)->push_back({item.nodeIndex, instance});
    };
    BatchRunSettings settings;
    settings.instancing = &handler;
    DrawAll(kPositionNormalUV, settings);

    ASSERT_EQ(m_Device.GetInstancedDraws().size(), 1u);
    EXPECT_EQ(m_Device.GetInstancedDraws()[0].nodeIndices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(setUp, (std::vector<std::pair<uint32_t, int>>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(m_Device.GetCalls().size(), 1u) << "nothing else is drawn or set";
    EXPECT_TRUE(m_DrawnAlone.empty());
}

TEST_F(BatchRendering, FirstItemsPropertyBlockIsAppliedOnce)
{
    SharedMeshData* mesh = m_Meshes.MakeTriangles(3, 1);
    int sheets[2];
    const ShaderPropertySheet* blocks[2] = {reinterpret_cast<const ShaderPropertySheet*>(&sheets[0]),
                                            reinterpret_cast<const ShaderPropertySheet*>(&sheets[1])};
    RenderNode node = MeshNode(mesh, 0.0f, &DrawAlone);
    node.subMeshProperties = blocks;
    node.subMeshPropertyCount = 2;
    node.flags = kRenderNodeNoBatching;
    AddNode(node);
    AddNode(node);
    DrawItems({{0, 1}, {1, 0}});
    EXPECT_EQ(m_Device.GetPropertySheets(), (std::vector<const ShaderPropertySheet*>{blocks[1]}));
    EXPECT_EQ(m_Device.GetCalls().front(), RecordingGfxDevice::kCallSetShaderProperties);
}

// Static batches: submeshes of one combined mesh.
class StaticBatching : public BatchRendering
{
protected:
    // Submeshes: 0 and 1 contiguous triangles, 2 triangles elsewhere, 3
    // quads with a triangulated range, 4 a strip with one.
    SharedMeshData* CombinedMesh()
    {
        SharedMeshData* mesh = m_Meshes.Make(20, {{kPrimitiveTriangles, {0, 1, 2}, 0, 3},
                                                  {kPrimitiveTriangles, {3, 4, 5}, 3, 3},
                                                  {kPrimitiveLines, {6, 7}, 6, 2},
                                                  {kPrimitiveTriangles, {8, 9, 10}, 8, 3},
                                                  {kPrimitiveQuads, {11, 12, 13, 14}, 11, 4},
                                                  {kPrimitiveTriangleStrip, {15, 16, 17, 18}, 15, 4}});
        mesh->subMeshes[4].triangulatedFirstByte = 100;
        mesh->subMeshes[4].triangulatedIndexCount = 6;
        mesh->subMeshes[5].triangulatedFirstByte = 200;
        mesh->subMeshes[5].triangulatedIndexCount = 6;
        return mesh;
    }
    uint32_t AddStaticNode(SharedMeshData* mesh, uint32_t batch, float x = 0.0f)
    {
        RenderNode node = MeshNode(mesh, x, &DrawAlone);
        node.staticBatched = true;
        node.staticBatchIndex = batch;
        return AddNode(node);
    }
};

TEST_F(StaticBatching, ContiguousSubmeshesMergeIntoOneRange)
{
    SharedMeshData* mesh = CombinedMesh();
    AddStaticNode(mesh, 1, 5.0f);
    AddStaticNode(mesh, 1);
    AddStaticNode(mesh, 1);
    DrawItems({{0, 0}, {1, 1}, {2, 3}});
    ASSERT_EQ(m_Device.GetBuffersDraws().size(), 1u);
    const auto& ranges = m_Device.GetBuffersDraws()[0].ranges;
    ASSERT_EQ(ranges.size(), 2u) << "submesh 3 does not continue submesh 1";
    EXPECT_EQ(ranges[0].firstIndexByte, 0u);
    EXPECT_EQ(ranges[0].indexCount, 6u);
    EXPECT_EQ(ranges[0].firstVertex, 0u);
    EXPECT_EQ(ranges[0].vertexCount, 6u);
    EXPECT_EQ(ranges[1].firstIndexByte, 16u);
    ASSERT_EQ(m_Device.GetWorldMatrices().size(), 1u);
    EXPECT_EQ(m_Device.GetWorldMatrices()[0].matrix.Get(0, 3), 5.0f) << "the first node's matrix";
    EXPECT_EQ(m_Device.GetWorldMatrices()[0].type, 0);
    EXPECT_TRUE(m_DrawnAlone.empty());
    EXPECT_EQ(m_Device.GetBuffersDraws()[0].buffers.indexBuffer, mesh->indexBuffer);
}

TEST_F(StaticBatching, QuadsAndStripsUseTheirTrianglesAsTessellationNeeds)
{
    struct Case
    {
        bool tessellation;
        int32_t subMesh;
        GfxPrimitiveType topology;
        uint32_t firstIndexByte;
    };
    const Case cases[] = {
        {false, 4, kPrimitiveTriangles, 100}, {true, 4, kPrimitiveQuads, 22},
        {false, 5, kPrimitiveTriangleStrip, 30}, {true, 5, kPrimitiveTriangles, 200},
        {true, 2, kPrimitiveLines, 12},
    };
    for (const Case& c : cases)
    {
        m_Nodes.clear();
        m_Device.ClearRecording();
        m_Device.SetShaderActive(kShaderDomain, c.tessellation);
        AddStaticNode(CombinedMesh(), 1);
        DrawItems({{0, c.subMesh}});
        ASSERT_EQ(m_Device.GetBuffersDraws().size(), 1u);
        const DrawBuffersRange& range = m_Device.GetBuffersDraws()[0].ranges[0];
        EXPECT_EQ(range.topology, c.topology) << "submesh " << c.subMesh << " tessellation " << c.tessellation;
        EXPECT_EQ(range.firstIndexByte, c.firstIndexByte) << "submesh " << c.subMesh;
    }
}

TEST_F(StaticBatching, RunsEndAtAnotherBatchOrAtTheIndexLimit)
{
    SharedMeshData* mesh = CombinedMesh();
    AddStaticNode(mesh, 1);
    AddStaticNode(mesh, 1);
    AddStaticNode(mesh, 2);
    AddStaticNode(mesh, 2);
    AddStaticNode(mesh, 2);
    m_Device.m_Limit = 6;
    DrawItems({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 3}});
    ASSERT_EQ(m_Device.GetBuffersDraws().size(), 3u) << "batch 1; batch 2 up to 6 indices; the rest";
    EXPECT_EQ(m_Device.GetBuffersDraws()[0].ranges.size(), 1u);
    EXPECT_EQ(m_Device.GetBuffersDraws()[1].ranges.size(), 1u);
    EXPECT_EQ(m_Device.GetBuffersDraws()[1].ranges[0].indexCount, 6u);
    EXPECT_EQ(m_Device.GetBuffersDraws()[2].ranges[0].firstIndexByte, 16u);
}

TEST_F(StaticBatching, ManyRangesAreDrawnInOneCall)
{
    // Every other submesh: no two ranges continue each other, more than fit
    // in the stack array.
    std::vector<meshtest::SubMeshDesc> descs;
    for (uint16_t i = 0; i < 400; ++i)
        descs.push_back({kPrimitiveTriangles, {i, i, i}, i, 1});
    SharedMeshData* mesh = m_Meshes.Make(400, descs);
    std::vector<RenderRunItem> items;
    for (int32_t i = 0; i < 400; i += 2)
        items.push_back({AddStaticNode(mesh, 7), i});
    DrawItems(items);
    ASSERT_EQ(m_Device.GetBuffersDraws().size(), 1u);
    EXPECT_EQ(m_Device.GetBuffersDraws()[0].ranges.size(), 200u);
    EXPECT_EQ(m_Device.GetBuffersDraws()[0].ranges[199].firstIndexByte, 398u * 6);
}

TEST(BatchRenderingRules, FillTexCoordChannelsClosesTheGaps)
{
    const std::pair<ShaderChannelMask, ShaderChannelMask> cases[] = {
        {0x0, 0x0}, {0x7, 0x7}, {0x1 | 0x10, 0x1 | 0x10}, {0x1 | 0x8 | 0x40, 0x1 | 0x8 | 0x10 | 0x20 | 0x40},
        {0x3 | 0x20 | 0x800, 0x3 | 0xFE0}, {0x2000, 0x2000}, {0x5 | 0x1000 | 0x10, 0x5 | 0x1FF0},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FillTexCoordChannels(in), out) << std::hex << in;
}

TEST(BatchRenderingRules, CanDynamicBatchSubmeshLimits)
{
    RecordingGfxDevice device;
    MeshFactory meshes(device);
    SharedMeshData* mesh = meshes.MakeTriangles(400, 1);
    struct Case
    {
        ShaderChannelMask channels;
        uint32_t vertices;
        uint32_t flags;
        bool expected;
    };
    const Case cases[] = {
        {0x7, 300, 0, true},  {0x7, 301, 0, false}, {0xF, 225, 0, true}, {0xF, 226, 0, false},
        {0x1, 300, 0, true},  {0x7, 0, 0, true},    {0x7, 10, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanDynamicBatchSubmesh(*mesh, c.channels, c.vertices, c.flags), c.expected)
            << std::hex << c.channels << std::dec << " " << c.vertices << " flags " << c.flags;
    mesh->vertexCount = 0;
    EXPECT_FALSE(CanDynamicBatchSubmesh(*mesh, 0x7, 10, 0)) << "a mesh without vertices";
}

TEST(BatchRenderingRules, IsVertexLayoutBatchable)
{
    auto make = [](std::initializer_list<std::pair<int, ChannelInfo>> channels) {
        MeshChannelLayout layout;
        for (const auto& [c, info] : channels)
            layout.channels[c] = info;
        return layout;
    };
    const ChannelInfo pos{0, 0, kChannelFormatFloat, 3};
    struct Case
    {
        const char* what;
        MeshChannelLayout layout;
        bool expected;
    };
    const Case cases[] = {
        {"position, normal, tangent, uv", make({{0, pos}, {1, {0, 12, kChannelFormatFloat, 3}}, {2, {0, 24, kChannelFormatFloat, 4}}, {4, {0, 40, kChannelFormatFloat, 2}}}), true},
        {"position only", make({{0, pos}}), true},
        {"empty", MeshChannelLayout(), true},
        {"half positions", make({{0, {0, 0, kChannelFormatFloat16, 3}}}), false},
        {"position in stream 1", make({{0, {1, 0, kChannelFormatFloat, 3}}}), false},
        {"position of dimension 4", make({{0, {0, 0, kChannelFormatFloat, 4}}}), false},
        {"normal after a gap", make({{0, pos}, {1, {0, 16, kChannelFormatFloat, 3}}}), false},
        {"tangent right after position", make({{0, pos}, {2, {0, 12, kChannelFormatFloat, 4}}}), true},
        {"colour anywhere", make({{0, pos}, {3, {0, 20, kChannelFormatUNorm8, 4}}}), true},
        {"colour then uv", make({{0, pos}, {3, {0, 12, kChannelFormatUNorm8, 4}}, {4, {0, 16, kChannelFormatFloat, 2}}}), true},
        {"gap between further channels", make({{0, pos}, {3, {0, 12, kChannelFormatUNorm8, 4}}, {4, {0, 20, kChannelFormatFloat, 2}}}), false},
        {"further channel in stream 1", make({{0, pos}, {4, {1, 0, kChannelFormatFloat, 2}}}), false},
        {"odd further size", make({{0, pos}, {4, {0, 12, kChannelFormatFloat16, 3}}}), false},
        {"half uv pair", make({{0, pos}, {4, {0, 12, kChannelFormatFloat16, 2}}}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVertexLayoutBatchable(c.layout), c.expected) << c.what;
}
} // namespace
