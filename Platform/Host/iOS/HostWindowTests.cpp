#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/Host/iOS/HostScreens.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// A controller that writes down what the platform tells it.
class HostWindowRecordingController : public UIViewController
{
public:
    explicit HostWindowRecordingController(uint32_t mask, std::vector<std::string>* log) : m_Mask(mask), m_Log(log) {}
    uint32_t supportedInterfaceOrientations() const override { return m_Mask; }
    bool shouldAutorotate() const override { return autorotates; }
    void viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator* coordinator) override
    {
        const double degrees = std::lround(std::atan2(coordinator->targetTransform.b, coordinator->targetTransform.a) * 180.0 / M_PI);
        m_Log->push_back("transition " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)) + " " +
                         std::to_string(int(degrees)));
        coordinator->animateAlongsideTransition(nullptr, [this] { m_Log->push_back("completed"); });
    }
    void viewWillAppear(bool) override { m_Log->push_back("willAppear"); }
    void viewDidAppear(bool) override { m_Log->push_back("didAppear"); }
    void viewWillDisappear(bool) override { m_Log->push_back("willDisappear"); }
    void viewDidDisappear(bool) override { m_Log->push_back("didDisappear"); }
    void viewWillLayoutSubviews() override { m_Log->push_back("willLayout"); }
    void viewDidLayoutSubviews() override { m_Log->push_back("didLayout"); }
    bool autorotates = true;

private:
    uint32_t m_Mask;
    std::vector<std::string>* m_Log;
};

class HostWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { HostConfigureMainScreen(750, 1334, 2); }
    void TearDown() override
    {
        ResetHostWindowsForTests();
        ResetHostScreensForTests();
        ResetHostUIKitForTests();
    }
    std::vector<std::string> m_Log;
};
} // namespace

TEST_F(HostWindowTest, ARootControllerAppearsWhenTheWindowIsShownAndDisappearsWhenReplaced)
{
    UIWindow window(CGRect{0, 0, 375, 667});
    HostWindowRecordingController first(2, &m_Log);
    HostWindowRecordingController second(2, &m_Log);
    window.setRootViewController(&first);
    EXPECT_TRUE(m_Log.empty()) << "a hidden window shows nothing";
    window.makeKeyAndVisible();
    EXPECT_EQ(HostKeyWindow(), &window);
    EXPECT_EQ(first.view()->superview, &window);
    EXPECT_EQ(first.view()->frame(), (CGRect{0, 0, 375, 667}));
    window.setRootViewController(&second);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"willAppear", "didAppear", "willDisappear", "didDisappear", "willAppear", "didAppear"}));
    EXPECT_EQ(first.view()->superview, nullptr);
}

TEST_F(HostWindowTest, ANewViewOfTheRootControllerTakesItsPlaceInTheWindow)
{
    UIWindow window(CGRect{0, 0, 375, 667});
    UIViewController controller;
    window.setRootViewController(&controller);
    window.makeKeyAndVisible();
    UIView mine(CGRect{0, 0, 375, 667});
    controller.setView(&mine);
    EXPECT_EQ(window.subviews, (std::vector<UIView*>{&mine}));
}

TEST_F(HostWindowTest, TheDeviceTurningRotatesAnInterfaceThatAllowsIt)
{
    UIWindow window(CGRect{0, 0, 375, 667});
    HostWindowRecordingController controller(2 | 8 | 16, &m_Log);
    window.setRootViewController(&controller);
    window.makeKeyAndVisible();
    m_Log.clear();

    HostSetDeviceOrientation(3);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"transition 667x375 90", "willLayout", "didLayout", "completed"}));
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 3);
    EXPECT_EQ(window.boundsWidth, 667);
    EXPECT_EQ(controller.view()->boundsWidth, 667) << "the root view takes the window's size";

    m_Log.clear();
    HostSetDeviceOrientation(4);
    EXPECT_EQ(m_Log.front(), "transition 667x375 180");
    m_Log.clear();
    HostSetDeviceOrientation(2);
    EXPECT_TRUE(m_Log.empty()) << "upside down is not supported";
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 4);
}

TEST_F(HostWindowTest, AControllerThatDoesNotAutorotateOnlyTurnsWhenAskedAgain)
{
    UIWindow window(CGRect{0, 0, 375, 667});
    HostWindowRecordingController controller(30, &m_Log);
    controller.autorotates = false;
    window.setRootViewController(&controller);
    window.makeKeyAndVisible();
    HostSetDeviceOrientation(3);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 1);
    controller.autorotates = true;
    UIViewController::attemptRotationToDeviceOrientation();
    EXPECT_EQ(HostAttemptRotationCount(), 1);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 3);
}

TEST_F(HostWindowTest, ARootThatDoesNotSupportTheCurrentOrientationTurnsTheInterface)
{
    UIWindow window(CGRect{0, 0, 375, 667});
    window.makeKeyAndVisible();
    HostWindowRecordingController landscape(16, &m_Log);
    window.setRootViewController(&landscape);
    EXPECT_EQ(HostMainScreen()->interfaceOrientation, 4);
    EXPECT_EQ(m_Log[2], "transition 667x375 -90");
}

TEST_F(HostWindowTest, PresentedControllersChainAndADestroyedRootLeavesTheWindow)
{
    UIWindow window(CGRect{0, 0, 375, 667});
    auto root = std::make_unique<UIViewController>();
    UIViewController presented;
    window.setRootViewController(root.get());
    window.makeKeyAndVisible();
    bool completed = false;
    root->presentViewController(&presented, true, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(root->presentedViewController(), &presented);
    EXPECT_EQ(presented.presentingViewController(), root.get());
    presented.dismissViewController(true, nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    root.reset();
    EXPECT_EQ(window.rootViewController(), nullptr);
}

TEST_F(HostWindowTest, TheSystemUIUpdatesExistFromVersionElevenAndAreCounted)
{
    UIViewController controller;
    EXPECT_TRUE(controller.respondsToSelector("setNeedsUpdateOfHomeIndicatorAutoHidden"));
    EXPECT_TRUE(controller.respondsToSelector("setNeedsUpdateOfScreenEdgesDeferringSystemGestures"));
    EXPECT_FALSE(controller.respondsToSelector("noSuchMethod"));
    controller.setNeedsUpdateOfHomeIndicatorAutoHidden();
    EXPECT_EQ(controller.homeIndicatorUpdateCount(), 1);
    EXPECT_EQ(controller.supportedInterfaceOrientations(), 26u) << "a phone's default leaves out upside down";
    SetUIDeviceUserInterfaceIdiom(1);
    EXPECT_EQ(controller.supportedInterfaceOrientations(), 30u);
}
