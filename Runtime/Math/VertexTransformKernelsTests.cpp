#include "Runtime/Math/VertexTransformKernels.h"

#include <gtest/gtest.h>

#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
const int kHead[3] = {12, 24, 40};

float SourceValue(int vertex, int byteOffset)
{
    return 0.25f * vertex - 0.125f * byteOffset + 1.0f;
}

struct KernelCase
{
    int set;
    int trailingBytes;
    int padding; // bytes between the attributes and the trailing block in the source
    int count;
};
} // namespace

TEST(VertexTransformKernel, TableHasEighteenKernelsAndRefusesOtherLayouts)
{
    for (int set = 0; set < 3; ++set)
    {
        for (int trailing = 0; trailing <= 20; trailing += 4)
        {
            EXPECT_NE(nullptr, GetVertexTransformKernel(set, trailing));
            EXPECT_EQ(kVertexTransformKernels[set][trailing / 4], GetVertexTransformKernel(set, trailing));
            EXPECT_EQ(kHead[set] + trailing, GetVertexTransformOutputStride(set, trailing));
        }
        EXPECT_EQ(nullptr, GetVertexTransformKernel(set, 24)) << "24 or more bytes take the general path";
        EXPECT_EQ(nullptr, GetVertexTransformKernel(set, 6));
        EXPECT_EQ(nullptr, GetVertexTransformKernel(set, -4));
    }
    EXPECT_EQ(nullptr, GetVertexTransformKernel(3, 0));
    EXPECT_EQ(nullptr, GetVertexTransformKernel(-1, 0));
}

TEST(VertexTransformKernel, WritesExactlyTheOutputVertices)
{
    std::vector<KernelCase> cases;
    for (int set = 0; set < 3; ++set)
        for (int trailing = 0; trailing <= 20; trailing += 4)
            for (int count : {0, 1, 2, 7})
                cases.push_back({set, trailing, count == 2 ? 8 : 0, count});

    const Matrix4x4f m = MakeTestTRS(0.45f);
    for (const KernelCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " trailing " << c.trailingBytes << " padding "
                                        << c.padding << " count " << c.count);
        const int stride = kHead[c.set] + c.padding + c.trailingBytes;
        const int trailingOffset = kHead[c.set] + c.padding;
        const int outputStride = GetVertexTransformOutputStride(c.set, c.trailingBytes);

        // The source ends exactly after the last vertex.
        ExactBuffer source(static_cast<size_t>(c.count) * stride);
        for (int v = 0; v < c.count; ++v)
            for (int offset = 0; offset < stride; offset += 4)
                source.PutFloat(v * stride + offset, SourceValue(v, offset));
        // Tangent w: alternate mirrored and not.
        if (c.set == 2)
            for (int v = 0; v < c.count; ++v)
                source.PutFloat(v * stride + 36, v % 2 ? -1.0f : 1.0f);

        GuardedBuffer output(static_cast<size_t>(c.count) * outputStride);
        VertexTransformKernel kernel = GetVertexTransformKernel(c.set, c.trailingBytes);
        ASSERT_NE(nullptr, kernel);
        kernel(source.Begin(), source.End(), source.Begin() + trailingOffset, m, output.Data(), stride);

        EXPECT_TRUE(output.GuardsIntact()) << "nothing written outside the output vertices";
        for (int v = 0; v < c.count; ++v)
        {
            const char* in = source.Begin() + v * stride;
            auto readIn = [in](int offset) { float f; std::memcpy(&f, in + offset, 4); return f; };
            const size_t out = static_cast<size_t>(v) * outputStride;
            Vector3f position = m.MultiplyPoint3(Vector3f(readIn(0), readIn(4), readIn(8)));
            EXPECT_TRUE(VectorsNear(position, Vector3f(output.FloatAt(out), output.FloatAt(out + 4), output.FloatAt(out + 8)), 1e-5f));
            if (c.set >= 1)
            {
                Vector3f normal = m.MultiplyVector3(Vector3f(readIn(12), readIn(16), readIn(20)));
                EXPECT_TRUE(VectorsNear(normal, Vector3f(output.FloatAt(out + 12), output.FloatAt(out + 16), output.FloatAt(out + 20)), 1e-5f));
            }
            if (c.set == 2)
            {
                Vector3f tangent = m.MultiplyVector3(Vector3f(readIn(24), readIn(28), readIn(32)));
                EXPECT_TRUE(VectorsNear(tangent, Vector3f(output.FloatAt(out + 24), output.FloatAt(out + 28), output.FloatAt(out + 32)), 1e-5f));
                EXPECT_EQ(readIn(36), output.FloatAt(out + 36)) << "tangent w copied";
            }
            // Trailing bytes copied bit for bit.
            EXPECT_EQ(0, std::memcmp(in + trailingOffset, output.Bytes() + out + kHead[c.set], c.trailingBytes));
        }
    }
}

TEST(VertexTransformKernel, MismatchedEndOrShortStrideNeverRunsAway)
{
    const Matrix4x4f m = Matrix4x4f::identity;
    ExactBuffer source(48);
    GuardedBuffer output(0);
    VertexTransformKernel kernel = GetVertexTransformKernel(kVertexTransformPositionNormal, 0);
    // A stride shorter than the attributes writes nothing.
    kernel(source.Begin(), source.End(), source.Begin(), m, output.Data(), 12);
    // An end before the begin writes nothing.
    kernel(source.End(), source.Begin(), source.Begin(), m, output.Data(), 24);
    EXPECT_TRUE(output.GuardsIntact());

    // An end that is not a whole number of strides away: only whole vertices.
    GuardedBuffer one(24);
    kernel(source.Begin(), source.Begin() + 30, source.Begin(), m, one.Data(), 24);
    EXPECT_TRUE(one.GuardsIntact());
}
