#pragma once
// QMSDK: the one entry point of the publisher SDK. One shared instance holds
// the SDK's state (game key, service mode, signed-in platform, the user and
// device records, the game's root view controller, the delegate of the
// sixteen QMSDKDelegate callbacks and the platform's base URLs learned from
// the configuration document); its methods are the surface the game bridge
// and the application delegate call. Results come later through the
// delegate; nothing here reports an error.
//
// The shell reaches the facade through GetQMSDK(): the shared instance,
// unless a test installs another object (SetQMSDK).
//
// The configuration document and every platform base URL go over HTTPS,
// certificates verified by the transport: the document carries the hosts
// the tokens are sent to. Its host is a setting (kQMSettingConfigHostKey).
//
// Main thread only; network completions and the one-second lifecycle steps
// run from the main run loop.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Host/iOS/HostMailComposer.h"
#include "Platform/Host/iOS/HostSocialSignIn.h"

class NSData;
class NSMutableDictionary;
class NSObject;
class NSString;
class QMDevice;
class QMSDKDelegate;
class QMUser;
class UIApplication;
class UILocalNotification;
class UIViewController;

// `QMServiceMode`: which of the publisher's services the SDK talks to.
enum QMServiceMode : int32_t
{
    kQMServiceModeAlpha = -1,
    kQMServiceModeBeta = 0,
    kQMServiceModeReal = 1
};

// `QMPlatformType`: the signed-in identity provider.
enum QMPlatformType : int32_t
{
    kQMPlatformTypeNone = -1,
    kQMPlatformTypeFacebook = 0,
    kQMPlatformTypeGoogle = 1,
    kQMPlatformTypeGuest = 1000,
    kQMPlatformTypeGameCenter = 1002,
    kQMPlatformTypeAuto = 10000
};

// The configuration document's host ("host" or "host:port"), read from the
// main bundle's information keys; the document is
// "https://<host>/config/info.json".
inline constexpr const char kQMSettingConfigHostKey[] = "QMSDKConfigHost";
inline constexpr const char kQMSettingConfigHostDefault[] = "config.example.com";
inline constexpr const char kQMConfigDocumentPath[] = "/config/info.json";
// The Google sign-in client id in the application's information keys.
inline constexpr const char kQMGoogleClientIDKey[] = "GoogleClientID";
// The launch options' remote notification.
inline constexpr const char kQMLaunchOptionsRemoteNotificationKey[] = "UIApplicationLaunchOptionsRemoteNotificationKey";
// The lifecycle notifications the facade observes.
inline constexpr const char kQMDidFinishLaunchingNotification[] = "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char kQMDidEnterBackgroundNotification[] = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char kQMWillEnterForegroundNotification[] = "UIApplicationWillEnterForegroundNotification";
inline constexpr const char kQMDidBecomeActiveNotification[] = "UIApplicationDidBecomeActiveNotification";
// The screen classes the launch hook touches so that the storyboard finds
// them.
inline constexpr int kQMSDKScreenClassCount = 10;
extern const char* const kQMSDKScreenClassNames[kQMSDKScreenClassCount];

// What the facade hands on to the push handling (registration, received
// notifications). Until push handling is installed nothing receives them.
class QMSDKPushReceiver
{
public:
    virtual ~QMSDKPushReceiver() = default;
    // `QMPush` `receiveNotification:userInfo:` (a launch's remote notification).
    virtual void receiveLaunchNotification(UIApplication* /*application*/, NSMutableDictionary* /*payload*/) {}
    // `QMPush` `registerPushToken:`.
    virtual void registerPushToken(NSData* /*token*/) {}
    // `QMAPNSListener` `receiveNotification:userInfo:` and
    // `receiveLocalNotification:notification:`.
    virtual void receiveNotification(UIApplication* /*application*/, NSMutableDictionary* /*payload*/) {}
    virtual void receiveLocalNotification(UIApplication* /*application*/, UILocalNotification* /*notification*/) {}
};

// The account-information screen, as far as the facade tells it anything.
class QMAccountInfoControls
{
public:
    virtual ~QMAccountInfoControls() = default;
    virtual void updateControls() = 0;
};

// Also the Google sign-in client's delegate (its sign-in result) and UI
// delegate, and the log mail composer's delegate.
class QMSDK : public GoogleSignInDelegate, public GoogleSignInUIDelegate, public MFMailComposeViewControllerDelegate
{
public:
    using Text = std::optional<std::string>;

    QMSDK();
    virtual ~QMSDK();
    QMSDK(const QMSDK&) = delete;
    QMSDK& operator=(const QMSDK&) = delete;

    // The shared instance, made on first use; lives for the process.
    static QMSDK& sharedManager();

    // ---- Start-up.
    // Ignored without a game key or a root controller; a null delegate
    // keeps the installed one.
    void initSDK(const std::string& gameKey, int32_t mode, UIViewController* rootViewController, QMSDKDelegate* delegate);
    void exitSDK() {}
    void initPush();
    void setVersion();
    void showSDKVersionInfo();
    // Fetches the configuration document (nothing for an empty text).
    void checkServerInfo(const std::string& url);
    // The configuration document's address from the host setting.
    static std::string configurationDocumentURL();
    // The base URL of the current mode: no value until the document named
    // it; the empty text for an unknown mode.
    Text getPlatformBaseUrl() const;

    // ---- State.
    virtual int32_t getServiceMode() const { return m_ServiceMode; }
    virtual void setServiceMode(int32_t mode) { m_ServiceMode = mode; }
    // `getUser`: the live user record (null only for a stand-in).
    virtual QMUser* getUser();
    const std::string& getGameKey() const { return m_GameKey; }
    // Made on first use.
    QMDevice* getDevice();
    // `setDelgate:` (borrowed; null clears it).
    virtual void setDelegate(QMSDKDelegate* delegate) { m_Delegate = delegate; }
    virtual QMSDKDelegate* delegate() const { return m_Delegate; }
    virtual UIViewController* getGameRootViewController() const { return m_GameRootViewController; }
    virtual void setGameRootViewController(UIViewController* controller) { m_GameRootViewController = controller; }
    void replacGameRootViewController(UIViewController* controller);
    void restoreGameRootViewController();
    UIViewController* gameRootViewControllerOriginal() const { return m_GameRootViewControllerOriginal; }
    void setAccountInfoViewController(UIViewController* controller) { m_AccountInfoViewController = controller; }
    UIViewController* accountInfoViewController() const { return m_AccountInfoViewController; }
    void updateAccountInfoViewController();
    // The signed-in `QMPlatformType`; the setter does not touch the cache.
    virtual int32_t getPlatformType() const { return m_PlatformType; }
    virtual void setPlatformType(int32_t type) { m_PlatformType = type; }

    // ---- Names and types.
    std::string getPlatformName() const;
    static std::string getPlatformName(const std::string& providerId);
    static int32_t getPlatformType(const std::string& displayName);
    static int32_t getPlatformTypeForProvider(const std::string& providerId);
    void clearPlatformInfo();

    // ---- Sign-in (QMManager runs it; outcomes come as delegate callbacks).
    // `Login:`: an ordinary sign-in; answers the type actually used.
    int32_t Login(int32_t platformType);
    // `LoginForLink:checkLinked:`: links the newly signed-in identity, or
    // only asks whether the platform knows it.
    int32_t LoginForLink(int32_t platformType, bool checkLinked);
    // `Logout`: always true.
    bool Logout();
    // The link-status request, its completion unused.
    void GetAccountLinkStatus();
    // Restores the user record saved at the last sign-in after a failed
    // account link, then refreshes the link status.
    void RestoreLogin();
    // The logo splash ("LogoView", without animation, on the game root):
    // `didFinishedShowLogo` when it ends. Below system 9, and when it cannot
    // be shown (no game root, or the root already presents a screen), the
    // callback comes at once.
    void ShowLogoPopup(bool fixedRotation);
    // The sign-in choice ("LoginView", animated, on the game root).
    void ShowLoginPopup();
    // The forwarding methods: the banner test screen, the support and
    // agreement screens, a place's banners and the push agreements.
    void ShowBannerTestPopup();
    void ShowSupportView();
    void ShowAgreementView();
    void ShowBanner(const std::string& location);
    void AgreePushNotification(bool agreed);
    void AgreeNightPushNotification(bool agreed);

    // ---- Application-delegate hooks.
    virtual void didFinishLaunching(UIApplication* application, NSMutableDictionary* launchOptions);
    // `application:openURL:sourceApplication:annotation:`.
    virtual bool openURL(UIApplication* application, NSString* url, NSString* sourceApplication, NSObject* annotation);
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication* application, NSData* token);
    virtual void didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload);
    virtual void didReceiveLocalNotification(UIApplication* application, UILocalNotification* notification);

    // ---- Lifecycle.
    void addObservers();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    // Removes the lifecycle observers (tests).
    void removeObservers();

    // ---- The sign-in client's screens and the log mail, on the root,
    // animated.
    void signInPresentViewController(UIViewController* controller) override;
    void signInDismissViewController(UIViewController* controller) override;
    void mailComposeControllerDidFinish(MFMailComposeViewController* controller, int64_t result) override;
    // ---- The Google sign-in client's result.
    void signInDidSignInForUser(const GoogleSignInUser* user, NSError* error) override;
    void signInDidDisconnectWithUser(const GoogleSignInUser* user, NSError* error) override;
    void signInWillDispatch(NSError* error) override;

    // ---- Push handing-on (borrowed; null: nothing receives).
    void setPushReceiver(QMSDKPushReceiver* receiver) { m_PushReceiver = receiver; }

    // ---- Properties.
    bool isLoginLink = false;
    bool isCheckLinked = false;
    int32_t versionNumber = 0;
    int32_t screenOrientation = 0;
    std::string sdkVersion;
    int64_t appState = -1;
    std::string oldPlatformName;
    std::string curPlatformName;
    std::string pushAlertMessage;
    Text platformUrlAlpha;
    Text platformUrlBeta;
    Text platformUrlReal;
    // The copy of the user record taken at the last successful sign-in.
    std::unique_ptr<QMUser> userInfoBefore;
    // Replaces the live user record (restoring a saved one).
    void setUser(QMUser user);

    // Applies a configuration document's parsed reply (null: a network
    // error); `checkServerInfo` calls it on the reply.
    void applyServerInfo(NSObject* reply);
    // Expires when this facade is destroyed: replies to its requests check
    // it before touching the facade's records.
    std::weak_ptr<char> lifetime() const { return m_Lifetime; }

private:
    std::string m_GameKey;
    int32_t m_ServiceMode = kQMServiceModeBeta;
    int32_t m_PlatformType = kQMPlatformTypeNone;
    std::unique_ptr<QMDevice> m_DeviceInfo;
    std::unique_ptr<QMUser> m_UserInfo;
    QMSDKDelegate* m_Delegate = nullptr;
    UIViewController* m_GameRootViewController = nullptr;
    UIViewController* m_GameRootViewControllerOriginal = nullptr;
    UIViewController* m_AccountInfoViewController = nullptr;
    QMSDKPushReceiver* m_PushReceiver = nullptr;
    // Expires with the facade: a reply that arrives after a replaced facade
    // is gone finds it expired and is dropped.
    std::shared_ptr<char> m_Lifetime = std::make_shared<char>(0);
};

// The SDK's log text of a reply: the JSON text (tokens masked), "(null)"
// for none.
std::string QMSDKDescribeForLog(const NSObject* value);

// The push messaging client: no service on this host, so no registration
// token ever arrives.
class PushMessagingClient
{
public:
    virtual ~PushMessagingClient() = default;
    // Configures the client's application instance.
    virtual void configure() {}
    // Its delegate hears of new registration tokens (borrowed).
    virtual void setDelegate(void* delegate) { m_Delegate = delegate; }
    virtual void* delegate() const { return m_Delegate; }
    // The platform's push token, handed on.
    virtual void setAPNSToken(NSData*) {}
    // The current registration token; empty when there is none.
    virtual std::string registrationToken() const { return std::string(); }

private:
    void* m_Delegate = nullptr;
};

// The installed objects (the shared facade and the stand-in push client
// unless replaced); null restores them. Answers the previous one.
QMSDK& GetQMSDK();
QMSDK* SetQMSDK(QMSDK* sdk);
PushMessagingClient& GetPushMessagingClient();
PushMessagingClient* SetPushMessagingClient(PushMessagingClient* client);
