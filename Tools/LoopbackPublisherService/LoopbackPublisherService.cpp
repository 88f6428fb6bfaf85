#include "Tools/LoopbackPublisherService/LoopbackPublisherService.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <optional>
#include <utility>

namespace LoopbackPublisher
{
namespace
{
struct PublisherUser
{
    std::string userKey;
    std::vector<Identity> identities;
    bool allowNotice = true;
    bool allowNight = false;
};

struct PublisherBanner
{
    std::string id;
    std::map<std::string, std::string> members;
};

struct PublisherProduct
{
    std::string key;
    std::string name;
    std::string price;
};

struct PublisherAccess
{
    std::string userKey;
    int64_t expiresAt = 0;
};

bool PublisherSameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A request body member as text ("" when missing or not a text).
std::string PublisherMember(const rapidjson::Document& body, const char* key)
{
    if (!body.IsObject())
        return std::string();
    auto member = body.FindMember(key);
    if (member == body.MemberEnd() || !member->value.IsString())
        return std::string();
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// Writes a flat object; numbers where the value is a whole number marked so.
class PublisherReply
{
public:
    PublisherReply() : m_Writer(m_Buffer) { m_Writer.StartObject(); }
    PublisherReply& Int(const char* key, int64_t value)
    {
        m_Writer.Key(key);
        m_Writer.Int64(value);
        return *this;
    }
    PublisherReply& Text(const char* key, const std::string& value)
    {
        m_Writer.Key(key);
        m_Writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
        return *this;
    }
    std::string Finish()
    {
        m_Writer.EndObject();
        return m_Buffer.GetString();
    }

private:
    rapidjson::StringBuffer m_Buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_Writer;
};

// A query parameter's value as it stands ("" when missing).
std::string PublisherQuery(const std::string& target, const std::string& name)
{
    const size_t question = target.find('?');
    if (question == std::string::npos)
        return std::string();
    size_t at = question + 1;
    while (at <= target.size())
    {
        size_t end = target.find('&', at);
        if (end == std::string::npos)
            end = target.size();
        const std::string pair = target.substr(at, end - at);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.compare(0, equals, name) == 0)
            return pair.substr(equals + 1);
        at = end + 1;
    }
    return std::string();
}

// A JSON text value written into a writer.
void PublisherWriteText(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string PublisherRefusal(int code, const char* message)
{
    return PublisherReply().Int("code", code).Text("message", message).Finish();
}
} // namespace

const std::string* RecordedRequest::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (PublisherSameText(key, name))
            return &value;
    return nullptr;
}

struct Service::State
{
    mutable std::mutex lock;
    std::string gameKey;
    std::string host;
    int64_t now = 0;
    int64_t accessLifetime = 3600;
    std::vector<RecordedRequest> requests;
    std::vector<std::string> replies;
    std::vector<std::string> issued;
    std::map<std::string, PublisherUser> users;          // by user key
    std::map<std::string, std::string> userByIdentity;   // "provider\nuserID" -> user key
    std::map<std::string, PublisherAccess> accessTokens;
    std::map<std::string, std::string> refreshTokens;    // token -> user key
    std::map<std::string, std::string> overrides;        // "METHOD path" -> body
    std::map<std::string, Agreement> agreements;         // by device key
    std::map<std::string, std::string> lastDeviceOf;     // user key -> device key of its last login
    std::vector<std::string> openedPushes;
    std::map<std::string, std::vector<PublisherBanner>> banners;  // by location
    std::vector<BannerAction> bannerActions;
    std::map<std::string, std::vector<PublisherProduct>> products;  // by country
    std::vector<Payment> payments;
    std::map<std::string, SocialProfile> socialProfiles;  // by token
    std::vector<LogRecord> logRecords;
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    bool seeded = false;

    State()
    {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        static const char personal[] = "loopback-publisher";
        seeded = mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, reinterpret_cast<const unsigned char*>(personal),
                                       sizeof(personal) - 1) == 0;
    }
    ~State()
    {
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }

    // Random bytes from the generator as lower-case hex; "" when it failed.
    std::string Random(size_t bytes)
    {
        std::vector<unsigned char> raw(bytes);
        if (!seeded || mbedtls_ctr_drbg_random(&drbg, raw.data(), raw.size()) != 0)
            return std::string();
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned char b : raw)
        {
            text += digits[b >> 4];
            text += digits[b & 15];
        }
        return text;
    }

    static std::string IdentityKey(const std::string& provider, const std::string& userID) { return provider + "\n" + userID; }

    // Issues a fresh pair for the user; false when the generator failed.
    bool IssuePair(const std::string& userKey, std::string& access, std::string& refresh)
    {
        access = Random(24);
        refresh = Random(24);
        if (access.empty() || refresh.empty())
            return false;
        accessTokens[access] = {userKey, now + accessLifetime};
        refreshTokens[refresh] = userKey;
        issued.push_back(access);
        issued.push_back(refresh);
        return true;
    }

    // The user of a live access token, or the refusal code.
    std::optional<std::string> UserOfToken(const std::string* token, int& refusal) const
    {
        if (token == nullptr || token->empty())
        {
            refusal = kCodeTokenInvalid;
            return std::nullopt;
        }
        auto found = accessTokens.find(*token);
        if (found == accessTokens.end())
        {
            refusal = kCodeTokenInvalid;
            return std::nullopt;
        }
        if (now >= found->second.expiresAt)
        {
            refusal = kCodeTokenExpired;
            return std::nullopt;
        }
        return found->second.userKey;
    }

    void RetireTokensOf(const std::string& userKey)
    {
        for (auto it = accessTokens.begin(); it != accessTokens.end();)
            it = it->second.userKey == userKey ? accessTokens.erase(it) : std::next(it);
        for (auto it = refreshTokens.begin(); it != refreshTokens.end();)
            it = it->second == userKey ? refreshTokens.erase(it) : std::next(it);
    }

    std::string ConfigDocument() const
    {
        const size_t colon = host.rfind(':');
        const std::string ip = host.substr(0, colon);
        const std::string port = host.substr(colon + 1);
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        writer.Key("ServerInfo");
        writer.StartArray();
        auto entry = [&](const char* type, const std::string& entryIp) {
            writer.StartObject();
            writer.Key("type");
            writer.String(type);
            writer.Key("ip");
            writer.String(entryIp.c_str());
            writer.Key("port");
            writer.String(port.c_str());
            writer.EndObject();
        };
        // Alpha's URL carries no port of its own: its "ip" holds both.
        entry("alpha", host);
        entry("beta", ip);
        entry("real", ip);
        writer.EndArray();
        writer.EndObject();
        return buffer.GetString();
    }

    std::string Serve(const LoopbackHttp::Request& request)
    {
        std::lock_guard<std::mutex> guard(lock);
        requests.push_back({request.method, request.target, request.headers, request.body});
        std::string reply = Handle(request);
        replies.push_back(reply);
        return reply;
    }

    std::string Handle(const LoopbackHttp::Request& request)
    {
        std::string path = request.target.substr(0, request.target.find('?'));
        const std::string alphaPrefix = "/v1.0";
        if (path.compare(0, alphaPrefix.size(), alphaPrefix) == 0)
            path = path.substr(alphaPrefix.size());
        auto overridden = overrides.find(request.method + " " + path);
        if (overridden != overrides.end())
            return overridden->second;

        rapidjson::Document body;
        body.Parse(request.body.c_str(), request.body.size());
        const std::string* token = request.Header("x-user-token");

        if (request.method == "GET" && path == "/config/info.json")
            return ConfigDocument();
        if (request.method == "POST" && path == "/account/login")
            return Login(body);
        if (request.method == "GET" && path == "/account/logout")
            return Logout(token);
        if (request.method == "POST" && path == "/account/link")
            return Link(body, token);
        if (request.method == "POST" && path == "/account/checklink")
            return CheckLink(body, token);
        if (request.method == "GET" && path == "/account/link")
            return LinkStatus(token);
        if (request.method == "POST" && path == "/auth/check")
            return CheckToken(body);
        if (request.method == "POST" && path == "/auth/refresh")
            return Refresh(body);
        if (request.method == "POST" && path == "/terms/agree")
            return AgreeTerms(body);
        if (request.method == "GET" && path == "/terms/agree")
            return CheckAgreements(token);
        if (request.method == "GET" && path == "/terms/url")
            return TermsUrls(request.target);
        if (request.method == "POST" && path == "/data/push/openPush.aspx")
            return OpenPush(body);
        if (request.method == "POST" && path == "/Promotion/Info.aspx")
            return BannerList(body);
        if (request.method == "POST" && path == "/Promotion/Action.aspx")
            return BannerActionReport(body);
        if (request.method == "POST" && path == "/purchase/init")
            return PurchaseInit(body, token);
        if (request.method == "POST" && path == "/purchase/verify")
            return PurchaseVerify(body, token);
        if (request.method == "POST" && path == "/purchase/logfail")
            return PurchaseFailed(body, token);
        if (request.method == "GET" && path == "/product/list")
            return ProductList(request.target, token);
        if (request.method == "GET" && path == "/me")
            return Profile(request.target);
        if (request.method == "POST" && (path == "/log/beta/api/log.aspx" || path == "/log/real/api/log.aspx"))
            return UsageLog(path.substr(5, 4), request);
        // The web pages the SDK's screens show: terms pages, banner pages
        // and the customer centre.
        if (request.method == "GET" && (path.rfind("/terms/", 0) == 0 || path.rfind("/banner/", 0) == 0 || path == "/Service/CSCenter/menu.aspx"))
            return "<html><body>" + path + "</body></html>";
        return PublisherRefusal(kCodeNotFound, "no such request");
    }

    // The alpha log server's requests (its own listener).
    std::string ServeAlphaLog(const LoopbackHttp::Request& request)
    {
        std::lock_guard<std::mutex> guard(lock);
        requests.push_back({request.method, request.target, request.headers, request.body});
        const std::string path = request.target.substr(0, request.target.find('?'));
        std::string reply = request.method == "POST" && path == "/api/log.aspx" ? UsageLog("alpha", request)
                                                                               : PublisherRefusal(kCodeNotFound, "no such request");
        replies.push_back(reply);
        return reply;
    }
    std::string UsageLog(const std::string& server, const LoopbackHttp::Request& request);
    std::string AgreeTerms(const rapidjson::Document& body);
    std::string CheckAgreements(const std::string* token);
    std::string TermsUrl(const std::string& type, const std::string& language) const;
    std::string TermsUrls(const std::string& target);
    std::string OpenPush(const rapidjson::Document& body);
    std::string BannerList(const rapidjson::Document& body);
    std::string BannerActionReport(const rapidjson::Document& body);
    std::string PurchaseInit(const rapidjson::Document& body, const std::string* token);
    Payment* PendingPayment(const std::string& paymentKey, const std::string& userKey);
    std::string PurchaseVerify(const rapidjson::Document& body, const std::string* token);
    std::string PurchaseFailed(const rapidjson::Document& body, const std::string* token);
    std::string ProductList(const std::string& target, const std::string* token);
    std::string Profile(const std::string& target);

    std::string Login(const rapidjson::Document& body)
    {
        if (PublisherMember(body, "gameKey") != gameKey)
            return PublisherRefusal(kCodeUnknownGame, "unknown game");
        const std::string provider = PublisherMember(body, "idpKey");
        std::string userID = PublisherMember(body, "idpUserID");
        // A guest is known by its device.
        if (provider == "1" && userID.empty())
            userID = PublisherMember(body, "deviceKey");
        if (provider.empty() || userID.empty())
            return PublisherRefusal(kCodeBadRequest, "identity missing");
        const std::string identity = IdentityKey(provider, userID);
        auto known = userByIdentity.find(identity);
        std::string userKey;
        if (known != userByIdentity.end())
        {
            userKey = known->second;
        }
        else
        {
            userKey = Random(16);
            if (userKey.empty())
                return PublisherRefusal(kCodeBadRequest, "no random source");
            users[userKey] = {userKey, {{provider, userID, PublisherMember(body, "idpEmail")}}};
            userByIdentity[identity] = userKey;
        }
        std::string access;
        std::string refresh;
        if (!IssuePair(userKey, access, refresh))
            return PublisherRefusal(kCodeBadRequest, "no random source");
        PublisherUser& user = users[userKey];
        // The agreements follow the device the user signs in on.
        const std::string deviceKey = PublisherMember(body, "deviceKey");
        lastDeviceOf[userKey] = deviceKey;
        auto agreed = agreements.find(deviceKey);
        if (!deviceKey.empty() && agreed != agreements.end())
        {
            user.allowNotice = agreed->second.allowNotice;
            user.allowNight = agreed->second.allowNight;
        }
        return PublisherReply()
            .Int("code", 0)
            .Text("userKey", userKey)
            .Text("accessToken", access)
            .Text("refreshToken", refresh)
            .Int("allowNotice", user.allowNotice ? 1 : 0)
            .Int("allowNight", user.allowNight ? 1 : 0)
            .Finish();
    }

    std::string Logout(const std::string* token)
    {
        int refusal = 0;
        std::optional<std::string> userKey = UserOfToken(token, refusal);
        if (!userKey)
            return PublisherRefusal(refusal, "token refused");
        RetireTokensOf(*userKey);
        return PublisherReply().Int("code", 0).Finish();
    }

    std::string Link(const rapidjson::Document& body, const std::string* token)
    {
        int refusal = 0;
        std::optional<std::string> userKey = UserOfToken(token, refusal);
        if (!userKey)
            return PublisherRefusal(refusal, "token refused");
        if (PublisherMember(body, "gameKey") != gameKey)
            return PublisherRefusal(kCodeUnknownGame, "unknown game");
        const std::string provider = PublisherMember(body, "idpKey");
        const std::string userID = PublisherMember(body, "idpUserID");
        if (provider.empty() || userID.empty())
            return PublisherRefusal(kCodeBadRequest, "identity missing");
        const std::string identity = IdentityKey(provider, userID);
        auto known = userByIdentity.find(identity);
        if (known != userByIdentity.end() && known->second != *userKey)
            return PublisherRefusal(kCodeIdentityLinkedElsewhere, "identity linked to another user");
        PublisherUser& user = users[*userKey];
        if (known == userByIdentity.end())
        {
            user.identities.push_back({provider, userID, PublisherMember(body, "idpEmail")});
            userByIdentity[identity] = *userKey;
        }
        return PublisherReply()
            .Int("code", 0)
            .Text("userKey", *userKey)
            .Int("allowNotice", user.allowNotice ? 1 : 0)
            .Int("allowNight", user.allowNight ? 1 : 0)
            .Finish();
    }

    std::string CheckLink(const rapidjson::Document& body, const std::string* token)
    {
        int refusal = 0;
        if (!UserOfToken(token, refusal))
            return PublisherRefusal(refusal, "token refused");
        auto known = userByIdentity.find(IdentityKey(PublisherMember(body, "idpKey"), PublisherMember(body, "idpUserID")));
        if (known == userByIdentity.end())
            return PublisherRefusal(kCodeIdentityNotLinked, "identity not linked");
        return PublisherReply().Int("code", 0).Text("userKey", known->second).Finish();
    }

    std::string LinkStatus(const std::string* token)
    {
        int refusal = 0;
        std::optional<std::string> userKey = UserOfToken(token, refusal);
        if (!userKey)
            return PublisherRefusal(refusal, "token refused");
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartArray();
        for (const Identity& identity : users[*userKey].identities)
        {
            writer.StartObject();
            writer.Key("idpKey");
            writer.String(identity.provider.c_str());
            writer.Key("idpUserID");
            writer.String(identity.userID.c_str());
            writer.Key("idpUserEmail");
            writer.String(identity.email.c_str());
            writer.EndObject();
        }
        writer.EndArray();
        return buffer.GetString();
    }

    std::string CheckToken(const rapidjson::Document& body)
    {
        if (PublisherMember(body, "gameKey") != gameKey)
            return PublisherRefusal(kCodeUnknownGame, "unknown game");
        const std::string token = PublisherMember(body, "accessToken");
        int refusal = 0;
        if (!UserOfToken(&token, refusal))
            return PublisherRefusal(refusal, "token refused");
        return PublisherReply().Int("code", 0).Finish();
    }

    std::string Refresh(const rapidjson::Document& body)
    {
        if (PublisherMember(body, "gameKey") != gameKey)
            return PublisherRefusal(kCodeUnknownGame, "unknown game");
        auto found = refreshTokens.find(PublisherMember(body, "refreshToken"));
        if (found == refreshTokens.end())
            return PublisherRefusal(kCodeTokenInvalid, "refresh token refused");
        const std::string userKey = found->second;
        refreshTokens.erase(found);
        std::string access;
        std::string refresh;
        if (!IssuePair(userKey, access, refresh))
            return PublisherRefusal(kCodeBadRequest, "no random source");
        return PublisherReply().Int("code", 0).Text("accessToken", access).Text("refreshToken", refresh).Finish();
    }
};

// ---- Terms, pushes, banners, purchases, profiles.

std::string Service::State::AgreeTerms(const rapidjson::Document& body)
{
    if (PublisherMember(body, "gameKey") != gameKey)
        return PublisherRefusal(kCodeUnknownGame, "unknown game");
    const std::string deviceKey = PublisherMember(body, "deviceKey");
    const std::string night = PublisherMember(body, "allowNight");
    const std::string notice = PublisherMember(body, "allowNotice");
    // The flags are the texts "true" and "false".
    if (deviceKey.empty() || (night != "true" && night != "false") || (notice != "true" && notice != "false"))
        return PublisherRefusal(kCodeBadRequest, "agreement incomplete");
    Agreement& agreement = agreements[deviceKey];
    agreement.allowNight = night == "true";
    agreement.allowNotice = notice == "true";
    for (auto& [userKey, device] : lastDeviceOf)
        if (device == deviceKey)
        {
            users[userKey].allowNotice = agreement.allowNotice;
            users[userKey].allowNight = agreement.allowNight;
        }
    return PublisherReply().Int("code", 0).Finish();
}

std::string Service::State::CheckAgreements(const std::string* token)
{
    int refusal = 0;
    std::optional<std::string> userKey = UserOfToken(token, refusal);
    if (!userKey)
        return PublisherRefusal(refusal, "token refused");
    const PublisherUser& user = users[*userKey];
    return PublisherReply().Int("code", 0).Int("allowNotice", user.allowNotice ? 1 : 0).Int("allowNight", user.allowNight ? 1 : 0).Finish();
}

std::string Service::State::TermsUrl(const std::string& type, const std::string& language) const
{
    return "https://" + host + "/terms/" + type + "?language=" + language;
}

std::string Service::State::TermsUrls(const std::string& target)
{
    if (PublisherQuery(target, "gamekey") != gameKey)
        return PublisherRefusal(kCodeUnknownGame, "unknown game");
    const std::string language = PublisherQuery(target, "language");
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const char* type : {"001", "002", "003"})
    {
        writer.StartObject();
        PublisherWriteText(writer, "agreeType", type);
        PublisherWriteText(writer, "url", TermsUrl(type, language));
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

std::string Service::State::OpenPush(const rapidjson::Document& body)
{
    const std::string index = PublisherMember(body, "pPushIdx");
    if (index.empty())
        return PublisherRefusal(kCodeBadRequest, "push index missing");
    openedPushes.push_back(index);
    return PublisherReply().Int("code", 0).Finish();
}

std::string Service::State::BannerList(const rapidjson::Document& body)
{
    if (PublisherMember(body, "pGameIdx") != gameKey)
        return PublisherRefusal(kCodeUnknownGame, "unknown game");
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const PublisherBanner& banner : banners[PublisherMember(body, "pCode")])
    {
        writer.StartObject();
        PublisherWriteText(writer, "cPMIdx", banner.id);
        for (const auto& [key, value] : banner.members)
            PublisherWriteText(writer, key.c_str(), value);
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

std::string Service::State::BannerActionReport(const rapidjson::Document& body)
{
    if (PublisherMember(body, "pGameIdx") != gameKey)
        return PublisherRefusal(kCodeUnknownGame, "unknown game");
    const std::string id = PublisherMember(body, "pPMIdx");
    bool known = false;
    for (const auto& [location, list] : banners)
        for (const PublisherBanner& banner : list)
            known = known || banner.id == id;
    if (!known)
        return PublisherRefusal(kCodeUnknownBanner, "unknown banner");
    bannerActions.push_back({id, PublisherMember(body, "pStage"), PublisherMember(body, "pUserKey")});
    return PublisherReply().Int("code", 0).Finish();
}

std::string Service::State::PurchaseInit(const rapidjson::Document& body, const std::string* token)
{
    int refusal = 0;
    std::optional<std::string> userKey = UserOfToken(token, refusal);
    if (!userKey)
        return PublisherRefusal(refusal, "token refused");
    const std::string productKey = PublisherMember(body, "marketProductKey");
    bool known = false;
    for (const auto& [country, list] : products)
        for (const PublisherProduct& product : list)
            known = known || product.key == productKey;
    if (!known)
        return PublisherRefusal(kCodeUnknownProduct, "unknown product");
    const std::string paymentKey = Random(16);
    if (paymentKey.empty())
        return PublisherRefusal(kCodeBadRequest, "no random source");
    payments.push_back({paymentKey, *userKey, productKey, "pending", "", "", ""});
    return PublisherReply().Int("code", 0).Text("paymentKey", paymentKey).Finish();
}

Payment* Service::State::PendingPayment(const std::string& paymentKey, const std::string& userKey)
{
    for (Payment& payment : payments)
        if (!paymentKey.empty() && payment.paymentKey == paymentKey && payment.userKey == userKey && payment.state == "pending")
            return &payment;
    return nullptr;
}

std::string Service::State::PurchaseVerify(const rapidjson::Document& body, const std::string* token)
{
    int refusal = 0;
    std::optional<std::string> userKey = UserOfToken(token, refusal);
    if (!userKey)
        return PublisherRefusal(refusal, "token refused");
    Payment* payment = PendingPayment(PublisherMember(body, "paymentKey"), *userKey);
    if (payment == nullptr)
        return PublisherRefusal(kCodeUnknownPayment, "unknown payment");
    const std::string receipt = PublisherMember(body, "receiptData");
    if (receipt.empty())
        return PublisherRefusal(kCodeReceiptMissing, "receipt missing");
    payment->state = "verified";
    payment->receipt = receipt;
    return PublisherReply().Int("code", 0).Finish();
}

std::string Service::State::PurchaseFailed(const rapidjson::Document& body, const std::string* token)
{
    int refusal = 0;
    std::optional<std::string> userKey = UserOfToken(token, refusal);
    if (!userKey)
        return PublisherRefusal(refusal, "token refused");
    Payment* payment = PendingPayment(PublisherMember(body, "paymentKey"), *userKey);
    if (payment == nullptr)
        return PublisherRefusal(kCodeUnknownPayment, "unknown payment");
    payment->state = "failed";
    payment->returnCode = PublisherMember(body, "returnCode");
    payment->returnMessage = PublisherMember(body, "returnMessage");
    return PublisherReply().Int("code", 0).Finish();
}

std::string Service::State::ProductList(const std::string& target, const std::string* token)
{
    int refusal = 0;
    if (!UserOfToken(token, refusal))
        return PublisherRefusal(refusal, "token refused");
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("code");
    writer.Int(0);
    writer.Key("list");
    writer.StartArray();
    for (const PublisherProduct& product : products[PublisherQuery(target, "CountryCode")])
    {
        writer.StartObject();
        PublisherWriteText(writer, "marketProductKey", product.key);
        PublisherWriteText(writer, "productName", product.name);
        PublisherWriteText(writer, "price", product.price);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

std::string Service::State::Profile(const std::string& target)
{
    auto found = socialProfiles.find(PublisherQuery(target, "access_token"));
    if (found == socialProfiles.end())
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        writer.Key("error");
        writer.StartObject();
        PublisherWriteText(writer, "message", "Invalid OAuth access token.");
        writer.Key("code");
        writer.Int(190);
        writer.EndObject();
        writer.EndObject();
        return buffer.GetString();
    }
    PublisherReply reply;
    const SocialProfile& profile = found->second;
    reply.Text("id", profile.id);
    if (!profile.name.empty())
        reply.Text("name", profile.name);
    if (!profile.email.empty())
        reply.Text("email", profile.email);
    if (!profile.gender.empty())
        reply.Text("gender", profile.gender);
    return reply.Finish();
}

std::string Service::State::UsageLog(const std::string& server, const LoopbackHttp::Request& request)
{
    LogRecord record;
    record.server = server;
    record.headers = request.headers;
    record.body = request.body;
    rapidjson::Document body;
    body.Parse(request.body.c_str(), request.body.size());
    record.isObject = !body.HasParseError() && body.IsObject();
    if (record.isObject)
        for (auto member = body.MemberBegin(); member != body.MemberEnd(); ++member)
            if (member->value.IsString())
                record.members[member->name.GetString()] = member->value.GetString();
    const bool isObject = record.isObject;
    logRecords.push_back(std::move(record));
    if (!isObject)
        return PublisherRefusal(kCodeBadRequest, "log record is not an object");
    return PublisherReply().Int("code", 0).Finish();
}

Service::Service(const LoopbackHttp::TlsIdentity& identity, std::string gameKey) : m_State(std::make_shared<State>())
{
    m_State->gameKey = std::move(gameKey);
    std::shared_ptr<State> state = m_State;
    m_Server = std::make_unique<LoopbackHttp::Server>(
        [state](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
            responder.Send(200, {{"Content-Type", "application/json"}}, state->Serve(request));
        },
        &identity);
    m_LogAlphaServer = std::make_unique<LoopbackHttp::Server>(
        [state](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
            responder.Send(200, {{"Content-Type", "application/json"}}, state->ServeAlphaLog(request));
        });
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->host = "127.0.0.1:" + std::to_string(m_Server->Port());
}

Service::~Service()
{
    m_Server.reset();
    m_LogAlphaServer.reset();
}

std::string Service::Serve(const LoopbackHttp::Request& request)
{
    return m_State->Serve(request);
}

bool Service::IsRunning() const
{
    return m_Server && m_Server->IsRunning();
}

std::string Service::Host() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->host;
}

std::string Service::BaseUrl() const
{
    return "https://" + Host();
}

void Service::AdvanceClock(int64_t seconds)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->now += seconds;
}

int64_t Service::Now() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->now;
}

void Service::SetAccessTokenLifetime(int64_t seconds)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->accessLifetime = seconds;
}

std::vector<RecordedRequest> Service::Requests() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->requests;
}

void Service::ClearRequests()
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->requests.clear();
}

size_t Service::UserCount() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->users.size();
}

std::string Service::UserKeyOf(const std::string& provider, const std::string& userID) const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    auto found = m_State->userByIdentity.find(State::IdentityKey(provider, userID));
    return found != m_State->userByIdentity.end() ? found->second : std::string();
}

bool Service::AccessTokenValid(const std::string& token) const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    int refusal = 0;
    return m_State->UserOfToken(&token, refusal).has_value();
}

std::vector<std::string> Service::IssuedTokens() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->issued;
}

std::vector<std::string> Service::Replies() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->replies;
}

void Service::OverrideReply(const std::string& method, const std::string& path, const std::string& body)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->overrides[method + " " + path] = body;
}

Agreement Service::AgreementOf(const std::string& deviceKey) const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    auto found = m_State->agreements.find(deviceKey);
    return found != m_State->agreements.end() ? found->second : Agreement();
}

bool Service::HasAgreement(const std::string& deviceKey) const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->agreements.count(deviceKey) != 0;
}

std::string Service::TermsUrl(const std::string& type, const std::string& language) const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->TermsUrl(type, language);
}

std::vector<std::string> Service::OpenedPushes() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->openedPushes;
}

void Service::AddBanner(const std::string& location, const std::string& bannerID, const std::map<std::string, std::string>& members)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->banners[location].push_back({bannerID, members});
}

std::vector<BannerAction> Service::BannerActions() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->bannerActions;
}

void Service::AddProduct(const std::string& countryCode, const std::string& marketProductKey, const std::string& name, const std::string& price)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->products[countryCode].push_back({marketProductKey, name, price});
}

std::vector<Payment> Service::Payments() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->payments;
}

std::string Service::IssueSocialToken(const SocialProfile& profile)
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    const std::string token = m_State->Random(24);
    if (token.empty())
        return token;
    m_State->socialProfiles[token] = profile;
    m_State->issued.push_back(token);
    return token;
}

void Service::ClearOverrides()
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->overrides.clear();
}
std::string Service::LogAlphaBaseUrl() const
{
    return m_LogAlphaServer && m_LogAlphaServer->IsRunning() ? m_LogAlphaServer->Url("") : std::string();
}

std::string Service::LogBetaBaseUrl() const
{
    return BaseUrl() + "/log/beta";
}

std::string Service::LogRealBaseUrl() const
{
    return BaseUrl() + "/log/real";
}

std::vector<LogRecord> Service::LogRecords() const
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->logRecords;
}

void Service::ClearLogRecords()
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->logRecords.clear();
}
} // namespace LoopbackPublisher
