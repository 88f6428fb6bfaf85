#include "Platform/Host/iOS/HostWebKit.h"

#include <gtest/gtest.h>

namespace
{
TEST(HostWebKit, AWebViewRecordsItsRequestsAndItsConstraintsGoWithIt)
{
    UIView container(CGRect{0, 0, 320, 480});
    {
        WKWebView web(CGRect{0, 0, 320, 480});
        container.addSubview(&web);
        NSLayoutConstraint top;
        top.firstItem = &web;
        top.firstAttribute = NSLayoutAttributeTop;
        top.secondItem = &container;
        top.secondAttribute = NSLayoutAttributeTop;
        UIViewAddConstraint(&container, top);
        EXPECT_EQ(UIViewConstraints(&container).size(), 1u);
        web.loadRequest({"https://example.com/", 1, 10.0});
        ASSERT_EQ(web.requests().size(), 1u);
        EXPECT_EQ(web.requests()[0].timeoutInterval, 10.0);
    }
    EXPECT_TRUE(UIViewConstraints(&container).empty()) << "a constraint naming a gone view goes too";
    EXPECT_TRUE(container.subviews.empty());
}
} // namespace
