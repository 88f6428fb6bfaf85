// The logo splash: its 3.5-second end, the callback, and which logo shows
// for the setting and the device.
#include "Platform/PublisherSdk/Sdk/LogoViewController.h"

#include "Platform/Host/iOS/HostUIImage.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

class LogoScreenTest : public QMScreensTest
{
protected:
    void TearDown() override
    {
        m_Sdk->screenOrientation = 0;
        QMScreensTest::TearDown();
    }
    LogoViewController* OpenLogo(bool fixedRotation = false)
    {
        m_Sdk->ShowLogoPopup(fixedRotation);
        return Presented<LogoViewController>();
    }
    static bool Sideways(const LogoViewController& screen) { return !screen.imageLogoH->hidden && screen.imageLogoV->hidden; }
    static bool Upright(const LogoViewController& screen) { return screen.imageLogoH->hidden && !screen.imageLogoV->hidden; }
};

TEST_F(LogoScreenTest, TheLogoEndsAfterThreeAndAHalfSecondsWithOneCallback)
{
    LogoViewController* screen = OpenLogo();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    EXPECT_FALSE(screen->fixedRotation);
    RunMainRunLoop(3.25);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 0u);
    EXPECT_EQ(Presented<LogoViewController>(), screen);
    RunMainRunLoop(0.25);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 1u);
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    RunMainRunLoop(10.0);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 1u) << "the timer fires once";
}

TEST_F(LogoScreenTest, ALogoThatCannotShowEndsAtOnce)
{
    m_Sdk->setGameRootViewController(nullptr);
    m_Sdk->ShowLogoPopup(false);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 1u) << "no game root";

    m_Sdk->setGameRootViewController(m_RootController.get());
    UIViewController other;
    m_RootController->presentViewController(&other, false, nullptr);
    const int kept = QMSDKKeptScreenCount();
    m_Sdk->ShowLogoPopup(false);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 2u) << "the root presents another screen";
    EXPECT_EQ(QMSDKKeptScreenCount(), kept);
    m_RootController->dismissViewController(false, nullptr);
}

TEST_F(LogoScreenTest, TheSettingWinsOverTheDeviceOrientation)
{
    struct Case
    {
        int32_t setting;
        int32_t device;
        bool sideways;
    };
    const Case cases[] = {{0, 1, false}, {0, 3, true}, {0, 4, true}, {0, 0, false}, {0, 5, false},
                          {3, 1, true},  {4, 2, true}, {1, 3, false}, {2, 4, false}};
    for (const Case& c : cases)
    {
        m_Sdk->screenOrientation = c.setting;
        HostSetDeviceOrientation(c.device);
        LogoViewController* screen = OpenLogo();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Sideways(*screen), c.sideways) << c.setting << " " << c.device;
        EXPECT_EQ(Upright(*screen), !c.sideways) << c.setting << " " << c.device;
        RunMainRunLoop(kQMLogoShowDuration);
        ASSERT_EQ(m_RootController->presentedViewController(), nullptr);
    }
}

TEST_F(LogoScreenTest, TheLogoFollowsTheDeviceUnlessFixedOrFaceUpOrDown)
{
    HostSetDeviceOrientation(1);
    LogoViewController* screen = OpenLogo();
    ASSERT_NE(screen, nullptr);
    HostSetDeviceOrientation(3);
    EXPECT_TRUE(Sideways(*screen));
    HostSetDeviceOrientation(5);
    EXPECT_TRUE(Sideways(*screen)) << "face up is ignored";
    HostSetDeviceOrientation(1);
    EXPECT_TRUE(Upright(*screen));
    HostSetDeviceOrientation(6);
    EXPECT_TRUE(Upright(*screen)) << "face down is ignored";
    RunMainRunLoop(kQMLogoShowDuration);

    LogoViewController* fixed = OpenLogo(true);
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->fixedRotation);
    HostSetDeviceOrientation(4);
    EXPECT_TRUE(Upright(*fixed)) << "a fixed logo does not turn";
    RunMainRunLoop(kQMLogoShowDuration);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 2u);
}

TEST_F(LogoScreenTest, ALogoGoneEarlyLeavesNoTimerOrObserverBehind)
{
    LogoViewController* screen = OpenLogo();
    ASSERT_NE(screen, nullptr);
    screen->dismissViewController(false, nullptr);
    Turns();
    HostSetDeviceOrientation(3);
    RunMainRunLoop(kQMLogoShowDuration * 2);
    EXPECT_EQ(Heard("didFinishedShowLogo"), 0u);
}
