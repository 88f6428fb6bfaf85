#pragma once
// QMSDKBridge: the game's only door to the publisher's platform SDK. A
// static API: one operation per native bridge function (texts go as UTF-8
// blocks made for the call and freed after it; a returned text block is
// copied and freed), each writing its diagnostic line to the SDK log, and
// the game's flow on top: start-up, sign-in with per-request callbacks,
// account linking, sign-out with the wait indicator, the agreement screen
// with today's date, the user read into a new SdkUser, and the default
// callbacks the SDK's outcomes reach through "QMListener".
//
// PushLog and ShowBanner live here with the game's spine (the banner
// sequence calls them); they reach the natives the SDK bridge installs when
// it is linked. The other operations stand on the SDK bridge, the UI seam,
// the scene loader and the user object, so they are defined with the
// bridge (Platform/PublisherSdk/Bridge/QMSDKBridgeFlow.cpp).
//
// Main thread only; the static state needs no lock.
#include <cstdint>
#include <ctime>
#include "Game/Core/GameScriptClass.h"

class ScriptingSystemAction;

namespace Game
{
class SdkUser;

class QMSDKBridge : public ScriptingObject
{
public:
    // ---- Flow state (process-wide).
    // Provider of the sign-in under way or last started; -1 none.
    static int32_t currentPlatformType;
    static ScriptingSystemAction* loginSucceededCallback;
    static ScriptingSystemAction* loginFailedCallback;
    static ScriptingSystemAction* linkFinishedCallback;
    // True from start-up until the first banner after a sign-in has ended.
    static bool awaitingLoginBanner;

    // Texts of the flow the tests and the game's screens share.
    static constexpr const char* kLoginBannerLocation = "login";
    static constexpr const char* kMainBannerLocation = "main";
    static constexpr const char* kNetworkFailureCode = "-1002";
    static constexpr const char* kUsageLogKey = "nuvex-baseball";
    // The "auto" sign-in: the provider used last.
    static constexpr int32_t kAutoPlatformType = 10000;

    // ---- Game-facing flow.
    static void Initialize();
    static void InitSDK();
    static int32_t Login(int32_t platformType, ScriptingSystemAction* succeeded, ScriptingSystemAction* failed);
    static void LoginForLink(int32_t platformType, bool checkLinked, ScriptingSystemAction* finished);
    static void LogoutWithIndicator();
    static void ResetLoginState();
    static void ShowAgreement();
    // A new user per call; null when the SDK has no user text or the text
    // is not a JSON object.
    static SdkUser* GetUser();
    static void RegisterDefaultCallbacks();

    // ---- Default callbacks (slots of QMSDKListener) and popup answers.
    static void OnLoginFinished();
    static void OnLinkFinished();
    static void OnLoginFailed(ScriptingObject* code);
    static void OnLogoutFinished();
    static void OnLogoutFailed();
    static void OnBillingFinished(ScriptingObject* result);
    static void OnLinkStatusFinished();
    static void OnBannerFinished(ScriptingObject* name);
    static void OnSwitchAccountAnswer(int32_t answer);
    static void OnContinueLinkAnswer(int32_t answer);
    static void OnLogoutNoticeAnswer(int32_t answer);

    // ---- Platform operations (one native function each).
    static void SetGameRootViewController();
    static ScriptingStringPtr GetServiceMode();
    static void SetServiceMode(int32_t mode);
    static int32_t NativeLogin(int32_t platformType);
    static int32_t NativeLoginForLink(int32_t platformType, bool checkLinked);
    static void ShowLoginPopup();
    static void RestoreLogin();
    static void ShowLogoPopup(bool fixedRotation);
    static bool Logout();
    static void SendLocalPush(int32_t delaySeconds, ScriptingStringPtr message);
    static void SendLocalPushWithSound(int32_t delaySeconds, ScriptingStringPtr message, ScriptingStringPtr soundName);
    static void PurchaseItem(ScriptingStringPtr productId);
    static void SetScreenOrientation(int32_t orientation);
    static void ShowLogViewer();
    static void ShowAccountInfo();
    static void ClearAllCacheData();
    static void ShowAlert(ScriptingStringPtr text);
    static void LinkAccount();
    static void GetAccountLinkStatus();
    static void ShowAgreementView(ScriptingStringPtr message);
    static void ShowBannerTestPopup();
    static void ShowSupportView();
    static void AgreePushNotification(bool agreed);
    static void AgreeNightPushNotification(bool agreed);
    static int32_t ForceAbort();

    // Writes a line into the SDK's log.
    static void PushLog(ScriptingStringPtr text);
    // Shows the promotion banner of the location name.
    static void ShowBanner(ScriptingStringPtr locationName);
};

enum class QMSDKBridgeCall
{
    PushLog,
    ShowBanner
};

// Test seam: called with every PushLog and ShowBanner when installed; null
// (the default) leaves only the natives.
using QMSDKBridgeObserver = void (*)(QMSDKBridgeCall call, ScriptingStringPtr text);
void SetQMSDKBridgeObserver(QMSDKBridgeObserver observer);

// The natives of PushLog and ShowBanner (each may be null); the SDK bridge
// installs iosPushLog and iosShowBanner wherever it is linked.
struct QMSDKBridgeLogNatives
{
    void (*pushLog)(const char* text);
    void (*showBanner)(const char* locationName);
};
// Copies the table; null removes the natives.
void SetQMSDKBridgeLogNatives(const QMSDKBridgeLogNatives* natives);
bool HasQMSDKBridgeLogNatives();

// The local date and time ShowAgreement writes; null restores the system
// clock.
using QMSDKBridgeClock = std::tm (*)();
void SetQMSDKBridgeClock(QMSDKBridgeClock clock);
std::tm QMSDKBridgeNow();

// A UTF-8 block of the text for one native call (null for null); the
// caller frees it with free().
char* QMSDKBridgeMarshal(ScriptingStringPtr text);
}  // namespace Game
