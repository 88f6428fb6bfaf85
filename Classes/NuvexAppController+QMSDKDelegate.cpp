// The road of the publisher SDK's outcomes to the game: every delegate
// callback is logged to the SDK log and handed, as a send-message of its
// name and its argument's text, to the game object "QMListener"; the
// engine's per-frame drain delivers it to the script component there. The
// queue copies the texts, so an argument may end with the callback.
#include "Classes/NuvexAppController.h"

#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Runtime/Scripting/SendMessageQueue.h"

#include <string>

namespace
{
constexpr const char kAppControllerSdkListener[] = "QMListener";

void AppControllerSdkHandOver(const char* message, const std::string& text)
{
    NuvexSendMessage(kAppControllerSdkListener, message, text.c_str());
}
} // namespace

void NuvexAppController::didFinishedShowLogo()
{
    QMLog::pushLog("didFinishedShowLogo");
    AppControllerSdkHandOver("didFinishedShowLogo", "");
}

void NuvexAppController::didFinishedLogin()
{
    QMLog::pushLog("didFinishedLogin");
    AppControllerSdkHandOver("didFinishedLogin", "");
    GetQMSDK().updateAccountInfoViewController();
}

void NuvexAppController::didFinishedLoginForLink()
{
    QMLog::pushLog("didFinishedLoginForLink");
    AppControllerSdkHandOver("didFinishedLoginForLink", "");
}

void NuvexAppController::didFailedLogin(int32_t code)
{
    QMLog::pushLog("didFailedLogin - code : %d", {code});
    AppControllerSdkHandOver("didFailedLogin", std::to_string(code));
}

void NuvexAppController::didFinishedLogout()
{
    QMLog::pushLog("didFinishedLogout");
    AppControllerSdkHandOver("didFinishedLogout", "");
}

void NuvexAppController::didFailedLogout()
{
    QMLog::pushLog("didFailedLogout");
    AppControllerSdkHandOver("didFailedLogout", "");
}

void NuvexAppController::didNotConnectedNetwork()
{
    // Logged only: the game hears of no network through the failed login.
    QMLog::pushLog("didNotConnectedNetwork");
}

void NuvexAppController::didAgreedTerms()
{
    QMLog::pushLog("didAgreedTerms");
    AppControllerSdkHandOver("didAgreedTerms", "");
}

void NuvexAppController::didAgreedTermsAndNightPush()
{
    QMLog::pushLog("didAgreedTermsAndNightPush");
    AppControllerSdkHandOver("didAgreedTermsAndNightPush", "");
}

void NuvexAppController::didFinishedAgreedPush()
{
    QMLog::pushLog("didFinishedAgreedPush");
    AppControllerSdkHandOver("didFinishedAgreedPush", "");
}

void NuvexAppController::didReceivePushUrl(const std::string& url)
{
    QMLog::pushLog("didReceivePushUrl : %@", {url});
    AppControllerSdkHandOver("didReceivePushUrl", url);
}

void NuvexAppController::didFinishedBilling(int32_t result)
{
    QMLog::pushLog("didFinishedBilling : %d", {result});
    AppControllerSdkHandOver("didFinishedBilling", std::to_string(result));
}

void NuvexAppController::didFinishedGetAccountLinkStatus()
{
    QMLog::pushLog("didFinishedGetAccountLinkStatus");
    AppControllerSdkHandOver("didFinishedGetAccountLinkStatus", "");
}

void NuvexAppController::didReceivedBannerLink(const std::string& link)
{
    QMLog::pushLog("didReceivedBannerLink - linkURL : %@", {link});
    AppControllerSdkHandOver("didReceivedBannerLink", link);
}

void NuvexAppController::didFinishedBanner(const std::string& location)
{
    QMLog::pushLog("didFinishedBanner - name : %@", {location});
    AppControllerSdkHandOver("didFinishedBanner", location);
}

void NuvexAppController::didFinishedGetAllProducts(const std::string& products)
{
    QMLog::pushLog("didFinishedGetAllProducts - list : %@", {products});
    AppControllerSdkHandOver("didFinishedGetAllProducts", products);
}
