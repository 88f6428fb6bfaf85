#include "Platform/Host/iOS/HostWebView.h"
#include <algorithm>
#include <atomic>
#include <utility>
#include "Platform/Host/iOS/HostRunLoop.h"

namespace
{
std::vector<UIHostView*> s_KeyWindowSubviews;
std::atomic<bool> s_StatusBarHidden{false};
UIWebViewPageLoader s_WebViewPageLoader;
}  // namespace

UIWebViewPageLoader SetUIWebViewPageLoader(UIWebViewPageLoader loader)
{
    return std::exchange(s_WebViewPageLoader, std::move(loader));
}

bool HasUIWebViewPageLoader()
{
    return static_cast<bool>(s_WebViewPageLoader);
}

void UIHostView::removeFromSuperview()
{
    auto it = std::find(s_KeyWindowSubviews.begin(), s_KeyWindowSubviews.end(), this);
    if (it == s_KeyWindowSubviews.end())
        return;
    s_KeyWindowSubviews.erase(it);
    Release();
}

bool UIHostView::IsInKeyWindow() const
{
    return std::find(s_KeyWindowSubviews.begin(), s_KeyWindowSubviews.end(), this) != s_KeyWindowSubviews.end();
}

void KeyWindowAddSubview(UIHostView* view)
{
    if (view == nullptr)
        return;
    // Adding a view that is already there moves it to the front.
    auto it = std::find(s_KeyWindowSubviews.begin(), s_KeyWindowSubviews.end(), view);
    if (it != s_KeyWindowSubviews.end())
        s_KeyWindowSubviews.erase(it);
    else
        view->Retain();
    s_KeyWindowSubviews.push_back(view);
}

const std::vector<UIHostView*>& KeyWindowSubviews()
{
    return s_KeyWindowSubviews;
}

void KeyWindowRemoveAll()
{
    std::vector<UIHostView*> views;
    views.swap(s_KeyWindowSubviews);
    for (UIHostView* view : views)
        view->Release();
}

void SetStatusBarHidden(bool hidden)
{
    s_StatusBarHidden.store(hidden);
}

bool IsStatusBarHidden()
{
    return s_StatusBarHidden.load();
}

UIWebView* UIWebView::initWithFrame(const CGRect& frame)
{
    UIWebView* view = new UIWebView();
    view->frame = frame;
    return view;
}

void UIWebView::loadRequest(const std::string& url)
{
    m_RequestedUrl = url;
    if (delegate == nullptr)
        return;
    delegate->webViewDidStartLoad(this);
    NSError* error = NSError::errorWithDomain("NSURLErrorDomain", -1009, "Web pages are not available on this device.");
    delegate->webViewDidFailLoadWithError(this, error);
    error->Release();
}

void UIWebView::loadRequest(const std::string& url, int32_t cachePolicy, double timeoutInterval)
{
    m_RequestedUrl = url;
    m_LastRequest = UIWebViewPageRequest{url, cachePolicy, timeoutInterval};
    const uint64_t generation = ++m_LoadGeneration;
    if (delegate != nullptr)
        delegate->webViewDidStartLoad(this);
    // The web view stays alive until its outcome is told (or dropped).
    auto report = [self = NSStrong<UIWebView>::Retaining(this), generation](bool loaded, const std::string& failure) {
        UIWebView* view = self.Get();
        if (generation != view->m_LoadGeneration || view->delegate == nullptr)
            return;
        if (loaded)
        {
            view->delegate->webViewDidFinishLoad(view);
            return;
        }
        NSError* error = NSError::errorWithDomain("NSURLErrorDomain", -1009, failure.c_str());
        view->delegate->webViewDidFailLoadWithError(view, error);
        error->Release();
    };
    if (!s_WebViewPageLoader)
    {
        QueueMainBlock([report] { report(false, "Web pages are not available on this device."); });
        return;
    }
    s_WebViewPageLoader(m_LastRequest, report);
}

bool UIWebView::PlayNavigationRequest(const std::string& url, int32_t navigationType)
{
    if (delegate != nullptr && !delegate->webViewShouldStartLoadWithRequest(this, url, navigationType))
        return false;
    loadRequest(url, m_LastRequest.cachePolicy, m_LastRequest.timeoutInterval);
    return true;
}

void UIWebView::loadHTMLString(const std::string& html, const std::string&)
{
    m_Html = html;
    if (delegate != nullptr)
        delegate->webViewDidFinishLoad(this);
}

UIButton* UIButton::systemButton()
{
    return new UIButton();
}
