#pragma once
// The headless form of Foundation's URL loading: NSOperationQueue, the
// connection (NSURLConnection) and its data delegate, and authentication
// challenges. Connections run over libcurl: each started connection runs as
// one operation of its delegate queue, driving its own curl multi handle, so
// every delegate message of a connection comes from one queue thread, in
// order, and never from the thread that started it.
//
// What the connection does, as the platform does it:
// - it sends the request's method, header fields and body (in memory, or
//   read from the body stream as it fills); redirects are proposed to the
//   delegate (`willSendRequest`), never followed behind its back;
// - an HTTPS server's certificates reach the delegate as a server-trust
//   challenge before the request is sent; an HTTP 401 with
//   "WWW-Authenticate" as a challenge for the protection space's method;
// - the time-out is an idle time-out: no bytes moved for that many seconds
//   fails the connection with NSURLErrorTimedOut;
// - after `cancel` the delegate hears nothing more.
// Credentials are sent with HTTP basic authentication.
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/Host/iOS/URLLoading/SecurityTrust.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A queue of operations run on threads of its own, at most
// `maxConcurrentOperationCount` at once, in the order they were added.
class NSOperationQueue : public NSObject
{
public:
    static NSOperationQueue* queue() { return new NSOperationQueue(); }

    void setName(std::string name);
    std::string name() const;
    void setMaxConcurrentOperationCount(int64_t count);
    int64_t maxConcurrentOperationCount() const;
    void addOperationWithBlock(std::function<void()> block);
    // Blocks until every operation added so far has finished.
    void waitUntilAllOperationsAreFinished();
    // The queue whose operation the calling thread runs, or null.
    static NSOperationQueue* currentQueue();

    struct State;

protected:
    ~NSOperationQueue() override;

private:
    NSOperationQueue();
    std::shared_ptr<State> m_State;  // shared with the worker threads
};

// `NSProcessInfo.activeProcessorCount`.
int64_t GetActiveProcessorCount();

// A credential offered in answer to a challenge.
class NSURLCredential : public NSObject
{
public:
    enum Persistence : int32_t
    {
        NSURLCredentialPersistenceNone = 0,
        NSURLCredentialPersistenceForSession = 1
    };
    static NSURLCredential* credentialForTrust(SecTrust* trust);
    static NSURLCredential* credentialWithUser(std::string user, std::string password, Persistence persistence);

    bool isServerTrust() const { return m_Trust.Get() != nullptr; }
    SecTrust* serverTrust() const { return m_Trust.Get(); }
    const std::string& user() const { return m_User; }
    const std::string& password() const { return m_Password; }
    Persistence persistence() const { return m_Persistence; }

private:
    NSURLCredential() = default;
    NSStrong<SecTrust> m_Trust;
    std::string m_User;
    std::string m_Password;
    Persistence m_Persistence = NSURLCredentialPersistenceNone;
};

// Authentication method names of a protection space.
extern const char* const NSURLAuthenticationMethodServerTrust;
extern const char* const NSURLAuthenticationMethodHTTPBasic;
extern const char* const NSURLAuthenticationMethodHTTPDigest;
extern const char* const NSURLAuthenticationMethodDefault;

struct NSURLProtectionSpace
{
    std::string authenticationMethod;
    std::string host;
    int64_t port = 0;
    std::string realm;
    NSStrong<SecTrust> serverTrust;  // server-trust spaces only
};

// A challenge and the answer its sender got. The sender is the challenge
// itself: the first answer counts, later ones are ignored. A challenge the
// delegate leaves unanswered is treated as cancelled (the platform would
// wait for ever).
class NSURLAuthenticationChallenge
{
public:
    enum Answer : int32_t
    {
        kUnanswered = 0,
        kUseCredential,
        kContinueWithoutCredential,
        kCancel,
        kPerformDefaultHandling,
        kRejectProtectionSpace
    };
    NSURLAuthenticationChallenge(NSURLProtectionSpace space, int64_t previousFailureCount)
        : m_Space(std::move(space)), m_PreviousFailureCount(previousFailureCount)
    {
    }

    const NSURLProtectionSpace& protectionSpace() const { return m_Space; }
    int64_t previousFailureCount() const { return m_PreviousFailureCount; }

    // The sender's messages.
    void useCredential(NSURLCredential* credential);
    void continueWithoutCredential() { SetAnswer(kContinueWithoutCredential); }
    void cancelAuthenticationChallenge() { SetAnswer(kCancel); }
    void performDefaultHandling() { SetAnswer(kPerformDefaultHandling); }
    void rejectProtectionSpaceAndContinue() { SetAnswer(kRejectProtectionSpace); }

    Answer answer() const { return m_Answer; }
    NSURLCredential* credential() const { return m_Credential.Get(); }

private:
    void SetAnswer(Answer answer)
    {
        if (m_Answer == kUnanswered)
            m_Answer = answer;
    }
    NSURLProtectionSpace m_Space;
    int64_t m_PreviousFailureCount = 0;
    Answer m_Answer = kUnanswered;
    NSStrong<NSURLCredential> m_Credential;
};

struct NSError
{
    std::string domain = "NSURLErrorDomain";
    int64_t code = NSURLErrorUnknown;
    std::string localizedDescription;
};

class NSURLConnection;

// NSURLConnectionDataDelegate. Every method has the platform's default:
// requests go out unchanged, challenges get default handling, events are
// dropped.
class NSURLConnectionDataDelegate : public NSObject
{
public:
    // Returns the request to send (+1), or null to send none. `redirectResponse`
    // is null for the connection's first request.
    virtual NSMutableURLRequest* connectionWillSendRequest(NSURLConnection* connection, NSMutableURLRequest* request,
                                                           NSURLResponse* redirectResponse);
    virtual void connectionDidReceiveResponse(NSURLConnection* connection, NSURLResponse* response);
    virtual void connectionDidReceiveData(NSURLConnection* connection, const uint8_t* bytes, size_t length);
    virtual void connectionDidSendBodyData(NSURLConnection* connection, int64_t bytesWritten, int64_t totalBytesWritten,
                                           int64_t totalBytesExpectedToWrite);
    virtual void connectionDidFinishLoading(NSURLConnection* connection);
    virtual void connectionDidFailWithError(NSURLConnection* connection, const NSError& error);
    virtual void connectionWillSendRequestForAuthenticationChallenge(NSURLConnection* connection,
                                                                     NSURLAuthenticationChallenge& challenge);
};

class NSURLConnectionRun;

class NSURLConnection : public NSObject
{
public:
    // `initWithRequest:delegate:startImmediately:`: copies the request and
    // holds the delegate until the connection finishes, fails or is
    // cancelled.
    static NSURLConnection* connectionWithRequest(NSMutableURLRequest* request, NSURLConnectionDataDelegate* delegate,
                                                  bool startImmediately);
    // Before `start`: the queue the delegate's messages run on (the
    // connection runs there).
    void setDelegateQueue(NSOperationQueue* queue);
    // Starts once; later calls, and calls after `cancel`, do nothing.
    void start();
    // Stops the connection; the delegate hears nothing more. Safe from any
    // thread, also from inside a delegate message.
    void cancel();

    NSMutableURLRequest* originalRequest() const { return m_Request.Get(); }
    bool isCancelled() const { return m_Cancelled.load(std::memory_order_acquire); }

protected:
    ~NSURLConnection() override;

private:
    friend class NSURLConnectionRun;
    NSURLConnection() = default;
    // The delegate while the connection may still talk to it.
    NSStrong<NSURLConnectionDataDelegate> TakeDelegate();
    NSStrong<NSURLConnectionDataDelegate> CurrentDelegate();

    std::mutex m_Lock;
    NSStrong<NSMutableURLRequest> m_Request;
    NSStrong<NSURLConnectionDataDelegate> m_Delegate;
    NSStrong<NSOperationQueue> m_Queue;
    bool m_Started = false;
    std::atomic<bool> m_Cancelled{false};
    NSURLConnectionRun* m_Run = nullptr;  // while running, under m_Lock
};

// The platform error code of a libcurl result (exposed for tests).
int32_t URLErrorCodeForCurlResult(int curlCode);
