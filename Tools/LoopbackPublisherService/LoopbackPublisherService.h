#pragma once
// A loopback publisher platform for the SDK's tests: an HTTPS service on
// 127.0.0.1 (LoopbackHttp::Server with the test's TLS identity) that serves
// the configuration document "/config/info.json" and the platform's account
// and token requests with real state:
//
// - users found by provider identity ("idpKey", "idpUserID"; a guest
//   without a user id by its "deviceKey"), made on their first login, each
//   with a random platform user key and the identities linked to it;
// - access and refresh tokens drawn from mbed TLS's random generator; an
//   access token expires after its lifetime on the service's own clock,
//   which only the test moves (AdvanceClock); a refresh hands out a new
//   pair and retires the old refresh token; a logout retires the user's
//   tokens;
// - every request recorded as it arrived;
// - agreements to the terms and to (night-time) pushes by device, the
//   terms page addresses of types "001" to "003", opened pushes;
// - promotion banners by location and the actions reported on them;
// - a product catalogue by country, purchases started with a random
//   payment key, verified with a receipt or reported failed;
// - the web pages of the terms, the banners ("/banner/<id>") and the
//   customer centre ("/Service/CSCenter/menu.aspx"), as plain HTML;
// - social profiles behind tokens it issues, served at "/me" as the
//   social provider's profile host would;
// - the usage log service's records on its three base addresses.
//
// The configuration document names this service for all three service
// modes (alpha through its "/v1.0" prefix). Replies are JSON; a refusal is
// an object with a non-zero "code".
//
// Thread-safe: requests arrive on the server's connection threads.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Tools/LoopbackHttpServer/LoopbackHttpServer.h"

namespace LoopbackPublisher
{
// The codes of the service's refusals.
inline constexpr int kCodeBadRequest = 400;
inline constexpr int kCodeNotFound = 404;
inline constexpr int kCodeUnknownGame = 2001;
inline constexpr int kCodeTokenExpired = 1001;
inline constexpr int kCodeTokenInvalid = 1002;
inline constexpr int kCodeIdentityLinkedElsewhere = 3001;
inline constexpr int kCodeIdentityNotLinked = 3002;
inline constexpr int kCodeUnknownProduct = 4001;
inline constexpr int kCodeUnknownPayment = 4002;
inline constexpr int kCodeReceiptMissing = 4003;
inline constexpr int kCodeUnknownBanner = 5001;

// One request as it arrived.
struct RecordedRequest
{
    std::string method;
    std::string target;
    LoopbackHttp::HeaderList headers;
    std::string body;
    // The first value of a header (names without case), or null.
    const std::string* Header(const std::string& name) const;
};

// An identity at a provider, as the link status lists it.
struct Identity
{
    std::string provider;
    std::string userID;
    std::string email;
};

// A device's agreements.
struct Agreement
{
    bool allowNotice = true;
    bool allowNight = false;
};

// A banner action as reported.
struct BannerAction
{
    std::string bannerID;
    std::string stage;
    std::string userKey;
};

// A purchase from its start: "pending", then "verified" or "failed".
struct Payment
{
    std::string paymentKey;
    std::string userKey;
    std::string productKey;
    std::string state;
    std::string receipt;
    std::string returnCode;
    std::string returnMessage;
};

// A social provider's profile.
struct SocialProfile
{
    std::string id;
    std::string name;
    std::string email;
    std::string gender;
};

// A usage record as the log service received it: which of the three log
// base addresses it came to ("alpha", "beta" or "real"), its header fields
// and body, and the body's text members when it is a JSON object.
struct LogRecord
{
    std::string server;
    LoopbackHttp::HeaderList headers;
    std::string body;
    std::map<std::string, std::string> members;
    bool isObject = false;
};

class Service
{
public:
    // Serves the game `gameKey` (requests naming another game are refused).
    Service(const LoopbackHttp::TlsIdentity& identity, std::string gameKey);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    bool IsRunning() const;
    // "127.0.0.1:<port>": the configuration host.
    std::string Host() const;
    // "https://127.0.0.1:<port>".
    std::string BaseUrl() const;

    // ---- The clock, in seconds; it starts at 0.
    void AdvanceClock(int64_t seconds);
    int64_t Now() const;
    // The access token lifetime (3600 seconds unless set).
    void SetAccessTokenLifetime(int64_t seconds);

    // ---- What happened.
    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();
    size_t UserCount() const;
    // The platform user key of an identity ("" when unknown).
    std::string UserKeyOf(const std::string& provider, const std::string& userID) const;
    // Whether the token is a live access token now.
    bool AccessTokenValid(const std::string& token) const;
    // Every token value the service has handed out.
    std::vector<std::string> IssuedTokens() const;
    // The service's replies so far, in order (for fuzz seeds).
    std::vector<std::string> Replies() const;

    // ---- Terms, pushes, banners, purchases, profiles.
    // The agreements a device sent (none: the defaults).
    Agreement AgreementOf(const std::string& deviceKey) const;
    bool HasAgreement(const std::string& deviceKey) const;
    // The terms page address of a type, in a language.
    std::string TermsUrl(const std::string& type, const std::string& language) const;
    std::vector<std::string> OpenedPushes() const;
    // A banner at a location: its id and its other members (text values).
    void AddBanner(const std::string& location, const std::string& bannerID, const std::map<std::string, std::string>& members);
    std::vector<BannerAction> BannerActions() const;
    // A product on sale in a country; its list entry carries the key, the
    // name and the price.
    void AddProduct(const std::string& countryCode, const std::string& marketProductKey, const std::string& name, const std::string& price);
    std::vector<Payment> Payments() const;
    // A fresh token standing for the profile at the social provider.
    std::string IssueSocialToken(const SocialProfile& profile);

    // Answers a request in process, exactly as over the network (recorded
    // the same way): the fuzz seeds' writer.
    std::string Serve(const LoopbackHttp::Request& request);

    // ---- Test-only replies: answer this method and path with `body`
    // instead (status 200) until cleared.
    void OverrideReply(const std::string& method, const std::string& path, const std::string& body);
    void ClearOverrides();

    // ---- The usage log service: "/api/log.aspx" under three base
    // addresses, alpha plain HTTP on a port of its own ("http://127.0.0.1:
    // <port>"), beta and real over this service's HTTPS ("<BaseUrl>/log/beta"
    // and "<BaseUrl>/log/real"). Each "POST" is recorded and answered
    // {"code":0} ({"code":400} for a body that is not a JSON object).
    std::string LogAlphaBaseUrl() const;
    std::string LogBetaBaseUrl() const;
    std::string LogRealBaseUrl() const;
    std::vector<LogRecord> LogRecords() const;
    void ClearLogRecords();

    struct State;

private:
    std::shared_ptr<State> m_State;
    std::unique_ptr<LoopbackHttp::Server> m_Server;
    std::unique_ptr<LoopbackHttp::Server> m_LogAlphaServer;
};
} // namespace LoopbackPublisher
