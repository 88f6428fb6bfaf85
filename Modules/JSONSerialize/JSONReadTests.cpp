#include "Modules/JSONSerialize/JSONRead.h"

#include <cmath>
#include <string>
#include <gtest/gtest.h>
#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include "Modules/JSONSerialize/JSONReadCreation.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
// Reads member "v" of `json` into a value that starts as `initial`.
template<class T>
T JSONReadTestValue(const char* json, T initial, int32_t metaFlags = 0, bool* found = nullptr)
{
    JSONReadTransfer reader(json, 0, kMemDefault);
    EXPECT_EQ(0, reader.GetParseErrorCode()) << json;
    T value = initial;
    reader.Transfer(value, "v", metaFlags);
    if (found != nullptr)
        *found = reader.LastFound();
    return value;
}

struct JSONReadTestInner
{
    int32_t a = 0;
    core::string s;
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(a, "a");
        transfer.Transfer(s, "s");
    }
    static const char* GetTypeString() { return "Inner"; }
};

struct JSONReadTestVersioned
{
    int32_t version = 0;
    template<class T>
    void Transfer(T& transfer) { version = transfer.GetDataVersion(); }
};
} // namespace

TEST(JSONReadTransfer, Signed32ConversionsFollowTheTable)
{
    struct Case
    {
        const char* json;
        int32_t expected;
    };
    const Case cases[] = {
        {"{\"v\": 1.9}", 1},          {"{\"v\": -1.5}", 0},        {"{\"v\": -7}", -7},
        {"{\"v\": 3000000000}", -1294967296}, {"{\"v\": \"12abc\"}", 12}, {"{\"v\": true}", 0},
        {"{\"v\": null}", 0},         {"{\"v\": [1]}", 0},         {"{\"v\": {}}", 0},
        {"{\"v\": 1e20}", -1},        {"{\"v\": \" -42\"}", -42},  {"{\"v\": NaN}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, JSONReadTestValue<int32_t>(c.json, 99)) << c.json;
    EXPECT_EQ(static_cast<int8_t>(300 & 0xFF), JSONReadTestValue<int8_t>("{\"v\": 300}", 0));
    EXPECT_EQ(static_cast<int16_t>(-2), JSONReadTestValue<int16_t>("{\"v\": -2}", 0));
}

TEST(JSONReadTransfer, Unsigned32ConversionsFollowTheTable)
{
    struct Case
    {
        const char* json;
        int32_t metaFlags;
        uint32_t expected;
    };
    const Case cases[] = {
        {"{\"v\": \"TRUE\"}", 0x100, 1}, {"{\"v\": \"TRUE\"}", 0, 0},  {"{\"v\": \"false\"}", 0x100, 0},
        {"{\"v\": true}", 0x100, 1},     {"{\"v\": true}", 0, 0},      {"{\"v\": 2}", 0x100, 2},
        {"{\"v\": -1}", 0, 0},           {"{\"v\": 2.7}", 0, 2},       {"{\"v\": \"65\"}", 0, 65},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, JSONReadTestValue<uint8_t>(c.json, 77, c.metaFlags)) << c.json << " flags " << c.metaFlags;
    EXPECT_EQ(4000000000u, JSONReadTestValue<uint32_t>("{\"v\": 4000000000}", 0));
    EXPECT_EQ(4294967295u, JSONReadTestValue<uint32_t>("{\"v\": 1e12}", 0));
    // A boolean reaches only 8-bit targets; a 16-bit character reads 0.
    EXPECT_EQ(0u, JSONReadTestValue<uint16_t>("{\"v\": true}", 0, 0x100));
    EXPECT_EQ(0u, JSONReadTestValue<uint16_t>("{\"v\": \"A\"}", 0));
}

TEST(JSONReadTransfer, SixtyFourBitConversionsFollowTheTable)
{
    EXPECT_EQ(-5, JSONReadTestValue<int64_t>("{\"v\": -5}", 1));
    EXPECT_EQ(4294967295LL, JSONReadTestValue<int64_t>("{\"v\": 1.0e10}", 1));
    EXPECT_EQ(11, JSONReadTestValue<int64_t>("{\"v\": null}", 11));
    EXPECT_EQ(11, JSONReadTestValue<int64_t>("{\"v\": true}", 11));
    EXPECT_EQ(-9000000000LL, JSONReadTestValue<int64_t>("{\"v\": \"-9000000000\"}", 1));
    EXPECT_EQ(18000000000000000000ULL, JSONReadTestValue<uint64_t>("{\"v\": 18000000000000000000}", 1));
    EXPECT_EQ(0u, JSONReadTestValue<uint64_t>("{\"v\": -3}", 1));
    EXPECT_EQ(1, JSONReadTestValue<int64_t>("{\"v\": \"0100000000000000\"}", 7, 0x1000000));
    EXPECT_EQ(0x0123456789ABCDEFULL, JSONReadTestValue<uint64_t>("{\"v\": \"EFCDAB8967452301\"}", 7, 0x1000000));
    EXPECT_EQ(0, JSONReadTestValue<int64_t>("{\"v\": \"01\"}", 7, 0x1000000));
    EXPECT_EQ(0, JSONReadTestValue<int64_t>("{\"v\": 5}", 7, 0x1000000));
}

TEST(JSONReadTransfer, FloatingConversionsFollowTheTable)
{
    EXPECT_EQ(INFINITY, JSONReadTestValue<float>("{\"v\": 1e300}", 0.0f));
    EXPECT_EQ(2.5f, JSONReadTestValue<float>("{\"v\": \"2.5e3\"}", 0.0f));
    EXPECT_EQ(0.0f, JSONReadTestValue<float>("{\"v\": true}", 3.0f));
    EXPECT_TRUE(std::isnan(JSONReadTestValue<float>("{\"v\": NaN}", 0.0f)));
    EXPECT_EQ(-INFINITY, JSONReadTestValue<double>("{\"v\": -Infinity}", 0.0));
    EXPECT_EQ(INFINITY, JSONReadTestValue<double>("{\"v\": Inf}", 0.0));
    EXPECT_EQ(0.25, JSONReadTestValue<double>("{\"v\": \"0.25\"}", 0.0));
    EXPECT_EQ(0.0, JSONReadTestValue<double>("{\"v\": null}", 4.0));
}

TEST(JSONReadTransfer, BoolAndStringConversionsFollowTheTable)
{
    EXPECT_TRUE(JSONReadTestValue<bool>("{\"v\": \"True\"}", false));
    EXPECT_FALSE(JSONReadTestValue<bool>("{\"v\": \"yes\"}", true));
    EXPECT_TRUE(JSONReadTestValue<bool>("{\"v\": 0.5}", false));
    EXPECT_FALSE(JSONReadTestValue<bool>("{\"v\": 0}", true));
    EXPECT_FALSE(JSONReadTestValue<bool>("{\"v\": []}", true));
    struct Case
    {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"v\": 12}", "12"},           {"{\"v\": 0.25}", "0.250000"},   {"{\"v\": 1.5}", "1.500000"},
        {"{\"v\": true}", "true"},       {"{\"v\": 3000000000}", "3000000000"},
        {"{\"v\": -5000000000}", "-5000000000"}, {"{\"v\": 10000000000000000000}", "10000000000000000000"},
        {"{\"v\": null}", ""},           {"{\"v\": {}}", ""},             {"{\"v\": \"a\\u0000b\"}", "a"},
    };
    for (const Case& c : cases)
    {
        core::string value("old");
        value = JSONReadTestValue<core::string>(c.json, value);
        EXPECT_STREQ(c.expected, value.c_str()) << c.json;
    }
}

TEST(JSONReadTransfer, NumbersReadTheSameUnderACommaDecimalLocale)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    EXPECT_EQ(2.5f, JSONReadTestValue<float>("{\"v\": 2.5}", 0.0f));
    EXPECT_EQ(2.5f, JSONReadTestValue<float>("{\"v\": \"2.5e3\"}", 0.0f)) << "a text reads its leading decimal, as without the locale";
    EXPECT_EQ(0.25, JSONReadTestValue<double>("{\"v\": \"0.25\"}", 0.0));
    // A number read into a text keeps the point whatever the locale.
    EXPECT_STREQ("1.500000", JSONReadTestValue<core::string>("{\"v\": 1.5}", core::string("old")).c_str());
    EXPECT_STREQ("-0.250000", JSONReadTestValue<core::string>("{\"v\": -0.25}", core::string("old")).c_str());
}

TEST(JSONReadTransfer, MissingOrDifferentlyCasedNamesLeaveTheValue)
{
    bool found = true;
    EXPECT_EQ(5, JSONReadTestValue<int32_t>("{\"V\": 1}", 5, 0, &found));
    EXPECT_FALSE(found);
    EXPECT_EQ(1, JSONReadTestValue<int32_t>("{\"v\": 1}", 5, 0, &found));
    EXPECT_TRUE(found);
}

TEST(JSONReadTransfer, SkippableValuesAreIgnoredUnderTransferFlagTwo)
{
    JSONReadTransfer reader("{\"v\": 3}", 0x2, kMemDefault);
    int32_t value = 1;
    reader.Transfer(value, "v", 0x80000);
    EXPECT_EQ(1, value);
    EXPECT_FALSE(reader.LastFound());
}

TEST(JSONReadTransfer, CompoundsReadMembersAndRenamesApplyBelowTheRoot)
{
    SerializedFieldRenameMap renames(kMemTempAlloc);
    renames.Add("Inner", "oldA", "a");
    renames.Add("Generic Code", "v", "w");
    JSONReadTransfer reader("{\"v\": {\"oldA\": 4, \"s\": \"x\"}, \"w\": 1}", 0, kMemDefault);
    reader.SetFieldRenames(&renames);
    JSONReadTestInner inner;
    reader.Transfer(inner, "v");
    EXPECT_TRUE(reader.LastFound());
    EXPECT_EQ(4, inner.a);
    EXPECT_STREQ("x", inner.s.c_str());
    // At the root the type name is null: no renames.
    JSONReadTestInner other;
    reader.Transfer(other, "nothing");
    EXPECT_FALSE(reader.LastFound());
    EXPECT_EQ(nullptr, reader.GetCurrentTypeName());
}

TEST(JSONReadTransfer, ContainersResizeClearOrLogAndKeep)
{
    dynamic_array<int32_t> values(kMemTempAlloc);
    values.push_back(9);
    {
        JSONReadTransfer reader("{\"arr\": [1, 2, 3]}", 0, kMemDefault);
        reader.TransferArray(values, "arr");
        ASSERT_EQ(3u, values.size());
        EXPECT_EQ(3, values[2]);
    }
    {
        LogCapture log;
        JSONReadTransfer reader("{\"arr\": 5}", 0, kMemDefault);
        reader.TransferArray(values, "arr");
        EXPECT_TRUE(reader.LastFound());
        EXPECT_EQ(1, log.Count("Unexpected node type."));
        EXPECT_EQ(3u, values.size());
    }
    {
        JSONReadTransfer reader("{\"arr\": null}", 0, kMemDefault);
        reader.TransferArray(values, "arr");
        EXPECT_TRUE(reader.LastFound());
        EXPECT_EQ(0u, values.size());
    }
    dynamic_array<JSONReadTestInner> inners(kMemTempAlloc);
    inners.resize_initialized(1);
    inners[0].s = "kept";
    JSONReadTransfer reader("{\"arr\": [{\"a\": 1}, {\"s\": \"q\"}, 7]}", 0, kMemDefault);
    reader.TransferArray(inners, "arr");
    ASSERT_EQ(3u, inners.size());
    EXPECT_EQ(1, inners[0].a);
    EXPECT_STREQ("kept", inners[0].s.c_str()) << "an existing element keeps members its JSON element lacks";
    EXPECT_EQ(0, inners[1].a);
    EXPECT_STREQ("q", inners[1].s.c_str());
    EXPECT_EQ(0, inners[2].a);
}

TEST(JSONReadTransfer, DataVersionDefaultsToOneAndReadsTheStringForm)
{
    JSONReadTransfer reader("{\"a\": {}, \"b\": {\"serializedVersion\": \"2\"}, \"c\": {\"serializedVersion\": 4}}", 0, kMemDefault);
    JSONReadTestVersioned a, b, c;
    reader.Transfer(a, "a");
    reader.Transfer(b, "b");
    reader.Transfer(c, "c");
    EXPECT_EQ(1, a.version);
    EXPECT_EQ(2, b.version);
    EXPECT_EQ(4, c.version);
}

TEST(JSONReadTransfer, InPlaceAndCopyingParsesReadAlike)
{
    const char* text = "{\"s\": \"tab\\there\", \"n\": [1, 2]}";
    std::string buffer(text);
    JSONReadTransfer inPlace(buffer.data(), 0, kMemDefault, true);
    JSONReadTransfer copying(text, 0, kMemDefault);
    for (JSONReadTransfer* reader : {&inPlace, &copying})
    {
        core::string s;
        dynamic_array<int32_t> n(kMemTempAlloc);
        reader->Transfer(s, "s");
        reader->TransferArray(n, "n");
        EXPECT_STREQ("tab\there", s.c_str());
        EXPECT_EQ(2u, n.size());
    }
}

TEST(JSONReadTransfer, ANonObjectRootParsesButAnswersNothing)
{
    JSONReadTransfer reader("[1, 2]", 0, kMemDefault);
    EXPECT_EQ(0, reader.GetParseErrorCode());
    EXPECT_FALSE(reader.IsRootObject());
    int32_t value = 3;
    reader.Transfer(value, "v");
    EXPECT_EQ(3, value);
}

TEST(JSONReadCreation, ParseErrorsAndRootChecksGiveTheMessages)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"a\":1,}", "JSON parse error: Missing a name for object member."},
        {"{} {}", "JSON parse error: The document root must not follow by other values."},
        {"", "JSON parse error: The document is empty."},
        {"[]", "JSON must represent an object type."},
        {"5", "JSON must represent an object type."},
        {"{\"a\" 1}", "JSON parse error: Missing a colon after a name of object member."},
        {"{\"a\":\"\\x\"}", "JSON parse error: Invalid escape character in string."},
        {"{\"a\":1.}", "JSON parse error: Miss fraction part in number."},
    };
    for (const Case& c : cases)
    {
        std::string buffer(c.text);
        core::string error;
        JSONReadTransfer* reader = CreateJSONReadTransfer(buffer.data(), error, 0);
        EXPECT_EQ(nullptr, reader) << c.text;
        EXPECT_STREQ(c.error, error.c_str()) << c.text;
    }
    std::string ok("{\"a\": 1}");
    core::string error;
    JSONReadTransfer* reader = CreateJSONReadTransfer(ok.data(), error, 0x80);
    ASSERT_NE(nullptr, reader);
    EXPECT_EQ(0x4080u, reader->GetFlags());
    EXPECT_TRUE(error.empty());
    DestroyJSONReadTransfer(reader);
    EXPECT_STREQ("Unknown error.", GetJSONParseErrorText(18));
    EXPECT_STREQ("Incorrect hex digit after \\u escape in string.", GetJSONParseErrorText(8));
}

TEST(JSONReadCreation, DeeplyNestedTextParsesWithoutExhaustingTheStack)
{
    // Far deeper than a recursive parser's stack allows.
    const size_t depth = 300000;
    std::string text = "{\"a\":";
    text.append(depth, '[');
    text.append(depth, ']');
    text += "}";
    core::string error;
    JSONReadTransfer* reader = CreateJSONReadTransfer(text.data(), error, 0);
    ASSERT_NE(nullptr, reader);
    DestroyJSONReadTransfer(reader);
    std::string broken = "{\"a\":";
    broken.append(depth, '[');
    reader = CreateJSONReadTransfer(broken.data(), error, 0);
    EXPECT_EQ(nullptr, reader);
    EXPECT_STREQ("JSON parse error: Invalid value.", error.c_str());
}
