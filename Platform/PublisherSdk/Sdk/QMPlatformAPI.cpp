#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMBanner.h"
#include "Platform/PublisherSdk/Sdk/QMBilling.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMManager.h"
#include "Platform/PublisherSdk/Sdk/QMNetwork.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

namespace
{
QMLoginEventHandler s_PlatformLoginEventHandler;
QMPlatformTransport s_PlatformTransport;

using PlatformReplyHandler = std::function<void(NSObject* reply)>;

bool PlatformHasText(const QMUser::Text& text)
{
    return text.has_value() && !text->empty();
}

// A reply member as text: texts as they are, whole numbers in decimal,
// anything else (or nothing) no value.
QMUser::Text PlatformReplyText(NSMutableDictionary* reply, const char* key)
{
    NSObject* value = reply != nullptr ? reply->objectForKey(key) : nullptr;
    if (auto* text = dynamic_cast<NSString*>(value))
        return text->UTF8String();
    if (auto* number = dynamic_cast<NSNumber*>(value))
    {
        if (number->objCType() == 'd')
            return QMLogValue(number->doubleValue()).text;
        return std::to_string(number->longLongValue());
    }
    return std::nullopt;
}

// The "code" for the log: its text, "(null)" when missing.
std::string PlatformCodeText(NSObject* reply)
{
    auto* dictionary = dynamic_cast<NSMutableDictionary*>(reply);
    return PlatformReplyText(dictionary, "code").value_or("(null)");
}

// The base URL and the path, nothing between; no value while the base URL
// is unset.
std::optional<std::string> PlatformURL(const char* path)
{
    QMSDK::Text base = GetQMSDK().getPlatformBaseUrl();
    if (!base)
        return std::nullopt;
    return *base + path;
}

// Sends and hands the parsed reply (null for none) to `handler` on the main
// queue. An unset base URL fails like a request without reply.
void PlatformSend(const std::optional<std::string>& url, const char* method, NSDictionary* header, NSData* body,
                  PlatformReplyHandler handler)
{
    // A reply that arrives after the facade that sent it is gone is dropped:
    // the handlers write to that facade's records.
    std::weak_ptr<char> alive = GetQMSDK().lifetime();
    if (!url)
    {
        QueueMainBlock([alive, handler = std::move(handler)] {
            if (!alive.expired())
                handler(nullptr);
        });
        return;
    }
    if (s_PlatformTransport)
    {
        s_PlatformTransport(*url, method, header, body, handler);
        return;
    }
    QMNetwork::sendAsyncRequest(*url, method, header, body, [alive, handler = std::move(handler)](NSURLResponse*, NSData*, NSObject* json, NSError*) {
        if (!alive.expired())
            handler(json);
    });
}

// The header set of a token request: "x-user-token" alone; empty without a
// token.
NSDictionary* PlatformTokenHeader(const QMUser& user)
{
    NSDictionary* header = NSDictionary::dictionary();
    if (PlatformHasText(user.accessTokenPlatform()))
        header->setObjectForKey(*user.accessTokenPlatform(), "x-user-token");
    return header;
}

// The header as the log shows it: the token masked.
std::string PlatformHeaderForLog(NSDictionary* header)
{
    std::string text = "{";
    for (const auto& [key, value] : header->entries())
        text += "\n    \"" + key + "\" : \"" + (key == "x-user-token" ? std::string(kQMLogTokenMask) : value) + "\"";
    return text + (header->count() > 0 ? "\n}" : "}");
}

// A body of texts, built in order; a missing source leaves the field out.
class PlatformBody
{
public:
    PlatformBody() : m_Fields(NSMutableDictionary::dictionary()) {}
    void Put(const char* key, const QMUser::Text& value)
    {
        if (!value)
            return;
        NSRef<NSString> text(NSString::stringWithUTF8String(value->c_str()));
        m_Fields->setObject(text.Get(), key);
    }
    void PutNonEmpty(const char* key, const std::string& value)
    {
        if (!value.empty())
            Put(key, value);
    }
    // The pretty JSON text and its UTF-8 bytes (+1).
    std::string Text() const { return QMUtil::toJSONFromDictionary(m_Fields.Get()); }
    NSData* Data() const
    {
        const std::string text = Text();
        return NSData::dataWithBytes(text.data(), text.size());
    }
    std::string ForLog() const { return QMNetworkMaskJSONMembers(Text(), {"accessToken", "refreshToken", "pLinkToken", "pushKey"}); }

private:
    NSRef<NSMutableDictionary> m_Fields;
};

// The device fields of the login, the link and the agreements.
void PlatformPutDeviceFields(PlatformBody& body, const QMDevice& device, const QMUser& user)
{
    body.Put("gameKey", GetQMSDK().getGameKey());
    body.PutNonEmpty("deviceKey", device.mobileID);
    body.PutNonEmpty("carrier", device.carrierName);
    body.PutNonEmpty("countryCode", device.country);
    body.Put("utc", QMUtil::getCurrentGMTRegion());
    body.PutNonEmpty("language", device.locale);
    body.Put("market", std::string("1"));
    body.PutNonEmpty("model", device.mobileModel);
    body.Put("os", std::string("1"));
    body.PutNonEmpty("osVersion", device.osVersion);
    if (PlatformHasText(user.pushToken()))
        body.Put("pushKey", user.pushToken());
}

void PlatformComplete(const QMPlatformCompletion& completion, bool result)
{
    if (completion)
        completion(result);
}

void PlatformLoginEvent(NSObject* reply)
{
    if (s_PlatformLoginEventHandler)
        s_PlatformLoginEventHandler(dynamic_cast<NSMutableDictionary*>(reply));
    else
        QMManager::excuteLoginEvent(dynamic_cast<NSMutableDictionary*>(reply));
}

void PlatformStoreTokens(const QMUser& user)
{
    QMUtil::setCacheData(kQMCacheAccessToken, user.accessTokenPlatform().value_or("").c_str());
    QMUtil::setCacheData(kQMCacheRefreshToken, user.refreshTokenPlatform().value_or("").c_str());
}

// A link-status entry's three values as text.
struct PlatformLinkEntry
{
    std::string provider;
    std::string userID;
    std::string email;
};

std::vector<PlatformLinkEntry> PlatformLinkEntries(NSMutableArray* list)
{
    std::vector<PlatformLinkEntry> entries;
    for (size_t i = 0; i < list->count(); ++i)
    {
        auto* entry = dynamic_cast<NSMutableDictionary*>(list->objectAtIndex(i));
        if (entry == nullptr)
            continue;
        entries.push_back({PlatformReplyText(entry, "idpKey").value_or(""), PlatformReplyText(entry, "idpUserID").value_or(""),
                           PlatformReplyText(entry, "idpUserEmail").value_or("")});
    }
    return entries;
}
} // namespace

// ---- Reply rules.

bool QMPlatformAPI::replyCode(NSObject* reply, int64_t& code)
{
    auto* dictionary = dynamic_cast<NSMutableDictionary*>(reply);
    NSObject* value = dictionary != nullptr ? dictionary->objectForKey("code") : nullptr;
    if (auto* number = dynamic_cast<NSNumber*>(value))
    {
        code = number->longLongValue();
        return true;
    }
    if (auto* text = dynamic_cast<NSString*>(value))
    {
        // A text that is not one whole integer is no code at all (read
        // loosely it would be 0: success).
        const std::string& digits = text->UTF8String();
        if (digits.empty())
            return false;
        char* end = nullptr;
        errno = 0;
        const long long parsed = std::strtoll(digits.c_str(), &end, 10);
        if (errno != 0 || end == nullptr || *end != '\0')
            return false;
        code = parsed;
        return true;
    }
    return false;
}

bool QMPlatformAPI::replySucceeded(NSObject* reply)
{
    int64_t code = -1;
    return replyCode(reply, code) && code == 0;
}

bool QMPlatformAPI::replyFlag(NSMutableDictionary* reply, const char* key)
{
    QMUser::Text text = PlatformReplyText(reply, key);
    return !(text && *text == "0");
}

QMLoginEventHandler QMPlatformAPI::setLoginEventHandler(QMLoginEventHandler handler)
{
    return std::exchange(s_PlatformLoginEventHandler, std::move(handler));
}

QMPlatformTransport QMPlatformAPI::setTransportForTests(QMPlatformTransport transport)
{
    return std::exchange(s_PlatformTransport, std::move(transport));
}

// ---- Account.

void QMPlatformAPI::login(QMPlatformCompletion completion)
{
    if (QMUtil::checkNetworkStatus() == 0)
    {
        QMLog::pushLog("[login] Network is not connected.");
        QMSDKTellDelegate(GetQMSDK().delegate(), "didFailedLogin:", [](QMSDKDelegate& d) { d.didFailedLogin(-1000); });
        PlatformComplete(completion, false);
        return;
    }
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    if (user == nullptr)
        return;
    if (sdk.isCheckLinked)
    {
        // The answer, whatever it is, ends a check-link sign-in; the
        // sign-in's own completion is not called.
        checkLinked([](bool linked) {
            QMSDK& facade = GetQMSDK();
            if (QMUser* current = facade.getUser())
                current->setIsLinked(linked);
            QMSDKTellDelegate(facade.delegate(), "didFinishedLoginForLink", [](QMSDKDelegate& d) { d.didFinishedLoginForLink(); });
        });
        return;
    }
    if (sdk.isLoginLink)
    {
        linkAccount([](bool succeeded) {
            if (!succeeded)
                GetQMSDK().RestoreLogin();
        });
        return;
    }
    QMDevice* device = sdk.getDevice();
    if (device == nullptr)
        return;

    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    if (header->count() == 0)
        QMLog::pushLog("[login] accessToken is not valid.");
    device->setDevice();
    user->setGameID(sdk.getGameKey());
    user->setIsAgreedNightPush(QMSupport::sharedInstance().isAgreedNightPush);

    PlatformBody body;
    body.Put("idpKey", user->provider());
    body.Put("idpUserID", user->uid());
    body.Put("idpEmail", user->email());
    PlatformPutDeviceFields(body, *device, *user);
    body.Put("sdkVersion", sdk.sdkVersion);
    body.PutNonEmpty("gameVersion", QMUtil::getAppVersion());
    const std::optional<std::string> url = PlatformURL("/account/login");
    QMLog::pushLog("[login] url : %@ header : %@, body : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get()), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformLoginEvent(nullptr);
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[login] response : %@", {QMSDKDescribeForLog(json)});
        QMLog::pushLog("[login] code : %@", {PlatformCodeText(json)});
        auto* reply = dynamic_cast<NSMutableDictionary*>(json);
        if (replySucceeded(json))
        {
            QMSDK& facade = GetQMSDK();
            user->setPlatformUID(PlatformReplyText(reply, "userKey"));
            user->setAccessTokenPlatform(PlatformReplyText(reply, "accessToken"));
            user->setRefreshTokenPlatform(PlatformReplyText(reply, "refreshToken"));
            user->setIsAgreedPush(replyFlag(reply, "allowNotice"));
            user->setIsAgreedNightPush(replyFlag(reply, "allowNight"));
            PlatformStoreTokens(*user);
            user->setIsLinked(PlatformHasText(user->platformUID()));
            if (!PlatformHasText(user->cachedPlatformUID()))
                user->setCachedPlatformUID(user->platformUID());
            QMLog::pushLog("[login] successed - userKey : %@", {user->platformUID().value_or("(null)")});
            if (!facade.isCheckLinked)
            {
                facade.userInfoBefore = std::make_unique<QMUser>(user->copy());
                QMLog::pushLog("[login] (%@)User(Before) : %@", {"QMUser", facade.userInfoBefore->toLogJSONString()});
            }
            PlatformComplete(completion, true);
        }
        else
        {
            PlatformComplete(completion, false);
        }
        PlatformLoginEvent(json);
    });
}

void QMPlatformAPI::logout(QMPlatformCompletion completion)
{
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[logout] accessToken is not valid.");
        QMSDKTellDelegate(sdk.delegate(), "didFailedLogout", [](QMSDKDelegate& d) { d.didFailedLogout(); });
        PlatformComplete(completion, false);
        return;
    }
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/account/logout");
    QMLog::pushLog("[logout] url : %@ header : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get())});
    PlatformSend(url, "GET", header.Get(), nullptr, [completion = std::move(completion)](NSObject* json) {
        QMSDK& facade = GetQMSDK();
        if (json != nullptr)
            QMLog::pushLog("[logout] response : %@", {QMSDKDescribeForLog(json)});
        if (json != nullptr && replySucceeded(json))
        {
            QMUser* current = facade.getUser();
            if (current == nullptr)
                return;
            current->updateToken(std::string());
            current->clearUserProfile();
            current->setAccessTokenPlatform(std::string());
            current->setRefreshTokenPlatform(std::string());
            PlatformStoreTokens(*current);
            facade.setPlatformType(kQMPlatformTypeNone);
            QMUtil::setCacheData(kQMCachePlatformType, "-1");
            QMLog::pushLog("[logout] successed");
            QMSDKTellDelegate(facade.delegate(), "didFinishedLogout", [](QMSDKDelegate& d) { d.didFinishedLogout(); });
            facade.updateAccountInfoViewController();
            PlatformComplete(completion, true);
            return;
        }
        QMSDKTellDelegate(facade.delegate(), "didFailedLogout", [](QMSDKDelegate& d) { d.didFailedLogout(); });
        PlatformComplete(completion, false);
    });
}

void QMPlatformAPI::linkAccount(QMPlatformCompletion completion)
{
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    QMDevice* device = sdk.getDevice();
    if (user == nullptr || device == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[linkAccount] accessToken is not valid.");
        PlatformComplete(completion, false);
        return;
    }
    device->setDevice();
    PlatformBody body;
    body.Put("idpKey", user->provider());
    body.Put("idpUserID", user->uid());
    body.Put("idpEmail", user->email());
    PlatformPutDeviceFields(body, *device, *user);
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/account/link");
    QMLog::pushLog("[linkAccount] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            PlatformLoginEvent(nullptr);
            return;
        }
        QMLog::pushLog("[linkAccount] response : %@", {QMSDKDescribeForLog(json)});
        QMLog::pushLog("[linkAccount] code : %@", {PlatformCodeText(json)});
        auto* reply = dynamic_cast<NSMutableDictionary*>(json);
        if (!replySucceeded(json))
        {
            PlatformComplete(completion, false);
            PlatformLoginEvent(json);
            return;
        }
        QMUser::Text userKey = PlatformReplyText(reply, "userKey");
        if (!PlatformHasText(userKey))
        {
            PlatformComplete(completion, false);
            PlatformLoginEvent(nullptr);
            return;
        }
        user->setPlatformUID(userKey);
        user->setIsAgreedPush(replyFlag(reply, "allowNotice"));
        user->setIsAgreedNightPush(replyFlag(reply, "allowNight"));
        PlatformComplete(completion, true);
        PlatformLoginEvent(json);
    });
}

void QMPlatformAPI::checkLinked(QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[checkLinked] accessToken is not valid.");
        PlatformComplete(completion, false);
        return;
    }
    PlatformBody body;
    body.Put("idpKey", user->provider());
    body.Put("idpUserID", user->uid());
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/account/checklink");
    QMLog::pushLog("[checkLinked] url : %@ header : %@, body : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get()), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[checkLinked] response : %@", {QMSDKDescribeForLog(json)});
        QMLog::pushLog("[checkLinked] code : %@", {PlatformCodeText(json)});
        QMUser::Text userKey = PlatformReplyText(dynamic_cast<NSMutableDictionary*>(json), "userKey");
        if (replySucceeded(json) && PlatformHasText(userKey))
        {
            user->setPlatformUID(userKey);
            PlatformComplete(completion, true);
            return;
        }
        PlatformComplete(completion, false);
    });
}

void QMPlatformAPI::getAccountLinkStatus(QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[getAccountStatus] accessToken is not valid.");
        PlatformComplete(completion, false);
        return;
    }
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/account/link");
    QMLog::pushLog("[getAccountStatus] url : %@ header : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get())});
    PlatformSend(url, "GET", header.Get(), nullptr, [user, completion = std::move(completion)](NSObject* json) {
        // Only a list is a link status; a refusal (an object with its code)
        // is handled like no reply and leaves the record as it was.
        auto* list = dynamic_cast<NSMutableArray*>(json);
        if (json != nullptr)
            QMLog::pushLog("[getAccountStatus] response : %@", {QMSDKDescribeForLog(json)});
        if (list == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        user->setFacebookID(std::string());
        user->setGooglePlusID(std::string());
        user->setFacebookEmail(std::string());
        user->setGooglePlusEmail(std::string());
        for (const PlatformLinkEntry& entry : PlatformLinkEntries(list))
        {
            if (entry.provider.empty() || entry.userID.empty())
                continue;
            if (entry.provider == "3")
            {
                user->setFacebookID(entry.userID);
                if (!entry.email.empty())
                    user->setFacebookEmail(entry.email);
            }
            else if (entry.provider == "5")
            {
                user->setGooglePlusID(entry.userID);
                if (!entry.email.empty())
                    user->setGooglePlusEmail(entry.email);
            }
            QMLog::pushLog("[getAccountStatus] idp : %@ userID : %@ email : %@", {entry.provider, entry.userID, entry.email});
        }
        QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedGetAccountLinkStatus",
                          [](QMSDKDelegate& d) { d.didFinishedGetAccountLinkStatus(); });
        PlatformComplete(completion, true);
    });
}

void QMPlatformAPI::checkLinkAccount(int32_t platformType, QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[checkLinkAccount] accessToken is not valid.");
        PlatformComplete(completion, false);
        return;
    }
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/account/link");
    QMLog::pushLog("[checkLinkAccount] url : %@ header : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get())});
    PlatformSend(url, "GET", header.Get(), nullptr, [user, platformType, completion = std::move(completion)](NSObject* json) {
        auto* list = dynamic_cast<NSMutableArray*>(json);
        if (json != nullptr)
            QMLog::pushLog("[checkLinkAccount] response : %@", {QMSDKDescribeForLog(json)});
        if (list == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        const char* wanted = platformType == kQMPlatformTypeFacebook ? "3" : platformType == kQMPlatformTypeGoogle ? "5" : nullptr;
        for (const PlatformLinkEntry& entry : PlatformLinkEntries(list))
        {
            if (entry.provider.empty() || entry.userID.empty())
                continue;
            QMLog::pushLog("[checkLinkAccount] idp : %@ userID : %@ email : %@", {entry.provider, entry.userID, entry.email});
            if (wanted == nullptr || entry.provider != wanted)
                continue;
            if (platformType == kQMPlatformTypeFacebook)
            {
                user->setFacebookID(entry.userID);
                if (!entry.email.empty())
                    user->setFacebookEmail(entry.email);
            }
            else
            {
                user->setGooglePlusID(entry.userID);
                if (!entry.email.empty())
                    user->setGooglePlusEmail(entry.email);
            }
            PlatformComplete(completion, true);
            return;
        }
        PlatformComplete(completion, false);
    });
}

// ---- Tokens.

void QMPlatformAPI::checkAccessToken(QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[checkAccessToken] accessToken is null.");
        PlatformComplete(completion, false);
        return;
    }
    PlatformBody body;
    body.Put("gameKey", GetQMSDK().getGameKey());
    body.Put("accessToken", user->accessTokenPlatform());
    const std::optional<std::string> url = PlatformURL("/auth/check");
    QMLog::pushLog("[checkAccessToken] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[checkAccessToken] response : %@", {QMSDKDescribeForLog(json)});
        QMLog::pushLog("[checkAccessToken] code : %@", {PlatformCodeText(json)});
        PlatformComplete(completion, replySucceeded(json));
    });
}

void QMPlatformAPI::getAccessToken(QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->refreshTokenPlatform()))
    {
        QMLog::pushLog("[checkAccessToken] refreshToken is null.");
        PlatformComplete(completion, false);
        return;
    }
    PlatformBody body;
    body.Put("gameKey", GetQMSDK().getGameKey());
    body.Put("refreshToken", user->refreshTokenPlatform());
    const std::optional<std::string> url = PlatformURL("/auth/refresh");
    QMLog::pushLog("[getAccessToken] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[getAccessToken] response : %@", {QMSDKDescribeForLog(json)});
        QMLog::pushLog("[getAccessToken] code : %@", {PlatformCodeText(json)});
        if (!replySucceeded(json))
        {
            PlatformComplete(completion, false);
            return;
        }
        auto* reply = dynamic_cast<NSMutableDictionary*>(json);
        user->setAccessTokenPlatform(PlatformReplyText(reply, "accessToken"));
        user->setRefreshTokenPlatform(PlatformReplyText(reply, "refreshToken"));
        PlatformStoreTokens(*user);
        PlatformComplete(completion, true);
    });
}

void QMPlatformAPI::checkValidAPI(QMPlatformCompletion completion)
{
    checkAccessToken([completion = std::move(completion)](bool valid) {
        if (valid)
        {
            PlatformComplete(completion, true);
            return;
        }
        getAccessToken([completion](bool refreshed) {
            if (!refreshed)
                QMLog::pushLog("[checkValidAPI] It's not valid api.");
            PlatformComplete(completion, refreshed);
        });
    });
}

// ---- Terms, push, promotion and purchase.

namespace
{
const char* PlatformFlagText(bool flag)
{
    return flag ? "true" : "false";
}

void PlatformTellProducts(const std::string& text)
{
    QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedGetAllProducts:", [&text](QMSDKDelegate& d) { d.didFinishedGetAllProducts(text); });
}

// The banner requests' common fields: the game, and who asks when known.
void PlatformPutBannerFields(PlatformBody& body, const QMUser& user)
{
    body.Put("pGameIdx", GetQMSDK().getGameKey());
    if (PlatformHasText(user.platformUID()))
        body.Put("pUserKey", user.platformUID());
    if (PlatformHasText(user.gameToken()))
        body.Put("pLinkToken", user.gameToken());
    if (PlatformHasText(user.provider()))
        body.Put("pIDP", user.provider());
}
} // namespace

void QMPlatformAPI::agreeTerms(bool nightPush, QMPlatformCompletion completion)
{
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    QMDevice* device = sdk.getDevice();
    if (user == nullptr || device == nullptr)
        return;
    PlatformBody body;
    body.Put("allowNight", std::string(PlatformFlagText(nightPush)));
    body.Put("allowNotice", std::string("true"));
    PlatformPutDeviceFields(body, *device, *user);
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    const std::optional<std::string> url = PlatformURL("/terms/agree");
    QMLog::pushLog("[agreeTerms] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, nightPush, completion = std::move(completion)](NSObject* json) {
        QMLog::pushLog("[agreeTerms] response : %@", {QMSDKDescribeForLog(json)});
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        // Any reply records the choice; its code is not examined.
        user->setIsAgreedNightPush(nightPush);
        PlatformComplete(completion, true);
    });
}

void QMPlatformAPI::agreePushNotification(bool push, QMPlatformReplyHandler handler)
{
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    QMDevice* device = sdk.getDevice();
    if (user == nullptr || device == nullptr)
        return;
    PlatformBody body;
    body.Put("allowNight", std::string(PlatformFlagText(user->isAgreedNightPush())));
    body.Put("allowNotice", std::string(PlatformFlagText(push)));
    PlatformPutDeviceFields(body, *device, *user);
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    const std::optional<std::string> url = PlatformURL("/terms/agree");
    QMLog::pushLog("[agreePushNotification] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, push, handler = std::move(handler)](NSObject* json) {
        QMLog::pushLog("[agreePushNotification] response : %@", {QMSDKDescribeForLog(json)});
        if (json != nullptr)
            user->setIsAgreedPush(push);
        if (handler)
            handler(json);
        QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedAgreedPush", [](QMSDKDelegate& d) { d.didFinishedAgreedPush(); });
    });
}

void QMPlatformAPI::checkAgreements(QMPlatformCompletion completion)
{
    checkValidAPI([completion = std::move(completion)](bool valid) {
        if (!valid)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMUser* user = GetQMSDK().getUser();
        if (user == nullptr)
            return;
        if (!PlatformHasText(user->accessTokenPlatform()))
        {
            QMLog::pushLog("[checkAgreements] accessToken is not valid.");
            PlatformComplete(completion, false);
            return;
        }
        NSRef<NSDictionary> header(PlatformTokenHeader(*user));
        const std::optional<std::string> url = PlatformURL("/terms/agree");
        QMLog::pushLog("[checkAgreements] url : %@, header : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get())});
        PlatformSend(url, "GET", header.Get(), nullptr, [completion](NSObject* json) {
            if (json == nullptr)
            {
                PlatformComplete(completion, false);
                return;
            }
            QMLog::pushLog("[checkAgreements] response : %@", {QMSDKDescribeForLog(json)});
            QMLog::pushLog("[checkAgreements] code : %@", {PlatformCodeText(json)});
            QMUser* current = GetQMSDK().getUser();
            if (!replySucceeded(json) || current == nullptr)
            {
                PlatformComplete(completion, false);
                return;
            }
            auto* reply = dynamic_cast<NSMutableDictionary*>(json);
            current->setIsAgreedPush(replyFlag(reply, "allowNotice"));
            current->setIsAgreedNightPush(replyFlag(reply, "allowNight"));
            PlatformComplete(completion, true);
        });
    });
}

void QMPlatformAPI::getTermsUrls(QMPlatformCompletion completion)
{
    QMSDK& sdk = GetQMSDK();
    QMDevice* device = sdk.getDevice();
    if (sdk.getUser() == nullptr || device == nullptr)
        return;
    // The game key and the language go in as they are.
    std::optional<std::string> url = PlatformURL("/terms/url");
    if (url)
        *url += "?gamekey=" + sdk.getGameKey() + "&language=" + device->locale;
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    QMLog::pushLog("[getTermsUrls] url : %@", {url.value_or("(null)")});
    PlatformSend(url, "GET", header.Get(), nullptr, [completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[getTermsUrls] response : %@", {QMSDKDescribeForLog(json)});
        // Only a list is the terms addresses; a refusal (an object with its
        // code) fails like no reply rather than opening the screen without
        // them.
        auto* list = dynamic_cast<NSMutableArray*>(json);
        if (list == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMSupport& support = QMSupport::sharedInstance();
        for (size_t i = 0; i < list->count(); ++i)
        {
            auto* entry = dynamic_cast<NSMutableDictionary*>(list->objectAtIndex(i));
            const std::string type = PlatformReplyText(entry, "agreeType").value_or("");
            const std::string address = PlatformReplyText(entry, "url").value_or("");
            if (type.empty() || address.empty())
                continue;
            if (type == "001")
                support.termUrl1 = address;
            else if (type == "003")
                support.termUrl2 = address;
            QMLog::pushLog("[getTermsUrls] agreeType : %@ url : %@", {type, address});
        }
        PlatformComplete(completion, true);
    });
}

void QMPlatformAPI::openPushNotification(const std::string& pushIndex, QMPlatformReplyHandler handler)
{
    PlatformBody body;
    body.PutNonEmpty("pPushIdx", pushIndex);
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    const std::optional<std::string> url = PlatformURL("/data/push/openPush.aspx?");
    QMLog::pushLog("[openPushNotification] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [handler = std::move(handler)](NSObject* json) {
        QMLog::pushLog("[openPushNotification] response : %@", {QMSDKDescribeForLog(json)});
        if (handler)
            handler(json);
    });
}

void QMPlatformAPI::requestBanner(const std::string& locationCode, QMPlatformBannerHandler handler)
{
    if (locationCode.empty())
        return;
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    PlatformBody body;
    PlatformPutBannerFields(body, *user);
    body.Put("pCode", locationCode);
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    const std::optional<std::string> url = PlatformURL("/Promotion/Info.aspx?");
    QMLog::pushLog("[requestBanner] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [locationCode, handler = std::move(handler)](NSObject* json) {
        QMLog::pushLog("[requestBanner] response : %@", {QMSDKDescribeForLog(json)});
        if (handler)
            handler(json, locationCode);
    });
}

void QMPlatformAPI::sendBannerAction(int32_t stage, const QMBanner* banner, QMPlatformReplyHandler handler)
{
    if (banner == nullptr)
        return;
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    PlatformBody body;
    PlatformPutBannerFields(body, *user);
    body.PutNonEmpty("pPMIdx", banner->bannerID);
    body.Put("pStage", std::to_string(stage));
    NSRef<NSDictionary> header(NSDictionary::dictionary());
    const std::optional<std::string> url = PlatformURL("/Promotion/Action.aspx?");
    QMLog::pushLog("[sendBannerAction] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [handler = std::move(handler)](NSObject* json) {
        QMLog::pushLog("[sendBannerAction] response : %@", {QMSDKDescribeForLog(json)});
        if (handler)
            handler(json);
    });
}

void QMPlatformAPI::initPurchase(const std::string& marketProductKey, QMPlatformCodeHandler handler)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    auto finish = [handler](int32_t code) {
        if (handler)
            handler(code);
    };
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[initPurchase] accessToken is not valid.");
        finish(-1);
        return;
    }
    PlatformBody body;
    body.Put("marketProductKey", marketProductKey);
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/purchase/init");
    QMLog::pushLog("[initPurchase] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [finish](NSObject* json) {
        if (json == nullptr)
        {
            finish(-1);
            return;
        }
        QMLog::pushLog("[initPurchase] response : %@", {QMSDKDescribeForLog(json)});
        QMLog::pushLog("[initPurchase] code : %@", {PlatformCodeText(json)});
        int64_t code = -1;
        if (!replyCode(json, code))
        {
            finish(-1);
            return;
        }
        if (code == 0)
            QMBilling::sharedInstance().paymentKey = PlatformReplyText(dynamic_cast<NSMutableDictionary*>(json), "paymentKey").value_or("");
        finish(static_cast<int32_t>(code));
    });
}

void QMPlatformAPI::verifyItem(QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[verifyItem] accessToken is not valid.");
        PlatformComplete(completion, false);
        return;
    }
    const QMBilling& billing = QMBilling::sharedInstance();
    PlatformBody body;
    body.PutNonEmpty("receiptData", billing.purchaseReceipt);
    if (!billing.productID.empty())
        body.Put("paymentKey", billing.paymentKey);
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/purchase/verify");
    QMLog::pushLog("[verifyItem] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [user, completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[verifyItem] response : %@", {QMSDKDescribeForLog(json)});
        if (replySucceeded(json))
        {
            user->setPaymentKey(QMBilling::sharedInstance().paymentKey);
            PlatformComplete(completion, true);
            return;
        }
        user->setPaymentKey(std::string());
        PlatformComplete(completion, false);
    });
}

void QMPlatformAPI::logIAP(const std::string& returnCode, const std::string& returnMessage, QMPlatformCompletion completion)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[logIAP] accessToken is not valid.");
        PlatformComplete(completion, false);
        return;
    }
    PlatformBody body;
    body.Put("paymentKey", QMBilling::sharedInstance().paymentKey);
    body.PutNonEmpty("returnCode", returnCode);
    body.PutNonEmpty("returnMessage", returnMessage);
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    const std::optional<std::string> url = PlatformURL("/purchase/logfail");
    QMLog::pushLog("[logIAP] url : %@ body : %@", {url.value_or("(null)"), body.ForLog()});
    NSRef<NSData> data(body.Data());
    PlatformSend(url, "POST", header.Get(), data.Get(), [completion = std::move(completion)](NSObject* json) {
        if (json == nullptr)
        {
            PlatformComplete(completion, false);
            return;
        }
        QMLog::pushLog("[logIAP] response : %@", {QMSDKDescribeForLog(json)});
        PlatformComplete(completion, replySucceeded(json));
    });
}

void QMPlatformAPI::getAllProducts(const std::string& countryCode, QMPlatformTextHandler handler)
{
    QMUser* user = GetQMSDK().getUser();
    if (user == nullptr)
        return;
    auto fail = [handler] {
        if (handler)
            handler("{}");
        PlatformTellProducts("{}");
    };
    if (!PlatformHasText(user->accessTokenPlatform()))
    {
        QMLog::pushLog("[getAllProducts] accessToken is not valid.");
        fail();
        return;
    }
    std::optional<std::string> url = PlatformURL("/product/list");
    if (url)
        *url += "?CountryCode=" + countryCode;
    NSRef<NSDictionary> header(PlatformTokenHeader(*user));
    QMLog::pushLog("[getAllProducts] url : %@ header : %@", {url.value_or("(null)"), PlatformHeaderForLog(header.Get())});
    PlatformSend(url, "GET", header.Get(), nullptr, [fail](NSObject* json) {
        QMLog::pushLog("[getAllProducts] response : %@", {QMSDKDescribeForLog(json)});
        if (json == nullptr || !replySucceeded(json))
        {
            fail();
            return;
        }
        NSObject* list = dynamic_cast<NSMutableDictionary*>(json)->objectForKey("list");
        if (dynamic_cast<NSNull*>(list) != nullptr)
        {
            PlatformTellProducts("{}");
            return;
        }
        QMLog::pushLog("[getAllProducts] list : %@", {QMSDKDescribeForLog(list)});
        auto* products = dynamic_cast<NSMutableArray*>(list);
        std::string text;
        NSError* error = nullptr;
        if (products == nullptr || products->count() == 0 || !NSJSONSerializationWrite(products, true, text, &error))
            text = "{}";
        NSRef<NSError> dropped(error);
        PlatformTellProducts(text);
    });
}
