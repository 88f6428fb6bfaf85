#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// A completion that records its one call.
struct PlatformTestResult
{
    int calls = 0;
    bool value = false;
    QMPlatformCompletion Completion()
    {
        return [this](bool ok) {
            ++calls;
            value = ok;
        };
    }
};

std::string PlatformTestCached(const char* key)
{
    NSRef<NSObject> value(QMUtil::getCacheData(key));
    auto* text = dynamic_cast<NSString*>(value.Get());
    return text != nullptr ? text->UTF8String() : std::string("(none)");
}

// A request body's members.
NSRef<NSMutableDictionary> PlatformTestBody(const LoopbackPublisher::RecordedRequest& request)
{
    return NSRef<NSMutableDictionary>(
        dynamic_cast<NSMutableDictionary*>(NSJSONSerializationJSONObjectWithData(request.body.data(), request.body.size(), nullptr)));
}

std::optional<std::string> PlatformTestMember(NSMutableDictionary* body, const char* key)
{
    auto* text = body != nullptr ? dynamic_cast<NSString*>(body->objectForKey(key)) : nullptr;
    if (text == nullptr)
        return std::nullopt;
    return text->UTF8String();
}
} // namespace

class QMPlatformAPITest : public QMPlatformTest
{
protected:
    void SetUp() override
    {
        QMPlatformTest::SetUp();
        m_PreviousLoginEvent = QMPlatformAPI::setLoginEventHandler([this](NSMutableDictionary* reply) {
            m_LoginEvents.push_back(reply != nullptr ? "reply" : "none");
        });
        m_QuietSink = SetSystemLogSink([this](const char* line) { m_SystemLog += line; });
        StartSdk();
        m_Service->ClearRequests();
        QMLog::clearLogs();
    }
    void TearDown() override
    {
        QMPlatformAPI::setLoginEventHandler(std::move(m_PreviousLoginEvent));
        SetSystemLogSink(m_QuietSink);
        QMPlatformTest::TearDown();
    }
    // Sends and waits for the completion.
    bool Call(const std::function<void(QMPlatformCompletion)>& send)
    {
        PlatformTestResult result;
        send(result.Completion());
        EXPECT_TRUE(RunUntil([&] { return result.calls > 0; }));
        EXPECT_EQ(result.calls, 1);
        return result.value;
    }
    // A guest sign-in: the user record as the guest flow leaves it, then
    // the platform login.
    bool LoginGuest(const char* uid = "guest-uid")
    {
        QMUser& user = *m_Sdk->getUser();
        user.setProvider("1");
        user.setUid(uid);
        user.setEmail("");
        return Call([](QMPlatformCompletion c) { QMPlatformAPI::login(std::move(c)); });
    }
    LoopbackPublisher::RecordedRequest LastRequest()
    {
        std::vector<LoopbackPublisher::RecordedRequest> requests = m_Service->Requests();
        return requests.empty() ? LoopbackPublisher::RecordedRequest() : requests.back();
    }
    // No token the service issued appears in the SDK log or the system log.
    void ExpectNoTokenLogged()
    {
        const std::string& log = QMLog::sharedManager().logText();
        for (const std::string& token : m_Service->IssuedTokens())
        {
            EXPECT_EQ(log.find(token), std::string::npos) << "a token in the SDK log";
            EXPECT_EQ(m_SystemLog.find(token), std::string::npos) << "a token in the system log";
        }
    }

    QMLoginEventHandler m_PreviousLoginEvent;
    std::vector<std::string> m_LoginEvents;
    std::string m_SystemLog;
    std::function<void(const char*)> m_QuietSink;
};

TEST_F(QMPlatformAPITest, ALoginWithoutATokenIsSentWithoutTheHeaderAndStoresBothTokens)
{
    m_Sdk->getUser()->setPushToken("push-secret");
    ASSERT_TRUE(LoginGuest());
    const LoopbackPublisher::RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/account/login");
    EXPECT_EQ(request.Header("x-user-token"), nullptr);
    EXPECT_TRUE(Logged("[login] accessToken is not valid."));

    NSRef<NSMutableDictionary> body = PlatformTestBody(request);
    ASSERT_TRUE(body);
    EXPECT_EQ(PlatformTestMember(body.Get(), "idpKey"), "1");
    EXPECT_EQ(PlatformTestMember(body.Get(), "idpUserID"), "guest-uid");
    EXPECT_EQ(PlatformTestMember(body.Get(), "idpEmail"), "");
    EXPECT_EQ(PlatformTestMember(body.Get(), "gameKey"), kGameKey);
    EXPECT_EQ(PlatformTestMember(body.Get(), "market"), "1");
    EXPECT_EQ(PlatformTestMember(body.Get(), "os"), "1");
    EXPECT_EQ(PlatformTestMember(body.Get(), "sdkVersion"), "0.8.8");
    EXPECT_EQ(PlatformTestMember(body.Get(), "pushKey"), "push-secret");
    EXPECT_TRUE(PlatformTestMember(body.Get(), "utc").has_value());
    EXPECT_FALSE(PlatformTestMember(body.Get(), "carrier").value_or("x").empty()) << "present only when non-empty";
    EXPECT_EQ(PlatformTestMember(body.Get(), "deviceKey"), m_Sdk->getDevice()->mobileID);

    const QMUser& user = *m_Sdk->getUser();
    const std::string userKey = m_Service->UserKeyOf("1", "guest-uid");
    ASSERT_FALSE(userKey.empty());
    EXPECT_EQ(user.platformUID(), userKey);
    EXPECT_EQ(user.cachedPlatformUID(), userKey) << "set when it was empty";
    EXPECT_EQ(user.gameID(), kGameKey);
    EXPECT_TRUE(user.isLinked());
    EXPECT_TRUE(user.isAgreedPush());
    EXPECT_FALSE(user.isAgreedNightPush());
    ASSERT_TRUE(user.accessTokenPlatform().has_value());
    EXPECT_TRUE(m_Service->AccessTokenValid(*user.accessTokenPlatform()));
    EXPECT_EQ(PlatformTestCached(kQMCacheAccessToken), *user.accessTokenPlatform());
    EXPECT_EQ(PlatformTestCached(kQMCacheRefreshToken), *user.refreshTokenPlatform());
    EXPECT_FALSE(GetStandardUserDefaults().Find(kQMCacheAccessToken)) << "tokens live in the keychain only";
    ASSERT_TRUE(m_Sdk->userInfoBefore);
    EXPECT_EQ(m_Sdk->userInfoBefore->platformUID(), userKey);
    EXPECT_EQ(m_LoginEvents, std::vector<std::string>{"reply"});
    EXPECT_EQ(QMLog::sharedManager().logText().find("push-secret"), std::string::npos);
    ExpectNoTokenLogged();

    // The second login carries the token and keeps the cached user key.
    m_Sdk->getUser()->setCachedPlatformUID("earlier-key");
    ASSERT_TRUE(LoginGuest());
    ASSERT_NE(LastRequest().Header("x-user-token"), nullptr);
    EXPECT_EQ(m_Sdk->getUser()->cachedPlatformUID(), "earlier-key");
    EXPECT_EQ(m_Service->UserCount(), 1u) << "the same identity is the same user";
    ExpectNoTokenLogged();
}

TEST_F(QMPlatformAPITest, LoginRepliesFollowTheFlagAndCodeRules)
{
    struct Case
    {
        const char* reply;
        bool result;
        bool agreedPush;
        bool agreedNight;
    };
    const Case cases[] = {
        {R"({"code":0,"userKey":"k1","accessToken":"a","refreshToken":"r","allowNotice":0})", true, false, true},
        {R"({"code":"0","userKey":"k2","accessToken":"a","refreshToken":"r","allowNotice":"1","allowNight":"0"})", true, true, false},
        {R"({"code":7,"userKey":"k3"})", false, true, false},
        {R"({"userKey":"k4"})", false, true, false},
        {R"({"code":"zero","userKey":"k5"})", false, true, false},
        {R"(not json)", false, true, false},
    };
    for (const Case& c : cases)
    {
        m_Sdk->setUser(QMUser());
        m_LoginEvents.clear();
        m_Service->OverrideReply("POST", "/account/login", c.reply);
        EXPECT_EQ(LoginGuest(), c.result) << c.reply;
        EXPECT_EQ(m_Sdk->getUser()->isAgreedPush(), c.agreedPush) << c.reply;
        EXPECT_EQ(m_Sdk->getUser()->isAgreedNightPush(), c.agreedNight) << c.reply;
        EXPECT_EQ(m_LoginEvents, std::vector<std::string>{std::string(c.reply) == "not json" ? "none" : "reply"}) << c.reply;
    }
}

TEST_F(QMPlatformAPITest, WithoutNetworkTheLoginFailsWithMinusOneThousandBeforeAnything)
{
    const uint32_t unreachable = 0;
    SetHostReachabilityFlagsForTests(&unreachable);
    PlatformTestResult result;
    QMPlatformAPI::login(result.Completion());
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.value);
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFailedLogin:-1000"});
    EXPECT_TRUE(Logged("[login] Network is not connected."));
    EXPECT_TRUE(m_Service->Requests().empty());
}

TEST_F(QMPlatformAPITest, TokenRequestsWithoutATokenLogTheirLineAndFailWithoutSending)
{
    struct Case
    {
        std::function<void(QMPlatformCompletion)> send;
        const char* line;
    };
    const Case cases[] = {
        {[](QMPlatformCompletion c) { QMPlatformAPI::logout(std::move(c)); }, "[logout] accessToken is not valid."},
        {[](QMPlatformCompletion c) { QMPlatformAPI::linkAccount(std::move(c)); }, "[linkAccount] accessToken is not valid."},
        {[](QMPlatformCompletion c) { QMPlatformAPI::checkLinked(std::move(c)); }, "[checkLinked] accessToken is not valid."},
        {[](QMPlatformCompletion c) { QMPlatformAPI::getAccountLinkStatus(std::move(c)); }, "[getAccountStatus] accessToken is not valid."},
        {[](QMPlatformCompletion c) { QMPlatformAPI::checkLinkAccount(0, std::move(c)); }, "[checkLinkAccount] accessToken is not valid."},
        {[](QMPlatformCompletion c) { QMPlatformAPI::checkAccessToken(std::move(c)); }, "[checkAccessToken] accessToken is null."},
        {[](QMPlatformCompletion c) { QMPlatformAPI::getAccessToken(std::move(c)); }, "[checkAccessToken] refreshToken is null."},
    };
    for (const Case& c : cases)
    {
        PlatformTestResult result;
        c.send(result.Completion());
        EXPECT_EQ(result.calls, 1) << c.line;
        EXPECT_FALSE(result.value) << c.line;
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFailedLogout"}) << "the logout alone raises its callback";
    EXPECT_TRUE(m_Service->Requests().empty());
}

TEST_F(QMPlatformAPITest, WithoutAUserRecordNothingIsSentAndNoCompletionRuns)
{
    struct NoUser : QMSDK
    {
        QMUser* getUser() override { return nullptr; }
    } facade;
    facade.platformUrlBeta = m_Service->BaseUrl();
    SetQMSDK(&facade);
    PlatformTestResult result;
    QMPlatformAPI::login(result.Completion());
    QMPlatformAPI::logout(result.Completion());
    QMPlatformAPI::linkAccount(result.Completion());
    QMPlatformAPI::checkLinked(result.Completion());
    QMPlatformAPI::getAccountLinkStatus(result.Completion());
    QMPlatformAPI::checkLinkAccount(1, result.Completion());
    QMPlatformAPI::checkValidAPI(result.Completion());
    RunMainRunLoop(1.0);
    EXPECT_EQ(result.calls, 0);
    EXPECT_TRUE(m_Service->Requests().empty());
    SetQMSDK(m_Sdk.get());
}

TEST_F(QMPlatformAPITest, LogoutClearsTheRecordAndTheStoredTokens)
{
    ASSERT_TRUE(LoginGuest());
    const std::string access = *m_Sdk->getUser()->accessTokenPlatform();
    m_Sdk->setPlatformType(kQMPlatformTypeGuest);
    m_Sdk->getUser()->setAccessToken("social");
    ASSERT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::logout(std::move(c)); }));
    const LoopbackPublisher::RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/account/logout");
    ASSERT_NE(request.Header("x-user-token"), nullptr);
    EXPECT_EQ(*request.Header("x-user-token"), access);
    EXPECT_TRUE(request.body.empty());
    EXPECT_FALSE(m_Service->AccessTokenValid(access)) << "the service retired it";
    const QMUser& user = *m_Sdk->getUser();
    EXPECT_EQ(user.accessTokenPlatform(), "");
    EXPECT_EQ(user.refreshTokenPlatform(), "");
    EXPECT_EQ(user.accessToken(), "");
    EXPECT_EQ(user.platformUID(), "");
    EXPECT_EQ(PlatformTestCached(kQMCacheAccessToken), "");
    EXPECT_EQ(PlatformTestCached(kQMCacheRefreshToken), "");
    EXPECT_EQ(m_Sdk->getPlatformType(), -1);
    EXPECT_EQ(PlatformTestCached(kQMCachePlatformType), "-1");
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogout"});
    EXPECT_TRUE(Logged("[logout] successed"));

    // A refused logout raises the failure.
    m_Sdk->getUser()->setAccessTokenPlatform("retired");
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::logout(std::move(c)); }));
    EXPECT_EQ(m_Delegate.heard.back(), "didFailedLogout");
    ExpectNoTokenLogged();
}

TEST_F(QMPlatformAPITest, ALinkAddsTheIdentityAndAFailedOneRestoresTheRecord)
{
    ASSERT_TRUE(LoginGuest());
    const std::string userKey = *m_Sdk->getUser()->platformUID();
    const QMUser::Text access = m_Sdk->getUser()->accessTokenPlatform();
    const QMUser::Text refresh = m_Sdk->getUser()->refreshTokenPlatform();

    // Link a Facebook identity to the signed-in guest.
    m_Sdk->getUser()->setProvider("3");
    m_Sdk->getUser()->setUid("fb-1");
    m_Sdk->getUser()->setEmail("fb@example.com");
    m_LoginEvents.clear();
    ASSERT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::linkAccount(std::move(c)); }));
    LoopbackPublisher::RecordedRequest request = LastRequest();
    EXPECT_EQ(request.target, "/account/link");
    NSRef<NSMutableDictionary> body = PlatformTestBody(request);
    EXPECT_EQ(PlatformTestMember(body.Get(), "idpKey"), "3");
    EXPECT_FALSE(PlatformTestMember(body.Get(), "sdkVersion").has_value());
    EXPECT_EQ(m_Service->UserKeyOf("3", "fb-1"), userKey);
    EXPECT_EQ(m_Sdk->getUser()->accessTokenPlatform(), access) << "a link leaves the tokens";
    EXPECT_EQ(m_Sdk->getUser()->refreshTokenPlatform(), refresh);
    EXPECT_EQ(m_LoginEvents, std::vector<std::string>{"reply"});

    // An identity of another user cannot be linked: the link sign-in
    // restores the record saved at the login.
    QMUser other;
    other.setProvider("5");
    other.setUid("g-other");
    m_Sdk->setUser(std::move(other));
    ASSERT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::login(std::move(c)); }));  // another user
    m_Sdk->getUser()->setProvider("5");
    m_Sdk->getUser()->setUid("g-other");
    m_Sdk->userInfoBefore = std::make_unique<QMUser>(m_Sdk->getUser()->copy());
    m_Sdk->getUser()->setProvider("3");
    m_Sdk->getUser()->setUid("fb-1");  // the first user's identity
    m_Sdk->isLoginLink = true;
    m_LoginEvents.clear();
    QMPlatformAPI::login(nullptr);
    ASSERT_TRUE(RunUntil([this] { return !m_LoginEvents.empty(); }));
    ASSERT_TRUE(RunUntil([this] { return Logged("[getAccountStatus] idp : 5 userID : g-other email : "); }));
    EXPECT_EQ(m_Sdk->getUser()->provider(), "5") << "restored";
    EXPECT_EQ(m_Sdk->getUser()->uid(), "g-other");
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeGoogle);
    EXPECT_TRUE(m_Sdk->getUser()->googlePlusID() == "g-other") << "the link status refreshed after the restore";
    m_Sdk->isLoginLink = false;
    ExpectNoTokenLogged();
}

TEST_F(QMPlatformAPITest, CheckLinkAnswersWhetherTheIdentityHasAUser)
{
    ASSERT_TRUE(LoginGuest());
    const std::string guestKey = *m_Sdk->getUser()->platformUID();
    m_Sdk->getUser()->setProvider("5");
    m_Sdk->getUser()->setUid("unknown");
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkLinked(std::move(c)); }));
    EXPECT_EQ(LastRequest().target, "/account/checklink");
    EXPECT_EQ(m_Sdk->getUser()->platformUID(), guestKey);
    m_Sdk->getUser()->setProvider("1");
    m_Sdk->getUser()->setUid("guest-uid");
    m_Sdk->getUser()->setPlatformUID("");
    EXPECT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkLinked(std::move(c)); }));
    EXPECT_EQ(m_Sdk->getUser()->platformUID(), guestKey);
    // The login goes the check-link way while the facade says so.
    // The check-link answer ends that sign-in: the user's link flag and
    // the delegate hear it, the sign-in's own completion does not.
    m_Sdk->isCheckLinked = true;
    m_Service->ClearRequests();
    m_Delegate.heard.clear();
    m_Sdk->getUser()->setIsLinked(false);
    PlatformTestResult signIn;
    QMPlatformAPI::login(signIn.Completion());
    ASSERT_TRUE(RunUntil([this] { return !m_Delegate.heard.empty(); }));
    EXPECT_EQ(LastRequest().target, "/account/checklink");
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLoginForLink"});
    EXPECT_TRUE(m_Sdk->getUser()->isLinked());
    EXPECT_EQ(signIn.calls, 0);
    m_Sdk->isCheckLinked = false;
}

TEST_F(QMPlatformAPITest, LinkStatusFillsTheProviderFieldsFromTheList)
{
    ASSERT_TRUE(LoginGuest());
    m_Sdk->getUser()->setFacebookID("stale");
    m_Service->OverrideReply("GET", "/account/link", R"([
        {"idpKey":"3","idpUserID":"fb-a","idpUserEmail":"a@example.com"},
        {"idpKey":3,"idpUserID":12345},
        {"idpKey":"5","idpUserID":"g-1"},
        {"idpKey":"5","idpUserEmail":"skipped@example.com"},
        {"idpKey":"7","idpUserID":"other"}])");
    ASSERT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::getAccountLinkStatus(std::move(c)); }));
    const QMUser& user = *m_Sdk->getUser();
    EXPECT_EQ(user.facebookID(), "12345") << "the later entry wins; a number as decimal text";
    EXPECT_EQ(user.facebookEmail(), "a@example.com");
    EXPECT_EQ(user.googlePlusID(), "g-1");
    EXPECT_EQ(user.googlePlusEmail(), "");
    EXPECT_TRUE(Logged("[getAccountStatus] idp : 7 userID : other email : "));
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedGetAccountLinkStatus"});

    // One provider at a time: the first match completes; the other fields
    // are left alone.
    m_Sdk->getUser()->setFacebookID("kept");
    EXPECT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkLinkAccount(1, std::move(c)); }));
    EXPECT_EQ(m_Sdk->getUser()->facebookID(), "kept");
    EXPECT_TRUE(Logged("[checkLinkAccount] idp : 5 userID : g-1 email : "));

    // A refusal is no link status: nothing is reset and no callback.
    m_Service->OverrideReply("GET", "/account/link", R"({"code":1002})");
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::getAccountLinkStatus(std::move(c)); }));
    EXPECT_EQ(m_Sdk->getUser()->facebookID(), "kept");
    EXPECT_EQ(m_Delegate.heard.size(), 1u);

    // The service's own list after a real sign-in.
    m_Service->ClearOverrides();
    EXPECT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::getAccountLinkStatus(std::move(c)); }));
    EXPECT_TRUE(Logged("[getAccountStatus] idp : 1 userID : guest-uid email : "));
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkLinkAccount(0, std::move(c)); })) << "no Facebook identity";
}

TEST_F(QMPlatformAPITest, AnExpiredAccessTokenIsRefreshedByTheValidityCheck)
{
    ASSERT_TRUE(LoginGuest());
    const std::string access = *m_Sdk->getUser()->accessTokenPlatform();
    const std::string refresh = *m_Sdk->getUser()->refreshTokenPlatform();
    EXPECT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkAccessToken(std::move(c)); }));
    EXPECT_EQ(LastRequest().target, "/auth/check");
    EXPECT_EQ(LastRequest().Header("x-user-token"), nullptr) << "the token requests carry no header";

    m_Service->AdvanceClock(3600);
    m_Service->ClearRequests();
    EXPECT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkValidAPI(std::move(c)); }));
    const std::vector<LoopbackPublisher::RecordedRequest> requests = m_Service->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/auth/check");
    EXPECT_EQ(requests[1].target, "/auth/refresh");
    NSRef<NSMutableDictionary> body = PlatformTestBody(requests[1]);
    EXPECT_EQ(PlatformTestMember(body.Get(), "refreshToken"), refresh);
    EXPECT_EQ(PlatformTestMember(body.Get(), "gameKey"), kGameKey);
    const QMUser& user = *m_Sdk->getUser();
    EXPECT_NE(user.accessTokenPlatform(), access);
    EXPECT_NE(user.refreshTokenPlatform(), refresh);
    EXPECT_TRUE(m_Service->AccessTokenValid(*user.accessTokenPlatform()));
    EXPECT_EQ(PlatformTestCached(kQMCacheAccessToken), *user.accessTokenPlatform());
    EXPECT_EQ(PlatformTestCached(kQMCacheRefreshToken), *user.refreshTokenPlatform());

    // The retired refresh token no longer works.
    m_Sdk->getUser()->setRefreshTokenPlatform(refresh);
    m_Service->AdvanceClock(3600);
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkValidAPI(std::move(c)); }));
    EXPECT_TRUE(Logged("[checkValidAPI] It's not valid api."));
    ExpectNoTokenLogged();
}

TEST_F(QMPlatformAPITest, ARestartRestoresBothTokensSoTheRefreshWorks)
{
    ASSERT_TRUE(LoginGuest());
    m_Service->AdvanceClock(4000);
    // A new process: a new facade reading the keychain at start-up.
    m_Sdk->removeObservers();
    m_Sdk = std::make_unique<QMSDK>();
    SetQMSDK(m_Sdk.get());
    m_Sdk->setDelegate(&m_Delegate);
    StartSdk();
    EXPECT_TRUE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkValidAPI(std::move(c)); }));
    ExpectNoTokenLogged();
}

TEST_F(QMPlatformAPITest, ARequestWithoutReplyCompletesWithFailure)
{
    ASSERT_TRUE(LoginGuest());
    m_Sdk->platformUrlBeta = "https://127.0.0.1:1";
    m_LoginEvents.clear();
    EXPECT_FALSE(LoginGuest());
    EXPECT_EQ(m_LoginEvents, std::vector<std::string>{"none"});
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::checkAccessToken(std::move(c)); }));
    EXPECT_FALSE(Call([](QMPlatformCompletion c) { QMPlatformAPI::getAccountLinkStatus(std::move(c)); }));
    EXPECT_TRUE(m_Delegate.heard.empty()) << "no link-status callback without reply";
}
