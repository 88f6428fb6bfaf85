#pragma once
// The publisher SDK's native bridge: the plain C functions the game's
// scripts call. Each converts its arguments (a null text is the empty
// text; texts are copied, never kept) and calls one facade, utility, log,
// purchase or usage-logging method. Outcomes come back later through the
// SDK delegate; a text result is a malloc block the caller frees with
// free(), in every case. Main thread only.
//
// The SDK operations this build does not have yet (local notifications,
// purchases, the usage-logging client and the storyboard screens) are
// reached through QMSDKBridgeHooks; until their owners install them, each
// logs that it is unavailable and answers its failure (platform type -1,
// sign-out false, no screen). Sign-in, sign-out and the link status go
// through the same table: starting the SDK (`iosInitSDK`) installs the
// facade's own where the table has none, and with them the storyboard's
// screens, the sign-in choice and the usage-logging client.
#include <cstdint>
#include <functional>
#include <string>

class UIViewController;

extern "C"
{
void iosSetGameRootViewController();
void iosInitSDK(const char* gameKey, int32_t mode);
char* iosGetServiceMode();
void iosSetServiceMode(int32_t mode);
int32_t iosLogin(int32_t platformType);
int32_t iosLoginForLink(int32_t platformType, bool checkLinked);
void iosShowLoginPopup();
void iosRestoreLogin();
void iosShowLogoPopup(bool fixedRotation);
bool iosLogout();
void iosShowLogViewer();
void iosShowAccountInfo();
void iosClearAllCacheData();
void iosShowAlert(const char* text);
void iosSetScreenOrientation(int32_t orientation);
char* iosGetUser();
void iosSendLocalPush(int32_t delaySeconds, const char* message);
void iosSendLocalPushWithSound(int32_t delaySeconds, const char* message, const char* soundName);
void iosPurchaseItem(const char* productId);
void iosLinkAccountWithPrompt();
void iosGetAccountLinkStatus();
void iosShowBanner(const char* locationName);
void iosShowBannerTestPopup();
void iosPushLog(const char* text);
void iosShowSupportView();
void iosShowAgreementView(const char* message);
int32_t iosForceAbort();
void iosAgreePushNotification(bool agreed);
void iosAgreeNightPushNotification(bool agreed);
void sdkLogForLogin(const char* key);
void sdkLogForActive(const char* key);
void sdkLogForPlaytime(const char* key);
void sdkSetServiceMode(int32_t mode);
// Null for null; otherwise a malloc copy with its terminating zero.
char* MakeHeapStringCopy(const char* text);
}

// Where the bridge reaches what is not in the facade yet. An empty member
// uses the default (see the header comment).
struct QMSDKBridgeHooks
{
    std::function<int32_t(int32_t platformType)> login;
    std::function<int32_t(int32_t platformType, bool checkLinked)> loginForLink;
    std::function<void()> showLoginPopup;
    std::function<bool()> logout;
    std::function<void()> getAccountLinkStatus;
    // The delay in seconds; a null sound name is the system's default sound.
    std::function<void(double delay, const std::string& message, const std::string* soundName)> sendLocalPush;
    std::function<void(const std::string& productId)> purchaseItem;
    std::function<void(const std::string& key)> usageLogForLogin;
    std::function<void(const std::string& key)> usageLogForActive;
    std::function<void(const std::string& key)> usageLogForPlaytime;
    std::function<void(int32_t mode)> usageSetServiceMode;
    // A controller of the storyboard "Views" by identifier; null: none.
    std::function<UIViewController*(const std::string& identifier)> instantiateScreen;
    // The application's root view controller; the default is the key
    // window's root (the application controller's), null before it exists.
    std::function<UIViewController*()> rootViewController;
};

// The installed hooks are copied; SetQMSDKBridgeHooks(QMSDKBridgeHooks())
// restores the defaults.
void SetQMSDKBridgeHooks(const QMSDKBridgeHooks& hooks);
// Fills the empty sign-in members (login, loginForLink, logout,
// getAccountLinkStatus) with the facade's `Login:`,
// `LoginForLink:checkLinked:`, `Logout` and `GetAccountLinkStatus`.
void InstallQMSDKBridgeSignIn();
// Fills the empty screen members (instantiateScreen, showLoginPopup) with
// the SDK's storyboard "Views" and the facade's `ShowLoginPopup`.
void InstallQMSDKBridgeScreens();
// Fills the empty usage-log members with the usage-logging client
// (`SDKManager`).
void InstallQMSDKBridgeUsageLog();
