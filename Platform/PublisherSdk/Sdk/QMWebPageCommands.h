#pragma once
// What the SDK's web screens share: their pages load ignoring locally
// cached data with a 10-second time-out, and a page asks the screen for
// things through addresses of its own: "close:" (close the screen) and
// "showwebview:<address>" (open the address in the system browser).
//
// Main thread only.
#include <optional>
#include <string>

class UIWebView;

inline constexpr int32_t kQMWebPageCachePolicy = 1;  // NSURLRequestReloadIgnoringLocalCacheData
inline constexpr double kQMWebPageTimeout = 10.0;

// Loads the address into the web view as the screens do.
void QMWebPageLoad(UIWebView* webView, const std::string& address);
std::string QMWebPageLowered(const std::string& text);
// Whether the request's text begins with `command` ("close:"), without
// regard to case.
bool QMWebPageIsCommand(const std::string& url, const char* command);
// A "showwebview:" request: the address with every "showwebview:" (in any
// case) removed, the rest as written; no value for another request.
std::optional<std::string> QMWebPageShowWebViewAddress(const std::string& url);
// Logs the address and, when it is a web address, opens it with the system
// on the next turn of the main queue.
void QMWebPageOpenOutside(const std::string& address);
