#include "Platform/PublisherSdk/Sdk/QMUser.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"

namespace
{
bool UserHasText(const QMUser::Text& text)
{
    return text.has_value() && !text->empty();
}

// The copy's rule for a text: only a non-empty one is carried over.
void UserCopyText(const QMUser::Text& from, QMUser& to, void (QMUser::*set)(QMUser::Text))
{
    if (UserHasText(from))
        (to.*set)(from);
}

// A profile member as text: texts as they are, numbers in decimal, anything
// else (or nothing) no value.
QMUser::Text UserProfileText(NSMutableDictionary* profile, const char* key)
{
    NSObject* value = profile->objectForKey(key);
    if (auto* text = dynamic_cast<NSString*>(value))
        return text->UTF8String();
    if (auto* number = dynamic_cast<NSNumber*>(value))
        return std::to_string(number->longLongValue());
    return std::nullopt;
}
} // namespace

QMUser::QMUser()
{
    clearUserProfile();
}

void QMUser::clearUserProfile()
{
    m_Uid = "";
    m_PlatformUID = "";
    m_Provider = "1";
    m_Email = "";
    m_Name = "";
    m_PictureURL = "";
    m_Gender = "";
    m_Market = "apple";
    m_AccessToken = "";
    m_RefreshToken = "";
    m_Locale = "";
    m_GameToken = "";
    m_IsLinked = false;
    m_FacebookID = "";
    m_GooglePlusID = "";
    m_FacebookEmail = "";
    m_GooglePlusEmail = "";
    m_PlatformType = -1;
    m_IsAgreedPush = true;
    m_IsAgreedNightPush = false;
}

QMUser QMUser::copy() const
{
    QMUser made;
    made.m_IsLinked = m_IsLinked;
    made.m_IsAgreedPush = m_IsAgreedPush;
    made.m_IsAgreedNightPush = m_IsAgreedNightPush;
    UserCopyText(m_Uid, made, &QMUser::setUid);
    UserCopyText(m_PlatformUID, made, &QMUser::setPlatformUID);
    UserCopyText(m_Provider, made, &QMUser::setProvider);
    UserCopyText(m_GameID, made, &QMUser::setGameID);
    UserCopyText(m_Email, made, &QMUser::setEmail);
    UserCopyText(m_Name, made, &QMUser::setName);
    UserCopyText(m_PictureURL, made, &QMUser::setPictureURL);
    UserCopyText(m_Gender, made, &QMUser::setGender);
    UserCopyText(m_Market, made, &QMUser::setMarket);
    UserCopyText(m_AccessToken, made, &QMUser::setAccessToken);
    UserCopyText(m_RefreshToken, made, &QMUser::setRefreshToken);
    UserCopyText(m_AccessTokenPlatform, made, &QMUser::setAccessTokenPlatform);
    UserCopyText(m_RefreshTokenPlatform, made, &QMUser::setRefreshTokenPlatform);
    UserCopyText(m_Locale, made, &QMUser::setLocale);
    UserCopyText(m_PushToken, made, &QMUser::setPushToken);
    UserCopyText(m_GameToken, made, &QMUser::setGameToken);
    UserCopyText(m_FacebookID, made, &QMUser::setFacebookID);
    UserCopyText(m_GooglePlusID, made, &QMUser::setGooglePlusID);
    UserCopyText(m_FacebookEmail, made, &QMUser::setFacebookEmail);
    UserCopyText(m_GooglePlusEmail, made, &QMUser::setGooglePlusEmail);
    UserCopyText(m_PaymentKey, made, &QMUser::setPaymentKey);
    // The value the login event gives the current record right after a
    // successful login: the platform's user key of this record.
    if (UserHasText(m_CachedPlatformUID))
        made.m_CachedPlatformUID = m_PlatformUID;
    return made;
}

void QMUser::updateMyProfile(NSMutableDictionary* profile)
{
    if (profile == nullptr)
        return;
    std::string profileText;
    NSJSONSerializationWrite(profile, true, profileText, nullptr);
    QMLog::pushLog("[updateMyProfile] profile : %@", {profileText});
    m_Uid = UserProfileText(profile, "id");
    m_Email = UserProfileText(profile, "email");
    m_Name = UserProfileText(profile, "name");
    m_Gender = UserProfileText(profile, "gender");
    QMLog::pushLog("[updateMyProfile] user : %@", {toLogJSONString()});
}

std::string QMUser::toJSONString() const
{
    return JSONText(false);
}

std::string QMUser::toLogJSONString() const
{
    return JSONText(true);
}

std::string QMUser::JSONText(bool maskTokens) const
{
    NSRef<NSMutableDictionary> json(NSMutableDictionary::dictionary());
    auto put = [&](const char* key, const std::string& value) {
        NSRef<NSString> text(NSString::stringWithUTF8String(value.c_str()));
        json->setObject(text.Get(), key);
    };
    auto putText = [&](const char* key, const Text& value) {
        if (UserHasText(value))
            put(key, *value);
    };
    auto putToken = [&](const char* key, const Text& value) {
        if (UserHasText(value))
            put(key, maskTokens ? std::string(kQMLogTokenMask) : *value);
    };
    if (m_Uid.has_value())
        put("id", *m_Uid);
    putText("platformUID", m_PlatformUID);
    putText("provider", m_Provider);
    putText("gameID", m_GameID);
    putText("email", m_Email);
    putText("name", m_Name);
    putText("pictureURL", m_PictureURL);
    putText("gender", m_Gender);
    putText("market", m_Market);
    putToken("accessToken", m_AccessToken);
    putToken("refreshToken", m_RefreshToken);
    putToken("accessTokenPlatform", m_AccessTokenPlatform);
    putToken("refreshTokenPlatform", m_RefreshTokenPlatform);
    putText("locale", m_Locale);
    putToken("pushToken", m_PushToken);
    putToken("gameToken", m_GameToken);
    if (m_IsLinked)
        put("isLinked", "1");
    putText("facebookID", m_FacebookID);
    putText("googlePlusID", m_GooglePlusID);
    putText("facebookEmail", m_FacebookEmail);
    putText("googlePlusEmail", m_GooglePlusEmail);
    if (m_IsAgreedPush)
        put("isAgreedPush", "1");
    if (m_IsAgreedNightPush)
        put("isAgreedNightPush", "1");
    putText("paymentKey", m_PaymentKey);
    std::string text;
    if (!NSJSONSerializationWrite(json.Get(), true, text, nullptr))
        return std::string();
    return text;
}
