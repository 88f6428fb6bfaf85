#pragma once
// The application delegate: where the platform's lifecycle becomes engine
// calls. It starts the engine in two stages (without graphics at launch;
// graphics, the first scene and the display link on the first activation),
// pauses and resumes it around resign and activation, forwards
// notifications, push registration and opened URLs to the engine, the
// publisher SDK and observers, and cleans the engine up at termination.
//
// Its rendering half (NuvexAppController+Rendering.cpp) chooses the
// rendering API before any view exists, runs one engine frame per display
// link tick and answers the graphics device's callbacks; its view half
// (NuvexAppControllerViewHandling, Classes/UI) makes the window, the main
// view, the root controllers and the splash, shows the game view and
// follows the engine's orientation requests.
//
// UIApplicationMain makes the one controller by its class name,
// "NuvexAppController" (NuvexRegisterAppControllerClass registers it).
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"

class CADisplayLink;
class DisplayConnection;
class NSData;
class NSError;
class NSMutableDictionary;
class NSString;
class RenderPluginDelegate;
class UILocalNotification;
class UIViewController;
struct UIView;
class UIWindow;

// The statistics record the graphics device hands to the present callback
// (the shell does not read it).
struct NuvexFrameStats
{
    uint64_t counters[9];
    int32_t ints0[2];
    uint64_t value0;
    int32_t ints1[3];
    uint64_t value1;
    int32_t ints2[8];
};

// The process-wide shell state (NuvexShellState, GetNuvexShellState) lives
// with the view half, which reads it.

// The interface orientations of a window with no root controller: all four.
inline constexpr uint64_t kNuvexAllInterfaceOrientations = 30;

// Rendering APIs (NuvexSelectedRenderingAPI).
inline constexpr int32_t kNuvexApiNone = 0;
inline constexpr int32_t kNuvexApiOpenGLES2 = 2;
inline constexpr int32_t kNuvexApiOpenGLES3 = 3;
inline constexpr int32_t kNuvexApiMetal = 4;

class NuvexAppController : public UIApplicationDelegate, public NuvexAppControllerViewHandling, public QMSDKDelegate
{
public:
    // `init`: becomes the process-wide controller. A subclass whose class
    // (by `className`) still answers an old hook fails the assertion.
    NuvexAppController();

    // ---- The lifecycle (UIApplicationDelegate).
    bool applicationWillFinishLaunchingWithOptions(UIApplication* application, NSMutableDictionary* options) override;
    bool applicationDidFinishLaunchingWithOptions(UIApplication* application, NSMutableDictionary* options) override;
    void applicationDidBecomeActive(UIApplication* application) override;
    void applicationWillResignActive(UIApplication* application) override;
    void applicationDidEnterBackground(UIApplication* application) override;
    void applicationWillEnterForeground(UIApplication* application) override;
    void applicationDidReceiveMemoryWarning(UIApplication* application) override;
    void applicationWillTerminate(UIApplication* application) override;

    // ---- Orientation of the window.
    uint64_t supportedInterfaceOrientationsForWindow(UIApplication* application, UIWindow* window);
    void willChangeStatusBarOrientation(UIApplication* application, int64_t orientation, double duration);

    // ---- Notifications, push registration and URLs.
    void didReceiveLocalNotification(UIApplication* application, UILocalNotification* notification);
    void didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload);
    // The handler (may be empty) gets the fetch result 1 (new data).
    void didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload,
                                      const std::function<void(int64_t)>& completionHandler);
    void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication* application, NSData* token);
    void didFailToRegisterForRemoteNotificationsWithError(UIApplication* application, NSError* error);
    // Null texts and annotation are absent; answers YES.
    bool openURL(UIApplication* application, NSString* url, NSString* sourceApplication, NSObject* annotation);
    // The push messaging client's new registration token.
    void didReceivePushRegistrationToken(NSString* token);
    void registerRemoteNotfications(UIApplication* application);

    // ---- The publisher SDK's callbacks (QMSDKDelegate): each writes its
    // SDK log line and, all but `didNotConnectedNetwork`, queues a
    // send-message of its name (without the colon) and its argument's text
    // to the game object "QMListener", which hears it at the next drain
    // (NuvexAppController+QMSDKDelegate.cpp).
    void didFinishedLogin() override;
    void didFailedLogin(int32_t code) override;
    void didFinishedLoginForLink() override;
    void didFinishedShowLogo() override;
    void didAgreedTerms() override;
    void didAgreedTermsAndNightPush() override;
    void didFinishedLogout() override;
    void didFailedLogout() override;
    void didNotConnectedNetwork() override;
    void didReceivePushUrl(const std::string& url) override;
    void didFinishedBilling(int32_t result) override;
    void didFinishedGetAccountLinkStatus() override;
    void didReceivedBannerLink(const std::string& link) override;
    void didFinishedBanner(const std::string& location) override;
    void didFinishedAgreedPush() override;
    void didFinishedGetAllProducts(const std::string& products) override;

    // ---- The start on the first activation (a zero-delay perform).
    void startNuvex(UIApplication* application);

    // ---- Hooks for subclasses.
    virtual const char* className() const { return "NuvexAppController"; }
    virtual void preStartNuvex() {}
    virtual void shouldAttachRenderDelegate() {}

    // ---- The view half's frame hooks.
    void runFrame() override;
    RenderPluginDelegate* renderDelegate() const override { return m_RenderDelegate; }

    // ---- Rendering (NuvexAppController+Rendering.cpp).
    void selectRenderingAPI();
    // The selected API; asserts when none was selected.
    int32_t renderingAPI() const;
    void createDisplayLink();
    void destroyDisplayLink();
    void repaintDisplayLink();
    void repaint() override;
    void processTouchEvents();
    void callbackGfxInited();
    void callbackPresent(const NuvexFrameStats* stats);
    void callbackFramerateChange(int32_t frameRate);

    // ---- Properties.
    bool paused() const;
    void setPaused(bool paused);
    // (window, nuvexView, rootView, rootViewController and
    // interfaceOrientation are the view half's.)
    void setWindow(UIWindow*) {}  // the platform's setter does nothing
    CADisplayLink* nuvexDisplayLink() const { return m_DisplayLink; }
    DisplayConnection* mainDisplay() const { return m_MainDisplay; }
    void setRenderDelegate(RenderPluginDelegate* delegate) { m_RenderDelegate = delegate; }
    const std::function<void()>& quitHandler() const { return m_QuitHandler; }
    void setQuitHandler(std::function<void()> handler) { m_QuitHandler = std::move(handler); }
    UIView* snapshotView() const { return m_SnapshotView.get(); }

    // Queues the removal of the snapshot view (when there is one).
    void removeSnapshotView();
    // The engine is being cleaned up for good: the display link, window,
    // views and controllers go with its displays (the engine's allocators
    // they came from go next).
    void releaseViews();

protected:
    ~NuvexAppController() override;

    CADisplayLink* m_DisplayLink = nullptr;
    std::unique_ptr<UIView> m_SnapshotView;
    DisplayConnection* m_MainDisplay = nullptr;
    RenderPluginDelegate* m_RenderDelegate = nullptr;
    std::function<void()> m_QuitHandler;
};

// Registers "NuvexAppController" with the class runtime ("new" makes one);
// the process entry does it before UIApplicationMain.
void NuvexRegisterAppControllerClass();

// ---- C entry points of the shell.
// The process-wide controller (null before one exists).
NuvexAppController* GetAppController();
UIViewController* NuvexGetRootViewController();
UIView* NuvexGetMainView();
// (NuvexGetContentOrientation is the sensors' seam: Sensors/iPhone_Sensors.h.)
// No further frames render; the quit handler runs when one is set, else
// the process exits with status 0 (through the engine's exit seam).
void NuvexRequestQuit();
void NuvexDestroyDisplayLink();
// Posts `name` with the controller as object and `payload` as user info.
void NuvexPostAppNotification(const char* name, const void* payload);
// Fills the engine's calls into the shell (quit, display link, graphics
// ready, present, frame rate, sensors, displays) and gives the sensors the
// main view's content orientation (NuvexGetContentOrientation).
void NuvexInstallEngineShellCalls();

// Rendering entry points (NuvexAppController+Rendering.cpp).
int32_t NuvexSelectedRenderingAPI();
void NuvexOnGraphicsInitialized();
void NuvexOnPresent(const NuvexFrameStats* stats);
void NuvexOnFrameRateChanged(int32_t frameRate);
void NuvexInitMainDisplayRendering();
void* NuvexGetMetalBundle();
void* NuvexGetMetalDevice();
void* NuvexGetMainCommandQueue();
void* NuvexGetDrawableCommandQueue();
class EAGLContext;
EAGLContext* NuvexGetSelectionGLContext();
struct RenderSurfaceBase;
RenderSurfaceBase* NuvexGetMainColorBuffer();
RenderSurfaceBase* NuvexGetMainDepthBuffer();
void NuvexEndFrameRendering();
void NuvexSetMainBackBuffers();
// One engine frame (input, then the player loop) with the main surface's
// context current.
void NuvexRunFrame();
// Frames run by NuvexRunFrame in this process (the player's closing line).
int64_t NuvexFramesRun();
// The engine's part of a frame (EngineProcessInput, then EnginePlayerLoop);
// tests replace it (null: the engine's). Answers the previous one.
using NuvexEngineFrameFunction = void (*)();
NuvexEngineFrameFunction SetNuvexEngineFrameFunction(NuvexEngineFrameFunction frame);

// `+[NuvexRenderingView InitializeForAPI:]` and its `layerClass`: null
// before the call, else "CAEAGLLayer" (2, 3) or "CAMetalLayer" when the
// QuartzCore bundle has that class.
void NuvexRenderingViewInitializeForAPI(int32_t api);
const char* NuvexRenderingViewLayerClass();

// How the rendering API's candidates are tried; tests replace them. The
// defaults load the system Metal framework bundle (absent on this host) and
// make an OpenGL ES context over EGL.
struct NuvexRenderingApiProbes
{
    // A loaded bundle, or null.
    void* (*loadMetalBundle)() = nullptr;
    void (*unloadMetalBundle)(void* bundle) = nullptr;
    // MTLCreateSystemDefaultDevice through dlsym; null for no device.
    void* (*createMetalDevice)() = nullptr;
    // A context of API 2 or 3 (+1), or null.
    EAGLContext* (*createGLContext)(int32_t api) = nullptr;
    // The candidates in order, at most `maxCount` (EngineGetRenderingAPIs).
    int32_t (*renderingAPIs)(int32_t maxCount, int32_t* apis) = nullptr;
};
NuvexRenderingApiProbes SetNuvexRenderingApiProbes(const NuvexRenderingApiProbes& probes);

// Back to a new process: the shell state, the selected API and its objects,
// the frame count and function, the probes. Tests only (the controller
// itself is released by its owner).
void ResetNuvexShellForTests();
