// Writes the seed corpus of the publisher-replies target: the loopback
// publisher service's own replies to a sign-in's requests (configuration
// document, login, link, check-link, link status, token check, refresh,
// logout; terms, push, promotion and purchase requests; the social
// profile) and its refusals, each behind the byte of the request it
// answers.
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
    const std::string live = SeedsMember(refreshed, "accessToken");
    serve(kPublisherFuzzAgreeTerms, "agree_terms", "POST", "/terms/agree", "",
          R"({"gameKey":"seed-game","deviceKey":"device-1","allowNight":"true","allowNotice":"true"})");
    serve(kPublisherFuzzAgreePush, "agree_push_refused", "POST", "/terms/agree", "", R"({"gameKey":"seed-game","allowNight":"yes"})");
    serve(kPublisherFuzzCheckAgreements, "check_agreements", "GET", "/terms/agree", live, "");
    serve(kPublisherFuzzTermsUrls, "terms_urls", "GET", "/terms/url?gamekey=seed-game&language=ko-kr", "", "");
    serve(kPublisherFuzzTermsUrls, "terms_urls_unknown_game", "GET", "/terms/url?gamekey=other&language=en", "", "");
    serve(kPublisherFuzzOpenPush, "open_push", "POST", "/data/push/openPush.aspx?", "", R"({"pPushIdx":"9"})");
    service.AddBanner("lobby", "b-1", {{"cType", "1"}, {"cDirection", "V"}, {"cLocation", "T"}, {"cShowSec", "3.5"}, {"cOneday", "1"}});
    serve(kPublisherFuzzRequestBanner, "banner_list", "POST", "/Promotion/Info.aspx?", "", R"({"pGameIdx":"seed-game","pCode":"lobby"})");
    service.AddBanner("shop", "b-2", {{"cType", "4"}, {"cDirection", "V"}, {"cLocation", "F"}, {"cLinkType", "1"}, {"cLinkUrl", "shop/ gold"}});
    service.AddBanner("shop", "b-3", {{"cType", "2"}, {"cDirection", "H"}, {"cLocation", "C"}, {"cAccessUrl", "https://pages.invalid/ b-3"}});
    service.AddBanner("shop", "b-4", {{"cType", "2"}, {"cDirection", "V"}, {"cLocation", "C"}, {"cOneday", "0"}});
    serve(kPublisherFuzzRequestBanner, "banner_list_kinds", "POST", "/Promotion/Info.aspx?", "", R"({"pGameIdx":"seed-game","pCode":"shop"})");
    serve(kPublisherFuzzBannerAction, "banner_action", "POST", "/Promotion/Action.aspx?", "",
          R"({"pGameIdx":"seed-game","pPMIdx":"b-1","pStage":"1"})");
    serve(kPublisherFuzzBannerAction, "banner_action_unknown", "POST", "/Promotion/Action.aspx?", "",
          R"({"pGameIdx":"seed-game","pPMIdx":"b-9","pStage":"1"})");
    service.AddProduct("KR", "fuzz.product", "Gems", "1.99");
    service.AddProduct("KR", "fuzz.chest", "Chest", "7.99");
    const std::string init = serve(kPublisherFuzzInitPurchase, "purchase_init", "POST", "/purchase/init", live,
                                   R"({"marketProductKey":"fuzz.product"})");
    serve(kPublisherFuzzInitPurchase, "purchase_init_unknown", "POST", "/purchase/init", live, R"({"marketProductKey":"none"})");
    serve(kPublisherFuzzVerifyItem, "purchase_verify", "POST", "/purchase/verify", live,
          R"({"receiptData":"r","paymentKey":")" + SeedsMember(init, "paymentKey") + "\"}");
    serve(kPublisherFuzzVerifyItem, "purchase_verify_refused", "POST", "/purchase/verify", live, R"({"paymentKey":"none"})");
    const std::string second = serve(kPublisherFuzzInitPurchase, "purchase_init_second", "POST", "/purchase/init", live,
                                     R"({"marketProductKey":"fuzz.chest"})");
    serve(kPublisherFuzzLogPurchaseFailure, "purchase_logfail", "POST", "/purchase/logfail", live,
          R"({"paymentKey":")" + SeedsMember(second, "paymentKey") + R"(","returnCode":"2","returnMessage":"cancelled"})");
    serve(kPublisherFuzzProductList, "product_list", "GET", "/product/list?CountryCode=KR", live, "");
    serve(kPublisherFuzzProductList, "product_list_empty", "GET", "/product/list?CountryCode=JP", live, "");
    const std::string social = service.IssueSocialToken({"fb-1", "Seed", "seed@example.com", "female"});
    serve(kPublisherFuzzProfile, "profile", "GET", ("/me?fields=name,email&access_token=" + social).c_str(), "", "");
    serve(kPublisherFuzzProfile, "profile_refused", "GET", "/me?fields=name&access_token=unknown", "", "");
    serve(kPublisherFuzzLogout, "logout", "GET", "/account/logout", live, "");
    serve(kPublisherFuzzLogout, "logout_refused", "GET", "/account/logout", "retired", "");
    std::printf("%d seeds written to %s\n", written, folder.c_str());
    return 0;
}
