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
        return PublisherRefusal(kCodeNotFound, "no such request");
    }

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
        const PublisherUser& user = users[userKey];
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

Service::Service(const LoopbackHttp::TlsIdentity& identity, std::string gameKey) : m_State(std::make_shared<State>())
{
    m_State->gameKey = std::move(gameKey);
    std::shared_ptr<State> state = m_State;
    m_Server = std::make_unique<LoopbackHttp::Server>(
        [state](const LoopbackHttp::Request& request, LoopbackHttp::Responder& responder) {
            responder.Send(200, {{"Content-Type", "application/json"}}, state->Serve(request));
        },
        &identity);
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->host = "127.0.0.1:" + std::to_string(m_Server->Port());
}

Service::~Service()
{
    m_Server.reset();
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

void Service::ClearOverrides()
{
    std::lock_guard<std::mutex> guard(m_State->lock);
    m_State->overrides.clear();
}
} // namespace LoopbackPublisher
