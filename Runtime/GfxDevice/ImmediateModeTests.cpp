#include "Runtime/GfxDevice/ImmediateMode.h"

#include <array>
#include <cstring>
#include <vector>
#include <gtest/gtest.h>
#include "Runtime/GfxDevice/RecordingGfxDevice.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
const char kNoPassError[] = "GL.End requires material.SetPass before!";
constexpr ShaderChannelMask kPositionColor = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);

ImmediateVertex ToVertex(const std::vector<uint8_t>& bytes)
{
    ImmediateVertex v;
    EXPECT_EQ(bytes.size(), sizeof(v));
    std::memcpy(&v, bytes.data(), sizeof(v));
    return v;
}

class ImmediateMode : public testing::Test
{
protected:
    ImmediateMode() { m_Device.SetShaderActive(kShaderVertex, true); }

    RecordingDynamicVBO& VBO() { return m_Device.GetRecordingVBO(); }

    // The x positions of the vertices each draw used, in order.
    std::vector<std::vector<float>> DrawnX()
    {
        std::vector<std::vector<float>> draws;
        for (const RecordingDynamicVBO::Draw& draw : VBO().GetDraws())
        {
            std::vector<float> xs;
            for (const std::vector<uint8_t>& bytes : VBO().DrawnVertices(draw))
                xs.push_back(ToVertex(bytes).position[0]);
            draws.push_back(xs);
        }
        return draws;
    }

    void Emit(GfxPrimitiveType type, int count)
    {
        m_Device.ImmediateBegin(type, kPositionColor);
        for (int i = 0; i < count; ++i)
            m_Device.ImmediateVertex(static_cast<float>(i), 0.0f, 0.0f);
        m_Device.ImmediateEnd();
    }

    RecordingGfxDevice m_Device;
    LogCapture m_Log;
};

// The triangles of a strip as vertex labels, each in drawing order (odd
// triangles swap their first two vertices to keep the winding).
std::vector<std::array<float, 3>> StripTriangles(const std::vector<float>& strip)
{
    std::vector<std::array<float, 3>> triangles;
    for (size_t i = 2; i < strip.size(); ++i)
    {
        if (i % 2 == 0)
            triangles.push_back({strip[i - 2], strip[i - 1], strip[i]});
        else
            triangles.push_back({strip[i - 1], strip[i - 2], strip[i]});
    }
    return triangles;
}

TEST_F(ImmediateMode, LongTriangleStripContinuesAcrossChunks)
{
    Emit(kPrimitiveTriangleStrip, 1000);
    const std::vector<std::vector<float>> draws = DrawnX();
    ASSERT_EQ(draws.size(), 2u);
    ASSERT_EQ(draws[0].size(), 768u);
    ASSERT_EQ(draws[1].size(), 2u + 232u) << "the second chunk starts with the first chunk's last two vertices";
    EXPECT_EQ(draws[1][0], 766.0f);
    EXPECT_EQ(draws[1][1], 767.0f);
    EXPECT_EQ(draws[1][2], 768.0f);

    std::vector<float> whole;
    for (int i = 0; i < 1000; ++i)
        whole.push_back(static_cast<float>(i));
    std::vector<std::array<float, 3>> drawn = StripTriangles(draws[0]);
    const std::vector<std::array<float, 3>> second = StripTriangles(draws[1]);
    drawn.insert(drawn.end(), second.begin(), second.end());
    EXPECT_EQ(drawn, StripTriangles(whole)) << "the same 998 triangles with the same winding as one strip";
    EXPECT_EQ(m_Log.Size(), 0u);
}

TEST_F(ImmediateMode, LineStripBreaksAtTheChunkBoundary)
{
    Emit(kPrimitiveLineStrip, 769);
    const std::vector<std::vector<float>> draws = DrawnX();
    ASSERT_EQ(draws.size(), 1u) << "the one-vertex tail makes no line";
    EXPECT_EQ(draws[0].size(), 768u);
    ASSERT_EQ(VBO().GetChunks().size(), 2u);
    EXPECT_TRUE(VBO().GetChunks()[1].released);
    EXPECT_EQ(VBO().GetChunks()[1].verticesWritten, 1u);
    EXPECT_EQ(VBO().GetChunks()[1].vertexStride, 88u);
    EXPECT_EQ(VBO().GetChunks()[1].vertexCapacity, 768u);
}

TEST_F(ImmediateMode, ChunksHoldAtMost768VerticesAndDrawOnlyWholePrimitives)
{
    struct Case
    {
        GfxPrimitiveType type;
        int vertices;
        std::vector<size_t> drawnVertexCounts;
    };
    const Case cases[] = {
        {kPrimitiveTriangles, 1539, {768, 768, 3}},
        {kPrimitiveTriangles, 2, {}},
        {kPrimitiveQuads, 5, {5}},
        {kPrimitiveQuads, 3, {}},
        {kPrimitiveLines, 1, {}},
        {kPrimitiveLines, 768, {768}},
        {kPrimitivePoints, 1, {1}},
        {kPrimitiveTriangleStrip, 2, {}},
        {kPrimitiveTriangleStrip, 1, {}},
        {kPrimitiveTriangleStrip, 3, {3}},
        {kPrimitiveLineStrip, 2, {2}},
        {kPrimitiveTriangles, 0, {}},
    };
    for (const Case& c : cases)
    {
        m_Device.ClearRecording();
        Emit(c.type, c.vertices);
        std::vector<size_t> counts;
        for (const std::vector<float>& draw : DrawnX())
            counts.push_back(draw.size());
        EXPECT_EQ(counts, c.drawnVertexCounts) << "type " << c.type << ", " << c.vertices << " vertices";
        for (const RecordingDynamicVBO::Chunk& chunk : VBO().GetChunks())
        {
            EXPECT_TRUE(chunk.released) << "every chunk goes back, drawn or not";
            EXPECT_EQ(chunk.topology, c.type);
        }
    }
}

TEST_F(ImmediateMode, EndWithoutAVertexProgramLogsAndDrawsNothing)
{
    m_Device.SetShaderActive(kShaderVertex, false);
    m_Device.SetShaderActive(kShaderFragment, true);
    Emit(kPrimitiveTriangles, 3);
    EXPECT_TRUE(VBO().GetDraws().empty());
    ASSERT_EQ(m_Log.Size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message, kNoPassError);
    EXPECT_EQ(m_Log.Entries()[0].mode, kLogModeError);
    ASSERT_EQ(VBO().GetChunks().size(), 1u);
    EXPECT_TRUE(VBO().GetChunks()[0].released);
    EXPECT_FALSE(m_Device.IsShaderActive(kShaderVertex));
}

TEST_F(ImmediateMode, VerticesCarryTheCurrentAttributes)
{
    m_Device.ImmediateBegin(kPrimitivePoints, kPositionColor);
    m_Device.ImmediateNormal(0.0f, 1.0f, 0.0f);
    m_Device.ImmediateColor(0.25f, 0.5f, 0.75f, 1.0f);
    m_Device.ImmediateTexCoordAll(7.0f, 8.0f, 9.0f);
    m_Device.ImmediateTexCoord(1, 1.0f, 2.0f, 3.0f);
    m_Device.ImmediateTexCoord(8, 5.0f, 5.0f, 5.0f);
    m_Device.ImmediateTexCoord(-1, 5.0f, 5.0f, 5.0f);
    m_Device.ImmediateVertex(4.0f, 5.0f, 6.0f);
    m_Device.ImmediateEnd();

    ASSERT_EQ(VBO().GetDraws().size(), 1u);
    const std::vector<std::vector<uint8_t>> drawn = VBO().DrawnVertices(VBO().GetDraws()[0]);
    ASSERT_EQ(drawn.size(), 1u);
    const ImmediateVertex v = ToVertex(drawn[0]);
    const float expected[22] = {4, 5, 6, 0, 1, 0, 0.25f, 0.5f, 0.75f, 1, 7, 8, 9, 1, 2, 3, 7, 8, 9, 7, 8, 9};
    EXPECT_EQ(std::memcmp(&v, expected, sizeof(expected)), 0);

    // Units 4-7 are kept but are not part of the vertex; unit 8 was ignored.
    ImmediateModeState state(m_Device);
    state.TexCoordAll(7.0f, 8.0f, 9.0f);
    state.TexCoord(5, 1.0f, 2.0f, 3.0f);
    state.TexCoord(8, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(state.GetExtraTexCoord(5)[1], 2.0f);
    EXPECT_EQ(state.GetExtraTexCoord(7)[2], 9.0f);
}

TEST_F(ImmediateMode, BeginResetsTheCurrentVertexAndDeclaresTheGivenChannels)
{
    m_Device.ImmediateColor(0.0f, 0.0f, 0.0f, 0.0f);
    m_Device.ImmediateNormal(1.0f, 1.0f, 1.0f);
    m_Device.ImmediateBegin(kPrimitivePoints, kPositionColor);
    m_Device.ImmediateVertex(1.0f, 2.0f, 3.0f);
    m_Device.ImmediateEnd();

    ASSERT_EQ(VBO().GetDraws().size(), 1u);
    const RecordingDynamicVBO::Draw& draw = VBO().GetDraws()[0];
    const ImmediateVertex v = ToVertex(VBO().DrawnVertices(draw)[0]);
    EXPECT_EQ(v.color[0], 1.0f);
    EXPECT_EQ(v.color[3], 1.0f);
    EXPECT_EQ(v.normal[0], 0.0f);
    ASSERT_NE(draw.decl, nullptr);
    EXPECT_EQ(draw.decl->mask, kPositionColor);
    EXPECT_TRUE(draw.decl->layout == GetImmediateVertexLayout());
    EXPECT_EQ(draw.decl->layout.channels[kShaderChannelTexCoord3].offset, 76);
}

TEST_F(ImmediateMode, InvalidateStateResetsTheCurrentVertex)
{
    m_Device.ImmediateColor(0.0f, 0.0f, 0.0f, 0.0f);
    m_Device.InvalidateState();
    ImmediateModeState fresh(m_Device);
    m_Device.ImmediateBegin(kPrimitivePoints, kPositionColor);
    m_Device.ImmediateColor(0.5f, 0.5f, 0.5f, 0.5f);
    m_Device.InvalidateState();
    m_Device.ImmediateVertex(0.0f, 0.0f, 0.0f);
    m_Device.ImmediateEnd();
    const ImmediateVertex v = ToVertex(VBO().DrawnVertices(VBO().GetDraws()[0])[0]);
    EXPECT_EQ(std::memcmp(&v, &fresh.GetCurrentVertex(), sizeof(v)), 0);
}

TEST_F(ImmediateMode, NestedBeginKeepsTheFirstPrimitive)
{
    m_Device.ImmediateBegin(kPrimitiveLines, kPositionColor);
    m_Device.ImmediateBegin(kPrimitiveTriangles, 1u);
    for (int i = 0; i < 3; ++i)
        m_Device.ImmediateVertex(static_cast<float>(i), 0.0f, 0.0f);
    m_Device.ImmediateEnd();
    ASSERT_EQ(VBO().GetChunks().size(), 1u);
    EXPECT_EQ(VBO().GetChunks()[0].topology, kPrimitiveLines);
    ASSERT_EQ(VBO().GetDraws().size(), 1u);
    EXPECT_EQ(VBO().GetDraws()[0].decl->mask, kPositionColor);
}

TEST_F(ImmediateMode, VerticesOutsideBeginAndEndAreDropped)
{
    m_Device.ImmediateVertex(1.0f, 1.0f, 1.0f);
    m_Device.ImmediateEnd();
    EXPECT_TRUE(VBO().GetChunks().empty());
    EXPECT_TRUE(VBO().GetDraws().empty());
}

TEST_F(ImmediateMode, WithoutChunksVerticesDisappearUntilTheNextBegin)
{
    VBO().SetChunksAvailable(0);
    Emit(kPrimitiveTriangles, 6);
    EXPECT_TRUE(VBO().GetChunks().empty());
    EXPECT_TRUE(VBO().GetDraws().empty());
    EXPECT_EQ(m_Log.Size(), 0u);

    VBO().SetChunksAvailable(-1);
    Emit(kPrimitiveTriangles, 3);
    EXPECT_EQ(VBO().GetDraws().size(), 1u);
}

TEST_F(ImmediateMode, StripWithoutASecondChunkDrawsTheFirstOnly)
{
    VBO().SetChunksAvailable(1);
    Emit(kPrimitiveTriangleStrip, 1000);
    const std::vector<std::vector<float>> draws = DrawnX();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].size(), 768u);
    EXPECT_EQ(VBO().GetChunks().size(), 1u);
}
} // namespace
