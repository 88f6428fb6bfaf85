#include "Runtime/Math/SkinningKernels.h"

#include <gtest/gtest.h>

#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
struct Influence
{
    float weight[4];
    int32_t bone[4];
};

// Writes the influence stream of the given bone count for `influences`.
ExactBuffer MakeInfluenceStream(int bones, const std::vector<Influence>& influences)
{
    const size_t size = bones == 1 ? 4 : bones == 2 ? sizeof(BoneInfluence2) : sizeof(BoneInfluence4);
    ExactBuffer stream(size * influences.size());
    for (size_t v = 0; v < influences.size(); ++v)
    {
        const Influence& in = influences[v];
        if (bones == 1)
        {
            stream.PutWord(v * size, static_cast<uint32_t>(in.bone[0]));
        }
        else if (bones == 2)
        {
            BoneInfluence2 r{in.weight[0], in.weight[1], in.bone[0], in.bone[1]};
            std::memcpy(static_cast<char*>(stream.Data()) + v * size, &r, sizeof(r));
        }
        else
        {
            BoneInfluence4 r;
            for (int k = 0; k < 4; ++k)
            {
                r.weight[k] = in.weight[k];
                r.boneIndex[k] = in.bone[k];
            }
            std::memcpy(static_cast<char*>(stream.Data()) + v * size, &r, sizeof(r));
        }
    }
    return stream;
}

Matrix4x4f BlendReference(const Matrix4x4f* bones, int count, const Influence& in)
{
    Matrix4x4f sum;
    sum.SetZero();
    for (int k = 0; k < count; ++k)
    {
        float w = count == 1 ? 1.0f : in.weight[k];
        for (int i = 0; i < 16; ++i)
            sum.m_Data[i] += w * bones[in.bone[k]].m_Data[i];
    }
    return sum;
}

// Runs a kernel over `vertices` (floats, tightly packed) and returns the output.
std::vector<float> Skin(int bones, int layout, const Matrix4x4f* boneMatrices, const std::vector<float>& vertices,
                        const std::vector<Influence>& influences)
{
    const int vertexSize = GetSkinningVertexSize(layout);
    ExactBuffer source(vertices.size() * 4);
    if (!vertices.empty())
        std::memcpy(source.Data(), vertices.data(), vertices.size() * 4);
    ExactBuffer stream = MakeInfluenceStream(bones, influences);
    GuardedBuffer output(influences.size() * vertexSize);
    GetSkinningKernel(bones, layout)(boneMatrices, source.Begin(), source.End(), stream.Begin(), output.Data());
    EXPECT_TRUE(output.GuardsIntact()) << "nothing written outside the output vertices";
    std::vector<float> result(vertices.size());
    if (!result.empty())
        std::memcpy(result.data(), output.Bytes(), result.size() * 4);
    return result;
}
} // namespace

TEST(SkinningKernel, KernelsExistForOneTwoAndFourBones)
{
    for (int bones : {1, 2, 4})
        for (int layout = 0; layout < kSkinningVertexLayoutCount; ++layout)
            EXPECT_NE(nullptr, GetSkinningKernel(bones, layout)) << bones << " bones, layout " << layout;
    EXPECT_EQ(nullptr, GetSkinningKernel(3, 0));
    EXPECT_EQ(nullptr, GetSkinningKernel(0, 0));
    EXPECT_EQ(nullptr, GetSkinningKernel(2, 3));
    EXPECT_EQ(12, GetSkinningVertexSize(kSkinningPosition));
    EXPECT_EQ(24, GetSkinningVertexSize(kSkinningPositionNormal));
    EXPECT_EQ(40, GetSkinningVertexSize(kSkinningPositionNormalTangent));
}

TEST(SkinningKernel, BlendsBoneMatricesForEveryLayout)
{
    Matrix4x4f bones[5];
    for (int b = 0; b < 5; ++b)
        bones[b] = MakeTestTRS(0.3f * b);

    for (int boneCount : {1, 2, 4})
    {
        for (int layout = 0; layout < kSkinningVertexLayoutCount; ++layout)
        {
            for (int count : {0, 1, 6})
            {
                SCOPED_TRACE(testing::Message() << boneCount << " bones, layout " << layout << ", count " << count);
                const int floatsPerVertex = GetSkinningVertexSize(layout) / 4;
                std::vector<float> vertices(static_cast<size_t>(count) * floatsPerVertex);
                for (size_t i = 0; i < vertices.size(); ++i)
                    vertices[i] = 0.1f * static_cast<float>(i) - 1.0f;
                if (layout == kSkinningPositionNormalTangent)
                    for (int v = 0; v < count; ++v)
                        vertices[v * 10 + 9] = v % 2 ? -1.0f : 1.0f;
                std::vector<Influence> influences(count);
                for (int v = 0; v < count; ++v)
                    influences[v] = Influence{{0.4f, 0.3f, 0.2f, 0.1f}, {v % 5, (v + 1) % 5, (v + 3) % 5, 4}};

                std::vector<float> out = Skin(boneCount, layout, bones, vertices, influences);
                for (int v = 0; v < count; ++v)
                {
                    const Matrix4x4f m = BlendReference(bones, boneCount, influences[v]);
                    const float* in = &vertices[v * floatsPerVertex];
                    const float* o = &out[v * floatsPerVertex];
                    EXPECT_TRUE(VectorsNear(m.MultiplyPoint3(Vector3f(in)), Vector3f(o), 1e-5f)) << "position " << v;
                    if (layout >= kSkinningPositionNormal)
                    {
                        EXPECT_TRUE(VectorsNear(m.MultiplyVector3(Vector3f(in + 3)), Vector3f(o + 3), 1e-5f)) << "normal " << v;
                    }
                    if (layout == kSkinningPositionNormalTangent)
                    {
                        EXPECT_TRUE(VectorsNear(m.MultiplyVector3(Vector3f(in + 6)), Vector3f(o + 6), 1e-5f)) << "tangent " << v;
                        EXPECT_EQ(in[9], o[9]) << "tangent w copied, mirrored stays mirrored";
                    }
                }
            }
        }
    }
}

TEST(SkinningKernel, WeightsAreUsedAsGiven)
{
    Matrix4x4f bones[2];
    bones[0].SetTranslate(Vector3f(2, 0, 0));
    bones[1].SetTranslate(Vector3f(0, 4, 0));
    const std::vector<float> vertex = {1, 1, 1, 0, 0, 1};

    // Equal weights on bones that differ only in translation: half-way.
    std::vector<float> half = Skin(2, kSkinningPositionNormal, bones, vertex, {Influence{{0.5f, 0.5f}, {0, 1}}});
    EXPECT_TRUE(VectorsNear(Vector3f(2, 3, 1), Vector3f(half.data()), 1e-6f));
    EXPECT_TRUE(VectorsNear(Vector3f(0, 0, 1), Vector3f(half.data() + 3), 1e-6f));

    // Weights summing to 2 double the blended matrix (not renormalised).
    std::vector<float> doubled = Skin(2, kSkinningPositionNormal, bones, vertex, {Influence{{1.0f, 1.0f}, {0, 1}}});
    EXPECT_TRUE(VectorsNear(Vector3f(4, 6, 2), Vector3f(doubled.data()), 1e-6f));
    EXPECT_TRUE(VectorsNear(Vector3f(0, 0, 2), Vector3f(doubled.data() + 3), 1e-6f));

    // Four bones with one weight: exactly that bone.
    std::vector<float> single = Skin(4, kSkinningPosition, bones, {1, 1, 1}, {Influence{{0, 1, 0, 0}, {0, 1, 0, 0}}});
    EXPECT_TRUE(VectorsNear(Vector3f(1, 5, 1), Vector3f(single.data()), 0.0f));
}
