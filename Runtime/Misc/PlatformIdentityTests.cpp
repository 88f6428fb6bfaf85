#include "Runtime/Misc/PlatformIdentity.h"
#include <gtest/gtest.h>
#include <string>

TEST(PlatformIdentity, AnswersThePhonePlayerAndTheOtherFamilyOnEveryCall)
{
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(8, GetRuntimePlatform());
        EXPECT_EQ(0, GetOperatingSystemFamily());
    }
}

TEST(PlatformIdentity, BothCapabilityQueriesAnswerTrue)
{
    EXPECT_TRUE(PlatformCapabilityBit1Query());
    EXPECT_TRUE(PlatformCapabilityBit2Query());
}

TEST(PlatformIdentity, SystemLanguageToCodeGivesTheWholeTable)
{
    const char* const expected[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                    "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is", "id", "it",
                                    "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru", "hr", "sk",
                                    "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-hans", "zh-hant"};
    static_assert(sizeof(expected) / sizeof(expected[0]) == kSystemLanguageCodeCount);
    for (int32_t number = 0; number < kSystemLanguageCodeCount; ++number)
        EXPECT_EQ(std::string(expected[number]), std::string(SystemLanguageToCode(number).c_str())) << number;
}

TEST(PlatformIdentity, SystemLanguageToCodeGivesTheEmptyTextOutsideTheTable)
{
    // 31 is Croatian, out of alphabetical order; 42 is "unknown".
    EXPECT_EQ(std::string("hr"), SystemLanguageToCode(31).c_str());
    for (int32_t number : {42, 43, 1000, -1, INT32_MIN, INT32_MAX})
        EXPECT_TRUE(SystemLanguageToCode(number).empty()) << number;
}
