#pragma once
// The headless form of Foundation's URL records: NSURL, a string dictionary,
// NSMutableURLRequest, the URL response, the bound stream pair that carries a
// streamed request body, and the URL-loading error codes. URLs are parsed by
// libcurl's URL parser, the same one the connection uses to send them.
//
// Differences from the platform, all of them deliberate: the URL's parts are
// kept as written (percent escapes included) except the user and password,
// which are decoded because they are sent as credentials; a dictionary keeps
// its keys in the order they were first set.
#include "Platform/Host/iOS/ClassRuntime.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Error codes of the URL-loading system (the NSURLError domain).
enum NSURLErrorCode : int32_t
{
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    NSURLErrorHTTPTooManyRedirects = -1007,
    NSURLErrorBadServerResponse = -1011,
    NSURLErrorUserCancelledAuthentication = -1012,
    NSURLErrorAppTransportSecurityRequiresSecureConnection = -1022,
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorServerCertificateUntrusted = -1202
};

// Cache policies of a request.
enum NSURLRequestCachePolicy : int32_t
{
    NSURLRequestUseProtocolCachePolicy = 0,
    NSURLRequestReloadIgnoringLocalCacheData = 1
};

class NSURL : public NSObject
{
public:
    // `URLWithString:`: null (nil) when the text is not a URL.
    static NSURL* URLWithString(std::string_view text);

    const std::string& absoluteString() const { return m_Absolute; }
    const std::string& scheme() const { return m_Scheme; }
    const std::string& host() const { return m_Host; }  // IPv6 hosts keep their brackets
    const std::optional<std::string>& user() const { return m_User; }
    const std::optional<std::string>& password() const { return m_Password; }
    const std::optional<std::string>& port() const { return m_Port; }
    const std::string& path() const { return m_Path; }
    const std::optional<std::string>& query() const { return m_Query; }
    const std::optional<std::string>& fragment() const { return m_Fragment; }

    // `URLWithString:relativeToURL:`'s absolute form: a Location text
    // resolved against this URL; null when it does not resolve.
    NSURL* URLByResolving(std::string_view reference) const;

private:
    NSURL() = default;
    std::string m_Absolute;
    std::string m_Scheme;
    std::string m_Host;
    std::optional<std::string> m_User;
    std::optional<std::string> m_Password;
    std::optional<std::string> m_Port;
    std::string m_Path;
    std::optional<std::string> m_Query;
    std::optional<std::string> m_Fragment;
};

// A dictionary of text keys to text values (what header dictionaries are).
class NSDictionary : public NSObject
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    static NSDictionary* dictionary() { return new NSDictionary(); }
    static NSDictionary* dictionaryWithEntries(Entries entries);

    // `setObject:forKey:`: replaces the value of an existing key in place.
    void setObjectForKey(std::string value, std::string_view key);
    const std::string* objectForKey(std::string_view key) const;
    size_t count() const { return m_Entries.size(); }
    // The keys in enumeration order with their values.
    const Entries& entries() const { return m_Entries; }

private:
    NSDictionary() = default;
    Entries m_Entries;
};

class NSInputStream;
class NSOutputStream;

// `CFStreamCreateBoundPair`: what is written to the output stream is read
// from the input stream, through a buffer of the given size. Writing never
// blocks: it takes what fits and answers that count (0 when the buffer is
// full). Reading answers the bytes there, 0 at the end (the writer closed and
// everything was read), or -1 when nothing is there yet and the writer is
// still open.
void CFStreamCreateBoundPair(NSInputStream** readStream, NSOutputStream** writeStream, size_t bufferSize);

struct BoundStreamBuffer;

class NSOutputStream : public NSObject
{
public:
    void open();
    // Bytes taken, 0 when the buffer is full, -1 when the stream is not open.
    int64_t write(const uint8_t* bytes, size_t length);
    void close();

private:
    friend void CFStreamCreateBoundPair(NSInputStream**, NSOutputStream**, size_t);
    explicit NSOutputStream(std::shared_ptr<BoundStreamBuffer> buffer) : m_Buffer(std::move(buffer)) {}
    ~NSOutputStream() override;
    std::shared_ptr<BoundStreamBuffer> m_Buffer;
};

class NSInputStream : public NSObject
{
public:
    // See CFStreamCreateBoundPair.
    int64_t read(uint8_t* buffer, size_t length);
    // Called (from the writer's thread) whenever bytes arrive or the writer
    // closes; the reader uses it to wake up.
    void setWakeHandler(std::function<void()> handler);

private:
    friend void CFStreamCreateBoundPair(NSInputStream**, NSOutputStream**, size_t);
    explicit NSInputStream(std::shared_ptr<BoundStreamBuffer> buffer) : m_Buffer(std::move(buffer)) {}
    std::shared_ptr<BoundStreamBuffer> m_Buffer;
};

class NSMutableURLRequest : public NSObject
{
public:
    // `requestWithURL:`: method "GET", time-out 60 seconds.
    static NSMutableURLRequest* requestWithURL(NSURL* url);
    // `copy`: a new request with the same contents (the body stream shared).
    NSMutableURLRequest* copy() const;

    NSURL* URL() const { return m_URL.Get(); }
    void setURL(NSURL* url) { m_URL = NSStrong<NSURL>::Retaining(url); }
    const std::string& HTTPMethod() const { return m_Method; }
    void setHTTPMethod(std::string method) { m_Method = std::move(method); }
    // Header names compare without regard to case; setting an existing one
    // replaces its value.
    void setValueForHTTPHeaderField(std::string value, std::string_view field);
    const std::string* valueForHTTPHeaderField(std::string_view field) const;
    // `setAllHTTPHeaderFields:`: the given fields replace every field set so
    // far (an empty list leaves none); a name repeated without regard to
    // case keeps its last value.
    void setAllHTTPHeaderFields(const NSDictionary::Entries& fields);
    const NSDictionary::Entries& allHTTPHeaderFields() const { return m_Headers; }
    const std::optional<std::vector<uint8_t>>& HTTPBody() const { return m_Body; }
    void setHTTPBody(std::vector<uint8_t> body) { m_Body = std::move(body); }
    NSInputStream* HTTPBodyStream() const { return m_BodyStream.Get(); }
    void setHTTPBodyStream(NSInputStream* stream) { m_BodyStream = NSStrong<NSInputStream>::Retaining(stream); }
    double timeoutInterval() const { return m_TimeoutInterval; }
    void setTimeoutInterval(double seconds) { m_TimeoutInterval = seconds; }
    int32_t cachePolicy() const { return m_CachePolicy; }
    void setCachePolicy(int32_t policy) { m_CachePolicy = policy; }

private:
    NSMutableURLRequest() = default;
    NSStrong<NSURL> m_URL;
    std::string m_Method = "GET";
    NSDictionary::Entries m_Headers;
    std::optional<std::vector<uint8_t>> m_Body;
    NSStrong<NSInputStream> m_BodyStream;
    double m_TimeoutInterval = 60.0;
    int32_t m_CachePolicy = NSURLRequestUseProtocolCachePolicy;
};

// A URL response; an HTTP response when `isHTTP` (NSHTTPURLResponse).
class NSURLResponse : public NSObject
{
public:
    // `initWithURL:statusCode:HTTPVersion:headerFields:`.
    static NSURLResponse* HTTPResponse(NSURL* url, int64_t statusCode, std::optional<std::string> httpVersion,
                                       NSDictionary::Entries headerFields);
    // A response of a scheme other than HTTP.
    static NSURLResponse* plainResponse(NSURL* url, int64_t expectedContentLength);

    bool isHTTP() const { return m_IsHTTP; }
    NSURL* URL() const { return m_URL.Get(); }
    int64_t statusCode() const { return m_StatusCode; }
    const std::optional<std::string>& HTTPVersion() const { return m_Version; }
    // Header fields in the order the server sent them; a repeated field is one
    // entry, its values joined by ", ".
    const NSDictionary::Entries& allHeaderFields() const { return m_Headers; }
    // The "Content-Length" value, or -1 (NSURLResponseUnknownLength).
    int64_t expectedContentLength() const { return m_ExpectedLength; }

private:
    NSURLResponse() = default;
    bool m_IsHTTP = false;
    NSStrong<NSURL> m_URL;
    int64_t m_StatusCode = 0;
    std::optional<std::string> m_Version;
    NSDictionary::Entries m_Headers;
    int64_t m_ExpectedLength = -1;
};

// Adds one received header line's field to a response's fields (a repeated
// field joins the earlier value with ", ").
void AppendHTTPHeaderField(NSDictionary::Entries& fields, std::string_view name, std::string_view value);
