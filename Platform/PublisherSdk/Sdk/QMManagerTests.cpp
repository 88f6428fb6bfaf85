// The sign-in and sign-out flow end to end against the loopback publisher
// service, with the social sign-in clients' stand-ins.
#include "Platform/PublisherSdk/Sdk/QMManager.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/PublisherSdk/Sdk/testing/QMSignInTestFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

namespace
{
// What a sign-in started, as the service and the clients saw it.
std::string ManagerTestStarted(const std::vector<std::string>& paths)
{
    if (FacebookLoginClient::sharedInstance().signInCount() > 0)
        return "facebook";
    if (GoogleSignInClient::sharedInstance().signInCount() > 0)
        return "google";
    for (const std::string& path : paths)
        if (path == "/account/login")
            return "guest";
    return "none";
}
} // namespace

class QMManagerTest : public QMSignInTest
{
};

TEST_F(QMManagerTest, TheProviderAndTheMomentOfTheStartFollowTheTypeTheCacheAndThePushToken)
{
    struct Case
    {
        const char* name;
        const char* cached;  // null: nothing cached
        const char* pushToken;
        int32_t type;
        int32_t returned;
        bool delayed;
        const char* started;
    };
    const Case cases[] = {
        {"auto with Facebook cached", "0", "push-1", kQMPlatformTypeAuto, 0, true, "facebook"},
        {"auto with Google cached", "1", "push-1", kQMPlatformTypeAuto, 1, true, "google"},
        {"auto with nothing cached", nullptr, "push-1", kQMPlatformTypeAuto, -1, true, "none"},
        {"auto after a sign-out", "-1", "push-1", kQMPlatformTypeAuto, -1, true, "none"},
        {"guest without a push token", nullptr, "", kQMPlatformTypeGuest, 1000, true, "guest"},
        {"guest with a push token", nullptr, "push-1", kQMPlatformTypeGuest, 1000, false, "guest"},
        {"Facebook at once", "1000", "push-1", kQMPlatformTypeFacebook, 0, false, "facebook"},
        {"no such provider", nullptr, "push-1", 5, 5, false, "none"},
        {"Game Center is no sign-in here", nullptr, "push-1", kQMPlatformTypeGameCenter, 1002, false, "none"},
    };
    for (const Case& c : cases)
    {
        ResetHostSocialSignInForTests();
        GoogleSignInClient& google = GoogleSignInClient::sharedInstance();
        google.clientID = "1234-abc.apps.googleusercontent.com";
        google.delegate = m_Sdk.get();
        google.uiDelegate = m_Sdk.get();
        FacebookLoginClient::sharedInstance().setNextSignInOutcome(HostSignInOutcomeKind::Cancel);
        GoogleSignInClient::sharedInstance().setNextSignInOutcome(HostSignInOutcomeKind::Cancel);
        QMUtil::setCacheData(kQMCachePlatformType, c.cached);
        m_Sdk->getUser()->setPushToken(std::string(c.pushToken));
        m_Service->ClearRequests();
        m_Delegate.heard.clear();

        EXPECT_EQ(m_Sdk->Login(c.type), c.returned) << c.name;
        Drain();
        EXPECT_EQ(GetPendingPerformCount(&QMManager::sharedManager()), c.delayed ? 1 : 0) << c.name;
        if (c.delayed)
        {
            EXPECT_EQ(ManagerTestStarted(Paths()), "none") << c.name << ": nothing before two seconds";
            PassTheDelayedStart();
        }
        if (std::string(c.started) != "none")
        {
            ASSERT_TRUE(UntilHeard()) << c.name;
        }
        else
            Drain();
        EXPECT_EQ(ManagerTestStarted(Paths()), c.started) << c.name;
        if (std::string(c.started) == "none")
        {
            EXPECT_TRUE(m_Delegate.heard.empty()) << c.name << ": no callback";
            EXPECT_TRUE(m_Service->Requests().empty()) << c.name;
        }
    }
}

TEST_F(QMManagerTest, AGuestSignsInWithTheServicesUserKeyAndSignsOut)
{
    m_Sdk->getUser()->setPushToken(std::string("push-token-secret"));
    m_Secrets.push_back("push-token-secret");
    EXPECT_EQ(m_Sdk->Login(kQMPlatformTypeGuest), kQMPlatformTypeGuest);
    ASSERT_TRUE(UntilHeard());
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogin"});
    const QMUser& user = *m_Sdk->getUser();
    const std::string userKey = m_Service->UserKeyOf("1", m_Sdk->getDevice()->mobileID);
    ASSERT_FALSE(userKey.empty());
    EXPECT_EQ(user.platformUID(), userKey);
    EXPECT_EQ(user.cachedPlatformUID(), userKey);
    EXPECT_EQ(user.cachedProvider(), "1");
    EXPECT_EQ(user.provider(), "1");
    EXPECT_EQ(m_Sdk->oldPlatformName, "Guest");
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeGuest);
    EXPECT_EQ(Cached(kQMCachePlatformType), "1000");
    EXPECT_TRUE(m_Service->AccessTokenValid(user.accessTokenPlatform().value_or("")));

    m_Delegate.heard.clear();
    EXPECT_TRUE(m_Sdk->Logout());
    EXPECT_EQ(Cached(kQMCachePlatformType), "-1") << "reset before the request is answered";
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeGuest) << "the type itself waits for the reply";
    ASSERT_TRUE(UntilHeard());
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogout"});
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeNone);
    EXPECT_EQ(user.accessTokenPlatform(), "");
    EXPECT_FALSE(m_Service->AccessTokenValid(userKey));
    EXPECT_TRUE(Logged("[logout] type : 1000"));
}

TEST_F(QMManagerTest, PlatformOutcomesBecomeTheirCallbacks)
{
    struct Case
    {
        const char* name;
        const char* reply;  // null: the service's own
        bool reachable;
        std::vector<std::string> heard;
        const char* platformType;  // the cache after it
    };
    const Case cases[] = {
        {"accepted", nullptr, true, {"didFinishedLogin"}, "1000"},
        {"refused with a code", R"({"code":105,"message":"banned"})", true, {"didFailedLogin:105"}, "(none)"},
        {"a text code", R"({"code":"2001"})", true, {"didFailedLogin:2001"}, "(none)"},
        {"no code", R"({"userKey":"k"})", true, {"didFailedLogin:0"}, "(none)"},
        {"no reply", "not json", true, {"didFailedLogin:-1002"}, "(none)"},
        {"no network", nullptr, false, {"didFailedLogin:-1000"}, "(none)"},
    };
    for (const Case& c : cases)
    {
        QMUtil::setCacheData(kQMCachePlatformType, nullptr);
        m_Service->ClearOverrides();
        if (c.reply != nullptr)
            m_Service->OverrideReply("POST", "/account/login", c.reply);
        const uint32_t flags = c.reachable ? 2 : 0;
        SetHostReachabilityFlagsForTests(&flags);
        m_Sdk->getUser()->setPushToken(std::string("push-1"));
        m_Sdk->getUser()->setName(std::string("left over"));
        m_Delegate.heard.clear();
        m_Sdk->Login(kQMPlatformTypeGuest);
        ASSERT_TRUE(UntilHeard()) << c.name;
        Drain();
        EXPECT_EQ(m_Delegate.heard, c.heard) << c.name;
        EXPECT_EQ(Cached(kQMCachePlatformType), c.platformType) << c.name << ": the guest sets the type only on success";
        EXPECT_EQ(m_Sdk->getUser()->name(), "") << c.name << ": the guest sign-in starts from a cleared profile";
        if (c.heard[0] != "didFinishedLogin")
        {
            EXPECT_EQ(m_Sdk->getUser()->platformUID(), "") << c.name << ": a failed sign-in clears the profile";
        }
    }
    const uint32_t reachable = 2;
    SetHostReachabilityFlagsForTests(&reachable);
    EXPECT_TRUE(Logged("[excuteLoginEvent] code : 105"));
}

TEST_F(QMManagerTest, SignOutFollowsTheCachedTypeAndResetsTheCacheFirst)
{
    SignInAsGuest();
    struct Case
    {
        const char* name;
        const char* cached;
        std::vector<std::string> paths;
        std::vector<std::string> heard;
        bool socialCleared;
    };
    const Case cases[] = {
        {"nothing cached", nullptr, {}, {"didFailedLogout"}, false},
        {"an unknown type", "5", {}, {"didFailedLogout"}, false},
        {"Facebook", "0", {"/account/logout"}, {"didFinishedLogout"}, true},
    };
    for (const Case& c : cases)
    {
        if (std::string(c.name) == "Facebook")
            SignInAsGuest();
        FacebookLoginClient::sharedInstance().setCurrentAccessToken(FacebookAccessToken{"fb-stored"});
        m_Sdk->getUser()->updateToken(std::string("social-token"));
        QMUtil::setCacheData(kQMCachePlatformType, c.cached);
        m_Service->ClearRequests();
        m_Delegate.heard.clear();
        EXPECT_TRUE(m_Sdk->Logout()) << c.name;
        EXPECT_EQ(Cached(kQMCachePlatformType), "-1") << c.name;
        if (!c.paths.empty())
        {
            ASSERT_TRUE(UntilHeard()) << c.name;
        }
        Drain();
        EXPECT_EQ(Paths(), c.paths) << c.name;
        EXPECT_EQ(m_Delegate.heard, c.heard) << c.name;
        EXPECT_EQ(FacebookLoginClient::sharedInstance().currentAccessToken().has_value(), !c.socialCleared) << c.name;
    }
    EXPECT_TRUE(Logged("[logout] platform type is none."));

    // Google: the client disconnects after the platform's sign-out.
    SignInAsGuest();
    GoogleSignInClient& google = GoogleSignInClient::sharedInstance();
    google.setNextSignInOutcome(HostSignInOutcomeKind::Success, GoogleSignInUser{"g-1", "G", "g@example.com", "g-access-secret", "g-refresh-secret"});
    m_Secrets.insert(m_Secrets.end(), {"g-access-secret", "g-refresh-secret"});
    m_Delegate.heard.clear();
    google.signIn();
    Drain();
    ASSERT_TRUE(UntilHeard());
    ASSERT_TRUE(google.currentUser().has_value());
    m_Delegate.heard.clear();
    EXPECT_EQ(Cached(kQMCachePlatformType), "1");
    m_Sdk->Logout();
    ASSERT_TRUE(UntilHeard());
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogout"});
    EXPECT_FALSE(google.currentUser().has_value());
}

TEST_F(QMManagerTest, CheckLinkLinkAndARefusedLinkOnTheService)
{
    SignInAsGuest();
    const std::string guestKey = *m_Sdk->getUser()->platformUID();
    const std::string fbToken = m_Service->IssueSocialToken({"fb-new", "New", "new@example.com", "female"});
    const std::string otherToken = m_Service->IssueSocialToken({"fb-other", "Other", "", ""});
    FacebookLoginClient& facebook = FacebookLoginClient::sharedInstance();

    // Check-link for an identity the platform does not know.
    facebook.setNextSignInOutcome(HostSignInOutcomeKind::Success, fbToken);
    m_Sdk->getUser()->setIsLinked(true);
    EXPECT_EQ(m_Sdk->LoginForLink(kQMPlatformTypeFacebook, true), kQMPlatformTypeFacebook);
    PassTheDelayedStart();
    ASSERT_TRUE(UntilHeard());
    Drain();
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLoginForLink"});
    EXPECT_FALSE(m_Sdk->getUser()->isLinked());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/me", "/account/checklink"}));
    EXPECT_TRUE(m_Sdk->isLoginLink && m_Sdk->isCheckLinked) << "the flags stay until the next entry point";

    // The link: the same identity joins the guest's user.
    m_Sdk->RestoreLogin();
    Drain();
    ASSERT_TRUE(UntilHeard(2));
    m_Delegate.heard.clear();
    m_Service->ClearRequests();
    m_Sdk->LoginForLink(kQMPlatformTypeFacebook, false);
    PassTheDelayedStart();
    ASSERT_TRUE(UntilHeard());
    Drain();
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogin"});
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/me", "/account/link"})) << "the stored token: straight to the profile";
    EXPECT_EQ(m_Service->UserKeyOf("3", "fb-new"), guestKey);
    EXPECT_EQ(m_Sdk->getUser()->provider(), "3");
    EXPECT_EQ(m_Sdk->oldPlatformName, "Facebook");

    // A link refused: the record before the link comes back first, then the
    // platform's code; the link status follows.
    m_Sdk->getUser()->setProvider("1");
    m_Sdk->userInfoBefore = std::make_unique<QMUser>(m_Sdk->getUser()->copy());
    m_Sdk->getUser()->setProvider("3");
    m_Service->ClearRequests();
    facebook.logOut();
    facebook.setNextSignInOutcome(HostSignInOutcomeKind::Success, otherToken);
    // The other identity already has a user of its own.
    {
        const std::string access = *m_Sdk->getUser()->accessTokenPlatform();
        m_Sdk->getUser()->setUid("fb-other");
        LoopbackHttp::Request request;
        request.method = "POST";
        request.target = "/account/login";
        request.body = R"({"gameKey":"game-key-1","idpKey":"3","idpUserID":"fb-other"})";
        m_Service->Serve(request);
        m_Sdk->getUser()->setAccessTokenPlatform(access);
    }
    struct ProviderAtCallback : QMPlatformTestDelegate
    {
        QMSDK* sdk = nullptr;
        void didFailedLogin(int32_t code) override
        {
            heard.push_back("didFailedLogin:" + std::to_string(code) + " provider " + sdk->getUser()->provider().value_or(""));
        }
    } witness;
    witness.sdk = m_Sdk.get();
    m_Sdk->setDelegate(&witness);
    m_Sdk->LoginForLink(kQMPlatformTypeFacebook, false);
    PassTheDelayedStart();
    ASSERT_TRUE(RunUntil([&] { return witness.heard.size() >= 2; }));
    Drain();
    m_Sdk->setDelegate(&m_Delegate);
    EXPECT_EQ(witness.heard, (std::vector<std::string>{"didFailedLogin:3001 provider 1", "didFinishedGetAccountLinkStatus"}));
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeGuest);
    EXPECT_EQ(Cached(kQMCachePlatformType), "1000");
}

TEST_F(QMManagerTest, LoginEventEdgeCases)
{
    struct Case
    {
        const char* name;
        const char* reply;  // null: none
        bool checkLinked;
        const char* platformUID;
        std::vector<std::string> heard;
        bool linked;
    };
    const Case cases[] = {
        {"no reply", nullptr, false, "k", {"didFailedLogin:-1002"}, false},
        {"check-link, a user key", R"({"code":9})", true, "k", {"didFinishedLoginForLink"}, true},
        {"check-link, none", R"({"code":0})", true, "", {"didFinishedLoginForLink"}, false},
        {"accepted", R"({"code":0})", false, "k", {"didFinishedLogin"}, false},
        {"refused", R"({"code":-7})", false, "k", {"didFailedLogin:-7"}, false},
    };
    for (const Case& c : cases)
    {
        m_Delegate.heard.clear();
        m_Sdk->isCheckLinked = c.checkLinked;
        QMUser& user = *m_Sdk->getUser();
        user.setIsLinked(false);
        user.setPlatformUID(std::string(c.platformUID));
        user.setProvider("5");
        NSRef<NSObject> reply;
        if (c.reply != nullptr)
            reply = NSRef<NSObject>(NSJSONSerializationJSONObjectWithData(c.reply, std::strlen(c.reply), nullptr));
        QMManager::excuteLoginEvent(dynamic_cast<NSMutableDictionary*>(reply.Get()));
        EXPECT_EQ(m_Delegate.heard, c.heard) << c.name;
        EXPECT_EQ(user.isLinked(), c.linked) << c.name;
        if (c.heard[0] == "didFinishedLogin")
        {
            EXPECT_EQ(user.cachedPlatformUID(), "k");
            EXPECT_EQ(user.cachedProvider(), "5");
            EXPECT_EQ(m_Sdk->oldPlatformName, "Google Plus");
        }
    }
    m_Sdk->isCheckLinked = false;
}

TEST_F(QMManagerTest, TheLoginsCompletionAndItsEventComeInTheOrderOfTheBranch)
{
    // With a reply the sign-in's completion runs before the callback;
    // without one the callback comes first.
    struct Case
    {
        const char* name;
        const char* reply;  // null: the service's own
        std::vector<std::string> heardAtCompletion;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"accepted", nullptr, {}, {"didFinishedLogin"}},
        {"refused", R"({"code":105})", {}, {"didFailedLogin:105"}},
        {"no reply", "not json", {"didFailedLogin:-1002"}, {"didFailedLogin:-1002"}},
    };
    for (const Case& c : cases)
    {
        m_Service->ClearOverrides();
        if (c.reply != nullptr)
            m_Service->OverrideReply("POST", "/account/login", c.reply);
        m_Delegate.heard.clear();
        m_Sdk->getUser()->setProvider(std::string("1"));
        std::optional<std::vector<std::string>> atCompletion;
        QMPlatformAPI::login([&](bool) { atCompletion = m_Delegate.heard; });
        ASSERT_TRUE(RunUntil([&] { return atCompletion.has_value() && !m_Delegate.heard.empty(); })) << c.name;
        EXPECT_EQ(*atCompletion, c.heardAtCompletion) << c.name;
        EXPECT_EQ(m_Delegate.heard, c.heard) << c.name;
    }

    // A link accepted without a user key: the record before the link comes
    // back, then the failed login.
    m_Service->ClearOverrides();
    SignInAsGuest();
    m_Service->OverrideReply("POST", "/account/link", R"({"code":0,"userKey":""})");
    struct ProviderAtFailure : QMPlatformTestDelegate
    {
        QMSDK* sdk = nullptr;
        void didFailedLogin(int32_t code) override
        {
            heard.push_back("didFailedLogin:" + std::to_string(code) + " provider " + sdk->getUser()->provider().value_or(""));
        }
    } witness;
    witness.sdk = m_Sdk.get();
    m_Sdk->setDelegate(&witness);
    FacebookLoginClient::sharedInstance().setCurrentAccessToken(FacebookAccessToken{m_Service->IssueSocialToken({"fb-77", "", "", ""})});
    m_Sdk->getUser()->setPushToken(std::string("push-1"));
    m_Sdk->LoginForLink(kQMPlatformTypeFacebook, false);
    ASSERT_TRUE(RunUntil([&] { return witness.heard.size() >= 2; }));
    Drain();
    m_Sdk->setDelegate(&m_Delegate);
    EXPECT_EQ(witness.heard, (std::vector<std::string>{"didFailedLogin:-1002 provider 1", "didFinishedGetAccountLinkStatus"}));
}
