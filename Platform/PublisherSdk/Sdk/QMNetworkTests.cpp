#include "Platform/PublisherSdk/Sdk/QMNetwork.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/Host/iOS/URLLoading/SecurityTrust.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// What one call of the handler saw.
struct NetworkTestReply
{
    bool called = false;
    bool onMainLoop = false;
    bool hasResponse = false;
    int64_t status = 0;
    bool hasData = false;
    std::string data;
    bool hasJson = false;
    bool jsonIsDictionary = false;
    int64_t code = -1;
    bool hasError = false;
    int64_t errorCode = 0;
};

// A recording SDK delegate: it must hear nothing from the network layer.
class NetworkTestDelegate : public QMSDKDelegate
{
public:
    void didNotConnectedNetwork() override { ++heard; }
    void didFailedLogin(int32_t) override { ++heard; }
    int heard = 0;
};

// An HTTPS loopback server with an identity of the test's own, its
// authority as the only trust anchor, and the requests it saw.
class QMNetworkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetHostRunLoopForTests();
        GetQMSDK().setServiceMode(kQMServiceModeBeta);
        GetQMSDK().setDelegate(&m_Delegate);
        QMLog::clearLogs();
        m_PreviousSink = SetSystemLogSink([](const char*) {});
        m_Identity = LoopbackHttp::MakeTlsIdentity("127.0.0.1", false);
        m_Anchors = testing::TempDir() + "qmnetwork-anchors.pem";
        std::ofstream(m_Anchors) << m_Identity.authorityPem;
        m_PreviousAnchors = GetSystemTrustAnchorsFile();
        SetSystemTrustAnchorsFile(m_Anchors);
        m_Server = std::make_unique<LoopbackHttp::Server>(
            [this](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
                {
                    std::lock_guard<std::mutex> guard(m_Lock);
                    m_Requests.push_back(request);
                }
                if (request.target == "/text")
                    responder.Send(200, {{"Content-Type", "text/plain"}}, "not json");
                else if (request.target == "/error")
                    responder.Send(500, {{"Content-Type", "application/json"}}, R"({"code":99,"msg":"failed"})");
                else if (request.target == "/list")
                    responder.Send(200, {}, R"([1,2])");
                else
                    responder.Send(200, {{"Content-Type", "application/json"}}, R"({"code":0})");
            },
            &m_Identity);
        ASSERT_TRUE(m_Server->IsRunning());
    }
    void TearDown() override
    {
        m_Server.reset();
        SetSystemTrustAnchorsFile(m_PreviousAnchors);
        std::remove(m_Anchors.c_str());
        SetSystemLogSink(m_PreviousSink);
        GetQMSDK().setDelegate(nullptr);
        QMLog::clearLogs();
        ResetHostRunLoopForTests();
    }

    QMNetworkHandler Recorder(NetworkTestReply& reply)
    {
        return [&reply, mainThread = std::this_thread::get_id()](NSURLResponse* response, NSData* data, NSObject* json, NSError* error) {
            reply.called = true;
            reply.onMainLoop = std::this_thread::get_id() == mainThread;
            reply.hasResponse = response != nullptr;
            reply.status = response != nullptr ? response->statusCode() : 0;
            reply.hasData = data != nullptr;
            if (data != nullptr)
                reply.data.assign(static_cast<const char*>(data->bytes()), data->length());
            reply.hasJson = json != nullptr;
            if (auto* dictionary = dynamic_cast<NSMutableDictionary*>(json))
            {
                reply.jsonIsDictionary = true;
                if (auto* code = dynamic_cast<NSNumber*>(dictionary->objectForKey("code")))
                    reply.code = code->longLongValue();
            }
            reply.hasError = error != nullptr;
            reply.errorCode = error != nullptr ? error->code() : 0;
        };
    }

    // Turns the main run loop until the handler ran: completions arrive
    // from the connection's thread as main-queue blocks.
    void RunUntilCalled(const NetworkTestReply& reply)
    {
        while (!reply.called)
        {
            if (GetQueuedMainBlockCount() == 0)
                std::this_thread::yield();
            else
                RunMainRunLoopTurn();
        }
    }

    LoopbackHttp::Request LastRequest()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Requests.empty() ? LoopbackHttp::Request() : m_Requests.back();
    }

    NetworkTestDelegate m_Delegate;
    LoopbackHttp::TlsIdentity m_Identity;
    std::string m_Anchors;
    std::string m_PreviousAnchors;
    std::function<void(const char*)> m_PreviousSink;
    std::unique_ptr<LoopbackHttp::Server> m_Server;
    std::mutex m_Lock;
    std::vector<LoopbackHttp::Request> m_Requests;
};

TEST_F(QMNetworkTest, EachFormSendsItsMethodHeadersAndBody)
{
    NSRef<NSDictionary> token(NSDictionary::dictionaryWithEntries({{"x-user-token", "tok-1"}}));
    NSRef<NSDictionary> none(NSDictionary::dictionary());
    const char bodyText[] = R"({"gameKey":"g"})";
    NSRef<NSData> body(NSData::dataWithBytes(bodyText, sizeof(bodyText) - 1));
    struct Case
    {
        const char* name;
        std::function<void(QMNetworkHandler)> send;
        const char* method;
        bool jsonHeaders;
        const char* userToken;
        const char* body;
    };
    const std::string url = m_Server->Url("/api");
    const Case cases[] = {
        {"GET form", [&](QMNetworkHandler h) { QMNetwork::sendAsyncRequest(url, std::move(h)); }, "GET", true, nullptr, ""},
        {"method form", [&](QMNetworkHandler h) { QMNetwork::sendAsyncRequest(url, "DELETE", std::move(h)); }, "DELETE", true, nullptr, ""},
        {"fields form", [&](QMNetworkHandler h) { QMNetwork::sendAsyncRequest(url, "GET", token.Get(), std::move(h)); }, "GET", false, "tok-1", ""},
        {"empty fields", [&](QMNetworkHandler h) { QMNetwork::sendAsyncRequest(url, "GET", none.Get(), std::move(h)); }, "GET", false, nullptr, ""},
        {"body form", [&](QMNetworkHandler h) { QMNetwork::sendAsyncRequest(url, "POST", body.Get(), std::move(h)); }, "POST", true, nullptr, bodyText},
        {"fields and body", [&](QMNetworkHandler h) { QMNetwork::sendAsyncRequest(url, "POST", token.Get(), body.Get(), std::move(h)); },
         "POST", false, "tok-1", bodyText},
    };
    for (const Case& c : cases)
    {
        NetworkTestReply reply;
        c.send(Recorder(reply));
        EXPECT_FALSE(reply.called) << c.name << ": never within the call";
        RunUntilCalled(reply);
        EXPECT_TRUE(reply.onMainLoop) << c.name;
        EXPECT_EQ(reply.code, 0) << c.name;
        LoopbackHttp::Request seen = LastRequest();
        EXPECT_EQ(seen.method, c.method) << c.name;
        EXPECT_EQ(seen.body, c.body) << c.name;
        const std::string* accept = seen.Header("Accept");
        const std::string* type = seen.Header("Content-Type");
        const std::string* user = seen.Header("x-user-token");
        if (c.jsonHeaders)
        {
            EXPECT_TRUE(accept != nullptr && *accept == "application/json") << c.name;
            EXPECT_TRUE(type != nullptr && *type == "application/json") << c.name;
        }
        else
        {
            // The field dictionary replaced the JSON headers whole (the
            // transport may still add its own "Accept: */*").
            EXPECT_TRUE(accept == nullptr || *accept != "application/json") << c.name;
            EXPECT_TRUE(type == nullptr || *type != "application/json") << c.name;
        }
        EXPECT_EQ(user != nullptr ? *user : std::string("-"), c.userToken != nullptr ? c.userToken : "-") << c.name;
    }
}

TEST_F(QMNetworkTest, RequestsIgnoreTheLocalCacheAndTimeOutAfterTenSeconds)
{
    NSRef<NSDictionary> none(NSDictionary::dictionary());
    NSRef<NSMutableURLRequest> request(QMNetwork::makeRequest("https://example.com/a", "PUT", none.Get(), nullptr));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->cachePolicy(), NSURLRequestReloadIgnoringLocalCacheData);
    EXPECT_EQ(request->timeoutInterval(), 10.0);
    EXPECT_EQ(request->HTTPMethod(), "PUT");
    EXPECT_TRUE(request->allHTTPHeaderFields().empty()) << "an empty dictionary leaves no field";
    EXPECT_FALSE(request->HTTPBody().has_value());
}

TEST_F(QMNetworkTest, RepliesThatAreNotJsonOrCarryAnErrorStatusReachTheHandler)
{
    NetworkTestReply text;
    QMNetwork::sendAsyncRequest(m_Server->Url("/text"), Recorder(text));
    RunUntilCalled(text);
    EXPECT_TRUE(text.hasResponse);
    EXPECT_EQ(text.data, "not json");
    EXPECT_FALSE(text.hasJson);
    EXPECT_TRUE(text.hasError) << "the parse error";
    EXPECT_EQ(text.errorCode, 3840);

    NetworkTestReply failed;
    QMNetwork::sendAsyncRequest(m_Server->Url("/error"), Recorder(failed));
    RunUntilCalled(failed);
    EXPECT_EQ(failed.status, 500);
    EXPECT_TRUE(failed.jsonIsDictionary) << "the status is not examined";
    EXPECT_EQ(failed.code, 99);
    EXPECT_FALSE(failed.hasError);

    NetworkTestReply list;
    QMNetwork::sendAsyncRequest(m_Server->Url("/list"), Recorder(list));
    RunUntilCalled(list);
    EXPECT_TRUE(list.hasJson);
    EXPECT_FALSE(list.jsonIsDictionary) << "an array is a JSON value too";
}

TEST_F(QMNetworkTest, ATransportFailureGivesFourNothingsAndRaisesNoCallback)
{
    const std::string url = m_Server->Url("/gone");
    m_Server->Stop();
    NetworkTestReply reply;
    QMNetwork::sendAsyncRequest(url, "POST", Recorder(reply));
    RunUntilCalled(reply);
    EXPECT_TRUE(reply.onMainLoop);
    EXPECT_FALSE(reply.hasResponse || reply.hasData || reply.hasJson || reply.hasError);
    EXPECT_EQ(m_Delegate.heard, 0) << "didNotConnectedNetwork is never raised";

    NetworkTestReply invalid;
    QMNetwork::sendAsyncRequest("not a url", Recorder(invalid));
    EXPECT_FALSE(invalid.called);
    RunUntilCalled(invalid);
    EXPECT_FALSE(invalid.hasResponse || invalid.hasData || invalid.hasJson || invalid.hasError);
}

TEST_F(QMNetworkTest, AServerTheAnchorsDoNotTrustIsATransportFailure)
{
    SetSystemTrustAnchorsFile("");
    NetworkTestReply reply;
    QMNetwork::sendAsyncRequest(m_Server->Url("/api"), Recorder(reply));
    RunUntilCalled(reply);
    EXPECT_FALSE(reply.hasResponse) << "verification stays on";
}

TEST_F(QMNetworkTest, TheSynchronousFormCallsTheHandlerBeforeItReturns)
{
    NetworkTestReply reply;
    EXPECT_TRUE(QMNetwork::sendSyncRequest(m_Server->Url("/api"), "GET", nullptr, Recorder(reply)));
    EXPECT_TRUE(reply.called);
    EXPECT_TRUE(reply.onMainLoop) << "on the calling thread";
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(GetQueuedMainBlockCount(), 0);

    const std::string url = m_Server->Url("/gone");
    m_Server->Stop();
    NetworkTestReply failed;
    EXPECT_FALSE(QMNetwork::sendSyncRequest(url, "GET", nullptr, Recorder(failed)));
    EXPECT_TRUE(failed.called);
    EXPECT_FALSE(failed.hasResponse || failed.hasData || failed.hasJson || failed.hasError);
}

TEST_F(QMNetworkTest, TheRequestLogMasksTheFiveTokenValues)
{
    const char bodyText[] =
        R"({"accessToken":"at-secret","refreshToken" : "rt-secret","pLinkToken":"lt-secret","pushKey":"pk-secret","gameKey":"g1"})";
    NSRef<NSData> body(NSData::dataWithBytes(bodyText, sizeof(bodyText) - 1));
    NSRef<NSDictionary> fields(NSDictionary::dictionaryWithEntries({{"x-user-token", "header-secret"}}));
    NetworkTestReply reply;
    QMNetwork::sendAsyncRequest(m_Server->Url("/api?x=1&access_token=q-secret&y=2"), "POST", fields.Get(), body.Get(), Recorder(reply));
    RunUntilCalled(reply);
    EXPECT_EQ(LastRequest().body, bodyText) << "the wire carries the real values";
    const std::string& text = QMLog::sharedManager().logText();
    for (const char* secret : {"at-secret", "rt-secret", "lt-secret", "pk-secret", "q-secret", "header-secret"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_NE(text.find("[sendAsyncRequest] request : "), std::string::npos);
    EXPECT_NE(text.find("access_token=********&y=2"), std::string::npos) << text;
    EXPECT_NE(text.find("\nbody : "), std::string::npos);
    EXPECT_NE(text.find(R"("gameKey":"g1")"), std::string::npos) << "other members stay";

    EXPECT_EQ(QMNetworkMaskJSONMembers(R"({"pushKey": 12, "a":{"accessToken":"x\"y"}})", {"pushKey", "accessToken"}),
              R"({"pushKey": ********, "a":{"accessToken":"********"}})");
    EXPECT_EQ(QMNetworkMaskAddress("https://h/p?access_token=abc#f"), "https://h/p?access_token=********#f");
    EXPECT_EQ(QMNetworkMaskAddress("https://h/p"), "https://h/p");
}
} // namespace
