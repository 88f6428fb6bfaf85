#include "Platform/PublisherSdk/Sdk/QMSocialObject.h"

#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostSocialSignIn.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMManager.h"
#include "Platform/PublisherSdk/Sdk/QMNetwork.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"

namespace
{
std::string SocialErrorText(NSError* error)
{
    if (error == nullptr)
        return "(null)";
    return error->domain() + " " + std::to_string(error->code()) + " \"" + error->localizedDescription() + "\"";
}

// A sign-in result's log form: never the token.
std::string SocialFacebookResultText(const FacebookLoginResult& result)
{
    std::string permissions;
    for (const std::string& permission : result.grantedPermissions)
        permissions += (permissions.empty() ? "" : ",") + permission;
    return "{isCancelled : " + std::to_string(result.isCancelled ? 1 : 0) + ", grantedPermissions : " + permissions + "}";
}

// The platform login after a provider sign-in: its failure clears the
// profile again.
void SocialPlatformLogin()
{
    QMPlatformAPI::login([](bool succeeded) {
        QMSDK& sdk = GetQMSDK();
        if (succeeded)
            sdk.updateAccountInfoViewController();
        else if (QMUser* user = sdk.getUser())
            user->clearUserProfile();
    });
}
} // namespace

// ---- QMSocialObject.

void QMSocialObject::clear()
{
    platformType = -1;
    platformName.clear();
    clearToken();
}

void QMSocialObject::updateToken(const std::string& token)
{
    if (QMUser* user = GetQMSDK().getUser())
        user->updateToken(token);
}

void QMSocialObject::clearToken()
{
    if (QMUser* user = GetQMSDK().getUser())
    {
        user->updateToken(std::string());
        QMLog::pushLog("[clearToken] clear all user token.");
    }
}

// ---- QMFacebook.

std::string QMFacebook::graphBaseURL()
{
    std::string host;
    if (!NSBundleInfoString(kQMSettingGraphHostKey, host) || host.empty())
        host = kQMSettingGraphHostDefault;
    return "https://" + host;
}

void QMFacebook::login()
{
    UIViewController* root = GetQMSDK().getGameRootViewController();
    if (root == nullptr)
        return;
    FacebookLoginClient& client = FacebookLoginClient::sharedInstance();
    if (const std::optional<FacebookAccessToken>& stored = client.currentAccessToken())
    {
        QMLog::pushLog("[login] already logined.");
        QMLog::pushLog("[login] facebook accessToken : %@", {kQMLogTokenMask});
        updateToken(stored->tokenString);
        getMyProfile();
        return;
    }
    client.logInWithReadPermissions({"public_profile", "email"}, root,
                                    [self = shared_from_this()](const FacebookLoginResult* result, NSError* error) {
                                        if (error != nullptr || result == nullptr)
                                        {
                                            QMLog::pushLog("[login] facebook login is failed.(%@)", {SocialErrorText(error)});
                                            QMManager::excuteLoginEvent(nullptr);
                                            return;
                                        }
                                        if (result->isCancelled)
                                        {
                                            QMLog::pushLog("[login] facebook login is canceled.");
                                            QMManager::excuteLoginEvent(nullptr);
                                            return;
                                        }
                                        QMLog::pushLog("[login] facebook is logined : %@", {SocialFacebookResultText(*result)});
                                        QMLog::pushLog("[login] facebook accessToken : %@", {kQMLogTokenMask});
                                        QMUser* user = GetQMSDK().getUser();
                                        if (user == nullptr)
                                            return;
                                        user->clearUserProfile();
                                        self->updateToken(result->token ? result->token->tokenString : std::string());
                                        self->getMyProfile();
                                    });
}

void QMFacebook::getMyProfile()
{
    QMLog::pushLog("[getMyProfile] start to request my profile.");
    const std::optional<FacebookAccessToken>& token = FacebookLoginClient::sharedInstance().currentAccessToken();
    // The token goes in as it is; the request's own log line masks it.
    const std::string url = graphBaseURL() + kQMFacebookProfilePath + "access_token=" + (token ? token->tokenString : std::string());
    QMNetwork::sendAsyncRequest(url, [self = shared_from_this()](NSURLResponse*, NSData*, NSObject* json, NSError* error) {
        applyProfileReply(json, error);
    });
}

void QMFacebook::applyProfileReply(NSObject* json, NSError* parseError)
{
    QMLog::pushLog("[getMyProfile] responseJson : %@", {QMSDKDescribeForLog(json)});
    if (parseError != nullptr)
    {
        QMManager::excuteLoginEvent(nullptr);
        return;
    }
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    if (user == nullptr)
        return;
    user->setProvider("3");
    user->setEmail("");
    sdk.setPlatformType(kQMPlatformTypeFacebook);
    QMUtil::setCacheData(kQMCachePlatformType, "0");
    user->updateMyProfile(dynamic_cast<NSMutableDictionary*>(json));
    SocialPlatformLogin();
}

void QMFacebook::logout()
{
    FacebookLoginClient::sharedInstance().logOut();
    clearToken();
    QMLog::pushLog("[logout] finished logout");
}

// ---- QMGooglePlus.

void QMGooglePlus::login()
{
    if (GetQMSDK().getGameRootViewController() == nullptr)
        return;
    GoogleSignInClient& client = GoogleSignInClient::sharedInstance();
    if (const std::optional<GoogleSignInUser>& current = client.currentUser(); current && !current->accessToken.empty())
    {
        QMLog::pushLog("[login] already logined.");
        QMLog::pushLog("[login] google accessToken : %@", {kQMLogTokenMask});
        updateToken(current->accessToken);
    }
    client.signIn();
}

void QMGooglePlus::logout()
{
    GoogleSignInClient::sharedInstance().disconnect();
    clearToken();
    QMLog::pushLog("[logout] start to logout");
}
