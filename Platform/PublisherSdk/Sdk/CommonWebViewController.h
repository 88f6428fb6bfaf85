#pragma once
// The SDK's web page screens: a terms page (CommonWebViewController) and
// the publisher's customer centre (SupportViewController). Each shows one
// web page; the page closes its screen with a "close:" request, and the
// customer centre's pages open outside pages in the system browser with
// "showwebview:<address>". The customer centre stays until it closes
// itself (or is presenting a screen a page opened): other dismissal
// requests are ignored.
//
// Main thread only.
#include <string>

#include "Platform/Host/iOS/HostWebView.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"

class QMWebPageScreen : public QMSDKScreen, public UIWebViewDelegate
{
public:
    ~QMWebPageScreen() override;
    UIWebView* webviewMain = nullptr;

    uint32_t supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return false; }
    bool prefersStatusBarHidden() const override { return true; }

    void webViewDidStartLoad(UIWebView* webView) override;
    void webViewDidFinishLoad(UIWebView* webView) override;
    void webViewDidFailLoadWithError(UIWebView* webView, NSError* error) override;

protected:
    QMWebPageScreen();
    // Clear backgrounds, the controller as the web view's delegate.
    void initWebView(bool scrollEnabled);

private:
    NSRef<UIWebView> m_WebView;
};

class CommonWebViewController : public QMWebPageScreen
{
public:
    std::string webviewURL;
    bool isScrollEnabled = true;

    void viewDidLoad() override;
    void initControls();
    void loadWebview();
    void closeView();
    bool webViewShouldStartLoadWithRequest(UIWebView* webView, const std::string& url, int32_t navigationType) override;
};

class SupportViewController : public QMWebPageScreen
{
public:
    bool forceClose = false;

    void viewDidLoad() override;
    void initControls();
    void loadWebview();
    void closeView();
    // Passed on only while presenting another screen or when the screen
    // itself asked to close.
    void dismissViewController(bool animated, const std::function<void()>& completion) override;
    bool webViewShouldStartLoadWithRequest(UIWebView* webView, const std::string& url, int32_t navigationType) override;

    // The customer centre's address for the signed-in user on this device;
    // empty without a user or a device record or a platform address.
    static std::string customerCentreAddress();
};
