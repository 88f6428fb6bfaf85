// Writes the seed corpus of the publisher-replies target: the loopback
// publisher service's own replies to a sign-in's requests (configuration
// document, login, link, check-link, link status, token check, refresh,
// logout) and its refusals, each behind the byte of the request it answers.
#include "fuzz/publisher_replies/PublisherRepliesFuzz.h"
#include "Tools/LoopbackPublisherService/LoopbackPublisherService.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace
{
std::string SeedsMember(const std::string& reply, const char* key)
{
    rapidjson::Document document;
    document.Parse(reply.c_str());
    if (!document.IsObject() || !document.HasMember(key) || !document[key].IsString())
        return std::string();
    return document[key].GetString();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const LoopbackHttp::TlsIdentity identity = LoopbackHttp::MakeTlsIdentity("127.0.0.1", false);
    LoopbackPublisher::Service service(identity, "seed-game");
    int written = 0;
    auto serve = [&](PublisherFuzzRequest kind, const char* name, const char* method, const char* target, const std::string& token,
                     const std::string& body) {
        LoopbackHttp::Request request;
        request.method = method;
        request.target = target;
        if (!token.empty())
            request.headers.push_back({"x-user-token", token});
        request.body = body;
        const std::string reply = service.Serve(request);
        std::ofstream(folder + "/" + name, std::ios::binary) << static_cast<char>(kind) << reply;
        ++written;
        return reply;
    };
    serve(kPublisherFuzzConfigDocument, "config_document", "GET", "/config/info.json", "", "");
    const std::string login = serve(kPublisherFuzzLogin, "login", "POST", "/account/login", "",
                                    R"({"gameKey":"seed-game","idpKey":"1","idpUserID":"guest-1"})");
    const std::string access = SeedsMember(login, "accessToken");
    const std::string refresh = SeedsMember(login, "refreshToken");
    serve(kPublisherFuzzLogin, "login_unknown_game", "POST", "/account/login", "", R"({"gameKey":"other","idpKey":"1","idpUserID":"g"})");
    serve(kPublisherFuzzLinkAccount, "link", "POST", "/account/link", access,
          R"({"gameKey":"seed-game","idpKey":"3","idpUserID":"fb-1","idpEmail":"fb@example.com"})");
    serve(kPublisherFuzzLoginForLink, "link_for_login", "POST", "/account/link", access,
          R"({"gameKey":"seed-game","idpKey":"5","idpUserID":"g-1"})");
    serve(kPublisherFuzzCheckLinked, "checklink", "POST", "/account/checklink", access, R"({"idpKey":"3","idpUserID":"fb-1"})");
    serve(kPublisherFuzzLoginCheckLinked, "checklink_unknown", "POST", "/account/checklink", access, R"({"idpKey":"3","idpUserID":"x"})");
    serve(kPublisherFuzzLinkStatus, "link_status", "GET", "/account/link", access, "");
    serve(kPublisherFuzzCheckLinkFacebook, "link_status_facebook", "GET", "/account/link", access, "");
    serve(kPublisherFuzzCheckLinkGoogle, "link_status_google", "GET", "/account/link", access, "");
    serve(kPublisherFuzzCheckAccessToken, "check_token", "POST", "/auth/check", "",
          R"({"gameKey":"seed-game","accessToken":")" + access + "\"}");
    service.AdvanceClock(7200);
    serve(kPublisherFuzzCheckValid, "check_token_expired", "POST", "/auth/check", "",
          R"({"gameKey":"seed-game","accessToken":")" + access + "\"}");
    const std::string refreshed = serve(kPublisherFuzzRefresh, "refresh", "POST", "/auth/refresh", "",
                                        R"({"gameKey":"seed-game","refreshToken":")" + refresh + "\"}");
    serve(kPublisherFuzzRefresh, "refresh_retired", "POST", "/auth/refresh", "",
          R"({"gameKey":"seed-game","refreshToken":")" + refresh + "\"}");
    serve(kPublisherFuzzLogout, "logout", "GET", "/account/logout", SeedsMember(refreshed, "accessToken"), "");
    serve(kPublisherFuzzLogout, "logout_refused", "GET", "/account/logout", "retired", "");
    std::printf("%d seeds written to %s\n", written, folder.c_str());
    return 0;
}
