#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/VersionText.h"

namespace
{
struct VersionTextCase
{
    const char* text;
    EngineVersionNumber expected;
    const char* error; // null: nothing logged
};

std::vector<std::string> VersionTextMessages(const LogCapture& log)
{
    std::vector<std::string> messages;
    for (const LogCapture::Entry& e : log.Entries())
        messages.push_back(e.message);
    return messages;
}

void VersionTextExpectEqual(const EngineVersionNumber& got, const EngineVersionNumber& want, const char* text)
{
    EXPECT_EQ(got.major, want.major) << text;
    EXPECT_EQ(got.minor, want.minor) << text;
    EXPECT_EQ(got.revision, want.revision) << text;
    EXPECT_EQ(got.releaseType, want.releaseType) << text;
    EXPECT_EQ(got.releaseNumber, want.releaseNumber) << text;
}
} // namespace

TEST(VersionText, ParsesEachPartAndReportsTheFirstUnexpectedCharacter)
{
    const VersionTextCase cases[] = {
        {"5.0.0a1", {5, 0, 0, 0, 1}, nullptr},
        {"5", {5, 0, 0, 2, 0}, nullptr},
        {"", {0, 0, 0, 2, 0}, nullptr},
        {"5.", {5, 0, 0, 2, 0}, nullptr},
        {"5.0.0x7", {5, 0, 0, 4, 0}, nullptr},
        {"5.0.0F2", {5, 0, 0, 2, 2}, nullptr},
        {"2017.4.12p3", {2017, 4, 12, 3, 3}, nullptr},
        {"5.6.1b", {5, 6, 1, 1, 0}, nullptr},
        {"1.6.0f1 (tail ignored)", {1, 6, 0, 2, 1}, nullptr},
        {"5,0", {5, 0, 0, 0, 0}, "Invalid version provided - separator (.) or end of string expected, got ,"},
        {"v5", {0, 0, 0, 0, 0}, "Invalid version provided - number digit(0 - 9) or end of string expected, got v"},
        {"5.x", {5, 0, 0, 0, 0}, "Invalid version provided - number digit(0 - 9) or end of string expected, got x"},
        {"5.0.0c1", {5, 0, 0, 0, 0}, "Invalid version provided - release type(a|b|f|p|x) or end of string expected, got c"},
        {"5.0.0a-", {5, 0, 0, 0, 0}, "Invalid version provided - number digit(0 - 9) or end of string expected, got -"},
    };
    for (const VersionTextCase& c : cases)
    {
        LogCapture log;
        VersionTextExpectEqual(ParseVersionText(c.text), c.expected, c.text);
        if (c.error == nullptr)
            EXPECT_TRUE(VersionTextMessages(log).empty()) << c.text;
        else
            EXPECT_EQ(VersionTextMessages(log), std::vector<std::string>{c.error}) << c.text;
    }
}

TEST(VersionText, LongDigitRunsWrapIn32BitsWithoutOverflow)
{
    // 4294967301 = 2^32 + 5; 99999999999 mod 2^32 = 1215752191.
    VersionTextExpectEqual(ParseVersionText("4294967301.2147483648.99999999999f1"),
                           {5, INT32_MIN, 1215752191, 2, 1}, "long runs");
    VersionTextExpectEqual(ParseVersionText("2147483647.0.0"), {2147483647, 0, 0, 2, 0}, "largest positive");
}

TEST(VersionText, NullReadsAsEmpty)
{
    VersionTextExpectEqual(ParseVersionText(nullptr), {0, 0, 0, 2, 0}, "null");
}

TEST(VersionText, IsVersionLessComparesPartByPartInOrder)
{
    EXPECT_TRUE(IsVersionLess(ParseVersionText("5.0.0a1"), ParseVersionText("5.0.0b1")));
    EXPECT_FALSE(IsVersionLess(ParseVersionText("5.0.0b1"), ParseVersionText("5.0.0a1")));
    EXPECT_FALSE(IsVersionLess(ParseVersionText("5.0.0a1"), ParseVersionText("5.0.0a1"))) << "equal is not less";
    EXPECT_TRUE(IsVersionLess(ParseVersionText("4.7.2"), ParseVersionText("5.0.0a1")));
    EXPECT_FALSE(IsVersionLess(ParseVersionText("1.6.0"), ParseVersionText("1.5.9f9")));
    EXPECT_TRUE(IsVersionLess(ParseVersionText("5.0.0a1"), ParseVersionText("5.0.0")))
        << "a bare version is a final release, newer than its alphas";
    EXPECT_TRUE(IsVersionLess(ParseVersionText("5.0.0p9"), ParseVersionText("5.0.0x")));
    EXPECT_TRUE(IsVersionLess(ParseVersionText("5.0.9"), ParseVersionText("5.1")));
}

TEST(VersionText, TheEngineVersionIsParsedFromItsText)
{
    const EngineVersionNumber& engine = GetEngineVersion();
    VersionTextExpectEqual(engine, ParseVersionText(GetEngineVersionText()), GetEngineVersionText());
}
