#include "Runtime/BaseClasses/TextBuilder.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
TEST(TextBuilder, AppendSpansChunks)
{
    ChunkedTextBuilder builder(kMemShader, 4);
    const char text[] = "half4 color;";
    TextBuilderAppend(builder, text, std::strlen(text));
    TextBuilderAppend(builder, text, 0);
    TextBuilderAppendInt(builder, -42);
    TextBuilderAppendUInt(builder, 4000000000u);
    EXPECT_EQ(builder.ToString(), core::string("half4 color;-424000000000"));
    EXPECT_EQ(builder.GetLength(), 25u);
}

TEST(TextBuilder, AppendCharRangeAppendsEachCharacter)
{
    core::string text("pre-");
    const char source[] = "PPtr<Texture>";
    AppendCharRange(text, source + 5, source + 12);
    EXPECT_EQ(text, core::string("pre-Texture"));
    AppendCharRange(text, source, source);
    EXPECT_EQ(text, core::string("pre-Texture"));
}
} // namespace
