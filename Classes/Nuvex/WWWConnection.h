#pragma once
// The shell's HTTP transport under the engine's web requests. The engine's
// per-request transport object builds one connection per request through
// the four entry points below; the platform's URL loading does the network
// work, and a connection delegate turns each of its events into a call back
// into the engine (WWWTransportCallbacks.h): status, headers, expected
// length, body data, upload progress, certificate checks, failure and
// completion.
//
// The engine owns every request rule (redirect following, time-outs, error
// codes, download and upload handlers); this only moves bytes and events.
// It follows no redirect and keeps no response data. Delegate messages, and
// so every engine callback, run on the shared web operation queue's
// threads; the entry points run on the engine's thread.
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/URLLoading/URLConnection.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// The connection delegate: one request, one connection.
class NuvexWWWConnectionDelegate : public NSURLConnectionDataDelegate
{
public:
    // Class methods.
    // The URL from UTF-8 text, then newDelegateWithURL:udata:.
    static NuvexWWWConnectionDelegate* newDelegateWithCStringURL(const char* url, void* udata);
    // An instance (+1) of the class the delegate class name names, which must
    // be this class or a subclass (else an assertion failure).
    static NuvexWWWConnectionDelegate* newDelegateWithURL(NSURL* url, void* udata);
    // A request (+1) from the request provider class the provider class name
    // names, which must adopt NuvexWWWRequestProvider (else an assertion
    // failure).
    static NSMutableURLRequest* newRequestForHTTPMethod(const char* method, NSURL* url, NSDictionary* headers);

    // Instance methods.
    NuvexWWWConnectionDelegate* initWithURL(NSURL* url, void* udata);
    // Keeps the URL's user and password and answers (+1) the URL without
    // them: scheme, host, port, path, query and fragment.
    NSURL* extractUserPassFromUrl(NSURL* url);
    void startConnection();
    void cancelConnection();
    void abort() { cancelConnection(); }
    void cleanup();
    // The subclass hook for challenges other than server trust; true when it
    // answered the challenge. This class answers none.
    virtual bool handleAuthenticationChallenge(NSURLConnection* connection, NSURLAuthenticationChallenge& challenge);
    // Response handling: status, each header, then the estimated length.
    void handleResponse(NSURLResponse* response);

    // URL-loading delegate messages.
    NSMutableURLRequest* connectionWillSendRequest(NSURLConnection* connection, NSMutableURLRequest* request,
                                                   NSURLResponse* redirectResponse) override;
    void connectionDidReceiveResponse(NSURLConnection* connection, NSURLResponse* response) override;
    void connectionDidReceiveData(NSURLConnection* connection, const uint8_t* bytes, size_t length) override;
    void connectionDidSendBodyData(NSURLConnection* connection, int64_t bytesWritten, int64_t totalBytesWritten,
                                   int64_t totalBytesExpectedToWrite) override;
    void connectionDidFinishLoading(NSURLConnection* connection) override;
    void connectionDidFailWithError(NSURLConnection* connection, const NSError& error) override;
    void connectionWillSendRequestForAuthenticationChallenge(NSURLConnection* connection,
                                                             NSURLAuthenticationChallenge& challenge) override;

    // Properties. `request` and `connection` are atomic: the engine's thread
    // and the queue's threads both reach them.
    void* udata() const { return m_UserData; }
    NSStrong<NSMutableURLRequest> request() const;
    void setRequest(NSStrong<NSMutableURLRequest> request);
    NSStrong<NSURLConnection> connection() const;
    void setConnection(NSStrong<NSURLConnection> connection);
    NSURL* url() const { return m_URL.Get(); }
    const std::optional<std::string>& user() const { return m_User; }
    const std::optional<std::string>& password() const { return m_Password; }
    int64_t status() const { return m_Status; }
    uint64_t estimatedLength() const { return m_EstimatedLength; }
    int32_t retryCount() const { return m_RetryCount; }
    NSOutputStream* outputStream() const { return m_OutputStream.Get(); }
    void setOutputStream(NSStrong<NSOutputStream> stream) { m_OutputStream = std::move(stream); }
    bool connectionStarted() const;
    bool connectionCancelled() const;
    bool manuallyHandleRedirect() const { return m_ManuallyHandleRedirect; }
    void setManuallyHandleRedirect(bool value) { m_ManuallyHandleRedirect = value; }
    bool wantCertificateCallback() const { return m_WantCertificateCallback; }
    void setWantCertificateCallback(bool value) { m_WantCertificateCallback = value; }

protected:
    NuvexWWWConnectionDelegate() = default;
    ~NuvexWWWConnectionDelegate() override = default;
    friend void RegisterWWWConnectionClasses();

private:
    void* m_UserData = nullptr;
    mutable std::mutex m_PropertyLock;
    NSStrong<NSMutableURLRequest> m_Request;
    NSStrong<NSURLConnection> m_Connection;
    NSStrong<NSURL> m_URL;
    std::optional<std::string> m_User;
    std::optional<std::string> m_Password;
    int64_t m_Status = 0;
    uint64_t m_EstimatedLength = 0;
    int32_t m_RetryCount = 0;
    NSStrong<NSOutputStream> m_OutputStream;
    bool m_ConnectionStarted = false;
    bool m_ConnectionCancelled = false;
    bool m_ManuallyHandleRedirect = false;
    bool m_WantCertificateCallback = false;
};

// A delegate whose hook accepts a server trust only when the system's
// evaluation proceeds (or leaves it unspecified), and cancels it otherwise.
class NuvexWWWConnectionSelfSignedCertDelegate : public NuvexWWWConnectionDelegate
{
public:
    bool handleAuthenticationChallenge(NSURLConnection* connection, NSURLAuthenticationChallenge& challenge) override;

protected:
    NuvexWWWConnectionSelfSignedCertDelegate() = default;
    friend void RegisterWWWConnectionClasses();
};

// The class names, as the class runtime knows them.
extern const char* const kNuvexWWWConnectionDelegateClassName;              // "NuvexWWWConnectionDelegate"
extern const char* const kNuvexWWWConnectionSelfSignedCertDelegateClassName; // "NuvexWWWConnectionSelfSignedCertDelegate"
extern const char* const kNuvexWWWRequestProviderProtocolName;              // "NuvexWWWRequestProvider"
extern const char* const kNuvexWWWRequestDefaultProviderClassName;          // "NuvexWWWRequestDefaultProvider"

// Registers the delegate classes and the default request provider with the
// class runtime (each one that is not registered yet). The entry points do
// it themselves before their first lookup.
void RegisterWWWConnectionClasses();

// The process-wide class-name settings every new connection uses. A plug-in
// may name its own delegate subclass or request provider (registered with
// the class runtime); nothing in the engine changes them.
void SetWWWConnectionDelegateClassName(const char* name);
std::string GetWWWConnectionDelegateClassName();
void SetWWWRequestProviderClassName(const char* name);
std::string GetWWWRequestProviderClassName();

// The "Content-Length" text for an in-memory body of that many bytes.
std::string WWWContentLengthHeaderValue(uint32_t length);

// Entry points, called by the engine's transport from the engine's thread.
NuvexWWWConnectionDelegate* NuvexCreateWWWConnection(void* udata, const char* method, NSDictionary* headers, const char* url);
// A URL carrying a user name or password is sent only over https; any
// other scheme sends nothing, logs the reason and fails the request with
// NSURLErrorAppTransportSecurityRequiresSecureConnection.
void NuvexSendWWWConnection(NuvexWWWConnectionDelegate* connection, const void* body, uint32_t bodyLength,
                            uint64_t timeoutSeconds, bool wantCertificateCallback);
void NuvexCancelWWWConnection(NuvexWWWConnectionDelegate* connection);
void NuvexDestroyWWWConnection(NuvexWWWConnectionDelegate* connection);
// Creates the shared web operation queue, once per process.
void NuvexCreateWebOperationQueue();
// The shared web operation queue; null until it was created.
NSOperationQueue* GetWebOperationQueue();
