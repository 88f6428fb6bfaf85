#include "Platform/PublisherSdk/QMSDK.h"
#include <utility>

namespace
{
QMSDK s_QMSDKStandIn;
QMSDK* s_QMSDKInstalled = nullptr;
PushMessagingClient s_PushMessagingStandIn;
PushMessagingClient* s_PushMessagingInstalled = nullptr;
} // namespace

void QMSDK::didFinishLaunching(UIApplication*, NSMutableDictionary*) {}

void QMSDK::setDelegate(QMSDKDelegate* delegate)
{
    m_Delegate = delegate;
}

QMSDKDelegate* QMSDK::delegate() const
{
    return m_Delegate;
}

int32_t QMSDK::getServiceMode() const
{
    return m_ServiceMode;
}

void QMSDK::setServiceMode(int32_t mode)
{
    m_ServiceMode = mode;
}

int32_t QMSDK::getPlatformType() const
{
    return m_PlatformType;
}

void QMSDK::setPlatformType(int32_t type)
{
    m_PlatformType = type;
}

UIViewController* QMSDK::getGameRootViewController() const
{
    return m_GameRootViewController;
}

void QMSDK::setGameRootViewController(UIViewController* controller)
{
    m_GameRootViewController = controller;
}

bool QMSDK::openURL(UIApplication*, NSString*, NSString*, NSObject*)
{
    return false;
}

void QMSDK::didRegisterForRemoteNotificationsWithDeviceToken(UIApplication*, NSData*) {}
void QMSDK::didReceiveRemoteNotification(UIApplication*, NSMutableDictionary*) {}
void QMSDK::didReceiveLocalNotification(UIApplication*, UILocalNotification*) {}

QMUser* QMSDK::getUser()
{
    return nullptr;
}

QMSDK& GetQMSDK()
{
    return s_QMSDKInstalled != nullptr ? *s_QMSDKInstalled : s_QMSDKStandIn;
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
