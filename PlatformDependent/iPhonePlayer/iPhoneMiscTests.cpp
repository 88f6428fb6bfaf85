#include "PlatformDependent/iPhonePlayer/iPhoneMisc.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class IPhoneMiscTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetIPhoneFolderCachesForTests(); }
    void TearDown() override { ResetIPhoneFolderCachesForTests(); }
    shelltest::FakePlatformShell m_Shell;
    shelltest::ScopedPlatformShell m_Installed{m_Shell};
};

std::vector<std::string> IPhoneMiscFallbackList(const char* language)
{
    const char* list[kSystemFontFallbackCount + 1];
    BuildSystemFontFallbacks(language, list);
    std::vector<std::string> out;
    for (int i = 0; list[i]; ++i)
        out.push_back(list[i]);
    return out;
}
}

TEST_F(IPhoneMiscTest, FoldersAreReadOnceAndKept)
{
    m_Shell.contentsPath = "/app";
    m_Shell.documentsDirectory = "/home/u/docs";
    m_Shell.libraryDirectory = "/home/u/lib";
    m_Shell.cachesDirectory = "/home/u/cache";
    EXPECT_STREQ(NuvexBundlePath(), "/app");
    EXPECT_STREQ(NuvexDocumentsPath(), "/home/u/docs");
    EXPECT_STREQ(NuvexLibraryPath(), "/home/u/lib");
    EXPECT_STREQ(NuvexCachesPath(), "/home/u/cache");
    const char* first = NuvexDocumentsPath();
    m_Shell.contentsPath = "/elsewhere";
    m_Shell.documentsDirectory = "/elsewhere/docs";
    EXPECT_STREQ(NuvexBundlePath(), "/app") << "computed once";
    EXPECT_EQ(NuvexDocumentsPath(), first) << "the same copy for the whole run";
}

TEST_F(IPhoneMiscTest, MissingFolderReadsAsEmptyText)
{
    EXPECT_STREQ(NuvexDocumentsPath(), "");
}

TEST_F(IPhoneMiscTest, FileFlagsMapTemporaryAndNoBackupToBackupExclusion)
{
    m_Shell.backupExclusionAnswer = true;
    const struct
    {
        uint32_t mask, value;
        const char* request;  // null: nothing asked of the platform
    } cases[] = {
        {8, 8, "exclude /f"}, {8, 1, "exclude /f"}, {8, 0, "include /f"}, {9, 0, "include /f"},
        {1, 1, "exclude /f"}, {1, 8, "exclude /f"}, {1, 0, nullptr},      {2, 8, nullptr},
        {0, 9, nullptr},
    };
    for (const auto& c : cases)
    {
        m_Shell.backupExclusions.clear();
        EXPECT_TRUE(SetFileFlags("/f", c.mask, c.value)) << c.mask << "/" << c.value;
        if (c.request)
            EXPECT_EQ(m_Shell.backupExclusions, std::vector<std::string>{c.request}) << c.mask << "/" << c.value;
        else
            EXPECT_TRUE(m_Shell.backupExclusions.empty()) << c.mask << "/" << c.value;
    }
    m_Shell.backupExclusionAnswer = false;
    EXPECT_FALSE(SetFileFlags("/f", 8, 8)) << "the platform's failure is passed on";
    EXPECT_TRUE(SetFileFlags("/f", 1, 0)) << "nothing done is success";
}

TEST(IPhoneMisc, FontFallbacksPutTheLanguagesOwnFontsFirst)
{
    std::vector<std::string> english = IPhoneMiscFallbackList("en");
    std::vector<std::string> korean = IPhoneMiscFallbackList("ko-KR");
    std::vector<std::string> chinese = IPhoneMiscFallbackList("zh-Hans");
    std::vector<std::string> none = IPhoneMiscFallbackList(nullptr);
    ASSERT_EQ(english.size(), size_t(kSystemFontFallbackCount));
    EXPECT_EQ(english, none);
    EXPECT_EQ(std::vector<std::string>(english.begin(), english.begin() + 4),
              (std::vector<std::string>{"Hiragino Kaku Gothic ProN", "Heiti TC", "Heiti SC", "Apple SD Gothic Neo"}));
    EXPECT_EQ(std::vector<std::string>(korean.begin(), korean.begin() + 4),
              (std::vector<std::string>{"Apple SD Gothic Neo", "Hiragino Kaku Gothic ProN", "Heiti TC", "Heiti SC"}));
    EXPECT_EQ(std::vector<std::string>(chinese.begin(), chinese.begin() + 4),
              (std::vector<std::string>{"Heiti TC", "Heiti SC", "Hiragino Kaku Gothic ProN", "Apple SD Gothic Neo"}));
    for (const auto* list : {&english, &korean, &chinese})
    {
        EXPECT_EQ(list->back(), ".LastResort");
        EXPECT_EQ(std::vector<std::string>(list->begin() + 4, list->end()),
                  std::vector<std::string>(english.begin() + 4, english.end()))
            << "the rest never changes";
    }
    const char* const* list = NuvexSystemFontFallbacks();
    EXPECT_EQ(list, NuvexSystemFontFallbacks()) << "computed once";
    EXPECT_EQ(list[kSystemFontFallbackCount], nullptr);
}

TEST(IPhoneMisc, InstallKindFollowsTheProvisioningProfile)
{
    const struct
    {
        const char* profile;
        int kind;
    } cases[] = {
        {nullptr, 1},
        {"garbage without a list", 1},
        {"xx<plist version=\"1.0\"><dict><key>ProvisionsAllDevices</key><true/></dict></plist>yy", 4},
        {"<plist><dict><key>ProvisionedDevices</key><array><string>abc</string></array>"
         "<key>Entitlements</key><dict><key>get-task-allow</key><true/></dict></dict></plist>",
         2},
        {"<plist><dict><key>ProvisionedDevices</key><array><string>abc</string></array>"
         "<key>Entitlements</key><dict><key>get-task-allow</key><false/></dict></dict></plist>",
         3},
        {"<plist><dict><key>ProvisionedDevices</key><array/></dict></plist>", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstallKindFromProvisioningProfile(c.profile), c.kind) << (c.profile ? c.profile : "(none)");
    // The host's bundle has no profile.
    EXPECT_EQ(NuvexInstallKind(), 1);
    EXPECT_STREQ(NuvexInstallStore(), "Apple Store");
}

TEST(IPhoneMisc, StringConversionsGiveEmptyForAbsentOrInvalidText)
{
    EXPECT_EQ(NuvexStringFromPlatform(nullptr), core::string(""));
    EXPECT_EQ(NuvexStringFromPlatform("b\xC3\xA9isbol"), core::string("b\xC3\xA9isbol"));
    EXPECT_EQ(NuvexPlatformStringFromUTF8(nullptr), "");
    EXPECT_EQ(NuvexPlatformStringFromUTF8("ok \xE2\x9A\xBE"), "ok \xE2\x9A\xBE");
    EXPECT_EQ(NuvexPlatformStringFromUTF8("bad \xC3"), "") << "truncated sequence";
    EXPECT_EQ(NuvexPlatformStringFromUTF8("bad \xC0\xAF"), "") << "overlong form";
    EXPECT_EQ(NuvexPlatformStringFromUTF8("bad \xED\xA0\x80"), "") << "surrogate";
}

TEST(IPhoneMisc, ApplicationFactsOfTheHostBundle)
{
    EXPECT_STREQ(NuvexBundleIdentifier(), "");
    EXPECT_STREQ(NuvexBundleVersion(), "");
    EXPECT_EQ(NuvexLaunchStoryboardName(), nullptr);
    EXPECT_NE(std::string(NuvexExecutablePath()).find("nuvex_iphoneplayer_tests"), std::string::npos);
    for (const std::string& image : NuvexLoadedImages())
        EXPECT_NE(image, NuvexExecutablePath()) << "the program itself is left out";
}
