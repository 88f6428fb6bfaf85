#pragma once
// QMNetwork: the publisher SDK's HTTP requests. Every request ignores
// locally cached data, times out after 10 seconds of silence and carries
// "Accept" and "Content-Type" "application/json", unless a field
// dictionary is given: its fields then replace every header field (an
// empty dictionary leaves none).
//
// The handler gets four values: the response, the reply bytes, the reply
// parsed as JSON (a mutable dictionary or array, or null) and the parse
// error (or null). After a transport failure all four are null and
// `showAlertNetworkError` runs. The HTTP status is not examined: an error
// status with a JSON body reaches the handler like a success. Requests are
// never retried.
//
// Each request is logged as "[sendAsyncRequest] request : %@" (with the
// body); the value of the query parameter "access_token" and the body
// members "accessToken", "refreshToken", "pLinkToken" and "pushKey" are
// logged as the token mask, and no header field is logged.
//
// Asynchronous forms: called on the main thread; the handler runs there,
// from the main run loop, after the call has returned.
#include <functional>
#include <initializer_list>
#include <string>

class NSData;
class NSDictionary;
class NSError;
class NSMutableURLRequest;
class NSObject;
class NSURLResponse;

// Borrowed values, valid during the call.
using QMNetworkHandler = std::function<void(NSURLResponse* response, NSData* data, NSObject* json, NSError* error)>;

// The request time-out, in seconds.
inline constexpr double kQMNetworkTimeout = 10.0;

class QMNetwork
{
public:
    // "GET" with the JSON headers.
    static void sendAsyncRequest(const std::string& url, QMNetworkHandler handler);
    static void sendAsyncRequest(const std::string& url, const std::string& method, QMNetworkHandler handler);
    // `headerValues:`: null keeps the JSON headers.
    static void sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler);
    static void sendAsyncRequest(const std::string& url, const std::string& method, NSData* body, QMNetworkHandler handler);
    static void sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body,
                                 QMNetworkHandler handler);
    // Sends on the calling thread and waits; the handler runs before the
    // call returns. False when no response arrived.
    static bool sendSyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler);
    // Runs after every failed request; shows nothing.
    static void showAlertNetworkError() {}

    // The request every form sends (+1; null for an address that is not a
    // URL).
    static NSMutableURLRequest* makeRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body);
    // The request's log line with the tokens masked.
    static std::string describeRequestForLog(NSMutableURLRequest* request);
};

// Helpers for other masked log lines: the address with the value of
// "access_token" masked, and a JSON text with the values of the named
// members masked wherever they occur.
std::string QMNetworkMaskAddress(const std::string& address);
std::string QMNetworkMaskJSONMembers(const std::string& text, std::initializer_list<const char*> members);
