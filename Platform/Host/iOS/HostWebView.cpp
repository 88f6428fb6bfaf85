#include "Platform/Host/iOS/HostWebView.h"
#include <algorithm>
#include <atomic>

namespace
{
std::vector<UIHostView*> s_KeyWindowSubviews;
std::atomic<bool> s_StatusBarHidden{false};
}  // namespace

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
