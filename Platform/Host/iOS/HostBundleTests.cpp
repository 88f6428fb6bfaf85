#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUIImage.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/HostWindow.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
class HostBundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("nuvex_host_bundle_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Folder);
        SetNSBundleMainBundlePath(m_Folder.string());
    }
    void TearDown() override
    {
        SetNSBundleMainBundlePath("");
        std::filesystem::remove_all(m_Folder);
        ResetHostScreensForTests();
        ResetHostUIKitForTests();
    }
    void WriteKeys(HostUserDefaults& keys)
    {
        std::ofstream(m_Folder / kHostBundleInfoFileName, std::ios::binary) << keys.SaveToText();
        SetNSBundleMainBundlePath(m_Folder.string());
    }
    // A PNG header of the given size (the rest of the file is not read).
    void WritePng(const std::string& name, uint32_t width, uint32_t height)
    {
        const uint8_t bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   uint8_t(width >> 24), uint8_t(width >> 16), uint8_t(width >> 8), uint8_t(width),
                                   uint8_t(height >> 24), uint8_t(height >> 16), uint8_t(height >> 8), uint8_t(height)};
        std::ofstream(m_Folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    std::filesystem::path m_Folder;
};
} // namespace

TEST_F(HostBundleTest, InformationKeysAnswerByKindAndMissingKeysAnswerMissing)
{
    HostUserDefaults keys("");
    keys.SetInteger("UIStatusBarHidden", 0);
    keys.SetString("UIStatusBarStyle", "UIStatusBarStyleLightContent");
    keys.SetInteger("Nuvex_LoadingActivityIndicatorStyle", 2);
    keys.SetString("UISupportedInterfaceOrientations", "UIInterfaceOrientationPortrait\n\nUIInterfaceOrientationLandscapeLeft\n");
    keys.SetString("UIViewControllerBasedStatusBarAppearance", "NO");
    WriteKeys(keys);

    bool flag = true;
    EXPECT_TRUE(NSBundleInfoBool("UIStatusBarHidden", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(NSBundleInfoBool("UIViewControllerBasedStatusBarAppearance", flag));
    EXPECT_FALSE(flag) << "a text NO reads as false";
    std::string text;
    EXPECT_TRUE(NSBundleInfoString("UIStatusBarStyle", text));
    EXPECT_EQ(text, "UIStatusBarStyleLightContent");
    int64_t number = -1;
    EXPECT_TRUE(NSBundleInfoInteger("Nuvex_LoadingActivityIndicatorStyle", number));
    EXPECT_EQ(number, 2);
    std::vector<std::string> list;
    EXPECT_TRUE(NSBundleInfoArray("UISupportedInterfaceOrientations", list));
    EXPECT_EQ(list, (std::vector<std::string>{"UIInterfaceOrientationPortrait", "UIInterfaceOrientationLandscapeLeft"}));

    EXPECT_FALSE(NSBundleInfoHasKey("UILaunchStoryboardName"));
    EXPECT_FALSE(NSBundleInfoString("UILaunchStoryboardName", text));
    EXPECT_FALSE(NSBundleInfoString("Nuvex_LoadingActivityIndicatorStyle", text)) << "a number is not a text";
}

TEST_F(HostBundleTest, ABundleWithoutKeyFileHasNoKeys)
{
    bool flag = false;
    EXPECT_FALSE(NSBundleInfoBool("UIStatusBarHidden", flag));
}

TEST_F(HostBundleTest, ResourcesAreFoundByNameAndType)
{
    std::filesystem::create_directories(m_Folder / "LaunchScreen.storyboardc");
    EXPECT_FALSE(NSBundlePathForResource("LaunchScreen", "storyboardc").empty());
    EXPECT_NE(UIStoryboardInstantiateInitialViewController("LaunchScreen"), nullptr);
    EXPECT_TRUE(NSBundlePathForResource("LaunchScreen-iPhone", "nib").empty());
    EXPECT_EQ(UINibLoadFirstTopLevelView("LaunchScreen-iPhone"), nullptr) << "no nib unless the bundle has one";
}

TEST_F(HostBundleTest, ImagesFollowTheScaleAndDeviceNameRules)
{
    HostConfigureMainScreen(750, 1334, 2);
    WritePng("LaunchImage.png", 320, 480);
    WritePng("LaunchImage@2x.png", 640, 960);
    WritePng("LaunchImage@2x~ipad.png", 1536, 2048);
    WritePng("Broken.png", 1, 1);
    std::ofstream(m_Folder / "NotAnImage.png") << "text";

    NSStrong<UIImage> image = NSStrong<UIImage>::Adopt(UIImage::imageNamed("LaunchImage"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path(), (m_Folder / "LaunchImage@2x.png").string());
    EXPECT_EQ(image->scale(), 2.0);
    EXPECT_EQ(image->size(), (CGSize{320, 480}));

    SetUIDeviceUserInterfaceIdiom(1);
    NSRef<UIImage> pad(UIImage::imageNamed("LaunchImage.png"));
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->width(), 768) << "the device's own file first (1536 pixels at scale 2)";
    EXPECT_EQ(UIImage::imageNamed("NotAnImage"), nullptr);
    EXPECT_EQ(UIImage::imageNamed("Missing"), nullptr);
    NSRef<UIImage> plain(UIImage::imageWithContentsOfFile((m_Folder / "LaunchImage.png").string()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->scale(), 1.0);
    EXPECT_TRUE(plain->PNGRepresentation().empty());

    UIImageView view(image);
    EXPECT_EQ(view.frame(), (CGRect{0, 0, 320, 480}));
}

TEST(HostPngHeader, OnlyAPngSignatureWithAHeaderChunkGivesASize)
{
    uint8_t bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0, 0, 0, 0, 2};
    uint32_t width = 0;
    uint32_t height = 0;
    EXPECT_TRUE(HostReadPngSize(bytes, sizeof(bytes), width, height));
    EXPECT_EQ(width, 256u);
    EXPECT_EQ(height, 2u);
    EXPECT_FALSE(HostReadPngSize(bytes, 23, width, height)) << "too short";
    bytes[13] = 'X';
    EXPECT_FALSE(HostReadPngSize(bytes, sizeof(bytes), width, height));
}
