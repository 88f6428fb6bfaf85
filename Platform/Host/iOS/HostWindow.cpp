#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostNotificationCenter.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace
{
struct HostWindowState
{
    std::set<UIWindow*> windows;
    UIWindow* keyWindow = nullptr;
    int32_t attemptRotationCount = 0;
    int32_t statusBarOrientation = 1;
};
// Never destroyed: controllers and windows that outlive main (statics of
// other files) still find it when they go.
HostWindowState& HostWindows()
{
    static HostWindowState* s_State = new HostWindowState;
    return *s_State;
}

UIScreen* HostWindowScreen(const UIWindow* window)
{
    return window->screen != nullptr ? window->screen : HostMainScreen();
}

bool HostWindowMaskHas(uint32_t mask, int32_t orientation)
{
    return orientation >= 1 && orientation <= 4 && (mask & (1u << orientation)) != 0;
}

// The interface's angle for an orientation, in degrees: a quarter turn
// takes portrait to landscape right.
int32_t HostWindowOrientationAngle(int32_t orientation)
{
    switch (orientation)
    {
        case 2: return 180;
        case 3: return 90;
        case 4: return 270;
        default: return 0;
    }
}

// The root controller's view belongs in the window while it is the root.
void HostWindowInstallRootView(UIWindow* window)
{
    UIViewController* root = window->rootViewController();
    if (root == nullptr)
        return;
    UIView* view = root->view();
    if (view->superview != window)
    {
        view->setFrame(CGRect{0.0, 0.0, window->boundsWidth, window->boundsHeight});
        window->addSubview(view);
    }
}

// The platform's choice after the root controller or the device changed:
// the device orientation when the controller allows it and rotates, else the
// current one when it is supported, else the first supported one.
void HostWindowFollowSupportedOrientations(UIWindow* window)
{
    if (window == nullptr || window->hidden || window->rootViewController() == nullptr)
        return;
    UIViewController* root = window->rootViewController();
    const uint32_t mask = root->supportedInterfaceOrientations();
    const int32_t current = HostWindowScreen(window)->interfaceOrientation;
    const int32_t device = GetMainScreenState().deviceOrientation;
    int32_t target = current;
    if (device != current && HostWindowMaskHas(mask, device) && root->shouldAutorotate())
        target = device;
    else if (!HostWindowMaskHas(mask, current))
    {
        for (int32_t orientation = 1; orientation <= 4; ++orientation)
        {
            if (HostWindowMaskHas(mask, orientation))
            {
                target = orientation;
                break;
            }
        }
    }
    if (target != current)
        HostRotateInterface(window, target);
}
} // namespace

UIWindow::UIWindow(const CGRect& frame) : UIView(frame)
{
    screen = HostMainScreen();
    hidden = true;
    HostWindows().windows.insert(this);
}

UIWindow::~UIWindow()
{
    HostWindowState& state = HostWindows();
    state.windows.erase(this);
    if (state.keyWindow == this)
        state.keyWindow = nullptr;
}

void UIWindow::setRootViewController(UIViewController* controller)
{
    HostWindows().windows.insert(this);
    UIViewController* old = m_RootViewController;
    if (old == controller)
        return;
    if (old != nullptr)
    {
        if (!hidden && old->HostIsVisible())
            old->HostDisappear();
        // Found among the subviews before it is touched: a view that was
        // destroyed has left them.
        UIView* oldView = old->viewIfLoaded();
        if (oldView != nullptr && std::find(subviews.begin(), subviews.end(), oldView) != subviews.end())
            oldView->removeFromSuperview();
    }
    m_RootViewController = controller;
    if (controller == nullptr || hidden)
        return;
    HostWindowInstallRootView(this);
    controller->HostAppear();
    HostWindowFollowSupportedOrientations(this);
}

void UIWindow::makeKeyAndVisible()
{
    HostWindowState& state = HostWindows();
    state.windows.insert(this);
    state.keyWindow = this;
    hidden = false;
    if (m_RootViewController == nullptr)
        return;
    HostWindowInstallRootView(this);
    if (!m_RootViewController->HostIsVisible())
        m_RootViewController->HostAppear();
    HostWindowFollowSupportedOrientations(this);
}

bool UIWindow::isKeyWindow() const
{
    return HostWindows().keyWindow == this;
}

void UIWindow::layoutSubviews()
{
    UIViewController* root = m_RootViewController;
    if (root == nullptr)
        return;
    root->viewWillLayoutSubviews();
    if (UIView* view = root->viewIfLoaded())
        view->layoutIfNeeded();
    root->viewDidLayoutSubviews();
}

UIWindow* HostKeyWindow()
{
    return HostWindows().keyWindow;
}

void UIViewControllerTransitionCoordinator::animateAlongsideTransition(const std::function<void()>& animation,
                                                                       std::function<void()> completion)
{
    if (animation)
        animation();
    if (completion)
        m_Completions.push_back(std::move(completion));
}

void UIViewControllerTransitionCoordinator::RunCompletions()
{
    std::vector<std::function<void()>> completions;
    completions.swap(m_Completions);
    for (const auto& completion : completions)
        completion();
}

UIViewController::~UIViewController()
{
    if (m_Presenting != nullptr)
        m_Presenting->m_Presented = nullptr;
    if (m_Presented != nullptr)
        m_Presented->m_Presenting = nullptr;
    // Windows borrow their root controller: none may keep a dangling one.
    for (UIWindow* window : HostWindows().windows)
        if (window->rootViewController() == this)
            window->setRootViewController(nullptr);
}

UIView* UIViewController::view()
{
    if (m_View == nullptr)
    {
        UIScreen* screen = HostMainScreen();
        m_LoadedView = std::make_unique<UIView>(CGRect{0.0, 0.0, screen->boundsWidth, screen->boundsHeight});
        m_View = m_LoadedView.get();
    }
    return m_View;
}

void UIViewController::setView(UIView* view)
{
    UIView* old = m_View;
    if (old == view)
        return;
    // A root controller's new view takes the old one's place in the window.
    for (UIWindow* window : HostWindows().windows)
    {
        if (window->rootViewController() != this || old == nullptr ||
            std::find(window->subviews.begin(), window->subviews.end(), old) == window->subviews.end())
            continue;
        old->removeFromSuperview();
        if (view != nullptr)
            window->addSubview(view);
        break;
    }
    m_View = view;
    if (m_LoadedView != nullptr && m_LoadedView.get() != view)
        m_LoadedView.reset();
}

uint32_t UIViewController::supportedInterfaceOrientations() const
{
    return UIDeviceUserInterfaceIdiom() == 0 ? 26u : 30u;
}

bool UIViewController::respondsToSelector(const char* selector) const
{
    return ClassInstancesRespondToSelector("UIViewController", selector);
}

void UIViewController::presentViewController(UIViewController* controller, bool /*animated*/,
                                             const std::function<void()>& completion)
{
    if (controller == nullptr || controller == this || m_Presented != nullptr)
        return;
    controller->loadViewIfNeeded();
    m_Presented = controller;
    controller->m_Presenting = this;
    controller->HostAppear();
    if (completion)
        completion();
}

void UIViewController::dismissViewController(bool /*animated*/, const std::function<void()>& completion)
{
    // Sent to the presented controller, the platform passes it to the
    // presenting one.
    UIViewController* presenter = m_Presented != nullptr ? this : m_Presenting;
    if (presenter != nullptr && presenter->m_Presented != nullptr)
    {
        UIViewController* presented = presenter->m_Presented;
        presented->HostDisappear();
        presented->m_Presenting = nullptr;
        presenter->m_Presented = nullptr;
    }
    if (completion)
        completion();
}

void UIViewController::attemptRotationToDeviceOrientation()
{
    ++HostWindows().attemptRotationCount;
    HostWindowFollowSupportedOrientations(HostWindows().keyWindow);
}

void UIViewController::loadViewIfNeeded()
{
    if (m_DidLoad)
        return;
    m_DidLoad = true;
    view();
    viewDidLoad();
}

void UIViewController::HostAppear()
{
    viewWillAppear(false);
    m_Visible = true;
    viewDidAppear(false);
}

void UIViewController::HostDisappear()
{
    viewWillDisappear(false);
    m_Visible = false;
    viewDidDisappear(false);
}

void HostSetDeviceOrientation(int32_t orientation)
{
    GetMainScreenState().deviceOrientation = orientation;
    if (orientation >= 1 && orientation <= 4)
        HostWindowFollowSupportedOrientations(HostWindows().keyWindow);
    if (GetMainScreenState().generatingOrientationNotifications)
        PostNotification(kUIDeviceOrientationDidChangeNotification);
}

void HostRotateInterface(UIWindow* window, int32_t orientation)
{
    if (window == nullptr || orientation < 1 || orientation > 4)
        return;
    UIScreen* screen = HostWindowScreen(window);
    const int32_t from = screen->interfaceOrientation;
    if (from == orientation)
        return;
    int32_t degrees = HostWindowOrientationAngle(orientation) - HostWindowOrientationAngle(from);
    if (degrees > 180)
        degrees -= 360;
    if (degrees <= -180)
        degrees += 360;

    const bool swaps = (from >= 3) != (orientation >= 3);
    const CGSize size = swaps ? CGSize{screen->boundsHeight, screen->boundsWidth} : CGSize{screen->boundsWidth, screen->boundsHeight};
    UIViewControllerTransitionCoordinator coordinator;
    coordinator.targetTransform = CGAffineTransformMakeRotation(degrees * M_PI / 180.0);
    UIViewController* root = window->rootViewController();
    if (root != nullptr)
        root->viewWillTransitionToSize(size, &coordinator);

    HostSetScreenInterfaceOrientation(screen, orientation);
    window->setBounds(CGRect{0.0, 0.0, size.width, size.height});
    window->center = CGPoint{size.width * 0.5, size.height * 0.5};
    if (root != nullptr)
    {
        if (UIView* view = root->viewIfLoaded(); view != nullptr && view->superview == window)
        {
            view->setBounds(CGRect{view->boundsX, view->boundsY, size.width, size.height});
            view->center = window->center;
        }
    }
    window->setNeedsLayout();
    window->layoutIfNeeded();
    coordinator.RunCompletions();
}

int32_t HostAttemptRotationCount()
{
    return HostWindows().attemptRotationCount;
}

void UIApplicationSetStatusBarOrientation(int32_t orientation)
{
    HostWindows().statusBarOrientation = orientation;
}

int32_t UIApplicationStatusBarOrientation()
{
    return HostWindows().statusBarOrientation;
}

void UIDeviceBeginGeneratingDeviceOrientationNotifications()
{
    GetMainScreenState().generatingOrientationNotifications = true;
}

static std::vector<std::string>& HostWindowOpenedURLs()
{
    static std::vector<std::string> opened;
    return opened;
}

void UIApplicationOpenURL(const std::string& url)
{
    HostWindowOpenedURLs().push_back(url);
}

const std::vector<std::string>& UIApplicationOpenedURLs()
{
    return HostWindowOpenedURLs();
}

void ResetHostWindowsForTests()
{
    HostWindowOpenedURLs().clear();
    HostWindowState& state = HostWindows();
    state.keyWindow = nullptr;
    state.attemptRotationCount = 0;
    state.statusBarOrientation = 1;
    GetMainScreenState().deviceOrientation = 0;
}
