#include "Platform/PublisherSdk/Bridge/QMSDKNativeBridge.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "Game/Core/UsageLog.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/LogClient/SDKManager.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

namespace
{
QMSDKBridgeHooks g_NativeBridgeHooks;

// A text argument as the SDK takes it: a copy, null read as empty.
std::string NativeBridgeText(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

char* NativeBridgeHeapText(const std::string& text)
{
    return MakeHeapStringCopy(text.c_str());
}

void NativeBridgeUnavailable(const char* operation)
{
    QMLog::pushLog("[%@] not available in this build", {operation});
}

UIViewController* NativeBridgeRootViewController()
{
    if (g_NativeBridgeHooks.rootViewController)
        return g_NativeBridgeHooks.rootViewController();
    UIWindow* window = HostKeyWindow();
    return window != nullptr ? window->rootViewController() : nullptr;
}

UIViewController* NativeBridgeScreen(const char* identifier)
{
    UIViewController* screen = g_NativeBridgeHooks.instantiateScreen ? g_NativeBridgeHooks.instantiateScreen(identifier) : nullptr;
    if (screen == nullptr)
        QMLog::pushLog("[Views] no screen \"%@\" in this build", {identifier});
    return screen;
}

int32_t NativeBridgeLogin(int32_t platformType)
{
    if (g_NativeBridgeHooks.login)
        return g_NativeBridgeHooks.login(platformType);
    NativeBridgeUnavailable("Login");
    return kQMPlatformTypeNone;
}

int32_t NativeBridgeLoginForLink(int32_t platformType, bool checkLinked)
{
    if (g_NativeBridgeHooks.loginForLink)
        return g_NativeBridgeHooks.loginForLink(platformType, checkLinked);
    NativeBridgeUnavailable("LoginForLink");
    return kQMPlatformTypeNone;
}

void NativeBridgeUsageLog(const std::function<void(const std::string&)>& hook, const char* operation, const char* key)
{
    if (hook)
        hook(NativeBridgeText(key));
    else
        NativeBridgeUnavailable(operation);
}

// The cached service-mode text of a mode; null for a mode with none.
const char* NativeBridgeModeText(int32_t mode)
{
    switch (mode)
    {
    case kQMServiceModeReal: return "REAL";
    case kQMServiceModeBeta: return "BETA";
    case kQMServiceModeAlpha: return "ALPHA";
    default: return nullptr;
    }
}

// The game's usage-log calls reach the natives below wherever the bridge
// is linked.
struct NativeBridgeUsageLogInstaller
{
    NativeBridgeUsageLogInstaller()
    {
        const Game::UsageLogNatives natives = {&sdkLogForLogin, &sdkLogForActive, &sdkSetServiceMode};
        Game::SetUsageLogNatives(&natives);
    }
};
const NativeBridgeUsageLogInstaller g_NativeBridgeUsageLogInstaller;

// "%@(%@)" over a name and a user key, a missing key written as the
// platform writes nothing.
std::string NativeBridgeChoice(const std::string& name, const QMUser::Text& key)
{
    return name + "(" + key.value_or("(null)") + ")";
}
}  // namespace

void SetQMSDKBridgeHooks(const QMSDKBridgeHooks& hooks)
{
    g_NativeBridgeHooks = hooks;
}

void InstallQMSDKBridgeSignIn()
{
    QMSDKBridgeHooks& hooks = g_NativeBridgeHooks;
    if (!hooks.login)
        hooks.login = [](int32_t platformType) { return GetQMSDK().Login(platformType); };
    if (!hooks.loginForLink)
        hooks.loginForLink = [](int32_t platformType, bool checkLinked) { return GetQMSDK().LoginForLink(platformType, checkLinked); };
    if (!hooks.logout)
        hooks.logout = [] { return GetQMSDK().Logout(); };
    if (!hooks.getAccountLinkStatus)
        hooks.getAccountLinkStatus = [] { GetQMSDK().GetAccountLinkStatus(); };
}

void InstallQMSDKBridgeScreens()
{
    QMSDKBridgeHooks& hooks = g_NativeBridgeHooks;
    if (!hooks.instantiateScreen)
        hooks.instantiateScreen = [](const std::string& identifier) { return QMSDKInstantiateView(identifier); };
    if (!hooks.showLoginPopup)
        hooks.showLoginPopup = [] { GetQMSDK().ShowLoginPopup(); };
}

void InstallQMSDKBridgeUsageLog()
{
    QMSDKBridgeHooks& hooks = g_NativeBridgeHooks;
    if (!hooks.usageLogForLogin)
        hooks.usageLogForLogin = [](const std::string& key) { SDKManager::logForLogin(key); };
    if (!hooks.usageLogForActive)
        hooks.usageLogForActive = [](const std::string& key) { SDKManager::logForActive(key); };
    if (!hooks.usageLogForPlaytime)
        hooks.usageLogForPlaytime = [](const std::string& key) { SDKManager::logForPlaytime(key); };
    if (!hooks.usageSetServiceMode)
        hooks.usageSetServiceMode = [](int32_t mode) { SDKManager::setServiceMode(mode); };
}

extern "C"
{
char* MakeHeapStringCopy(const char* text)
{
    if (text == nullptr)
        return nullptr;
    const size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

void iosSetGameRootViewController()
{
    if (UIViewController* root = NativeBridgeRootViewController())
        GetQMSDK().setGameRootViewController(root);
}

void iosInitSDK(const char* gameKey, int32_t mode)
{
    // The delegate installed at launch stays.
    GetQMSDK().initSDK(NativeBridgeText(gameKey), mode, NativeBridgeRootViewController(), nullptr);
    InstallQMSDKBridgeSignIn();
    InstallQMSDKBridgeScreens();
    InstallQMSDKBridgeUsageLog();
}

char* iosGetServiceMode()
{
    std::string text;
    bool present = false;
    if (NSRef<NSObject> cached{QMUtil::getCacheData(kQMCacheServiceMode)})
        if (auto* cachedText = dynamic_cast<NSString*>(cached.Get()))
        {
            text = cachedText->UTF8String();
            present = true;
        }
    QMLog::pushLog("[iosGetServiceMode] serviceMode : %@", {present ? text : std::string("(null)")});
    return NativeBridgeHeapText(text.empty() ? std::string("alpha") : text);
}

void iosSetServiceMode(int32_t mode)
{
    GetQMSDK().setServiceMode(mode);
    if (const char* text = NativeBridgeModeText(mode))
        QMUtil::setCacheData(kQMCacheServiceMode, text);
}

int32_t iosLogin(int32_t platformType)
{
    return NativeBridgeLogin(platformType);
}

int32_t iosLoginForLink(int32_t platformType, bool checkLinked)
{
    return NativeBridgeLoginForLink(platformType, checkLinked);
}

void iosShowLoginPopup()
{
    if (g_NativeBridgeHooks.showLoginPopup)
        g_NativeBridgeHooks.showLoginPopup();
    else
        NativeBridgeUnavailable("ShowLoginPopup");
}

void iosRestoreLogin()
{
    GetQMSDK().RestoreLogin();
}

void iosShowLogoPopup(bool fixedRotation)
{
    GetQMSDK().ShowLogoPopup(fixedRotation);
}

bool iosLogout()
{
    if (g_NativeBridgeHooks.logout)
        return g_NativeBridgeHooks.logout();
    NativeBridgeUnavailable("Logout");
    return false;
}

void iosShowLogViewer()
{
    UIViewController* root = NativeBridgeRootViewController();
    UIViewController* screen = NativeBridgeScreen("LogViewer");
    if (root != nullptr && screen != nullptr)
        root->presentViewController(screen, true, nullptr);
}

void iosShowAccountInfo()
{
    UIViewController* screen = NativeBridgeScreen("AccountInfo");
    if (screen == nullptr)
        return;
    QMSDK& sdk = GetQMSDK();
    if (UIViewController* gameRoot = sdk.getGameRootViewController())
        gameRoot->presentViewController(screen, true, nullptr);
    sdk.replacGameRootViewController(screen);
    sdk.setAccountInfoViewController(screen);
}

void iosClearAllCacheData()
{
    QMUtil::clearAllCacheData();
    GetQMSDK().setServiceMode(kQMServiceModeAlpha);
    QMUtil::showAlert("모든 케시 데이터 삭제 완료");
}

void iosShowAlert(const char* text)
{
    QMUtil::showAlert(NativeBridgeText(text));
}

void iosSetScreenOrientation(int32_t orientation)
{
    GetQMSDK().screenOrientation = orientation;
    QMLog::pushLog("[iosSetScreenOrientation] orientation : %d", {orientation});
}

char* iosGetUser()
{
    QMUser* user = GetQMSDK().getUser();
    // The whole record, tokens included: the game keeps its own copy.
    return NativeBridgeHeapText(user != nullptr ? user->toJSONString() : std::string());
}

void iosSendLocalPush(int32_t delaySeconds, const char* message)
{
    if (g_NativeBridgeHooks.sendLocalPush)
        g_NativeBridgeHooks.sendLocalPush(static_cast<double>(delaySeconds), NativeBridgeText(message), nullptr);
    else
        NativeBridgeUnavailable("SendLocalPushNotification");
}

void iosSendLocalPushWithSound(int32_t delaySeconds, const char* message, const char* soundName)
{
    const std::string sound = NativeBridgeText(soundName);
    if (g_NativeBridgeHooks.sendLocalPush)
        g_NativeBridgeHooks.sendLocalPush(static_cast<double>(delaySeconds), NativeBridgeText(message), &sound);
    else
        NativeBridgeUnavailable("SendLocalPushNotification");
}

void iosPurchaseItem(const char* productId)
{
    if (g_NativeBridgeHooks.purchaseItem)
        g_NativeBridgeHooks.purchaseItem(NativeBridgeText(productId));
    else
        NativeBridgeUnavailable("purchaseItem");
}

void iosLinkAccountWithPrompt()
{
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    if (user == nullptr)
        return;
    QMLog::pushLog("didFinishedLoginForLink - user.isLinked : %d", {user->isLinked() ? 1 : 0});
    if (user->isLinked())
    {
        sdk.curPlatformName = QMSDK::getPlatformName(user->provider().value_or(std::string()));
        const std::string first = NativeBridgeChoice(sdk.oldPlatformName, user->cachedPlatformUID());
        const std::string second = NativeBridgeChoice(sdk.curPlatformName, user->platformUID());
        QMUtil::showAlertController("기존 연동 이력이 있는 계정입니다. 아래에서 로그인을 하시고자 하는 계정을 선택하십시요.", first, second,
                                    sdk.getGameRootViewController(), [first](const std::string& title) {
                                        QMSDK& chosen = GetQMSDK();
                                        NativeBridgeLogin(QMSDK::getPlatformType(title == first ? chosen.oldPlatformName : chosen.curPlatformName));
                                    });
        return;
    }
    QMUtil::showAlertController("기존 연동 이력이 없습니다. 계속 연동을 진행하시겠습니까?", "예", "아니오", sdk.getGameRootViewController(),
                                [](const std::string& title) {
                                    QMSDK& chosen = GetQMSDK();
                                    if (title == "예")
                                        NativeBridgeLoginForLink(chosen.getPlatformType(), false);
                                    else
                                        NativeBridgeLogin(QMSDK::getPlatformType(chosen.oldPlatformName));
                                });
}

void iosGetAccountLinkStatus()
{
    if (g_NativeBridgeHooks.getAccountLinkStatus)
        g_NativeBridgeHooks.getAccountLinkStatus();
    else
        NativeBridgeUnavailable("GetAccountLinkStatus");
}

void iosShowBanner(const char* locationName)
{
    const std::string name = NativeBridgeText(locationName);
    QMLog::pushLog("iosShowBanner - name : %@", {name});
    GetQMSDK().ShowBanner(name);
}

void iosShowBannerTestPopup()
{
    QMLog::pushLog("iosShowBannerTestPopup");
    GetQMSDK().ShowBannerTestPopup();
}

void iosPushLog(const char* text)
{
    // As a value, so that a per cent sign in the text is written as it is.
    QMLog::pushLog("%@", {NativeBridgeText(text)});
}

void iosShowSupportView()
{
    QMLog::pushLog("iosShowSupportView");
    GetQMSDK().ShowSupportView();
}

void iosShowAgreementView(const char* message)
{
    const std::string text = NativeBridgeText(message);
    QMLog::pushLog("iosShowAgreementView - message : %@", {text});
    GetQMSDK().pushAlertMessage = text;
    GetQMSDK().ShowAgreementView();
}

int32_t iosForceAbort()
{
    return ::kill(::getpid(), SIGABRT);
}

void iosAgreePushNotification(bool agreed)
{
    GetQMSDK().AgreePushNotification(agreed);
}

void iosAgreeNightPushNotification(bool agreed)
{
    GetQMSDK().AgreeNightPushNotification(agreed);
}

void sdkLogForLogin(const char* key)
{
    NativeBridgeUsageLog(g_NativeBridgeHooks.usageLogForLogin, "logForLogin", key);
}

void sdkLogForActive(const char* key)
{
    NativeBridgeUsageLog(g_NativeBridgeHooks.usageLogForActive, "logForActive", key);
}

void sdkLogForPlaytime(const char* key)
{
    NativeBridgeUsageLog(g_NativeBridgeHooks.usageLogForPlaytime, "logForPlaytime", key);
}

void sdkSetServiceMode(int32_t mode)
{
    if (g_NativeBridgeHooks.usageSetServiceMode)
        g_NativeBridgeHooks.usageSetServiceMode(mode);
    else
        NativeBridgeUnavailable("setServiceMode");
}
}
