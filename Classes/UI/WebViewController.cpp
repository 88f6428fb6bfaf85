#include "Classes/UI/WebViewController.h"

namespace
{
WebViewPlayerPauseFunction s_WebViewPause = nullptr;

// Split around the "%@" of the page's format.
constexpr const char* kWebViewErrorPagePrefix = "<html><center><font size=+5 color='red'>An error occurred:<br>";
constexpr const char* kWebViewErrorPageSuffix = "</font></center></html>";
}  // namespace

WebViewController::WebViewController()
    : m_webView(UIWebView::initWithFrame({0, 16, 320, 432})), m_closeButton(UIButton::systemButton())
{
    m_webView->whiteBackground = true;
    m_webView->scalesPageToFit = true;
    m_webView->delegate = this;
    m_closeButton->frame = {0, 448, 320, 32};
    m_closeButton->normalTitle = "Close";
    m_closeButton->clearBackground = true;
    m_closeButton->touchUpInside = [this] { action(); };
}

WebViewController::~WebViewController()
{
    m_webView->removeFromSuperview();
    m_closeButton->removeFromSuperview();
    m_webView->delegate = nullptr;
    m_closeButton->touchUpInside = nullptr;
    m_webView->Release();
    m_closeButton->Release();
}

void WebViewController::load(const std::string& url)
{
    KeyWindowAddSubview(m_webView);
    KeyWindowAddSubview(m_closeButton);
    SetStatusBarHidden(false);
    m_webView->loadRequest(url);
}

void WebViewController::action()
{
    m_webView->removeFromSuperview();
    m_closeButton->removeFromSuperview();
    SetStatusBarHidden(true);
    if (s_WebViewPause != nullptr)
        s_WebViewPause(0);
}

void WebViewController::webViewDidFailLoadWithError(UIWebView* webView, NSError* error)
{
    const std::string description = error != nullptr ? error->localizedDescription() : std::string();
    webView->loadHTMLString(kWebViewErrorPagePrefix + EscapeWebViewErrorText(description) + kWebViewErrorPageSuffix, std::string());
}

void SetWebViewPlayerPauseFunction(WebViewPlayerPauseFunction function)
{
    s_WebViewPause = function;
}

WebViewPlayerPauseFunction GetWebViewPlayerPauseFunction()
{
    return s_WebViewPause;
}

std::string EscapeWebViewErrorText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}
