#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostWebView.h"

namespace
{
class HostWebViewRecorder final : public UIWebViewDelegate
{
public:
    void webViewDidStartLoad(UIWebView*) override { events.push_back("start"); }
    void webViewDidFinishLoad(UIWebView*) override { events.push_back("finish"); }
    void webViewDidFailLoadWithError(UIWebView*, NSError* error) override
    {
        events.push_back("fail " + std::to_string(error->code()) + " " + error->localizedDescription());
    }
    std::vector<std::string> events;
};
}  // namespace

TEST(HostWebView, EveryLoadFailsAsNotAvailable)
{
    HostWebViewRecorder recorder;
    UIWebView* view = UIWebView::initWithFrame({0, 0, 10, 10});
    view->delegate = &recorder;
    view->loadRequest("https://example.invalid/");
    view->loadHTMLString("<p>x</p>", "");
    const std::vector<std::string> expected = {"start", "fail -1009 Web pages are not available on this device.", "finish"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(view->shownHTML(), "<p>x</p>");
    view->Release();
}

TEST(HostWebView, TheKeyWindowRetainsItsSubviewsInOrder)
{
    const int32_t live = GetLiveObjectCount();
    UIButton* button = UIButton::systemButton();
    UIWebView* view = UIWebView::initWithFrame({});
    KeyWindowAddSubview(view);
    KeyWindowAddSubview(button);
    view->Release();
    button->Release();
    ASSERT_EQ(KeyWindowSubviews().size(), 2u);
    EXPECT_EQ(KeyWindowSubviews()[0], view);
    EXPECT_TRUE(view->IsInKeyWindow());
    view->removeFromSuperview();
    EXPECT_EQ(KeyWindowSubviews().size(), 1u);
    KeyWindowRemoveAll();
    EXPECT_EQ(GetLiveObjectCount(), live);
}

namespace
{
class HostWebViewNavigator final : public UIWebViewDelegate
{
public:
    void webViewDidStartLoad(UIWebView* view) override { events.push_back("start " + view->requestedURL()); }
    void webViewDidFinishLoad(UIWebView* view) override { events.push_back("finish " + view->requestedURL()); }
    void webViewDidFailLoadWithError(UIWebView*, NSError* error) override { events.push_back("fail " + error->localizedDescription()); }
    bool webViewShouldStartLoadWithRequest(UIWebView*, const std::string& url, int32_t navigationType) override
    {
        events.push_back("ask " + url + " " + std::to_string(navigationType));
        return url.rfind("close:", 0) != 0;
    }
    std::vector<std::string> events;
};

void HostWebViewTurns()
{
    while (RunMainRunLoopTurn())
    {
    }
}
}  // namespace

TEST(HostWebView, ARequestLoadsThroughThePageLoaderOnALaterTurn)
{
    ResetHostRunLoopForTests();
    std::vector<UIWebViewPageRequest> asked;
    UIWebViewPageLoader previous = SetUIWebViewPageLoader([&asked](const UIWebViewPageRequest& page, std::function<void(bool, const std::string&)> done) {
        asked.push_back(page);
        const bool loaded = page.url.find("missing") == std::string::npos;
        QueueMainBlock([done, loaded] { done(loaded, loaded ? "" : "not found"); });
    });
    EXPECT_TRUE(HasUIWebViewPageLoader());
    HostWebViewNavigator navigator;
    UIWebView* view = UIWebView::initWithFrame({0, 0, 10, 10});
    view->delegate = &navigator;
    view->loadRequest("https://pages.test/a", 1, 10.0);
    EXPECT_EQ(navigator.events, std::vector<std::string>{"start https://pages.test/a"}) << "the outcome comes later";
    HostWebViewTurns();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].cachePolicy, 1);
    EXPECT_EQ(asked[0].timeoutInterval, 10.0);
    EXPECT_EQ(navigator.events.back(), "finish https://pages.test/a");

    navigator.events.clear();
    view->loadRequest("https://pages.test/missing", 1, 10.0);
    view->loadRequest("https://pages.test/b", 1, 10.0);
    HostWebViewTurns();
    const std::vector<std::string> replaced = {"start https://pages.test/missing", "start https://pages.test/b", "finish https://pages.test/b"};
    EXPECT_EQ(navigator.events, replaced) << "a replaced load reports nothing";

    navigator.events.clear();
    EXPECT_FALSE(view->PlayNavigationRequest("close:", 0));
    EXPECT_TRUE(view->PlayNavigationRequest("https://pages.test/missing", 5));
    HostWebViewTurns();
    const std::vector<std::string> played = {"ask close: 0", "ask https://pages.test/missing 5", "start https://pages.test/missing", "fail not found"};
    EXPECT_EQ(navigator.events, played);
    EXPECT_EQ(view->lastRequest().cachePolicy, 1) << "a page's own request keeps the policy";

    // The web view outlives its delegate's interest: a load under way when
    // the view is let go of ends without a report.
    view->loadRequest("https://pages.test/c", 1, 10.0);
    view->delegate = nullptr;
    view->Release();
    HostWebViewTurns();
    SetUIWebViewPageLoader(previous);
}

TEST(HostWebView, WithoutAPageLoaderARequestFailsAsNotAvailable)
{
    ResetHostRunLoopForTests();
    UIWebViewPageLoader previous = SetUIWebViewPageLoader(nullptr);
    EXPECT_FALSE(HasUIWebViewPageLoader());
    HostWebViewNavigator navigator;
    UIWebView* view = UIWebView::initWithFrame({0, 0, 10, 10});
    view->delegate = &navigator;
    view->loadRequest("https://pages.test/a", 1, 10.0);
    HostWebViewTurns();
    const std::vector<std::string> expected = {"start https://pages.test/a", "fail Web pages are not available on this device."};
    EXPECT_EQ(navigator.events, expected);
    view->Release();
    SetUIWebViewPageLoader(previous);
}
