#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/Host/iOS/HostWindow.h"

namespace
{
class HostStoryboardScreen : public UIViewController
{
public:
    void viewDidLoad() override { ++loads; }
    void dismissViewController(bool animated, const std::function<void()>& completion) override
    {
        if (allowDismissal)
            UIViewController::dismissViewController(animated, completion);
    }
    int loads = 0;
    bool allowDismissal = true;
};
}  // namespace

TEST(HostStoryboard, ScenesAreMadeByStoryboardAndIdentifier)
{
    ResetHostStoryboardsForTests();
    UIStoryboardRegisterScene("Views", "First", [] { return new HostStoryboardScreen(); });
    EXPECT_TRUE(UIStoryboardHasScene("Views", "First"));
    EXPECT_FALSE(UIStoryboardHasScene("Other", "First"));
    EXPECT_EQ(UIStoryboardInstantiate("Views", "Missing"), nullptr);
    EXPECT_EQ(UIStoryboardInstantiate("Other", "First"), nullptr);
    std::unique_ptr<UIViewController> a(UIStoryboardInstantiate("Views", "First"));
    std::unique_ptr<UIViewController> b(UIStoryboardInstantiate("Views", "First"));
    ASSERT_NE(dynamic_cast<HostStoryboardScreen*>(a.get()), nullptr);
    EXPECT_NE(a.get(), b.get()) << "a new controller each time";
    ResetHostStoryboardsForTests();
    EXPECT_FALSE(UIStoryboardHasScene("Views", "First"));
}

TEST(HostStoryboard, PresentationLoadsTheViewOnceAndAControllerMayRefuseDismissal)
{
    UIViewController root;
    HostStoryboardScreen screen;
    screen.modalPresentationStyle = kUIModalPresentationOverCurrentContext;
    root.presentViewController(&screen, true, nullptr);
    EXPECT_EQ(screen.loads, 1);
    EXPECT_TRUE(screen.isViewLoaded());
    screen.allowDismissal = false;
    screen.dismissViewController(true, nullptr);
    EXPECT_EQ(root.presentedViewController(), &screen) << "refused";
    screen.allowDismissal = true;
    screen.dismissViewController(true, nullptr);
    EXPECT_EQ(root.presentedViewController(), nullptr);
    root.presentViewController(&screen, false, nullptr);
    EXPECT_EQ(screen.loads, 1) << "loaded once";
    root.dismissViewController(false, nullptr);
}

TEST(HostStoryboard, AnimationsCompleteAfterTheirDurationOnTheRunLoopClock)
{
    ResetHostRunLoopForTests();
    UIView view(CGRect{0.0, -100.0, 320.0, 100.0});
    int owner = 0;
    std::vector<std::string> done;
    UIViewAnimate(&owner, 0.5, [&view] { view.setFrame(CGRect{0.0, 0.0, 320.0, 100.0}); }, [&done](bool finished) {
        done.push_back(finished ? "first" : "first cut");
    });
    UIViewAnimate(&owner, 0.2, nullptr, [&done](bool) { done.push_back("second"); });
    EXPECT_EQ(view.frame().y, 0.0) << "the views take their final state at once";
    RunMainRunLoop(0.49);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    RunMainRunLoop(0.01);
    EXPECT_EQ(done, (std::vector<std::string>{"second", "first"}));
    UIViewAnimate(&owner, 0.5, nullptr, [&done](bool) { done.push_back("cancelled"); });
    CancelViewAnimations(&owner);
    RunMainRunLoop(1.0);
    EXPECT_EQ(done.size(), 2u);
}

TEST(HostStoryboard, OrientationNotificationsAndOpenedAddresses)
{
    ResetHostWindowsForTests();
    int heard = 0;
    int observer = 0;
    AddNotificationObserver(&observer, kUIDeviceOrientationDidChangeNotification, nullptr, [&heard](const NSNotification&) { ++heard; });
    const bool generating = GetMainScreenState().generatingOrientationNotifications;
    GetMainScreenState().generatingOrientationNotifications = false;
    HostSetDeviceOrientation(3);
    EXPECT_EQ(heard, 0) << "only while notifications are generated";
    UIDeviceBeginGeneratingDeviceOrientationNotifications();
    HostSetDeviceOrientation(4);
    EXPECT_EQ(heard, 1);
    RemoveNotificationObserver(&observer, nullptr, nullptr);
    GetMainScreenState().generatingOrientationNotifications = generating;

    UIApplicationOpenURL("https://Example.test/A");
    UIApplicationOpenURL("https://example.test/b");
    EXPECT_EQ(UIApplicationOpenedURLs(), (std::vector<std::string>{"https://Example.test/A", "https://example.test/b"}));
    ResetHostWindowsForTests();
    EXPECT_TRUE(UIApplicationOpenedURLs().empty());
}
