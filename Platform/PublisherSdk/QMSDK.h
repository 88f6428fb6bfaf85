#pragma once
// The shell's door to the publisher SDK (sign-in, push handling, its log)
// and to the push messaging client. The SDK itself is not part of this
// build: the installed objects are stand-ins that answer NO or nil and do
// nothing, until the SDK's own implementation is installed (SetQMSDK,
// SetPushMessagingClient). The SDK reports through its QMSDKDelegate and
// logs through QMLog (Sdk/QMLog.h). Main thread only.
#include <cstdint>
#include <string>

class NSData;
class NSMutableDictionary;
class NSObject;
class NSString;
class QMSDKDelegate;
// The signed-in user record (Sdk/QMUser.h).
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

class QMSDK
{
public:
    virtual ~QMSDK() = default;
    // `didFinishLaunching:launchOptions:`.
    virtual void didFinishLaunching(UIApplication* application, NSMutableDictionary* launchOptions);
    // `setDelgate:` (and the shared manager's `delegate`): the delegate is
    // borrowed; null clears it.
    virtual void setDelegate(QMSDKDelegate* delegate);
    virtual QMSDKDelegate* delegate() const;
    // `getServiceMode`, `setServiceMode:`: beta (0) until start-up sets it.
    virtual int32_t getServiceMode() const;
    virtual void setServiceMode(int32_t mode);
    // The signed-in `QMPlatformType` (-1 none until a sign-in).
    virtual int32_t getPlatformType() const;
    virtual void setPlatformType(int32_t type);
    // `getGameRootViewController`, `setGameRootViewController:`: the
    // controller that presents every SDK screen (borrowed; none until set).
    virtual UIViewController* getGameRootViewController() const;
    virtual void setGameRootViewController(UIViewController* controller);
    // `application:openURL:sourceApplication:annotation:`: NO here.
    virtual bool openURL(UIApplication* application, NSString* url, NSString* sourceApplication, NSObject* annotation);
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication* application, NSData* token);
    virtual void didReceiveRemoteNotification(UIApplication* application, NSMutableDictionary* payload);
    virtual void didReceiveLocalNotification(UIApplication* application, UILocalNotification* notification);
    // `getUser`: nil here.
    virtual QMUser* getUser();

private:
    QMSDKDelegate* m_Delegate = nullptr;
    int32_t m_ServiceMode = kQMServiceModeBeta;
    int32_t m_PlatformType = -1;
    UIViewController* m_GameRootViewController = nullptr;
};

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

// The installed objects (the stand-ins unless replaced); null restores the
// stand-in. Answers the previous one.
QMSDK& GetQMSDK();
QMSDK* SetQMSDK(QMSDK* sdk);
PushMessagingClient& GetPushMessagingClient();
PushMessagingClient* SetPushMessagingClient(PushMessagingClient* client);
