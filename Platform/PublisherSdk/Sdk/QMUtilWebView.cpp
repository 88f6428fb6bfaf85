#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostWebKit.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/PublisherSdk/Sdk/QMNetwork.h"

WKWebView* QMUtil::attachWebView(UIView* container, const CGRect& frame)
{
    if (container == nullptr)
        return nullptr;
    auto* web = new WKWebView(frame);
    web->opaque = false;
    web->clearBackground = true;
    web->translatesAutoresizingMaskIntoConstraints = false;
    container->addSubview(web);
    for (int32_t attribute : {NSLayoutAttributeTop, NSLayoutAttributeLeft, NSLayoutAttributeRight, NSLayoutAttributeBottom})
    {
        NSLayoutConstraint pin;
        pin.firstItem = web;
        pin.firstAttribute = attribute;
        pin.relation = NSLayoutRelationEqual;
        pin.secondItem = container;
        pin.secondAttribute = attribute;
        pin.multiplier = 1.0;
        pin.constant = 0.0;
        pin.installed = true;
        UIViewAddConstraint(container, pin);
    }
    return web;
}

void QMUtil::loadWebViewURL(WKWebView* webView, const std::string& address)
{
    if (webView == nullptr || address.find("http") == std::string::npos)
        return;
    NSRef<NSMutableURLRequest> request(QMNetwork::makeRequest(address, "GET", nullptr, nullptr));
    if (!request)
        return;
    webView->loadRequest({request->URL()->absoluteString(), request->cachePolicy(), request->timeoutInterval()});
}
