#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Utilities/Hash128.h"
#include "Runtime/Utilities/SHA1.h"

namespace
{
Hash128 CacheTestHash()
{
    uint8_t bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    Hash128 hash;
    static_assert(sizeof(bytes) == sizeof(Hash128));
    std::memcpy(static_cast<void*>(&hash), bytes, sizeof(bytes));
    return hash;
}
const char* const kCacheTestHashText = "000102030405060708090a0b0c0d0e0f";
} // namespace

TEST(AssetBundleCacheFormats, FolderNamesComeFromTheBundleNameOrTheUrl)
{
    struct Case
    {
        const char* url;
        const char* bundleName;
        std::string expected;
    };
    const std::string hash = kCacheTestHashText;
    const Case cases[] = {
        {"", "ui/main.bundle", "ui/main/" + hash},
        {"http://x/a.b/ignored.bundle", "dir.v2/name", "dir.v2/name/" + hash}, // a dot in a folder is no extension
        {"https://cdn/bundles/level1.bundle?v=3", "", "level1/" + hash},
        {"C:\\data\\bundles\\level2.bundle", "", "level2/" + hash},
        {"https://cdn/a/b?x=/c.d", "", "b/" + hash}, // the query goes before the last component is taken
        // Names that would leave the cache root are never cached.
        {"", "/etc/passwd", ""},
        {"", "../outside", ""},
        {"", "ui/../../outside.bundle", ""},
        {"", "C:/outside.bundle", ""},
        {"https://cdn/...?x", "", ""}, // "..." loses its "extension" and becomes ".."
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, std::string(GetCacheFolderName(c.url, c.bundleName, CacheTestHash()).c_str()))
            << c.url << " | " << c.bundleName;
}

TEST(AssetBundleCacheFormats, OldFlatNameIsTheSha1OfTheLastComponentWithTheHashUnlessZero)
{
    const std::string sha = ComputeSHA1Hash("level1.bundle", 13).c_str();
    ASSERT_EQ(40u, sha.size());
    EXPECT_EQ(sha + kCacheTestHashText,
              std::string(GetOldFlatCacheFolderName("https://cdn/b/level1.bundle?v=3", CacheTestHash()).c_str()));
    EXPECT_EQ(sha, std::string(GetOldFlatCacheFolderName("https://cdn/b/level1.bundle", Hash128()).c_str()));
}

TEST(AssetBundleCacheFormats, FolderIndexValidity)
{
    struct Case
    {
        const char* text;
        bool valid;
        int64_t lastUse;
        size_t files;
    };
    const Case cases[] = {
        {"-1\n1700000000\n1\n__data\n", true, 1700000000, 1},
        {"-1\n\n5\n\n1\n\n__data\n", true, 5, 1},            // empty lines dropped
        {"-1\n5\n1\n__data\nextra\n", true, 5, 1},           // further lines ignored
        {"-1\n5\n0\nanything\n", true, 5, 0},
        {"-1\n5\n0\n", false, 0, 0},                          // a count of 0 with nothing after it
        {"-1\n5\n2\n__data\n", false, 0, 0},                  // fewer names than counted
        {"1\n5\n1\n__data\n", false, 0, 0},                   // not the negative marker
        {"x\n5\n1\n__data\n", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        CacheFolderIndex index;
        EXPECT_EQ(c.valid, ParseCacheFolderIndex(c.text, index)) << c.text;
        if (c.valid)
        {
            EXPECT_EQ(c.lastUse, index.lastUse) << c.text;
            EXPECT_EQ(c.files, index.files.size()) << c.text;
        }
    }
}

TEST(AssetBundleCacheFormats, WrittenIndexTextsHaveTheirLayout)
{
    EXPECT_EQ("-1\n1700000000\n1\n__data\n", std::string(FormatCacheFolderIndex(1700000000, {core::string("__data")}).c_str()));
    EXPECT_EQ("2147483647\n1\n0\n", std::string(FormatCacheRootIndex(2147483647u, 0).c_str()));
    CacheFolderIndex index;
    ASSERT_TRUE(ParseCacheFolderIndex(FormatCacheFolderIndex(42, {core::string("__data"), core::string("b")}), index));
    EXPECT_EQ(42, index.lastUse);
    EXPECT_EQ(2u, index.files.size());
}

TEST(AssetBundleCacheFormats, AnIndexFileReadsAsItsWholeText)
{
    // A damaged index with a NUL inside: read from the file it must give what
    // its text gives, not the text cut at the NUL.
    char pattern[] = "/tmp/nuvex-cache-index-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    static const char kDamaged[] = "-1\n5\n2\nab\0cd\n__data\n";
    const std::string text(kDamaged, sizeof(kDamaged) - 1);
    const std::string path = folder + "/" + kCacheIndexFileName;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(text.size(), std::fwrite(text.data(), 1, text.size(), file));
    ASSERT_EQ(0, std::fclose(file));
    CacheFolderIndex fromText;
    CacheFolderIndex fromFile;
    const bool parsed = ParseCacheFolderIndex(core::string_ref(text.data(), text.size()), fromText);
    const bool read = ReadCacheFolderIndex(folder.c_str(), fromFile);
    std::remove(path.c_str());
    rmdir(folder.c_str());
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(read) << "the names after the NUL are in the file";
    ASSERT_EQ(2u, fromFile.files.size());
    EXPECT_EQ(5u, fromFile.files[0].size());
    EXPECT_STREQ("__data", fromFile.files[1].c_str());
}
