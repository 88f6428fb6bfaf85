#include "Runtime/Utilities/BitWords.h"
#include <gtest/gtest.h>

TEST(BitWords, WordCountRoundsUpToWholeWords)
{
    const size_t rows[][2] = {{0, 0}, {1, 1}, {31, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}};
    for (const auto& r : rows)
        EXPECT_EQ(BitWordCount(r[0]), r[1]) << r[0] << " bits";
}

TEST(BitWords, FillClearCopyAndClearBitsSetInWorkOnWholeWords)
{
    uint32_t words[3] = {0, 0, 0x12345678u};
    FillWordsAllOnes(words, 2);
    EXPECT_EQ(words[0], 0xFFFFFFFFu);
    EXPECT_EQ(words[1], 0xFFFFFFFFu);
    EXPECT_EQ(words[2], 0x12345678u) << "only the words asked for";

    ClearBitWords(words, 33);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 0u) << "33 bits take two words";
    EXPECT_EQ(words[2], 0x12345678u);

    const uint32_t source[2] = {0xF0F0F0F0u, 0x1u};
    uint32_t copy[2] = {0, 0};
    CopyBitWords(source, 40, copy);
    EXPECT_EQ(copy[0], 0xF0F0F0F0u);
    EXPECT_EQ(copy[1], 0x1u);

    uint32_t destination[2] = {0xFFFFFFFFu, 0x3u};
    ClearBitsSetIn(source, 64, destination);
    EXPECT_EQ(destination[0], 0x0F0F0F0Fu);
    EXPECT_EQ(destination[1], 0x2u);
}
