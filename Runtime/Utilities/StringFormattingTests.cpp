#include "Runtime/Utilities/StringFormatting.h"
#include <gtest/gtest.h>
#include <cfloat>
#include <cstring>
#include <string>

TEST(StringFormatting, NumbersToStrings)
{
    EXPECT_STREQ("-42", IntToString(-42).c_str());
    EXPECT_STREQ("-2147483648", IntToString(INT32_MIN).c_str());
    EXPECT_STREQ("4294967295", UnsignedIntToString(UINT32_MAX).c_str());
    EXPECT_STREQ("-9223372036854775808", Int64ToString(INT64_MIN).c_str());
    EXPECT_STREQ("18446744073709551615", UInt64ToString(UINT64_MAX).c_str());
    EXPECT_STREQ("3.250000", DoubleToString(3.25).c_str());
    EXPECT_STREQ("-0.000001", DoubleToString(-0.000001).c_str());
    EXPECT_EQ(kMemString, IntToString(1).get_memory_label());
}

TEST(StringFormatting, DoubleToStringKeepsEveryDigitOfLargeValues)
{
    // "%f" of the largest double is 316 characters: more than a 256-byte
    // buffer would hold.
    char expected[512];
    snprintf(expected, sizeof(expected), "%f", DBL_MAX);
    core::string text = DoubleToString(DBL_MAX);
    EXPECT_EQ(strlen(expected), text.size());
    EXPECT_STREQ(expected, text.c_str());
    EXPECT_EQ(302u, DoubleToString(-1e300).find('.')) << "the sign and all 301 integer digits are there";
}

TEST(StringFormatting, FormatBytesPicksTheUnit)
{
    struct Row { int64_t bytes; const char* expected; };
    const Row rows[] = {
        {-1, "Unknown"},
        {INT64_MIN, "Unknown"},
        {0, "0 B"},
        {511, "511 B"},
        {512, "0.5 KB"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {524287, "512.0 KB"},
        {524288, "0.5 MB"},
        {268435456, "256.0 MB"},
        {536870911, "512.0 MB"},
        {536870912, "0.50 GB"},
        {1073741824, "1.00 GB"},
        {1610612735, "1.50 GB"}, // whole megabytes only
        {INT64_C(1099511627776), "1024.00 GB"},
    };
    for (const Row& r : rows)
    {
        core::string text = FormatBytes(r.bytes);
        EXPECT_STREQ(r.expected, text.c_str()) << r.bytes;
        EXPECT_EQ(kMemString, text.get_memory_label());
    }
}

TEST(StringFormatting, FormatStringCutsAtItsBuffer)
{
    EXPECT_STREQ("7 apples and 2.50 pears", FormatString("%d %s and %.2f pears", 7, "apples", 2.5).c_str());
    std::string big(20000, 'x');
    core::string cut = FormatString("%s", big.c_str());
    EXPECT_EQ(10239u, cut.size());
    EXPECT_EQ(kMemString, cut.get_memory_label());
}

TEST(StringFormatting, FormatToBufferTerminatesAndAnswersMinOfSizeAndLength)
{
    struct Row { size_t size; const char* expected; int answer; };
    const Row rows[] = {
        {32, "value=12345", 11},
        {12, "value=12345", 11},
        {11, "value=1234", 11},
        {5, "valu", 5},
        {1, "", 1},
    };
    for (const Row& r : rows)
    {
        char buffer[32];
        memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(r.answer, FormatToBuffer(buffer, r.size, "value=%d", 12345)) << "size " << r.size;
        EXPECT_STREQ(r.expected, buffer) << "size " << r.size;
        EXPECT_EQ(0, buffer[r.size - 1]) << "size " << r.size;
    }
    char untouched = 'x';
    EXPECT_EQ(0, FormatToBuffer(&untouched, 0, "abc"));
    EXPECT_EQ('x', untouched);
}

TEST(StringFormatting, FormatPlaceholdersFillsNumberedArguments)
{
    struct Row { const char* format; const char* arg0; const char* arg1; const char* expected; };
    const Row rows[] = {
        {"{0} scored {1} runs", "Kim", "3", "Kim scored 3 runs"},
        {"{1}-{0}-{1}", "a", "b", "b-a-b"},
        {"{{literal}} {0}", "x", "y", "{literal} x"},
        {"{0} and {1}", "only", nullptr, "only and {1}"},  // missing argument stays as written
        {"{1:format} end", "a", nullptr, "{1:format} end"},
        {"{0:ignored} end", "a", nullptr, "a end"},       // the rest of a placeholder is skipped
        {"{name} end", "a", nullptr, " end"},             // a non-digit placeholder writes nothing
        {"open {0", "a", nullptr, "open a"},
        {"dangling {", "a", nullptr, "dangling "},
        {"a}b", "x", nullptr, "a}b"},
        {"{0}{0}{0}", "ab", nullptr, "ababab"},
        {"no placeholders", "a", nullptr, "no placeholders"},
    };
    for (const Row& r : rows)
    {
        core::string text = FormatPlaceholders(r.format, r.arg0, r.arg1);
        EXPECT_STREQ(r.expected, text.c_str()) << r.format;
        EXPECT_EQ(kMemString, text.get_memory_label());
    }
}

TEST(StringFormatting, FormatPlaceholdersWithoutArgumentsReturnsTheFormat)
{
    EXPECT_STREQ("{0} {{ }}", FormatPlaceholders("{0} {{ }}").c_str());
    EXPECT_STREQ("{0} {1}", FormatPlaceholders("{0} {1}", nullptr, "b").c_str()) << "the list ends at the first null";
}

TEST(StringFormatting, FormatPlaceholdersTakesUpToTenArguments)
{
    core::string text = FormatPlaceholders("{9}{8}{7}{6}{5}{4}{3}{2}{1}{0}", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9");
    EXPECT_STREQ("9876543210", text.c_str());
}

TEST(StringFormatting, FormatPlaceholdersHandlesLongResults)
{
    // Results above 1999 bytes are built in a temporary block.
    std::string argument(3000, 'q');
    core::string text = FormatPlaceholders("<{0}|{0}>", argument.c_str());
    ASSERT_EQ(6003u, text.size());
    EXPECT_EQ('<', text[0]);
    EXPECT_EQ('|', text[3001]);
    EXPECT_EQ('>', text[6002]);
    std::string edge(1999 - 2, 'e');
    EXPECT_EQ(1999u, FormatPlaceholders("[{0}]", edge.c_str()).size());
    EXPECT_EQ(2000u, FormatPlaceholders("[{0}]", (edge + "e").c_str()).size());
}
