#include "Runtime/Math/Half.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace
{
    float FromBits(uint32_t bits) { return std::bit_cast<float>(bits); }
    uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

    double HalfToDouble(uint16_t h)
    {
        const int exponent = (h >> 10) & 0x1F;
        const int mantissa = h & 0x3FF;
        const double magnitude = exponent == 0 ? std::ldexp(mantissa, -24) : std::ldexp(1024 + mantissa, exponent - 25);
        return (h & 0x8000) ? -magnitude : magnitude;
    }

    struct Reference
    {
        uint16_t half;
        bool tie; // exactly half-way between two halves
    };

    // Straightforward conversion of a finite float: count how many units of
    // the half grid (2^-24 below 2^-14, 2^(e - 10) above) the magnitude holds,
    // round half-way cases up, and assemble exponent and mantissa. Everything
    // is exact in double.
    Reference ReferenceFloatToHalf(float f)
    {
        const uint16_t sign = std::signbit(f) ? 0x8000 : 0;
        const double a = std::fabs(static_cast<double>(f));
        if (a >= 65520.0)
            return {static_cast<uint16_t>(sign | 0x7C00), a == 65520.0};
        if (a == 0.0)
            return {sign, false};
        const int e = std::ilogb(a);
        const double unit = e < -14 ? std::ldexp(1.0, -24) : std::ldexp(1.0, e - 10);
        const double units = a / unit;
        const double whole = std::floor(units);
        const double fraction = units - whole;
        const uint32_t rounded = static_cast<uint32_t>(whole) + (fraction >= 0.5 ? 1u : 0u);
        const uint32_t bits = e < -14 ? rounded : (static_cast<uint32_t>(e + 15) << 10) + rounded - 1024u;
        return {static_cast<uint16_t>(sign | bits), fraction == 0.5};
    }

    ::testing::AssertionResult MatchesReference(float f)
    {
        const Reference expected = ReferenceFloatToHalf(f);
        const uint16_t half = FloatToHalf(f);
        if (half != expected.half)
            return ::testing::AssertionFailure() << std::hex << "float bits 0x" << Bits(f) << " gave 0x" << half
                                                 << ", reference 0x" << expected.half;
#if defined(__FLT16_MAX__)
        // The compiler's conversion rounds ties to even; the table rounds them
        // up in magnitude, one unit away at most.
        uint16_t native = 0;
        const _Float16 h = static_cast<_Float16>(f);
        std::memcpy(&native, &h, sizeof(native));
        const bool agrees = expected.tie ? (native == half || native + 1 == half) : native == half;
        if (!agrees)
            return ::testing::AssertionFailure() << std::hex << "float bits 0x" << Bits(f) << " gave 0x" << half
                                                 << ", _Float16 0x" << native;
#endif
        return ::testing::AssertionSuccess();
    }
}

TEST(FloatToHalf, ConvertsTheNamedBoundaries)
{
    struct Case
    {
        float value;
        uint16_t half;
        const char* what;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {1.0f, 0x3C00, "one"},
        {0.5f, 0x3800, "one half"},
        {-2.0f, 0xC000, "minus two"},
        {0.0f, 0x0000, "zero"},
        {-0.0f, 0x8000, "negative zero keeps its sign"},
        {65504.0f, 0x7BFF, "largest half"},
        {std::nextafter(65520.0f, 0.0f), 0x7BFF, "just below the overflow point"},
        {65520.0f, 0x7C00, "half-way past the largest half rounds up to infinity"},
        {-65520.0f, 0xFC00, "negative overflow"},
        {65536.0f, 0x7C00, "2^16"},
        {1e10f, 0x7C00, "far beyond the half range"},
        {std::numeric_limits<float>::max(), 0x7C00, "largest float"},
        {inf, 0x7C00, "infinity"},
        {-inf, 0xFC00, "negative infinity"},
        {std::ldexp(1.0f, -14), 0x0400, "smallest normal half"},
        {std::nextafter(std::ldexp(1.0f, -14), 0.0f), 0x0400, "just below the smallest normal rounds up to it"},
        {std::ldexp(1023.0f, -24), 0x03FF, "largest subnormal half"},
        {std::ldexp(1.0f, -15), 0x0200, "2^-15"},
        {std::ldexp(1.0f, -24), 0x0001, "smallest subnormal half"},
        {std::ldexp(1.0f, -25), 0x0001, "2^-25 rounds up to the smallest subnormal"},
        {std::nextafter(std::ldexp(1.0f, -25), 0.0f), 0x0000, "just below 2^-25"},
        {std::ldexp(1.0f, -26), 0x0000, "2^-26"},
        {-std::ldexp(1.0f, -26), 0x8000, "negative underflow keeps its sign"},
        {std::numeric_limits<float>::denorm_min(), 0x0000, "smallest float subnormal"},
        {std::ldexp(3.0f, -25), 0x0002, "1.5 subnormal units round up"},
        {1.0f + std::ldexp(1.0f, -11), 0x3C01, "half-way between 1 and the next half rounds up"},
        {std::nextafter(1.0f + std::ldexp(1.0f, -11), 0.0f), 0x3C00, "just below half-way"},
        {1.0f + std::ldexp(3.0f, -11), 0x3C02, "half-way from an odd mantissa"},
        {std::ldexp(4095.0f, 3), 0x7800, "rounding carries into the exponent"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToHalf(c.value), c.half) << c.what;
}

TEST(FloatToHalf, NaNStaysNaN)
{
    struct Case
    {
        uint32_t bits;
        uint16_t half;
    };
    const Case cases[] = {
        {0x7FC00000u, 0x7F00}, // quiet NaN: top mantissa bits plus the forced bit 8
        {0xFFC00000u, 0xFF00}, // negative quiet NaN
        {0x7F800001u, 0x7D00}, // payload below the half's mantissa: bit 8 keeps it a NaN
        {0x7FFFFFFFu, 0x7FFF},
    };
    for (const Case& c : cases)
    {
        const uint16_t half = FloatToHalf(FromBits(c.bits));
        EXPECT_EQ(half, c.half) << std::hex << c.bits;
        EXPECT_EQ(half & 0x7C00, 0x7C00);
        EXPECT_NE(half & 0x3FF, 0);
    }
}

TEST(FloatToHalfTable, EntriesFollowTheExponentRanges)
{
    struct Case
    {
        int biasedExponent;
        uint32_t base;
        uint32_t shift;
    };
    const Case cases[] = {
        {0, 0, 24},        // zero and float subnormals
        {101, 0, 24},      // 2^-26
        {102, 1, 23},      // 2^-25
        {103, 2, 22},
        {112, 0x400, 13},  // 2^-15
        {113, 0x800, 12},  // 2^-14, smallest normal
        {127, 0x7800, 12}, // 1.0
        {142, 0xF000, 12}, // 2^15
        {143, 0xF800, 24}, // 2^16
        {254, 0xF800, 24},
        {255, 0xF800, 12}, // infinity and NaN
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToHalfTable[c.biasedExponent], c.base | (c.shift << 16)) << "exponent " << c.biasedExponent;
}

TEST(FloatToHalfTable, BuildFillsTheTable)
{
    const std::array<uint32_t, 256> filled = FloatToHalfTable;
    FloatToHalfTable.fill(0);
    BuildFloatToHalfTable();
    EXPECT_EQ(FloatToHalfTable, filled);
    BuildFloatToHalfTable();
    EXPECT_EQ(FloatToHalfTable, filled) << "building twice changes nothing";
}

TEST(FloatToHalf, EveryRoundingBoundaryMatchesTheReference)
{
    // For every pair of neighbouring positive halves: the float half-way
    // between them and its two float neighbours, both signs.
    for (uint32_t h = 0; h < 0x7C00; ++h)
    {
        const float mid = static_cast<float>((HalfToDouble(static_cast<uint16_t>(h)) + HalfToDouble(static_cast<uint16_t>(h + 1))) / 2.0);
        for (float f : {std::nextafter(mid, 0.0f), mid, std::nextafter(mid, 1e9f), static_cast<float>(HalfToDouble(static_cast<uint16_t>(h)))})
        {
            ASSERT_TRUE(MatchesReference(f));
            ASSERT_TRUE(MatchesReference(-f));
        }
    }
}

TEST(FloatToHalf, SweepOverAllExponentsMatchesTheReference)
{
    for (uint32_t exponent = 0; exponent < 255; ++exponent)
    {
        for (uint32_t mantissa = 0; mantissa < 0x800000u; mantissa += 4093)
        {
            for (uint32_t low : {0u, 1u})
            {
                const uint32_t bits = (exponent << 23) | ((mantissa + low) & 0x7FFFFFu);
                ASSERT_TRUE(MatchesReference(FromBits(bits)));
                ASSERT_TRUE(MatchesReference(FromBits(bits | 0x80000000u)));
            }
        }
        ASSERT_TRUE(MatchesReference(FromBits((exponent << 23) | 0x7FFFFFu)));
    }
}
