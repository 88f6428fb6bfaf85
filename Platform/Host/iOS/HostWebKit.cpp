#include "Platform/Host/iOS/HostWebKit.h"

#include <algorithm>
#include <map>

namespace
{
std::map<const UIView*, std::vector<NSLayoutConstraint>>& WebKitConstraints()
{
    static std::map<const UIView*, std::vector<NSLayoutConstraint>> constraints;
    return constraints;
}
} // namespace

void UIViewAddConstraint(UIView* view, const NSLayoutConstraint& constraint)
{
    if (view != nullptr)
        WebKitConstraints()[view].push_back(constraint);
}

std::vector<NSLayoutConstraint> UIViewConstraints(const UIView* view)
{
    auto found = WebKitConstraints().find(view);
    return found != WebKitConstraints().end() ? found->second : std::vector<NSLayoutConstraint>();
}

WKWebView::~WKWebView()
{
    // Constraints naming the view go with it, wherever they were added.
    auto& all = WebKitConstraints();
    all.erase(this);
    for (auto& [owner, list] : all)
        std::erase_if(list, [this](const NSLayoutConstraint& c) { return c.firstItem == this || c.secondItem == this; });
}
