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
class QMBanner;

using QMPlatformCompletion = std::function<void(bool)>;
// Receives a request's parsed reply (borrowed; null for none).
using QMPlatformReplyHandler = std::function<void(NSObject* reply)>;
// The banner list's reply and the location code it was asked for.
using QMPlatformBannerHandler = std::function<void(NSObject* reply, const std::string& locationCode)>;
// The purchase start's code: 0 with the payment key stored, the platform's
// code, or -1 (no token, no code, no reply).
using QMPlatformCodeHandler = std::function<void(int32_t code)>;
// The product list's text ("{}" on failure).
using QMPlatformTextHandler = std::function<void(const std::string& text)>;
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

    // ---- Terms, push, promotion and purchase. Bodies carry the texts
    // "true" and "false", never JSON booleans; the paths ending in "?" carry
    // their data in the body.
    // `agreeTerms:handler:`: any reply sets the night-push flag and
    // completes with true.
    static void agreeTerms(bool nightPush, QMPlatformCompletion completion);
    // `agreePushNotification:handler:`: raises `didFinishedAgreedPush`
    // after the completion in every case.
    static void agreePushNotification(bool push, QMPlatformReplyHandler handler);
    // `checkAgreements:`: the token checked (and refreshed) first.
    static void checkAgreements(QMPlatformCompletion completion);
    // `getTermsUrls:`: the terms addresses of types "001" and "003" into
    // QMSupport.
    static void getTermsUrls(QMPlatformCompletion completion);
    // `openPushNotification:handler:`; needs no user record.
    static void openPushNotification(const std::string& pushIndex, QMPlatformReplyHandler handler);
    // `requestBanner:handler:`: nothing at all for an empty code.
    static void requestBanner(const std::string& locationCode, QMPlatformBannerHandler handler);
    // `sendBannerAction:banner:handler:`: nothing at all without a banner.
    static void sendBannerAction(int32_t stage, const QMBanner* banner, QMPlatformReplyHandler handler);
    // `initPurchase:handler:`.
    static void initPurchase(const std::string& marketProductKey, QMPlatformCodeHandler handler);
    // `verifyItem:`: the receipt and payment key of QMBilling.
    static void verifyItem(QMPlatformCompletion completion);
    // `logIAP:message:handler:`.
    static void logIAP(const std::string& returnCode, const std::string& returnMessage, QMPlatformCompletion completion);
    // `getAllProducts:handler:`: raises `didFinishedGetAllProducts:` with the
    // list's JSON text or "{}"; the handler hears only the failures.
    static void getAllProducts(const std::string& countryCode, QMPlatformTextHandler handler);

    // Where the login and link replies go in place of the sign-in flow's
    // outcome step (`QMManager::excuteLoginEvent`), which hears them while
    // none is set. Answers the previous one.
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
