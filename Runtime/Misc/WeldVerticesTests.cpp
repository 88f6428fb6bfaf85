#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/WeldVertices.h"

namespace
{
template<typename T>
dynamic_array<T> WeldTestArray(std::initializer_list<T> values)
{
    dynamic_array<T> array(kMemTempAlloc);
    for (const T& v : values)
        array.push_back(v);
    return array;
}

template<typename T>
std::vector<T> WeldTestVector(const dynamic_array<T>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

// Eight extra floats per vertex, all `base` plus the vertex's offsets.
dynamic_array<float> WeldTestExtra(size_t vertices, float base)
{
    dynamic_array<float> extra(kMemTempAlloc);
    for (size_t i = 0; i < vertices * 8; ++i)
        extra.push_back(base);
    return extra;
}

float WeldTestFloatFromBits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}
} // namespace

TEST(WeldVertices, DuplicatePositionsMergeIntoTheFirstAndIndicesFollow)
{
    auto positions = WeldTestArray<Vector3f>({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    auto indices = WeldTestArray<uint32_t>({0, 1, 3, 2, 4, 3});
    dynamic_array<uint32_t> remap(kMemTempAlloc);
    ASSERT_TRUE(WeldVertexPositions(positions, remap, indices));
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0].x, 0.0f);
    EXPECT_EQ(positions[1].x, 1.0f);
    EXPECT_EQ(positions[2].y, 1.0f) << "kept vertices move down in order";
    EXPECT_EQ(WeldTestVector(remap), (std::vector<uint32_t>{0, 1, 0, 2, 1}));
    EXPECT_EQ(WeldTestVector(indices), (std::vector<uint32_t>{0, 1, 2, 0, 1, 2}));
}

TEST(WeldVertices, DistinctVerticesAnswerFalseAndStayAsTheyWere)
{
    auto positions = WeldTestArray<Vector3f>({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    auto indices = WeldTestArray<uint32_t>({0, 1, 2});
    dynamic_array<uint32_t> remap(kMemTempAlloc);
    EXPECT_FALSE(WeldVertexPositions(positions, remap, indices));
    EXPECT_EQ(positions.size(), 3u);
    EXPECT_EQ(WeldTestVector(remap), (std::vector<uint32_t>{0, 1, 2})) << "the identity";
    EXPECT_EQ(WeldTestVector(indices), (std::vector<uint32_t>{0, 1, 2}));
}

TEST(WeldVertices, ExtraFloatsDecideWhetherEqualPositionsMerge)
{
    struct Case
    {
        const char* label;
        int component;
        float other;  // the second vertex's value of that component (the first has 0.5)
        bool merges;
    };
    const Case cases[] = {
        {"first four within 1e-6", 0, 0.5f + 5e-7f, true},
        {"first four 2e-6 apart", 3, 0.5f + 2e-6f, false},
        {"last four bit-equal", 4, 0.5f, true},
        {"last four one bit apart", 7, WeldTestFloatFromBits(0x3f000001u), false},
    };
    for (const Case& c : cases)
    {
        auto positions = WeldTestArray<Vector3f>({{2, 3, 4}, {2, 3, 4}});
        dynamic_array<float> extra = WeldTestExtra(2, 0.5f);
        extra[8 + c.component] = c.other;
        auto indices = WeldTestArray<uint32_t>({0, 1, 1});
        dynamic_array<uint32_t> remap(kMemTempAlloc);
        EXPECT_EQ(WeldVertices(positions, extra, remap, indices), c.merges) << c.label;
        EXPECT_EQ(positions.size(), c.merges ? 1u : 2u) << c.label;
        EXPECT_EQ(extra.size(), c.merges ? 8u : 16u) << c.label;
    }
}

TEST(WeldVertices, MergedExtraFloatsMoveWithTheirVertex)
{
    auto positions = WeldTestArray<Vector3f>({{0, 0, 0}, {0, 0, 0}, {5, 5, 5}});
    dynamic_array<float> extra = WeldTestExtra(3, 1.0f);
    for (int i = 0; i < 8; ++i)
        extra[16 + i] = 9.0f + i;
    auto indices = WeldTestArray<uint32_t>({0, 1, 2});
    dynamic_array<uint32_t> remap(kMemTempAlloc);
    ASSERT_TRUE(WeldVertices(positions, extra, remap, indices));
    ASSERT_EQ(extra.size(), 16u);
    EXPECT_EQ(extra[8], 9.0f);
    EXPECT_EQ(extra[15], 16.0f);
    EXPECT_EQ(positions[1].x, 5.0f);
}

TEST(WeldVertices, AnIndexBeyondTheVerticesLeavesTheMeshUnchanged)
{
    // Mesh data read from a file may carry an index past its vertices: the
    // weld must not read past its remap array, and the mesh stays as it was.
    auto positions = WeldTestArray<Vector3f>({{0, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    dynamic_array<float> extra = WeldTestExtra(3, 0.25f);
    auto indices = WeldTestArray<uint32_t>({0, 1, 3});
    dynamic_array<uint32_t> remap(kMemTempAlloc);
    EXPECT_FALSE(WeldVertices(positions, extra, remap, indices));
    EXPECT_EQ(positions.size(), 3u);
    EXPECT_EQ(extra.size(), 24u);
    EXPECT_EQ(WeldTestVector(indices), (std::vector<uint32_t>{0, 1, 3}));
}

TEST(WeldVertices, ExtraFloatsOfTheWrongCountAreRefused)
{
    auto positions = WeldTestArray<Vector3f>({{0, 0, 0}, {0, 0, 0}});
    dynamic_array<float> extra = WeldTestExtra(1, 0.0f);
    auto indices = WeldTestArray<uint32_t>({0, 1});
    dynamic_array<uint32_t> remap(kMemTempAlloc);
    EXPECT_FALSE(WeldVertices(positions, extra, remap, indices));
    EXPECT_EQ(positions.size(), 2u);
}

TEST(WeldVertices, EmptyAndSingleVertexMeshesMergeNothing)
{
    dynamic_array<Vector3f> none(kMemTempAlloc);
    dynamic_array<uint32_t> indices(kMemTempAlloc);
    dynamic_array<uint32_t> remap(kMemTempAlloc);
    EXPECT_FALSE(WeldVertexPositions(none, remap, indices));
    EXPECT_TRUE(remap.empty());
    auto one = WeldTestArray<Vector3f>({{1, 2, 3}});
    EXPECT_FALSE(WeldVertexPositions(one, remap, indices));
    EXPECT_EQ(WeldTestVector(remap), (std::vector<uint32_t>{0}));
}
