#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/NuvexView.h"
#include "Classes/UI/NuvexViewController.h"
#include "Classes/UI/OrientationSupport.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include <cstdio>
#include <utility>

namespace
{
NuvexShellState s_NuvexShellState;
NuvexAppControllerViewHandling* s_NuvexViewHandlingController = nullptr;
} // namespace

NuvexShellState& GetNuvexShellState()
{
    return s_NuvexShellState;
}

void ResetNuvexShellStateForTests()
{
    s_NuvexShellState = NuvexShellState();
}

NuvexAppControllerViewHandling* GetNuvexAppControllerViewHandling()
{
    return s_NuvexViewHandlingController;
}

NuvexAppControllerViewHandling::NuvexAppControllerViewHandling()
{
    s_NuvexViewHandlingController = this;
}

NuvexAppControllerViewHandling::~NuvexAppControllerViewHandling()
{
    if (s_NuvexViewHandlingController == this)
        s_NuvexViewHandlingController = nullptr;
    // The window borrows the controllers and views: it goes first.
    m_Window.reset();
}

std::unique_ptr<NuvexView> NuvexAppControllerViewHandling::createNuvexView()
{
    return NuvexView::initFromMainScreen();
}

void NuvexAppControllerViewHandling::createWindowAndView()
{
    UIScreen* screen = HostMainScreen();
    m_Window = std::make_unique<UIWindow>(CGRect{0.0, 0.0, screen->boundsWidth, screen->boundsHeight});
    m_NuvexView = createNuvexView();
}

UIViewController* NuvexAppControllerViewHandling::createNuvexViewControllerDefault()
{
    return new NuvexDefaultViewController();
}

UIViewController* NuvexAppControllerViewHandling::createNuvexViewControllerForOrientation(int64_t orientation)
{
    switch (orientation)
    {
        case 1: return new NuvexPortraitOnlyViewController();
        case 2: return new NuvexPortraitUpsideDownOnlyViewController();
        case 3: return new NuvexLandscapeRightOnlyViewController();
        case 4: return new NuvexLandscapeLeftOnlyViewController();
        default: RaiseAssertionFailure("bad UIInterfaceOrientation provided");
    }
}

UIViewController* NuvexAppControllerViewHandling::createRootViewController()
{
    if (EngineIsAutorotating())
    {
        if (m_ViewControllerForOrientation[0] == nullptr)
            m_ViewControllerForOrientation[0].reset(createNuvexViewControllerDefault());
        return m_ViewControllerForOrientation[0].get();
    }
    return createRootViewControllerForOrientation(NuvexToInterfaceOrientation(EngineGetRequestedOrientation()));
}

UIViewController* NuvexAppControllerViewHandling::createRootViewControllerForOrientation(int64_t orientation)
{
    if (orientation == 0)
        RaiseAssertionFailure("Bad UIInterfaceOrientation provided");
    if (orientation < 1 || orientation > 4)
        return createNuvexViewControllerForOrientation(orientation);  // fails its assertion
    std::unique_ptr<UIViewController>& slot = m_ViewControllerForOrientation[orientation];
    if (slot == nullptr)
        slot.reset(createNuvexViewControllerForOrientation(orientation));
    return slot.get();
}

UIViewController* NuvexAppControllerViewHandling::createSecondaryAutorotatingViewController()
{
    // A controller the platform has not seen yet makes it ask again which
    // orientations are allowed.
    if (m_SecondaryAutorotatingViewController == nullptr)
        m_SecondaryAutorotatingViewController.reset(createNuvexViewControllerDefault());
    std::swap(m_SecondaryAutorotatingViewController, m_ViewControllerForOrientation[0]);
    return m_ViewControllerForOrientation[0].get();
}

UIViewController* NuvexAppControllerViewHandling::topMostController()
{
    UIViewController* top = m_Window != nullptr ? m_Window->rootViewController() : nullptr;
    while (top != nullptr && top->presentedViewController() != nullptr)
        top = top->presentedViewController();
    return top;
}

void NuvexAppControllerViewHandling::willStartWithViewController(UIViewController* controller)
{
    m_NuvexView->contentScaleFactor = NuvexScreenScaleFactor(HostMainScreen());
    m_NuvexView->autoresizingMask = kUIViewAutoresizingFlexibleWidth | kUIViewAutoresizingFlexibleHeight;
    m_RootView = m_NuvexView.get();
    controller->setView(m_RootView);
}

std::unique_ptr<UIView> NuvexAppControllerViewHandling::createSnapshotView()
{
    if (m_RootView == nullptr)
        return nullptr;
    return std::make_unique<UIView>(m_RootView->bounds());
}

void NuvexAppControllerViewHandling::createUI()
{
    if (m_NuvexView == nullptr)
        RaiseAssertionFailure("_nuvexView should be inited at this point");
    if (m_Window == nullptr)
        RaiseAssertionFailure("_window should be inited at this point");

    m_RootController = createRootViewController();
    willStartWithViewController(m_RootController);
    if (m_RootView == nullptr)
        RaiseAssertionFailure("_rootView  should be inited at this point");
    if (m_RootController == nullptr)
        RaiseAssertionFailure("_rootController should be inited at this point");

    m_Window->makeKeyAndVisible();
    UIView::setAnimationsEnabled(false);

    NuvexShowSplashScreen(m_Window.get());
    updateAppOrientation(NuvexControllerOrientation(m_Window->rootViewController()));

    int64_t style = -1;
    NSBundleInfoInteger("Nuvex_LoadingActivityIndicatorStyle", style);
    NuvexShowActivityIndicator(SplashScreen::Instance(), style);

    bool controllerBasedStatusBar = true;
    if (NSBundleInfoBool("UIViewControllerBasedStatusBarAppearance", controllerBasedStatusBar) && !controllerBasedStatusBar)
        printf("\nSetting UIViewControllerBasedStatusBarAppearance to NO is no longer supported.\n"
               "Apple actively discourages that, and all application-wide methods of changing status bar appearance are deprecated\n");
}

void NuvexAppControllerViewHandling::showGameUI()
{
    NuvexHideActivityIndicator();
    NuvexHideSplashScreen();

    checkOrientationRequest();
    m_NuvexView->recreateRenderingSurface();

    m_Window->addSubview(m_RootView);
    m_Window->setRootViewController(m_RootController);
    m_Window->bringSubviewToFront(m_RootView);

    updateAppOrientation(NuvexControllerOrientation(m_RootController));

    NuvexShellState& shell = GetNuvexShellState();
    shell.applicationReady = true;
    shell.skipPresent = true;
    if (!EngineIsPaused())
        runFrame();
    shell.skipPresent = false;

    repaint();
    UIView::setAnimationsEnabled(true);
}

void NuvexAppControllerViewHandling::transitionToViewController(UIViewController* controller)
{
    willTransitionToViewController(controller, m_RootController);
    m_Window->hidden = true;
    m_Window->hidden = false;

    if (m_RootController != nullptr)
        m_RootController->setView(nullptr);
    m_Window->setRootViewController(nullptr);
    m_Window->setRootViewController(controller);
    m_RootController = controller;
    controller->setView(m_RootView);

    UIScreen* screen = HostMainScreen();
    m_Window->setBounds(CGRect{0.0, 0.0, screen->boundsWidth, screen->boundsHeight});
    m_RootView->setBounds(m_Window->bounds());
    m_RootView->center = m_Window->center;

    m_Window->makeKeyAndVisible();
    m_Window->layoutSubviews();
}

void NuvexAppControllerViewHandling::updateAppOrientation(int64_t orientation)
{
    m_CurOrientation = orientation;
    if (m_NuvexView == nullptr)
        return;
    m_NuvexView->willRotateToOrientation(orientation, 0);
    m_NuvexView->didRotate();
}

void NuvexAppControllerViewHandling::interfaceWillChangeOrientationTo(int64_t toOrientation)
{
    const int64_t fromOrientation = m_CurOrientation;
    m_CurOrientation = toOrientation;
    if (m_NuvexView != nullptr)
        m_NuvexView->willRotateToOrientation(toOrientation, fromOrientation);
}

void NuvexAppControllerViewHandling::interfaceDidChangeOrientationFrom(int64_t /*fromOrientation*/)
{
    if (m_NuvexView != nullptr)
        m_NuvexView->didRotate();
}

void NuvexAppControllerViewHandling::executeForEveryViewController(const std::function<void(UIViewController*)>& block)
{
    for (const std::unique_ptr<UIViewController>& controller : m_ViewControllerForOrientation)
        if (controller != nullptr)
            block(controller.get());
    if (m_SecondaryAutorotatingViewController != nullptr)
        block(m_SecondaryAutorotatingViewController.get());
}

void NuvexAppControllerViewHandling::notifyHideHomeButtonChange()
{
    if (!NuvexSystemVersionAtLeast(kNuvexSystemVersion11_0))
        return;
    executeForEveryViewController([](UIViewController* controller) {
        if (controller->respondsToSelector("setNeedsUpdateOfHomeIndicatorAutoHidden"))
            controller->setNeedsUpdateOfHomeIndicatorAutoHidden();
    });
}

void NuvexAppControllerViewHandling::notifyDeferSystemGesturesChange()
{
    if (!NuvexSystemVersionAtLeast(kNuvexSystemVersion11_0))
        return;
    executeForEveryViewController([](UIViewController* controller) { controller->setNeedsUpdateOfScreenEdgesDeferringSystemGestures(); });
}

void NuvexAppControllerViewHandling::forceAutorotatingControllerToRefreshEnabledOrientationsIfNeeded()
{
    if (!EngineIsAutorotating())
        return;
    const int32_t current = NuvexControllerInterfaceOrientation(m_RootController);
    if ((NuvexAutorotationMask() & NuvexOrientationMaskBit(current)) != 0)
        UIViewController::attemptRotationToDeviceOrientation();
    else
        transitionToViewController(createSecondaryAutorotatingViewController());
}

void NuvexAppControllerViewHandling::checkOrientationRequest()
{
    if (!EngineOrientationRequested())
        return;
    if (EngineIsAutorotating())
    {
        if (m_RootController == m_ViewControllerForOrientation[0].get())
            forceAutorotatingControllerToRefreshEnabledOrientationsIfNeeded();
        else
        {
            transitionToViewController(createRootViewController());
            UIViewController::attemptRotationToDeviceOrientation();
        }
    }
    else
    {
        orientInterface(NuvexToInterfaceOrientation(EngineGetRequestedOrientation()));
    }
    EngineClearOrientationRequest();
}

void NuvexAppControllerViewHandling::orientInterface(int64_t orientation)
{
    if (GetNuvexShellState().applicationReady)
        EngineFinishRendering();
    KeyboardDelegate::StartReorientation();
    CATransactionBegin();

    const int64_t oldOrientation = m_CurOrientation;
    interfaceWillChangeOrientationTo(orientation);
    transitionToViewController(createRootViewControllerForOrientation(orientation));
    interfaceDidChangeOrientationFrom(oldOrientation);

    UIApplicationSetStatusBarOrientation(static_cast<int32_t>(orientation));
    CATransactionCommit();
    KeyboardDelegate::FinishReorientation();
}

void NuvexForceOrientationRefresh()
{
    if (NuvexAppControllerViewHandling* controller = GetNuvexAppControllerViewHandling())
        controller->forceAutorotatingControllerToRefreshEnabledOrientationsIfNeeded();
}

void NuvexNotifyHideHomeButtonChange()
{
    if (NuvexAppControllerViewHandling* controller = GetNuvexAppControllerViewHandling())
        controller->notifyHideHomeButtonChange();
}

void NuvexNotifyDeferSystemGesturesChange()
{
    if (NuvexAppControllerViewHandling* controller = GetNuvexAppControllerViewHandling())
        controller->notifyDeferSystemGesturesChange();
}

void InstallViewHandlingEngineHooks()
{
    SetForceOrientationRefreshHook(&NuvexForceOrientationRefresh);
}
