#pragma once
// A minimal in-app browser page of the shell: a web view over the key window
// with a full-width "Close" button below it. The controller is never
// presented itself; only its two views are placed on the window. A load that
// fails shows a red error page with the platform's description instead.
//
// Main thread only.
#include <cstdint>
#include <string>
#include "Platform/Host/iOS/HostWebView.h"

class WebViewController final : public UIWebViewDelegate
{
public:
    // `init`: the web view (0, 16, 320, 432), white, scaling pages to fit,
    // with this controller as delegate; the system button (0, 448, 320, 32)
    // titled "Close", clear, sending `action:` on touch-up-inside.
    WebViewController();
    // `dealloc`: both views removed from the window and released.
    ~WebViewController() override;
    WebViewController(const WebViewController&) = delete;
    WebViewController& operator=(const WebViewController&) = delete;

    // `load:`: the web view then the button added to the key window, the
    // status bar shown, and a request for the URL made from the text.
    void load(const std::string& url);
    // `action:` (the Close button): both views removed from the window, the
    // status bar hidden, the player run again (pause state 0).
    void action();

    void webViewDidStartLoad(UIWebView*) override {}
    void webViewDidFinishLoad(UIWebView*) override {}
    // Shows "<html><center><font size=+5 color='red'>An error occurred:<br>%@
    // </font></center></html>" with the error's description escaped as HTML
    // text, so that a failing URL cannot add markup to the page.
    void webViewDidFailLoadWithError(UIWebView* webView, NSError* error) override;

    UIWebView* webView() const { return m_webView; }
    UIButton* closeButton() const { return m_closeButton; }

private:
    UIWebView* m_webView;
    UIButton* m_closeButton;
};

// The engine's pause entry the Close button calls (state 0 runs the player);
// nothing until the shell's engine entry points install it.
using WebViewPlayerPauseFunction = void (*)(int32_t pauseState);
void SetWebViewPlayerPauseFunction(WebViewPlayerPauseFunction function);
WebViewPlayerPauseFunction GetWebViewPlayerPauseFunction();

// The description as HTML text: &, <, >, " and ' replaced by entities.
std::string EscapeWebViewErrorText(const std::string& text);
