#include "Platform/Host/iOS/URLLoading/URLConnection.h"

#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
TEST(FoundationURL, PartsAreKeptAsWrittenExceptCredentials)
{
    NSStrong<NSURL> url = NSStrong<NSURL>::Adopt(NSURL::URLWithString("https://a%40b:p%3Aw@example.com:8443/x%20y?q=1#frag"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->host(), "example.com");
    EXPECT_EQ(url->user().value_or("-"), "a@b");
    EXPECT_EQ(url->password().value_or("-"), "p:w");
    EXPECT_EQ(url->port().value_or("-"), "8443");
    EXPECT_EQ(url->path(), "/x%20y");
    EXPECT_EQ(url->query().value_or("-"), "q=1");
    EXPECT_EQ(url->fragment().value_or("-"), "frag");

    NSStrong<NSURL> plain = NSStrong<NSURL>::Adopt(NSURL::URLWithString("http://[::1]/"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->host(), "[::1]");
    EXPECT_FALSE(plain->user().has_value());
    EXPECT_FALSE(plain->port().has_value());

    EXPECT_EQ(NSURL::URLWithString(""), nullptr);
    EXPECT_EQ(NSURL::URLWithString(std::string_view("http://a\0b/", 11)), nullptr);
}

TEST(FoundationURL, LocationsResolveAgainstTheRequestUrl)
{
    NSStrong<NSURL> base = NSStrong<NSURL>::Adopt(NSURL::URLWithString("http://example.com/dir/page?x=1"));
    const std::pair<const char*, const char*> cases[] = {
        {"/root", "http://example.com/root"},
        {"other", "http://example.com/dir/other"},
        {"https://elsewhere.org/a", "https://elsewhere.org/a"},
        {"?y=2", "http://example.com/dir/page?y=2"},
    };
    for (const auto& [reference, expected] : cases)
    {
        NSStrong<NSURL> resolved = NSStrong<NSURL>::Adopt(base->URLByResolving(reference));
        ASSERT_TRUE(resolved) << reference;
        EXPECT_EQ(resolved->absoluteString(), expected);
    }
}

TEST(FoundationURL, RequestHeaderNamesCompareWithoutCase)
{
    NSStrong<NSMutableURLRequest> request = NSStrong<NSMutableURLRequest>::Adopt(NSMutableURLRequest::requestWithURL(nullptr));
    request->setValueForHTTPHeaderField("1", "Content-Length");
    request->setValueForHTTPHeaderField("2", "content-length");
    ASSERT_EQ(request->allHTTPHeaderFields().size(), 1u);
    EXPECT_EQ(*request->valueForHTTPHeaderField("CONTENT-LENGTH"), "2");
    EXPECT_EQ(request->HTTPMethod(), "GET");
    EXPECT_EQ(request->timeoutInterval(), 60.0);

    NSDictionary::Entries fields;
    AppendHTTPHeaderField(fields, "Set-Cookie", "a=1");
    AppendHTTPHeaderField(fields, "set-cookie", "b=2");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].second, "a=1, b=2");
}

TEST(FoundationURL, TheBoundPairTakesWhatFitsAndEndsWhenTheWriterCloses)
{
    NSInputStream* reader = nullptr;
    NSOutputStream* writer = nullptr;
    CFStreamCreateBoundPair(&reader, &writer, 4);
    NSStrong<NSInputStream> in = NSStrong<NSInputStream>::Adopt(reader);
    NSStrong<NSOutputStream> out = NSStrong<NSOutputStream>::Adopt(writer);
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
    uint8_t got[8] = {};
    EXPECT_EQ(out->write(bytes, 6), -1) << "not open yet";
    out->open();
    int wakes = 0;
    in->setWakeHandler([&] { ++wakes; });
    EXPECT_EQ(in->read(got, 8), -1) << "nothing yet, writer open";
    EXPECT_EQ(out->write(bytes, 6), 4);
    EXPECT_EQ(out->write(bytes, 6), 0) << "full";
    EXPECT_EQ(in->read(got, 3), 3);
    EXPECT_EQ(out->write(bytes + 4, 2), 2);
    EXPECT_EQ(in->read(got + 3, 8), 3);
    EXPECT_EQ(std::vector<uint8_t>(got, got + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    out->close();
    EXPECT_EQ(in->read(got, 8), 0) << "the end";
    EXPECT_EQ(out->write(bytes, 1), -1);
    EXPECT_EQ(wakes, 3);
    in->setWakeHandler(nullptr);
}

TEST(SecurityTrust, EvaluationFollowsTheSystemStore)
{
    LoopbackHttp::TlsIdentity signedLeaf = LoopbackHttp::MakeTlsIdentity("127.0.0.1", false);
    std::string anchors = testing::TempDir() + "securitytrust-anchors.pem";
    std::ofstream(anchors) << signedLeaf.authorityPem;
    std::string previous = GetSystemTrustAnchorsFile();

    auto evaluate = [](std::vector<uint8_t> leaf, const char* host) {
        NSStrong<SecTrust> trust = NSStrong<SecTrust>::Adopt(SecTrust::createWithCertificates({std::move(leaf)}, host));
        SecTrustResultType result = kSecTrustResultInvalid;
        EXPECT_EQ(SecTrustEvaluate(trust.Get(), &result), errSecSuccess);
        return result;
    };
    SetSystemTrustAnchorsFile(anchors);
    EXPECT_EQ(evaluate(signedLeaf.leafDer, "127.0.0.1"), kSecTrustResultUnspecified);
    EXPECT_EQ(evaluate(signedLeaf.leafDer, "example.com"), kSecTrustResultRecoverableTrustFailure) << "wrong host";
    EXPECT_EQ(evaluate({0x30, 0x01, 0x00}, "127.0.0.1"), kSecTrustResultFatalTrustFailure);
    SetSystemTrustAnchorsFile("");
    EXPECT_EQ(evaluate(signedLeaf.leafDer, "127.0.0.1"), kSecTrustResultRecoverableTrustFailure) << "unknown root";
    SetAddedTrustAnchorsFile(anchors);
    EXPECT_EQ(evaluate(signedLeaf.leafDer, "127.0.0.1"), kSecTrustResultUnspecified) << "an authority added beside the store";
    EXPECT_EQ(evaluate(signedLeaf.leafDer, "example.com"), kSecTrustResultRecoverableTrustFailure) << "still checked for its host";
    SetAddedTrustAnchorsFile(testing::TempDir() + "securitytrust-missing.pem");
    EXPECT_EQ(evaluate(signedLeaf.leafDer, "127.0.0.1"), kSecTrustResultRecoverableTrustFailure) << "a missing file adds nothing";
    SetAddedTrustAnchorsFile("");
    SetSystemTrustAnchorsFile(previous);
    std::remove(anchors.c_str());

    NSStrong<SecTrust> empty = NSStrong<SecTrust>::Adopt(SecTrust::createWithCertificates({}, "h"));
    SecTrustResultType result = kSecTrustResultInvalid;
    EXPECT_EQ(SecTrustEvaluate(empty.Get(), &result), errSecParam);
    EXPECT_EQ(SecTrustEvaluate(nullptr, &result), errSecParam);
    EXPECT_EQ(SecTrustGetCertificateAtIndex(empty.Get(), 0), nullptr);
    EXPECT_EQ(SecCertificateDERFromPEM(signedLeaf.leafPem.c_str()), signedLeaf.leafDer);
}

TEST(NSOperationQueue, RunsNoMoreOperationsAtOnceThanItsLimit)
{
    NSStrong<NSOperationQueue> queue = NSStrong<NSOperationQueue>::Adopt(NSOperationQueue::queue());
    queue->setMaxConcurrentOperationCount(3);
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;
    int most = 0;
    int finished = 0;
    bool open = false;
    for (int i = 0; i < 10; ++i)
    {
        queue->addOperationWithBlock([&, queued = queue.Get()] {
            std::unique_lock<std::mutex> guard(lock);
            EXPECT_EQ(NSOperationQueue::currentQueue(), queued);
            most = std::max(most, ++running);
            changed.notify_all();
            changed.wait(guard, [&] { return open; });
            --running;
            ++finished;
        });
    }
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return running == 3; });
        open = true;
        changed.notify_all();
    }
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(most, 3);
    EXPECT_EQ(NSOperationQueue::currentQueue(), nullptr);
}

TEST(URLConnection, CurlResultsMapToPlatformErrorCodes)
{
    const std::pair<CURLcode, int32_t> cases[] = {
        {CURLE_OK, 0},
        {CURLE_COULDNT_RESOLVE_HOST, NSURLErrorCannotFindHost},
        {CURLE_COULDNT_CONNECT, NSURLErrorCannotConnectToHost},
        {CURLE_OPERATION_TIMEDOUT, NSURLErrorTimedOut},
        {CURLE_URL_MALFORMAT, NSURLErrorBadURL},
        {CURLE_UNSUPPORTED_PROTOCOL, NSURLErrorUnsupportedURL},
        {CURLE_RECV_ERROR, NSURLErrorNetworkConnectionLost},
        {CURLE_PARTIAL_FILE, NSURLErrorNetworkConnectionLost},
        {CURLE_SSL_CONNECT_ERROR, NSURLErrorSecureConnectionFailed},
        {CURLE_PEER_FAILED_VERIFICATION, NSURLErrorServerCertificateUntrusted},
        {CURLE_WEIRD_SERVER_REPLY, NSURLErrorBadServerResponse},
        {CURLE_OUT_OF_MEMORY, NSURLErrorUnknown},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(URLErrorCodeForCurlResult(code), expected) << code;
}

// A delegate that keeps the defaults and records the end.
class URLConnectionEndRecorder : public NSURLConnectionDataDelegate
{
public:
    std::mutex lock;
    std::condition_variable changed;
    int64_t failure = 0;
    bool finished = false;
    int64_t status = 0;
    std::string body;
    void connectionDidReceiveResponse(NSURLConnection*, NSURLResponse* response) override { status = response->statusCode(); }
    void connectionDidReceiveData(NSURLConnection*, const uint8_t* bytes, size_t length) override
    {
        body.append(reinterpret_cast<const char*>(bytes), length);
    }
    void connectionDidFinishLoading(NSURLConnection*) override { End(0); }
    void connectionDidFailWithError(NSURLConnection*, const NSError& error) override { End(error.code); }
    void Wait()
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return finished; });
    }

private:
    void End(int64_t code)
    {
        std::lock_guard<std::mutex> guard(lock);
        failure = code;
        finished = true;
        changed.notify_all();
    }
};

TEST(URLConnection, TheDefaultDelegateFollowsRedirectsAndRefusesUnknownSchemes)
{
    LoopbackHttp::Server server([](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
        if (request.target == "/start")
            responder.Send(303, {{"Location", "/end"}}, "");
        else
            responder.Send(200, {}, request.method + " " + request.target);
    });
    NSStrong<NSOperationQueue> queue = NSStrong<NSOperationQueue>::Adopt(NSOperationQueue::queue());
    NSStrong<URLConnectionEndRecorder> followed = NSStrong<URLConnectionEndRecorder>::Adopt(new URLConnectionEndRecorder());
    NSStrong<NSURL> url = NSStrong<NSURL>::Adopt(NSURL::URLWithString(server.Url("/start")));
    NSStrong<NSMutableURLRequest> request = NSStrong<NSMutableURLRequest>::Adopt(NSMutableURLRequest::requestWithURL(url.Get()));
    request->setHTTPMethod("POST");
    request->setHTTPBody({'x'});
    NSStrong<NSURLConnection> connection =
        NSStrong<NSURLConnection>::Adopt(NSURLConnection::connectionWithRequest(request.Get(), followed.Get(), false));
    connection->setDelegateQueue(queue.Get());
    connection->start();
    followed->Wait();
    EXPECT_EQ(followed->failure, 0);
    EXPECT_EQ(followed->status, 200);
    EXPECT_EQ(followed->body, "GET /end") << "a 303 continues as GET";

    NSStrong<URLConnectionEndRecorder> refused = NSStrong<URLConnectionEndRecorder>::Adopt(new URLConnectionEndRecorder());
    NSStrong<NSURL> ftp = NSStrong<NSURL>::Adopt(NSURL::URLWithString("ftp://127.0.0.1/file"));
    NSStrong<NSMutableURLRequest> ftpRequest = NSStrong<NSMutableURLRequest>::Adopt(NSMutableURLRequest::requestWithURL(ftp.Get()));
    NSStrong<NSURLConnection> ftpConnection =
        NSStrong<NSURLConnection>::Adopt(NSURLConnection::connectionWithRequest(ftpRequest.Get(), refused.Get(), false));
    ftpConnection->setDelegateQueue(queue.Get());
    ftpConnection->start();
    refused->Wait();
    EXPECT_EQ(refused->failure, NSURLErrorUnsupportedURL);
    queue->waitUntilAllOperationsAreFinished();
}
} // namespace
