#include "Platform/Host/CoreText/HostFontDescriptor.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/CoreText/HostFontTestFonts.h"

using hostfonttests::ScopedTestFonts;

TEST(HostFontDescriptor, FileURLsGiveTheirDecodedPathWhenItFits)
{
    struct Case
    {
        std::string url;
        size_t capacity;
        bool converted;
        std::string path;
    };
    const std::string longPath = "/" + std::string(254, 'a'); // 255 bytes and the terminator
    const std::vector<Case> cases = {
        {"file:///usr/share/a%20b.ttf", 256, true, "/usr/share/a b.ttf"},
        {"file:///x/%C3%A9.ttf", 256, true, "/x/\xC3\xA9.ttf"},
        {"file://" + longPath, 256, true, longPath},
        {"file://" + longPath + "b", 256, false, ""},
        {"file:///usr/a.ttf", 10, false, ""},
        {"http://example.invalid/a.ttf", 256, false, ""},
        {"file:///bad%2", 256, false, ""},
        {"file:///bad%zz", 256, false, ""},
        {"file:///nul%00", 256, false, ""},
        {"file://", 256, false, ""},
    };
    for (const Case& c : cases)
    {
        std::vector<char> buffer(c.capacity, 'x');
        EXPECT_EQ(c.converted, HostURLGetFileSystemRepresentation(c.url, buffer.data(), buffer.size())) << c.url;
        EXPECT_EQ(c.path, std::string(buffer.data())) << c.url;
    }
}

TEST(HostFontDescriptor, ARequestHasItsFamilyAndTraitsButNoFontAttributes)
{
    HostFontDescriptor* request = HostFontDescriptorCreateWithFamilyAndTraits("DejaVu Sans", kHostFontBoldTrait);
    ASSERT_NE(nullptr, request);
    std::string text;
    uint32_t traits = 0;
    EXPECT_TRUE(HostFontDescriptorCopyString(request, kHostFontFamilyNameAttribute, text));
    EXPECT_EQ("DejaVu Sans", text);
    EXPECT_TRUE(HostFontDescriptorCopySymbolicTraits(request, traits));
    EXPECT_EQ(kHostFontBoldTrait, traits);
    EXPECT_FALSE(HostFontDescriptorCopyString(request, kHostFontNameAttribute, text));
    EXPECT_FALSE(HostFontDescriptorCopyURL(request, text));
    HostFontDescriptorRelease(request);
    EXPECT_EQ(nullptr, HostFontDescriptorCreateWithFamilyAndTraits(nullptr, 0));
}

TEST(HostFontDescriptor, MatchingKeepsTheFamilyAndReadsTheMatchedFont)
{
    ScopedTestFonts fonts({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"});
    HostFontDescriptor* request = HostFontDescriptorCreateWithFamilyAndTraits("dejavu sans", kHostFontBoldTrait);
    HostFontDescriptor* match = HostFontDescriptorCreateMatchingFontDescriptor(request);
    ASSERT_NE(nullptr, match);
    std::string text;
    uint32_t traits = 0;
    EXPECT_TRUE(HostFontDescriptorCopyString(match, kHostFontFamilyNameAttribute, text));
    EXPECT_EQ("DejaVu Sans", text) << "the font's own spelling";
    EXPECT_TRUE(HostFontDescriptorCopyString(match, kHostFontNameAttribute, text));
    EXPECT_EQ("DejaVuSans-Bold", text);
    EXPECT_TRUE(HostFontDescriptorCopyString(match, kHostFontStyleNameAttribute, text));
    EXPECT_EQ("Bold", text);
    EXPECT_TRUE(HostFontDescriptorCopySymbolicTraits(match, traits));
    EXPECT_EQ(kHostFontBoldTrait, traits);
    EXPECT_TRUE(HostFontDescriptorCopyURL(match, text));
    EXPECT_EQ("file://" + fonts.GetFolder() + "/DejaVuSans-Bold.ttf", text);
    HostFontDescriptorRelease(match);
    HostFontDescriptorRelease(request);

    // fontconfig falls back to another family; that is no match.
    request = HostFontDescriptorCreateWithFamilyAndTraits("Nuvex Missing Family", 0);
    EXPECT_EQ(nullptr, HostFontDescriptorCreateMatchingFontDescriptor(request));
    HostFontDescriptorRelease(request);
    EXPECT_EQ(nullptr, HostFontDescriptorCreateMatchingFontDescriptor(nullptr));
}

TEST(HostFontDescriptor, AConfigurationThatCannotBeLoadedIsRefused)
{
    EXPECT_FALSE(HostSetFontConfigurationFile("/nonexistent/nuvex/fonts.conf"));
}
