#include "Classes/UI/SplashScreen.h"
#include "Classes/UI/OrientationSupport.h"
#include "Classes/UI/ShellViewTestSupport.h"
#include <cmath>
#include <string>
#include <vector>

using shell_view_test::ShellViewTest;

namespace
{
class SplashScreenTest : public ShellViewTest
{
protected:
    void ListOrientations(const char* listed, const char* launchName = nullptr)
    {
        HostUserDefaults keys("");
        keys.SetString("UISupportedInterfaceOrientations", listed);
        if (launchName != nullptr)
            keys.SetString("UILaunchStoryboardName", launchName);
        WriteInfoKeys(keys);
    }
    UIWindow* ShowIn()
    {
        UIScreen* screen = HostMainScreen();
        m_Window = std::make_unique<UIWindow>(CGRect{0, 0, screen->boundsWidth, screen->boundsHeight});
        NuvexShowSplashScreen(m_Window.get());
        return m_Window.get();
    }
    void TearDown() override
    {
        ResetNuvexSplashScreenForTests();
        m_Window.reset();
        ShellViewTest::TearDown();
    }
    std::unique_ptr<UIWindow> m_Window;
};
} // namespace

TEST_F(SplashScreenTest, LaunchImageCandidatesFollowDeviceSizeScaleAndOrientation)
{
    struct Case
    {
        const char* what;
        double pixelWidth, pixelHeight, scale;
        int32_t idiom;
        const char* listed;
        int32_t orientation;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"iPhone 375x667 @2", 750, 1334, 2, 0, "UIInterfaceOrientationPortrait", 1,
         {"LaunchImage-800-667h@2x", "LaunchImage~667h", "LaunchImage@2x", "LaunchImage"}},
        {"iPhone 375x667 @1", 375, 667, 1, 0, "UIInterfaceOrientationPortrait", 1,
         {"LaunchImage-800-667h", "LaunchImage-800-667h@2x", "LaunchImage~667h", "LaunchImage"}},
        {"iPhone 320x568 @2", 640, 1136, 2, 0, "UIInterfaceOrientationPortrait", 1,
         {"LaunchImage-700-568h@2x", "LaunchImage~568h", "LaunchImage@2x", "LaunchImage"}},
        {"iPhone 414x736 @3 landscape", 1242, 2208, 3, 0, "UIInterfaceOrientationLandscapeLeft", 4,
         {"LaunchImage-800-Landscape-736h@3x", "LaunchImage~736h", "LaunchImage@2x", "LaunchImage"}},
        {"iPhone 375x812 @3", 1125, 2436, 3, 0, "UIInterfaceOrientationPortrait", 1,
         {"LaunchImage-1100-Portrait-2436h@3x", "LaunchImage@2x", "LaunchImage"}},
        {"iPad @2 landscape", 1536, 2048, 2, 1, "UIInterfaceOrientationLandscapeRight\nUIInterfaceOrientationPortrait", 3,
         {"LaunchImage-700-Landscape@2x~ipad", "LaunchImage"}},
        {"iPad @1 portrait", 768, 1024, 1, 1, "UIInterfaceOrientationPortrait", 1, {"LaunchImage-700-Portrait~ipad", "LaunchImage"}},
    };
    for (const Case& c : cases)
    {
        ResetNuvexSplashScreenForTests();
        m_Window.reset();
        HostConfigureMainScreen(c.pixelWidth, c.pixelHeight, c.scale);
        SetUIDeviceUserInterfaceIdiom(c.idiom);
        ListOrientations(c.listed);
        ShowIn();
        EXPECT_EQ(NuvexSplashImageCandidates(c.orientation), c.names) << c.what;
    }
}

TEST_F(SplashScreenTest, TheOrientationNameFollowsWhatIsListed)
{
    HostConfigureMainScreen(750, 1334, 2);
    ListOrientations("UIInterfaceOrientationPortrait\nUIInterfaceOrientationLandscapeRight");
    ShowIn();
    EXPECT_STREQ(NuvexSplashOrientationName(1), "-Portrait");
    EXPECT_STREQ(NuvexSplashOrientationName(4), "-Landscape");
    EXPECT_STREQ(NuvexSplashOrientationName(0), "-Portrait");
    ResetNuvexSplashScreenForTests();
    ListOrientations("UIInterfaceOrientationLandscapeLeft");
    ShowIn();
    EXPECT_STREQ(NuvexSplashOrientationName(1), "-Landscape") << "portrait is not listed";
}

TEST_F(SplashScreenTest, TheFirstLaunchImageFoundIsShownAndTheEngineHearsTheSize)
{
    HostConfigureMainScreen(750, 1334, 2);
    ListOrientations("UIInterfaceOrientationPortrait");
    WritePng("LaunchImage~667h.png", 750, 1334);
    WritePng("LaunchImage.png", 320, 480);
    UIWindow* window = ShowIn();
    SplashScreen* splash = SplashScreen::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(window->rootViewController(), SplashScreenController::Instance());
    EXPECT_EQ(window->subviews.back(), splash);
    ASSERT_NE(splash->imageView(), nullptr);
    EXPECT_EQ(splash->imageView()->image->path(), (m_Bundle / "LaunchImage~667h.png").string());
    EXPECT_EQ(splash->contentScaleFactor, 2.0);
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 750);
    EXPECT_EQ(GetIPhoneScreenState().systemHeight, 1334);
    splash->setNeedsLayout();
    splash->layoutIfNeeded();
    splash->layoutSubviews();
    EXPECT_EQ(splash->imageView()->frame(), splash->bounds());

    NuvexHideSplashScreen();
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_EQ(SplashScreenController::Instance(), nullptr);
    EXPECT_EQ(window->rootViewController(), nullptr);
    EXPECT_TRUE(GetNuvexSplashState().portrait) << "the flags keep their values";
}

TEST_F(SplashScreenTest, WithoutAnyImageTheSplashStaysEmpty)
{
    HostConfigureMainScreen(750, 1334, 2);
    ListOrientations("UIInterfaceOrientationPortrait");
    ShowIn();
    EXPECT_EQ(SplashScreen::Instance()->imageView(), nullptr);
    EXPECT_TRUE(SplashScreen::Instance()->subviews.empty());
}

TEST_F(SplashScreenTest, ALaunchStoryboardIsShownInsteadAndTheSplashOnlyReportsTheSize)
{
    std::filesystem::create_directories(m_Bundle / "LaunchScreen.storyboardc");
    WritePng("LaunchImage.png", 320, 480);
    UIWindow* window = ShowIn();
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    ASSERT_NE(SplashScreenController::Instance(), nullptr);
    EXPECT_EQ(dynamic_cast<SplashScreenController*>(SplashScreenController::Instance()), nullptr);
    EXPECT_EQ(window->rootViewController(), SplashScreenController::Instance());
    EXPECT_TRUE(window->isKeyWindow());

    SplashScreen lone(CGRect{0, 0, 100, 200});
    lone.updateOrientation(1);
    EXPECT_EQ(lone.imageView(), nullptr) << "with the storyboard no image is looked for";
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 300);
}

TEST_F(SplashScreenTest, TheLaunchNibIsUsedWhenItIsTheLaunchScreen)
{
    HostConfigureMainScreen(750, 1334, 2);
    ListOrientations("UIInterfaceOrientationPortrait", "LaunchScreen-iPhone");
    std::ofstream(m_Bundle / "LaunchScreen-iPhone.nib") << "nib";
    WritePng("LaunchImage.png", 320, 480);
    ShowIn();
    EXPECT_TRUE(GetNuvexSplashState().usesLaunchNib);
    ASSERT_NE(SplashScreen::Instance()->xibView(), nullptr);
    EXPECT_EQ(SplashScreen::Instance()->imageView(), nullptr);
}

TEST_F(SplashScreenTest, APortraitOnlyPhoneThatDoesNotRotateStaysInPortrait)
{
    NuvexSetSystemVersionFlags("10.3");
    HostConfigureMainScreen(750, 1334, 2);
    GetMainScreenState().deviceOrientation = 3;
    ListOrientations("UIInterfaceOrientationPortrait\nUIInterfaceOrientationLandscapeLeft\nUIInterfaceOrientationLandscapeRight");
    ShowIn();
    const NuvexSplashState& state = GetNuvexSplashState();
    EXPECT_FALSE(state.rotates);
    EXPECT_FALSE(state.landscapeLeft);
    EXPECT_FALSE(state.landscapeRight);
    EXPECT_EQ(state.defaultOrientation, 1);
    HostSetDeviceOrientation(3);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 1) << "landscape is no longer supported";
    EXPECT_EQ(SplashScreen::Instance()->boundsWidth, 375);
}

TEST_F(SplashScreenTest, ALandscapeLeftNibApplicationShowsLandscapeLeftByDefault)
{
    NuvexSetSystemVersionFlags("10.3");
    HostConfigureMainScreen(750, 1334, 2);
    ListOrientations("UIInterfaceOrientationLandscapeLeft", "LaunchScreen-iPhone");
    ShowIn();
    EXPECT_EQ(GetNuvexSplashState().defaultOrientation, 4);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 4) << "the only listed orientation";
    ResetNuvexSplashScreenForTests();
    m_Window.reset();
    ListOrientations("UIInterfaceOrientationLandscapeLeft\nUIInterfaceOrientationLandscapeRight", "LaunchScreen-iPhone");
    ShowIn();
    EXPECT_FALSE(GetNuvexSplashState().landscapeLeft) << "with both landscapes listed, left goes";
    EXPECT_TRUE(GetNuvexSplashState().landscapeRight);
    EXPECT_EQ(GetNuvexSplashState().defaultOrientation, 3);
}

TEST_F(SplashScreenTest, ARotatingSplashFollowsTheInterface)
{
    HostConfigureMainScreen(750, 1334, 2);
    ListOrientations("UIInterfaceOrientationPortrait\nUIInterfaceOrientationLandscapeRight");
    WritePng("LaunchImage-800-667h@2x.png", 750, 1334);
    ShowIn();
    EXPECT_TRUE(GetNuvexSplashState().rotates) << "system version 11";
    EXPECT_EQ(SplashScreen::Instance()->autoresizingMask, 18u);
    const int32_t reportsBefore = GetIPhoneScreenState().systemWidth;
    HostSetDeviceOrientation(3);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 3);
    EXPECT_EQ(SplashScreen::Instance()->boundsWidth, 667) << "the splash is the controller's view and takes the new size";
    // The transition begins before the view is resized: the size reported
    // then is still the portrait one, and the engine keeps a portrait
    // orientation for it until the game's view reports.
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, reportsBefore);
}

TEST_F(SplashScreenTest, TheIndicatorNeedsAStyleOfZeroOrMoreAndIsCentredInItsParent)
{
    UIView parent(CGRect{0, 0, 300, 600});
    NuvexShowActivityIndicator(&parent, -1);
    EXPECT_EQ(NuvexGetActivityIndicator(), nullptr);
    NuvexShowActivityIndicator(&parent, 0);
    ActivityIndicator* indicator = NuvexGetActivityIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->activityIndicatorViewStyle(), 0);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_EQ(indicator->superview, &parent);
    NuvexShowActivityIndicator(&parent, 2);
    EXPECT_EQ(NuvexGetActivityIndicator(), indicator) << "only one indicator";
    indicator->layoutSubviews();
    EXPECT_EQ(indicator->center.x, 150);
    EXPECT_EQ(indicator->center.y, 300);
    NuvexHideActivityIndicator();
    EXPECT_EQ(NuvexGetActivityIndicator(), nullptr);
    EXPECT_TRUE(parent.subviews.empty());

    NuvexShowActivityIndicator(nullptr, 1);
    EXPECT_NE(NuvexGetActivityIndicator(), nullptr) << "with a launch storyboard it is attached to no view";
    EXPECT_EQ(NuvexGetActivityIndicator()->superview, nullptr);
}
