#include "Runtime/Utilities/CoreString.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace
{
// True while the text sits in the string object itself (no heap block).
bool IsInline(const core::string& s)
{
    uintptr_t begin = reinterpret_cast<uintptr_t>(&s);
    uintptr_t text = reinterpret_cast<uintptr_t>(s.c_str());
    return text >= begin && text < begin + sizeof(s);
}

const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

TEST(CoreString, FieldsAreDataInlineAreaSizeAndLabel)
{
    EXPECT_EQ(40u, sizeof(core::string));
}

TEST(CoreString, EmptyStringIsInlineUnderStringLabel)
{
    core::string s;
    EXPECT_TRUE(s.empty());
    EXPECT_STREQ("", s.c_str());
    EXPECT_EQ(15u, s.capacity());
    EXPECT_TRUE(IsInline(s));
    EXPECT_EQ(kMemString, s.get_memory_label());
    EXPECT_EQ(kMemTextAsset, core::string(kMemTextAsset).get_memory_label());
    EXPECT_EQ(kMemString, core::string("from a C string").get_memory_label());
    EXPECT_STREQ("", core::string(static_cast<const char*>(nullptr)).c_str()) << "null counts as empty";
}

TEST(CoreString, FifteenCharactersStayInline)
{
    core::string s(kAlphabet, 15, kMemTextAsset);
    EXPECT_TRUE(IsInline(s));
    EXPECT_EQ(15u, s.capacity());
    EXPECT_EQ(15u, s.size());
    EXPECT_STREQ("abcdefghijklmno", s.c_str());
}

TEST(CoreString, AppendingPastInlineDoublesIntoHeapAndKeepsItWhenShorterTextIsAssigned)
{
    core::string s(kAlphabet, 15, kMemTextAsset);
    s.append("!", 1);
    EXPECT_FALSE(IsInline(s));
    EXPECT_EQ(30u, s.capacity()) << "capacity doubles from 15";
    EXPECT_EQ(kMemTextAsset, s.get_memory_label());
    EXPECT_STREQ("abcdefghijklmno!", s.c_str());

    const char* block = s.c_str();
    s.assign(kAlphabet + 20, 15);
    EXPECT_EQ(block, s.c_str()) << "heap text is never shrunk";
    EXPECT_EQ(30u, s.capacity());
    EXPECT_STREQ("uvwxyz012345678", s.c_str());
}

TEST(CoreString, AppendGrowsByDoublingOrToExactlyTheNewLength)
{
    struct Row { size_t start; size_t appended; size_t capacity; };
    const Row rows[] = {
        {0, 15, 15},  // fits inline
        {10, 10, 30}, // 2 x 15 suffices
        {0, 40, 40},  // 2 x 15 is short: exactly the new length
        {20, 25, 45}, // heap of 20 (exact assign), 2 x 20 is short
        {20, 5, 40},  // heap of 20 doubles
    };
    for (const Row& r : rows)
    {
        core::string s(kAlphabet, r.start);
        s.append(kAlphabet, r.appended);
        EXPECT_EQ(r.capacity, s.capacity()) << r.start << " + " << r.appended;
        EXPECT_EQ(r.start + r.appended, s.size());
        EXPECT_EQ(0, memcmp(s.c_str() + r.start, kAlphabet, r.appended));
        EXPECT_EQ('\0', s.c_str()[s.size()]);
    }
}

TEST(CoreString, AssignAndReserveAllocateExactly)
{
    core::string s;
    s.assign(kAlphabet, 20);
    EXPECT_EQ(20u, s.capacity());
    s.assign(kAlphabet, 25);
    EXPECT_EQ(25u, s.capacity()) << "a too small block is replaced by exactly the length";
    s.assign(kAlphabet, 10);
    EXPECT_EQ(25u, s.capacity());
    EXPECT_STREQ("abcdefghij", s.c_str());

    core::string r;
    r.reserve(10);
    EXPECT_EQ(15u, r.capacity());
    r.reserve(33);
    EXPECT_EQ(33u, r.capacity());
    r.reserve(20);
    EXPECT_EQ(33u, r.capacity());
}

TEST(CoreString, AppendingAStringToItselfDoublesIt)
{
    for (size_t length : {1u, 7u, 8u, 15u, 16u, 29u, 30u, 40u})
    {
        core::string s(kAlphabet, length);
        s.append(s);
        ASSERT_EQ(2 * length, s.size());
        EXPECT_EQ(0, memcmp(s.c_str(), kAlphabet, length)) << length;
        EXPECT_EQ(0, memcmp(s.c_str() + length, kAlphabet, length)) << length;
        EXPECT_EQ('\0', s.c_str()[2 * length]);
    }
}

TEST(CoreString, AppendingAPartOfItselfCopiesTheRightCharacters)
{
    struct Row { size_t length; size_t from; size_t count; const char* expected; };
    const Row rows[] = {
        {6, 2, 3, "abcdefcde"},                          // stays inline
        {15, 10, 5, "abcdefghijklmnoklmno"},             // inline to heap
        {30, 0, 30, "abcdefghijklmnopqrstuvwxyz0123abcdefghijklmnopqrstuvwxyz0123"}, // heap grows
    };
    for (const Row& r : rows)
    {
        core::string s(kAlphabet, r.length);
        s.append(s.c_str() + r.from, r.count);
        EXPECT_STREQ(r.expected, s.c_str());
    }
    core::string s("abc");
    s += s;
    s += s.c_str();
    EXPECT_STREQ("abcabcabcabc", s.c_str());
}

TEST(CoreString, AssigningASubstringOfItselfKeepsTheRightCharacters)
{
    struct Row { size_t length; size_t from; size_t count; const char* expected; };
    const Row rows[] = {
        {10, 3, 4, "defg"},
        {40, 20, 5, "uvwxy"},
        {40, 0, 40, "abcdefghijklmnopqrstuvwxyz0123456789ABCD"},
        {20, 15, 100, "pqrst"}, // clipped to the end of the text
    };
    for (const Row& r : rows)
    {
        core::string s(kAlphabet, r.length);
        s.assign(s.c_str() + r.from, r.count);
        EXPECT_STREQ(r.expected, s.c_str());
        EXPECT_EQ(strlen(r.expected), s.size());
    }
    core::string s(kAlphabet, 40);
    s = s.substr(30, 6);
    EXPECT_STREQ("456789", s.c_str());
}

TEST(CoreString, OutsideTextIsSharedUntilChanged)
{
    static const char kName[] = "StaticNameOfSomeLength";
    core::string s;
    s.assign_external(kName);
    EXPECT_FALSE(s.owns_data());
    EXPECT_EQ(kName, s.c_str());
    EXPECT_EQ(strlen(kName), s.capacity()) << "capacity of outside text is its size";

    core::string copy(kMemTextAsset);
    copy = s;
    EXPECT_EQ(kName, copy.c_str()) << "copy-assigning shares the outside text";
    EXPECT_EQ(kMemTextAsset, copy.get_memory_label());

    copy.append("!");
    EXPECT_TRUE(copy.owns_data());
    EXPECT_NE(kName, copy.c_str());
    EXPECT_STREQ("StaticNameOfSomeLength!", copy.c_str());
    EXPECT_STREQ("StaticNameOfSomeLength", kName) << "outside text is never written";

    core::string constructed(s);
    EXPECT_EQ(kName, constructed.c_str());
}

TEST(CoreString, ChangingOutsideTextCopiesItFirst)
{
    static const char kShort[] = "short";
    core::string s;
    s.assign_external(kShort);
    s[0] = 'S';
    EXPECT_TRUE(s.owns_data());
    EXPECT_TRUE(IsInline(s));
    EXPECT_STREQ("Short", s.c_str());
    EXPECT_STREQ("short", kShort);

    core::string t;
    t.assign_external(kShort);
    t.assign(t.c_str() + 1, 3);
    EXPECT_STREQ("hor", t.c_str());
    EXPECT_STREQ("short", kShort);

    core::string u;
    u.assign_external(kAlphabet);
    u.resize(20);
    EXPECT_STREQ("abcdefghijklmnopqrst", u.c_str());
    u.assign_external(kShort);
    u.clear();
    EXPECT_TRUE(u.empty());
    EXPECT_STREQ("short", kShort);
}

TEST(CoreString, AssigningOwnedTextDropsTheOutsideReference)
{
    static const char kName[] = "name";
    core::string s(kAlphabet, 30);
    s.assign_external(kName);
    EXPECT_EQ(kName, s.c_str());
    s = core::string("other");
    EXPECT_TRUE(s.owns_data());
    EXPECT_STREQ("other", s.c_str());
}

TEST(CoreString, SubstrClipsAndKeepsTheLabel)
{
    core::string s("hello world", kMemTextAsset);
    struct Row { size_t position; size_t length; const char* expected; };
    const Row rows[] = {
        {0, 5, "hello"}, {6, core::string::npos, "world"}, {6, 100, "world"}, {11, 3, ""}, {50, 3, ""},
    };
    for (const Row& r : rows)
    {
        core::string sub = s.substr(r.position, r.length);
        EXPECT_STREQ(r.expected, sub.c_str());
        EXPECT_EQ(kMemTextAsset, sub.get_memory_label());
    }
}

TEST(CoreString, FindAnswersFirstPositionOrNpos)
{
    core::string s("abcabcabd");
    struct Row { const char* needle; size_t start; size_t expected; };
    const Row rows[] = {
        {"abc", 0, 0}, {"abc", 1, 3}, {"abd", 0, 6}, {"abe", 0, core::string::npos},
        {"", 4, 4}, {"d", 9, core::string::npos}, {"abcabcabdx", 0, core::string::npos},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, s.find(r.needle, r.start, strlen(r.needle))) << r.needle << " from " << r.start;
    EXPECT_EQ(2u, s.find('c'));
    EXPECT_EQ(5u, s.rfind('c'));
    EXPECT_EQ(core::string::npos, s.find('z'));
}

TEST(CoreString, CharacterSetSearchesAnswerPositionsOrNpos)
{
    constexpr size_t npos = core::string::npos;
    enum Search
    {
        kFirstNotOf,
        kLastNotOf,
        kLastOf
    };
    struct Row
    {
        const char* text;
        Search search;
        const char* set;
        size_t position;
        size_t expected;
    };
    const Row rows[] = {
        {"abc", kFirstNotOf, "a", 0, 1},
        {"abc", kFirstNotOf, "abc", 0, npos},
        {"abc", kFirstNotOf, "x", 3, npos},
        {"abc", kFirstNotOf, "x", 1, 1},
        {"abc", kFirstNotOf, "", 2, 2},
        {"abc", kFirstNotOf, "", 3, npos},
        {"abc", kFirstNotOf, "", npos, npos},
        {"", kFirstNotOf, "x", 0, npos},
        {"a/b/", kLastNotOf, "/", npos, 2},
        {"a/b/", kLastNotOf, "/", 1, 0},
        {"a/b/", kLastNotOf, "", npos, 3},
        {"a/b/", kLastNotOf, "", 1, 1},
        {"////", kLastNotOf, "/", npos, npos},
        {"", kLastNotOf, "/", npos, npos},
        {"", kLastNotOf, "", npos, npos},
        {"a/b/", kLastOf, "/", npos, 3},
        {"a/b/", kLastOf, "/", 2, 1},
        {"a/b/", kLastOf, "/", 100, 3},
        {"a/b/", kLastOf, "/", 0, npos},
        {"a/b/", kLastOf, "ab", npos, 2},
        {"a/b/", kLastOf, "", npos, npos},
        {"", kLastOf, "", npos, npos},
        {"", kLastOf, "/", npos, npos},
    };
    for (const Row& r : rows)
    {
        core::string s(r.text);
        const size_t found = r.search == kFirstNotOf ? s.find_first_not_of(r.set, r.position)
                           : r.search == kLastNotOf  ? s.find_last_not_of(r.set, r.position)
                                                     : s.find_last_of(r.set, r.position);
        EXPECT_EQ(found, r.expected) << "search " << r.search << " in \"" << r.text << "\" for {" << r.set << "} from "
                                     << static_cast<long long>(r.position);
    }
}

TEST(CoreString, DeallocateReturnsToEmptyInline)
{
    core::string s(kAlphabet, 40, kMemTextAsset);
    s.deallocate();
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(IsInline(s));
    EXPECT_EQ(15u, s.capacity());
    EXPECT_EQ(kMemTextAsset, s.get_memory_label());
    s.append("again");
    EXPECT_STREQ("again", s.c_str());
}

TEST(CoreString, CopiesKeepTheSourceLabelAndMovesHandOverTheText)
{
    core::string source(kAlphabet, 40, kMemTextAsset);
    core::string copy(source);
    EXPECT_EQ(kMemTextAsset, copy.get_memory_label());
    EXPECT_NE(source.c_str(), copy.c_str());
    EXPECT_EQ(source, copy);

    const char* block = source.c_str();
    core::string moved(std::move(source));
    EXPECT_EQ(block, moved.c_str());
    EXPECT_EQ(kMemTextAsset, moved.get_memory_label());

    core::string target(kMemTextAsset);
    target = std::move(moved);
    EXPECT_EQ(block, target.c_str());

    core::string otherLabel(kMemShader);
    otherLabel = std::move(target);
    EXPECT_NE(block, otherLabel.c_str()) << "heap text does not change labels";
    EXPECT_EQ(kMemShader, otherLabel.get_memory_label());
    EXPECT_EQ(copy, otherLabel);
}

TEST(CoreString, ConcatenationBuildsAnExactStringUnderStringLabel)
{
    core::string a(kAlphabet, 20, kMemTextAsset);
    core::string sum = a + "XYZ";
    EXPECT_EQ(23u, sum.size());
    EXPECT_EQ(23u, sum.capacity());
    EXPECT_EQ(kMemString, sum.get_memory_label());
    EXPECT_STREQ("abcdefghijklmnopqrstXYZ", sum.c_str());
    EXPECT_STREQ("abcdefghijklmnopqrstabcdefghijklmnopqrst", (a + a).c_str());
}

TEST(CoreString, EraseInsertAndResizeEditInPlace)
{
    core::string s("hello world");
    s.erase(5, 6);
    EXPECT_STREQ("hello", s.c_str());
    s.insert(0, "oh, ", 4);
    EXPECT_STREQ("oh, hello", s.c_str());
    s.insert(2, s.c_str() + 4, 5);
    EXPECT_STREQ("ohhello, hello", s.c_str()) << "inserting a part of itself";
    s.erase(100);
    EXPECT_STREQ("ohhello, hello", s.c_str());
    s.resize(2);
    EXPECT_STREQ("oh", s.c_str());
    s.resize(5, '!');
    EXPECT_STREQ("oh!!!", s.c_str());
}

TEST(CoreString, ComparesByteWise)
{
    EXPECT_TRUE(core::string("abc") == "abc");
    EXPECT_FALSE(core::string("abc") == "abd");
    EXPECT_TRUE(core::string("abc") < core::string("abd"));
    EXPECT_TRUE(core::string("ab") < core::string("abc"));
    EXPECT_TRUE(core::string("") == static_cast<const char*>(nullptr));
}
