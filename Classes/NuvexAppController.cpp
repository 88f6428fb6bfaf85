#include "Classes/NuvexAppController.h"
#include <cstdio>
#include <string>
#include "Classes/Display/DisplayManager.h"
#include "Classes/FullScreenMovie.h"
#include "Classes/PlayerServices.h"
#include "Classes/Sensors/iPhone_Sensors.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/NuvexView.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "Platform/Host/iOS/HostNotifications.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "PlatformDependent/iPhonePlayer/ApplicationPlayerBindings.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/iPhoneNotifications.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/ProcessExit.h"

namespace
{
NuvexAppController* s_AppController = nullptr;

constexpr const char* kAppControllerLaunchLocalNotificationKey = "UIApplicationLaunchOptionsLocalNotificationKey";

void AppControllerPost(const char* name, const void* userInfo)
{
    NSNotification notification;
    notification.name = name;
    notification.object = s_AppController;
    notification.userInfo = userInfo;
    PostNotification(notification);
}

// The platform's description of a payload ("%@"): "{\n    key = value;\n}"
// for a dictionary, the text of a text, "(null)" for none.
std::string AppControllerDescribe(const NSObject* object)
{
    if (object == nullptr)
        return "(null)";
    if (const auto* text = dynamic_cast<const NSString*>(object))
        return text->UTF8String();
    if (const auto* number = dynamic_cast<const NSNumber*>(object))
        return std::to_string(number->longLongValue());
    if (const auto* dictionary = dynamic_cast<const NSMutableDictionary*>(object))
    {
        std::string text = "{\n";
        for (size_t i = 0; i < dictionary->count(); ++i)
            text += "    " + dictionary->keyAt(i) + " = " + AppControllerDescribe(dictionary->valueAt(i)) + ";\n";
        return text + "}";
    }
    return "<object>";
}

// The engine's clean-up releases the displays' buffers; the displays go
// with them, and the window and views they show, before the engine's
// allocators do.
void AppControllerDestroyDisplays()
{
    NuvexDestroyAllDisplayBuffers();
    DisplayManager::Destroy();
    if (s_AppController != nullptr)
        s_AppController->releaseViews();
}

// The main view's content orientation, for the motion sensors (portrait
// while there is no view yet).
int32_t AppControllerContentOrientation()
{
    const NuvexView* view = s_AppController != nullptr ? s_AppController->nuvexView() : nullptr;
    return view != nullptr ? view->contentOrientation() : 1;
}
} // namespace

NuvexAppController* GetAppController()
{
    return s_AppController;
}

NuvexAppController::NuvexAppController()
{
    s_AppController = this;
}

NuvexAppController::~NuvexAppController()
{
    destroyDisplayLink();
    m_SnapshotView.reset();
    // UIApplicationMain keeps its delegate for the process's life; a
    // controller released earlier (tests, a second run) must not be reached.
    if (s_AppController == this)
        s_AppController = nullptr;
}

bool NuvexAppController::applicationWillFinishLaunchingWithOptions(UIApplication*, NSMutableDictionary*)
{
    return true;
}

bool NuvexAppController::applicationDidFinishLaunchingWithOptions(UIApplication* application, NSMutableDictionary* options)
{
    // Subclasses built against the old hooks would silently lose them.
    static constexpr const char* kAppControllerDeprecatedHooks[][2] = {
        {"createNuvexViewImpl", "createNuvexViewImpl is deprecated and will not be called. Override createNuvexView"},
        {"createViewHierarchyImpl", "createViewHierarchyImpl is deprecated and will not be called. Override willStartWithViewController"},
        {"createViewHierarchy", "createViewHierarchy is deprecated and will not be implemented. Use createUI"},
    };
    for (const auto& hook : kAppControllerDeprecatedHooks)
        if (ClassInstancesRespondToSelector(className(), hook[0]))
            RaiseAssertionFailure(hook[1]);

    std::puts("-> applicationDidFinishLaunching()");
    std::fflush(stdout);
    if (options != nullptr)
        if (auto* notification = dynamic_cast<UILocalNotification*>(options->objectForKey(kAppControllerLaunchLocalNotificationKey)))
            EngineQueueLocalNotification(notification);
    UIScreenState& device = GetMainScreenState();
    if (!device.generatingOrientationNotifications)
        device.generatingOrientationNotifications = true;

    {
        // An engine string: gone before the engine's clean-up.
        const core::string bundle = GetPlatformShell().GetApplicationContentsPath();
        EngineInitNoGraphics(bundle.c_str());
    }
    selectRenderingAPI();
    NuvexRenderingViewInitializeForAPI(renderingAPI());

    createWindowAndView();

    DisplayManager::Initialize();
    m_MainDisplay = DisplayManager::Instance().mainDisplay();
    m_MainDisplay->createWithWindow(m_Window.get(), m_NuvexView.get());

    createUI();
    preStartNuvex();
    KeyboardDelegate::Initialize();
    InstallPlayerShellServices();
    // (The headless window has no gesture recognizers to stop delaying
    // touches.)
    GetQMSDK().didFinishLaunching(application, options);
    GetQMSDK().setDelegate(this);
    GetPushMessagingClient().configure();
    registerRemoteNotfications(application);
    return true;
}

void NuvexAppController::applicationDidBecomeActive(UIApplication* application)
{
    std::puts("-> applicationDidBecomeActive()");
    std::fflush(stdout);
    removeSnapshotView();
    NuvexShellState& state = GetNuvexShellState();
    if (state.applicationReady)
    {
        // Resume only what the shell itself paused on resign.
        if (EngineIsPaused() && !state.pausedBeforeResign)
        {
            EngineWillResume();
            NuvexPause(0);
        }
        if (state.pausedBeforeResign && IsFullScreenMoviePlaying())
            ResumeFullScreenMovie();
        EngineSetPlayerFocus(1);
    }
    else if (!state.startScheduled)
    {
        state.startScheduled = true;
        PerformAfterDelay(this, 0.0, [this, application] { startNuvex(application); });
    }
    state.resignedActive = false;
}

void NuvexAppController::startNuvex(UIApplication*)
{
    if (GetNuvexShellState().applicationReady)
        RaiseAssertionFailure("[NuvexAppController startNuvex:] called after Nuvex has been initialized");
    EngineInitGraphics();
    DisplayManager::Instance().updateDisplayListCacheInNuvex();
    EngineLoadApplication();
    showGameUI();
    createDisplayLink();
    EngineSetPlayerFocus(1);
}

void NuvexAppController::applicationWillResignActive(UIApplication*)
{
    std::puts("-> applicationWillResignActive()");
    std::fflush(stdout);
    NuvexShellState& state = GetNuvexShellState();
    if (state.applicationReady)
    {
        EngineSetPlayerFocus(0);
        state.pausedBeforeResign = EngineIsPaused();
        const int32_t behavior = EngineAppBackgroundBehavior();
        if (!state.pausedBeforeResign && (behavior == 0 || behavior == 1))
        {
            EngineWillPause();
            repaint();
            NuvexPause(1);
            // The snapshot is taken one turn later, once the last frame is
            // on screen, and only if the application is still inactive.
            QueueMainBlock([this] {
                if (!GetNuvexShellState().resignedActive || m_SnapshotView != nullptr || m_RootView == nullptr)
                    return;
                m_SnapshotView = createSnapshotView();
                if (m_SnapshotView != nullptr)
                    m_RootView->addSubview(m_SnapshotView.get());
            });
        }
    }
    state.resignedActive = true;
}

void NuvexAppController::removeSnapshotView()
{
    QueueMainBlock([this] {
        if (m_SnapshotView == nullptr)
            return;
        m_SnapshotView->removeFromSuperview();
        m_SnapshotView.reset();
    });
}

void NuvexAppController::releaseViews()
{
    destroyDisplayLink();
    m_MainDisplay = nullptr;
    m_SnapshotView.reset();
    // The window borrows the controllers and views: it goes first.
    m_Window.reset();
    m_RootController = nullptr;
    m_RootView = nullptr;
    m_SecondaryAutorotatingViewController.reset();
    for (std::unique_ptr<UIViewController>& controller : m_ViewControllerForOrientation)
        controller.reset();
    m_NuvexView.reset();
}

void NuvexAppController::applicationDidEnterBackground(UIApplication*)
{
    std::puts("-> applicationDidEnterBackground()");
    std::fflush(stdout);
}

void NuvexAppController::applicationWillEnterForeground(UIApplication*)
{
    std::puts("-> applicationWillEnterForeground()");
    std::fflush(stdout);
    if (GetNuvexShellState().applicationReady && m_NuvexView != nullptr)
        m_NuvexView->recreateRenderingSurfaceIfNeeded();
}

void NuvexAppController::applicationDidReceiveMemoryWarning(UIApplication*)
{
    std::puts("WARNING -> applicationDidReceiveMemoryWarning()");
    std::fflush(stdout);
    EngineLowMemory();
}

void NuvexAppController::applicationWillTerminate(UIApplication*)
{
    std::puts("-> applicationWillTerminate()");
    std::fflush(stdout);
    EngineCleanup();
    SensorsStop();
    RemovePlayerShellServices();
}

uint64_t NuvexAppController::supportedInterfaceOrientationsForWindow(UIApplication*, UIWindow* window)
{
    UIViewController* root = window != nullptr ? window->rootViewController() : nullptr;
    if (root == nullptr)
        return kNuvexAllInterfaceOrientations;
    return root->supportedInterfaceOrientations() | GetNuvexShellState().statusBarOrientationBits;
}

void NuvexAppController::willChangeStatusBarOrientation(UIApplication*, int64_t orientation, double)
{
    GetNuvexShellState().statusBarOrientationBits = orientation >= 0 && orientation < 32 ? uint32_t{1} << orientation : 0;
}

void NuvexAppController::didReceiveLocalNotification(UIApplication* application, UILocalNotification* notification)
{
    AppControllerPost("kNuvexDidReceiveLocalNotification", notification);
    EngineQueueLocalNotification(notification);
    GetQMSDK().didReceiveLocalNotification(application, notification);
}

void NuvexAppController::didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload)
{
    AppControllerPost("kNuvexDidReceiveRemoteNotification", payload);
    EngineQueueRemoteNotification(payload);
    GetQMSDK().didReceiveRemoteNotification(application, payload);
    if (payload != nullptr)
    {
        if (auto* messageId = dynamic_cast<NSString*>(payload->objectForKey("gcm.message_id")))
            QMLog::pushLog("[didReceiveRemoteNotification] Message ID: %@", {messageId->UTF8String()});
    }
    QMLog::pushLog("[didReceiveRemoteNotification] %@", {AppControllerDescribe(payload)});
}

void NuvexAppController::didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload,
                                                      const std::function<void(int64_t)>& completionHandler)
{
    AppControllerPost("kNuvexDidReceiveRemoteNotification", payload);
    EngineQueueRemoteNotification(payload);
    if (completionHandler)
        completionHandler(1);
    GetQMSDK().didReceiveRemoteNotification(application, payload);
}

void NuvexAppController::didRegisterForRemoteNotificationsWithDeviceToken(UIApplication* application, NSData* token)
{
    AppControllerPost("kNuvexDidRegisterForRemoteNotificationsWithDeviceToken", token);
    EngineSetRemoteDeviceToken(token);
    GetQMSDK().didRegisterForRemoteNotificationsWithDeviceToken(application, token);
    GetPushMessagingClient().setAPNSToken(token);
    if (QMUser* user = GetQMSDK().getUser())
        user->setPushToken(GetPushMessagingClient().registrationToken());
}

void NuvexAppController::didFailToRegisterForRemoteNotificationsWithError(UIApplication*, NSError* error)
{
    AppControllerPost("kNuvexDidFailToRegisterForRemoteNotificationsWithError", error);
    EngineSetRemoteRegistrationError(error);
    std::printf("\nFailed to register for remote notifications:\n%s\n\n", error != nullptr ? error->localizedDescription().c_str() : "(null)");
    std::fflush(stdout);
}

bool NuvexAppController::openURL(UIApplication* application, NSString* url, NSString* sourceApplication, NSObject* annotation)
{
    NSRef<NSMutableDictionary> info(NSMutableDictionary::dictionary());
    if (url != nullptr)
        info->setObject(url, "url");
    if (sourceApplication != nullptr)
        info->setObject(sourceApplication, "sourceApplication");
    if (annotation != nullptr)
        info->setObject(annotation, "annotation");
    AppControllerPost("kNuvexOnOpenURL", info.Get());
    GetQMSDK().setDelegate(this);
    GetQMSDK().openURL(application, url, sourceApplication, annotation);
    return true;
}

void NuvexAppController::didReceivePushRegistrationToken(NSString* token)
{
    if (QMUser* user = GetQMSDK().getUser())
        user->setPushToken(token != nullptr ? token->UTF8String() : std::string());
}

void NuvexAppController::registerRemoteNotfications(UIApplication*)
{
    GetPushMessagingClient().setDelegate(this);
}

bool NuvexAppController::paused() const
{
    return EngineIsPaused();
}

void NuvexAppController::setPaused(bool pause)
{
    NuvexPause(pause ? 1 : 0);
}

void NuvexRegisterAppControllerClass()
{
    RegisterClass("NuvexAppController", {{"new", [](NSObject*, NSObject*) -> NSObject* { return new NuvexAppController(); }}});
}

UIViewController* NuvexGetRootViewController()
{
    return s_AppController != nullptr ? s_AppController->rootViewController() : nullptr;
}

UIView* NuvexGetMainView()
{
    return s_AppController != nullptr ? s_AppController->nuvexView() : nullptr;
}

void NuvexRequestQuit()
{
    GetNuvexShellState().resignedActive = true;
    if (s_AppController != nullptr && s_AppController->quitHandler())
        s_AppController->quitHandler()();
    else
        ExitEngineProcess(GetApplicationQuitExitCode());
}

void NuvexDestroyDisplayLink()
{
    if (s_AppController != nullptr)
        s_AppController->destroyDisplayLink();
}

void NuvexPostAppNotification(const char* name, const void* payload)
{
    AppControllerPost(name, payload);
}

void NuvexInstallEngineShellCalls()
{
    EngineShellCalls shell;
    shell.requestQuit = &NuvexRequestQuit;
    shell.destroyDisplayLink = &NuvexDestroyDisplayLink;
    shell.graphicsInitialized = &NuvexOnGraphicsInitialized;
    shell.present = [](const void* stats) { NuvexOnPresent(static_cast<const NuvexFrameStats*>(stats)); };
    shell.frameRateChanged = &NuvexOnFrameRateChanged;
    shell.selectedRenderingAPI = &NuvexSelectedRenderingAPI;
    shell.sensorsStart = &SensorsStart;
    shell.sensorsUpdateMotion = &SensorsUpdateMotion;
    shell.sensorsUpdateAccelerometer = &SensorsUpdateAccelerometer;
    shell.sensorsIsGyroAvailable = &SensorsIsGyroAvailable;
    SetEngineShellCalls(shell);
    // The display manager answers the display sizes and buffers.
    InstallDisplayManagerEngineCalls();
    EngineShellCalls withDisplays = GetEngineShellCalls();
    withDisplays.destroyAllDisplayBuffers = &AppControllerDestroyDisplays;
    SetEngineShellCalls(withDisplays);
    SetContentOrientationProvider(&AppControllerContentOrientation);
}
