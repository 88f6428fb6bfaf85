#pragma once
// The headless form of the UIKit pieces an in-app web page uses: the
// application's key window (its subviews, in order), the status bar's
// visibility, a web view and a system button. This host has no web engine:
// every load of a web view fails with a "not available" error through its
// delegate, as a device without a network connection would answer.
#include <functional>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostWebPageLoader.h"
#include "Platform/Host/iOS/HostTextInput.h"  // CGRect

// A view placed in the key window. Views do not retain each other here: the
// window keeps its subviews alive (retained while added).
class UIHostView : public NSObject
{
public:
    CGRect frame;
    bool clearBackground = false;
    bool whiteBackground = false;
    // Removes the view from the key window when it is there.
    void removeFromSuperview();
    bool IsInKeyWindow() const;
};

// The key window: its subviews in the order they were added.
void KeyWindowAddSubview(UIHostView* view);
const std::vector<UIHostView*>& KeyWindowSubviews();
void KeyWindowRemoveAll();

// The status bar.
void SetStatusBarHidden(bool hidden);
bool IsStatusBarHidden();

class UIWebView;

class UIWebViewDelegate
{
public:
    virtual ~UIWebViewDelegate() = default;
    virtual void webViewDidStartLoad(UIWebView* webView) = 0;
    virtual void webViewDidFinishLoad(UIWebView* webView) = 0;
    virtual void webViewDidFailLoadWithError(UIWebView* webView, NSError* error) = 0;
    // `webView:shouldStartLoadWithRequest:navigationType:` for a request a
    // page makes (UIWebViewNavigationType: 0 link clicked ... 5 other).
    // The default lets every request load.
    virtual bool webViewShouldStartLoadWithRequest(UIWebView* /*webView*/, const std::string& /*url*/, int32_t /*navigationType*/)
    {
        return true;
    }
};



class UIWebView final : public UIHostView
{
public:
    static UIWebView* initWithFrame(const CGRect& frame);
    bool scalesPageToFit = false;
    UIWebViewDelegate* delegate = nullptr;  // not retained

    // A request for the URL: this host has no web engine, so the delegate
    // hears the start and then a failure (domain "NSURLErrorDomain", code
    // -1009) whose description says web pages are not available.
    void loadRequest(const std::string& url);
    // Shows the HTML text (base URL empty for none); it finishes at once.
    void loadHTMLString(const std::string& html, const std::string& baseURL);

    // `loadRequest:` with an NSURLRequest's cache policy and time-out: the
    // delegate hears the start, then the page loader's outcome (finish or a
    // failure) on a later turn of the main run loop. A load that a newer
    // one replaced reports nothing.
    void loadRequest(const std::string& url, int32_t cachePolicy, double timeoutInterval);
    // A request the shown page makes (a link, a script's navigation): the
    // delegate decides; when it lets the request load, the web view loads
    // it. Answers whether it loaded. Tests play pages through this.
    bool PlayNavigationRequest(const std::string& url, int32_t navigationType);
    // The scroll view's settings and its offset.
    bool scrollEnabled = true;
    bool showsVerticalScrollIndicator = false;
    double contentOffsetY = 0.0;
    bool userInteractionEnabled = true;
    int32_t contentMode = 0;  // 0 scale to fill
    const UIWebViewPageRequest& lastRequest() const { return m_LastRequest; }

    const std::string& requestedURL() const { return m_RequestedUrl; }
    const std::string& shownHTML() const { return m_Html; }

private:
    UIWebView() = default;
    std::string m_RequestedUrl;
    std::string m_Html;
    UIWebViewPageRequest m_LastRequest;
    uint64_t m_LoadGeneration = 0;
};

class UIButton final : public UIHostView
{
public:
    // `buttonWithType:` of the system type.
    static UIButton* systemButton();
    std::string normalTitle;
    std::function<void()> touchUpInside;
    // What a tap does.
    void SendTouchUpInside()
    {
        if (touchUpInside)
            touchUpInside();
    }

private:
    UIButton() = default;
};
