#include "Runtime/Utilities/StringParsing.h"
#include <gtest/gtest.h>
#include <cstring>

TEST(StringParsing, StringToIntegerRules)
{
    struct Row { const char* text; int32_t asInt; int64_t asInt64; uint64_t asUInt64; };
    const Row rows[] = {
        {"  -42abc", -42, -42, 0},
        {"", 0, 0, 0},
        {"    ", 0, 0, 0},
        {"\t\n\v\f\r 17", 17, 17, 17},
        {"+8", 8, 8, 8},
        {"--8", 0, 0, 0},
        {"+-8", 0, 0, 0},
        {"12 34", 12, 12, 12},
        {"abc", 0, 0, 0},
        {"- 5", 0, 0, 0},
        {"2147483648", INT32_MIN, 2147483648LL, 2147483648ULL},                   // 32-bit wraps
        {"4294967297", 1, 4294967297LL, 4294967297ULL},
        {"9223372036854775808", 0, INT64_MIN, 9223372036854775808ULL},           // 64-bit wraps
        {"18446744073709551615", -1, -1, 18446744073709551615ULL},
        {"18446744073709551616", 0, 0, 0},
        {"-18446744073709551615", 1, 1, 0},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(r.asInt, StringToInt(r.text)) << "[" << r.text << "]";
        EXPECT_EQ(r.asInt64, StringToInt64(r.text)) << "[" << r.text << "]";
        EXPECT_EQ(r.asUInt64, StringToUInt64(r.text)) << "[" << r.text << "]";
    }
    EXPECT_EQ(12, StringToInt(core::string_ref("123", 2))) << "reads only the referenced length";
}

TEST(StringParsing, SimpleStringToFloatReadsSignDigitsAndFraction)
{
    struct Row { const char* text; float value; int consumed; };
    const Row rows[] = {
        {"1.5", 1.5f, 3},
        {"-0.25x", -0.25f, 5},
        {"+3", 3.0f, 2},
        {"42.", 42.0f, 3},
        {".5", 0.5f, 2},
        {"1e5", 1.0f, 1}, // no exponent
        {"0.1", 0.1f, 3},
        {"123456.789", 123456.789f, 10},
        {"abc", 0.0f, 0},
        {"-", 0.0f, 0},
        {"", 0.0f, 0},
        {" 1", 0.0f, 0}, // no white space skipping
    };
    for (const Row& r : rows)
    {
        int consumed = -1;
        EXPECT_EQ(r.value, SimpleStringToFloat(r.text, &consumed)) << "[" << r.text << "]";
        EXPECT_EQ(r.consumed, consumed) << "[" << r.text << "]";
    }
    EXPECT_EQ(2.0f, SimpleStringToFloat("2")) << "the length is optional";
}
