#pragma once
#include <cstdint>
#include <functional>
#include <string>

// How a web view's request is fetched: a page loader answers `done` (on the
// main run loop) with whether the page arrived and, when not, the failure's
// description. Without a loader no page is available and every load fails
// as on a device without a connection. The URL-loading library installs one
// that fetches over its connections.
struct UIWebViewPageRequest
{
    std::string url;
    int32_t cachePolicy = 0;
    double timeoutInterval = 60.0;
};
using UIWebViewPageLoader = std::function<void(const UIWebViewPageRequest& request,
                                               std::function<void(bool loaded, const std::string& failure)> done)>;
// Installs a loader (an empty one: none); answers the previous one.
UIWebViewPageLoader SetUIWebViewPageLoader(UIWebViewPageLoader loader);
bool HasUIWebViewPageLoader();
