#include "Runtime/Utilities/UTF8.h"
#include <gtest/gtest.h>
#include <string>

TEST(UTF8, WellFormedTextConvertsToItsUnits)
{
    struct Row
    {
        const char* name;
        std::string utf8;
        std::u16string units;
    };
    const Row rows[] = {
        {"empty", "", u""},
        {"ascii", "Nuvex 3D", u"Nuvex 3D"},
        {"two-byte letter", "\xC3\xA9", u"\u00E9"},
        {"three-byte sign", "\xE2\x82\xAC", u"\u20AC"},
        {"four-byte symbol becomes a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"mixed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", u"a\u00E9\u20AC\xD83D\xDE00z"},
    };
    for (const Row& r : rows)
    {
        char16_t units[16] = {};
        size_t count = 99;
        EXPECT_TRUE(ConvertUTF8toUTF16(r.utf8.data(), r.utf8.size(), units, count)) << r.name;
        EXPECT_EQ(std::u16string(units, count), r.units) << r.name;
        EXPECT_LE(count, r.utf8.size()) << r.name << ": never more units than bytes";
    }
}

TEST(UTF8, MalformedTextFailsWithNoUnits)
{
    struct Row
    {
        const char* name;
        std::string utf8;
    };
    const Row rows[] = {
        {"lone continuation byte", "a\x80"},
        {"sequence cut short", "ab\xC3"},
        {"continuation missing in the middle", "\xE2\x82z"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80"},
        {"invalid byte", "\xFF"},
    };
    for (const Row& r : rows)
    {
        char16_t units[16] = {};
        size_t count = 99;
        EXPECT_FALSE(ConvertUTF8toUTF16(r.utf8.data(), r.utf8.size(), units, count)) << r.name;
        EXPECT_EQ(count, 0u) << r.name;
    }
}

TEST(UTF8, ReplacingFormTurnsEachBadByteIntoOneReplacementCharacter)
{
    const std::string text = "x\xC3(\xF0\x9F\x98\x80\x80y";
    EXPECT_EQ(ConvertUTF8toUTF16Replacing(text.data(), text.size(), nullptr), 7u) << "null output only counts";
    char16_t units[16] = {};
    size_t count = ConvertUTF8toUTF16Replacing(text.data(), text.size(), units);
    EXPECT_EQ(std::u16string(units, count), u"x\uFFFD(\xD83D\xDE00\uFFFDy");
}

TEST(UTF8, UTF16RoundTripsAndUnpairedSurrogatesBecomeReplacementCharacters)
{
    const std::u16string units = u"a\u00E9\u20AC\xD83D\xDE00";
    char bytes[32];
    size_t n = ConvertUTF16toUTF8(units.data(), units.size(), bytes);
    EXPECT_EQ(std::string(bytes, n), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");

    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00};
    n = ConvertUTF16toUTF8(lone, 4, bytes);
    EXPECT_EQ(std::string(bytes, n), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}
