#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostWindow.h"
#include <algorithm>
#include <cmath>

namespace
{
struct HostUIKitState
{
    std::string systemVersion = kHostUIDeviceDefaultSystemVersion;
    int32_t idiom = 0;
    bool animationsEnabled = true;
    int32_t transactionDepth = 0;
    int32_t transactionCommits = 0;
};
HostUIKitState& HostUIKit()
{
    static HostUIKitState s_State;
    return s_State;
}
} // namespace

UIScreenState& GetMainScreenState()
{
    static UIScreenState s_State;
    return s_State;
}

CGAffineTransform CGAffineTransformMakeRotation(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return CGAffineTransform{c, s, -s, c, 0.0, 0.0};
}

CGAffineTransform CGAffineTransformConcat(const CGAffineTransform& t1, const CGAffineTransform& t2)
{
    // Row vectors: [x y 1]·T1·T2.
    return CGAffineTransform{t1.a * t2.a + t1.b * t2.c,
                             t1.a * t2.b + t1.b * t2.d,
                             t1.c * t2.a + t1.d * t2.c,
                             t1.c * t2.b + t1.d * t2.d,
                             t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                             t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

CGAffineTransform CGAffineTransformInvert(const CGAffineTransform& t)
{
    const double det = t.a * t.d - t.b * t.c;
    if (det == 0.0)
        return t;
    CGAffineTransform inv{t.d / det, -t.b / det, -t.c / det, t.a / det, 0.0, 0.0};
    inv.tx = -(t.tx * inv.a + t.ty * inv.c);
    inv.ty = -(t.tx * inv.b + t.ty * inv.d);
    return inv;
}

bool CGAffineTransformIsIdentity(const CGAffineTransform& t)
{
    return t == CGAffineTransformIdentity;
}

UIView::UIView(const CGRect& frame)
{
    setFrame(frame);
}

UIView::~UIView()
{
    removeFromSuperview();
    for (UIView* child : subviews)
        child->superview = nullptr;
}

void UIView::setBounds(const CGRect& bounds)
{
    if (bounds.width != boundsWidth || bounds.height != boundsHeight)
        m_NeedsLayout = true;
    boundsX = bounds.x;
    boundsY = bounds.y;
    boundsWidth = bounds.width;
    boundsHeight = bounds.height;
}

CGRect UIView::frame() const
{
    return CGRect{center.x - boundsWidth * 0.5, center.y - boundsHeight * 0.5, boundsWidth, boundsHeight};
}

void UIView::setFrame(const CGRect& frame)
{
    center = CGPoint{frame.x + frame.width * 0.5, frame.y + frame.height * 0.5};
    setBounds(CGRect{boundsX, boundsY, frame.width, frame.height});
}

void UIView::addSubview(UIView* view)
{
    if (view == nullptr || view == this)
        return;
    if (view->superview != nullptr)
        view->removeFromSuperview();
    view->superview = this;
    subviews.push_back(view);
}

void UIView::removeFromSuperview()
{
    if (superview == nullptr)
        return;
    std::vector<UIView*>& siblings = superview->subviews;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    superview = nullptr;
}

void UIView::bringSubviewToFront(UIView* view)
{
    auto found = std::find(subviews.begin(), subviews.end(), view);
    if (found == subviews.end())
        return;
    subviews.erase(found);
    subviews.push_back(view);
}

UIWindow* UIView::window() const
{
    for (const UIView* view = this; view != nullptr; view = view->superview)
        if (const UIWindow* window = dynamic_cast<const UIWindow*>(view))
            return const_cast<UIWindow*>(window);
    return nullptr;
}

void UIView::layoutIfNeeded()
{
    if (!m_NeedsLayout)
        return;
    m_NeedsLayout = false;
    layoutSubviews();
}

void UIView::setSafeAreaInsets(const UIEdgeInsets& insets)
{
    if (insets == m_SafeAreaInsets)
        return;
    m_SafeAreaInsets = insets;
    safeAreaInsetsDidChange();
}

bool UIView::respondsToSelector(const char* selector) const
{
    return ClassInstancesRespondToSelector("UIView", selector);
}

void UIView::setAnimationsEnabled(bool enabled)
{
    HostUIKit().animationsEnabled = enabled;
}

bool UIView::areAnimationsEnabled()
{
    return HostUIKit().animationsEnabled;
}

UIEdgeInsets GetViewSafeAreaInsets(const UIView* view)
{
    return view != nullptr ? view->safeAreaInsets() : UIEdgeInsets();
}

void SetViewSafeAreaInsets(UIView* view, const UIEdgeInsets& insets)
{
    if (view != nullptr)
        view->setSafeAreaInsets(insets);
}

std::string UIDeviceSystemVersion()
{
    return HostUIKit().systemVersion;
}

void SetUIDeviceSystemVersion(const char* version)
{
    HostUIKit().systemVersion = version != nullptr ? version : kHostUIDeviceDefaultSystemVersion;
}

int32_t UIDeviceUserInterfaceIdiom()
{
    return HostUIKit().idiom;
}

void SetUIDeviceUserInterfaceIdiom(int32_t idiom)
{
    HostUIKit().idiom = idiom;
}

void CATransactionBegin()
{
    ++HostUIKit().transactionDepth;
}

void CATransactionCommit()
{
    HostUIKitState& state = HostUIKit();
    if (state.transactionDepth > 0)
        --state.transactionDepth;
    ++state.transactionCommits;
}

int32_t CATransactionCommitCountForTests()
{
    return HostUIKit().transactionCommits;
}

void ResetHostUIKitForTests()
{
    HostUIKit() = HostUIKitState();
}
