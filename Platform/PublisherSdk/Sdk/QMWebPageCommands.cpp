#include "Platform/PublisherSdk/Sdk/QMWebPageCommands.h"

#include <algorithm>
#include <cctype>

#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostWebView.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"

namespace
{
constexpr char kWebPageShowWebView[] = "showwebview:";
}

void QMWebPageLoad(UIWebView* webView, const std::string& address)
{
    if (webView != nullptr)
        webView->loadRequest(address, kQMWebPageCachePolicy, kQMWebPageTimeout);
}

std::string QMWebPageLowered(const std::string& text)
{
    std::string lowered = text;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool QMWebPageIsCommand(const std::string& url, const char* command)
{
    return QMWebPageLowered(url).rfind(command, 0) == 0;
}

std::optional<std::string> QMWebPageShowWebViewAddress(const std::string& url)
{
    if (!QMWebPageIsCommand(url, kWebPageShowWebView))
        return std::nullopt;
    // The command is matched without case; the address keeps its own case
    // (paths and queries are case-sensitive).
    std::string address;
    const std::string lowered = QMWebPageLowered(url);
    const size_t length = sizeof kWebPageShowWebView - 1;
    size_t from = 0;
    for (size_t at = lowered.find(kWebPageShowWebView); at != std::string::npos; at = lowered.find(kWebPageShowWebView, from))
    {
        address += url.substr(from, at - from);
        from = at + length;
    }
    address += url.substr(from);
    return address;
}

void QMWebPageOpenOutside(const std::string& address)
{
    QMLog::pushLog("showWebView - url : %@", {address});
    const std::string lowered = QMWebPageLowered(address);
    if (lowered.find("http://") == std::string::npos && lowered.find("https://") == std::string::npos)
        return;
    QueueMainBlock([address] {
        UIApplicationOpenURL(address);
        QMLog::pushLog("showWebView - open web url.");
    });
}
