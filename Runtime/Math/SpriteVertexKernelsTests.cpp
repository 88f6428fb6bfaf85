#include "Runtime/Math/SpriteVertexKernels.h"

#include <gtest/gtest.h>

#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Matrix4x4.h"

TEST(SpriteVertexKernel, IdentityWithNormalAndTangentGivesFixedFrame)
{
    ExactBuffer source(20);
    const float vertex[5] = {1, 2, 3, 0.25f, 0.75f};
    std::memcpy(source.Data(), vertex, 20);
    GuardedBuffer output(52);
    GetSpriteVertexKernel(kSpriteVertexWithNormalTangent)(source.Begin(), source.End(), Matrix4x4f::identity,
                                                         output.Data(), 0x11223344u);
    const float expected[12] = {1, 2, 3, 0, 0, -1, 1, 0, 0, -1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(expected[i], output.FloatAt(i * 4)) << "float " << i;
    EXPECT_EQ(0x11223344u, output.WordAt(40));
    EXPECT_EQ(0.25f, output.FloatAt(44));
    EXPECT_EQ(0.75f, output.FloatAt(48));
    EXPECT_TRUE(output.GuardsIntact());
}

TEST(SpriteVertexKernel, EachFormatWritesExactlyItsVertices)
{
    const Matrix4x4f m = MakeTestTRS(1.2f);
    const Vector3f normal = -m.GetAxisZ();
    const Vector3f tangent = m.GetAxisX();
    const uint32_t color = 0xFF8040C0u;
    for (int format = 0; format < kSpriteVertexFormatCount; ++format)
    {
        for (int count : {0, 1, 5})
        {
            SCOPED_TRACE(testing::Message() << "format " << format << " count " << count);
            ExactBuffer source(static_cast<size_t>(count) * kSpriteSourceVertexSize);
            for (int v = 0; v < count; ++v)
                for (int k = 0; k < 5; ++k)
                    source.PutFloat(v * 20 + k * 4, 0.5f * v + k - 2.0f);
            const int stride = GetSpriteVertexOutputStride(format);
            GuardedBuffer output(static_cast<size_t>(count) * stride);
            GetSpriteVertexKernel(format)(source.Begin(), source.End(), m, output.Data(), color);
            EXPECT_TRUE(output.GuardsIntact());
            for (int v = 0; v < count; ++v)
            {
                const size_t out = static_cast<size_t>(v) * stride;
                Vector3f p = m.MultiplyPoint3(Vector3f(0.5f * v - 2, 0.5f * v - 1, 0.5f * v));
                EXPECT_TRUE(VectorsNear(p, Vector3f(output.FloatAt(out), output.FloatAt(out + 4), output.FloatAt(out + 8)), 1e-5f));
                size_t at = out + 12;
                if (format >= kSpriteVertexWithNormal)
                {
                    EXPECT_EQ(normal, Vector3f(output.FloatAt(at), output.FloatAt(at + 4), output.FloatAt(at + 8)));
                    at += 12;
                }
                if (format == kSpriteVertexWithNormalTangent)
                {
                    EXPECT_EQ(tangent, Vector3f(output.FloatAt(at), output.FloatAt(at + 4), output.FloatAt(at + 8)));
                    EXPECT_EQ(-1.0f, output.FloatAt(at + 12));
                    at += 16;
                }
                EXPECT_EQ(color, output.WordAt(at));
                EXPECT_EQ(0.5f * v + 1, output.FloatAt(at + 4));
                EXPECT_EQ(0.5f * v + 2, output.FloatAt(at + 8));
                EXPECT_EQ(out + stride, at + 12) << "layout fills the whole stride";
            }
        }
    }
    EXPECT_EQ(24, GetSpriteVertexOutputStride(kSpriteVertexPositionColorUV));
    EXPECT_EQ(36, GetSpriteVertexOutputStride(kSpriteVertexWithNormal));
    EXPECT_EQ(52, GetSpriteVertexOutputStride(kSpriteVertexWithNormalTangent));
    EXPECT_EQ(nullptr, GetSpriteVertexKernel(3));
}
