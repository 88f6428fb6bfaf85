#include "Platform/PublisherSdk/Sdk/CommonWebViewController.h"

#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/AgreementViewController.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/QMWebPageCommands.h"

QMWebPageScreen::QMWebPageScreen()
    : m_WebView(UIWebView::initWithFrame(CGRect{0.0, 0.0, view()->bounds().width, view()->bounds().height}))
{
    webviewMain = m_WebView.Get();
}

QMWebPageScreen::~QMWebPageScreen()
{
    if (m_WebView)
        m_WebView->delegate = nullptr;
}

uint32_t QMWebPageScreen::supportedInterfaceOrientations() const
{
    return QMScreenSupportedOrientations();
}

void QMWebPageScreen::initWebView(bool scrollEnabled)
{
    view();
    if (webviewMain == nullptr)
        return;
    webviewMain->delegate = this;
    webviewMain->clearBackground = true;
    webviewMain->scrollEnabled = scrollEnabled;
}

void QMWebPageScreen::webViewDidStartLoad(UIWebView*)
{
    QMLog::pushLog("webViewDidStartLoad");
}

void QMWebPageScreen::webViewDidFinishLoad(UIWebView* webView)
{
    QMLog::pushLog("[webViewDidFinishLoad] reponse : %@", {webView->requestedURL()});
}

void QMWebPageScreen::webViewDidFailLoadWithError(UIWebView*, NSError* error)
{
    QMLog::pushLog("Failed to load with error :%@", {error != nullptr ? error->localizedDescription() : std::string("(null)")});
}

// ---- The terms page.

UIViewController* MakeCommonWebViewController()
{
    return new CommonWebViewController();
}

void CommonWebViewController::viewDidLoad()
{
    initControls();
    loadWebview();
}

void CommonWebViewController::initControls()
{
    initWebView(isScrollEnabled);
}

void CommonWebViewController::loadWebview()
{
    if (!webviewURL.empty())
        QMWebPageLoad(webviewMain, webviewURL);
}

void CommonWebViewController::closeView()
{
    QMLog::pushLog("[CommonWebViewController] closeView");
    dismissViewController(true, nullptr);
}

bool CommonWebViewController::webViewShouldStartLoadWithRequest(UIWebView*, const std::string& url, int32_t)
{
    QMLog::pushLog("[shouldStartLoadWithRequest] requestString : %@", {QMWebPageLowered(url)});
    if (QMWebPageIsCommand(url, "close:"))
    {
        closeView();
        return false;
    }
    return true;
}

// ---- The customer centre.

UIViewController* MakeSupportViewController()
{
    return new SupportViewController();
}

void SupportViewController::viewDidLoad()
{
    initControls();
    loadWebview();
}

void SupportViewController::initControls()
{
    forceClose = false;
    initWebView(false);
}

std::string SupportViewController::customerCentreAddress()
{
    QMSDK& sdk = GetQMSDK();
    QMUser* user = sdk.getUser();
    QMDevice* device = sdk.getDevice();
    const QMSDK::Text base = sdk.getPlatformBaseUrl();
    if (user == nullptr || device == nullptr || !base)
        return std::string();
    return *base + "/Service/CSCenter/menu.aspx?" + "pGameIdx=" + sdk.getGameKey() + "&pUserKey=" + user->platformUID().value_or("(null)") +
           "&pOS=1&pOS_Ver=" + device->osVersion + "&pDeviceType=" + device->mobileModel;
}

void SupportViewController::loadWebview()
{
    const std::string address = customerCentreAddress();
    if (!address.empty())
        QMWebPageLoad(webviewMain, address);
}

void SupportViewController::closeView()
{
    QMLog::pushLog("[SupportViewController] closeView");
    forceClose = true;
    dismissViewController(true, nullptr);
}

void SupportViewController::dismissViewController(bool animated, const std::function<void()>& completion)
{
    if (presentedViewController() != nullptr || forceClose)
        QMWebPageScreen::dismissViewController(animated, completion);
}

bool SupportViewController::webViewShouldStartLoadWithRequest(UIWebView*, const std::string& url, int32_t)
{
    QMLog::pushLog("[shouldStartLoadWithRequest] requestString : %@", {QMWebPageLowered(url)});
    if (QMWebPageIsCommand(url, "close:"))
    {
        closeView();
        return false;
    }
    if (std::optional<std::string> address = QMWebPageShowWebViewAddress(url))
    {
        QMWebPageOpenOutside(*address);
        return false;
    }
    return true;
}
