#include "Classes/Nuvex/WWWConnection.h"

#include "Classes/Nuvex/WWWTransportCallbacks.h"
#include "Platform/Host/iOS/SystemLog.h"

#include <atomic>
#include <strings.h>

const char* const kNuvexWWWConnectionDelegateClassName = "NuvexWWWConnectionDelegate";
const char* const kNuvexWWWConnectionSelfSignedCertDelegateClassName = "NuvexWWWConnectionSelfSignedCertDelegate";
const char* const kNuvexWWWRequestProviderProtocolName = "NuvexWWWRequestProvider";
const char* const kNuvexWWWRequestDefaultProviderClassName = "NuvexWWWRequestDefaultProvider";

namespace
{
// Streamed bodies move through the bound pair this many bytes at a time.
constexpr uint32_t kWWWUploadChunkSize = 1024;

const char kWWWHttpWarning[] =
    "You are using download over http. Currently Nuvex adds NSAllowsArbitraryLoads to Info.plist to simplify "
    "transition, but it will be removed soon. Please consider updating to https.";

struct WWWClassNames
{
    std::mutex lock;
    std::string delegateClass = kNuvexWWWConnectionDelegateClassName;
    std::string providerClass = kNuvexWWWRequestDefaultProviderClassName;
};

WWWClassNames& WWWClassNameSettings()
{
    static WWWClassNames names;
    return names;
}

std::atomic<NSOperationQueue*> s_WWWOperationQueue{nullptr};

bool WWWSameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// A user name or password taken from the URL would answer the server's
// challenge as Basic authentication, readable by anyone on the way unless
// the connection is encrypted.
bool WWWCredentialsWouldGoInClear(const NuvexWWWConnectionDelegate& connection)
{
    const bool hasCredentials = (connection.user() && !connection.user()->empty()) ||
                                (connection.password() && !connection.password()->empty());
    return hasCredentials && (connection.url() == nullptr || !WWWSameText(connection.url()->scheme(), "https"));
}

// The default request provider: the URL, the method, every header field and
// a cache policy that ignores locally cached data.
NSMutableURLRequest* WWWDefaultProviderRequest(NSObject* method, NSObject* url, NSObject* headers)
{
    NSMutableURLRequest* request = NSMutableURLRequest::requestWithURL(dynamic_cast<NSURL*>(url));
    if (auto* text = dynamic_cast<NSString*>(method))
        request->setHTTPMethod(text->UTF8String());
    if (auto* fields = dynamic_cast<NSDictionary*>(headers))
    {
        for (const auto& [name, value] : fields->entries())
            request->setValueForHTTPHeaderField(value, name);
    }
    request->setCachePolicy(NSURLRequestReloadIgnoringLocalCacheData);
    return request;
}
} // namespace

// ---------------------------------------------------------------------------
// Classes and settings

void RegisterWWWConnectionClasses()
{
    if (NSClassFromString(kNuvexWWWConnectionDelegateClassName) == nullptr)
    {
        RegisterClass(kNuvexWWWConnectionDelegateClassName,
                      ClassDefinition{"NSObject", {"NSURLConnectionDataDelegate"},
                                      {{"alloc", [](NSObject*, NSObject*, NSObject*) -> NSObject* {
                                            return new NuvexWWWConnectionDelegate();
                                        }}}});
    }
    if (NSClassFromString(kNuvexWWWConnectionSelfSignedCertDelegateClassName) == nullptr)
    {
        RegisterClass(kNuvexWWWConnectionSelfSignedCertDelegateClassName,
                      ClassDefinition{kNuvexWWWConnectionDelegateClassName, {},
                                      {{"alloc", [](NSObject*, NSObject*, NSObject*) -> NSObject* {
                                            return new NuvexWWWConnectionSelfSignedCertDelegate();
                                        }}}});
    }
    if (NSClassFromString(kNuvexWWWRequestDefaultProviderClassName) == nullptr)
    {
        RegisterClass(kNuvexWWWRequestDefaultProviderClassName,
                      ClassDefinition{"NSObject", {kNuvexWWWRequestProviderProtocolName},
                                      {{"allocRequestForHTTPMethod:url:headers:", &WWWDefaultProviderRequest}}});
    }
}

void SetWWWConnectionDelegateClassName(const char* name)
{
    WWWClassNames& names = WWWClassNameSettings();
    std::lock_guard<std::mutex> guard(names.lock);
    names.delegateClass = name != nullptr ? name : "";
}

std::string GetWWWConnectionDelegateClassName()
{
    WWWClassNames& names = WWWClassNameSettings();
    std::lock_guard<std::mutex> guard(names.lock);
    return names.delegateClass;
}

void SetWWWRequestProviderClassName(const char* name)
{
    WWWClassNames& names = WWWClassNameSettings();
    std::lock_guard<std::mutex> guard(names.lock);
    names.providerClass = name != nullptr ? name : "";
}

std::string GetWWWRequestProviderClassName()
{
    WWWClassNames& names = WWWClassNameSettings();
    std::lock_guard<std::mutex> guard(names.lock);
    return names.providerClass;
}

std::string WWWContentLengthHeaderValue(uint32_t length)
{
    // Unsigned: a body of 2 GiB or more keeps its real length.
    return std::to_string(length);
}

// ---------------------------------------------------------------------------
// Class methods

NuvexWWWConnectionDelegate* NuvexWWWConnectionDelegate::newDelegateWithCStringURL(const char* url, void* udata)
{
    NSStrong<NSURL> made = NSStrong<NSURL>::Adopt(NSURL::URLWithString(url != nullptr ? url : ""));
    return newDelegateWithURL(made.Get(), udata);
}

NuvexWWWConnectionDelegate* NuvexWWWConnectionDelegate::newDelegateWithURL(NSURL* url, void* udata)
{
    RegisterWWWConnectionClasses();
    Class cls = NSClassFromString(GetWWWConnectionDelegateClassName().c_str());
    if (!ClassIsSubclassOfClass(cls, kNuvexWWWConnectionDelegateClassName) || !ClassRespondsToSelector(cls, "alloc"))
        RaiseAssertionFailure("You MUST subclass NuvexWWWConnectionDelegate");
    NSObject* allocated = PerformSelector(cls, "alloc", nullptr);
    auto* made = dynamic_cast<NuvexWWWConnectionDelegate*>(allocated);
    if (made == nullptr)
    {
        if (allocated != nullptr)
            allocated->Release();
        RaiseAssertionFailure("You MUST subclass NuvexWWWConnectionDelegate");
    }
    return made->initWithURL(url, udata);
}

NSMutableURLRequest* NuvexWWWConnectionDelegate::newRequestForHTTPMethod(const char* method, NSURL* url, NSDictionary* headers)
{
    RegisterWWWConnectionClasses();
    Class cls = NSClassFromString(GetWWWRequestProviderClassName().c_str());
    if (!ClassConformsToProtocol(cls, kNuvexWWWRequestProviderProtocolName))
        RaiseAssertionFailure("You MUST implement NuvexWWWRequestProvider protocol");
    NSStrong<NSString> methodText = NSStrong<NSString>::Adopt(NSString::stringWithUTF8String(method));
    NSObject* answer = PerformSelector(cls, "allocRequestForHTTPMethod:url:headers:", methodText.Get(), url, headers);
    auto* request = dynamic_cast<NSMutableURLRequest*>(answer);
    if (request == nullptr && answer != nullptr)
        answer->Release();
    return request;
}

// ---------------------------------------------------------------------------
// Instance methods

NuvexWWWConnectionDelegate* NuvexWWWConnectionDelegate::initWithURL(NSURL* url, void* udata)
{
    m_RetryCount = 0;
    if (url != nullptr && url->user().has_value())
        m_URL = NSStrong<NSURL>::Adopt(extractUserPassFromUrl(url));
    else
        m_URL = NSStrong<NSURL>::Retaining(url);
    m_UserData = udata;
    if (url != nullptr && WWWSameText(url->scheme(), "http"))
        NSLogLine(kWWWHttpWarning);
    return this;
}

NSURL* NuvexWWWConnectionDelegate::extractUserPassFromUrl(NSURL* url)
{
    m_User = url->user();
    m_Password = url->password();
    // Scheme "://" host [":" port] path ["?" query] ["#" fragment]. The query
    // is carried over: a request without it would ask for something else.
    std::string text = url->scheme() + "://" + url->host();
    if (url->port())
        text += ":" + *url->port();
    text += url->path();
    if (url->query())
        text += "?" + *url->query();
    if (url->fragment())
        text += "#" + *url->fragment();
    return NSURL::URLWithString(text);
}

NSStrong<NSMutableURLRequest> NuvexWWWConnectionDelegate::request() const
{
    std::lock_guard<std::mutex> guard(m_PropertyLock);
    return m_Request;
}

void NuvexWWWConnectionDelegate::setRequest(NSStrong<NSMutableURLRequest> request)
{
    NSStrong<NSMutableURLRequest> previous;
    std::lock_guard<std::mutex> guard(m_PropertyLock);
    previous = std::exchange(m_Request, std::move(request));
}

NSStrong<NSURLConnection> NuvexWWWConnectionDelegate::connection() const
{
    std::lock_guard<std::mutex> guard(m_PropertyLock);
    return m_Connection;
}

void NuvexWWWConnectionDelegate::setConnection(NSStrong<NSURLConnection> connection)
{
    NSStrong<NSURLConnection> previous;
    {
        std::lock_guard<std::mutex> guard(m_PropertyLock);
        previous = std::exchange(m_Connection, std::move(connection));
    }
    // The old connection goes outside the lock: its last release may release
    // this delegate's other holder.
}

bool NuvexWWWConnectionDelegate::connectionStarted() const
{
    std::lock_guard<std::mutex> guard(m_PropertyLock);
    return m_ConnectionStarted;
}

bool NuvexWWWConnectionDelegate::connectionCancelled() const
{
    std::lock_guard<std::mutex> guard(m_PropertyLock);
    return m_ConnectionCancelled;
}

void NuvexWWWConnectionDelegate::startConnection()
{
    NSStrong<NSURLConnection> toStart;
    {
        std::lock_guard<std::mutex> guard(m_PropertyLock);
        if (!m_ConnectionCancelled)
            toStart = m_Connection;
        m_ConnectionStarted = true;
    }
    if (toStart)
        toStart->start();
}

void NuvexWWWConnectionDelegate::cancelConnection()
{
    NSStrong<NSURLConnection> toCancel;
    {
        std::lock_guard<std::mutex> guard(m_PropertyLock);
        if (m_ConnectionStarted)
            toCancel = m_Connection;
        m_ConnectionCancelled = true;
    }
    if (toCancel)
        toCancel->cancel();
}

void NuvexWWWConnectionDelegate::cleanup()
{
    cancelConnection();
    setConnection(nullptr);
    setRequest(nullptr);
}

bool NuvexWWWConnectionDelegate::handleAuthenticationChallenge(NSURLConnection*, NSURLAuthenticationChallenge&)
{
    return false;
}

void NuvexWWWConnectionDelegate::handleResponse(NSURLResponse* response)
{
    m_Status = response->isHTTP() ? response->statusCode() : 0;
    WWWReportStatusCode(m_UserData, static_cast<int32_t>(m_Status));
    for (const auto& [name, value] : response->allHeaderFields())
        WWWReportResponseHeader(m_UserData, name.c_str(), value.c_str());
    int64_t expected = response->expectedContentLength();
    if (expected < 1 || (m_Status >= 300 && m_Status <= 399))
        expected = 0;
    m_EstimatedLength = static_cast<uint64_t>(expected);
    WWWReportContentLength(m_UserData, static_cast<uint32_t>(m_EstimatedLength));
}

NSMutableURLRequest* NuvexWWWConnectionDelegate::connectionWillSendRequest(NSURLConnection*, NSMutableURLRequest* request,
                                                                          NSURLResponse* redirectResponse)
{
    if (redirectResponse == nullptr || !m_ManuallyHandleRedirect)
    {
        if (request != nullptr)
            request->Retain();
        return request;
    }
    if (redirectResponse->isHTTP())
    {
        // The engine decides what a redirect means: it sees the 3xx status
        // with "Location" naming where the platform would have gone.
        NSDictionary::Entries fields = redirectResponse->allHeaderFields();
        std::string target = request != nullptr && request->URL() != nullptr ? request->URL()->absoluteString() : "";
        bool replaced = false;
        for (auto& [name, value] : fields)
        {
            if (WWWSameText(name, "Location"))
            {
                name = "Location";
                value = target;
                replaced = true;
            }
        }
        if (!replaced)
            fields.emplace_back("Location", target);
        NSStrong<NSURLResponse> patched = NSStrong<NSURLResponse>::Adopt(NSURLResponse::HTTPResponse(
            redirectResponse->URL(), redirectResponse->statusCode(), std::nullopt, std::move(fields)));
        handleResponse(patched.Get());
    }
    else
    {
        handleResponse(redirectResponse);
    }
    cancelConnection();
    return nullptr;
}

void NuvexWWWConnectionDelegate::connectionDidReceiveResponse(NSURLConnection*, NSURLResponse* response)
{
    handleResponse(response);
}

void NuvexWWWConnectionDelegate::connectionDidReceiveData(NSURLConnection*, const uint8_t* bytes, size_t length)
{
    WWWReportData(m_UserData, bytes, static_cast<uint32_t>(length), static_cast<uint32_t>(m_EstimatedLength));
}

void NuvexWWWConnectionDelegate::connectionDidSendBodyData(NSURLConnection*, int64_t, int64_t totalBytesWritten, int64_t)
{
    WWWReportUploadProgress(m_UserData, static_cast<uint32_t>(totalBytesWritten));
    if (!m_OutputStream)
        return;
    uint32_t length = kWWWUploadChunkSize;
    const uint8_t* chunk = WWWGetUploadChunk(m_UserData, &length);
    int64_t written = 0;
    if (length != 0)
    {
        written = chunk != nullptr ? m_OutputStream->write(chunk, length) : 0;
        if (written < 0)
            written = 0;
        WWWConsumeUploadBytes(m_UserData, static_cast<uint32_t>(written));
    }
    if (length < kWWWUploadChunkSize && written == static_cast<int64_t>(length))
    {
        m_OutputStream->close();
        m_OutputStream.Reset();
    }
}

void NuvexWWWConnectionDelegate::connectionDidFinishLoading(NSURLConnection*)
{
    WWWReportDone(m_UserData);
}

void NuvexWWWConnectionDelegate::connectionDidFailWithError(NSURLConnection*, const NSError& error)
{
    WWWReportError(m_UserData, static_cast<int32_t>(error.code));
    WWWReportDone(m_UserData);
}

void NuvexWWWConnectionDelegate::connectionWillSendRequestForAuthenticationChallenge(NSURLConnection* connection,
                                                                                    NSURLAuthenticationChallenge& challenge)
{
    const NSURLProtectionSpace& space = challenge.protectionSpace();
    if (space.authenticationMethod == NSURLAuthenticationMethodServerTrust)
    {
        if (!m_WantCertificateCallback)
        {
            challenge.performDefaultHandling();
            return;
        }
        SecTrust* trust = space.serverTrust.Get();
        SecTrustResultType result = kSecTrustResultOtherError;
        if (trust == nullptr || SecTrustEvaluate(trust, &result) != errSecSuccess)
            result = kSecTrustResultOtherError;
        if (result == kSecTrustResultProceed || result == kSecTrustResultUnspecified ||
            result == kSecTrustResultRecoverableTrustFailure)
        {
            const std::vector<uint8_t>* leaf = SecTrustGetCertificateAtIndex(trust, 0);
            if (leaf != nullptr &&
                WWWValidateServerCertificate(m_UserData, leaf->data(), static_cast<uint32_t>(leaf->size())) != 0)
            {
                NSStrong<NSURLCredential> credential = NSStrong<NSURLCredential>::Adopt(NSURLCredential::credentialForTrust(trust));
                challenge.useCredential(credential.Get());
            }
            else
            {
                challenge.cancelAuthenticationChallenge();
            }
            return;
        }
        challenge.performDefaultHandling();
        return;
    }

    if (handleAuthenticationChallenge(connection, challenge))
        return;
    ++m_RetryCount;
    if (m_RetryCount <= 1 && m_User && !m_User->empty() && m_Password && !m_Password->empty())
    {
        NSStrong<NSURLCredential> credential = NSStrong<NSURLCredential>::Adopt(
            NSURLCredential::credentialWithUser(*m_User, *m_Password, NSURLCredential::NSURLCredentialPersistenceNone));
        challenge.useCredential(credential.Get());
        return;
    }
    challenge.cancelAuthenticationChallenge();
}

bool NuvexWWWConnectionSelfSignedCertDelegate::handleAuthenticationChallenge(NSURLConnection* connection,
                                                                            NSURLAuthenticationChallenge& challenge)
{
    const NSURLProtectionSpace& space = challenge.protectionSpace();
    if (space.authenticationMethod != NSURLAuthenticationMethodServerTrust)
        return NuvexWWWConnectionDelegate::handleAuthenticationChallenge(connection, challenge);
    SecTrust* trust = space.serverTrust.Get();
    SecTrustResultType result = kSecTrustResultInvalid;
    if (SecTrustEvaluate(trust, &result) == errSecSuccess &&
        (result == kSecTrustResultProceed || result == kSecTrustResultUnspecified))
    {
        NSStrong<NSURLCredential> credential = NSStrong<NSURLCredential>::Adopt(NSURLCredential::credentialForTrust(trust));
        challenge.useCredential(credential.Get());
    }
    else
    {
        challenge.cancelAuthenticationChallenge();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Entry points

void NuvexCreateWebOperationQueue()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the whole run, as the platform keeps it.
        NSOperationQueue* queue = NSOperationQueue::queue();
        queue->setName("com.nuvex.WebOperationQueue");
        queue->setMaxConcurrentOperationCount(5 * GetActiveProcessorCount());
        s_WWWOperationQueue.store(queue, std::memory_order_release);
    });
}

NSOperationQueue* GetWebOperationQueue()
{
    return s_WWWOperationQueue.load(std::memory_order_acquire);
}

NuvexWWWConnectionDelegate* NuvexCreateWWWConnection(void* udata, const char* method, NSDictionary* headers, const char* url)
{
    NSStrong<NuvexWWWConnectionDelegate> delegate =
        NSStrong<NuvexWWWConnectionDelegate>::Adopt(NuvexWWWConnectionDelegate::newDelegateWithCStringURL(url, udata));
    NSStrong<NSMutableURLRequest> request = NSStrong<NSMutableURLRequest>::Adopt(
        NuvexWWWConnectionDelegate::newRequestForHTTPMethod(method, delegate->url(), headers));
    delegate->setRequest(std::move(request));
    return delegate.Detach();
}

void NuvexSendWWWConnection(NuvexWWWConnectionDelegate* connection, const void* body, uint32_t bodyLength,
                            uint64_t timeoutSeconds, bool wantCertificateCallback)
{
    if (connection == nullptr)
        return;  // a message to nil does nothing
    NSStrong<NSMutableURLRequest> request = connection->request();
    if (!request)
        return;  // cleaned up already: nothing to send
    void* udata = connection->udata();
    if (WWWCredentialsWouldGoInClear(*connection))
    {
        // Refused before anything is sent; the engine hears of it the way it
        // hears of any failed connection: from the web queue, unless the
        // request is cancelled first.
        const std::string where = connection->url() != nullptr ? connection->url()->absoluteString() : std::string();
        NSLogLine(("The request to '" + where +
                   "' was not sent: a user name and password in the URL are sent only over https.")
                      .c_str());
        NuvexCreateWebOperationQueue();
        NSStrong<NuvexWWWConnectionDelegate> refused = NSStrong<NuvexWWWConnectionDelegate>::Retaining(connection);
        GetWebOperationQueue()->addOperationWithBlock([refused] {
            if (refused->connectionCancelled())
                return;
            WWWReportError(refused->udata(), NSURLErrorAppTransportSecurityRequiresSecureConnection);
            WWWReportDone(refused->udata());
        });
        return;
    }
    if (bodyLength != 0 && body != nullptr)
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(body);
        request->setHTTPBody(std::vector<uint8_t>(bytes, bytes + bodyLength));
        request->setValueForHTTPHeaderField(WWWContentLengthHeaderValue(bodyLength), "Content-Length");
    }
    else if (bodyLength != 0)
    {
        uint32_t length = kWWWUploadChunkSize;
        const uint8_t* chunk = WWWGetUploadChunk(udata, &length);
        if (length != 0)
        {
            NSInputStream* readStream = nullptr;
            NSOutputStream* writeStream = nullptr;
            CFStreamCreateBoundPair(&readStream, &writeStream, kWWWUploadChunkSize);
            NSStrong<NSInputStream> reader = NSStrong<NSInputStream>::Adopt(readStream);
            NSStrong<NSOutputStream> writer = NSStrong<NSOutputStream>::Adopt(writeStream);
            request->setHTTPBodyStream(reader.Get());
            request->setValueForHTTPHeaderField("chunked", "Transfer-Encoding");
            writer->open();
            int64_t written = chunk != nullptr ? writer->write(chunk, length) : 0;
            if (written < 0)
                written = 0;
            WWWConsumeUploadBytes(udata, static_cast<uint32_t>(written));
            if (length >= kWWWUploadChunkSize || written < static_cast<int64_t>(length))
                connection->setOutputStream(std::move(writer));
            else
                writer->close();
        }
    }
    request->setTimeoutInterval(static_cast<double>(timeoutSeconds));
    NuvexCreateWebOperationQueue();
    if (wantCertificateCallback)
        connection->setWantCertificateCallback(true);
    connection->setConnection(NSStrong<NSURLConnection>::Adopt(
        NSURLConnection::connectionWithRequest(request.Get(), connection, false)));
    connection->setManuallyHandleRedirect(true);
    if (NSStrong<NSURLConnection> made = connection->connection())
        made->setDelegateQueue(GetWebOperationQueue());
    connection->startConnection();
}

void NuvexCancelWWWConnection(NuvexWWWConnectionDelegate* connection)
{
    if (connection != nullptr)
        connection->cancelConnection();
}

void NuvexDestroyWWWConnection(NuvexWWWConnectionDelegate* connection)
{
    if (connection == nullptr)
        return;
    connection->cleanup();
    connection->Release();
}
