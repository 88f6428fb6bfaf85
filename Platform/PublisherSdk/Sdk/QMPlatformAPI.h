#pragma once
// QMPlatformAPI: the SDK's client of the publisher platform's web API, the
// account and token requests. Every request builds its address from the
// facade's base URL of the current service mode and the path (nothing in
// between), sends a pretty JSON body of texts through QMNetwork, and applies
// the reply to the user record that was current when it was made. A reply's
// "code" 0 is success; anything else, or none, is failure. Nothing is
// retried.
//
// Requests marked with a token carry the one header field "x-user-token"
// with the user's platform access token, and are not sent without one (the
// login alone is sent without it). The token requests carry no header at
// all. No token value reaches the SDK log: headers, bodies, replies and
// user records are logged with the tokens masked.
//
// An unset base URL fails a request as one without reply. With no user
// record nothing is sent and no completion is called.
//
// Main thread only; completions run from the main run loop.
#include <cstdint>
#include <functional>
#include <string>

class NSData;
class NSDictionary;
class NSMutableDictionary;
class NSObject;

using QMPlatformCompletion = std::function<void(bool)>;
// The sign-in flow's outcome step (`QMManager` `excuteLoginEvent:`): the
// login or link reply, or null for none.
using QMLoginEventHandler = std::function<void(NSMutableDictionary* reply)>;
// Carries one request in place of the network: address, method, header
// set and body (borrowed), then `deliver` with the parsed reply (null for
// none).
using QMPlatformTransport = std::function<void(const std::string& url, const std::string& method, NSDictionary* header, NSData* body,
                                               const std::function<void(NSObject* reply)>& deliver)>;

class QMPlatformAPI
{
public:
    // `login:`: the platform sign-in of the user record's identity (or the
    // link or check-link request while the facade says so).
    static void login(QMPlatformCompletion completion);
    static void logout(QMPlatformCompletion completion);
    static void linkAccount(QMPlatformCompletion completion);
    static void checkLinked(QMPlatformCompletion completion);
    static void getAccountLinkStatus(QMPlatformCompletion completion);
    // `checkLinkAccount:handler:` for type 0 (Facebook) or 1 (Google).
    static void checkLinkAccount(int32_t platformType, QMPlatformCompletion completion);
    static void checkAccessToken(QMPlatformCompletion completion);
    // `getAccessToken:`: the token refresh.
    static void getAccessToken(QMPlatformCompletion completion);
    // The check, then the refresh when the check fails.
    static void checkValidAPI(QMPlatformCompletion completion);

    // The outcome step of the sign-in flow, installed by it; none until
    // then. Answers the previous one.
    static QMLoginEventHandler setLoginEventHandler(QMLoginEventHandler handler);
    // The fuzz target's replies: every request goes to `transport` instead
    // of QMNetwork (empty restores the network). Answers the previous one.
    static QMPlatformTransport setTransportForTests(QMPlatformTransport transport);

    // The reply rules, shared with the other platform requests: "code" read
    // as an integer (a number, or a text that is one whole integer);
    // success is a code of 0.
    static bool replyCode(NSObject* reply, int64_t& code);
    static bool replySucceeded(NSObject* reply);
    // A flag: the member's text is exactly "0" for false; anything else,
    // or no member, is true.
    static bool replyFlag(NSMutableDictionary* reply, const char* key);
};
