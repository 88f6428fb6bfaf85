#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Classes/UI/NuvexView.h"
#include "Classes/UI/ShellViewTestSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include <string>
#include <typeinfo>

using shell_view_test::CountingAppController;
using shell_view_test::ShellViewTest;

namespace
{
class ViewHandlingTest : public ShellViewTest
{
protected:
    void SetUp() override
    {
        ShellViewTest::SetUp();
        HostConfigureMainScreen(750, 1334, 2);
    }
    // The launch's part: window, view, UI.
    void Launch(int32_t requestedOrientation)
    {
        m_Screen->RequestOrientation(requestedOrientation);
        m_Delegate.createWindowAndView();
        m_Delegate.createUI();
    }
    std::string AssertionOf(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const NSException& e)
        {
            return e.reason();
        }
        return "";
    }
    CountingAppController m_Delegate;
};

// A delegate that leaves out parts of the launch, to reach the assertions.
class ViewHandlingPartialController : public CountingAppController
{
public:
    void MakeViewOnly() { m_NuvexView = createNuvexView(); }
    void willStartWithViewController(UIViewController*) override {}
};
} // namespace

TEST_F(ViewHandlingTest, CreateUIWantsTheViewAndTheWindowFirst)
{
    EXPECT_EQ(AssertionOf([&] { m_Delegate.createUI(); }), "_nuvexView should be inited at this point");
    {
        ViewHandlingPartialController partial;
        partial.MakeViewOnly();
        EXPECT_EQ(AssertionOf([&] { partial.createUI(); }), "_window should be inited at this point");
        partial.createWindowAndView();
        m_Screen->RequestOrientation(1);
        EXPECT_EQ(AssertionOf([&] { partial.createUI(); }), "_rootView  should be inited at this point");
    }
    EXPECT_EQ(AssertionOf([&] { m_Delegate.createRootViewControllerForOrientation(0); }), "Bad UIInterfaceOrientation provided");
    EXPECT_EQ(AssertionOf([&] { m_Delegate.createNuvexViewControllerForOrientation(5); }), "bad UIInterfaceOrientation provided");
}

TEST_F(ViewHandlingTest, CreateUIShowsTheSplashOverTheWindowWithTheIndicator)
{
    HostUserDefaults keys("");
    keys.SetInteger("Nuvex_LoadingActivityIndicatorStyle", 2);
    keys.SetString("UISupportedInterfaceOrientations", "UIInterfaceOrientationPortrait");
    keys.SetInteger("UIViewControllerBasedStatusBarAppearance", 0);
    WriteInfoKeys(keys);
    testing::internal::CaptureStdout();
    Launch(1);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("\nSetting UIViewControllerBasedStatusBarAppearance to NO is no longer supported.\n"), std::string::npos);

    UIWindow* window = m_Delegate.window();
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(window->rootViewController(), SplashScreenController::Instance());
    EXPECT_NE(dynamic_cast<NuvexPortraitOnlyViewController*>(m_Delegate.rootViewController()), nullptr);
    EXPECT_EQ(m_Delegate.rootView(), m_Delegate.nuvexView());
    EXPECT_EQ(m_Delegate.rootViewController()->viewIfLoaded(), m_Delegate.rootView());
    EXPECT_EQ(m_Delegate.nuvexView()->autoresizingMask, 18u);
    EXPECT_FALSE(UIView::areAnimationsEnabled());
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 1);
    ASSERT_NE(NuvexGetActivityIndicator(), nullptr);
    EXPECT_EQ(NuvexGetActivityIndicator()->superview, SplashScreen::Instance());
    EXPECT_TRUE(NuvexGetActivityIndicator()->isAnimating());
}

TEST_F(ViewHandlingTest, WithoutTheStyleKeyThereIsNoIndicator)
{
    Launch(1);
    EXPECT_EQ(NuvexGetActivityIndicator(), nullptr);
}

TEST_F(ViewHandlingTest, ShowGameUIReplacesTheSplashAndRendersTheFirstFrame)
{
    HostUserDefaults keys("");
    keys.SetInteger("Nuvex_LoadingActivityIndicatorStyle", 0);
    WriteInfoKeys(keys);
    Launch(1);
    GetNuvexShellState().graphicsInitialized = true;
    m_Delegate.showGameUI();

    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_EQ(SplashScreenController::Instance(), nullptr);
    EXPECT_EQ(NuvexGetActivityIndicator(), nullptr);
    UIWindow* window = m_Delegate.window();
    EXPECT_EQ(window->rootViewController(), m_Delegate.rootViewController());
    EXPECT_EQ(window->subviews.back(), m_Delegate.rootView());
    EXPECT_TRUE(GetNuvexShellState().applicationReady);
    EXPECT_FALSE(GetNuvexShellState().skipPresent);
    EXPECT_EQ(m_Delegate.frames, 1);
    EXPECT_EQ(m_Delegate.repaints, 1);
    EXPECT_TRUE(UIView::areAnimationsEnabled());
    ASSERT_NE(DisplayManager::Instance().mainDisplay(), nullptr);
}

TEST_F(ViewHandlingTest, TheAutorotatingRootIsSlotZeroMadeOnce)
{
    m_Screen->RequestOrientation(5);
    m_Delegate.createWindowAndView();
    UIViewController* first = m_Delegate.createRootViewController();
    EXPECT_NE(dynamic_cast<NuvexDefaultViewController*>(first), nullptr);
    EXPECT_EQ(m_Delegate.createRootViewController(), first);
    EXPECT_EQ(m_Delegate.createRootViewControllerForOrientation(3), m_Delegate.createRootViewControllerForOrientation(3));
    EXPECT_NE(dynamic_cast<NuvexLandscapeRightOnlyViewController*>(m_Delegate.createRootViewControllerForOrientation(3)), nullptr);
}

TEST_F(ViewHandlingTest, AFixedOrientationRequestSwapsTheRootControllerAndTurnsTheInterface)
{
    Launch(1);
    GetNuvexShellState().graphicsInitialized = true;
    m_Delegate.showGameUI();
    const int32_t commits = CATransactionCommitCountForTests();

    m_Screen->RequestOrientation(3);
    m_Delegate.checkOrientationRequest();
    EXPECT_NE(dynamic_cast<NuvexLandscapeRightOnlyViewController*>(m_Delegate.rootViewController()), nullptr);
    EXPECT_EQ(m_Delegate.window()->rootViewController(), m_Delegate.rootViewController());
    EXPECT_EQ(m_Delegate.rootViewController()->viewIfLoaded(), m_Delegate.rootView());
    EXPECT_EQ(m_Delegate.interfaceOrientation(), 3);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 3);
    EXPECT_EQ(m_Delegate.rootView()->boundsWidth, 667);
    EXPECT_EQ(UIApplicationStatusBarOrientation(), 3);
    EXPECT_EQ(CATransactionCommitCountForTests(), commits + 1);
    EXPECT_FALSE(EngineOrientationRequested()) << "the request is cleared";
    EXPECT_EQ(GetIPhoneScreenState().orientation, 3);

    const int frames = m_Delegate.frames;
    m_Delegate.checkOrientationRequest();
    EXPECT_EQ(m_Delegate.frames, frames) << "no request: nothing happens";
}

TEST_F(ViewHandlingTest, AnAutorotatingEngineThatExcludesTheCurrentOrientationGetsTheSecondaryController)
{
    EnableOrientations({1, 3, 4});
    Launch(5);
    GetNuvexShellState().graphicsInitialized = true;
    m_Delegate.showGameUI();
    UIViewController* first = m_Delegate.rootViewController();
    const int32_t attempts = HostAttemptRotationCount();

    m_Screen->RequestOrientation(5);
    m_Delegate.checkOrientationRequest();
    EXPECT_EQ(m_Delegate.rootViewController(), first) << "portrait is still enabled: only a rotation attempt";
    EXPECT_EQ(HostAttemptRotationCount(), attempts + 1);

    EnableOrientations({3, 4});
    m_Screen->RequestOrientation(5);
    m_Delegate.checkOrientationRequest();
    EXPECT_NE(m_Delegate.rootViewController(), first) << "a fresh controller makes the platform read the orientations again";
    EXPECT_NE(dynamic_cast<NuvexDefaultViewController*>(m_Delegate.rootViewController()), nullptr);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 3);
    EXPECT_EQ(HostAttemptRotationCount(), attempts + 1);
}

TEST_F(ViewHandlingTest, AnAutorotationRequestFromAFixedRootTransitionsToTheAutorotatingOne)
{
    EnableOrientations({1, 2, 3, 4});
    Launch(1);
    GetNuvexShellState().graphicsInitialized = true;
    m_Delegate.showGameUI();
    m_Screen->RequestOrientation(5);
    m_Delegate.checkOrientationRequest();
    EXPECT_NE(dynamic_cast<NuvexDefaultViewController*>(m_Delegate.rootViewController()), nullptr);
    EXPECT_EQ(HostAttemptRotationCount(), 1);
}

TEST_F(ViewHandlingTest, TheEnginesOrientationRefreshReachesTheDelegate)
{
    EnableOrientations({1, 3, 4});
    Launch(5);
    GetNuvexShellState().graphicsInitialized = true;
    m_Delegate.showGameUI();
    InstallViewHandlingEngineHooks();
    m_Screen->SetIsOrientationEnabled(1u << 0, false);
    SetForceOrientationRefreshHook(nullptr);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 3) << "portrait was switched off: the interface left it";
}

TEST_F(ViewHandlingTest, SystemUIChangesReachEveryControllerFromVersionEleven)
{
    Launch(1);
    m_Delegate.createRootViewControllerForOrientation(3);
    int controllers = 0;
    m_Delegate.executeForEveryViewController([&](UIViewController*) { ++controllers; });
    EXPECT_EQ(controllers, 2);
    NuvexNotifyHideHomeButtonChange();
    NuvexNotifyDeferSystemGesturesChange();
    m_Delegate.executeForEveryViewController([](UIViewController* c) {
        EXPECT_EQ(c->homeIndicatorUpdateCount(), 1);
        EXPECT_EQ(c->systemGestureUpdateCount(), 1);
    });
    NuvexSetSystemVersionFlags("10.3");
    m_Delegate.notifyHideHomeButtonChange();
    m_Delegate.executeForEveryViewController([](UIViewController* c) { EXPECT_EQ(c->homeIndicatorUpdateCount(), 1); });
}

TEST_F(ViewHandlingTest, TheTopMostControllerFollowsPresentations)
{
    Launch(1);
    GetNuvexShellState().graphicsInitialized = true;
    m_Delegate.showGameUI();
    UIViewController presented;
    UIViewController onTop;
    EXPECT_EQ(m_Delegate.topMostController(), m_Delegate.rootViewController());
    m_Delegate.rootViewController()->presentViewController(&presented, false, nullptr);
    presented.presentViewController(&onTop, false, nullptr);
    EXPECT_EQ(m_Delegate.topMostController(), &onTop);
    onTop.dismissViewController(false, nullptr);
    presented.dismissViewController(false, nullptr);
}

TEST_F(ViewHandlingTest, ASnapshotHasTheRootViewsSize)
{
    Launch(1);
    std::unique_ptr<UIView> snapshot = m_Delegate.createSnapshotView();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->boundsWidth, m_Delegate.rootView()->boundsWidth);
}
