#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"
#include "Platform/PublisherSdk/Sdk/LogoViewController.h"

#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostSocialSignIn.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMManager.h"
#include "Platform/PublisherSdk/Sdk/QMNetwork.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

const char* const kQMSDKScreenClassNames[kQMSDKScreenClassCount] = {
    "LogoViewController",   "LoginViewController",   "LogViewController",      "AccountInfoViewController", "AccountLinkViewController",
    "BannerViewController", "BannerTestViewController", "SupportViewController", "AgreementViewController",   "CommonWebViewController"};

namespace
{
QMSDK* s_QMSDKInstalled = nullptr;
PushMessagingClient s_PushMessagingStandIn;
PushMessagingClient* s_PushMessagingInstalled = nullptr;

// The SDK version the banner and the login carry.
constexpr int kQMSDKVersionMajor = 0;
constexpr int kQMSDKVersionMinor = 8;
constexpr int kQMSDKVersionPatch = 8;

const char* SdkModeText(int32_t mode)
{
    switch (mode)
    {
    case kQMServiceModeAlpha: return "EServiceModeAlpha";
    case kQMServiceModeBeta: return "EServiceModeBeta";
    case kQMServiceModeReal: return "EServiceModeReal";
    default: return nullptr;
    }
}

double SdkSystemVersion()
{
    return std::atof(UIDeviceSystemVersion().c_str());
}

// A member as "%@" text: texts as they are, numbers in decimal, anything
// else (or nothing) the empty text.
std::string SdkMemberText(NSMutableDictionary* entry, const char* key)
{
    NSObject* value = entry->objectForKey(key);
    if (auto* text = dynamic_cast<NSString*>(value))
        return text->UTF8String();
    if (auto* number = dynamic_cast<NSNumber*>(value))
    {
        if (number->objCType() == 'd')
        {
            std::ostringstream out;
            out << number->doubleValue();
            return out.str();
        }
        return std::to_string(number->longLongValue());
    }
    return std::string();
}

std::string SdkLower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int64_t SdkObjectInteger(NSObject* value)
{
    if (auto* text = dynamic_cast<NSString*>(value))
        return std::strtoll(text->UTF8String().c_str(), nullptr, 10);
    if (auto* number = dynamic_cast<NSNumber*>(value))
        return number->longLongValue();
    return 0;
}
} // namespace

std::string QMSDKDescribeForLog(const NSObject* value)
{
    if (value == nullptr)
        return "(null)";
    if (auto* text = dynamic_cast<const NSString*>(value))
        return text->UTF8String();
    std::string json;
    NSError* error = nullptr;
    if (!NSJSONSerializationWrite(const_cast<NSObject*>(value), true, json, &error))
    {
        NSRef<NSError> dropped(error);
        return "(unprintable)";
    }
    return QMNetworkMaskJSONMembers(json, {"accessToken", "refreshToken", "pLinkToken", "pushKey", "x-user-token"});
}

QMSDK::QMSDK() : m_UserInfo(std::make_unique<QMUser>()) {}

QMSDK::~QMSDK()
{
    RemoveNotificationObserver(this, nullptr, nullptr);
    CancelPreviousPerformRequests(this);
}

QMSDK& QMSDK::sharedManager()
{
    static QMSDK* shared = new QMSDK();
    return *shared;
}

// ---- Start-up.

void QMSDK::initSDK(const std::string& gameKey, int32_t mode, UIViewController* rootViewController, QMSDKDelegate* delegate)
{
    if (gameKey.empty() || rootViewController == nullptr)
        return;
    m_GameKey = gameKey;
    if (delegate != nullptr)
        m_Delegate = delegate;

    appState = -1;
    m_ServiceMode = mode;
    screenOrientation = 0;
    m_GameRootViewController = rootViewController;
    isLoginLink = false;
    isCheckLinked = false;

    GoogleSignInClient& google = GoogleSignInClient::sharedInstance();
    std::string clientID;
    NSBundleInfoString(kQMGoogleClientIDKey, clientID);
    google.clientID = clientID;
    google.shouldFetchBasicProfile = true;
    google.delegate = this;
    google.uiDelegate = this;

    if (NSRef<NSObject> cached{QMUtil::getCacheData(kQMCachePlatformType)})
        m_PlatformType = static_cast<int32_t>(SdkObjectInteger(cached.Get()));

    m_AccountInfoViewController = nullptr;
    m_GameRootViewControllerOriginal = rootViewController;

    showSDKVersionInfo();
    addObservers();
    initPush();

    checkServerInfo(configurationDocumentURL());

    // Both platform tokens come back from the keychain: a refresh after a
    // restart needs the refresh token as much as a request needs the access
    // token.
    if (NSRef<NSObject> access{QMUtil::getCacheData(kQMCacheAccessToken)})
        if (auto* text = dynamic_cast<NSString*>(access.Get()))
            m_UserInfo->setAccessTokenPlatform(text->UTF8String());
    if (NSRef<NSObject> refresh{QMUtil::getCacheData(kQMCacheRefreshToken)})
        if (auto* text = dynamic_cast<NSString*>(refresh.Get()))
            m_UserInfo->setRefreshTokenPlatform(text->UTF8String());
}

void QMSDK::initPush()
{
    // Registration belongs to the push handling; until it is installed
    // there is nothing to register with.
}

void QMSDK::setVersion()
{
    versionNumber = 0;
    const std::string resources = NSBundlePathForResource("res", "bundle");
    if (resources.empty())
        return;
    std::ifstream in(resources + "/version", std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    versionNumber = static_cast<int32_t>(std::atoi(text.str().c_str()));
}

void QMSDK::showSDKVersionInfo()
{
    const char* modeText = SdkModeText(m_ServiceMode);
    setVersion();
    sdkVersion = QMLogFormat("%d.%d.%d", {kQMSDKVersionMajor, kQMSDKVersionMinor, kQMSDKVersionPatch});
    QMLog::pushLog("--------------------- QMSDK -----------------------");
    QMLog::pushLog("SDK Version : %d.%d.%d(%d)", {kQMSDKVersionMajor, kQMSDKVersionMinor, kQMSDKVersionPatch, versionNumber});
    QMLog::pushLog("Service Mode : %@", {modeText != nullptr ? modeText : ""});
    QMLog::pushLog("---------------------------------------------------");
}

std::string QMSDK::configurationDocumentURL()
{
    std::string host;
    if (!NSBundleInfoString(kQMSettingConfigHostKey, host) || host.empty())
        host = kQMSettingConfigHostDefault;
    return "https://" + host + kQMConfigDocumentPath;
}

void QMSDK::checkServerInfo(const std::string& url)
{
    if (url.empty())
        return;
    std::weak_ptr<char> alive = m_Lifetime;
    QMNetwork::sendAsyncRequest(url, [this, alive](NSURLResponse*, NSData*, NSObject* json, NSError*) {
        if (!alive.expired())
            applyServerInfo(json);
    });
}

void QMSDK::applyServerInfo(NSObject* reply)
{
    QMLog::pushLog("[checkServerInfo] response : %@", {QMSDKDescribeForLog(reply)});
    if (reply == nullptr)
        return;
    // Written out and read back, as the document is kept: a value that
    // cannot be written ends here.
    auto* dictionary = dynamic_cast<NSMutableDictionary*>(reply);
    std::string text = QMUtil::toJSONFromDictionary(dictionary);
    if (text.empty())
        return;
    NSError* error = nullptr;
    NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(text.data(), text.size(), &error));
    NSRef<NSError> parseError(error);
    auto* document = dynamic_cast<NSMutableDictionary*>(parsed.Get());
    if (document == nullptr)
        return;
    auto* entries = dynamic_cast<NSMutableArray*>(document->objectForKey("ServerInfo"));
    if (entries == nullptr)
        return;
    for (size_t i = 0; i < entries->count(); ++i)
    {
        auto* entry = dynamic_cast<NSMutableDictionary*>(entries->objectAtIndex(i));
        if (entry == nullptr)
            continue;
        const std::string type = SdkMemberText(entry, "type");
        const std::string ip = SdkMemberText(entry, "ip");
        const std::string port = SdkMemberText(entry, "port");
        if (type.empty() || ip.empty() || port.empty())
            continue;
        // Every base URL is HTTPS: the platform's requests carry the
        // tokens.
        const std::string kind = SdkLower(type);
        if (kind == "alpha")
            platformUrlAlpha = "https://" + ip + "/v1.0";
        else if (kind == "beta")
            platformUrlBeta = "https://" + ip + ":" + port;
        else if (kind == "real")
            platformUrlReal = "https://" + ip + ":" + port;
    }
}

QMSDK::Text QMSDK::getPlatformBaseUrl() const
{
    switch (m_ServiceMode)
    {
    case kQMServiceModeAlpha: return platformUrlAlpha;
    case kQMServiceModeBeta: return platformUrlBeta;
    case kQMServiceModeReal: return platformUrlReal;
    default: return std::string();
    }
}

// ---- State.

QMUser* QMSDK::getUser()
{
    return m_UserInfo.get();
}

void QMSDK::setUser(QMUser user)
{
    *m_UserInfo = std::move(user);
}

QMDevice* QMSDK::getDevice()
{
    if (!m_DeviceInfo)
        m_DeviceInfo = std::make_unique<QMDevice>();
    return m_DeviceInfo.get();
}

void QMSDK::replacGameRootViewController(UIViewController* controller)
{
    m_GameRootViewControllerOriginal = m_GameRootViewController;
    m_GameRootViewController = controller;
}

void QMSDK::restoreGameRootViewController()
{
    m_GameRootViewController = m_GameRootViewControllerOriginal;
}

void QMSDK::updateAccountInfoViewController()
{
    if (auto* screen = dynamic_cast<QMAccountInfoControls*>(m_AccountInfoViewController))
        screen->updateControls();
}

// ---- Names and types.

std::string QMSDK::getPlatformName() const
{
    switch (m_PlatformType)
    {
    case kQMPlatformTypeGuest: return "Guest";
    case kQMPlatformTypeFacebook: return "Facebook";
    case kQMPlatformTypeGoogle: return "Google Plus";
    case kQMPlatformTypeGameCenter: return "Game Center";
    default: return "Not yet logined.";
    }
}

std::string QMSDK::getPlatformName(const std::string& providerId)
{
    if (providerId == "1")
        return "Guest";
    if (providerId == "3")
        return "Facebook";
    if (providerId == "5")
        return "Google Plus";
    return "Not yet logined.";
}

int32_t QMSDK::getPlatformType(const std::string& displayName)
{
    if (displayName == "Guest")
        return kQMPlatformTypeGuest;
    if (displayName == "Facebook")
        return kQMPlatformTypeFacebook;
    if (displayName == "Google Plus")
        return kQMPlatformTypeGoogle;
    if (displayName == "Game Center")
        return kQMPlatformTypeGameCenter;
    return kQMPlatformTypeNone;
}

int32_t QMSDK::getPlatformTypeForProvider(const std::string& providerId)
{
    if (providerId == "1")
        return kQMPlatformTypeGuest;
    if (providerId == "3")
        return kQMPlatformTypeFacebook;
    if (providerId == "5")
        return kQMPlatformTypeGoogle;
    return kQMPlatformTypeNone;
}

void QMSDK::clearPlatformInfo()
{
    m_PlatformType = kQMPlatformTypeNone;
    QMUtil::setCacheData(kQMCachePlatformType, "-1");
    m_UserInfo->updateToken(std::string());
    m_UserInfo->clearUserProfile();
}

int32_t QMSDK::Login(int32_t platformType)
{
    isLoginLink = false;
    isCheckLinked = false;
    return QMManager::login(platformType);
}

int32_t QMSDK::LoginForLink(int32_t platformType, bool checkLinked)
{
    isLoginLink = true;
    isCheckLinked = checkLinked;
    return QMManager::login(platformType);
}

bool QMSDK::Logout()
{
    return QMManager::logout();
}

void QMSDK::GetAccountLinkStatus()
{
    QMPlatformAPI::getAccountLinkStatus([](bool) {});
}

void QMSDK::RestoreLogin()
{
    if (!userInfoBefore)
        return;
    QMLog::pushLog("[RestoreLogin] (%@)User(Before) : %@", {"QMUser", userInfoBefore->toLogJSONString()});
    setUser(userInfoBefore->copy());
    oldPlatformName = getPlatformName(m_UserInfo->cachedProvider().value_or(""));
    m_PlatformType = getPlatformTypeForProvider(m_UserInfo->provider().value_or(""));
    QMLog::pushLog("[RestoreLogin] platformType : %d", {m_PlatformType});
    QMUtil::setCacheData(kQMCachePlatformType, std::to_string(m_PlatformType).c_str());
    QMLog::pushLog("[RestoreLogin] (%@)Retored User : %@", {"QMUser", m_UserInfo->toLogJSONString()});
    QMPlatformAPI::getAccountLinkStatus(nullptr);
}

void QMSDK::ShowLogoPopup(bool fixedRotation)
{
    UIViewController* root = getGameRootViewController();
    // A logo that cannot be shown would never end, and the game waits for
    // its end to start: such a logo ends at once, as on old systems.
    const bool shown = SdkSystemVersion() >= 9.0 && root != nullptr && root->presentedViewController() == nullptr;
    auto* screen = shown ? dynamic_cast<LogoViewController*>(QMSDKInstantiateView("LogoView")) : nullptr;
    if (screen == nullptr)
    {
        QMSDKTellDelegate(m_Delegate, "didFinishedShowLogo", [](QMSDKDelegate& d) { d.didFinishedShowLogo(); });
        return;
    }
    screen->fixedRotation = fixedRotation;
    root->presentViewController(screen, false, nullptr);
}

void QMSDK::ShowLoginPopup()
{
    UIViewController* root = getGameRootViewController();
    if (root == nullptr || root->presentedViewController() != nullptr)
        return;
    if (UIViewController* screen = QMSDKInstantiateView("LoginView"))
        root->presentViewController(screen, true, nullptr);
}

void QMSDK::ShowBannerTestPopup()
{
    QMLog::pushLog("ShowBannerTestPopup");
    UIViewController* root = getGameRootViewController();
    UIViewController* screen = root != nullptr ? QMSDKInstantiateView("BannerTestView") : nullptr;
    if (screen == nullptr)
        return;
    screen->modalPresentationStyle = kUIModalPresentationOverCurrentContext;
    root->presentViewController(screen, true, nullptr);
}

void QMSDK::ShowSupportView()
{
    QMLog::pushLog("ShowSupportView");
    QMManager::showSupportView();
}

void QMSDK::ShowAgreementView()
{
    QMLog::pushLog("ShowAgreementView");
    QMManager::showAgreementView();
}

void QMSDK::ShowBanner(const std::string& location)
{
    QMLog::pushLog("ShowBanner - name : %@", {location});
    QMManager::showBanner(location);
}

void QMSDK::AgreePushNotification(bool agreed)
{
    QMLog::pushLog("AgreePushNotification : %d", {agreed ? 1 : 0});
    QMManager::agreePushNotification(agreed);
}

void QMSDK::AgreeNightPushNotification(bool agreed)
{
    QMLog::pushLog("AgreeNightPushNotification : %d", {agreed ? 1 : 0});
    QMManager::agreeNightPushNotification(agreed);
}

void QMSDK::signInPresentViewController(UIViewController* controller)
{
    QMLog::pushLog("[signIn] presentViewController - viewController : %@", {controller != nullptr ? "<UIViewController>" : "(null)"});
    if (m_GameRootViewController != nullptr && controller != nullptr)
        m_GameRootViewController->presentViewController(controller, true, nullptr);
}

void QMSDK::signInDismissViewController(UIViewController* controller)
{
    QMLog::pushLog("[signIn] dismissViewController - viewController : %@", {controller != nullptr ? "<UIViewController>" : "(null)"});
    if (m_GameRootViewController != nullptr)
        m_GameRootViewController->dismissViewController(true, nullptr);
}

void QMSDK::mailComposeControllerDidFinish(MFMailComposeViewController*, int64_t)
{
    if (m_GameRootViewController != nullptr)
        m_GameRootViewController->dismissViewController(true, nullptr);
}

// ---- The Google sign-in client's result.

void QMSDK::signInDidSignInForUser(const GoogleSignInUser* google, NSError* error)
{
    if (error != nullptr || google == nullptr)
    {
        QMLog::pushLog("[login] google login is failed.(%@)",
                       {error != nullptr ? error->domain() + " " + std::to_string(error->code()) + " \"" + error->localizedDescription() + "\""
                                         : std::string("(null)")});
        QMManager::excuteLoginEvent(nullptr);
        return;
    }
    QMLog::pushLog("[login] google is logined");
    QMLog::pushLog("[login] google accessToken : %@", {kQMLogTokenMask});
    if (m_UserInfo == nullptr)
        return;
    QMUser& user = *m_UserInfo;
    user.clearUserProfile();
    user.setProvider("5");
    user.setEmail("");
    user.updateToken(google->accessToken);
    m_PlatformType = kQMPlatformTypeGoogle;
    QMUtil::setCacheData(kQMCachePlatformType, "1");
    user.setUid(google->userID);
    user.setName(google->name);
    user.setEmail(google->email);
    user.setAccessToken(google->accessToken);
    user.setRefreshToken(google->refreshToken);
    QMPlatformAPI::login([](bool succeeded) {
        QMSDK& sdk = GetQMSDK();
        QMUser* current = sdk.getUser();
        if (current == nullptr)
            return;
        if (succeeded)
        {
            QMLog::pushLog("didSignInForUser - user : %@", {current->toLogJSONString()});
            sdk.updateAccountInfoViewController();
        }
        else
        {
            current->clearUserProfile();
        }
    });
}

void QMSDK::signInDidDisconnectWithUser(const GoogleSignInUser*, NSError* error)
{
    if (error != nullptr)
        QMLog::pushLog("didDisconnectWithUser - error : %@", {error->localizedDescription()});
}

void QMSDK::signInWillDispatch(NSError* error)
{
    QMLog::pushLog("[signInWillDispatch] error : %@", {error != nullptr ? error->localizedDescription() : std::string("(null)")});
    if (error != nullptr)
        QMManager::excuteLoginEvent(nullptr);
}

// ---- Application-delegate hooks.

void QMSDK::didFinishLaunching(UIApplication* application, NSMutableDictionary* launchOptions)
{
    for (const char* name : kQMSDKScreenClassNames)
        NSClassFromString(name);
    FacebookLoginClient::sharedInstance().didFinishLaunching(application, launchOptions);
    if (launchOptions != nullptr)
        if (auto* payload = dynamic_cast<NSMutableDictionary*>(launchOptions->objectForKey(kQMLaunchOptionsRemoteNotificationKey)))
            if (m_PushReceiver != nullptr)
                m_PushReceiver->receiveLaunchNotification(application, payload);
}

bool QMSDK::openURL(UIApplication* application, NSString* url, NSString* sourceApplication, NSObject* annotation)
{
    const std::string text = url != nullptr ? url->UTF8String() : std::string();
    if (text.empty())
        return false;
    QMLog::pushLog("[openURL] url : %@", {QMNetworkMaskAddress(text)});
    const std::string source = sourceApplication != nullptr ? sourceApplication->UTF8String() : std::string();
    if (text.find("facebook") != std::string::npos)
        return FacebookLoginClient::sharedInstance().openURL(application, text, source, annotation);
    if (text.find("google") != std::string::npos)
        return GoogleSignInClient::sharedInstance().handleURL(text, source, annotation);
    return false;
}

void QMSDK::didRegisterForRemoteNotificationsWithDeviceToken(UIApplication*, NSData* token)
{
    QMLog::pushLog("didRegisterForRemoteNotificationsWithDeviceToken : %@", {kQMLogTokenMask});
    if (m_PushReceiver != nullptr)
        m_PushReceiver->registerPushToken(token);
}

void QMSDK::didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload)
{
    QMLog::pushLog("didReceiveRemoteNotification : %@", {QMSDKDescribeForLog(payload)});
    if (m_PushReceiver != nullptr)
        m_PushReceiver->receiveNotification(application, payload);
}

void QMSDK::didReceiveLocalNotification(UIApplication* application, UILocalNotification* notification)
{
    QMLog::pushLog("didReceiveLocalNotification : %@", {notification != nullptr ? "<UILocalNotification>" : "(null)"});
    if (m_PushReceiver != nullptr)
        m_PushReceiver->receiveLocalNotification(application, notification);
}

// ---- Lifecycle.

void QMSDK::addObservers()
{
    QMLog::pushLog("addObservers");
    if (SdkSystemVersion() >= 9.0)
    {
        AddNotificationObserver(this, kQMDidFinishLaunchingNotification, nullptr, [this](const NSNotification& notification) {
            auto* options = static_cast<NSMutableDictionary*>(const_cast<void*>(notification.userInfo));
            QMLog::pushLog("[addObservers] userInfo : %@", {QMSDKDescribeForLog(options)});
            didFinishLaunching(UIApplication::sharedApplication(), options);
        });
    }
    else
    {
        QMLog::pushLog("[addObservers] iOS version under 9.0");
        didFinishLaunching(UIApplication::sharedApplication(), nullptr);
    }
    AddNotificationObserver(this, kQMDidEnterBackgroundNotification, nullptr, [this](const NSNotification&) { applicationDidEnterBackground(); });
    AddNotificationObserver(this, kQMWillEnterForegroundNotification, nullptr, [this](const NSNotification&) { applicationWillEnterForeground(); });
    AddNotificationObserver(this, kQMDidBecomeActiveNotification, nullptr, [this](const NSNotification&) { applicationDidBecomeActive(); });
}

void QMSDK::removeObservers()
{
    RemoveNotificationObserver(this, nullptr, nullptr);
}

void QMSDK::applicationDidEnterBackground()
{
    QMLog::pushLog("applicationDidEnterBackground");
    appState = 2;
}

void QMSDK::applicationWillEnterForeground()
{
    QMLog::pushLog("applicationWillEnterForeground");
    PerformAfterDelay(this, 1.0, [this] {
        appState = 0;
        QMLog::pushLog("applicationWillEnterForeground - application is active now.");
    });
}

void QMSDK::applicationDidBecomeActive()
{
    QMLog::pushLog("applicationDidBecomeActive");
    PerformAfterDelay(this, 1.0, [this] {
        appState = 0;
        QMLog::pushLog("applicationDidBecomeActive - application is active now.");
    });
}

// ---- The installed objects.

QMSDK& GetQMSDK()
{
    return s_QMSDKInstalled != nullptr ? *s_QMSDKInstalled : QMSDK::sharedManager();
}

QMSDK* SetQMSDK(QMSDK* sdk)
{
    QMSDK* previous = &GetQMSDK();
    s_QMSDKInstalled = sdk;
    return previous;
}

PushMessagingClient& GetPushMessagingClient()
{
    return s_PushMessagingInstalled != nullptr ? *s_PushMessagingInstalled : s_PushMessagingStandIn;
}

PushMessagingClient* SetPushMessagingClient(PushMessagingClient* client)
{
    PushMessagingClient* previous = &GetPushMessagingClient();
    s_PushMessagingInstalled = client;
    return previous;
}
