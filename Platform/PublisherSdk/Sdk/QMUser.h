#pragma once
// QMUser: the publisher SDK's record of the signed-in player: who the
// player is at the social provider and at the publisher's platform, the
// tokens of both, the agreement flags and the purchase key. The facade
// keeps the current record and a copy taken at the last successful login.
//
// A text field either has no value or holds a text (possibly empty); the
// difference shows in the JSON ("id" is written for an empty uid, never
// for a missing one). A new record has no value in the fields that
// `clearUserProfile` leaves alone and the cleared values in all others.
//
// The JSON text (`toJSONString`) carries the tokens: it is what the game
// reads. Whenever the record goes to the SDK log, use `toLogJSONString`,
// which masks the six token members.
//
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>

class NSMutableDictionary;

class QMUser
{
public:
    using Text = std::optional<std::string>;

    // `init`: a new record with every cleared value.
    QMUser();
    QMUser(QMUser&&) = default;
    QMUser& operator=(QMUser&&) = default;
    // Records are copied only through `copy`, which copies selectively.
    QMUser(const QMUser&) = delete;
    QMUser& operator=(const QMUser&) = delete;

    // Sets every field but gameID, accessTokenPlatform,
    // refreshTokenPlatform, pushToken, cachedProvider, cachedPlatformUID and
    // paymentKey to its cleared value.
    void clearUserProfile();
    // A new record with the three flags, the non-empty texts, and
    // cachedPlatformUID = platformUID when this record's cachedPlatformUID
    // is non-empty; never cachedProvider, platformType -1.
    QMUser copy() const;
    // `updateToken:`: the social access token.
    void updateToken(Text token) { m_AccessToken = std::move(token); }
    // `updateMyProfile:`: uid, email, name and gender from the profile's
    // "id", "email", "name" and "gender" (a missing member leaves the field
    // without a value); logs the profile and the record. Nothing for null.
    void updateMyProfile(NSMutableDictionary* profile);
    // The record as pretty JSON text; "" when it cannot be made.
    std::string toJSONString() const;
    // The same with the token members masked, for the log.
    std::string toLogJSONString() const;

    // ---- The properties, in declared order.
    const Text& uid() const { return m_Uid; }
    void setUid(Text value) { m_Uid = std::move(value); }
    const Text& platformUID() const { return m_PlatformUID; }
    void setPlatformUID(Text value) { m_PlatformUID = std::move(value); }
    const Text& provider() const { return m_Provider; }
    void setProvider(Text value) { m_Provider = std::move(value); }
    const Text& gameID() const { return m_GameID; }
    void setGameID(Text value) { m_GameID = std::move(value); }
    const Text& email() const { return m_Email; }
    void setEmail(Text value) { m_Email = std::move(value); }
    const Text& name() const { return m_Name; }
    void setName(Text value) { m_Name = std::move(value); }
    const Text& pictureURL() const { return m_PictureURL; }
    void setPictureURL(Text value) { m_PictureURL = std::move(value); }
    const Text& gender() const { return m_Gender; }
    void setGender(Text value) { m_Gender = std::move(value); }
    const Text& market() const { return m_Market; }
    void setMarket(Text value) { m_Market = std::move(value); }
    const Text& accessToken() const { return m_AccessToken; }
    void setAccessToken(Text value) { m_AccessToken = std::move(value); }
    const Text& refreshToken() const { return m_RefreshToken; }
    void setRefreshToken(Text value) { m_RefreshToken = std::move(value); }
    const Text& accessTokenPlatform() const { return m_AccessTokenPlatform; }
    void setAccessTokenPlatform(Text value) { m_AccessTokenPlatform = std::move(value); }
    const Text& refreshTokenPlatform() const { return m_RefreshTokenPlatform; }
    void setRefreshTokenPlatform(Text value) { m_RefreshTokenPlatform = std::move(value); }
    const Text& locale() const { return m_Locale; }
    void setLocale(Text value) { m_Locale = std::move(value); }
    const Text& pushToken() const { return m_PushToken; }
    void setPushToken(Text value) { m_PushToken = std::move(value); }
    const Text& gameToken() const { return m_GameToken; }
    void setGameToken(Text value) { m_GameToken = std::move(value); }
    bool isLinked() const { return m_IsLinked; }
    void setIsLinked(bool value) { m_IsLinked = value; }
    const Text& cachedProvider() const { return m_CachedProvider; }
    void setCachedProvider(Text value) { m_CachedProvider = std::move(value); }
    const Text& cachedPlatformUID() const { return m_CachedPlatformUID; }
    void setCachedPlatformUID(Text value) { m_CachedPlatformUID = std::move(value); }
    const Text& facebookID() const { return m_FacebookID; }
    void setFacebookID(Text value) { m_FacebookID = std::move(value); }
    const Text& googlePlusID() const { return m_GooglePlusID; }
    void setGooglePlusID(Text value) { m_GooglePlusID = std::move(value); }
    const Text& facebookEmail() const { return m_FacebookEmail; }
    void setFacebookEmail(Text value) { m_FacebookEmail = std::move(value); }
    const Text& googlePlusEmail() const { return m_GooglePlusEmail; }
    void setGooglePlusEmail(Text value) { m_GooglePlusEmail = std::move(value); }
    int32_t platformType() const { return m_PlatformType; }
    void setPlatformType(int32_t value) { m_PlatformType = value; }
    bool isAgreedPush() const { return m_IsAgreedPush; }
    void setIsAgreedPush(bool value) { m_IsAgreedPush = value; }
    bool isAgreedNightPush() const { return m_IsAgreedNightPush; }
    void setIsAgreedNightPush(bool value) { m_IsAgreedNightPush = value; }
    const Text& paymentKey() const { return m_PaymentKey; }
    void setPaymentKey(Text value) { m_PaymentKey = std::move(value); }

private:
    std::string JSONText(bool maskTokens) const;

    Text m_Uid;
    Text m_PlatformUID;
    Text m_Provider;
    Text m_GameID;
    Text m_Email;
    Text m_Name;
    Text m_PictureURL;
    Text m_Gender;
    Text m_Market;
    Text m_AccessToken;
    Text m_RefreshToken;
    Text m_AccessTokenPlatform;
    Text m_RefreshTokenPlatform;
    Text m_Locale;
    Text m_PushToken;
    Text m_GameToken;
    bool m_IsLinked = false;
    Text m_CachedProvider;
    Text m_CachedPlatformUID;
    Text m_FacebookID;
    Text m_GooglePlusID;
    Text m_FacebookEmail;
    Text m_GooglePlusEmail;
    int32_t m_PlatformType = -1;
    bool m_IsAgreedPush = true;
    bool m_IsAgreedNightPush = false;
    Text m_PaymentKey;
};
