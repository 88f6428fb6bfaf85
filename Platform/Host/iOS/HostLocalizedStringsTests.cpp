#include "Platform/Host/iOS/HostLocalizedStrings.h"

#include "Platform/Host/iOS/HostBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
TEST(HostLocalizedStrings, TablesReadQuotedAndBareKeysWithEscapesAndComments)
{
    std::map<std::string, std::string> entries;
    EXPECT_TRUE(NSStringsTableParse("\xEF\xBB\xBF/* alert */\n\"TEXT_OK\" = \"OK\";\n// note\nTEXT_2 = \"a \\\"b\\\"\\nc\";\nbare;\n", entries));
    EXPECT_EQ(entries["TEXT_OK"], "OK");
    EXPECT_EQ(entries["TEXT_2"], "a \"b\"\nc");
    EXPECT_EQ(entries["bare"], "bare");
    std::map<std::string, std::string> partial;
    EXPECT_FALSE(NSStringsTableParse("\"a\" = \"1\";\n\"b\" = \"2\"\n\"c\" = \"3\";", partial));
    EXPECT_EQ(partial.size(), 1u) << "the entries before the damage";
}

TEST(HostLocalizedStrings, TheMainBundleFolderFollowsThePreferredLanguages)
{
    const std::string bundle = testing::TempDir() + "localized-strings-bundle";
    std::filesystem::remove_all(bundle);
    std::filesystem::create_directories(bundle + "/ko.lproj");
    std::filesystem::create_directories(bundle + "/en.lproj");
    std::filesystem::create_directories(bundle + "/zh-Hans.lproj");
    std::ofstream(bundle + "/ko.lproj/Localizable.strings") << "\"TEXT_OK\" = \"\xED\x99\x95\xEC\x9D\xB8\";";
    SetNSBundleMainBundlePath(bundle);
    EXPECT_EQ(NSBundleMainLocalizationFolder({"ko-KR"}), bundle + "/ko.lproj");
    EXPECT_EQ(NSBundleMainLocalizationFolder({"zh-Hans"}), bundle + "/zh-Hans.lproj");
    EXPECT_EQ(NSBundleMainLocalizationFolder({"fr-FR"}), bundle + "/en.lproj");
    std::string text;
    EXPECT_TRUE(NSBundleLocalizedStringInFolder(bundle + "/ko.lproj", "Localizable", "TEXT_OK", text));
    EXPECT_EQ(text, "\xED\x99\x95\xEC\x9D\xB8");
    EXPECT_FALSE(NSBundleLocalizedStringInFolder(bundle + "/ko.lproj", "Localizable", "MISSING", text));
    EXPECT_FALSE(NSBundleLocalizedStringInFolder(bundle + "/en.lproj", "Localizable", "TEXT_OK", text)) << "no table";
    SetNSBundleMainBundlePath("");
    std::filesystem::remove_all(bundle);
}
} // namespace
