#include "Runtime/Utilities/StringUtilities.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{
int Sign(int v) { return (v > 0) - (v < 0); }
} // namespace

TEST(StringUtilities, PrefixAndSuffixTests)
{
    struct Row { const char* text; const char* affix; bool begins; bool beginsFolded; bool ends; bool endsFolded; };
    const Row rows[] = {
        {"Assets/Scene.nuvex", "Assets/", true, true, false, false},
        {"Assets/Scene.nuvex", "assets/", false, true, false, false},
        {"Assets/Scene.nuvex", ".NUVEX", false, false, false, true},
        {"Assets/Scene.nuvex", ".nuvex", false, false, true, true},
        {"abc", "", true, true, true, true},
        {"ab", "abc", false, false, false, false},
        {"a[", "A{", false, false, false, false},   // only A-Z fold, not '[' to '{'
        {"x]", "X]", false, true, false, true},
        {"@", "`", false, false, false, false},     // neighbours of the letter ranges do not fold
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(r.begins, BeginsWith(r.text, r.affix)) << r.text << " / " << r.affix;
        EXPECT_EQ(r.beginsFolded, BeginsWithCaseInsensitive(r.text, r.affix)) << r.text << " / " << r.affix;
        EXPECT_EQ(r.ends, EndsWith(r.text, strlen(r.text), r.affix, strlen(r.affix))) << r.text << " / " << r.affix;
        EXPECT_EQ(r.endsFolded, EndsWithCaseInsensitive(r.text, strlen(r.text), r.affix, strlen(r.affix))) << r.text << " / " << r.affix;
    }
}

TEST(StringUtilities, ComparisonsAnswerDifferenceOfFirstUnequalBytes)
{
    struct Row { const char* a; const char* b; size_t n; int cmp; int icmp; int ncmp; int nicmp; };
    const Row rows[] = {
        {"abc", "abc", 3, 0, 0, 0, 0},
        {"abc", "abd", 3, 'c' - 'd', 'c' - 'd', 'c' - 'd', 'c' - 'd'},
        {"ABC", "abc", 3, 'A' - 'a', 0, 'A' - 'a', 0},
        {"abcx", "abcy", 3, 'x' - 'y', 'x' - 'y', 0, 0},
        {"ab", "abc", 5, -'c', -'c', -'c', -'c'},
        {"Zebra", "apple", 1, 'Z' - 'a', 'z' - 'a', 'Z' - 'a', 'z' - 'a'},
        {"[", "{", 1, '[' - '{', '[' - '{', '[' - '{', '[' - '{'},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(r.cmp, StrCmp(r.a, r.b)) << r.a << " vs " << r.b;
        EXPECT_EQ(r.icmp, StrICmp(r.a, r.b)) << r.a << " vs " << r.b;
        EXPECT_EQ(r.ncmp, StrNCmp(r.a, r.b, r.n)) << r.a << " vs " << r.b;
        EXPECT_EQ(r.nicmp, StrNICmp(r.a, r.b, r.n)) << r.a << " vs " << r.b;
        EXPECT_EQ(Sign(strcmp(r.a, r.b)), Sign(StrCmp(r.a, r.b)));
    }
    EXPECT_EQ(0, StrNCmp("a\0x", "a\0y", 3)) << "stops at the zero byte of the first text";
}

TEST(StringUtilities, StrNStrSearchesOnlyTheGivenLength)
{
    const char* text = "find the needle here";
    EXPECT_EQ(text + 9, StrNStr(text, "needle", 20));
    EXPECT_EQ(text + 9, StrNStr(text, "needle", 15));
    EXPECT_EQ(nullptr, StrNStr(text, "needle", 14));
    EXPECT_EQ(nullptr, StrNStr(text, "absent", 20));
    EXPECT_EQ(text, StrNStr(text, "", 0)) << "an empty pattern answers the text";
    EXPECT_EQ(nullptr, StrNStr("ab\0needle", "needle", 9)) << "the search ends at a zero byte";
}

TEST(StringUtilities, ConcatAndJoin)
{
    core::string a("left", kMemTextAsset);
    core::string concat = ConcatStrings(a, "right");
    EXPECT_STREQ("leftright", concat.c_str());
    EXPECT_EQ(kMemString, concat.get_memory_label());
    core::string longer = ConcatStrings("a text of twenty chr", "s and more");
    EXPECT_EQ(30u, longer.capacity());

    struct Row { const char* a; const char* b; const char* expected; };
    const Row rows[] = {
        {"Assets", "Scene.nuvex", "Assets/Scene.nuvex"},
        {"", "Scene.nuvex", "Scene.nuvex"},
        {"Assets", "", "Assets"},
        {"", "", ""},
    };
    for (const Row& r : rows)
    {
        core::string joined = JoinWithSeparator(core::string(r.a, kMemTextAsset), "/", r.b);
        EXPECT_STREQ(r.expected, joined.c_str());
        EXPECT_EQ(kMemTextAsset, joined.get_memory_label()) << "the first part's label";
    }
}

TEST(StringUtilities, HexStringToBytesReadsPairsOfDigits)
{
    unsigned char bytes[4] = {};
    ASSERT_TRUE(HexStringToBytes("00ff7Ab1", 4, bytes));
    EXPECT_EQ(0x00, bytes[0]);
    EXPECT_EQ(0xff, bytes[1]);
    EXPECT_EQ(0x7a, bytes[2]);
    EXPECT_EQ(0xb1, bytes[3]);
    ASSERT_TRUE(HexStringToBytes("0102ffff", 2, bytes)) << "characters beyond the count are not read";
    EXPECT_EQ(0x02, bytes[1]);
    EXPECT_TRUE(HexStringToBytes("", 0, bytes));
}

TEST(StringUtilities, HexStringToBytesRejectsNonHexDigits)
{
    const char* bad[] = {"zz", "0g", "g0", "1 ", "-1", "0x", "GG", "\xff" "0", "0"};
    for (const char* hex : bad)
    {
        unsigned char out[1] = {0x5a};
        EXPECT_FALSE(HexStringToBytes(hex, 1, out)) << hex;
        EXPECT_EQ(0x5a, out[0]) << "output untouched on rejection: " << hex;
    }
    unsigned char out[3] = {1, 2, 3};
    EXPECT_FALSE(HexStringToBytes("0102zz", 3, out)) << "a bad last pair rejects the whole text";
    EXPECT_EQ(1, out[0]);
}

TEST(StringUtilities, BytesToHexStringWritesLowerCasePairs)
{
    const unsigned char bytes[] = {0x00, 0x01, 0xab, 0xff, 0x10};
    core::string text(kMemTextAsset);
    BytesToHexString(bytes, sizeof(bytes), text);
    EXPECT_STREQ("0001abff10", text.c_str());
    EXPECT_EQ(kMemTextAsset, text.get_memory_label());
    BytesToHexString(bytes, 0, text);
    EXPECT_STREQ("", text.c_str());

    unsigned char back[5] = {};
    BytesToHexString(bytes, sizeof(bytes), text);
    ASSERT_TRUE(HexStringToBytes(text, sizeof(back), back));
    EXPECT_EQ(0, memcmp(bytes, back, sizeof(bytes)));
}

TEST(StringUtilities, TrimStripsTheGivenCharactersFromBothEnds)
{
    struct Row { const char* text; const char* set; const char* expected; };
    const Row rows[] = {
        {"  hello  ", " ", "hello"},
        {"\t\r\nhello world\n", " \t\r\n", "hello world"},
        {"xxhixx", "x", "hi"},
        {"hello", "", "hello"},
        {"     ", " ", ""},
        {"", " ", ""},
        {"a b", " ", "a b"},
    };
    for (const Row& r : rows)
    {
        core::string trimmed = Trim(core::string(r.text, kMemTextAsset), r.set);
        EXPECT_STREQ(r.expected, trimmed.c_str()) << "[" << r.text << "]";
        EXPECT_EQ(*r.expected != 0 ? kMemTextAsset : kMemString, trimmed.get_memory_label()) << "[" << r.text << "]";
    }
    EXPECT_STREQ("default", Trim(core::string(" \tdefault\r\n")).c_str());
}

TEST(StringUtilities, SplitSkipsEmptyPiecesAndHonoursTheLimit)
{
    struct Row { const char* text; int maxPieces; std::vector<const char*> pieces; };
    const Row rows[] = {
        {"a,,b,c", 0, {"a", "b", "c"}},
        {"a,,b,c", 2, {"a", ",b,c"}},
        {"a,,b,c", 3, {"a", "b", "c"}},
        {"a,,b,c", 1, {"a,,b,c"}},
        {"a,,b,c", -4, {"a", "b", "c"}},
        {",,a,", 0, {"a"}},
        {"", 0, {}},
        {"", 1, {}},
        {",,,", 0, {}},
        {"one", 0, {"one"}},
    };
    for (const Row& r : rows)
    {
        dynamic_array<core::string> pieces;
        Split(r.text, ',', pieces, r.maxPieces);
        ASSERT_EQ(r.pieces.size(), pieces.size()) << r.text << " max " << r.maxPieces;
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_STREQ(r.pieces[i], pieces[i].c_str()) << r.text << " max " << r.maxPieces;
    }
}

TEST(StringUtilities, HasURLSchemeNeedsLettersThenColonSlashSlash)
{
    struct Row { const char* text; bool expected; };
    const Row rows[] = {
        {"http://example", true}, {"jar:file://x", false}, {"File://x", true}, {"://x", false},
        {"h2://x", false}, {"http:/x", false}, {"http", false}, {"", false}, {"abc://", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, HasURLScheme(r.text)) << r.text;
}

TEST(StringUtilities, CopyStringTruncatedAlwaysTerminates)
{
    char buffer[6];
    struct Row { const char* source; size_t capacity; const char* expected; };
    const Row rows[] = {{"abc", 6, "abc"}, {"abcdefgh", 6, "abcde"}, {"abcde", 6, "abcde"}, {"abc", 1, ""}};
    for (const Row& r : rows)
    {
        memset(buffer, 'x', sizeof(buffer));
        size_t copied = CopyStringTruncated(buffer, r.source, r.capacity, strlen(r.source));
        EXPECT_STREQ(r.expected, buffer);
        EXPECT_EQ(strlen(r.expected), copied);
    }
    buffer[0] = 'x';
    EXPECT_EQ(0u, CopyStringTruncated(buffer, "abc", 0, 3));
    EXPECT_EQ('x', buffer[0]) << "nothing written without capacity";
}

TEST(StringUtilities, ToLowerASCIIInPlaceFoldsOnlyAToZ)
{
    core::string text("AZaz@[`{09 \xC3\x84\xFF MiXeD");
    ToLowerASCIIInPlace(text);
    EXPECT_EQ(text, core::string("azaz@[`{09 \xC3\x84\xFF mixed")) << "bytes above 127 and the neighbours of A-Z stay";
    core::string empty;
    ToLowerASCIIInPlace(empty);
    EXPECT_TRUE(empty.empty());
}
