// The platform's terms, push, promotion and purchase requests against the
// loopback publisher service.
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/Sdk/QMBanner.h"
#include "Platform/PublisherSdk/Sdk/QMBilling.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace
{
NSRef<NSMutableDictionary> TermsTestBody(const LoopbackPublisher::RecordedRequest& request)
{
    return NSRef<NSMutableDictionary>(
        dynamic_cast<NSMutableDictionary*>(NSJSONSerializationJSONObjectWithData(request.body.data(), request.body.size(), nullptr)));
}

// A body member: its text, "<absent>", or "<not text>".
std::string TermsTestMember(NSMutableDictionary* body, const char* key)
{
    NSObject* value = body != nullptr ? body->objectForKey(key) : nullptr;
    if (value == nullptr)
        return "<absent>";
    auto* text = dynamic_cast<NSString*>(value);
    return text != nullptr ? text->UTF8String() : std::string("<not text>");
}

// A facade without a user record.
class TermsTestNoUserSDK : public QMSDK
{
public:
    QMUser* getUser() override { return nullptr; }
};
} // namespace

class QMPlatformTermsTest : public QMPlatformTest
{
protected:
    void SetUp() override
    {
        QMPlatformTest::SetUp();
        m_QuietSink = SetSystemLogSink([this](const char* line) { m_SystemLog += line; });
        StartSdk();
        // A guest signed in at the service: the token requests have a token.
        QMUser& user = *m_Sdk->getUser();
        user.setProvider("1");
        user.setUid("terms-guest");
        user.setEmail("");
        bool done = false;
        QMPlatformAPI::setLoginEventHandler([](NSMutableDictionary*) {});
        QMPlatformAPI::login([&done](bool) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        QMPlatformAPI::setLoginEventHandler(nullptr);
        ASSERT_TRUE(user.accessTokenPlatform().has_value() && !user.accessTokenPlatform()->empty());
        m_Service->ClearRequests();
        m_Delegate.heard.clear();
        QMLog::clearLogs();
    }
    void TearDown() override
    {
        ExpectNoTokenLogged();
        SetSystemLogSink(m_QuietSink);
        QMPlatformTest::TearDown();
    }
    LoopbackPublisher::RecordedRequest LastRequest() const
    {
        std::vector<LoopbackPublisher::RecordedRequest> requests = m_Service->Requests();
        return requests.empty() ? LoopbackPublisher::RecordedRequest() : requests.back();
    }
    // Turns the run loop until nothing is left in flight.
    void Settle()
    {
        ASSERT_TRUE(RunUntil([this] { return m_InFlight == 0; }));
        while (RunMainRunLoopTurn())
        {
        }
    }
    // Completions counting down the requests in flight.
    QMPlatformCompletion Bool(std::optional<bool>& into)
    {
        ++m_InFlight;
        return [this, &into](bool value) {
            into = value;
            --m_InFlight;
        };
    }
    void ExpectNoTokenLogged()
    {
        const std::string& log = QMLog::sharedManager().logText();
        std::vector<std::string> secrets = m_Service->IssuedTokens();
        if (const QMUser* user = m_Sdk->getUser())
            for (const QMUser::Text& token : {user->accessTokenPlatform(), user->refreshTokenPlatform()})
                if (token && !token->empty())
                    secrets.push_back(*token);
        for (const std::string& token : secrets)
        {
            EXPECT_EQ(log.find(token), std::string::npos) << "a token in the SDK log";
            EXPECT_EQ(m_SystemLog.find(token), std::string::npos) << "a token in the system log";
        }
    }

    int m_InFlight = 0;
    std::string m_SystemLog;
    std::function<void(const char*)> m_QuietSink;
};

TEST_F(QMPlatformTermsTest, EachRequestHasItsMethodPathHeaderAndBody)
{
    const std::string locale = m_Sdk->getDevice()->locale;
    m_Sdk->getUser()->setIsAgreedNightPush(true);
    QMBanner banner;
    banner.bannerID = "b-1";
    QMBilling::sharedInstance().purchaseReceipt = "receipt-1";
    QMBilling::sharedInstance().productID = "gem.100";
    QMBilling::sharedInstance().paymentKey = "pay-1";
    const std::string gameKey = kGameKey;
    const std::string userKey = *m_Sdk->getUser()->platformUID();
    using Done = std::function<void()>;
    struct Case
    {
        const char* name;
        std::function<void(Done)> send;
        const char* method;
        std::string target;
        bool token;
        std::vector<std::pair<const char*, std::string>> members;
    };
    const Case cases[] = {
        // First: the night-push flag the agreement below then clears.
        {"agreePushNotification", [](Done d) { QMPlatformAPI::agreePushNotification(false, [d](NSObject*) { d(); }); }, "POST", "/terms/agree",
         false, {{"allowNight", "true"}, {"allowNotice", "false"}, {"gameKey", gameKey}, {"deviceKey", m_Sdk->getDevice()->mobileID}}},
        {"agreeTerms", [](Done d) { QMPlatformAPI::agreeTerms(false, [d](bool) { d(); }); }, "POST", "/terms/agree", false,
         {{"allowNight", "false"}, {"allowNotice", "true"}, {"gameKey", gameKey}, {"market", "1"}, {"os", "1"}, {"sdkVersion", "<absent>"}}},
        {"getTermsUrls", [](Done d) { QMPlatformAPI::getTermsUrls([d](bool) { d(); }); }, "GET",
         "/terms/url?gamekey=" + gameKey + "&language=" + locale, false, {}},
        {"openPushNotification", [](Done d) { QMPlatformAPI::openPushNotification("77", [d](NSObject*) { d(); }); }, "POST",
         "/data/push/openPush.aspx?", false, {{"pPushIdx", "77"}}},
        {"openPushNotification without index", [](Done d) { QMPlatformAPI::openPushNotification("", [d](NSObject*) { d(); }); }, "POST",
         "/data/push/openPush.aspx?", false, {{"pPushIdx", "<absent>"}}},
        {"requestBanner", [](Done d) { QMPlatformAPI::requestBanner("lobby", [d](NSObject*, const std::string&) { d(); }); }, "POST",
         "/Promotion/Info.aspx?", false,
         {{"pGameIdx", gameKey}, {"pUserKey", userKey}, {"pIDP", "1"}, {"pLinkToken", "<absent>"}, {"pCode", "lobby"}}},
        {"sendBannerAction", [&banner](Done d) { QMPlatformAPI::sendBannerAction(3, &banner, [d](NSObject*) { d(); }); }, "POST",
         "/Promotion/Action.aspx?", false, {{"pGameIdx", gameKey}, {"pUserKey", userKey}, {"pPMIdx", "b-1"}, {"pStage", "3"}}},
        {"initPurchase", [](Done d) { QMPlatformAPI::initPurchase("gem.100", [d](int32_t) { d(); }); }, "POST", "/purchase/init", true,
         {{"marketProductKey", "gem.100"}}},
        {"verifyItem", [](Done d) { QMPlatformAPI::verifyItem([d](bool) { d(); }); }, "POST", "/purchase/verify", true,
         {{"receiptData", "receipt-1"}, {"paymentKey", "pay-1"}}},
        {"logIAP", [](Done d) { QMPlatformAPI::logIAP("E7", "declined", [d](bool) { d(); }); }, "POST", "/purchase/logfail", true,
         {{"paymentKey", "pay-1"}, {"returnCode", "E7"}, {"returnMessage", "declined"}}},
        {"logIAP without texts", [](Done d) { QMPlatformAPI::logIAP("", "", [d](bool) { d(); }); }, "POST", "/purchase/logfail", true,
         {{"paymentKey", "pay-1"}, {"returnCode", "<absent>"}, {"returnMessage", "<absent>"}}},
        // The product list's failures reach its handler (the list is empty
        // for an unknown country, so the success path raises the callback).
        {"getAllProducts", [](Done d) { QMPlatformAPI::getAllProducts("KR", [d](const std::string&) { d(); }); }, "GET",
         "/product/list?CountryCode=KR", true, {}},
    };
    for (const Case& c : cases)
    {
        m_Service->ClearRequests();
        m_Delegate.heard.clear();
        bool done = false;
        c.send([&done] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done || (std::string(c.name) == "getAllProducts" && !m_Delegate.heard.empty()); })) << c.name;
        ASSERT_EQ(m_Service->Requests().size(), 1u) << c.name;
        const LoopbackPublisher::RecordedRequest request = LastRequest();
        EXPECT_EQ(request.method, c.method) << c.name;
        // The SDK's address keeps a bare "?"; the transport may drop the
        // empty query on the wire.
        std::string wire = c.target;
        if (!wire.empty() && wire.back() == '?' && request.target == wire.substr(0, wire.size() - 1))
            wire.pop_back();
        EXPECT_EQ(request.target, wire) << c.name;
        bool logged = false;
        for (const std::string& line : LogMessages())
            logged = logged || line.find(" url : " + *m_Sdk->getPlatformBaseUrl() + c.target) != std::string::npos;
        EXPECT_TRUE(logged) << c.name << ": the address as the SDK built it";
        const std::string* token = request.Header("x-user-token");
        EXPECT_EQ(token != nullptr, c.token) << c.name;
        if (token != nullptr)
        {
            EXPECT_EQ(*token, *m_Sdk->getUser()->accessTokenPlatform()) << c.name;
        }
        NSRef<NSMutableDictionary> body = TermsTestBody(request);
        if (c.method == std::string("GET"))
        {
            EXPECT_TRUE(request.body.empty()) << c.name << ": no body";
        }
        else
        {
            ASSERT_TRUE(body) << c.name << ": a JSON object body";
        }
        for (const auto& [key, expected] : c.members)
        {
            EXPECT_EQ(TermsTestMember(body.Get(), key), expected) << c.name << " " << key;
        }
        for (size_t i = 0; body && i < body->count(); ++i)
        {
            EXPECT_NE(dynamic_cast<NSString*>(body->valueAt(i)), nullptr) << c.name << " " << body->keyAt(i) << ": every value a text";
        }
    }
}

TEST_F(QMPlatformTermsTest, AgreementsSetTheirFlagsOnAnyReplyAndThePushAgreementAlwaysEndsInItsCallback)
{
    struct Case
    {
        const char* reply;  // null: the service's own
        bool completion;
        bool flagsSet;
    };
    const Case cases[] = {{nullptr, true, true}, {R"({"code":1})", true, true}, {"not json", false, false}};
    for (const Case& c : cases)
    {
        const char* name = c.reply != nullptr ? c.reply : "service";
        QMUser& user = *m_Sdk->getUser();
        user.setIsAgreedNightPush(false);
        user.setIsAgreedPush(true);
        if (c.reply != nullptr)
            m_Service->OverrideReply("POST", "/terms/agree", c.reply);
        std::optional<bool> agreed;
        QMPlatformAPI::agreeTerms(true, Bool(agreed));
        Settle();
        EXPECT_EQ(agreed, c.completion) << name;
        EXPECT_EQ(user.isAgreedNightPush(), c.flagsSet) << name;

        m_Delegate.heard.clear();
        std::vector<std::string> order;
        m_InFlight = 1;
        QMPlatformAPI::agreePushNotification(false, [&](NSObject* reply) {
            order.push_back(reply != nullptr ? "reply" : "none");
            order.insert(order.end(), m_Delegate.heard.begin(), m_Delegate.heard.end());
            m_InFlight = 0;
        });
        Settle();
        EXPECT_EQ(order, std::vector<std::string>{c.completion ? "reply" : "none"}) << name << ": the completion before the callback";
        EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedAgreedPush"}) << name;
        EXPECT_EQ(user.isAgreedPush(), !c.flagsSet) << name << ": set to the flag only with a reply";
        m_Service->ClearOverrides();
    }
    if (m_Sdk->getDevice()->mobileID.empty())
        return;
    EXPECT_TRUE(m_Service->HasAgreement(m_Sdk->getDevice()->mobileID));
    EXPECT_FALSE(m_Service->AgreementOf(m_Sdk->getDevice()->mobileID).allowNotice) << "the service kept the last agreement";
}

TEST_F(QMPlatformTermsTest, CheckAgreementsValidatesTheTokenFirstAndReadsTheFlags)
{
    if (m_Sdk->getDevice()->mobileID.empty())
        GTEST_SKIP() << "the service keeps agreements by device";
    std::optional<bool> result;
    QMPlatformAPI::agreeTerms(true, Bool(result));
    Settle();
    m_Sdk->getUser()->setIsAgreedNightPush(false);
    m_Sdk->getUser()->setIsAgreedPush(false);

    struct Case
    {
        const char* name;
        int64_t advance;  // seconds on the service's clock
        bool breakRefresh;
        bool result;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"valid token", 0, false, true, {"/auth/check", "/terms/agree"}},
        {"expired token, refreshed", 7200, false, true, {"/auth/check", "/auth/refresh", "/terms/agree"}},
        {"nothing valid", 7200, true, false, {"/auth/check", "/auth/refresh"}},
    };
    for (const Case& c : cases)
    {
        m_Service->ClearRequests();
        m_Service->AdvanceClock(c.advance);
        if (c.breakRefresh)
            m_Sdk->getUser()->setRefreshTokenPlatform("retired-refresh");
        result.reset();
        QMPlatformAPI::checkAgreements(Bool(result));
        Settle();
        EXPECT_EQ(result, c.result) << c.name;
        std::vector<std::string> paths;
        for (const LoopbackPublisher::RecordedRequest& request : m_Service->Requests())
            paths.push_back(request.target);
        EXPECT_EQ(paths, c.paths) << c.name;
    }
    EXPECT_TRUE(m_Sdk->getUser()->isAgreedNightPush()) << "read back from the service";
    EXPECT_TRUE(m_Sdk->getUser()->isAgreedPush());
    EXPECT_TRUE(Logged("[checkValidAPI] It's not valid api."));
}

TEST_F(QMPlatformTermsTest, TermsAddressesTakeTypesOneAndThreeTheLaterWinning)
{
    QMSupport& support = QMSupport::sharedInstance();
    std::optional<bool> result;
    QMPlatformAPI::getTermsUrls(Bool(result));
    Settle();
    EXPECT_EQ(result, true);
    const std::string locale = m_Sdk->getDevice()->locale;
    EXPECT_EQ(support.termUrl1, m_Service->TermsUrl("001", locale));
    EXPECT_EQ(support.termUrl2, m_Service->TermsUrl("003", locale));

    struct Case
    {
        const char* reply;
        bool result;
        const char* url1;
        const char* url2;
    };
    const Case cases[] = {
        {R"([{"agreeType":"001","url":"u1"},{"agreeType":"002","url":"u2"},{"agreeType":"003","url":"u3"},{"agreeType":"001","url":"u1b"}])",
         true, "u1b", "u3"},
        {R"([{"agreeType":"001","url":"x1"},{"agreeType":"003"},{"url":"x3"}])", true, "x1", "before-2"},
        {R"({"code":2001,"message":"unknown game"})", false, "before-1", "before-2"},
        {"not json", false, "before-1", "before-2"},
    };
    for (const Case& c : cases)
    {
        support.termUrl1 = "before-1";
        support.termUrl2 = "before-2";
        m_Service->OverrideReply("GET", "/terms/url", c.reply);
        result.reset();
        QMPlatformAPI::getTermsUrls(Bool(result));
        Settle();
        EXPECT_EQ(result, c.result) << c.reply;
        EXPECT_EQ(support.termUrl1, c.url1) << c.reply;
        EXPECT_EQ(support.termUrl2, c.url2) << c.reply;
    }
}

TEST_F(QMPlatformTermsTest, PushOpenedAndBannersReachTheService)
{
    m_Service->AddBanner("lobby", "b-9", {{"cType", "1"}, {"cDirection", "V"}});
    int opened = 0;
    m_InFlight = 2;
    QMPlatformAPI::openPushNotification("41", [&](NSObject* reply) {
        opened += QMPlatformAPI::replySucceeded(reply) ? 1 : 0;
        --m_InFlight;
    });
    QMPlatformAPI::openPushNotification("", [&](NSObject* reply) {
        EXPECT_FALSE(QMPlatformAPI::replySucceeded(reply)) << "the service wants an index";
        --m_InFlight;
    });
    Settle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_Service->OpenedPushes(), std::vector<std::string>{"41"});

    // An empty code sends nothing and never completes.
    m_Service->ClearRequests();
    bool called = false;
    QMPlatformAPI::requestBanner("", [&](NSObject*, const std::string&) { called = true; });
    QMPlatformAPI::sendBannerAction(1, nullptr, [&](NSObject*) { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(m_Service->Requests().empty());

    std::string code;
    std::string bannerID;
    m_InFlight = 1;
    QMPlatformAPI::requestBanner("lobby", [&](NSObject* reply, const std::string& asked) {
        code = asked;
        auto* list = dynamic_cast<NSMutableArray*>(reply);
        auto* first = list != nullptr ? dynamic_cast<NSMutableDictionary*>(list->objectAtIndex(0)) : nullptr;
        bannerID = TermsTestMember(first, "cPMIdx");
        --m_InFlight;
    });
    Settle();
    EXPECT_EQ(code, "lobby");
    EXPECT_EQ(bannerID, "b-9");

    QMBanner banner;
    banner.bannerID = bannerID;
    m_InFlight = 1;
    QMPlatformAPI::sendBannerAction(2, &banner, [&](NSObject*) { --m_InFlight; });
    Settle();
    ASSERT_EQ(m_Service->BannerActions().size(), 1u);
    EXPECT_EQ(m_Service->BannerActions()[0].stage, "2");
    EXPECT_EQ(m_Service->BannerActions()[0].userKey, *m_Sdk->getUser()->platformUID());
}

TEST_F(QMPlatformTermsTest, WithoutAUserRecordOnlyThePushOpenedReportIsSent)
{
    TermsTestNoUserSDK bare;
    bare.platformUrlBeta = m_Sdk->platformUrlBeta;
    bare.setServiceMode(kQMServiceModeBeta);
    SetQMSDK(&bare);
    int calls = 0;
    QMBanner banner;
    QMPlatformAPI::agreeTerms(true, [&](bool) { ++calls; });
    QMPlatformAPI::agreePushNotification(true, [&](NSObject*) { ++calls; });
    QMPlatformAPI::getTermsUrls([&](bool) { ++calls; });
    QMPlatformAPI::requestBanner("lobby", [&](NSObject*, const std::string&) { ++calls; });
    QMPlatformAPI::sendBannerAction(1, &banner, [&](NSObject*) { ++calls; });
    QMPlatformAPI::initPurchase("p", [&](int32_t) { ++calls; });
    QMPlatformAPI::verifyItem([&](bool) { ++calls; });
    QMPlatformAPI::logIAP("c", "m", [&](bool) { ++calls; });
    QMPlatformAPI::getAllProducts("KR", [&](const std::string&) { ++calls; });
    m_InFlight = 1;
    QMPlatformAPI::openPushNotification("5", [&](NSObject*) { --m_InFlight; });
    Settle();
    SetQMSDK(m_Sdk.get());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_Service->OpenedPushes(), std::vector<std::string>{"5"});
    ASSERT_EQ(m_Service->Requests().size(), 1u);
}

TEST_F(QMPlatformTermsTest, PurchaseStartCodesAndThePaymentKey)
{
    m_Service->AddProduct("KR", "gem.100", "Gems", "1.99");
    QMBilling& billing = QMBilling::sharedInstance();
    struct Case
    {
        const char* reply;  // null: the service's own
        int32_t code;
        bool keyFromReply;
    };
    const Case cases[] = {
        {nullptr, 0, true},
        {R"({"code":0,"paymentKey":"pk-override"})", 0, true},
        {R"({"code":4001,"paymentKey":"ignored"})", 4001, false},
        {R"({"code":"12"})", 12, false},
        {R"({"message":"no code"})", -1, false},
        {"not json", -1, false},
    };
    for (const Case& c : cases)
    {
        const char* name = c.reply != nullptr ? c.reply : "service";
        billing.paymentKey = "earlier";
        m_Service->ClearOverrides();
        if (c.reply != nullptr)
            m_Service->OverrideReply("POST", "/purchase/init", c.reply);
        std::optional<int32_t> code;
        m_InFlight = 1;
        QMPlatformAPI::initPurchase("gem.100", [&](int32_t value) {
            code = value;
            --m_InFlight;
        });
        Settle();
        EXPECT_EQ(code, c.code) << name;
        if (!c.keyFromReply)
        {
            EXPECT_EQ(billing.paymentKey, "earlier") << name;
        }
        else if (c.reply == nullptr)
        {
            EXPECT_EQ(billing.paymentKey, m_Service->Payments().back().paymentKey) << name;
        }
        else
        {
            EXPECT_EQ(billing.paymentKey, "pk-override") << name;
        }
    }

    // Without a token nothing is sent and the code is -1.
    m_Service->ClearRequests();
    m_Sdk->getUser()->setAccessTokenPlatform("");
    std::optional<int32_t> code;
    QMPlatformAPI::initPurchase("gem.100", [&](int32_t value) { code = value; });
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(Logged("[initPurchase] accessToken is not valid."));
    EXPECT_TRUE(m_Service->Requests().empty());
}

TEST_F(QMPlatformTermsTest, VerificationCopiesOrEmptiesTheUsersPaymentKeyAndFailuresAreReported)
{
    m_Service->AddProduct("KR", "gem.100", "Gems", "1.99");
    QMBilling& billing = QMBilling::sharedInstance();
    auto start = [&] {
        m_InFlight = 1;
        QMPlatformAPI::initPurchase("gem.100", [&](int32_t) { --m_InFlight; });
        Settle();
    };
    QMUser& user = *m_Sdk->getUser();

    // Verified: the service marks the payment and the user keeps its key.
    start();
    billing.productID = "gem.100";
    billing.purchaseReceipt = "receipt-base64";
    std::optional<bool> verified;
    QMPlatformAPI::verifyItem(Bool(verified));
    Settle();
    EXPECT_EQ(verified, true);
    EXPECT_EQ(user.paymentKey(), billing.paymentKey);
    EXPECT_EQ(m_Service->Payments().back().state, "verified");
    EXPECT_EQ(m_Service->Payments().back().receipt, "receipt-base64");

    // Refused (no receipt): the user's key is emptied.
    start();
    billing.purchaseReceipt.clear();
    verified.reset();
    QMPlatformAPI::verifyItem(Bool(verified));
    Settle();
    EXPECT_EQ(verified, false);
    EXPECT_EQ(user.paymentKey(), "");
    EXPECT_EQ(TermsTestMember(TermsTestBody(LastRequest()).Get(), "receiptData"), "<absent>");

    // No reply: the user's key stays.
    user.setPaymentKey("kept");
    m_Service->OverrideReply("POST", "/purchase/verify", "not json");
    verified.reset();
    QMPlatformAPI::verifyItem(Bool(verified));
    Settle();
    EXPECT_EQ(verified, false);
    EXPECT_EQ(user.paymentKey(), "kept");
    m_Service->ClearOverrides();

    // Without a product under way no payment key is sent.
    billing.productID.clear();
    verified.reset();
    QMPlatformAPI::verifyItem(Bool(verified));
    Settle();
    EXPECT_EQ(TermsTestMember(TermsTestBody(LastRequest()).Get(), "paymentKey"), "<absent>");

    // A failure report closes the payment with its code and message.
    start();
    std::optional<bool> logged;
    QMPlatformAPI::logIAP("2", "cancelled by the player", Bool(logged));
    Settle();
    EXPECT_EQ(logged, true);
    EXPECT_EQ(m_Service->Payments().back().state, "failed");
    EXPECT_EQ(m_Service->Payments().back().returnMessage, "cancelled by the player");
    logged.reset();
    QMPlatformAPI::logIAP("2", "again", Bool(logged));
    Settle();
    EXPECT_EQ(logged, false) << "the payment is closed";

    user.setAccessTokenPlatform("");
    for (auto send : {std::function<void(QMPlatformCompletion)>([](QMPlatformCompletion c) { QMPlatformAPI::verifyItem(std::move(c)); }),
                      std::function<void(QMPlatformCompletion)>([](QMPlatformCompletion c) { QMPlatformAPI::logIAP("", "", std::move(c)); })})
    {
        std::optional<bool> result;
        send([&](bool value) { result = value; });
        EXPECT_EQ(result, false) << "no token: failure at once";
    }
    EXPECT_TRUE(Logged("[verifyItem] accessToken is not valid."));
    EXPECT_TRUE(Logged("[logIAP] accessToken is not valid."));
}

TEST_F(QMPlatformTermsTest, TheProductListRaisesItsTextOrAnEmptyObject)
{
    m_Service->AddProduct("KR", "gem.100", "Gems", "1.99");
    m_Service->AddProduct("KR", "gem.500", "Chest", "7.99");
    struct Case
    {
        const char* name;
        const char* reply;  // null: the service's own
        bool handlerCalled;
        bool products;  // the list's text, else "{}"
    };
    const Case cases[] = {
        {"service", nullptr, false, true},
        {"refused", R"({"code":1002})", true, false},
        {"no code", R"({"list":[{"a":"b"}]})", true, false},
        {"no reply", "not json", true, false},
        {"null list", R"({"code":0,"list":null})", false, false},
        {"empty list", R"({"code":0,"list":[]})", false, false},
        {"missing list", R"({"code":0})", false, false},
    };
    for (const Case& c : cases)
    {
        m_Service->ClearOverrides();
        if (c.reply != nullptr)
            m_Service->OverrideReply("GET", "/product/list", c.reply);
        m_Delegate.heard.clear();
        std::vector<std::string> handled;
        QMPlatformAPI::getAllProducts("KR", [&](const std::string& text) { handled.push_back(text); });
        ASSERT_TRUE(RunUntil([this] { return !m_Delegate.heard.empty(); })) << c.name;
        Settle();
        ASSERT_EQ(m_Delegate.heard.size(), 1u) << c.name;
        const std::string raised = m_Delegate.heard[0].substr(std::string("didFinishedGetAllProducts:").size());
        EXPECT_EQ(handled, c.handlerCalled ? std::vector<std::string>{"{}"} : std::vector<std::string>{}) << c.name;
        if (!c.products)
        {
            EXPECT_EQ(raised, "{}") << c.name;
            continue;
        }
        NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(raised.data(), raised.size(), nullptr));
        auto* list = dynamic_cast<NSMutableArray*>(parsed.Get());
        ASSERT_NE(list, nullptr) << raised;
        ASSERT_EQ(list->count(), 2u);
        EXPECT_EQ(TermsTestMember(dynamic_cast<NSMutableDictionary*>(list->objectAtIndex(1)), "marketProductKey"), "gem.500");
        EXPECT_NE(raised.find('\n'), std::string::npos) << "pretty-printed";
    }

    m_Sdk->getUser()->setAccessTokenPlatform("");
    m_Delegate.heard.clear();
    std::vector<std::string> handled;
    QMPlatformAPI::getAllProducts("KR", [&](const std::string& text) { handled.push_back(text); });
    EXPECT_EQ(handled, std::vector<std::string>{"{}"});
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedGetAllProducts:{}"});
    EXPECT_TRUE(Logged("[getAllProducts] accessToken is not valid."));
}
