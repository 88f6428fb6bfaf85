#pragma once
// The headless form of UIKit's windows and view controllers: a window on a
// screen with a root view controller, key and visible; view controllers with
// a view (a plain view made on first use unless one is set), the
// orientation and system-UI questions the platform asks them, appearance
// and layout callbacks, presentation, and size transitions.
//
// Rotation: the interface turns only when the platform decides so, here on
// the rotation injector's word (HostSetDeviceOrientation), when code asks
// (attemptRotationToDeviceOrientation) or when a visible window gets a root
// controller that does not support the current interface orientation. The
// root controller then hears viewWillTransitionToSize:withTransitionCoordinator:
// with the transition's target transform (the rotation from the old
// interface orientation to the new one); the screen, window and root view
// take the new size, the window lays out, and the coordinator's completion
// blocks run.
//
// Orientation numbers: 1 portrait, 2 portrait upside down, 3 landscape
// right, 4 landscape left; masks have bit (1 << orientation).
// Ownership: the creator owns windows and controllers; a window borrows its
// root controller, a controller borrows a view that was set on it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostUIKit.h"

struct UIScreen;
class UIViewController;

struct UIWindow : UIView
{
    // A window starts hidden.
    UIWindow() { hidden = true; }
    // initWithFrame: on the main screen.
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    UIScreen* screen = nullptr;

    UIViewController* rootViewController() const { return m_RootViewController; }
    // The old root controller's view leaves the window and the controller
    // disappears; the new one's view is added with the window's bounds and,
    // when the window is visible, appears; then the interface turns to an
    // orientation the new controller supports if the current one is not.
    void setRootViewController(UIViewController* controller);
    // Makes this the key window and shows it (the root controller appears
    // and the interface follows its supported orientations).
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    // The root controller's layout callbacks around its view's layout.
    void layoutSubviews() override;

private:
    UIViewController* m_RootViewController = nullptr;
};

// The key window, or null.
UIWindow* HostKeyWindow();

class UIViewControllerTransitionCoordinator
{
public:
    CGAffineTransform targetTransform;
    // `animateAlongsideTransition:completion:`: nothing animates here, the
    // animation runs at once and the completion when the transition ends.
    void animateAlongsideTransition(const std::function<void()>& animation, std::function<void()> completion);
    // The end of the transition (the platform's side).
    void RunCompletions();

private:
    std::vector<std::function<void()>> m_Completions;
};

class UIViewController
{
public:
    UIViewController() = default;
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    // The view, made on first use (a plain view the size of the main
    // screen) unless one was set.
    UIView* view();
    UIView* viewIfLoaded() const { return m_View; }
    // Borrowed; null unloads (the next `view` makes a new plain one).
    void setView(UIView* view);

    // The platform's questions. The defaults are the platform's: every
    // orientation but upside down on a phone, all four on a pad.
    virtual uint32_t supportedInterfaceOrientations() const;
    virtual bool shouldAutorotate() const { return true; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual int64_t preferredStatusBarStyle() const { return 0; }
    virtual uint32_t preferredScreenEdgesDeferringSystemGestures() const { return 0; }
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }

    virtual void viewWillTransitionToSize(CGSize /*size*/, UIViewControllerTransitionCoordinator* /*coordinator*/) {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}

    // Instance methods of the class (respondsToSelector:); the system
    // version decides which exist (ClassRuntime's stand-in method table).
    virtual bool respondsToSelector(const char* selector) const;
    // Ask the platform to read the home-indicator and system-gesture answers
    // again; counted here.
    void setNeedsUpdateOfHomeIndicatorAutoHidden() { ++m_HomeIndicatorUpdates; }
    void setNeedsUpdateOfScreenEdgesDeferringSystemGestures() { ++m_SystemGestureUpdates; }
    int32_t homeIndicatorUpdateCount() const { return m_HomeIndicatorUpdates; }
    int32_t systemGestureUpdateCount() const { return m_SystemGestureUpdates; }

    // Presentation: the presented controller's view covers the window; the
    // completion runs at once.
    // The presented controller's view loads first (viewDidLoad).
    void presentViewController(UIViewController* controller, bool animated, const std::function<void()>& completion);
    // `dismissViewControllerAnimated:completion:`; a controller may refuse.
    virtual void dismissViewController(bool animated, const std::function<void()>& completion);
    // `modalPresentationStyle` (6: over the current context).
    int32_t modalPresentationStyle = 0;
    // Runs viewDidLoad once, after the view exists.
    void loadViewIfNeeded();
    virtual void viewDidLoad() {}
    bool isViewLoaded() const { return m_DidLoad; }
    UIViewController* presentedViewController() const { return m_Presented; }
    UIViewController* presentingViewController() const { return m_Presenting; }

    // Turns the interface to the device orientation when the key window's
    // root controller allows it.
    static void attemptRotationToDeviceOrientation();

    // Appearance as the platform drives it (window and presentation code).
    void HostAppear();
    void HostDisappear();
    bool HostIsVisible() const { return m_Visible; }

private:
    UIView* m_View = nullptr;
    std::unique_ptr<UIView> m_LoadedView;
    UIViewController* m_Presented = nullptr;
    UIViewController* m_Presenting = nullptr;
    int32_t m_HomeIndicatorUpdates = 0;
    int32_t m_SystemGestureUpdates = 0;
    bool m_Visible = false;
    bool m_DidLoad = false;
};

inline constexpr int32_t kUIModalPresentationOverCurrentContext = 6;

// ---- The rotation injector.
// The device turned: records it (1-4; 0 and 5, 6 face up or down, leave the
// interface alone) and lets the key window's root controller follow.
void HostSetDeviceOrientation(int32_t orientation);
// Turns the window's interface to `orientation` now, with a size transition
// for its root controller whose target transform is the rotation between
// the old and new orientations (±90° or 180°). Does nothing for the current
// orientation or a value outside 1-4.
void HostRotateInterface(UIWindow* window, int32_t orientation);
// How often attemptRotationToDeviceOrientation was called.
int32_t HostAttemptRotationCount();

// The application's status-bar orientation (setStatusBarOrientation:).
void UIApplicationSetStatusBarOrientation(int32_t orientation);
int32_t UIApplicationStatusBarOrientation();

// The device orientation notification, posted by HostSetDeviceOrientation
// while the main screen generates orientation notifications
// (beginGeneratingDeviceOrientationNotifications).
inline constexpr const char kUIDeviceOrientationDidChangeNotification[] = "UIDeviceOrientationDidChangeNotification";
void UIDeviceBeginGeneratingDeviceOrientationNotifications();

// `openURL:` of the application: the system browser is not here, the
// addresses are recorded in order.
void UIApplicationOpenURL(const std::string& url);
const std::vector<std::string>& UIApplicationOpenedURLs();

// Forgets the key window, the counts, the device orientation, the
// status-bar orientation and the opened addresses. Tests only.
void ResetHostWindowsForTests();
