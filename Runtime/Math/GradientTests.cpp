#include "Runtime/Math/Gradient.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
    const ColorRGBAf kRed(1, 0, 0, 1);
    const ColorRGBAf kGreen(0, 1, 0, 1);
    const ColorRGBAf kBlue(0, 0, 1, 1);
    constexpr float kEpsilon = 1.5259022e-05f; // nearest float to 1/65535

    ColorRGBA32 Evaluate(const Gradient& g, float t)
    {
        const float times[4] = {t, t, t, t};
        ColorRGBA32 out[4];
        EvaluateGradient4(g, times, out);
        return out[0];
    }

    std::string Describe(ColorRGBA32 c)
    {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
               std::to_string(c.a) + ")";
    }

    ::testing::AssertionResult Near(ColorRGBA32 actual, ColorRGBA32 expected, int tolerance)
    {
        const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
        for (int v : d)
        {
            if (std::abs(v) > tolerance)
                return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
        }
        return ::testing::AssertionSuccess();
    }

    // Colour keys red at 0, green at 0.5, blue at 1; alpha 1 at 0 and 0 at 1.
    Gradient ThreeColorFade(int32_t mode)
    {
        Gradient g;
        const GradientColorKey colors[] = {{kRed, 0.0f}, {kGreen, 0.5f}, {kBlue, 1.0f}};
        const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
        g.SetColorKeys(colors, 3);
        g.AssignAlphaKeys(alphas, 2);
        g.m_Mode = mode;
        return g;
    }

    // Records the names, offsets and bytes of a transfer, as a sequential
    // writer lays them out.
    struct RecordingWriter
    {
        struct Field
        {
            std::string name;
            size_t offset;
            size_t size;
        };
        std::vector<unsigned char> bytes;
        std::vector<Field> fields;

        template<class T>
        void Transfer(T& value, const char* name)
        {
            if constexpr (std::is_arithmetic_v<T>)
            {
                fields.push_back({name, bytes.size(), sizeof(T)});
                const auto* p = reinterpret_cast<const unsigned char*>(&value);
                bytes.insert(bytes.end(), p, p + sizeof(T));
            }
            else
            {
                fields.push_back({name, bytes.size(), 0});
                value.Transfer(*this);
            }
        }

        void Align()
        {
            while (bytes.size() % 4 != 0)
                bytes.push_back(0);
        }

        const Field* Find(const std::string& name) const
        {
            for (const Field& f : fields)
            {
                if (f.name == name)
                    return &f;
            }
            return nullptr;
        }
    };
}

TEST(Gradient, DefaultIsOpaqueWhiteBlend)
{
    Gradient g;
    EXPECT_EQ(g.m_NumColorKeys, 2);
    EXPECT_EQ(g.m_NumAlphaKeys, 2);
    EXPECT_EQ(g.m_Mode, kGradientModeBlend);
    for (int i = 0; i < Gradient::kMaxKeys; ++i)
    {
        EXPECT_EQ(g.key[i], i < 2 ? ColorRGBAf(1, 1, 1, 1) : ColorRGBAf(0, 0, 0, 0)) << "key " << i;
        EXPECT_EQ(g.ctime[i], i == 1 ? 65535 : 0) << "ctime " << i;
        EXPECT_EQ(g.atime[i], i == 1 ? 65535 : 0) << "atime " << i;
    }
}

TEST(Gradient, ConvertTimeClampsAndRounds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float t;
        uint16_t expected;
    } cases[] = {
        {-1.0f, 0},   {0.0f, 0},       {-0.0f, 0},     {1e-10f, 0},   {kEpsilon, 1},
        {0.2f, 13107}, {0.5f, 32768},  {0.8f, 52428},  {1.0f, 65535}, {2.0f, 65535},
        {std::numeric_limits<float>::infinity(), 65535}, {-std::numeric_limits<float>::infinity(), 0},
        {nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gradient::ConvertTime(c.t), c.expected) << "t = " << c.t;
}

TEST(Gradient, SetColorKeysWithOneKeyGivesAConstantColour)
{
    Gradient g;
    const GradientColorKey red[] = {{kRed, 0.3f}};
    g.SetColorKeys(red, 1);
    EXPECT_EQ(g.m_NumColorKeys, 2);
    EXPECT_EQ(g.ctime[0], 0);
    EXPECT_EQ(g.ctime[1], 65535);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(g.key[i].r, 1.0f);
        EXPECT_EQ(g.key[i].g, 0.0f);
        EXPECT_EQ(g.key[i].b, 0.0f);
        EXPECT_EQ(g.key[i].a, 1.0f) << "alpha channel untouched";
    }
}

TEST(Gradient, SetColorKeysWithOneKeyIgnoresStaleKeys)
{
    // Leave an earlier key 1 at time 0 behind the single new key: the new key
    // must not be sorted behind it.
    Gradient g;
    const GradientColorKey earlier[] = {{kBlue, 0.0f}, {kGreen, 0.0f}};
    g.SetColorKeys(earlier, 2);
    const GradientColorKey red[] = {{kRed, 0.3f}};
    g.SetColorKeys(red, 1);
    EXPECT_EQ(g.key[0].r, 1.0f);
    EXPECT_EQ(g.key[1].r, 1.0f);
    EXPECT_EQ(g.key[1].g, 0.0f);
}

TEST(Gradient, SetColorKeysWithNoKeysKeepsKeyZeroAsAConstant)
{
    Gradient g;
    const GradientColorKey keys[] = {{kBlue, 0.0f}, {kGreen, 1.0f}};
    g.SetColorKeys(keys, 2);
    g.SetColorKeys(keys, 0);
    EXPECT_EQ(g.m_NumColorKeys, 2);
    EXPECT_EQ(g.key[0].b, 1.0f);
    EXPECT_EQ(g.key[1].b, 1.0f);
    EXPECT_EQ(g.key[1].g, 0.0f);
    EXPECT_EQ(g.ctime[1], 65535);

    g.SetColorKeys(nullptr, 5);
    EXPECT_EQ(g.m_NumColorKeys, 2) << "a null array counts as no keys";
    EXPECT_EQ(g.key[0].b, 1.0f);
}

TEST(Gradient, SetColorKeysSortsByTimeAndKeepsEqualTimesInOrder)
{
    Gradient g;
    const GradientColorKey keys[] = {{kRed, 0.8f}, {kGreen, 0.2f}, {kBlue, 0.5f}};
    g.SetColorKeys(keys, 3);
    ASSERT_EQ(g.m_NumColorKeys, 3);
    EXPECT_EQ(g.ctime[0], 13107);
    EXPECT_EQ(g.ctime[1], 32768);
    EXPECT_EQ(g.ctime[2], 52428);
    EXPECT_EQ(g.key[0].g, 1.0f);
    EXPECT_EQ(g.key[1].b, 1.0f);
    EXPECT_EQ(g.key[2].r, 1.0f);

    // Eight keys in falling order, two pairs sharing a time.
    GradientColorKey falling[8];
    const float times[8] = {0.9f, 0.7f, 0.7f, 0.6f, 0.4f, 0.4f, 0.2f, 0.1f};
    for (int i = 0; i < 8; ++i)
        falling[i] = {ColorRGBAf(static_cast<float>(i), 0, 0, 0), times[i]};
    g.SetColorKeys(falling, 8);
    const float expectedOrder[8] = {7, 6, 4, 5, 3, 1, 2, 0};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(g.key[i].r, expectedOrder[i]) << "position " << i;
        if (i > 0)
        {
            EXPECT_LE(g.ctime[i - 1], g.ctime[i]);
        }
    }
}

TEST(Gradient, SetColorKeysKeepsOnlyTheFirstEight)
{
    Gradient g;
    GradientColorKey keys[10];
    for (int i = 0; i < 10; ++i)
        keys[i] = {ColorRGBAf(static_cast<float>(i), 0, 0, 0), 1.0f - 0.1f * static_cast<float>(i)};
    g.SetColorKeys(keys, 10);
    EXPECT_EQ(g.m_NumColorKeys, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.key[i].r, static_cast<float>(7 - i)) << "keys 8 and 9 dropped, the rest sorted";

    g.SetColorKeys(keys, 0xFFFFFFFFu);
    EXPECT_EQ(g.m_NumColorKeys, 8) << "a count of -1 read as unsigned is cut to eight";
}

TEST(Gradient, AssignAlphaKeysSortsAndLeavesTheColours)
{
    Gradient g;
    const GradientColorKey colors[] = {{kRed, 0.0f}, {kBlue, 1.0f}};
    g.SetColorKeys(colors, 2);
    const GradientAlphaKey alphas[] = {{0.25f, 0.9f}, {0.75f, -3.0f}, {0.5f, 0.5f}};
    g.AssignAlphaKeys(alphas, 3);
    ASSERT_EQ(g.m_NumAlphaKeys, 3);
    EXPECT_EQ(g.atime[0], 0);
    EXPECT_EQ(g.atime[1], 32768);
    EXPECT_EQ(g.atime[2], Gradient::ConvertTime(0.9f));
    EXPECT_EQ(g.key[0].a, 0.75f);
    EXPECT_EQ(g.key[1].a, 0.5f);
    EXPECT_EQ(g.key[2].a, 0.25f);
    EXPECT_EQ(g.key[0].r, 1.0f);
    EXPECT_EQ(g.key[1].b, 1.0f);
    EXPECT_EQ(g.ctime[1], 65535);

    const GradientAlphaKey one[] = {{0.4f, 0.6f}};
    g.AssignAlphaKeys(one, 1);
    EXPECT_EQ(g.m_NumAlphaKeys, 2);
    EXPECT_EQ(g.key[0].a, 0.4f);
    EXPECT_EQ(g.key[1].a, 0.4f);
    EXPECT_EQ(g.atime[0], 0);
    EXPECT_EQ(g.atime[1], 65535);
}

TEST(Gradient, SwapsExchangeOnlyTheirOwnChannels)
{
    Gradient g;
    g.key[0] = ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f);
    g.key[1] = ColorRGBAf(0.5f, 0.6f, 0.7f, 0.8f);
    g.SwapColorKeys(0, 1);
    EXPECT_EQ(g.key[0], ColorRGBAf(0.5f, 0.6f, 0.7f, 0.4f));
    EXPECT_EQ(g.key[1], ColorRGBAf(0.1f, 0.2f, 0.3f, 0.8f));
    EXPECT_EQ(g.ctime[0], 65535);
    EXPECT_EQ(g.atime[0], 0);
    g.SwapAlphaKeys(0, 1);
    EXPECT_EQ(g.key[0], ColorRGBAf(0.5f, 0.6f, 0.7f, 0.8f));
    EXPECT_EQ(g.atime[0], 65535);
    EXPECT_EQ(g.ctime[0], 65535);
}

TEST(Gradient, EnsureTwoKeysRepairsShortCounts)
{
    Gradient g;
    g.key[0] = ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f);
    g.ctime[0] = 500;
    g.atime[0] = 700;
    g.m_NumColorKeys = 1;
    g.m_NumAlphaKeys = 0;
    g.EnsureTwoColorKeys();
    g.EnsureTwoAlphaKeys();
    EXPECT_EQ(g.m_NumColorKeys, 2);
    EXPECT_EQ(g.m_NumAlphaKeys, 2);
    EXPECT_EQ(g.key[1], ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(g.ctime[0], 0);
    EXPECT_EQ(g.ctime[1], 65535);
    EXPECT_EQ(g.atime[0], 0);
    EXPECT_EQ(g.atime[1], 65535);

    Gradient full;
    full.ctime[0] = 100;
    full.EnsureTwoColorKeys();
    EXPECT_EQ(full.ctime[0], 100) << "two keys are left alone";
}

TEST(EvaluateGradient4, BlendsAndStepsBetweenKeys)
{
    const float keyHalf = 32768.0f * kEpsilon; // the 0.5 key as stored
    const struct
    {
        int32_t mode;
        float t;
        ColorRGBA32 expected;
        int tolerance;
    } cases[] = {
        {kGradientModeBlend, -1.0f, {255, 0, 0, 255}, 0},
        {kGradientModeBlend, 0.0f, {255, 0, 0, 255}, 0},
        {kGradientModeBlend, 0.25f, {128, 128, 0, 191}, 1},
        {kGradientModeBlend, keyHalf, {0, 255, 0, 128}, 1},
        {kGradientModeBlend, 0.75f, {0, 128, 128, 64}, 1},
        {kGradientModeBlend, 1.0f, {0, 0, 255, 0}, 0},
        {kGradientModeBlend, 2.0f, {0, 0, 255, 0}, 0},
        {kGradientModeFixed, -1.0f, {255, 0, 0, 255}, 0},
        {kGradientModeFixed, 0.0f, {255, 0, 0, 255}, 0},
        {kGradientModeFixed, 0.25f, {0, 255, 0, 0}, 0},
        {kGradientModeFixed, keyHalf, {0, 255, 0, 0}, 0},
        {kGradientModeFixed, std::nextafter(keyHalf, 1.0f), {0, 0, 255, 0}, 0},
        {kGradientModeFixed, 1.0f, {0, 0, 255, 0}, 0},
        {kGradientModeFixed, 2.0f, {0, 0, 255, 0}, 0},
    };
    for (const auto& c : cases)
    {
        const Gradient g = ThreeColorFade(c.mode);
        EXPECT_TRUE(Near(Evaluate(g, c.t), c.expected, c.tolerance)) << "mode " << c.mode << ", t = " << c.t;
    }
}

TEST(EvaluateGradient4, EvaluatesFourTimesAtOnceAndClampsChannels)
{
    Gradient g;
    const GradientColorKey colors[] = {{ColorRGBAf(2.0f, -1.0f, 0.5f, 0), 0.0f}, {ColorRGBAf(2.0f, -1.0f, 0.5f, 0), 1.0f}};
    g.SetColorKeys(colors, 2);
    const float times[4] = {0.0f, 0.3f, 0.6f, 1.0f};
    ColorRGBA32 out[4];
    EvaluateGradient4(g, times, out);
    for (const ColorRGBA32& c : out)
        EXPECT_EQ(c, ColorRGBA32(255, 0, 128, 255)) << Describe(c);

    const Gradient fade = ThreeColorFade(kGradientModeBlend);
    const float fadeTimes[4] = {1.0f, 0.0f, 2.0f, -2.0f};
    EvaluateGradient4(fade, fadeTimes, out);
    EXPECT_EQ(out[0], ColorRGBA32(0, 0, 255, 0));
    EXPECT_EQ(out[1], ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(out[2], ColorRGBA32(0, 0, 255, 0));
    EXPECT_EQ(out[3], ColorRGBA32(255, 0, 0, 255));
}

TEST(BuildPackedGradient, DefaultGradientHasTimesZeroOneOne)
{
    Gradient g;
    PackedGradient packed;
    std::memset(static_cast<void*>(&packed), 0x7F, sizeof(packed));
    BuildPackedGradient(g, packed);
    EXPECT_EQ(packed.count, 3);
    const float expectedTimes[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(packed.times[i], expectedTimes[i]) << i;
        EXPECT_EQ(packed.colors[i], ColorRGBA32(255, 255, 255, 255)) << i;
    }
    EXPECT_EQ(packed.inverseSteps[1], 1.0f);
    EXPECT_TRUE(std::isinf(packed.inverseSteps[2]));
    EXPECT_TRUE(std::isinf(packed.inverseSteps[3]));

    // Nothing past the padded four entries is written, nor inverseSteps[0].
    unsigned char untouched[sizeof(float)];
    std::memset(untouched, 0x7F, sizeof(untouched));
    EXPECT_EQ(std::memcmp(&packed.inverseSteps[0], untouched, sizeof(float)), 0);
    for (int i = 4; i < 16; ++i)
    {
        EXPECT_EQ(std::memcmp(&packed.times[i], untouched, sizeof(float)), 0) << i;
        EXPECT_EQ(std::memcmp(&packed.inverseSteps[i], untouched, sizeof(float)), 0) << i;
    }
}

TEST(BuildPackedGradient, FixedModeMovesEveryTimeJustBeforeItsKey)
{
    Gradient g;
    g.m_Mode = kGradientModeFixed;
    PackedGradient packed;
    BuildPackedGradient(g, packed);
    EXPECT_EQ(packed.count, 3);
    EXPECT_EQ(packed.times[0], -kEpsilon);
    EXPECT_EQ(packed.times[1], 1.0f - kEpsilon);
    EXPECT_EQ(packed.times[2], 1.0f);
    EXPECT_EQ(packed.times[3], 1.0f);

    const Gradient fade = ThreeColorFade(kGradientModeFixed);
    BuildPackedGradient(fade, packed);
    // Colour times 0, 0.5, 1 and alpha times 0, 1 merge to 0, 0.5, 1, each
    // moved back by one step, then the closing 1.0.
    ASSERT_EQ(packed.count, 4);
    EXPECT_EQ(packed.colors[0], ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(packed.colors[1], ColorRGBA32(0, 255, 0, 0)) << "just before the green key is green";
    EXPECT_EQ(packed.colors[2], ColorRGBA32(0, 0, 255, 0));
    EXPECT_EQ(packed.colors[3], ColorRGBA32(0, 0, 255, 0));
}

TEST(BuildPackedGradient, MergesColourAndAlphaTimes)
{
    Gradient g;
    const GradientColorKey colors[] = {{kRed, 0.0f}, {kGreen, 0.5f}, {kBlue, 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.5f, 0.25f}, {0.0f, 1.0f}};
    g.SetColorKeys(colors, 3);
    g.AssignAlphaKeys(alphas, 3);
    PackedGradient packed;
    BuildPackedGradient(g, packed);
    ASSERT_EQ(packed.count, 5);
    const float expected[8] = {0.0f, 16384.0f / 65535.0f, 32768.0f * kEpsilon, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(packed.times[i], expected[i]) << i;
    for (int group = 0; group < 8; group += 4)
    {
        ColorRGBA32 direct[4];
        EvaluateGradient4(g, expected + group, direct);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(packed.colors[group + i], direct[i]) << group + i;
    }
    EXPECT_EQ(packed.colors[0], ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(packed.colors[2], ColorRGBA32(0, 255, 0, 85)) << "alpha 0.5 -> 0 over 0.25 .. 1, a third of the way";
    for (int k = 1; k < 8; ++k)
        EXPECT_EQ(packed.inverseSteps[k], 1.0f / (expected[k] - expected[k - 1])) << k;
}

TEST(BuildPackedGradient, SixteenDistinctTimesEndAtOne)
{
    Gradient g;
    GradientColorKey colors[8];
    GradientAlphaKey alphas[8];
    for (int i = 0; i < 8; ++i)
    {
        colors[i] = {kRed, 0.05f + 0.1f * static_cast<float>(i)};
        alphas[i] = {1.0f, 0.1f + 0.1f * static_cast<float>(i)};
    }
    alphas[7].time = 0.88f;
    g.SetColorKeys(colors, 8);
    g.AssignAlphaKeys(alphas, 8);
    PackedGradient packed;
    BuildPackedGradient(g, packed);
    EXPECT_EQ(packed.count, 16);
    EXPECT_EQ(packed.times[15], 1.0f) << "the last time is replaced, not appended";
    for (int i = 1; i < 16; ++i)
        EXPECT_LT(packed.times[i - 1], packed.times[i]) << i;
}

TEST(BuildPackedGradient, AllKeysAtOneTimeGiveThatTimeAndOne)
{
    Gradient g;
    const GradientColorKey colors[] = {{kRed, 0.5f}, {kBlue, 0.5f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.5f}, {0.0f, 0.5f}};
    g.SetColorKeys(colors, 2);
    g.AssignAlphaKeys(alphas, 2);
    PackedGradient packed;
    BuildPackedGradient(g, packed);
    ASSERT_EQ(packed.count, 2);
    EXPECT_EQ(packed.times[0], 32768.0f * kEpsilon);
    EXPECT_EQ(packed.times[1], 1.0f);
    EXPECT_EQ(packed.times[2], 1.0f);
    EXPECT_EQ(packed.times[3], 1.0f);
}

TEST(BuildPackedGradient, CountsBeyondEightFromLoadedDataReadOnlyEightKeys)
{
    Gradient g;
    g.m_NumColorKeys = 200;
    g.m_NumAlphaKeys = 9;
    PackedGradient packed;
    BuildPackedGradient(g, packed);
    EXPECT_GE(packed.count, 2);
    EXPECT_LE(packed.count, 16);
    const float times[4] = {0.0f, 0.5f, 1.0f, 0.25f};
    ColorRGBA32 out[4];
    EvaluateGradient4(g, times, out);
}

TEST(Gradient, TransferWritesTheFieldsInOrder)
{
    Gradient g;
    const GradientColorKey colors[] = {{ColorRGBAf(0.25f, 0.5f, 0.75f, 0.0f), 0.0f}, {kBlue, 0.6f}, {kGreen, 1.0f}};
    g.SetColorKeys(colors, 3);
    g.m_Mode = kGradientModeFixed;
    RecordingWriter writer;
    g.Transfer(writer);

    ASSERT_EQ(writer.bytes.size(), 168u) << "8 colours, 16 times, mode, two counts, padding";
    const struct
    {
        const char* name;
        size_t offset;
    } layout[] = {
        {"key0", 0},     {"key7", 112},   {"ctime0", 128}, {"ctime7", 142},
        {"atime0", 144}, {"atime7", 158}, {"m_Mode", 160}, {"m_NumColorKeys", 164}, {"m_NumAlphaKeys", 165},
    };
    for (const auto& l : layout)
    {
        const RecordingWriter::Field* f = writer.Find(l.name);
        ASSERT_NE(f, nullptr) << l.name;
        EXPECT_EQ(f->offset, l.offset) << l.name;
    }
    EXPECT_EQ(writer.fields[1].name, "r");
    EXPECT_EQ(writer.fields[4].name, "a");

    float key0[4];
    std::memcpy(key0, writer.bytes.data(), sizeof(key0));
    EXPECT_EQ(key0[0], 0.25f);
    EXPECT_EQ(key0[2], 0.75f);
    EXPECT_EQ(key0[3], 1.0f) << "alpha keys untouched by SetColorKeys";
    uint16_t ctime1 = 0;
    std::memcpy(&ctime1, writer.bytes.data() + 130, sizeof(ctime1));
    EXPECT_EQ(ctime1, Gradient::ConvertTime(0.6f));
    EXPECT_EQ(writer.bytes[164], 3);
    EXPECT_EQ(writer.bytes[165], 2);
    EXPECT_EQ(writer.bytes[166], 0);
    EXPECT_EQ(writer.bytes[167], 0);
    int32_t mode = 0;
    std::memcpy(&mode, writer.bytes.data() + 160, sizeof(mode));
    EXPECT_EQ(mode, kGradientModeFixed);
}
