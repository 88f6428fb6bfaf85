#include "Platform/PublisherSdk/Sdk/QMManager.h"
#include "Platform/PublisherSdk/Sdk/QMPromotion.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMSocialObject.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
// The cached "platformtype" as an integer; none when nothing is cached.
std::optional<int32_t> ManagerCachedPlatformType()
{
    NSRef<NSObject> cached(QMUtil::getCacheData(kQMCachePlatformType));
    if (auto* text = dynamic_cast<NSString*>(cached.Get()))
        return static_cast<int32_t>(std::strtol(text->UTF8String().c_str(), nullptr, 10));
    if (auto* number = dynamic_cast<NSNumber*>(cached.Get()))
        return static_cast<int32_t>(number->longLongValue());
    return std::nullopt;
}

void ManagerCachePlatformType(int32_t type)
{
    QMUtil::setCacheData(kQMCachePlatformType, std::to_string(type).c_str());
}

bool ManagerHasText(const QMUser::Text& text)
{
    return text.has_value() && !text->empty();
}
} // namespace

QMManager& QMManager::sharedManager()
{
    static QMManager* shared = new QMManager();
    return *shared;
}

int32_t QMManager::login(int32_t platformType)
{
    int32_t type = platformType;
    bool automatic = false;
    if (type == kQMPlatformTypeAuto)
    {
        const std::optional<int32_t> cached = ManagerCachedPlatformType();
        type = cached && *cached != kQMPlatformTypeNone ? *cached : kQMPlatformTypeNone;
        automatic = true;
    }
    QMLog::pushLog("[login] type : %d", {type});
    bool startNow = !automatic;
    if (QMUser* user = GetQMSDK().getUser())
    {
        QMLog::pushLog("[login] user : %@", {user->toLogJSONString()});
        if (!ManagerHasText(user->pushToken()))
        {
            // The platform login carries the push token: give it time to
            // arrive.
            QMLog::pushLog("[login] pushToken is null.");
            startNow = false;
        }
    }
    if (startNow)
    {
        excuteLogin(type);
        return type;
    }
    QMLog::pushLog("[login] isAuto : %d", {1});
    PerformAfterDelay(&sharedManager(), kQMManagerAutoLoginDelay, [type] { excuteLogin(type); });
    return type;
}

void QMManager::excuteLogin(int32_t platformType)
{
    switch (platformType)
    {
    case kQMPlatformTypeGuest: loginGuest(); break;
    case kQMPlatformTypeGoogle: std::make_shared<QMGooglePlus>()->login(); break;
    case kQMPlatformTypeFacebook: std::make_shared<QMFacebook>()->login(); break;
    default: break;
    }
}

void QMManager::loginGuest()
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    user->clearUserProfile();
    user->setProvider("1");
    QMPlatformAPI::login([](bool succeeded) {
        QMSDK& sdk = GetQMSDK();
        if (succeeded)
        {
            sdk.setPlatformType(kQMPlatformTypeGuest);
            ManagerCachePlatformType(kQMPlatformTypeGuest);
        }
        else if (QMUser* current = sdk.getUser())
        {
            current->clearUserProfile();
        }
    });
}

bool QMManager::logout()
{
    const int32_t type = ManagerCachedPlatformType().value_or(kQMPlatformTypeNone);
    QMLog::pushLog("[logout] type : %d", {type});
    ManagerCachePlatformType(kQMPlatformTypeNone);
    switch (type)
    {
    case kQMPlatformTypeGuest: QMPlatformAPI::logout(nullptr); break;
    case kQMPlatformTypeGoogle:
        QMPlatformAPI::logout([](bool succeeded) {
            if (succeeded)
                std::make_shared<QMGooglePlus>()->logout();
        });
        break;
    case kQMPlatformTypeFacebook:
        QMPlatformAPI::logout([](bool succeeded) {
            if (succeeded)
                std::make_shared<QMFacebook>()->logout();
        });
        break;
    default:
        QMSDKTellDelegate(GetQMSDK().delegate(), "didFailedLogout", [](QMSDKDelegate& d) { d.didFailedLogout(); });
        QMLog::pushLog("[logout] platform type is none.");
        break;
    }
    return true;
}

void QMManager::excuteLoginEvent(NSMutableDictionary* reply)
{
    QMSDK& sdk = GetQMSDK();
    if (reply == nullptr)
    {
        QMSDKTellDelegate(sdk.delegate(), "didFailedLogin:", [](QMSDKDelegate& d) { d.didFailedLogin(-1002); });
        return;
    }
    QMLog::pushLog("[excuteLoginEvent] isCheckLinked : %d", {sdk.isCheckLinked ? 1 : 0});
    QMUser* user = sdk.getUser();
    if (sdk.isCheckLinked)
    {
        if (user != nullptr)
            user->setIsLinked(ManagerHasText(user->platformUID()));
        QMSDKTellDelegate(sdk.delegate(), "didFinishedLoginForLink", [](QMSDKDelegate& d) { d.didFinishedLoginForLink(); });
        return;
    }
    int64_t code = 0;
    const bool hasCode = QMPlatformAPI::replyCode(reply, code);
    QMLog::pushLog("[excuteLoginEvent] code : %@", {hasCode ? std::to_string(code) : std::string("(null)")});
    if (!hasCode || code != 0)
    {
        const int32_t reported = hasCode ? static_cast<int32_t>(code) : 0;
        QMSDKTellDelegate(sdk.delegate(), "didFailedLogin:", [reported](QMSDKDelegate& d) { d.didFailedLogin(reported); });
        QMLog::pushLog("[excuteLoginEvent] failed login : %@", {QMSDKDescribeForLog(reply)});
        return;
    }
    if (user != nullptr)
    {
        user->setCachedPlatformUID(user->platformUID());
        user->setCachedProvider(user->provider());
        sdk.oldPlatformName = QMSDK::getPlatformName(user->provider().value_or(""));
        QMLog::pushLog("[excuteLoginEvent] cachedPlatformUID : %@", {user->cachedPlatformUID().value_or("(null)")});
    }
    QMSDKTellDelegate(sdk.delegate(), "didFinishedLogin", [](QMSDKDelegate& d) { d.didFinishedLogin(); });
}

void QMManager::agreePushNotification(bool agreed)
{
    QMPlatformAPI::agreePushNotification(agreed, nullptr);
}

void QMManager::agreeNightPushNotification(bool agreed)
{
    QMPlatformAPI::agreeTerms(agreed, nullptr);
}

void QMManager::showBanner(const std::string& name)
{
    QMPromotion::sharedInstance().showBanner(name);
}

void QMManager::showSupportView()
{
    QMSupport::showSupportView();
}

void QMManager::showAgreementView()
{
    QMSupport::showAgreementView();
}
