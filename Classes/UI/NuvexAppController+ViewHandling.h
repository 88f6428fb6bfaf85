#pragma once
// The application delegate's view handling: the window, the rendering view,
// the root view controllers chosen by the engine's orientation settings
// (slot 0 the autorotating one, slots 1-4 one per fixed orientation, made on
// first use and kept), the launch UI and the switch to the game's UI, and
// the orientation changes the engine requests.
//
// NuvexAppControllerViewHandling is the delegate's view-handling half; the
// application delegate (NuvexAppController) derives from it, fills the
// window and view at launch and supplies the frame hooks (repaint, runFrame)
// and its render-plugin delegate. Until it does, the hooks do nothing.
//
// The process-wide shell state (NuvexShellState) lives here because the
// views read it; the delegate's lifecycle sets most of it.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

struct UIView;
struct UIWindow;
class NuvexView;
class UIViewController;
class RenderPluginDelegate;

// Process-wide shell flags, main thread only.
struct NuvexShellState
{
    bool graphicsInitialized = false;  // set when the graphics device is up
    bool applicationReady = false;     // set by showGameUI
    bool pausedBeforeResign = false;
    bool skipPresent = false;  // around frames that must not be presented
    bool resignedActive = false;
    bool startScheduled = false;
    uint32_t statusBarOrientationBits = 0;
};
NuvexShellState& GetNuvexShellState();

class NuvexAppControllerViewHandling
{
public:
    // Becomes the process-wide controller (GetNuvexAppControllerViewHandling)
    // until it goes.
    NuvexAppControllerViewHandling();
    virtual ~NuvexAppControllerViewHandling();
    NuvexAppControllerViewHandling(const NuvexAppControllerViewHandling&) = delete;
    NuvexAppControllerViewHandling& operator=(const NuvexAppControllerViewHandling&) = delete;

    // ---- The delegate's frame hooks; nothing until it supplies them.
    // A presented frame.
    virtual void repaint() {}
    // One engine frame (NuvexRunFrame).
    virtual void runFrame() {}
    virtual RenderPluginDelegate* renderDelegate() const { return nullptr; }

    // ---- Hooks for subclasses.
    // The main rendering view (initFromMainScreen).
    virtual std::unique_ptr<NuvexView> createNuvexView();
    virtual UIViewController* createNuvexViewControllerDefault();
    // 1 portrait-only, 2 upside-down-only, 3 landscape-right-only, 4
    // landscape-left-only; anything else fails the assertion "bad
    // UIInterfaceOrientation provided" and gives null. The caller owns it.
    virtual UIViewController* createNuvexViewControllerForOrientation(int64_t orientation);
    // The main view gets the main screen's scale and flexible width and
    // height, and becomes the root view and the controller's view.
    virtual void willStartWithViewController(UIViewController* controller);
    virtual void willTransitionToViewController(UIViewController* /*toController*/, UIViewController* /*fromController*/) {}
    // A view standing for the root view's last frame while inactive (plain:
    // nothing is drawn on this host). The caller owns it.
    virtual std::unique_ptr<UIView> createSnapshotView();
    // Launch: the root controller, the window shown, the splash screen and
    // the loading indicator.
    virtual void createUI();
    // The engine started: the splash goes, the game's view is shown and the
    // first frame rendered.
    virtual void showGameUI();

    UIViewController* createRootViewController();
    // 0 fails the assertion "Bad UIInterfaceOrientation provided".
    UIViewController* createRootViewControllerForOrientation(int64_t orientation);
    UIViewController* createSecondaryAutorotatingViewController();
    UIViewController* topMostController();
    void transitionToViewController(UIViewController* controller);
    void updateAppOrientation(int64_t orientation);
    void interfaceWillChangeOrientationTo(int64_t toOrientation);
    void interfaceDidChangeOrientationFrom(int64_t fromOrientation);
    void executeForEveryViewController(const std::function<void(UIViewController*)>& block);
    void notifyHideHomeButtonChange();
    void notifyDeferSystemGesturesChange();
    void forceAutorotatingControllerToRefreshEnabledOrientationsIfNeeded();
    // Every frame: applies the orientation the engine requested.
    void checkOrientationRequest();
    void orientInterface(int64_t orientation);
    void orientNuvex(int64_t orientation) { orientInterface(orientation); }

    UIWindow* window() const { return m_Window.get(); }
    NuvexView* nuvexView() const { return m_NuvexView.get(); }
    UIView* rootView() const { return m_RootView; }
    UIViewController* rootViewController() const { return m_RootController; }
    int64_t interfaceOrientation() const { return m_CurOrientation; }

    // Launch's window and view (the delegate's steps 6 and 7): a window with
    // the main screen's bounds, and createNuvexView's view.
    void createWindowAndView();

protected:
    std::unique_ptr<UIWindow> m_Window;
    std::unique_ptr<NuvexView> m_NuvexView;
    UIView* m_RootView = nullptr;
    UIViewController* m_RootController = nullptr;
    std::unique_ptr<UIViewController> m_ViewControllerForOrientation[5];
    int64_t m_CurOrientation = 0;
    std::unique_ptr<UIViewController> m_SecondaryAutorotatingViewController;
};

// The process-wide controller, or null.
NuvexAppControllerViewHandling* GetNuvexAppControllerViewHandling();

// The engine's screen code calls these (the first through the screen
// manager's orientation-refresh hook, installed by
// InstallViewHandlingEngineHooks).
void NuvexForceOrientationRefresh();
void NuvexNotifyHideHomeButtonChange();
void NuvexNotifyDeferSystemGesturesChange();
void InstallViewHandlingEngineHooks();

// Every flag back to a new process's. Tests only.
void ResetNuvexShellStateForTests();
