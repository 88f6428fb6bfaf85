#pragma once
// The social sign-in objects: one QMFacebook or QMGooglePlus per sign-in
// attempt. Each drives its provider's sign-in client (Platform/Host's
// stand-ins on this host), puts the provider's identity and social token
// into the current user record and hands over to the platform login, whose
// result decides whether the player is signed in. QMSocialObject is their
// common base and holds the social token operations.
//
// A Facebook object must be held by a shared_ptr: it keeps itself alive
// until its sign-in and profile request have run.
//
// No token value reaches the SDK log; the token lines carry the mask.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

class NSError;
class NSObject;

// The Graph profile request's host, from the main bundle's information
// keys ("host" or "host:port"; HTTPS).
inline constexpr const char kQMSettingGraphHostKey[] = "QMSDKGraphHost";
inline constexpr const char kQMSettingGraphHostDefault[] = "graph.facebook.com";
// The profile fields asked for, before the token.
inline constexpr const char kQMFacebookProfilePath[] = "/me?fields=name,email,birthday,hometown,gender,location,timezone,locale,languages&";

class QMSocialObject
{
public:
    // `init`: runs `clear`.
    QMSocialObject() { clear(); }
    virtual ~QMSocialObject() = default;

    // `platformType` -1, `platformName` empty, then `clearToken`.
    void clear();
    // The current user's social access token (nothing without a user).
    static void updateToken(const std::string& token);
    // Empties the current user's social access token.
    static void clearToken();

    int32_t platformType = -1;
    std::string platformName;

protected:
    // The providers' `init`: neither the user record nor the token is
    // touched.
    struct NoClear
    {
    };
    explicit QMSocialObject(NoClear) {}
};

class QMFacebook : public QMSocialObject, public std::enable_shared_from_this<QMFacebook>
{
public:
    QMFacebook() : QMSocialObject(NoClear{}) {}
    // The stored token straight to the profile request, else the client's
    // sign-in from the game's root controller; nothing without one.
    void login();
    // Signs out at the client and clears the social token.
    void logout();
    // The Graph profile of the client's current token, then the platform
    // login.
    void getMyProfile();
    // The profile request's completion: the parsed reply (null for none)
    // and the parse error (null when there is none).
    static void applyProfileReply(NSObject* reply, NSError* parseError);
    // "https://<graph host>" from the setting.
    static std::string graphBaseURL();
};

class QMGooglePlus : public QMSocialObject
{
public:
    QMGooglePlus() : QMSocialObject(NoClear{}) {}
    // Always the client's sign-in (a current user's token is taken first);
    // the result goes to the facade, the client's delegate.
    void login();
    // Disconnects the client and clears the social token.
    void logout();
};
