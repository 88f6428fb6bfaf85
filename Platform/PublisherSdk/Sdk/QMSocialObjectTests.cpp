// The Facebook and Google sign-in objects over the clients' stand-ins, the
// profile request and the platform login on the loopback service.
#include "Platform/PublisherSdk/Sdk/QMSocialObject.h"

#include "Platform/PublisherSdk/Sdk/testing/QMSignInTestFixture.h"

#include <gtest/gtest.h>

#include <memory>

class QMSocialObjectTest : public QMSignInTest
{
protected:
    void SetUp() override
    {
        QMSignInTest::SetUp();
        m_Sdk->getUser()->setPushToken(std::string("push-1"));
    }
    // Starts a Facebook sign-in the way the flow does and waits for its
    // first callback.
    void FacebookLogin()
    {
        m_Delegate.heard.clear();
        std::make_shared<QMFacebook>()->login();
        ASSERT_TRUE(UntilHeard());
        Drain();
    }
};

TEST_F(QMSocialObjectTest, AFacebookSignInFillsTheRecordFromTheProfileAndSignsInAtThePlatform)
{
    const std::string token = m_Service->IssueSocialToken({"fb-31", "Thirty One", "", "male"});
    FacebookLoginClient& facebook = FacebookLoginClient::sharedInstance();
    facebook.setNextSignInOutcome(HostSignInOutcomeKind::Success, token);
    m_Sdk->getUser()->setGameToken(std::string("left over"));
    FacebookLogin();
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogin"});
    EXPECT_EQ(facebook.lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));

    const std::vector<LoopbackPublisher::RecordedRequest> requests = m_Service->Requests();
    ASSERT_EQ(Paths(), (std::vector<std::string>{"/me", "/account/login"}));
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, std::string(kQMFacebookProfilePath) + "access_token=" + token) << "the token as it is, no further encoding";
    const QMUser& user = *m_Sdk->getUser();
    EXPECT_EQ(user.provider(), "3");
    EXPECT_EQ(user.uid(), "fb-31");
    EXPECT_EQ(user.name(), "Thirty One");
    EXPECT_EQ(user.email().value_or(""), "") << "the profile has none";
    EXPECT_EQ(user.gender(), "male");
    EXPECT_EQ(user.gameToken(), "") << "the profile was cleared first";
    EXPECT_EQ(user.accessToken(), token) << "the Facebook token is the social token";
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeFacebook);
    EXPECT_EQ(Cached(kQMCachePlatformType), "0");
    EXPECT_EQ(user.platformUID(), m_Service->UserKeyOf("3", "fb-31"));
    EXPECT_TRUE(Logged("[login] facebook accessToken : " + std::string(kQMLogTokenMask)));

    // A second sign-in finds the stored token: no prompt, straight to the
    // profile.
    m_Service->ClearRequests();
    FacebookLogin();
    EXPECT_EQ(facebook.signInCount(), 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/me", "/account/login"}));
    EXPECT_TRUE(Logged("[login] already logined."));
}

TEST_F(QMSocialObjectTest, AFailedFacebookSignInReportsAFailedLoginAndLeavesTheRecord)
{
    struct Case
    {
        const char* name;
        HostSignInOutcomeKind kind;
        const char* profileReply;  // null: the service's own
        std::vector<std::string> paths;
        const char* line;
    };
    const Case cases[] = {
        {"cancelled", HostSignInOutcomeKind::Cancel, nullptr, {}, "[login] facebook login is canceled."},
        {"an error", HostSignInOutcomeKind::Error, nullptr, {}, "[login] facebook login is failed.(HostSocialSignInErrorDomain -1"},
        {"a profile that is not JSON", HostSignInOutcomeKind::Success, "<html>oops</html>", {"/me"}, "[getMyProfile] responseJson : (null)"},
    };
    for (const Case& c : cases)
    {
        ResetHostSocialSignInForTests();
        m_Service->ClearOverrides();
        m_Service->ClearRequests();
        if (c.profileReply != nullptr)
            m_Service->OverrideReply("GET", "/me", c.profileReply);
        FacebookLoginClient::sharedInstance().setNextSignInOutcome(c.kind, m_Service->IssueSocialToken({"fb-1", "", "", ""}));
        QMUser& user = *m_Sdk->getUser();
        user.setUid(std::string("before"));
        user.setProvider(std::string("1"));
        FacebookLogin();
        EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFailedLogin:-1002"}) << c.name;
        EXPECT_EQ(Paths(), c.paths) << c.name;
        bool logged = false;
        for (const std::string& line : LogMessages())
            logged = logged || line.rfind(c.line, 0) == 0;
        EXPECT_TRUE(logged) << c.name << ": " << c.line;
        if (c.kind != HostSignInOutcomeKind::Success)
        {
            EXPECT_EQ(user.uid(), "before") << c.name << ": the record is untouched";
            EXPECT_EQ(user.provider(), "1") << c.name;
        }
    }
}

TEST_F(QMSocialObjectTest, AProfileRequestThatFailsInTransportStillTriesThePlatformLogin)
{
    // Nothing listens on the profile host: the request fails in transport.
    {
        HostUserDefaults info(m_Shell.contents + "/" + kHostBundleInfoFileName);
        info.SetString(kQMSettingGraphHostKey, "127.0.0.1:1");
        ASSERT_TRUE(info.Synchronize());
    }
    SetNSBundleMainBundlePath(m_Shell.contents);
    FacebookLoginClient::sharedInstance().setNextSignInOutcome(HostSignInOutcomeKind::Success, std::string("fb-unsent-token"));
    m_Secrets.push_back("fb-unsent-token");
    FacebookLogin();
    EXPECT_EQ(Paths(), std::vector<std::string>{"/account/login"});
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFailedLogin:400"}) << "the service wants an identity";
    EXPECT_EQ(m_Sdk->getUser()->provider(), "1") << "the failed platform login cleared the profile";
    EXPECT_EQ(Cached(kQMCachePlatformType), "0") << "Facebook stays the provider to try next";
}

TEST_F(QMSocialObjectTest, AGoogleSignInReusesTheTokenYetSignsInAgain)
{
    GoogleSignInClient& google = GoogleSignInClient::sharedInstance();
    const GoogleSignInUser account{"g-42", "Gee", "gee@example.com", "g-access-secret", "g-refresh-secret"};
    m_Secrets.insert(m_Secrets.end(), {account.accessToken, account.refreshToken});
    for (int round = 0; round < 2; ++round)
    {
        m_Delegate.heard.clear();
        m_Service->ClearRequests();
        google.setNextSignInOutcome(HostSignInOutcomeKind::Success, account);
        std::make_shared<QMGooglePlus>()->login();
        ASSERT_TRUE(UntilHeard());
        Drain();
        EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogin"}) << round;
        EXPECT_EQ(google.signInCount(), round + 1) << "always the client's sign-in";
        EXPECT_EQ(Logged("[login] already logined."), round == 1) << round;
    }
    const QMUser& user = *m_Sdk->getUser();
    EXPECT_EQ(user.provider(), "5");
    EXPECT_EQ(user.uid(), "g-42");
    EXPECT_EQ(user.name(), "Gee");
    EXPECT_EQ(user.email(), "gee@example.com");
    EXPECT_EQ(user.accessToken(), "g-access-secret");
    EXPECT_EQ(user.refreshToken(), "g-refresh-secret");
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeGoogle);
    EXPECT_EQ(Cached(kQMCachePlatformType), "1");
    EXPECT_EQ(user.platformUID(), m_Service->UserKeyOf("5", "g-42"));
    EXPECT_TRUE(Logged("[login] google accessToken : " + std::string(kQMLogTokenMask)));

    // A failed sign-in reports a failed login.
    for (HostSignInOutcomeKind kind : {HostSignInOutcomeKind::Cancel, HostSignInOutcomeKind::Error})
    {
        m_Delegate.heard.clear();
        google.setNextSignInOutcome(kind);
        std::make_shared<QMGooglePlus>()->login();
        ASSERT_TRUE(UntilHeard());
        EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFailedLogin:-1002"});
    }
    // An unconfigured client refuses before its screen: the notice's error
    // is the failed login.
    google.clientID.clear();
    m_Delegate.heard.clear();
    std::make_shared<QMGooglePlus>()->login();
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFailedLogin:-1002"});
}

TEST_F(QMSocialObjectTest, LogOutsClearOnlyTheSocialTokenAndWithoutARootNothingHappens)
{
    struct Case
    {
        const char* name;
        std::function<void()> logout;
        std::function<bool()> clientSignedIn;
    };
    const Case cases[] = {
        {"Facebook", [] { std::make_shared<QMFacebook>()->logout(); },
         [] { return FacebookLoginClient::sharedInstance().currentAccessToken().has_value(); }},
        {"Google", [] { std::make_shared<QMGooglePlus>()->logout(); },
         [] { return GoogleSignInClient::sharedInstance().currentUser().has_value(); }},
    };
    for (const Case& c : cases)
    {
        FacebookLoginClient::sharedInstance().setCurrentAccessToken(FacebookAccessToken{"fb-stored"});
        GoogleSignInClient::sharedInstance().setNextSignInOutcome(HostSignInOutcomeKind::Success);
        GoogleSignInClient::sharedInstance().signIn();
        Drain();
        ASSERT_TRUE(UntilHeard());
        Drain();
        QMUser& user = *m_Sdk->getUser();
        user.updateToken(std::string("social"));
        user.setAccessTokenPlatform(std::string("platform-a"));
        user.setRefreshTokenPlatform(std::string("platform-r"));
        c.logout();
        EXPECT_EQ(user.accessToken(), "") << c.name;
        EXPECT_EQ(user.accessTokenPlatform(), "platform-a") << c.name;
        EXPECT_EQ(user.refreshTokenPlatform(), "platform-r") << c.name;
        EXPECT_FALSE(c.clientSignedIn()) << c.name;
        m_Delegate.heard.clear();
    }
    EXPECT_TRUE(Logged("[clearToken] clear all user token."));

    // Creating a sign-in object touches nothing; without a root controller
    // its sign-in does nothing at all.
    m_Sdk->getUser()->updateToken(std::string("kept"));
    m_Sdk->setGameRootViewController(nullptr);
    ResetHostSocialSignInForTests();
    m_Delegate.heard.clear();
    m_Service->ClearRequests();
    std::make_shared<QMFacebook>()->login();
    std::make_shared<QMGooglePlus>()->login();
    Drain();
    EXPECT_EQ(m_Sdk->getUser()->accessToken(), "kept");
    EXPECT_EQ(FacebookLoginClient::sharedInstance().signInCount(), 0);
    EXPECT_EQ(GoogleSignInClient::sharedInstance().signInCount(), 0);
    EXPECT_TRUE(m_Delegate.heard.empty());
    EXPECT_TRUE(m_Service->Requests().empty());
    m_Sdk->setGameRootViewController(m_RootController.get());

    // The base object's own start clears the social token.
    QMSocialObject base;
    EXPECT_EQ(base.platformType, -1);
    EXPECT_EQ(m_Sdk->getUser()->accessToken(), "");
}
