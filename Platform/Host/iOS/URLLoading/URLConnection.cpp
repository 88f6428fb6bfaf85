#include "Platform/Host/iOS/URLLoading/URLConnection.h"

#include <curl/curl.h>

// Certificates are checked in the pre-request callback (curl 7.80 and later);
// without it peer verification would simply be off.
#if LIBCURL_VERSION_NUM < 0x075000
#error "the URL-loading stand-in needs libcurl 7.80 or later"
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <pthread.h>
#include <strings.h>
#include <unistd.h>

const char* const NSURLAuthenticationMethodServerTrust = "NSURLAuthenticationMethodServerTrust";
const char* const NSURLAuthenticationMethodHTTPBasic = "NSURLAuthenticationMethodHTTPBasic";
const char* const NSURLAuthenticationMethodHTTPDigest = "NSURLAuthenticationMethodHTTPDigest";
const char* const NSURLAuthenticationMethodDefault = "NSURLAuthenticationMethodDefault";

// ---------------------------------------------------------------------------
// Operation queue

struct NSOperationQueue::State
{
    std::mutex lock;
    std::condition_variable changed;
    std::string name;
    int64_t maxConcurrent = 1;
    std::deque<std::function<void()>> waiting;
    size_t running = 0;
    size_t idle = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
    NSOperationQueue* owner = nullptr;
};

namespace
{
thread_local NSOperationQueue* t_URLConnectionCurrentQueue = nullptr;

void URLConnectionQueueWorker(std::shared_ptr<NSOperationQueue::State> state)
{
    // A write to a connection the peer closed must fail, not end the
    // process: the signal stays blocked (and pending) on this thread.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::unique_lock<std::mutex> guard(state->lock);
    for (;;)
    {
        ++state->idle;
        state->changed.wait(guard, [&] {
            return state->stopping ||
                   (!state->waiting.empty() && static_cast<int64_t>(state->running) < state->maxConcurrent);
        });
        --state->idle;
        if (state->stopping)
            return;
        std::function<void()> operation = std::move(state->waiting.front());
        state->waiting.pop_front();
        ++state->running;
        NSOperationQueue* owner = state->owner;
        guard.unlock();
        t_URLConnectionCurrentQueue = owner;
        operation();
        operation = nullptr;  // what the block held goes before the next one starts
        t_URLConnectionCurrentQueue = nullptr;
        guard.lock();
        --state->running;
        state->changed.notify_all();
    }
}
} // namespace

NSOperationQueue::NSOperationQueue() : m_State(std::make_shared<State>())
{
    m_State->owner = this;
}

NSOperationQueue::~NSOperationQueue()
{
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> guard(m_State->lock);
        m_State->stopping = true;
        m_State->owner = nullptr;
        workers.swap(m_State->workers);
    }
    m_State->changed.notify_all();
    for (std::thread& worker : workers)
    {
        // The last reference can go inside one of the queue's own operations;
        // that worker ends by itself once its operation returns.
        if (worker.get_id() == std::this_thread::get_id())
            worker.detach();
        else
            worker.join();
    }
}

void NSOperationQueue::setName(std::string name)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->name = std::move(name);
}

std::string NSOperationQueue::name() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->name;
}

void NSOperationQueue::setMaxConcurrentOperationCount(int64_t count)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->maxConcurrent = std::max<int64_t>(count, 1);
    m_State->changed.notify_all();
}

int64_t NSOperationQueue::maxConcurrentOperationCount() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->maxConcurrent;
}

void NSOperationQueue::addOperationWithBlock(std::function<void()> block)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    if (m_State->stopping)
        return;
    m_State->waiting.push_back(std::move(block));
    // A worker per operation that may run now, up to the limit.
    size_t wanted = std::min<size_t>(static_cast<size_t>(m_State->maxConcurrent), m_State->running + m_State->waiting.size());
    if (m_State->idle == 0 && m_State->workers.size() < wanted)
        m_State->workers.emplace_back(URLConnectionQueueWorker, m_State);
    m_State->changed.notify_all();
}

void NSOperationQueue::waitUntilAllOperationsAreFinished()
{
    std::unique_lock<std::mutex> guard(m_State->lock);
    m_State->changed.wait(guard, [&] { return m_State->waiting.empty() && m_State->running == 0; });
}

NSOperationQueue* NSOperationQueue::currentQueue()
{
    return t_URLConnectionCurrentQueue;
}

int64_t GetActiveProcessorCount()
{
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? count : 1;
}

// ---------------------------------------------------------------------------
// Credentials and challenges

NSURLCredential* NSURLCredential::credentialForTrust(SecTrust* trust)
{
    NSURLCredential* made = new NSURLCredential();
    made->m_Trust = NSStrong<SecTrust>::Retaining(trust);
    return made;
}

NSURLCredential* NSURLCredential::credentialWithUser(std::string user, std::string password, Persistence persistence)
{
    NSURLCredential* made = new NSURLCredential();
    made->m_User = std::move(user);
    made->m_Password = std::move(password);
    made->m_Persistence = persistence;
    return made;
}

void NSURLAuthenticationChallenge::useCredential(NSURLCredential* credential)
{
    if (m_Answer != kUnanswered)
        return;
    m_Answer = kUseCredential;
    m_Credential = NSStrong<NSURLCredential>::Retaining(credential);
}

// ---------------------------------------------------------------------------
// Delegate defaults

NSMutableURLRequest* NSURLConnectionDataDelegate::connectionWillSendRequest(NSURLConnection*, NSMutableURLRequest* request,
                                                                            NSURLResponse*)
{
    if (request != nullptr)
        request->Retain();
    return request;
}

void NSURLConnectionDataDelegate::connectionDidReceiveResponse(NSURLConnection*, NSURLResponse*) {}
void NSURLConnectionDataDelegate::connectionDidReceiveData(NSURLConnection*, const uint8_t*, size_t) {}
void NSURLConnectionDataDelegate::connectionDidSendBodyData(NSURLConnection*, int64_t, int64_t, int64_t) {}
void NSURLConnectionDataDelegate::connectionDidFinishLoading(NSURLConnection*) {}
void NSURLConnectionDataDelegate::connectionDidFailWithError(NSURLConnection*, const NSError&) {}

void NSURLConnectionDataDelegate::connectionWillSendRequestForAuthenticationChallenge(NSURLConnection*,
                                                                                     NSURLAuthenticationChallenge& challenge)
{
    challenge.performDefaultHandling();
}

// ---------------------------------------------------------------------------
// Errors

int32_t URLErrorCodeForCurlResult(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode))
    {
        case CURLE_OK:
            return 0;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return NSURLErrorUnsupportedURL;
        case CURLE_URL_MALFORMAT:
            return NSURLErrorBadURL;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return NSURLErrorCannotFindHost;
        case CURLE_COULDNT_CONNECT:
            return NSURLErrorCannotConnectToHost;
        case CURLE_OPERATION_TIMEDOUT:
            return NSURLErrorTimedOut;
        case CURLE_TOO_MANY_REDIRECTS:
            return NSURLErrorHTTPTooManyRedirects;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return NSURLErrorBadServerResponse;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return NSURLErrorNetworkConnectionLost;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_CIPHER:
        case CURLE_USE_SSL_FAILED:
            return NSURLErrorSecureConnectionFailed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return NSURLErrorServerCertificateUntrusted;
        default:
            return NSURLErrorUnknown;
    }
}

// ---------------------------------------------------------------------------
// A running connection

namespace
{
void URLConnectionGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool URLConnectionSameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view URLConnectionTrim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// The DER bytes of every "Cert:" field (PEM) in curl's certificate list,
// leaf first.
std::vector<std::vector<uint8_t>> URLConnectionCertificateChain(CURL* easy)
{
    std::vector<std::vector<uint8_t>> chain;
    curl_certinfo* info = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CERTINFO, &info) != CURLE_OK || info == nullptr)
        return chain;
    for (int i = 0; i < info->num_of_certs; ++i)
    {
        for (curl_slist* field = info->certinfo[i]; field != nullptr; field = field->next)
        {
            if (std::strncmp(field->data, "Cert:", 5) == 0)
            {
                std::vector<uint8_t> der = SecCertificateDERFromPEM(field->data + 5);
                if (!der.empty())
                    chain.push_back(std::move(der));
            }
        }
    }
    return chain;
}

// Loopback addresses never go through a proxy; the environment's own
// exceptions still hold.
const std::string& URLConnectionNoProxyList()
{
    static const std::string list = [] {
        std::string made = "localhost,127.0.0.1,::1";
        for (const char* name : {"no_proxy", "NO_PROXY"})
        {
            const char* value = std::getenv(name);
            if (value != nullptr && *value != '\0')
            {
                made += ",";
                made += value;
                break;
            }
        }
        return made;
    }();
    return list;
}

NSOperationQueue* URLConnectionDefaultQueue()
{
    static NSOperationQueue* queue = [] {
        NSOperationQueue* made = NSOperationQueue::queue();
        made->setName("NSURLConnection default queue");
        made->setMaxConcurrentOperationCount(GetActiveProcessorCount());
        return made;
    }();
    return queue;
}
} // namespace

class NSURLConnectionRun
{
public:
    explicit NSURLConnectionRun(NSStrong<NSURLConnection> connection) : m_Connection(std::move(connection)) {}
    void Run();

    // The curl callbacks.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static size_t OnRead(char* data, size_t size, size_t count, void* self);
    static int OnPrerequest(void* self, char* conn_primary_ip, char* conn_local_ip, int conn_primary_port, int conn_local_port);

    CURLM* multi() const { return m_Multi; }

private:
    enum Outcome
    {
        kFinished,
        kFailed,
        kFollow,    // send m_Next (a redirect the delegate accepted, or the same request with credentials)
        kSilent     // cancelled, or nothing more to say
    };
    Outcome Transfer();
    bool Cancelled() const { return m_Connection->isCancelled(); }
    void Fail(int32_t code)
    {
        if (m_FailCode == 0)
            m_FailCode = code;
    }
    void Touch() { m_LastActivity = std::chrono::steady_clock::now(); }
    void FlushUploadProgress();
    bool HeadersComplete();
    NSMutableURLRequest* RedirectRequest(NSURL* target) const;

    NSStrong<NSURLConnection> m_Connection;
    NSStrong<NSURLConnectionDataDelegate> m_Delegate;
    NSStrong<NSMutableURLRequest> m_Request;
    NSStrong<NSMutableURLRequest> m_Next;
    CURLM* m_Multi = nullptr;
    CURL* m_Easy = nullptr;

    // The response being read.
    int64_t m_Status = 0;
    std::optional<std::string> m_Version;
    NSDictionary::Entries m_Headers;
    bool m_Delivered = false;   // the response went to the delegate: its body follows
    bool m_Discard = false;     // the response's body is not for the delegate
    bool m_Stop = false;        // the transfer was stopped from a callback
    Outcome m_StopOutcome = kSilent;
    int32_t m_FailCode = 0;

    // The body being sent.
    size_t m_BodyOffset = 0;
    bool m_ReadPaused = false;
    int64_t m_BodyRead = 0;
    int64_t m_BodyReported = 0;
    int64_t m_BodyExpected = -1;

    // Authentication.
    int64_t m_AuthFailures = 0;
    std::optional<std::pair<std::string, std::string>> m_Credentials;

    double m_IdleTimeout = 0.0;
    std::chrono::steady_clock::time_point m_LastActivity;
};


void NSURLConnectionRun::FlushUploadProgress()
{
    if (m_BodyRead <= m_BodyReported || Cancelled())
        return;
    int64_t delta = m_BodyRead - m_BodyReported;
    m_BodyReported = m_BodyRead;
    m_Delegate->connectionDidSendBodyData(m_Connection.Get(), delta, m_BodyRead, m_BodyExpected);
}

NSMutableURLRequest* NSURLConnectionRun::RedirectRequest(NSURL* target) const
{
    NSMutableURLRequest* next = m_Request->copy();
    next->setURL(target);
    const std::string& method = m_Request->HTTPMethod();
    bool toGet = (m_Status == 303 && method != "HEAD") || ((m_Status == 301 || m_Status == 302) && method == "POST");
    if (toGet)
    {
        NSMutableURLRequest* plain = NSMutableURLRequest::requestWithURL(target);
        plain->setTimeoutInterval(next->timeoutInterval());
        plain->setCachePolicy(next->cachePolicy());
        for (const auto& [name, value] : next->allHTTPHeaderFields())
        {
            if (!URLConnectionSameText(name, "Content-Length") && !URLConnectionSameText(name, "Content-Type") &&
                !URLConnectionSameText(name, "Transfer-Encoding"))
            {
                plain->setValueForHTTPHeaderField(value, name);
            }
        }
        next->Release();
        return plain;
    }
    return next;
}

// The end of a response's header block. Answers false to stop the transfer.
bool NSURLConnectionRun::HeadersComplete()
{
    if (m_Status >= 100 && m_Status < 200)
    {
        // An interim response: the real one follows.
        m_Status = 0;
        m_Headers.clear();
        return true;
    }
    if (Cancelled())
        return false;
    FlushUploadProgress();
    if (Cancelled())
        return false;

    const std::string* location = nullptr;
    const std::string* authenticate = nullptr;
    for (const auto& [name, value] : m_Headers)
    {
        if (URLConnectionSameText(name, "Location"))
            location = &value;
        else if (URLConnectionSameText(name, "WWW-Authenticate"))
            authenticate = &value;
    }

    NSStrong<NSURLResponse> response = NSStrong<NSURLResponse>::Adopt(
        NSURLResponse::HTTPResponse(m_Request->URL(), m_Status, m_Version, m_Headers));

    if (m_Status >= 300 && m_Status < 400 && location != nullptr)
    {
        NSStrong<NSURL> target = NSStrong<NSURL>::Adopt(m_Request->URL()->URLByResolving(*location));
        if (target)
        {
            NSStrong<NSMutableURLRequest> proposed = NSStrong<NSMutableURLRequest>::Adopt(RedirectRequest(target.Get()));
            NSStrong<NSMutableURLRequest> accepted = NSStrong<NSMutableURLRequest>::Adopt(
                m_Delegate->connectionWillSendRequest(m_Connection.Get(), proposed.Get(), response.Get()));
            if (Cancelled())
                return false;
            if (accepted)
            {
                m_Next = accepted;
                m_StopOutcome = kFollow;
                return false;
            }
            // Refused: the redirect response itself is the answer.
        }
    }

    if (m_Status == 401 && authenticate != nullptr)
    {
        std::string_view scheme = URLConnectionTrim(*authenticate);
        scheme = scheme.substr(0, scheme.find(' '));
        NSURLProtectionSpace space;
        space.authenticationMethod = URLConnectionSameText(scheme, "Basic")    ? NSURLAuthenticationMethodHTTPBasic
                                     : URLConnectionSameText(scheme, "Digest") ? NSURLAuthenticationMethodHTTPDigest
                                                                               : NSURLAuthenticationMethodDefault;
        space.host = m_Request->URL()->host();
        NSURLAuthenticationChallenge challenge(std::move(space), m_AuthFailures);
        m_Delegate->connectionWillSendRequestForAuthenticationChallenge(m_Connection.Get(), challenge);
        if (Cancelled())
            return false;
        switch (challenge.answer())
        {
            case NSURLAuthenticationChallenge::kUseCredential:
                if (challenge.credential() != nullptr && !challenge.credential()->isServerTrust())
                {
                    ++m_AuthFailures;
                    m_Credentials.emplace(challenge.credential()->user(), challenge.credential()->password());
                    if (m_Request->HTTPBodyStream() != nullptr)
                    {
                        // A streamed body cannot be sent a second time.
                        Fail(NSURLErrorUserCancelledAuthentication);
                        m_StopOutcome = kFailed;
                        return false;
                    }
                    m_Next = m_Request;
                    m_StopOutcome = kFollow;
                    return false;
                }
                break;
            case NSURLAuthenticationChallenge::kContinueWithoutCredential:
            case NSURLAuthenticationChallenge::kPerformDefaultHandling:
            case NSURLAuthenticationChallenge::kRejectProtectionSpace:
                break;  // the 401 response goes to the delegate
            case NSURLAuthenticationChallenge::kCancel:
            case NSURLAuthenticationChallenge::kUnanswered:
                Fail(NSURLErrorUserCancelledAuthentication);
                m_StopOutcome = kFailed;
                return false;
        }
    }

    m_Delivered = true;
    m_Delegate->connectionDidReceiveResponse(m_Connection.Get(), response.Get());
    return !Cancelled();
}

size_t NSURLConnectionRun::OnHeader(char* data, size_t size, size_t count, void* self)
{
    NSURLConnectionRun& run = *static_cast<NSURLConnectionRun*>(self);
    size_t length = size * count;
    run.Touch();
    std::string_view line(data, length);
    if (run.m_Stop)
        return 0;
    if (run.m_Delivered || run.m_Discard)
        return length;  // trailers
    if (line.rfind("HTTP/", 0) == 0)
    {
        // "HTTP/1.1 200 OK": the version, then the status code.
        std::string_view rest = line.substr(5);
        size_t space = rest.find(' ');
        run.m_Version = "HTTP/" + std::string(rest.substr(0, space));
        run.m_Status = space == std::string_view::npos ? 0 : std::strtol(std::string(rest.substr(space + 1, 3)).c_str(), nullptr, 10);
        run.m_Headers.clear();
        return length;
    }
    std::string_view trimmed = URLConnectionTrim(line);
    if (trimmed.empty())
    {
        if (run.m_Status == 0)
            return length;
        if (!run.HeadersComplete())
        {
            run.m_Stop = true;
            return 0;
        }
        return length;
    }
    size_t colon = trimmed.find(':');
    if (colon != std::string_view::npos)
        AppendHTTPHeaderField(run.m_Headers, URLConnectionTrim(trimmed.substr(0, colon)), URLConnectionTrim(trimmed.substr(colon + 1)));
    return length;
}

size_t NSURLConnectionRun::OnData(char* data, size_t size, size_t count, void* self)
{
    NSURLConnectionRun& run = *static_cast<NSURLConnectionRun*>(self);
    size_t length = size * count;
    run.Touch();
    if (run.m_Stop || run.Cancelled())
    {
        run.m_Stop = true;
        return 0;
    }
    if (!run.m_Delivered)
        return length;
    run.m_Delegate->connectionDidReceiveData(run.m_Connection.Get(), reinterpret_cast<const uint8_t*>(data), length);
    return length;
}

size_t NSURLConnectionRun::OnRead(char* data, size_t size, size_t count, void* self)
{
    NSURLConnectionRun& run = *static_cast<NSURLConnectionRun*>(self);
    size_t wanted = size * count;
    run.Touch();
    if (run.Cancelled())
        return CURL_READFUNC_ABORT;
    if (const auto& body = run.m_Request->HTTPBody(); body && run.m_Request->HTTPBodyStream() == nullptr)
    {
        size_t taken = std::min(wanted, body->size() - std::min(run.m_BodyOffset, body->size()));
        if (taken > 0)
            std::memcpy(data, body->data() + run.m_BodyOffset, taken);
        run.m_BodyOffset += taken;
        run.m_BodyRead += static_cast<int64_t>(taken);
        return taken;
    }
    NSInputStream* stream = run.m_Request->HTTPBodyStream();
    if (stream == nullptr)
        return 0;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        int64_t got = stream->read(reinterpret_cast<uint8_t*>(data), wanted);
        if (got >= 0)
        {
            run.m_BodyRead += got;
            return static_cast<size_t>(got);
        }
        // Empty and still open: the delegate refills the stream when it hears
        // what was sent so far.
        if (attempt == 0)
        {
            run.FlushUploadProgress();
            if (run.Cancelled())
                return CURL_READFUNC_ABORT;
        }
    }
    run.m_ReadPaused = true;
    return CURL_READFUNC_PAUSE;
}

int NSURLConnectionRun::OnPrerequest(void* self, char*, char*, int, int)
{
    NSURLConnectionRun& run = *static_cast<NSURLConnectionRun*>(self);
    if (!URLConnectionSameText(run.m_Request->URL()->scheme(), "https"))
        return CURL_PREREQFUNC_OK;
    if (run.Cancelled())
        return CURL_PREREQFUNC_ABORT;
    NSURL* url = run.m_Request->URL();
    NSStrong<SecTrust> trust = NSStrong<SecTrust>::Adopt(SecTrust::createWithCertificates(URLConnectionCertificateChain(run.m_Easy), url->host()));
    NSURLProtectionSpace space;
    space.authenticationMethod = NSURLAuthenticationMethodServerTrust;
    space.host = url->host();
    space.serverTrust = trust;
    NSURLAuthenticationChallenge challenge(std::move(space), 0);
    run.m_Delegate->connectionWillSendRequestForAuthenticationChallenge(run.m_Connection.Get(), challenge);
    if (run.Cancelled())
        return CURL_PREREQFUNC_ABORT;
    switch (challenge.answer())
    {
        case NSURLAuthenticationChallenge::kUseCredential:
            if (challenge.credential() != nullptr && challenge.credential()->serverTrust() == trust.Get())
                return CURL_PREREQFUNC_OK;
            run.Fail(NSURLErrorServerCertificateUntrusted);
            return CURL_PREREQFUNC_ABORT;
        case NSURLAuthenticationChallenge::kContinueWithoutCredential:
        case NSURLAuthenticationChallenge::kPerformDefaultHandling:
        case NSURLAuthenticationChallenge::kRejectProtectionSpace:
        {
            SecTrustResultType result = kSecTrustResultInvalid;
            if (SecTrustEvaluate(trust.Get(), &result) == errSecSuccess &&
                (result == kSecTrustResultProceed || result == kSecTrustResultUnspecified))
            {
                return CURL_PREREQFUNC_OK;
            }
            run.Fail(NSURLErrorServerCertificateUntrusted);
            return CURL_PREREQFUNC_ABORT;
        }
        case NSURLAuthenticationChallenge::kCancel:
        case NSURLAuthenticationChallenge::kUnanswered:
            break;
    }
    run.Fail(NSURLErrorUserCancelledAuthentication);
    return CURL_PREREQFUNC_ABORT;
}

NSURLConnectionRun::Outcome NSURLConnectionRun::Transfer()
{
    m_Status = 0;
    m_Version.reset();
    m_Headers.clear();
    m_Delivered = false;
    m_Discard = false;
    m_Stop = false;
    m_StopOutcome = kSilent;
    m_BodyOffset = 0;
    m_ReadPaused = false;
    m_BodyRead = 0;
    m_BodyReported = 0;

    NSURL* url = m_Request->URL();
    if (url == nullptr)
    {
        Fail(NSURLErrorUnsupportedURL);
        return kFailed;
    }
    const std::string& scheme = url->scheme();
    if (!URLConnectionSameText(scheme, "http") && !URLConnectionSameText(scheme, "https"))
    {
        Fail(NSURLErrorUnsupportedURL);
        return kFailed;
    }

    curl_easy_reset(m_Easy);
    curl_easy_setopt(m_Easy, CURLOPT_URL, url->absoluteString().c_str());
    curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_NOPROXY, URLConnectionNoProxyList().c_str());
    curl_easy_setopt(m_Easy, CURLOPT_HEADERFUNCTION, &NSURLConnectionRun::OnHeader);
    curl_easy_setopt(m_Easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &NSURLConnectionRun::OnData);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Easy, CURLOPT_PREREQFUNCTION, &NSURLConnectionRun::OnPrerequest);
    curl_easy_setopt(m_Easy, CURLOPT_PREREQDATA, this);
    // The server's certificates go to the delegate as a server-trust
    // challenge (OnPrerequest), which decides, with the system evaluation
    // unless it answers itself; curl only collects them.
    curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(m_Easy, CURLOPT_CERTINFO, 1L);

    const std::string& method = m_Request->HTTPMethod();
    const auto& body = m_Request->HTTPBody();
    NSInputStream* stream = m_Request->HTTPBodyStream();
    bool hasBody = stream != nullptr || (body && !body->empty());
    if (hasBody)
    {
        curl_easy_setopt(m_Easy, CURLOPT_POST, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_READFUNCTION, &NSURLConnectionRun::OnRead);
        curl_easy_setopt(m_Easy, CURLOPT_READDATA, this);
        m_BodyExpected = stream != nullptr ? -1 : static_cast<int64_t>(body->size());
        curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_BodyExpected));
        if (method != "POST")
            curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    else if (method == "HEAD")
    {
        curl_easy_setopt(m_Easy, CURLOPT_NOBODY, 1L);
    }
    else
    {
        curl_easy_setopt(m_Easy, CURLOPT_HTTPGET, 1L);
        if (method != "GET")
            curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : m_Request->allHTTPHeaderFields())
    {
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers = curl_slist_append(headers, line.c_str());
    }
    // The platform sends no "Expect: 100-continue"; neither does this.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, headers);

    if (m_Credentials)
    {
        curl_easy_setopt(m_Easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(m_Easy, CURLOPT_USERNAME, m_Credentials->first.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PASSWORD, m_Credentials->second.c_str());
    }

    double timeout = m_Request->timeoutInterval();
    m_IdleTimeout = std::isfinite(timeout) && timeout > 0.0 ? timeout : 0.0;
    Touch();

    if (stream != nullptr)
    {
        NSStrong<NSURLConnection> connection = m_Connection;
        stream->setWakeHandler([connection] {
            std::lock_guard<std::mutex> guard(connection->m_Lock);
            if (connection->m_Run != nullptr)
                curl_multi_wakeup(connection->m_Run->multi());
        });
    }

    curl_multi_add_handle(m_Multi, m_Easy);
    Outcome outcome = kSilent;
    bool done = false;
    while (!done)
    {
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        if (Cancelled())
            break;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_Multi, &left))
        {
            if (message->msg != CURLMSG_DONE)
                continue;
            done = true;
            CURLcode code = message->data.result;
            if (m_Stop)
                outcome = m_StopOutcome;
            else if (m_FailCode != 0)
                outcome = kFailed;
            else if (code != CURLE_OK)
            {
                Fail(URLErrorCodeForCurlResult(code));
                outcome = kFailed;
            }
            else if (!m_Delivered)
            {
                // A response without a header block (HTTP/0.9) is not spoken here.
                Fail(NSURLErrorBadServerResponse);
                outcome = kFailed;
            }
            else
            {
                FlushUploadProgress();
                outcome = kFinished;
            }
        }
        if (done || Cancelled())
            break;
        FlushUploadProgress();
        if (Cancelled())
            break;
        if (m_ReadPaused)
        {
            m_ReadPaused = false;
            curl_easy_pause(m_Easy, CURLPAUSE_CONT);
            continue;
        }
        int waitMs = 1000;
        if (m_IdleTimeout > 0.0)
        {
            double idle = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_LastActivity).count();
            if (idle >= m_IdleTimeout)
            {
                Fail(NSURLErrorTimedOut);
                outcome = kFailed;
                break;
            }
            waitMs = static_cast<int>(std::clamp((m_IdleTimeout - idle) * 1000.0 + 1.0, 1.0, 1000.0));
        }
        curl_multi_poll(m_Multi, nullptr, 0, waitMs, nullptr);
    }
    curl_multi_remove_handle(m_Multi, m_Easy);
    curl_slist_free_all(headers);
    if (stream != nullptr)
        stream->setWakeHandler(nullptr);
    if (Cancelled())
        return kSilent;
    return outcome;
}

void NSURLConnectionRun::Run()
{
    m_Delegate = m_Connection->CurrentDelegate();
    if (!m_Delegate || Cancelled())
    {
        m_Connection->TakeDelegate();
        return;
    }
    URLConnectionGlobalInit();
    m_Multi = curl_multi_init();
    m_Easy = curl_easy_init();
    {
        std::lock_guard<std::mutex> guard(m_Connection->m_Lock);
        m_Connection->m_Run = this;
    }

    NSStrong<NSMutableURLRequest> original = NSStrong<NSMutableURLRequest>::Retaining(m_Connection->originalRequest());
    m_Request = NSStrong<NSMutableURLRequest>::Adopt(m_Delegate->connectionWillSendRequest(m_Connection.Get(), original.Get(), nullptr));
    Outcome outcome = m_Request && !Cancelled() ? kFollow : kSilent;
    while (outcome == kFollow && !Cancelled())
    {
        if (m_Next)
            m_Request = std::move(m_Next);
        outcome = Transfer();
    }
    if (!Cancelled())
    {
        if (outcome == kFinished)
            m_Delegate->connectionDidFinishLoading(m_Connection.Get());
        else if (outcome == kFailed)
        {
            NSError error;
            error.code = m_FailCode != 0 ? m_FailCode : NSURLErrorUnknown;
            m_Delegate->connectionDidFailWithError(m_Connection.Get(), error);
        }
    }

    {
        std::lock_guard<std::mutex> guard(m_Connection->m_Lock);
        m_Connection->m_Run = nullptr;
    }
    curl_easy_cleanup(m_Easy);
    curl_multi_cleanup(m_Multi);
    m_Request.Reset();
    m_Delegate.Reset();
    m_Connection->TakeDelegate();
}

// ---------------------------------------------------------------------------
// The connection

NSURLConnection* NSURLConnection::connectionWithRequest(NSMutableURLRequest* request, NSURLConnectionDataDelegate* delegate,
                                                        bool startImmediately)
{
    NSURLConnection* made = new NSURLConnection();
    made->m_Request = NSStrong<NSMutableURLRequest>::Adopt(request != nullptr ? request->copy() : nullptr);
    made->m_Delegate = NSStrong<NSURLConnectionDataDelegate>::Retaining(delegate);
    if (startImmediately)
        made->start();
    return made;
}

NSURLConnection::~NSURLConnection() = default;

void NSURLConnection::setDelegateQueue(NSOperationQueue* queue)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    if (!m_Started)
        m_Queue = NSStrong<NSOperationQueue>::Retaining(queue);
}

void NSURLConnection::start()
{
    NSStrong<NSOperationQueue> queue;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (m_Started || isCancelled())
            return;
        m_Started = true;
        queue = m_Queue ? m_Queue : NSStrong<NSOperationQueue>::Retaining(URLConnectionDefaultQueue());
    }
    NSStrong<NSURLConnection> self = NSStrong<NSURLConnection>::Retaining(this);
    queue->addOperationWithBlock([self] {
        NSURLConnectionRun run(self);
        run.Run();
    });
}

void NSURLConnection::cancel()
{
    NSStrong<NSURLConnectionDataDelegate> released;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (m_Cancelled.exchange(true, std::memory_order_acq_rel))
            return;
        if (m_Run != nullptr)
            curl_multi_wakeup(m_Run->multi());
        else
            released = std::move(m_Delegate);  // never started, or already over
    }
}

NSStrong<NSURLConnectionDataDelegate> NSURLConnection::TakeDelegate()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return std::move(m_Delegate);
}

NSStrong<NSURLConnectionDataDelegate> NSURLConnection::CurrentDelegate()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Delegate;
}
