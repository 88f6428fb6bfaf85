#include "Classes/Nuvex/WWWConnection.h"

#include "Classes/Nuvex/WWWConnectionTestHelpers.h"
#include "Classes/Nuvex/WWWTransportCallbacks.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using WWWConnectionTesting::Recorder;

namespace
{
const char kWWWTestHttpWarning[] =
    "You are using download over http. Currently Nuvex adds NSAllowsArbitraryLoads to Info.plist to simplify "
    "transition, but it will be removed soon. Please consider updating to https.";

class WWWConnection : public testing::Test
{
protected:
    void SetUp() override
    {
        m_PreviousCallbacks = SetWWWTransportCallbacks(&WWWConnectionTesting::RecorderCallbacks());
        m_PreviousLog = SetSystemLogSink([this](const char* line) {
            std::lock_guard<std::mutex> guard(m_LogLock);
            m_SystemLog.emplace_back(line);
        });
        m_PreviousAnchors = GetSystemTrustAnchorsFile();
        // No root is trusted unless a test says so: nothing depends on the
        // machine's own store.
        SetSystemTrustAnchorsFile("");
    }

    void TearDown() override
    {
        for (NuvexWWWConnectionDelegate* connection : m_Connections)
            NuvexDestroyWWWConnection(connection);
        m_Connections.clear();
        if (NSOperationQueue* queue = GetWebOperationQueue())
            queue->waitUntilAllOperationsAreFinished();
        m_Server.reset();
        SetWWWTransportCallbacks(m_PreviousCallbacks);
        SetSystemLogSink(m_PreviousLog);
        SetSystemTrustAnchorsFile(m_PreviousAnchors);
        SetWWWConnectionDelegateClassName(kNuvexWWWConnectionDelegateClassName);
        SetWWWRequestProviderClassName(kNuvexWWWRequestDefaultProviderClassName);
        if (!m_AnchorsFile.empty())
            std::remove(m_AnchorsFile.c_str());
    }

    LoopbackHttp::Server& Serve(LoopbackHttp::Handler handler, const LoopbackHttp::TlsIdentity* tls = nullptr)
    {
        m_Server = std::make_unique<LoopbackHttp::Server>(
            [this, handler](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
                {
                    std::lock_guard<std::mutex> guard(m_RequestLock);
                    m_Requests.push_back(request);
                }
                handler(request, responder);
            },
            tls);
        EXPECT_TRUE(m_Server->IsRunning());
        return *m_Server;
    }

    // A connection destroyed at the end of the test.
    NuvexWWWConnectionDelegate* Create(Recorder& recorder, const std::string& url, const char* method = "GET",
                                       NSDictionary* headers = nullptr)
    {
        NuvexWWWConnectionDelegate* connection = NuvexCreateWWWConnection(&recorder, method, headers, url.c_str());
        m_Connections.push_back(connection);
        return connection;
    }

    static void SendGet(NuvexWWWConnectionDelegate* connection, bool wantCertificateCallback = false)
    {
        NuvexSendWWWConnection(connection, nullptr, 0, std::numeric_limits<uint64_t>::max(), wantCertificateCallback);
    }

    std::vector<LoopbackHttp::Request> Requests()
    {
        std::lock_guard<std::mutex> guard(m_RequestLock);
        return m_Requests;
    }

    std::vector<std::string> SystemLog()
    {
        std::lock_guard<std::mutex> guard(m_LogLock);
        return m_SystemLog;
    }

    void TrustAuthority(const LoopbackHttp::TlsIdentity& identity)
    {
        m_AnchorsFile = testing::TempDir() + "wwwconnection-anchors.pem";
        std::ofstream(m_AnchorsFile) << identity.authorityPem;
        SetSystemTrustAnchorsFile(m_AnchorsFile);
    }

    static void WaitForQueue() { GetWebOperationQueue()->waitUntilAllOperationsAreFinished(); }

    std::unique_ptr<LoopbackHttp::Server> m_Server;
    std::vector<NuvexWWWConnectionDelegate*> m_Connections;

private:
    const WWWTransportCallbacks* m_PreviousCallbacks = nullptr;
    std::function<void(const char*)> m_PreviousLog;
    std::string m_PreviousAnchors;
    std::string m_AnchorsFile;
    std::mutex m_LogLock;
    std::vector<std::string> m_SystemLog;
    std::mutex m_RequestLock;
    std::vector<LoopbackHttp::Request> m_Requests;
};

// --- The queue, URLs, requests and class names --------------------------------

TEST_F(WWWConnection, TheWebOperationQueueIsMadeOnceWithFiveOperationsPerProcessor)
{
    NuvexCreateWebOperationQueue();
    NSOperationQueue* queue = GetWebOperationQueue();
    ASSERT_NE(queue, nullptr);
    NuvexCreateWebOperationQueue();
    EXPECT_EQ(GetWebOperationQueue(), queue);
    EXPECT_EQ(queue->maxConcurrentOperationCount(), 5 * GetActiveProcessorCount());
    EXPECT_EQ(queue->name(), "com.nuvex.WebOperationQueue");
}

struct WWWConnectionUrlCase
{
    const char* url;
    const char* expectedUrl;
    const char* user;      // null: none
    const char* password;  // null: none
    bool logsHttpWarning;
};

TEST_F(WWWConnection, UserInformationIsTakenFromTheUrlAndTheRestKept)
{
    const WWWConnectionUrlCase cases[] = {
        {"https://anna:secret@example.com:8443/a/b.txt#part", "https://example.com:8443/a/b.txt#part", "anna", "secret", false},
        {"https://anna:secret@example.com/list?page=2&size=10", "https://example.com/list?page=2&size=10", "anna", "secret", false},
        {"http://bob:p%40ss@example.com/", "http://example.com/", "bob", "p@ss", true},
        {"https://carl@example.com/x", "https://example.com/x", "carl", nullptr, false},
        {"https://example.com:444/plain?q=1#f", "https://example.com:444/plain?q=1#f", nullptr, nullptr, false},
        {"HTTP://example.com/upper", "http://example.com/upper", nullptr, nullptr, true},
    };
    for (const WWWConnectionUrlCase& c : cases)
    {
        SCOPED_TRACE(c.url);
        size_t logged = SystemLog().size();
        Recorder recorder;
        NuvexWWWConnectionDelegate* connection = Create(recorder, c.url);
        ASSERT_NE(connection->url(), nullptr);
        EXPECT_EQ(connection->url()->absoluteString(), c.expectedUrl);
        EXPECT_EQ(connection->user().has_value(), c.user != nullptr);
        if (c.user != nullptr && connection->user())
        {
            EXPECT_EQ(*connection->user(), c.user);
        }
        EXPECT_EQ(connection->password().has_value(), c.password != nullptr);
        if (c.password != nullptr && connection->password())
        {
            EXPECT_EQ(*connection->password(), c.password);
        }
        EXPECT_EQ(connection->retryCount(), 0);
        EXPECT_EQ(connection->udata(), &recorder);
        std::vector<std::string> lines = SystemLog();
        ASSERT_EQ(lines.size(), logged + (c.logsHttpWarning ? 1 : 0));
        if (c.logsHttpWarning)
        {
            EXPECT_EQ(lines.back(), kWWWTestHttpWarning);
        }
    }
}

TEST_F(WWWConnection, AUrlWithoutUserInformationIsUsedUnchanged)
{
    NSStrong<NSURL> url = NSStrong<NSURL>::Adopt(NSURL::URLWithString("https://example.com/a%20b?x=1"));
    Recorder recorder;
    NSStrong<NuvexWWWConnectionDelegate> delegate =
        NSStrong<NuvexWWWConnectionDelegate>::Adopt(NuvexWWWConnectionDelegate::newDelegateWithURL(url.Get(), &recorder));
    EXPECT_EQ(delegate->url(), url.Get());
    EXPECT_FALSE(delegate->user().has_value());
}

TEST_F(WWWConnection, TheRequestCarriesMethodHeadersAndIgnoresLocalCache)
{
    NSStrong<NSDictionary> headers = NSStrong<NSDictionary>::Adopt(
        NSDictionary::dictionaryWithEntries({{"X-Game", "nuvex"}, {"Accept", "application/json"}}));
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, "https://u:p@example.com/api", "PUT", headers.Get());
    NSStrong<NSMutableURLRequest> request = connection->request();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->HTTPMethod(), "PUT");
    EXPECT_EQ(request->URL()->absoluteString(), "https://example.com/api");
    EXPECT_EQ(request->cachePolicy(), NSURLRequestReloadIgnoringLocalCacheData);
    ASSERT_NE(request->valueForHTTPHeaderField("x-game"), nullptr);
    EXPECT_EQ(*request->valueForHTTPHeaderField("X-Game"), "nuvex");
    EXPECT_EQ(*request->valueForHTTPHeaderField("Accept"), "application/json");
    EXPECT_FALSE(connection->connectionStarted());
    EXPECT_FALSE(connection->connection());
}

TEST_F(WWWConnection, WrongClassNameSettingsRaiseTheirAssertions)
{
    RegisterClass("WWWTestNotADelegate", ClassDefinition{"NSObject", {}, {}});
    Recorder recorder;
    SetWWWConnectionDelegateClassName("WWWTestNotADelegate");
    try
    {
        NuvexCreateWWWConnection(&recorder, "GET", nullptr, "https://example.com/");
        ADD_FAILURE() << "no assertion";
    }
    catch (const NSException& raised)
    {
        EXPECT_STREQ(raised.what(), "You MUST subclass NuvexWWWConnectionDelegate");
    }
    SetWWWConnectionDelegateClassName("WWWTestNoSuchClass");
    EXPECT_THROW(NuvexCreateWWWConnection(&recorder, "GET", nullptr, "https://example.com/"), NSException);

    SetWWWConnectionDelegateClassName(kNuvexWWWConnectionDelegateClassName);
    SetWWWRequestProviderClassName("WWWTestNotADelegate");
    try
    {
        NuvexCreateWWWConnection(&recorder, "GET", nullptr, "https://example.com/");
        ADD_FAILURE() << "no assertion";
    }
    catch (const NSException& raised)
    {
        EXPECT_STREQ(raised.what(), "You MUST implement NuvexWWWRequestProvider protocol");
    }
    UnregisterClass("WWWTestNotADelegate");
}

TEST_F(WWWConnection, APluginSubclassNamedInTheSettingIsUsed)
{
    SetWWWConnectionDelegateClassName(kNuvexWWWConnectionSelfSignedCertDelegateClassName);
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, "https://example.com/");
    EXPECT_NE(dynamic_cast<NuvexWWWConnectionSelfSignedCertDelegate*>(connection), nullptr);
}

TEST(WWWConnectionContentLength, IsWrittenUnsignedSoLargeBodiesKeepTheirLength)
{
    EXPECT_EQ(WWWContentLengthHeaderValue(0), "0");
    EXPECT_EQ(WWWContentLengthHeaderValue(1234), "1234");
    EXPECT_EQ(WWWContentLengthHeaderValue(0x80000000u), "2147483648");
    EXPECT_EQ(WWWContentLengthHeaderValue(0xFFFFFFFFu), "4294967295");
}

// --- Responses ------------------------------------------------------------------

TEST_F(WWWConnection, AResponseIsReportedAsStatusHeadersLengthDataThenDone)
{
    std::string payload(100000, 'x');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>('a' + i % 26);
    // The handler keeps its own copy: the server thread may still be sending
    // when the client has seen the whole body and the test body has ended.
    LoopbackHttp::Server& server = Serve([payload](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.Send(200, {{"X-Served-By", "loopback"}}, payload);
    });
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/file.bin"));
    SendGet(connection);
    ASSERT_TRUE(recorder.WaitDone());
    WaitForQueue();

    EXPECT_EQ(recorder.Outline({"X-Served-By", "Content-Length"}),
              (std::vector<std::string>{"status 200", "header X-Served-By: loopback", "header Content-Length: 100000",
                                        "length 100000", "done"}));
    EXPECT_EQ(recorder.body, payload);
    EXPECT_GE(recorder.dataBlocks, 1);
    EXPECT_EQ(recorder.terminalEvents, 1);
    EXPECT_FALSE(recorder.offQueueCall) << "every callback runs on the web operation queue";
    EXPECT_EQ(connection->status(), 200);
    EXPECT_EQ(connection->estimatedLength(), 100000u);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].method, "GET");
    EXPECT_EQ(Requests()[0].target, "/file.bin");
}

TEST_F(WWWConnection, ManyRequestsAtOnceEachEndExactlyOnce)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        responder.Send(200, {}, request.target);
    });
    // More requests than the queue runs at once: the rest wait their turn.
    const size_t count = static_cast<size_t>(5 * GetActiveProcessorCount() + 8);
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (size_t i = 0; i < count; ++i)
    {
        recorders.push_back(std::make_unique<Recorder>());
        SendGet(Create(*recorders.back(), server.Url("/item/" + std::to_string(i))));
    }
    for (size_t i = 0; i < count; ++i)
    {
        ASSERT_TRUE(recorders[i]->WaitDone());
    }
    WaitForQueue();
    for (size_t i = 0; i < count; ++i)
    {
        EXPECT_EQ(recorders[i]->terminalEvents, 1);
        EXPECT_EQ(recorders[i]->body, "/item/" + std::to_string(i));
        EXPECT_FALSE(recorders[i]->offQueueCall);
    }
}

TEST_F(WWWConnection, ErrorStatusesAreResponsesAndUnknownLengthsAreZero)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        if (request.target == "/missing")
        {
            responder.Send(404, {}, "not here");
            return;
        }
        // No length: the body runs to the close.
        responder.SendHead(200, {});
        responder.SendBody("streamed", 8);
    });
    Recorder missing;
    SendGet(Create(missing, server.Url("/missing")));
    ASSERT_TRUE(missing.WaitDone());
    Recorder unknown;
    SendGet(Create(unknown, server.Url("/unknown")));
    ASSERT_TRUE(unknown.WaitDone());
    WaitForQueue();

    EXPECT_EQ(missing.Outline(), (std::vector<std::string>{"status 404", "length 8", "done"}));
    EXPECT_EQ(missing.body, "not here");
    EXPECT_EQ(unknown.Outline(), (std::vector<std::string>{"status 200", "length 0", "done"}));
    EXPECT_EQ(unknown.body, "streamed");
}

TEST_F(WWWConnection, ARedirectIsReportedWithItsTargetThenNothingMore)
{
    // Shared with the server thread, which outlives the test body.
    auto targetAsked = std::make_shared<std::atomic<bool>>(false);
    LoopbackHttp::Server& server = Serve([targetAsked](const LoopbackHttp::Request& request,
                                                       LoopbackHttp::Responder& responder) {
        if (request.target == "/old")
            responder.Send(302, {{"Location", "/new?x=1"}}, "moved away");
        else
        {
            *targetAsked = true;
            responder.Send(200, {}, "new");
        }
    });
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/old"));
    SendGet(connection);
    ASSERT_TRUE(recorder.WaitFor("length"));
    WaitForQueue();

    EXPECT_EQ(recorder.Outline({"Location"}),
              (std::vector<std::string>{"status 302", "header Location: " + server.Url("/new?x=1"), "length 0"}))
        << "no data, finished or failed event after a redirect";
    EXPECT_EQ(recorder.terminalEvents, 0);
    EXPECT_FALSE(targetAsked->load()) << "the transport does not follow redirects";
    EXPECT_TRUE(connection->connectionCancelled());
    EXPECT_TRUE(connection->manuallyHandleRedirect());
}

TEST_F(WWWConnection, AFailedConnectionReportsThePlatformErrorThenDone)
{
    std::string url;
    {
        LoopbackHttp::Server closed([](const LoopbackHttp::Request&, LoopbackHttp::Responder&) {});
        url = closed.Url("/nothing");
    }
    Recorder recorder;
    SendGet(Create(recorder, url));
    ASSERT_TRUE(recorder.WaitDone());
    WaitForQueue();
    EXPECT_EQ(recorder.Outline(), (std::vector<std::string>{"error " + std::to_string(NSURLErrorCannotConnectToHost), "done"}));

    Recorder unreadable;
    NuvexWWWConnectionDelegate* connection = Create(unreadable, "::not a url::");
    EXPECT_EQ(connection->url(), nullptr);
    SendGet(connection);
    ASSERT_TRUE(unreadable.WaitDone());
    EXPECT_EQ(unreadable.Outline(), (std::vector<std::string>{"error " + std::to_string(NSURLErrorUnsupportedURL), "done"}));
}

TEST_F(WWWConnection, AnIdleServerFailsTheRequestAfterTheTimeOut)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.WaitForClientClose();  // never answers
    });
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/slow"));
    NuvexSendWWWConnection(connection, nullptr, 0, 1, false);
    ASSERT_TRUE(recorder.WaitDone());
    WaitForQueue();
    EXPECT_EQ(recorder.Outline(), (std::vector<std::string>{"error " + std::to_string(NSURLErrorTimedOut), "done"}));
}

TEST_F(WWWConnection, TheTimeOutIsSetInWholeSeconds)
{
    Recorder seconds;
    NuvexWWWConnectionDelegate* timed = Create(seconds, "http://127.0.0.1:9/");
    NuvexCancelWWWConnection(timed);
    NuvexSendWWWConnection(timed, nullptr, 0, 30, false);
    EXPECT_EQ(timed->request()->timeoutInterval(), 30.0);

    Recorder none;
    NuvexWWWConnectionDelegate* endless = Create(none, "http://127.0.0.1:9/");
    NuvexCancelWWWConnection(endless);
    NuvexSendWWWConnection(endless, nullptr, 0, std::numeric_limits<uint64_t>::max(), false);
    EXPECT_EQ(endless->request()->timeoutInterval(), static_cast<double>(std::numeric_limits<uint64_t>::max()));
}

// --- Sending --------------------------------------------------------------------

TEST_F(WWWConnection, AnInMemoryBodyIsSentWithItsContentLength)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        responder.Send(201, {}, "got " + std::to_string(request.body.size()));
    });
    std::string body(5000, 'b');
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/upload"), "POST");
    NuvexSendWWWConnection(connection, body.data(), static_cast<uint32_t>(body.size()), 60, false);
    ASSERT_TRUE(recorder.WaitDone());
    WaitForQueue();

    ASSERT_EQ(Requests().size(), 1u);
    const std::vector<LoopbackHttp::Request> all = Requests();
    const LoopbackHttp::Request& seen = all[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    ASSERT_NE(seen.Header("Content-Length"), nullptr);
    EXPECT_EQ(*seen.Header("Content-Length"), "5000");
    EXPECT_EQ(seen.Header("Transfer-Encoding"), nullptr);
    std::vector<std::string> outline = recorder.Outline();
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.front(), "progress 5000") << "upload progress comes before the response";
    EXPECT_EQ(outline.back(), "done");
    EXPECT_EQ(recorder.body, "got 5000");
}

TEST_F(WWWConnection, ABodyOfLengthZeroSendsNoBodyAndNoContentLength)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.Send(200, {}, "");
    });
    Recorder recorder;
    char unused = 'u';
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/empty"), "POST");
    NuvexSendWWWConnection(connection, &unused, 0, 60, false);
    ASSERT_TRUE(recorder.WaitDone());
    WaitForQueue();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].method, "POST");
    EXPECT_EQ(Requests()[0].Header("Content-Length"), nullptr);
    EXPECT_EQ(Requests()[0].Header("Transfer-Encoding"), nullptr);
    EXPECT_TRUE(Requests()[0].body.empty());
    EXPECT_FALSE(connection->request()->HTTPBody().has_value());
}

struct WWWStreamCase
{
    size_t bodySize;
    bool streamOpenAfterSend;
};

TEST_F(WWWConnection, AStreamedBodyFlowsThroughTheBoundPairInChunks)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        responder.Send(200, {}, std::to_string(request.body.size()));
    });
    const WWWStreamCase cases[] = {{300, false}, {1023, false}, {1024, true}, {5000, true}, {3072, true}};
    for (const WWWStreamCase& c : cases)
    {
        SCOPED_TRACE(c.bodySize);
        Recorder recorder;
        for (size_t i = 0; i < c.bodySize; ++i)
            recorder.upload.push_back(static_cast<char>('A' + i % 23));
        NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/stream"), "PUT");
        // The queue's side holds still until the stream state after the send
        // is read.
        recorder.holdProgress = true;
        NuvexSendWWWConnection(connection, nullptr, static_cast<uint32_t>(c.bodySize), 60, false);
        EXPECT_EQ(connection->outputStream() != nullptr, c.streamOpenAfterSend);
        NSStrong<NSMutableURLRequest> request = connection->request();
        ASSERT_NE(request->valueForHTTPHeaderField("Transfer-Encoding"), nullptr);
        EXPECT_EQ(*request->valueForHTTPHeaderField("Transfer-Encoding"), "chunked");
        EXPECT_EQ(recorder.Log().front(), "chunk 1024");
        recorder.ReleaseProgress();
        ASSERT_TRUE(recorder.WaitDone());
        WaitForQueue();
        EXPECT_EQ(recorder.body, std::to_string(c.bodySize));
        EXPECT_EQ(recorder.consumed, c.bodySize);
        EXPECT_EQ(connection->outputStream(), nullptr) << "the stream ends with the body";

        // Every further chunk is asked for right after an upload progress
        // report.
        std::vector<std::string> log = recorder.Log();
        for (size_t i = 1; i < log.size(); ++i)
        {
            if (log[i].rfind("chunk", 0) == 0)
            {
                EXPECT_EQ(log[i - 1].rfind("progress", 0), 0u) << log[i - 1];
            }
        }
    }
    std::vector<LoopbackHttp::Request> seen = Requests();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_TRUE(seen[i].chunked);
        EXPECT_EQ(seen[i].method, "PUT");
        EXPECT_EQ(seen[i].body.size(), cases[i].bodySize);
        EXPECT_EQ(seen[i].body.substr(0, 3), "ABC");
    }
}

TEST_F(WWWConnection, AnEmptyFirstChunkSendsNoBodyAtAll)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.Send(200, {}, "ok");
    });
    Recorder recorder;  // no upload bytes
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/nothing"), "POST");
    NuvexSendWWWConnection(connection, nullptr, 100, 60, false);
    EXPECT_EQ(connection->request()->HTTPBodyStream(), nullptr);
    EXPECT_EQ(connection->request()->valueForHTTPHeaderField("Transfer-Encoding"), nullptr);
    EXPECT_EQ(connection->outputStream(), nullptr);
    ASSERT_TRUE(recorder.WaitDone());
    WaitForQueue();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].Header("Transfer-Encoding"), nullptr);
    EXPECT_TRUE(Requests()[0].body.empty());
    EXPECT_EQ(recorder.consumed, 0u);
}

// --- Start, cancel and clean-up ------------------------------------------------

TEST_F(WWWConnection, ACancelBeforeTheSendKeepsTheConnectionFromStarting)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.Send(200, {}, "should not be asked");
    });
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/"));
    NuvexCancelWWWConnection(connection);
    SendGet(connection);
    EXPECT_TRUE(connection->connectionStarted());
    EXPECT_TRUE(connection->connectionCancelled());
    WaitForQueue();
    EXPECT_TRUE(recorder.Log().empty());
    EXPECT_EQ(server.ConnectionsAccepted(), 0u);

    // As messages to nil, the entry points ignore a missing connection.
    NuvexSendWWWConnection(nullptr, nullptr, 0, 1, false);
    NuvexCancelWWWConnection(nullptr);
    NuvexDestroyWWWConnection(nullptr);
}

TEST_F(WWWConnection, ACancelDuringTheTransferEndsItWithoutATerminalEvent)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.SendHead(200, {{"Content-Length", "100000"}});
        responder.SendBody("first", 5);
        responder.WaitForClientClose();
    });
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/big"));
    SendGet(connection);
    ASSERT_TRUE(recorder.WaitFor("data"));
    NuvexCancelWWWConnection(connection);
    WaitForQueue();
    EXPECT_EQ(recorder.terminalEvents, 0);
    EXPECT_EQ(recorder.Outline(), (std::vector<std::string>{"status 200", "length 100000"}));
}

TEST_F(WWWConnection, CleanupCancelsAndDropsTheConnectionAndRequest)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.SendHead(200, {});
        responder.SendBody("partial", 7);
        responder.WaitForClientClose();
    });
    Recorder recorder;
    NuvexWWWConnectionDelegate* connection = Create(recorder, server.Url("/partial"));
    SendGet(connection);
    ASSERT_TRUE(recorder.WaitFor("data"));
    connection->Retain();  // keep it readable after the engine's reference goes
    NuvexDestroyWWWConnection(connection);
    m_Connections.clear();
    EXPECT_TRUE(connection->connectionCancelled());
    EXPECT_FALSE(connection->connection());
    EXPECT_FALSE(connection->request());
    WaitForQueue();
    EXPECT_EQ(recorder.terminalEvents, 0);
    connection->Release();
}

// --- Authentication -------------------------------------------------------------

TEST_F(WWWConnection, UrlCredentialsAreNeverSentOverPlainHttp)
{
    LoopbackHttp::Server& server = Serve([](const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) {
        responder.Send(401, {{"WWW-Authenticate", "Basic realm=\"game\""}}, "who are you");
    });
    const std::string port = std::to_string(server.Port());
    const std::string refusal = "error " + std::to_string(NSURLErrorAppTransportSecurityRequiresSecureConnection);
    for (const char* credentials : {"anna:secret@", "anna@", ":secret@"})
    {
        Recorder recorder;
        NuvexWWWConnectionDelegate* connection =
            Create(recorder, std::string("http://") + credentials + "127.0.0.1:" + port + "/private");
        SendGet(connection);
        ASSERT_TRUE(recorder.WaitDone()) << credentials;
        EXPECT_EQ(recorder.Outline(), (std::vector<std::string>{refusal, "done"})) << credentials;
        EXPECT_FALSE(connection->connection()) << credentials << ": no connection is made";
    }
    WaitForQueue();
    EXPECT_TRUE(Requests().empty()) << "nothing reaches the server";
    const std::string reason = "The request to 'http://127.0.0.1:" + port +
                               "/private' was not sent: a user name and password in the URL are sent only over https.";
    int reasons = 0;
    for (const std::string& line : SystemLog())
    {
        reasons += line == reason;
        EXPECT_EQ(line.find("secret"), std::string::npos) << "the password is never logged";
    }
    EXPECT_EQ(reasons, 3);

    // A cancel before the queue reports it ends the request without events.
    Recorder cancelled;
    NuvexWWWConnectionDelegate* connection = Create(cancelled, "http://anna:secret@127.0.0.1:" + port + "/private");
    NuvexCancelWWWConnection(connection);
    SendGet(connection);
    WaitForQueue();
    EXPECT_EQ(cancelled.terminalEvents, 0);
}

class WWWConnectionTls : public WWWConnection
{
protected:
    static void SetUpTestSuite()
    {
        s_Authority = new LoopbackHttp::TlsIdentity(LoopbackHttp::MakeTlsIdentity("127.0.0.1", false));
        s_SelfSigned = new LoopbackHttp::TlsIdentity(LoopbackHttp::MakeTlsIdentity("127.0.0.1", true));
    }
    static void TearDownTestSuite()
    {
        delete s_Authority;
        delete s_SelfSigned;
    }
    static LoopbackHttp::TlsIdentity* s_Authority;
    static LoopbackHttp::TlsIdentity* s_SelfSigned;

    static void Hello(const LoopbackHttp::Request&, LoopbackHttp::Responder& responder) { responder.Send(200, {}, "secure"); }
};
LoopbackHttp::TlsIdentity* WWWConnectionTls::s_Authority = nullptr;
LoopbackHttp::TlsIdentity* WWWConnectionTls::s_SelfSigned = nullptr;

TEST_F(WWWConnectionTls, WithoutTheCertificateFlagTheSystemDecides)
{
    LoopbackHttp::Server& server = Serve(&WWWConnectionTls::Hello, s_SelfSigned);
    Recorder untrusted;
    SendGet(Create(untrusted, server.Url("/")));
    ASSERT_TRUE(untrusted.WaitDone());
    EXPECT_EQ(untrusted.Outline(), (std::vector<std::string>{"error " + std::to_string(NSURLErrorServerCertificateUntrusted), "done"}));
    EXPECT_TRUE(untrusted.certificates.empty()) << "the engine is not asked without the flag";
}

TEST_F(WWWConnectionTls, UrlCredentialsAnswerTheFirstChallengeOnlyOverHttps)
{
    // "anna:secret" in base64.
    const auto guarded = [](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        const std::string* authorization = request.Header("Authorization");
        if (authorization != nullptr && *authorization == "Basic YW5uYTpzZWNyZXQ=")
            responder.Send(200, {}, "welcome");
        else
            responder.Send(401, {{"WWW-Authenticate", "Basic realm=\"game\""}}, "who are you");
    };
    LoopbackHttp::Server& server = Serve(guarded, s_Authority);
    TrustAuthority(*s_Authority);
    std::string port = std::to_string(server.Port());
    Recorder right;
    NuvexWWWConnectionDelegate* accepted = Create(right, "https://anna:secret@127.0.0.1:" + port + "/private");
    SendGet(accepted);
    ASSERT_TRUE(right.WaitDone());
    Recorder wrong;
    NuvexWWWConnectionDelegate* refused = Create(wrong, "https://anna:wrong@127.0.0.1:" + port + "/private");
    SendGet(refused);
    ASSERT_TRUE(wrong.WaitDone());
    Recorder anonymous;
    NuvexWWWConnectionDelegate* nobody = Create(anonymous, "https://127.0.0.1:" + port + "/private");
    SendGet(nobody);
    ASSERT_TRUE(anonymous.WaitDone());
    WaitForQueue();

    EXPECT_EQ(right.Outline(), (std::vector<std::string>{"status 200", "length 7", "done"}));
    EXPECT_EQ(right.body, "welcome");
    EXPECT_EQ(accepted->retryCount(), 1);
    const std::string cancelled = "error " + std::to_string(NSURLErrorUserCancelledAuthentication);
    EXPECT_EQ(wrong.Outline(), (std::vector<std::string>{cancelled, "done"})) << "the second challenge is cancelled";
    EXPECT_EQ(refused->retryCount(), 2);
    EXPECT_EQ(anonymous.Outline(), (std::vector<std::string>{cancelled, "done"}));
    EXPECT_EQ(nobody->retryCount(), 1);
}

TEST_F(WWWConnectionTls, ATrustedServerPassesDefaultHandling)
{
    TrustAuthority(*s_Authority);
    LoopbackHttp::Server& server = Serve(&WWWConnectionTls::Hello, s_Authority);
    Recorder trusted;
    SendGet(Create(trusted, server.Url("/")));
    ASSERT_TRUE(trusted.WaitDone());
    EXPECT_EQ(trusted.Outline(), (std::vector<std::string>{"status 200", "length 6", "done"}));
    EXPECT_EQ(trusted.body, "secure");
    EXPECT_TRUE(trusted.certificates.empty());
}

TEST_F(WWWConnectionTls, WithTheFlagTheEngineDecidesOnTheLeafCertificate)
{
    LoopbackHttp::Server& server = Serve(&WWWConnectionTls::Hello, s_SelfSigned);
    Recorder accepted;
    accepted.certificateAnswer = 1;
    SendGet(Create(accepted, server.Url("/")), true);
    ASSERT_TRUE(accepted.WaitDone());
    EXPECT_EQ(accepted.Outline(), (std::vector<std::string>{"certificate", "status 200", "length 6", "done"}));
    ASSERT_EQ(accepted.certificates.size(), 1u);
    EXPECT_EQ(accepted.certificates[0], s_SelfSigned->leafDer) << "the leaf goes over as DER";

    Recorder rejected;
    rejected.certificateAnswer = 0;
    SendGet(Create(rejected, server.Url("/")), true);
    ASSERT_TRUE(rejected.WaitDone());
    EXPECT_EQ(rejected.Outline(),
              (std::vector<std::string>{"certificate", "error " + std::to_string(NSURLErrorUserCancelledAuthentication), "done"}));
    WaitForQueue();
    EXPECT_EQ(Requests().size(), 1u) << "a rejected server never sees the request";
}

TEST_F(WWWConnectionTls, WithTheFlagATrustedServerIsStillCheckedByTheEngine)
{
    TrustAuthority(*s_Authority);
    LoopbackHttp::Server& server = Serve(&WWWConnectionTls::Hello, s_Authority);
    Recorder recorder;
    recorder.certificateAnswer = 0;
    SendGet(Create(recorder, server.Url("/")), true);
    ASSERT_TRUE(recorder.WaitDone());
    ASSERT_EQ(recorder.certificates.size(), 1u);
    EXPECT_EQ(recorder.certificates[0], s_Authority->leafDer);
    EXPECT_EQ(recorder.terminalEvents, 1);
}

// The challenge answers, driven directly with trusts whose evaluation is set.
struct WWWTrustCase
{
    OSStatus status;
    SecTrustResultType result;
    bool wantCertificateCallback;
    bool withCertificate;
    int32_t engineAnswer;
    NSURLAuthenticationChallenge::Answer expected;
    bool engineAsked;
};

TEST_F(WWWConnection, ServerTrustChallengesMapTheEvaluationResult)
{
    using C = NSURLAuthenticationChallenge;
    const WWWTrustCase cases[] = {
        {errSecSuccess, kSecTrustResultRecoverableTrustFailure, false, true, 1, C::kPerformDefaultHandling, false},
        {errSecSuccess, kSecTrustResultProceed, true, true, 1, C::kUseCredential, true},
        {errSecSuccess, kSecTrustResultUnspecified, true, true, 1, C::kUseCredential, true},
        {errSecSuccess, kSecTrustResultRecoverableTrustFailure, true, true, 1, C::kUseCredential, true},
        {errSecSuccess, kSecTrustResultRecoverableTrustFailure, true, true, 0, C::kCancel, true},
        {errSecSuccess, kSecTrustResultUnspecified, true, false, 1, C::kCancel, false},
        {errSecSuccess, kSecTrustResultInvalid, true, true, 1, C::kPerformDefaultHandling, false},
        {errSecSuccess, kSecTrustResultDeny, true, true, 1, C::kPerformDefaultHandling, false},
        {errSecSuccess, kSecTrustResultFatalTrustFailure, true, true, 1, C::kPerformDefaultHandling, false},
        {errSecSuccess, kSecTrustResultOtherError, true, true, 1, C::kPerformDefaultHandling, false},
        {errSecParam, kSecTrustResultUnspecified, true, true, 1, C::kPerformDefaultHandling, false},
    };
    const std::vector<uint8_t> leaf = {0x30, 0x03, 0x02, 0x01, 0x01};
    for (const WWWTrustCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "result " << c.result << " status " << c.status << " flag " << c.wantCertificateCallback);
        Recorder recorder;
        recorder.certificateAnswer = c.engineAnswer;
        NuvexWWWConnectionDelegate* delegate = Create(recorder, "https://example.com/");
        delegate->setWantCertificateCallback(c.wantCertificateCallback);
        NSURLProtectionSpace space;
        space.authenticationMethod = NSURLAuthenticationMethodServerTrust;
        space.serverTrust = NSStrong<SecTrust>::Adopt(SecTrust::createWithEvaluationForTests(
            c.withCertificate ? std::vector<std::vector<uint8_t>>{leaf} : std::vector<std::vector<uint8_t>>{}, c.status, c.result));
        NSURLAuthenticationChallenge challenge(space, 0);
        delegate->connectionWillSendRequestForAuthenticationChallenge(nullptr, challenge);
        EXPECT_EQ(challenge.answer(), c.expected);
        EXPECT_EQ(!recorder.certificates.empty(), c.engineAsked);
        if (c.engineAsked)
        {
            EXPECT_EQ(recorder.certificates[0], leaf);
        }
        if (c.expected == C::kUseCredential)
        {
            ASSERT_NE(challenge.credential(), nullptr);
            EXPECT_EQ(challenge.credential()->serverTrust(), space.serverTrust.Get());
        }
        EXPECT_EQ(delegate->retryCount(), 0) << "server trust is no retry";
    }

    // A challenge without a trust counts as the other-error result.
    Recorder recorder;
    NuvexWWWConnectionDelegate* delegate = Create(recorder, "https://example.com/");
    delegate->setWantCertificateCallback(true);
    NSURLProtectionSpace space;
    space.authenticationMethod = NSURLAuthenticationMethodServerTrust;
    NSURLAuthenticationChallenge missing(space, 0);
    delegate->connectionWillSendRequestForAuthenticationChallenge(nullptr, missing);
    EXPECT_EQ(missing.answer(), C::kPerformDefaultHandling);
}

TEST_F(WWWConnection, TheSelfSignedDelegateAcceptsOnlyProceedOrUnspecified)
{
    SetWWWConnectionDelegateClassName(kNuvexWWWConnectionSelfSignedCertDelegateClassName);
    using C = NSURLAuthenticationChallenge;
    const std::pair<SecTrustResultType, C::Answer> cases[] = {
        {kSecTrustResultProceed, C::kUseCredential},
        {kSecTrustResultUnspecified, C::kUseCredential},
        {kSecTrustResultRecoverableTrustFailure, C::kCancel},
        {kSecTrustResultDeny, C::kCancel},
        {kSecTrustResultFatalTrustFailure, C::kCancel},
        {kSecTrustResultInvalid, C::kCancel},
    };
    for (const auto& [result, expected] : cases)
    {
        SCOPED_TRACE(result);
        Recorder recorder;
        NuvexWWWConnectionDelegate* delegate = Create(recorder, "https://example.com/");
        NSURLProtectionSpace space;
        space.authenticationMethod = NSURLAuthenticationMethodServerTrust;
        space.serverTrust = NSStrong<SecTrust>::Adopt(SecTrust::createWithEvaluationForTests({{0x30, 0x00}}, errSecSuccess, result));
        NSURLAuthenticationChallenge challenge(space, 0);
        EXPECT_TRUE(delegate->handleAuthenticationChallenge(nullptr, challenge));
        EXPECT_EQ(challenge.answer(), expected);
    }

    // Other challenges go to the base hook, which leaves them to the
    // credential rule.
    Recorder recorder;
    NuvexWWWConnectionDelegate* delegate = Create(recorder, "https://u:p@example.com/");
    NSURLProtectionSpace basic;
    basic.authenticationMethod = NSURLAuthenticationMethodHTTPBasic;
    NSURLAuthenticationChallenge challenge(basic, 0);
    EXPECT_FALSE(delegate->handleAuthenticationChallenge(nullptr, challenge));
    delegate->connectionWillSendRequestForAuthenticationChallenge(nullptr, challenge);
    EXPECT_EQ(challenge.answer(), C::kUseCredential);
    ASSERT_NE(challenge.credential(), nullptr);
    EXPECT_EQ(challenge.credential()->user(), "u");
    EXPECT_EQ(challenge.credential()->password(), "p");
    EXPECT_EQ(challenge.credential()->persistence(), NSURLCredential::NSURLCredentialPersistenceNone);
}
} // namespace
