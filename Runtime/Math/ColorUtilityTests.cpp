#include "Runtime/Math/ColorUtility.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
    const ColorRGBA32 kWhite(255, 255, 255, 255);

    ::testing::AssertionResult Parses(std::string_view text, ColorRGBA32 expected)
    {
        ColorRGBA32 out(1, 2, 3, 4);
        if (!ParseColorString(text, out))
            return ::testing::AssertionFailure() << "\"" << text << "\" refused";
        if (!(out == expected))
            return ::testing::AssertionFailure() << "\"" << text << "\" gave (" << +out.r << ", " << +out.g << ", "
                                                 << +out.b << ", " << +out.a << ")";
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult IsRefused(std::string_view text)
    {
        ColorRGBA32 out(1, 2, 3, 4);
        if (ParseColorString(text, out))
            return ::testing::AssertionFailure() << "\"" << text << "\" accepted";
        if (!(out == kWhite))
            return ::testing::AssertionFailure() << "\"" << text << "\" left the output other than white";
        return ::testing::AssertionSuccess();
    }

    struct ColorSpaceQueryReset
    {
        ~ColorSpaceQueryReset() { SetActiveColorSpaceQuery(nullptr); }
    };
}

TEST(ParseColorString, AcceptsHexForms)
{
    const struct
    {
        const char* text;
        ColorRGBA32 expected;
    } cases[] = {
        {"#F00", {255, 0, 0, 255}},
        {"#F008", {255, 0, 0, 136}},
        {"#ff000080", {255, 0, 0, 128}},
        {"#FF0000", {255, 0, 0, 255}},
        {"#abc", {0xAA, 0xBB, 0xCC, 255}},
        {"#aBcD", {0xAA, 0xBB, 0xCC, 0xDD}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#9aF0e1", {0x9A, 0xF0, 0xE1, 255}},
        {"#000000", {0, 0, 0, 255}},
        {"#00000000", {0, 0, 0, 0}},
        {"#fFfFfFfF", {255, 255, 255, 255}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Parses(c.text, c.expected));
}

TEST(ParseColorString, AcceptsEveryNameIgnoringAsciiCase)
{
    const struct
    {
        const char* name;
        ColorRGBA32 expected;
    } names[] = {
        {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},     {"blue", {0, 0, 255, 255}},
        {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
        {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
        {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
        {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},   {"brown", {165, 42, 42, 255}},
        {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},      {"olive", {128, 128, 0, 255}},
        {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},     {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}},
    };
    for (const auto& n : names)
    {
        std::string upper = n.name;
        for (char& ch : upper)
            ch = static_cast<char>(ch - 'a' + 'A');
        std::string mixed = n.name;
        mixed[0] = upper[0];
        EXPECT_TRUE(Parses(n.name, n.expected));
        EXPECT_TRUE(Parses(upper, n.expected));
        EXPECT_TRUE(Parses(mixed, n.expected));
    }
}

TEST(ParseColorString, RefusesMalformedTextAndLeavesWhite)
{
    const std::string_view refused[] = {
        "",              // empty
        "#",             // no digits
        "#1",            // length 2
        "#12",           // length 3
        "#12345",        // length 6
        "#1234567",      // length 8
        "#1234567890",   // longer than "#RRGGBBAA"
        "#123456789",    // length 10
        "#GG0000",       // not hex
        "#ff 000",       // space
        "#-12",          // sign
        "#0x1",          // prefix letter
        "#12345\xE9",   // non-ASCII byte
        "ff0000",        // hex without "#"
        "0xff0000",
        "gray",          // only "grey" is a name
        "reds",
        "re",
        " red",
        "red ",
        "dark blue",
        std::string_view("red\0", 4),   // embedded NUL is part of the text
        std::string_view("#F0\0", 4),
    };
    for (std::string_view text : refused)
        EXPECT_TRUE(IsRefused(text));
}

TEST(ColorFromTemperature, FollowsTheFittedCurves)
{
    const struct
    {
        float kelvin;
        float r, g, b;
    } cases[] = {
        {1000.0f, 1.0f, 0.041612f, 0.003337f},
        {1500.0f, 1.0f, 0.146938f, 0.0f}, // blue fit negative: clamped
        {3000.0f, 1.0f, 0.457798f, 0.147839f},
        {4000.0f, 1.0f, 0.634856f, 0.366719f},
        {6500.0f, 1.0f, 0.943362f, 0.982790f},
        {6570.0f, 1.0f, 0.951720f, 0.998316f}, // split point: warm red/green pair, blue still fitted
        {6600.0f, 0.996894f, 0.947743f, 1.0f},
        {10000.0f, 0.602889f, 0.710056f, 1.0f},
        {40000.0f, 0.329113f, 0.502752f, 1.0f},
    };
    for (const auto& c : cases)
    {
        const ColorRGBAf color = ColorFromTemperature(c.kelvin);
        EXPECT_NEAR(color.r, c.r, 2e-5f) << c.kelvin << " K";
        EXPECT_NEAR(color.g, c.g, 2e-5f) << c.kelvin << " K";
        EXPECT_NEAR(color.b, c.b, 2e-5f) << c.kelvin << " K";
        EXPECT_EQ(color.a, 1.0f);
    }
}

TEST(ColorFromTemperature, ClampsToTheFittedRange)
{
    EXPECT_EQ(ColorFromTemperature(500.0f), ColorFromTemperature(1000.0f));
    EXPECT_EQ(ColorFromTemperature(-20.0f), ColorFromTemperature(1000.0f));
    EXPECT_EQ(ColorFromTemperature(50000.0f), ColorFromTemperature(40000.0f));
    const ColorRGBAf daylight = ColorFromTemperature(6500.0f);
    EXPECT_EQ(daylight.r, 1.0f);
    EXPECT_LT(daylight.b, 1.0f);
}

TEST(GetActiveColorSpace, IsMinusOneWithoutPlayerSettings)
{
    ColorSpaceQueryReset reset;
    SetActiveColorSpaceQuery(nullptr);
    EXPECT_EQ(GetActiveColorSpace(), -1);
    SetActiveColorSpaceQuery([](int32_t&) { return false; });
    EXPECT_EQ(GetActiveColorSpace(), -1) << "settings not loaded";
}

TEST(GetActiveColorSpace, ReadsThePlayerSettingsValueAsStored)
{
    ColorSpaceQueryReset reset;
    SetActiveColorSpaceQuery([](int32_t& colorSpace) { colorSpace = 1; return true; });
    EXPECT_EQ(GetActiveColorSpace(), 1);
    SetActiveColorSpaceQuery([](int32_t& colorSpace) { colorSpace = 0; return true; });
    EXPECT_EQ(GetActiveColorSpace(), 0);
}
