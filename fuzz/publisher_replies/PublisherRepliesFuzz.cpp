// Any bytes as the reply of one publisher platform request (the
// configuration document, an account or token request, a terms, push,
// promotion or purchase request, or the social profile request, picked by
// the first byte), applied to a fresh facade and user record. Nothing may
// crash, every request's completion runs at most once, and the user's
// platform and social tokens never reach the SDK log.
#include "fuzz/publisher_replies/PublisherRepliesFuzz.h"

#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostIdentifierForVendor.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/HostKeychain.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMBanner.h"
#include "Platform/PublisherSdk/Sdk/QMBilling.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMPromotion.h"
#include "Platform/PublisherSdk/Sdk/QMSocialObject.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
constexpr const char kFuzzAccess[] = "fuzz-access-secret-7f3a";
constexpr const char kFuzzRefresh[] = "fuzz-refresh-secret-9c1e";
constexpr const char kFuzzSocial[] = "fuzz-social-secret-41d0";

HostUserDefaults* s_FuzzDefaults = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Defaults, keychain and vendor id in a folder of the run's own.
    const std::string root = (std::filesystem::temp_directory_path() / ("publisher-replies-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(root);
    s_FuzzDefaults = new HostUserDefaults(root + "/defaults.txt");
    SetStandardUserDefaults(s_FuzzDefaults);
    SetHostKeychainFile(root + "/generic-passwords");
    SetHostIdentifierForVendorFile(root + "/identifier-for-vendor");
    SetSystemLogSink([](const char*) {});
    static const uint32_t reachable = 2;
    SetHostReachabilityFlagsForTests(&reachable);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto request = static_cast<PublisherFuzzRequest>(data[0] % kPublisherFuzzRequestCount);
    const uint8_t* reply = data + 1;
    const size_t replySize = size - 1;

    QMLog::clearLogs();
    auto sdk = std::make_unique<QMSDK>();
    SetQMSDK(sdk.get());
    sdk->platformUrlBeta = "https://platform.invalid";
    QMUser& user = *sdk->getUser();
    user.setProvider("3");
    user.setUid("fuzz-user");
    user.setAccessTokenPlatform(std::string(kFuzzAccess));
    user.setRefreshTokenPlatform(std::string(kFuzzRefresh));
    user.updateToken(std::string(kFuzzSocial));
    QMBilling::sharedInstance() = QMBilling();
    QMBilling::sharedInstance().productID = "fuzz.product";
    QMBilling::sharedInstance().purchaseReceipt = "fuzz-receipt";
    QMSupport::sharedInstance() = QMSupport();
    sdk->userInfoBefore = std::make_unique<QMUser>(user.copy());
    sdk->isLoginLink = request == kPublisherFuzzLoginForLink;
    sdk->isCheckLinked = request == kPublisherFuzzLoginCheckLinked;

    QMPlatformAPI::setTransportForTests([reply, replySize](const std::string&, const std::string&, NSDictionary*, NSData*,
                                                           const std::function<void(NSObject*)>& deliver) {
        NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(reply, replySize, nullptr));
        deliver(parsed.Get());
    });
    int completions = 0;
    UIViewController root;
    auto completion = [&completions](bool) { ++completions; };
    switch (request)
    {
    case kPublisherFuzzConfigDocument:
    {
        NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(reply, replySize, nullptr));
        sdk->applyServerInfo(parsed.Get());
        break;
    }
    case kPublisherFuzzLogin:
    case kPublisherFuzzLoginForLink:
    case kPublisherFuzzLoginCheckLinked: QMPlatformAPI::login(completion); break;
    case kPublisherFuzzLogout: QMPlatformAPI::logout(completion); break;
    case kPublisherFuzzLinkAccount: QMPlatformAPI::linkAccount(completion); break;
    case kPublisherFuzzCheckLinked: QMPlatformAPI::checkLinked(completion); break;
    case kPublisherFuzzLinkStatus: QMPlatformAPI::getAccountLinkStatus(completion); break;
    case kPublisherFuzzCheckLinkFacebook: QMPlatformAPI::checkLinkAccount(0, completion); break;
    case kPublisherFuzzCheckLinkGoogle: QMPlatformAPI::checkLinkAccount(1, completion); break;
    case kPublisherFuzzCheckAccessToken: QMPlatformAPI::checkAccessToken(completion); break;
    case kPublisherFuzzRefresh: QMPlatformAPI::getAccessToken(completion); break;
    case kPublisherFuzzCheckValid: QMPlatformAPI::checkValidAPI(completion); break;
    case kPublisherFuzzAgreeTerms: QMPlatformAPI::agreeTerms(true, completion); break;
    case kPublisherFuzzAgreePush: QMPlatformAPI::agreePushNotification(false, [&completions](NSObject*) { ++completions; }); break;
    case kPublisherFuzzCheckAgreements: QMPlatformAPI::checkAgreements(completion); break;
    case kPublisherFuzzTermsUrls: QMPlatformAPI::getTermsUrls(completion); break;
    case kPublisherFuzzOpenPush: QMPlatformAPI::openPushNotification("9", [&completions](NSObject*) { ++completions; }); break;
    case kPublisherFuzzRequestBanner:
        // The list as the promotion reads it (each entry through setData:),
        // its banners shown over a root one after the other: without a web
        // engine every page fails and its banner closes.
        sdk->setGameRootViewController(&root);
        QMPlatformAPI::requestBanner("lobby", [&completions](NSObject* list, const std::string& name) {
            ++completions;
            QMPromotion::sharedInstance().receiveBanners(list, name);
        });
        break;
    case kPublisherFuzzBannerAction:
    {
        QMBanner banner;
        banner.bannerID = "b-1";
        QMPlatformAPI::sendBannerAction(1, &banner, [&completions](NSObject*) { ++completions; });
        break;
    }
    case kPublisherFuzzInitPurchase: QMPlatformAPI::initPurchase("fuzz.product", [&completions](int32_t) { ++completions; }); break;
    case kPublisherFuzzVerifyItem: QMPlatformAPI::verifyItem(completion); break;
    case kPublisherFuzzLogPurchaseFailure: QMPlatformAPI::logIAP("1", "failed", completion); break;
    case kPublisherFuzzProductList: QMPlatformAPI::getAllProducts("KR", [&completions](const std::string&) { ++completions; }); break;
    case kPublisherFuzzProfile:
    {
        // The profile reply, then the platform login answered with the
        // same bytes.
        NSError* parseError = nullptr;
        NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(reply, replySize, &parseError));
        NSRef<NSError> error(parseError);
        QMFacebook::applyProfileReply(parsed.Get(), error.Get());
        break;
    }
    case kPublisherFuzzRequestCount: break;
    }
    while (RunMainRunLoopTurn())
    {
    }
    if (completions > 1)
        abort();
    // Every banner screen is gone once the pages failed.
    if (root.presentedViewController() != nullptr)
        abort();
    QMPromotion::sharedInstance().bannerList.clear();
    // (A reply may itself hold the texts, as a user key say: then the log
    // may too.)
    const std::string replyText(reinterpret_cast<const char*>(reply), replySize);
    const std::string& log = QMLog::sharedManager().logText();
    for (const char* secret : {kFuzzAccess, kFuzzRefresh, kFuzzSocial})
        if (replyText.find(secret) == std::string::npos && log.find(secret) != std::string::npos)
            abort();
    QMPlatformAPI::setTransportForTests(nullptr);
    SetQMSDK(nullptr);
    return 0;
}
