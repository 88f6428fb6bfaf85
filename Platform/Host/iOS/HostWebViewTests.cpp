#include <gtest/gtest.h>
#include <string>
#include <vector>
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
