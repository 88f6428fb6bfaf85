#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A delegate that implements only the login callback.
class QMSDKDelegateLoginOnly : public QMSDKDelegate
{
public:
    bool respondsToSelector(const char* selector) const override { return std::strcmp(selector, "didFinishedLogin") == 0; }
    void didFinishedLogin() override { heard.push_back("didFinishedLogin"); }
    void didFailedLogin(int32_t) override { heard.push_back("didFailedLogin:"); }
    std::vector<std::string> heard;
};

TEST(QMSDKDelegate, ACallbackReachesOnlyADelegateThatAnswersIt)
{
    QMSDKDelegateLoginOnly delegate;
    EXPECT_TRUE(QMSDKTellDelegate(&delegate, "didFinishedLogin", [](QMSDKDelegate& d) { d.didFinishedLogin(); }));
    EXPECT_FALSE(QMSDKTellDelegate(&delegate, "didFailedLogin:", [](QMSDKDelegate& d) { d.didFailedLogin(-1000); }))
        << "the delegate lacks the method, so it misses the outcome";
    EXPECT_EQ(delegate.heard, std::vector<std::string>{"didFinishedLogin"});
    EXPECT_FALSE(QMSDKTellDelegate(nullptr, "didFinishedLogin", [](QMSDKDelegate& d) { d.didFinishedLogin(); }))
        << "no delegate: nobody is told, nothing fails";
}

TEST(QMSDKDelegate, TheProtocolDeclaresSixteenCallbacksInOrderAndAFullDelegateAnswersEach)
{
    ASSERT_EQ(kQMSDKDelegateCallbackCount, 16);
    EXPECT_STREQ(kQMSDKDelegateSelectors[0], "didFinishedLogin");
    EXPECT_STREQ(kQMSDKDelegateSelectors[8], "didNotConnectedNetwork") << "declared, never raised";
    EXPECT_STREQ(kQMSDKDelegateSelectors[15], "didFinishedGetAllProducts:");
    QMSDKDelegate full;
    for (const char* selector : kQMSDKDelegateSelectors)
        EXPECT_TRUE(full.respondsToSelector(selector)) << selector;
    EXPECT_TRUE(full.respondsToSelector("gameCenterViewControllerDidFinish:"));
    EXPECT_FALSE(full.respondsToSelector("didFinishedLogin:")) << "selectors match exactly";
    EXPECT_FALSE(full.respondsToSelector(nullptr));
}
} // namespace
