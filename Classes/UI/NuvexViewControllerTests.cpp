#include "Classes/UI/NuvexViewController.h"
#include "Classes/UI/NuvexView.h"
#include "Classes/UI/ShellViewTestSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include <cmath>
#include <string>
#include <vector>

using shell_view_test::CountingAppController;
using shell_view_test::ShellViewTest;

namespace
{
class NuvexViewControllerTest : public ShellViewTest
{
protected:
    void SetUp() override
    {
        ShellViewTest::SetUp();
        HostConfigureMainScreen(750, 1334, 2);
        m_Delegate.createWindowAndView();
    }
    void TearDown() override
    {
        SetIPhonePlatformSettingsProvider(nullptr);
        ShellViewTest::TearDown();
    }
    CountingAppController m_Delegate;
};

// Hears only viewDidAppear:.
class NuvexAppearanceListener : public NuvexViewControllerListener
{
public:
    bool respondsToSelector(const char* selector) const override { return std::string(selector) == "viewDidAppear:"; }
    void viewDidAppear(const NSNotification& notification) override { senders.push_back(notification.object); }
    std::vector<const void*> senders;
};

// Records every notification the base posts.
struct NuvexPostedNames
{
    NuvexPostedNames()
    {
        for (const char* name : {kNuvexViewWillLayoutSubviews, kNuvexViewDidLayoutSubviews, kNuvexViewWillDisappear, kNuvexViewDidDisappear,
                                 kNuvexViewWillAppear, kNuvexViewDidAppear})
            AddNotificationObserver(this, name, nullptr, [this](const NSNotification& n) { names.push_back(n.name); });
    }
    ~NuvexPostedNames() { RemoveNotificationObserver(this, nullptr, nullptr); }
    std::vector<std::string> names;
};

IPhonePlatformSettings NuvexViewControllerTestSettings()
{
    IPhonePlatformSettings settings;
    settings.hideHomeButton = true;
    settings.deferSystemGesturesMode = 0x1D;
    return settings;
}
} // namespace

TEST_F(NuvexViewControllerTest, AMissingStatusBarKeyHidesTheStatusBar)
{
    NuvexViewControllerBase controller;
    EXPECT_TRUE(controller.prefersStatusBarHidden());
    EXPECT_EQ(controller.preferredStatusBarStyle(), 0);

    HostUserDefaults keys("");
    keys.SetInteger("UIStatusBarHidden", 0);
    keys.SetString("UIStatusBarStyle", "UIStatusBarStyleLightContent");
    WriteInfoKeys(keys);
    EXPECT_TRUE(controller.prefersStatusBarHidden()) << "the keys are read once";
    ResetNuvexStatusBarKeysForTests();
    EXPECT_FALSE(controller.prefersStatusBarHidden());
    EXPECT_EQ(controller.preferredStatusBarStyle(), 1);
}

TEST_F(NuvexViewControllerTest, SystemEdgesAndHomeIndicatorFollowTheEngine)
{
    NuvexViewControllerBase controller;
    EXPECT_EQ(controller.preferredScreenEdgesDeferringSystemGestures(), 0u);
    EXPECT_FALSE(controller.prefersHomeIndicatorAutoHidden());
    SetIPhonePlatformSettingsProvider(&NuvexViewControllerTestSettings);
    EXPECT_EQ(controller.preferredScreenEdgesDeferringSystemGestures(), 0xDu) << "the low four bits, unchanged";
    EXPECT_TRUE(controller.prefersHomeIndicatorAutoHidden());
    EXPECT_TRUE(controller.shouldAutorotate());
}

TEST_F(NuvexViewControllerTest, EachControllerSupportsItsOrientations)
{
    EXPECT_EQ(NuvexPortraitOnlyViewController().supportedInterfaceOrientations(), 2u);
    EXPECT_EQ(NuvexPortraitUpsideDownOnlyViewController().supportedInterfaceOrientations(), 4u);
    EXPECT_EQ(NuvexLandscapeRightOnlyViewController().supportedInterfaceOrientations(), 8u);
    EXPECT_EQ(NuvexLandscapeLeftOnlyViewController().supportedInterfaceOrientations(), 16u);

    NuvexDefaultViewController autorotating;
    try
    {
        autorotating.supportedInterfaceOrientations();
        ADD_FAILURE() << "the default controller needs an autorotating engine";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.reason(), "NuvexDefaultViewController should be used only if nuvex is set to autorotate");
    }
    m_Screen->RequestOrientation(5);
    EnableOrientations({1, 3});
    EXPECT_EQ(autorotating.supportedInterfaceOrientations(), 10u);
    EnableOrientations({1, 2, 3, 4});
    EXPECT_EQ(NuvexAutorotationMask(), 30u);
}

TEST_F(NuvexViewControllerTest, AppearanceAndLayoutArePostedWithTheRootControllerAsSender)
{
    NuvexPostedNames posted;
    NuvexViewControllerBase first;
    NuvexViewControllerBase second;
    UIWindow* window = m_Delegate.window();
    window->makeKeyAndVisible();
    window->setRootViewController(&first);
    window->setRootViewController(&second);
    window->layoutSubviews();
    EXPECT_EQ(posted.names, (std::vector<std::string>{"kNuvexViewWillAppear", "kNuvexViewDidAppear", "kNuvexViewWillDisappear",
                                                      "kNuvexViewDidDisappear", "kNuvexViewWillAppear", "kNuvexViewDidAppear",
                                                      "kNuvexViewWillLayoutSubviews", "kNuvexViewDidLayoutSubviews"}));
}

TEST_F(NuvexViewControllerTest, AListenerIsRegisteredOnlyForTheMethodsItImplements)
{
    NuvexAppearanceListener listener;
    NuvexRegisterViewControllerListener(&listener);
    EXPECT_EQ(GetNotificationObserverCount(&listener, nullptr), 1);
    EXPECT_EQ(GetNotificationObserverCount(&listener, kNuvexViewDidAppear), 1);

    m_Screen->RequestOrientation(1);
    m_Delegate.createUI();
    m_Delegate.showGameUI();
    ASSERT_FALSE(listener.senders.empty());
    EXPECT_EQ(listener.senders.back(), m_Delegate.rootViewController());

    NuvexUnregisterViewControllerListener(&listener);
    EXPECT_EQ(GetNotificationObserverCount(&listener, nullptr), 0);
    NuvexAppearanceListener stranger;
    NuvexUnregisterViewControllerListener(&stranger);  // never registered: nothing happens
    EXPECT_EQ(GetNotificationObserverCount(&stranger, nullptr), 0);
}

TEST_F(NuvexViewControllerTest, AFixedControllerTellsTheDelegateItsOrientationWhenItAppears)
{
    NuvexLandscapeLeftOnlyViewController controller;
    controller.viewWillAppear(false);
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 4);
    EXPECT_EQ(m_Delegate.nuvexView()->contentOrientation(), 4);
}

TEST_F(NuvexViewControllerTest, ASupportedRotationReachesTheDelegateAndEndsWithTheTransition)
{
    NuvexViewControllerBase controller;  // every orientation but upside down on a phone
    UIWindow* window = m_Delegate.window();
    window->setRootViewController(&controller);
    window->makeKeyAndVisible();
    m_Delegate.updateAppOrientation(1);

    UIViewControllerTransitionCoordinator coordinator;
    coordinator.targetTransform = CGAffineTransformMakeRotation(M_PI_2);
    controller.viewWillTransitionToSize(CGSize{667, 375}, &coordinator);
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 3);
    EXPECT_TRUE(m_Delegate.nuvexView()->viewIsRotating());
    EXPECT_FALSE(UIView::areAnimationsEnabled()) << "animations follow the engine's OS autorotation, off without settings";
    coordinator.RunCompletions();
    EXPECT_FALSE(m_Delegate.nuvexView()->viewIsRotating());
    EXPECT_TRUE(UIView::areAnimationsEnabled());
    EXPECT_TRUE(controller.view()->needsLayout());

    UIViewControllerTransitionCoordinator upsideDown;
    upsideDown.targetTransform = CGAffineTransformMakeRotation(M_PI);
    controller.viewWillTransitionToSize(CGSize{375, 667}, &upsideDown);
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 3) << "upside down is not supported: the delegate hears nothing";

    controller.viewWillTransitionToSize(CGSize{375, 667}, nullptr);
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 1) << "without a coordinator the angle is 0: the current orientation";
}

TEST_F(NuvexViewControllerTest, TheInjectedRotationDrivesTheRootController)
{
    m_Screen->RequestOrientation(5);
    EnableOrientations({1, 3, 4});
    m_Delegate.createUI();
    m_Delegate.showGameUI();
    HostSetDeviceOrientation(4);
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 4);
    EXPECT_EQ(m_Delegate.nuvexView()->boundsWidth, 667);
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 1334) << "the engine hears the landscape size";
    EXPECT_EQ(GetIPhoneScreenState().orientation, 4);
}
