#include "PlatformDependent/iPhonePlayer/iPhoneSystemFonts.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/CoreText/HostFontTestFonts.h"

using hostfonttests::ScopedTestFonts;

namespace
{
std::string SystemFontText(const core::string& text)
{
    return std::string(text.data(), text.size());
}

void ExpectEmptySystemFont(const SystemFontInfo& info, const char* what)
{
    EXPECT_TRUE(info.name.empty()) << what;
    EXPECT_TRUE(info.familyName.empty()) << what;
    EXPECT_TRUE(info.styleName.empty()) << what;
    EXPECT_TRUE(info.path.empty()) << what;
    EXPECT_FALSE(info.bold) << what;
    EXPECT_FALSE(info.italic) << what;
}
} // namespace

TEST(SystemFonts, FindSystemFontAnswersTheBestFontOfTheFamily)
{
    // The folder holds a regular and a bold sans and a regular serif: a style
    // the family lacks still gives one of its fonts.
    ScopedTestFonts fonts({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"});
    struct Case
    {
        const char* family;
        bool bold;
        bool italic;
        const char* name;
        const char* familyName;
        const char* styleName;
        const char* file;
        bool isBold;
    };
    const Case cases[] = {
        {"DejaVu Sans", false, false, "DejaVuSans", "DejaVu Sans", "Book", "DejaVuSans.ttf", false},
        {"DejaVu Sans", true, false, "DejaVuSans-Bold", "DejaVu Sans", "Bold", "DejaVuSans-Bold.ttf", true},
        {"DejaVu Sans", false, true, "DejaVuSans", "DejaVu Sans", "Book", "DejaVuSans.ttf", false},
        {"DejaVu Sans", true, true, "DejaVuSans-Bold", "DejaVu Sans", "Bold", "DejaVuSans-Bold.ttf", true},
        {"dejavu serif", true, false, "DejaVuSerif", "DejaVu Serif", "Book", "DejaVuSerif.ttf", false},
    };
    for (const Case& c : cases)
    {
        const SystemFontInfo info = FindSystemFont(c.family, c.bold, c.italic);
        const std::string what = std::string(c.family) + (c.bold ? " bold" : "") + (c.italic ? " italic" : "");
        EXPECT_EQ(c.name, SystemFontText(info.name)) << what;
        EXPECT_EQ(c.familyName, SystemFontText(info.familyName)) << what;
        EXPECT_EQ(c.styleName, SystemFontText(info.styleName)) << what;
        EXPECT_EQ(fonts.GetFolder() + "/" + c.file, SystemFontText(info.path)) << what;
        EXPECT_EQ(c.isBold, info.bold) << what;
        EXPECT_FALSE(info.italic) << what;
    }
}

TEST(SystemFonts, AFamilyNoInstalledFontHasGivesTheEmptyResult)
{
    ScopedTestFonts fonts({"DejaVuSans.ttf"});
    ExpectEmptySystemFont(FindSystemFont("Nuvex Missing Family", false, false), "missing");
    ExpectEmptySystemFont(FindSystemFont("Nuvex Missing Family", true, true), "missing bold italic");
    ExpectEmptySystemFont(FindSystemFont("", false, false), "empty name");
    ExpectEmptySystemFont(FindSystemFont(nullptr, false, false), "no name");
}

TEST(SystemFonts, APathThatDoesNotFitIsEmptyButTheNamesAreFilled)
{
    ScopedTestFonts fonts({"DejaVuSans-Bold.ttf"}, kSystemFontPathCapacity);
    ASSERT_GE(fonts.GetFolder().size(), kSystemFontPathCapacity);
    const SystemFontInfo info = FindSystemFont("DejaVu Sans", true, false);
    EXPECT_TRUE(info.path.empty());
    EXPECT_EQ("DejaVuSans-Bold", SystemFontText(info.name));
    EXPECT_EQ("DejaVu Sans", SystemFontText(info.familyName));
    EXPECT_EQ("Bold", SystemFontText(info.styleName));
    EXPECT_TRUE(info.bold);
}

TEST(SystemFonts, GetSystemFontInfoReadsTheTraitBits)
{
    // Trait bit 1 is italic, bit 2 bold; a request descriptor has no file or
    // font name.
    struct Case
    {
        uint32_t traits;
        bool bold;
        bool italic;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false}, Case{3, true, true}})
    {
        HostFontDescriptor* request = HostFontDescriptorCreateWithFamilyAndTraits("Any", c.traits);
        const SystemFontInfo info = GetSystemFontInfo(request);
        EXPECT_EQ(c.bold, info.bold) << c.traits;
        EXPECT_EQ(c.italic, info.italic) << c.traits;
        EXPECT_EQ("Any", SystemFontText(info.familyName));
        EXPECT_TRUE(info.path.empty());
        EXPECT_TRUE(GetFontDescriptorString(request, kHostFontNameAttribute).empty());
        HostFontDescriptorRelease(request);
    }
}
