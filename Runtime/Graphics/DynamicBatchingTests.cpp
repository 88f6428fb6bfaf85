#include "Runtime/Graphics/DynamicBatching.h"

#include <cmath>
#include <vector>
#include <gtest/gtest.h>
#include <cstring>

namespace
{
TEST(DynamicBatching, WriteBatchedIndicesShiftsAndJoins)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> source;
        uint32_t firstVertex;
        uint32_t baseVertex;
        bool strip;
        std::vector<uint16_t> expected; // after the previous index 77
    };
    const Case cases[] = {
        {"triangles at the start", {0, 1, 2}, 0, 0, false, {0, 1, 2}},
        {"triangles shifted up", {10, 11, 12, 11, 12, 13}, 10, 4, false, {4, 5, 6, 5, 6, 7}},
        {"triangles shifted down", {10, 11, 12}, 10, 0, false, {0, 1, 2}},
        {"first strip, even", {0, 1, 2, 3}, 0, 0, true, {0, 1, 2, 3}},
        {"first strip, odd", {0, 1, 2}, 0, 0, true, {0, 1, 2, 2}},
        {"joined strip, even", {5, 6, 7, 8}, 5, 3, true, {77, 3, 3, 4, 5, 6}},
        {"joined strip, odd", {5, 6, 7}, 5, 3, true, {77, 3, 3, 4, 5, 5}},
        {"nothing", {}, 0, 3, true, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<uint16_t> out(c.source.size() + 5, 0xFFFF);
        out[0] = 77;
        const int written = WriteBatchedIndices(out.data() + 1, c.source.data(), static_cast<int>(c.source.size()),
                                                c.firstVertex, c.baseVertex, c.strip);
        ASSERT_EQ(written, static_cast<int>(c.expected.size())) << c.what;
        const std::vector<uint16_t> got(out.begin() + 1, out.begin() + 1 + written);
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(out[1 + written], 0xFFFF) << c.what << ": nothing written past the count";
    }
}

TEST(DynamicBatching, ItemIndexCountsMatchWhatAJobWrites)
{
    struct Case
    {
        GfxPrimitiveType topology;
        uint32_t indices;
        bool first;
        uint32_t expected;
    };
    const Case cases[] = {
        {kPrimitiveTriangles, 36, true, 36}, {kPrimitiveTriangles, 36, false, 36},
        {kPrimitiveTriangleStrip, 5, true, 6}, {kPrimitiveTriangleStrip, 5, false, 8},
        {kPrimitiveTriangleStrip, 4, false, 6}, {kPrimitiveQuads, 8, true, 12}, {kPrimitiveQuads, 8, false, 12},
        {kPrimitiveLines, 4, false, 4}, {kPrimitivePoints, 3, false, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DynamicBatchItemIndexCount(c.topology, c.indices, c.first), c.expected)
            << "topology " << c.topology << " " << c.indices << (c.first ? " first" : " joined");
}

TEST(DynamicBatching, PackedLayoutRoundTrips)
{
    BatchedVertexLayout layout;
    layout.stride = 200;
    layout.normalOffset = 12;
    layout.tangentOffset = 24;
    layout.copyOffset = 40;
    layout.copySize = 160;
    layout.hasNormal = true;
    layout.hasTangent = false;
    const BatchedVertexLayout back = UnpackBatchedVertexLayout(PackBatchedVertexLayout(layout));
    EXPECT_EQ(back.stride, 200);
    EXPECT_EQ(back.normalOffset, 12);
    EXPECT_EQ(back.tangentOffset, 24);
    EXPECT_EQ(back.copyOffset, 40);
    EXPECT_EQ(back.copySize, 160);
    EXPECT_TRUE(back.hasNormal);
    EXPECT_FALSE(back.hasTangent);
    EXPECT_EQ(back.OutputStride(), 12 + 12 + 160);
}

// A source vertex: position, normal, tangent, colour (4 bytes), uv0, uv1.
struct FullVertex
{
    float position[3];
    float normal[3];
    float tangent[4];
    uint8_t color[4];
    float uv0[2];
    float uv1[2];
};

MeshChannelLayout FullLayout()
{
    MeshChannelLayout layout;
    layout.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    layout.channels[kShaderChannelNormal] = {0, 12, kChannelFormatFloat, 3};
    layout.channels[kShaderChannelTangent] = {0, 24, kChannelFormatFloat, 4};
    layout.channels[kShaderChannelColor] = {0, 40, kChannelFormatUNorm8, 4};
    layout.channels[kShaderChannelTexCoord0] = {0, 44, kChannelFormatFloat, 2};
    layout.channels[kShaderChannelTexCoord1] = {0, 52, kChannelFormatFloat, 2};
    return layout;
}

std::vector<FullVertex> SourceVertices()
{
    std::vector<FullVertex> vertices;
    for (int v = 0; v < 5; ++v)
    {
        const float f = static_cast<float>(v);
        vertices.push_back({{f, 1.0f, 2.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, -1.0f},
                            {10, 20, 30, static_cast<uint8_t>(v)}, {f, 0.25f}, {0.5f, f}});
    }
    return vertices;
}

// Rotation of 90 degrees about z, then a move by (10, 20, 30).
Matrix4x4f TestMatrix()
{
    return Matrix4x4f(0, -1, 0, 10,
                      1, 0, 0, 20,
                      0, 0, 1, 30,
                      0, 0, 0, 1);
}

TEST(DynamicBatching, WriteBatchedVerticesTransformsAndCopiesTheUsedChannels)
{
    const std::vector<FullVertex> source = SourceVertices();
    const ShaderChannelMask all = 0x3F;
    struct Case
    {
        const char* what;
        ShaderChannelMask used;
        int stride;
        bool normal;
        bool tangent;
        int copyBytes;
    };
    const Case cases[] = {
        {"everything", all, 60, true, true, 20},
        {"position, normal, uv0", 0x13, 32, true, false, 8},
        {"position and colour", 0x09, 16, false, false, 4},
        {"position and tangent, no normal", 0x05, 28, false, true, 0},
        {"colour and uv1 copy uv0 between", 0x29, 32, false, false, 20},
    };
    for (const Case& c : cases)
    {
        BatchedVertexLayout layout;
        MeshChannelLayout written;
        ASSERT_TRUE(MakeBatchedVertexLayout(FullLayout(), sizeof(FullVertex), c.used, layout, written)) << c.what;
        ASSERT_EQ(layout.OutputStride(), c.stride) << c.what;
        EXPECT_EQ(layout.hasNormal, c.normal) << c.what;
        EXPECT_EQ(layout.hasTangent, c.tangent) << c.what;
        EXPECT_EQ(layout.copySize, c.copyBytes) << c.what;

        std::vector<uint8_t> out(static_cast<size_t>(c.stride) * 3 + 8, 0xEE);
        EXPECT_EQ(WriteBatchedVertices(out.data(), TestMatrix(), source.data(), 1, 3, PackBatchedVertexLayout(layout)), 3);
        EXPECT_EQ(out[static_cast<size_t>(c.stride) * 3], 0xEE) << c.what << ": nothing past the last vertex";
        for (int v = 0; v < 3; ++v)
        {
            const FullVertex& src = source[static_cast<size_t>(v + 1)];
            const uint8_t* dst = out.data() + v * c.stride;
            float p[3];
            std::memcpy(p, dst + written.channels[kShaderChannelVertex].offset, 12);
            // Rotating (x, 1, 2) by 90 degrees about z gives (-1, x, 2).
            EXPECT_NEAR(p[0], 10.0f - 1.0f, 1e-5f) << c.what;
            EXPECT_NEAR(p[1], 20.0f + src.position[0], 1e-5f) << c.what;
            EXPECT_NEAR(p[2], 32.0f, 1e-5f) << c.what;
            if (c.normal)
            {
                float n[3];
                std::memcpy(n, dst + written.channels[kShaderChannelNormal].offset, 12);
                EXPECT_NEAR(n[0], 0.0f, 1e-6f) << c.what;
                EXPECT_NEAR(n[1], 1.0f, 1e-6f) << c.what << ": a direction is not moved";
            }
            if (c.tangent)
            {
                float t[4];
                std::memcpy(t, dst + written.channels[kShaderChannelTangent].offset, 16);
                EXPECT_NEAR(t[0], -1.0f, 1e-6f) << c.what;
                EXPECT_NEAR(t[1], 0.0f, 1e-6f) << c.what;
                EXPECT_EQ(t[3], -1.0f) << c.what << ": w is copied";
            }
            if (c.used & (1u << kShaderChannelColor))
            {
                EXPECT_EQ(std::memcmp(dst + written.channels[kShaderChannelColor].offset, src.color, 4), 0) << c.what;
            }
            if (c.used & (1u << kShaderChannelTexCoord1))
            {
                EXPECT_EQ(std::memcmp(dst + written.channels[kShaderChannelTexCoord1].offset, src.uv1, 8), 0) << c.what;
            }
        }
    }
}

TEST(DynamicBatching, CopiesLongerThanTheKernelsTakeUseTheGeneralPath)
{
    // 28 further bytes: colour, uv0, uv1 and 8 more of uv2.
    struct Wide
    {
        float position[3];
        uint8_t color[4];
        float uv[6];
    };
    MeshChannelLayout layout;
    layout.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    layout.channels[kShaderChannelColor] = {0, 12, kChannelFormatUNorm8, 4};
    layout.channels[kShaderChannelTexCoord0] = {0, 16, kChannelFormatFloat, 2};
    layout.channels[kShaderChannelTexCoord1] = {0, 24, kChannelFormatFloat, 2};
    layout.channels[kShaderChannelTexCoord2] = {0, 32, kChannelFormatFloat, 2};
    const Wide source[2] = {{{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}}, {{4, 5, 6}, {5, 6, 7, 8}, {7, 8, 9, 10, 11, 12}}};

    BatchedVertexLayout batched;
    MeshChannelLayout written;
    ASSERT_TRUE(MakeBatchedVertexLayout(layout, sizeof(Wide), 0x79, batched, written));
    ASSERT_EQ(batched.copySize, 28);
    Matrix4x4f move;
    move.SetTranslate(Vector3f(1.0f, 1.0f, 1.0f));
    std::vector<uint8_t> out(80, 0);
    EXPECT_EQ(WriteBatchedVertices(out.data(), move, source, 0, 2, PackBatchedVertexLayout(batched)), 2);
    float p[3];
    std::memcpy(p, out.data() + 40, 12);
    EXPECT_EQ(p[0], 5.0f);
    EXPECT_EQ(p[2], 7.0f);
    EXPECT_EQ(std::memcmp(out.data() + 52, &source[1].color, 28), 0);
    EXPECT_TRUE(written.channels[kShaderChannelTexCoord2].offset == 32);
}

TEST(DynamicBatching, JobTurnsQuadsIntoTrianglesAndPlacesEachMesh)
{
    const std::vector<FullVertex> source = SourceVertices();
    BatchedVertexLayout layout;
    MeshChannelLayout written;
    ASSERT_TRUE(MakeBatchedVertexLayout(FullLayout(), sizeof(FullVertex), 0x1, layout, written));
    const uint16_t quads[] = {1, 2, 3, 4, 4, 3, 2, 1};
    DynamicBatchItem items[2];
    for (int i = 0; i < 2; ++i)
    {
        items[i].matrix = Matrix4x4f::identity;
        items[i].matrix.Get(0, 3) = 100.0f * static_cast<float>(i);
        items[i].indices = quads;
        items[i].vertices = reinterpret_cast<const uint8_t*>(source.data());
        items[i].indexCount = i == 0 ? 8 : 4;
        items[i].firstVertex = 1;
        items[i].vertexCount = 4;
        items[i].packedLayout = PackBatchedVertexLayout(layout);
    }
    DynamicBatchJob job{kPrimitiveQuads, 2, items};
    std::vector<float> vertices(8 * 3, -1.0f);
    std::vector<uint16_t> indices(18 + 1, 0xFFFF);
    EXPECT_EQ(RunDynamicBatchJob(job, vertices.data(), indices.data()), 18);
    const std::vector<uint16_t> expected = {0, 1, 2, 0, 2, 3, 3, 2, 1, 3, 1, 0, 4, 5, 6, 4, 6, 7, 0xFFFF};
    EXPECT_EQ(indices, expected);
    EXPECT_EQ(vertices[0], 1.0f);
    EXPECT_EQ(vertices[4 * 3], 101.0f) << "the second mesh starts at vertex 4 with its own matrix";
}
} // namespace
