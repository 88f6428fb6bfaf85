#include "Platform/PublisherSdk/Sdk/QMUtil.h"

#include "Platform/Host/iOS/HostWebKit.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

#include <memory>

namespace
{
TEST_F(QMUtilPresentationTest, TheWebViewIsPinnedToItsContainerAndLoadsOnlyHttpAddresses)
{
    EXPECT_EQ(QMUtil::attachWebView(nullptr, CGRect{0, 0, 10, 10}), nullptr);
    UIView container(CGRect{0, 0, 320, 480});
    std::unique_ptr<WKWebView> web(QMUtil::attachWebView(&container, CGRect{0, 0, 320, 480}));
    ASSERT_TRUE(web);
    EXPECT_EQ(web->superview, &container);
    EXPECT_TRUE(web->clearBackground);
    const std::vector<NSLayoutConstraint> pins = UIViewConstraints(&container);
    ASSERT_EQ(pins.size(), 4u);
    for (const NSLayoutConstraint& pin : pins)
    {
        EXPECT_EQ(pin.firstItem, web.get());
        EXPECT_EQ(pin.secondItem, &container);
        EXPECT_EQ(pin.firstAttribute, pin.secondAttribute);
        EXPECT_EQ(pin.relation, NSLayoutRelationEqual);
        EXPECT_EQ(pin.multiplier, 1.0);
        EXPECT_EQ(pin.constant, 0.0);
    }
    QMUtil::loadWebViewURL(web.get(), "ftp://example.com/");
    QMUtil::loadWebViewURL(nullptr, "https://example.com/");
    EXPECT_TRUE(web->requests().empty());
    QMUtil::loadWebViewURL(web.get(), "https://example.com/terms");
    ASSERT_EQ(web->requests().size(), 1u);
    EXPECT_EQ(web->requests()[0].url, "https://example.com/terms");
    EXPECT_EQ(web->requests()[0].timeoutInterval, 10.0);
    EXPECT_EQ(web->requests()[0].cachePolicy, 1) << "ignores locally cached data";
}
} // namespace
