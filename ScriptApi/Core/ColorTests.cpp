#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include "ScriptApi/Core/Color.h"
#include "ScriptApi/Core/CoreTestSupport.h"

using NuvexEngine::Color;
using NuvexEngine::Color32;
using NuvexEngine::Vector4;
using ScriptApiTestSupport::Utf8;

namespace
{
void ExpectColorBits(const Color& actual, const Color& expected)
{
    EXPECT_EQ(CoreTestSupport::BitsOf(actual.r), CoreTestSupport::BitsOf(expected.r));
    EXPECT_EQ(CoreTestSupport::BitsOf(actual.g), CoreTestSupport::BitsOf(expected.g));
    EXPECT_EQ(CoreTestSupport::BitsOf(actual.b), CoreTestSupport::BitsOf(expected.b));
    EXPECT_EQ(CoreTestSupport::BitsOf(actual.a), CoreTestSupport::BitsOf(expected.a));
}

class ColorSpaceTest : public ::testing::Test
{
protected:
    void SetUp() override { CoreTestSupport::RegisterCoreNatives(); }
};
}  // namespace

TEST(Color, HasTheLayoutOfVector4AndIsRegistered)
{
    static_assert(sizeof(Color) == 16 && offsetof(Color, a) == 12);
    static_assert(sizeof(Color32) == 4);
    const Color32 bytes(1, 2, 3, 4);
    uint32_t word;
    std::memcpy(&word, &bytes, 4);
    EXPECT_EQ(word, 0x04030201u) << "r is the lowest byte";
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Color"), ScriptingClassOf<Color>());
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Color32"), ScriptingClassOf<Color32>());
}

TEST(Color, ConstructorsNamedColoursAndOperators)
{
    ExpectColorBits(Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.3f, 1.0f));
    const struct
    {
        Color named;
        Color expected;
    } named[] = {{Color::get_red(), Color(1, 0, 0, 1)},       {Color::get_green(), Color(0, 1, 0, 1)},
                 {Color::get_blue(), Color(0, 0, 1, 1)},      {Color::get_white(), Color(1, 1, 1, 1)},
                 {Color::get_black(), Color(0, 0, 0, 1)},     {Color::get_yellow(), Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1)},
                 {Color::get_cyan(), Color(0, 1, 1, 1)},      {Color::get_magenta(), Color(1, 0, 1, 1)},
                 {Color::get_gray(), Color(0.5f, 0.5f, 0.5f, 1)}, {Color::get_grey(), Color(0.5f, 0.5f, 0.5f, 1)},
                 {Color::get_clear(), Color(0, 0, 0, 0)}};
    for (const auto& c : named)
        ExpectColorBits(c.named, c.expected);

    const Color x(0.5f, 0.25f, 1.0f, 0.5f), y(0.25f, 0.5f, 0.5f, 1.0f);
    ExpectColorBits(x + y, Color(0.75f, 0.75f, 1.5f, 1.5f));
    ExpectColorBits(x - y, Color(0.25f, -0.25f, 0.5f, -0.5f));
    ExpectColorBits(x * y, Color(0.125f, 0.125f, 0.5f, 0.5f));
    ExpectColorBits(x * 2.0f, Color(1.0f, 0.5f, 2.0f, 1.0f));  // alpha is scaled too
}

TEST(Color, EqualityOperatorIsTolerantButEqualsIsExact)
{
    const Color x(0.5f, 0.5f, 0.5f, 1.0f), y(0.5f, 0.500001f, 0.5f, 1.0f);
    EXPECT_TRUE(x == y);
    EXPECT_FALSE(x != y);
    EXPECT_FALSE(x.Equals(y));
    EXPECT_TRUE(x != Color(0.5f, 0.51f, 0.5f, 1.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Color(nan, 0, 0, 0).Equals(Color(nan, 0, 0, 0)));
    EXPECT_FALSE(Color(nan, 0, 0, 0) == Color(nan, 0, 0, 0));
    EXPECT_TRUE(x.Equals(ScriptBox(x)));
    EXPECT_FALSE(x.Equals(ScriptBox(Vector4(0.5f, 0.5f, 0.5f, 1.0f)))) << "a boxed Vector4 is not a Color";
    EXPECT_FALSE(x.Equals(ScriptingObjectPtr(nullptr)));
    EXPECT_EQ(x.GetHashCode(), Vector4(0.5f, 0.5f, 0.5f, 1.0f).GetHashCode());
}

TEST(Color, LerpClampsAndLerpWithoutClampDoesNot)
{
    const Color a(0.0f, 0.2f, 0.4f, 1.0f), b(1.0f, 0.4f, 0.0f, 0.0f);
    ExpectColorBits(Color::Lerp(a, b, 2.0f), b);
    ExpectColorBits(Color::Lerp(a, b, -1.0f), a);
    ExpectColorBits(Color::LerpWithoutClamp(a, b, 2.0f), Color(2.0f, 0.2f + (0.4f - 0.2f) * 2.0f, 0.4f + (0.0f - 0.4f) * 2.0f, -1.0f));
    ExpectColorBits(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.2f + (0.4f - 0.2f) * 0.5f, 0.2f, 0.5f));
}

TEST(Color, GrayscaleMaxComponentAndVector4Conversions)
{
    const Color c(0.1f, 0.2f, 0.3f, 0.9f);
    EXPECT_EQ(c.get_grayscale(), 0.299f * 0.1f + 0.587f * 0.2f + 0.114f * 0.3f);
    EXPECT_EQ(c.get_maxComponent(), 0.3f) << "alpha is not considered";
    const Vector4 v = c;
    EXPECT_TRUE(v.Equals(Vector4(0.1f, 0.2f, 0.3f, 0.9f)));
    ExpectColorBits(Color(Vector4(2.0f, -1.0f, 0.5f, 3.0f)), Color(2.0f, -1.0f, 0.5f, 3.0f));  // no clamping
}

TEST(Color, Color32ConversionsClampTruncateAndDivide)
{
    const Color32 bytes = Color(1.5f, -0.2f, 0.999f, 0.5f);
    EXPECT_EQ(bytes.r, 255);
    EXPECT_EQ(bytes.g, 0);
    EXPECT_EQ(bytes.b, 254);
    EXPECT_EQ(bytes.a, 127);
    const Color back = Color32(255, 0, 51, 128);
    ExpectColorBits(back, Color(1.0f, 0.0f, 51.0f / 255.0f, 128.0f / 255.0f));
}

TEST(Color, TextForms)
{
    EXPECT_EQ(Utf8(Color(1.0f, 0.5f, 0.25f, 0.0f).ToString()), "RGBA(1.000, 0.500, 0.250, 0.000)");
    EXPECT_EQ(Utf8(Color32(255, 0, 7, 128).ToString()), "RGBA(255, 0, 7, 128)");
}

TEST(Color, HueSaturationValueChoosesTheDominantChannelWithItsTieRules)
{
    const struct
    {
        Color color;
        float hue, saturation, value;
    } cases[] = {
        {Color(1, 0, 0), 0.0f, 1.0f, 1.0f},
        {Color(0, 1, 0), 2.0f / 6.0f, 1.0f, 1.0f},
        {Color(0, 0, 1), 4.0f / 6.0f, 1.0f, 1.0f},
        {Color(1, 0, 1), (-1.0f + 0.0f) / 6.0f + 1.0f, 1.0f, 1.0f},  // red wins the tie with blue, hue wraps to 5/6
        {Color(1, 1, 0), 1.0f / 6.0f, 1.0f, 1.0f},                   // red wins the tie with green
        {Color(0, 1, 1), 3.0f / 6.0f, 1.0f, 1.0f},                   // green wins the tie with blue
        {Color(0, 0, 0), 0.0f, 0.0f, 0.0f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
    };
    for (const auto& c : cases)
    {
        float hue = -9, saturation = -9, value = -9;
        Color::ToHueSaturationValue(c.color, hue, saturation, value);
        EXPECT_EQ(hue, c.hue) << c.color.r << "," << c.color.g << "," << c.color.b;
        EXPECT_EQ(saturation, c.saturation);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_FLOAT_EQ(5.0f / 6.0f, (-1.0f + 0.0f) / 6.0f + 1.0f);
}

TEST(Color, HueSaturationValueStepWithoutSpreadUsesTheRawDifference)
{
    float hue, saturation, value;
    // dominant equal to the smaller of the others: no spread, h = first - second.
    Color::HueSaturationValueStep(2.0f, 0.5f, 0.5f, 0.5f, hue, saturation, value);
    EXPECT_EQ(saturation, 0.0f);
    EXPECT_EQ(hue, 2.0f / 6.0f);
    EXPECT_EQ(value, 0.5f);
}

TEST(ColorFieldUsageAttribute, ConstructorsSetTheFlagsAndKeepTheRanges)
{
    auto* attribute = ScriptNew<NuvexEngine::ColorFieldUsageAttribute>();
    attribute->Construct(false, true);
    EXPECT_FALSE(attribute->showAlpha);
    EXPECT_TRUE(attribute->highDynamicRange);
    EXPECT_EQ(attribute->minimumBrightness, 0.0f);
    EXPECT_EQ(attribute->maximumBrightness, 8.0f);
    EXPECT_EQ(attribute->minimumExposure, 0.125f);
    EXPECT_EQ(attribute->maximumExposure, 3.0f);
    attribute->Construct(false);
    EXPECT_FALSE(attribute->showAlpha);
    EXPECT_FALSE(attribute->highDynamicRange);
}

TEST_F(ColorSpaceTest, LinearAndGammaConvertTheColourChannelsOnly)
{
    const Color c(0.5f, 0.02f, 2.0f, 0.3f);
    ExpectColorBits(c.get_linear(), Color(NuvexEngine::Mathf::GammaToLinearSpace(0.5f), 0.02f / 12.92f, std::pow(2.0f, 2.2f), 0.3f));
    ExpectColorBits(c.get_gamma(), Color(NuvexEngine::Mathf::LinearToGammaSpace(0.5f), NuvexEngine::Mathf::LinearToGammaSpace(0.02f),
                                         std::pow(2.0f, 0.45454547f), 0.3f));
    EXPECT_NE(c.get_linear().r, 0.5f);
}
