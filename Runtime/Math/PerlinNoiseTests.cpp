#include "Runtime/Math/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{
    // Ken Perlin's reference improved noise in three dimensions, in double,
    // with its own copy of the permutation, to check the planar float form
    // against.
    const int kReferencePermutation[256] = {
        151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69, 142,
        8, 99, 37, 240, 21, 10, 23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117,
        35, 11, 32, 57, 177, 33, 88, 237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71,
        134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122, 60, 211, 133, 230, 220, 105, 92, 41,
        55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63, 161, 1, 216, 80, 73, 209, 76, 132, 187, 208, 89,
        18, 169, 200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186, 3, 64, 52, 217, 226,
        250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82, 85, 212, 207, 206, 59, 227, 47, 16, 58, 17, 182,
        189, 28, 42, 223, 183, 170, 213, 119, 248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43,
        172, 9, 129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104, 218, 246, 97,
        228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249, 14, 239, 107,
        49, 192, 214, 31, 181, 199, 106, 157, 184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138,
        236, 205, 93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180};

    int P(int i) { return kReferencePermutation[i & 255]; }
    double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    double Lerp(double t, double a, double b) { return a + t * (b - a); }
    double Grad(int hash, double x, double y, double z)
    {
        const int h = hash & 15;
        const double u = h < 8 ? x : y;
        const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
        return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
    }

    double ReferenceNoise(double x, double y, double z)
    {
        const int X = static_cast<int>(std::floor(x)) & 255;
        const int Y = static_cast<int>(std::floor(y)) & 255;
        const int Z = static_cast<int>(std::floor(z)) & 255;
        x -= std::floor(x);
        y -= std::floor(y);
        z -= std::floor(z);
        const double u = Fade(x), v = Fade(y), w = Fade(z);
        const int A = P(X) + Y, AA = P(A) + Z, AB = P(A + 1) + Z;
        const int B = P(X + 1) + Y, BA = P(B) + Z, BB = P(B + 1) + Z;
        return Lerp(w,
            Lerp(v, Lerp(u, Grad(P(AA), x, y, z), Grad(P(BA), x - 1, y, z)),
                Lerp(u, Grad(P(AB), x, y - 1, z), Grad(P(BB), x - 1, y - 1, z))),
            Lerp(v, Lerp(u, Grad(P(AA + 1), x, y, z - 1), Grad(P(BA + 1), x - 1, y, z - 1)),
                Lerp(u, Grad(P(AB + 1), x, y - 1, z - 1), Grad(P(BB + 1), x - 1, y - 1, z - 1))));
    }
}

TEST(PerlinNoise, ReferenceImplementationMatchesThePublishedValue)
{
    int seen[256] = {};
    for (int v : kReferencePermutation)
        ++seen[v];
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](int n) { return n == 1; })) << "not a permutation";
    EXPECT_NEAR(ReferenceNoise(3.14, 42, 7), 0.13691995878400012, 1e-15);
}

TEST(PerlinNoise, MatchesImprovedNoiseInThePlaneZEqualsZero)
{
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 97; ++i)
    {
        for (int j = 0; j < 89; ++j)
        {
            const float x = static_cast<float>(i) * 0.731f + 0.013f;
            const float y = static_cast<float>(j) * 1.377f + 0.291f;
            const float n = PerlinNoise2D(x, y);
            ASSERT_NEAR(n, ReferenceNoise(x, y, 0.0), 2e-6) << "at (" << x << ", " << y << ")";
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    EXPECT_GT(lowest, -1.0f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_LT(lowest, -0.3f) << "noise looks flat";
    EXPECT_GT(highest, 0.3f) << "noise looks flat";
}

TEST(PerlinNoise, IsZeroAtIntegerCoordinates)
{
    const float points[][2] = {{0, 0}, {1, 0}, {0, 1}, {3, 7}, {-5, 12}, {255, 255}, {256, -256}, {1e6f, 3}, {3e9f, -7e9f}};
    for (const auto& p : points)
        EXPECT_EQ(PerlinNoise2D(p[0], p[1]), 0.0f) << "at (" << p[0] << ", " << p[1] << ")";
}

TEST(PerlinNoise, IsMirroredAboutBothAxes)
{
    const float points[][2] = {{0.3f, 0.7f}, {12.25f, 3.5f}, {100.125f, 0.875f}, {0.5f, 200.75f}};
    for (const auto& p : points)
    {
        const float n = PerlinNoise2D(p[0], p[1]);
        EXPECT_EQ(PerlinNoise2D(-p[0], p[1]), n);
        EXPECT_EQ(PerlinNoise2D(p[0], -p[1]), n);
        EXPECT_EQ(PerlinNoise2D(-p[0], -p[1]), n);
    }
}

TEST(PerlinNoise, RepeatsEvery256Units)
{
    const float points[][2] = {{0.375f, 0.625f}, {17.5f, 3.25f}, {200.125f, 99.75f}};
    for (const auto& p : points)
    {
        const float n = PerlinNoise2D(p[0], p[1]);
        EXPECT_EQ(PerlinNoise2D(p[0] + 256.0f, p[1]), n);
        EXPECT_EQ(PerlinNoise2D(p[0], p[1] + 256.0f), n);
        EXPECT_EQ(PerlinNoise2D(p[0] + 512.0f, p[1] + 768.0f), n);
    }
}

TEST(PerlinNoise, CoordinatesBeyondIntegerRangeWrapLikeSmallOnes)
{
    // 2^31 and 2^24 + 3 are whole numbers congruent to 0 and 3 modulo 256.
    EXPECT_EQ(PerlinNoise2D(2147483648.0f, 0.4f), PerlinNoise2D(0.0f, 0.4f));
    EXPECT_EQ(PerlinNoise2D(16777219.0f, 0.4f), PerlinNoise2D(3.0f, 0.4f));
    EXPECT_EQ(PerlinNoise2D(0.6f, -1e20f), PerlinNoise2D(0.6f, std::fmod(1e20f, 256.0f)));
}

TEST(PerlinNoise, NonFiniteInputGivesZero)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(PerlinNoise2D(nan, 0.5f), 0.0f);
    EXPECT_EQ(PerlinNoise2D(0.5f, nan), 0.0f);
    EXPECT_EQ(PerlinNoise2D(inf, 0.5f), 0.0f);
    EXPECT_EQ(PerlinNoise2D(0.5f, -inf), 0.0f);
}
