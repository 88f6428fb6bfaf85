#include "Platform/Host/iOS/URLLoading/WebViewPageLoading.h"

#include "Platform/Host/iOS/HostWebPageLoader.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/Host/iOS/URLLoading/URLRequestSending.h"

bool InstallURLLoadingWebViewPageLoader()
{
    UIWebViewPageLoader previous = SetUIWebViewPageLoader(
        [](const UIWebViewPageRequest& page, std::function<void(bool, const std::string&)> done) {
            NSURL* url = NSURL::URLWithString(page.url);
            if (url == nullptr)
            {
                done(false, "unsupported URL");
                return;
            }
            NSMutableURLRequest* request = NSMutableURLRequest::requestWithURL(url);
            url->Release();
            request->setCachePolicy(page.cachePolicy);
            request->setTimeoutInterval(page.timeoutInterval);
            SendURLRequestToMainQueue(request, [done = std::move(done)](const URLRequestOutcome& outcome) {
                done(!outcome.failed, outcome.errorDescription);
            });
            request->Release();
        });
    return static_cast<bool>(previous);
}
