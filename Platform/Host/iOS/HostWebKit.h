#pragma once
// The headless form of the WebKit web view (WKWebView) and of the layout
// constraints that place it. This host has no web engine: a web view
// records the requests it is asked to load and shows nothing.
//
// Constraints are recorded on the view they are added to (the common
// superview), in order. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Host/iOS/HostTextInput.h"  // NSLayoutConstraint
#include "Platform/Host/iOS/HostUIKit.h"

enum NSLayoutAttribute : int32_t
{
    NSLayoutAttributeLeft = 1,
    NSLayoutAttributeRight = 2,
    NSLayoutAttributeTop = 3,
    NSLayoutAttributeBottom = 4
};
enum NSLayoutRelation : int32_t
{
    NSLayoutRelationLessThanOrEqual = -1,
    NSLayoutRelationEqual = 0,
    NSLayoutRelationGreaterThanOrEqual = 1
};

// `addConstraint:` and `constraints` of a view.
void UIViewAddConstraint(UIView* view, const NSLayoutConstraint& constraint);
std::vector<NSLayoutConstraint> UIViewConstraints(const UIView* view);

// A load request as the web view was given it.
struct WKWebViewRequest
{
    std::string url;
    int32_t cachePolicy = 0;
    double timeoutInterval = 60.0;
};

class WKWebView : public UIView
{
public:
    // `initWithFrame:configuration:` with the default configuration.
    explicit WKWebView(const CGRect& frame) : UIView(frame) {}
    ~WKWebView() override;

    bool opaque = true;
    bool clearBackground = false;  // background colour clear
    bool translatesAutoresizingMaskIntoConstraints = true;

    // `loadRequest:`: recorded; no page ever loads here.
    void loadRequest(const WKWebViewRequest& request) { m_Requests.push_back(request); }
    const std::vector<WKWebViewRequest>& requests() const { return m_Requests; }

private:
    std::vector<WKWebViewRequest> m_Requests;
};
