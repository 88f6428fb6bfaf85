#include "Runtime/Utilities/PathNameUtility.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::string PathText(const core::string& s)
{
    return std::string(s.data(), s.size());
}

struct PathCase
{
    const char* path;
    const char* expected;
};
}

TEST(AppendPathName, JoinsWithExactlyOneSlash)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", ""},
        {"", "Data", "Data"},
        {"", "/Data", "/Data"},
        {"/app", "", "/app"},
        {"/app", "Data", "/app/Data"},
        {"/app/", "Data", "/app/Data"},
        {"/app", "/Data", "/app/Data"},
        {"/app/", "/Data", "/app/Data"},
        {"/", "Data", "/Data"},
        {"a", "b/c", "a/b/c"},
        {"a//", "//b", "a///b"}, // only the slash at the joint is merged
    };
    for (const Case& c : cases)
    {
        const core::string joined = AppendPathName(c.a, c.b);
        EXPECT_EQ(PathText(joined), c.expected) << '"' << c.a << "\" + \"" << c.b << '"';
        EXPECT_EQ(joined.get_memory_label().identifier, kMemString.identifier);
    }
}

TEST(AppendPathNameExtension, AddsADotUnlessTheExtensionIsEmpty)
{
    EXPECT_EQ(PathText(AppendPathNameExtension("folder/file", "bak")), "folder/file.bak");
    EXPECT_EQ(PathText(AppendPathNameExtension("folder/file", "")), "folder/file");
    EXPECT_EQ(PathText(AppendPathNameExtension("", "tmp")), ".tmp");
}

TEST(GetPathNameExtension, IsTheTextAfterTheLastDotOfTheLastComponent)
{
    const PathCase cases[] = {
        {"a/b/file.txt", "txt"},
        {"archive.tar.gz", "gz"},     // two dots: after the second
        {"folder.d/file", ""},        // the only dot is in a folder name
        {"file.", ""},                // ends in a dot
        {"file", ""},
        {"", ""},
        {".hidden", "hidden"},
        {"/a.b/c.d", "d"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(PathText(GetPathNameExtension(c.path)), c.expected) << c.path;
}

TEST(DeletePathNameExtension, CutsAtTheLastDotOfTheLastComponent)
{
    const PathCase cases[] = {
        {"a/b/file.txt", "a/b/file"},
        {"archive.tar.gz", "archive.tar"},
        {"folder.d/file", "folder.d/file"}, // dot in a folder name: unchanged
        {"file", "file"},
        {"file.", "file"},
        {"", ""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(PathText(DeletePathNameExtension(c.path)), c.expected) << c.path;
}

TEST(DeleteLastPathNameComponent, NeverLeavesTrailingOrRepeatedSeparators)
{
    const PathCase cases[] = {
        {"/a", "/"},          // one-component absolute path
        {"a", ""},            // bare name
        {"a//b//", "a"},      // doubled and trailing slashes
        {"/a/b/c", "/a/b"},
        {"/a//b", "/a"},
        {"//a", "/"},
        {"", ""},
        {"///", ""},
        {"a/", ""},
        {"/a/b/", "/a"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(PathText(DeleteLastPathNameComponent(c.path)), c.expected) << c.path;
}

TEST(PathComponents, LastFirstAndLeadingSlash)
{
    const PathCase last[] = {{"a/b/c", "c"}, {"a/b/", ""}, {"name", "name"}, {"/x", "x"}, {"", ""}};
    for (const PathCase& c : last)
        EXPECT_EQ(PathText(GetLastPathNameComponent(c.path)), c.expected) << c.path;

    const PathCase rest[] = {{"a/b/c", "b/c"}, {"/a", "a"}, {"name", ""}, {"a/", ""}};
    for (const PathCase& c : rest)
        EXPECT_EQ(PathText(RemoveFirstPathNameComponent(c.path)), c.expected) << c.path;

    const PathCase strip[] = {{"/a", "a"}, {"//a", "//a"}, {"/", "/"}, {"a/b", "a/b"}, {"", ""}};
    for (const PathCase& c : strip)
        EXPECT_EQ(PathText(StripSingleLeadingSlash(c.path)), c.expected) << c.path;
}

TEST(ConvertBackslashesToSlashes, TurnsEveryBackslashInPlace)
{
    char buffer[] = "C:\\data\\\\level0";
    ConvertBackslashesToSlashes(buffer);
    EXPECT_STREQ(buffer, "C:/data//level0");

    core::string text("a\\b\\c");
    ConvertBackslashesToSlashes(text);
    EXPECT_EQ(PathText(text), "a/b/c");
    ConvertBackslashesToSlashes(static_cast<char*>(nullptr));
}

TEST(SkipPathPrefix, SkipsThePrefixAndTheSlashesAfterIt)
{
    struct Case
    {
        const char* path;
        const char* prefix;
        bool startOnly;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/level0", "/data", true, "level0"},
        {"/data//level0", "/data", true, "level0"},
        {"/other/level0", "/data", true, "/other/level0"},   // not at the start: whole path
        {"x/data/level0", "/data", true, "x/data/level0"},
        {"x/data/level0", "/data", false, "level0"},         // anywhere
        {"x/other", "/data", false, "x/other"},              // absent: whole path
        {"/data", "/data", true, ""},
        {"/data", "", true, "data"},
        {"/da", "/data", true, "/da"},                       // shorter than the prefix
    };
    for (const Case& c : cases)
        EXPECT_STREQ(SkipPathPrefix(c.path, c.prefix, strlen(c.prefix), c.startOnly), c.expected)
            << c.path << " without " << c.prefix << (c.startOnly ? " (start only)" : "");
}

TEST(RebasePath, MovesThePathToTheNewRootWithoutComparingTheOldOne)
{
    struct Case
    {
        const char* path;
        const char* oldRoot;
        const char* newRoot;
        const char* expected;
    };
    const Case cases[] = {
        {"/old/a/b", "/old", "/new", "/new/a/b"},
        {"\\old\\a\\b", "/old", "\\new", "/new/a/b"},  // backslashes in all three texts
        {"/xyz/a", "/old", "/new", "/new/a"},          // the root's characters are not compared
        {"/old", "/old", "/new", "/new"},
        {"/o", "/old", "/new", "/new"},                // shorter than the old root
        {"", "/old", "/new", "/new"},
        {"/old/a", "", "/new", "/new/old/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathText(RebasePath(c.path, c.oldRoot, c.newRoot)), c.expected) << c.path;
}

TEST(SplitString, DropsEmptyPieces)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a/b/c", {"a", "b", "c"}},
        {"//a//b/", {"a", "b"}},
        {"", {}},
        {"abc", {"abc"}},
        {"///", {}},
    };
    for (const Case& c : cases)
    {
        const dynamic_array<core::string> pieces = SplitString(c.text, strlen(c.text), '/');
        std::vector<std::string> texts;
        for (const core::string& piece : pieces)
            texts.push_back(PathText(piece));
        EXPECT_EQ(texts, c.expected) << c.text;
    }
    // Only the given length is read.
    const dynamic_array<core::string> head = SplitString("a,b,c", 3, ',');
    ASSERT_EQ(head.size(), 2u);
    EXPECT_EQ(PathText(head[1]), "b");
}

TEST(IsPathUnderFolder, TakesTheFolderItselfAndWhatLiesBelowIt)
{
    struct UnderFolderCase
    {
        const char* path;
        const char* folder;
        bool under;
    };
    const UnderFolderCase cases[] = {
        {"props/crate", "", true},           {"", "", true},
        {"props/crate", "props", true},      {"props/crate", "props/", true},
        {"props/", "props", true},           {"props", "props/", true},
        {"Props/Crate", "props", true},      {"props/crate", "PROPS/CRATE", true},
        {"propsextra/barrel", "props", false}, {"prop", "props", false},
        {"audio/tune", "props", false},      {"props/crate/lid", "props/crate", true},
        {"props//", "props/", true},         {"props/crate", "props/c", false},
        {"\xc3\x84rger/x", "\xc3\xa4rger", false},
    };
    for (const UnderFolderCase& c : cases)
        EXPECT_EQ(IsPathUnderFolder(c.path, c.folder), c.under) << c.path << " under " << c.folder;
}
