#pragma once
// SdkUser: the publisher SDK's signed-in user as the game holds it: the
// user id and the account key every game server receives at login. The
// SDK bridge fills it once the user is signed in; tests set it. The
// account key is a credential: it goes to servers only, never to a log.
#include "Game/Core/Singleton.h"

namespace Game
{
class SdkUser : public Singleton<SdkUser>
{
public:
    ScriptingStringPtr m_UserId;
    ScriptingStringPtr m_AccountKey;  // null until signed in

    ScriptingStringPtr get_UserId() const { return m_UserId; }
    void set_UserId(ScriptingStringPtr id) { m_UserId = id; }
    ScriptingStringPtr get_AccountKey() const { return m_AccountKey; }
    void set_AccountKey(ScriptingStringPtr key) { m_AccountKey = key; }

    // ---- The user as the SDK bridge reads it (QMSDKBridge.GetUser makes a
    // new object per read): texts unset until filled, flags false, rawJson
    // the whole user text ("" when made). The tokens and the payment key
    // are credentials: never logged in clear.
    ScriptingStringPtr m_Id = nullptr;
    ScriptingStringPtr m_PlatformUID = nullptr;
    ScriptingStringPtr m_Provider = nullptr;
    ScriptingStringPtr m_GameID = nullptr;
    ScriptingStringPtr m_Email = nullptr;
    ScriptingStringPtr m_Name = nullptr;
    ScriptingStringPtr m_PictureURL = nullptr;
    ScriptingStringPtr m_Gender = nullptr;
    ScriptingStringPtr m_Market = nullptr;
    ScriptingStringPtr m_AccessToken = nullptr;
    ScriptingStringPtr m_RefreshToken = nullptr;
    ScriptingStringPtr m_AccessTokenPlatform = nullptr;
    ScriptingStringPtr m_RefreshTokenPlatform = nullptr;
    ScriptingStringPtr m_Locale = nullptr;
    ScriptingStringPtr m_PushToken = nullptr;
    ScriptingStringPtr m_GameToken = nullptr;
    ScriptingStringPtr m_FacebookID = nullptr;
    ScriptingStringPtr m_GooglePlusID = nullptr;
    ScriptingStringPtr m_FacebookEmail = nullptr;
    ScriptingStringPtr m_GooglePlusEmail = nullptr;
    ScriptingStringPtr m_PaymentKey = nullptr;
    bool m_IsLinked = false;
    bool m_IsAgreedPush = false;
    bool m_IsAgreedNightPush = false;
    ScriptingStringPtr m_RawJson = nullptr;

    void Construct();

    ScriptingStringPtr get_id() const { return m_Id; }
    void set_id(ScriptingStringPtr value) { m_Id = value; }
    ScriptingStringPtr get_platformUID() const { return m_PlatformUID; }
    void set_platformUID(ScriptingStringPtr value) { m_PlatformUID = value; }
    ScriptingStringPtr get_provider() const { return m_Provider; }
    void set_provider(ScriptingStringPtr value) { m_Provider = value; }
    ScriptingStringPtr get_gameID() const { return m_GameID; }
    void set_gameID(ScriptingStringPtr value) { m_GameID = value; }
    ScriptingStringPtr get_email() const { return m_Email; }
    void set_email(ScriptingStringPtr value) { m_Email = value; }
    ScriptingStringPtr get_name() const { return m_Name; }
    void set_name(ScriptingStringPtr value) { m_Name = value; }
    ScriptingStringPtr get_pictureURL() const { return m_PictureURL; }
    void set_pictureURL(ScriptingStringPtr value) { m_PictureURL = value; }
    ScriptingStringPtr get_gender() const { return m_Gender; }
    void set_gender(ScriptingStringPtr value) { m_Gender = value; }
    ScriptingStringPtr get_market() const { return m_Market; }
    void set_market(ScriptingStringPtr value) { m_Market = value; }
    ScriptingStringPtr get_accessToken() const { return m_AccessToken; }
    void set_accessToken(ScriptingStringPtr value) { m_AccessToken = value; }
    ScriptingStringPtr get_refreshToken() const { return m_RefreshToken; }
    void set_refreshToken(ScriptingStringPtr value) { m_RefreshToken = value; }
    ScriptingStringPtr get_accessTokenPlatform() const { return m_AccessTokenPlatform; }
    void set_accessTokenPlatform(ScriptingStringPtr value) { m_AccessTokenPlatform = value; }
    ScriptingStringPtr get_refreshTokenPlatform() const { return m_RefreshTokenPlatform; }
    void set_refreshTokenPlatform(ScriptingStringPtr value) { m_RefreshTokenPlatform = value; }
    ScriptingStringPtr get_locale() const { return m_Locale; }
    void set_locale(ScriptingStringPtr value) { m_Locale = value; }
    ScriptingStringPtr get_pushToken() const { return m_PushToken; }
    void set_pushToken(ScriptingStringPtr value) { m_PushToken = value; }
    ScriptingStringPtr get_gameToken() const { return m_GameToken; }
    void set_gameToken(ScriptingStringPtr value) { m_GameToken = value; }
    ScriptingStringPtr get_facebookID() const { return m_FacebookID; }
    void set_facebookID(ScriptingStringPtr value) { m_FacebookID = value; }
    ScriptingStringPtr get_googlePlusID() const { return m_GooglePlusID; }
    void set_googlePlusID(ScriptingStringPtr value) { m_GooglePlusID = value; }
    ScriptingStringPtr get_facebookEmail() const { return m_FacebookEmail; }
    void set_facebookEmail(ScriptingStringPtr value) { m_FacebookEmail = value; }
    ScriptingStringPtr get_googlePlusEmail() const { return m_GooglePlusEmail; }
    void set_googlePlusEmail(ScriptingStringPtr value) { m_GooglePlusEmail = value; }
    ScriptingStringPtr get_paymentKey() const { return m_PaymentKey; }
    void set_paymentKey(ScriptingStringPtr value) { m_PaymentKey = value; }
    ScriptingStringPtr get_rawJson() const { return m_RawJson; }
    void set_rawJson(ScriptingStringPtr value) { m_RawJson = value; }
    bool get_isLinked() const { return m_IsLinked; }
    void set_isLinked(bool value) { m_IsLinked = value; }
    bool get_isAgreedPush() const { return m_IsAgreedPush; }
    void set_isAgreedPush(bool value) { m_IsAgreedPush = value; }
    bool get_isAgreedNightPush() const { return m_IsAgreedNightPush; }
    void set_isAgreedNightPush(bool value) { m_IsAgreedNightPush = value; }
};
}  // namespace Game
