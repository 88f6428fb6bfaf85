#include "Classes/PlayerServices.h"
#include "Classes/NuvexAppController.h"
#include "Classes/Sensors/iPhone_Sensors.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Classes/UI/WebViewController.h"
#include "Modules/GameCenter/Public/GameCenterScriptingGlue.h"
#include "Platform/Host/iOS/HostAnalytics.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostWebPageLoader.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/Host/iOS/URLLoading/SecurityTrust.h"
#include "Platform/Host/iOS/URLLoading/WebViewPageLoading.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"
#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Shaders/ShaderPropertyNameID.h"
#include "Runtime/Transform/TransformJobs.h"

namespace
{
// Game Center screens come up over the root view controller; a platform
// controller that is no view controller here has nothing to show.
void PlayerServicesPresent(NSObject* viewController)
{
    UIViewController* root = NuvexGetRootViewController();
    if (auto* controller = dynamic_cast<UIViewController*>(viewController); controller != nullptr && root != nullptr)
        root->presentViewController(controller, true, {});
}

void PlayerServicesDismiss(NSObject* viewController)
{
    if (auto* controller = dynamic_cast<UIViewController*>(viewController))
        controller->dismissViewController(true, {});
}

void PlayerServicesFocus(bool focused)
{
    EngineSetPlayerFocus(focused ? 1 : 0);
}

// The authority the bundle's settings name, trusted beside the system's
// store; a relative path is the bundle folder's.
void PlayerServicesTrustNamedAuthority()
{
    std::string file;
    if (!NSBundleInfoString(kPlayerTrustedAuthorityKey, file) || file.empty())
        return;
    if (file[0] != '/')
        file = NSBundleMainBundlePath() + "/" + file;
    SetAddedTrustAnchorsFile(file);
}

bool PlayerServicesNotificationRecords()
{
    const NotificationRecordServices* installed = SetNotificationRecordServices(nullptr);
    SetNotificationRecordServices(installed);
    return installed != nullptr;
}
}  // namespace

void InstallPlayerShellServices()
{
    GameCenter::GameCenterShellHooks gameCenter;
    gameCenter.presentViewController = &PlayerServicesPresent;
    gameCenter.dismissViewController = &PlayerServicesDismiss;
    gameCenter.setPlayerFocus = &PlayerServicesFocus;
    GameCenter::SetGameCenterShellHooks(gameCenter);
    // The web page's Close button runs the player again.
    SetWebViewPlayerPauseFunction(&NuvexPause);
    InstallSensorsControllerHooks();
    InstallKeyboardShell();
    InstallViewHandlingEngineHooks();
    // The SDK's screens show their pages over the URL connection.
    InstallURLLoadingWebViewPageLoader();
    // The usage-analytics kit the game names the signed-in user to.
    HostAnalyticsInstallRecorder();
    PlayerServicesTrustNamedAuthority();
}

void RemovePlayerShellServices()
{
    SetForceOrientationRefreshHook(nullptr);
    RemoveKeyboardShell();
    SetClassicControllerHooks(ClassicControllerHooks());
    SetWebViewPlayerPauseFunction(nullptr);
    GameCenter::SetGameCenterShellHooks(GameCenter::GameCenterShellHooks());
    SetUIWebViewPageLoader(nullptr);
    HostAnalyticsRemoveRecorder();
    SetAddedTrustAnchorsFile("");
}

std::vector<PlayerServiceState> GetPlayerServiceStates()
{
    const PlayerLoopCallbackTable& loop = GetPlayerLoopCallbackTable();
    return {
        {"Game Center callbacks (PostLateUpdate/ExecuteGameCenterCallbacks)",
         loop.systemCallbacks[kPlayerLoopPostLateUpdateExecuteGameCenterCallbacks] == &GameCenter::ExecuteGameCenterCallbacks, true},
        {"Game Center script natives", RuntimeResolveInternalCall("NuvexEngine.SocialPlatforms.GameCenter.GameCenterPlatform::Authenticate") != nullptr,
         false},
        {"Game Center shell hooks", GameCenter::GetGameCenterShellHooks().presentViewController != nullptr, true},
        {"transform jobs on the job system", GetTransformJobServices().scheduleJobDepends != nullptr, true},
        {"shader property names", GetShaderPropertyNameLookup() != nullptr, true},
        {"notification records", PlayerServicesNotificationRecords(), true},
        {"web view pause", GetWebViewPlayerPauseFunction() != nullptr, true},
        {"game controllers of the classic input", GetClassicControllerHooks().getCount != nullptr, true},
        {"on-screen keyboard", GetKeyboardShell() != nullptr, true},
        {"orientation refresh", GetForceOrientationRefreshHook() != nullptr, true},
        {"quality level of the surfaces (QualitySettings)", GetEngineQualityLevelProvider() != nullptr, true},
        {"graphics settings query of graphics initialisation (GraphicsSettings)",
         GetEngineInitializationHooks().hasGraphicsSettings != nullptr, true},
        {"quality level re-applied after a scene load (QualitySettings::ApplySettings)",
         GetEngineInitializationHooks().applyQualitySettings != nullptr, true},
        {"web view pages over URL loading", HasUIWebViewPageLoader(), true},
        {"usage-analytics kit (recording stand-in)", HostAnalyticsRecorderInstalled(), true},
    };
}
