#include "Runtime/Utilities/SHA1.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

TEST(ComputeSHA1Hash, MatchesPublishedDigests)
{
    struct Row { std::string input; const char* digest; };
    const Row rows[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Row& r : rows)
        EXPECT_STREQ(r.digest, ComputeSHA1Hash(r.input.data(), r.input.size()).c_str()) << "input of " << r.input.size() << " bytes";
}

TEST(ComputeSHA1Hash, AnswersFortyLowerCaseHexDigitsUnderStringLabel)
{
    for (const char* text : {"", "x", "\xff\xfe binary \x01"})
    {
        core::string digest = ComputeSHA1Hash(text, strlen(text));
        ASSERT_EQ(40u, digest.size());
        for (char c : static_cast<core::string_ref>(digest))
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << c;
        EXPECT_EQ(kMemString, digest.get_memory_label());
    }
    EXPECT_STREQ("da39a3ee5e6b4b0d3255bfef95601890afd80709", ComputeSHA1Hash(nullptr, 0).c_str());
}
