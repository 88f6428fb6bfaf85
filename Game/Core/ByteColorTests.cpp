#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Game/Core/ByteColor.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::ByteColor;

TEST(ByteColor, EachChannelIsTheTruncatedProductCappedAt255)
{
    const struct
    {
        float value;
        int expected;
    } cases[] = {{0.0f, 0},   {1.0f, 255}, {0.5f, 127},  {0.999f, 254}, {1.5f, 255}, {100.0f, 255},
                 {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 255}};
    for (const auto& c : cases)
    {
        const NuvexEngine::Color32 color = ByteColor::FromFloats(c.value, 0.0f, 1.0f, c.value);
        EXPECT_EQ(c.expected, color.r) << c.value;
        EXPECT_EQ(0, color.g);
        EXPECT_EQ(255, color.b);
        EXPECT_EQ(c.expected, color.a) << c.value;
    }
}

TEST(ByteColor, HexIsRedGreenBlueAndTheTagWrapsTheText)
{
    const NuvexEngine::Color32 color(0x1A, 0xF0, 0x05, 0x80);
    EXPECT_EQ("1AF005", ScriptingStringToUtf8(ByteColor::ToHex(color))) << "alpha is not part of the hex";
    EXPECT_EQ("<color=#1AF005>Home run</color>", ScriptingStringToUtf8(ByteColor::TagText(color, ScriptingStringNew("Home run"))));
    EXPECT_EQ("<color=#1AF005></color>", ScriptingStringToUtf8(ByteColor::TagText(color, nullptr)));
}
}  // namespace
