#include <gtest/gtest.h>
#include <vector>
#include "Classes/UI/WebViewController.h"

namespace
{
std::vector<int32_t> s_WebViewPauses;

class WebViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_WebViewPauses.clear();
        SetWebViewPlayerPauseFunction([](int32_t state) { s_WebViewPauses.push_back(state); });
        SetStatusBarHidden(true);
    }
    void TearDown() override
    {
        SetWebViewPlayerPauseFunction(nullptr);
        KeyWindowRemoveAll();
        EXPECT_EQ(GetLiveObjectCount(), m_LiveAtStart) << "both views released";
    }
    int32_t m_LiveAtStart = GetLiveObjectCount();
};

const char* const kWebViewNotAvailablePage =
    "<html><center><font size=+5 color='red'>An error occurred:<br>Web pages are not available on this device.</font></center></html>";
}  // namespace

TEST_F(WebViewControllerTest, InitBuildsTheTwoViewsWithTheirFrames)
{
    WebViewController controller;
    EXPECT_EQ(controller.webView()->frame, (CGRect{0, 16, 320, 432}));
    EXPECT_TRUE(controller.webView()->whiteBackground);
    EXPECT_TRUE(controller.webView()->scalesPageToFit);
    EXPECT_EQ(controller.webView()->delegate, &controller);
    EXPECT_EQ(controller.closeButton()->frame, (CGRect{0, 448, 320, 32}));
    EXPECT_EQ(controller.closeButton()->normalTitle, "Close");
    EXPECT_TRUE(controller.closeButton()->clearBackground);
    EXPECT_TRUE(KeyWindowSubviews().empty()) << "nothing shown before load";
}

TEST_F(WebViewControllerTest, LoadShowsThePageAndAFailedLoadShowsTheRedErrorPage)
{
    WebViewController controller;
    controller.load("https://example.invalid/news");
    const std::vector<UIHostView*> expected = {controller.webView(), controller.closeButton()};
    EXPECT_EQ(KeyWindowSubviews(), expected) << "the web view first, then the button";
    EXPECT_FALSE(IsStatusBarHidden());
    EXPECT_EQ(controller.webView()->requestedURL(), "https://example.invalid/news");
    EXPECT_EQ(controller.webView()->shownHTML(), kWebViewNotAvailablePage) << "this host has no web engine";
}

TEST_F(WebViewControllerTest, CloseRemovesBothViewsHidesTheStatusBarAndRunsThePlayer)
{
    WebViewController controller;
    controller.load("https://example.invalid/");
    controller.closeButton()->SendTouchUpInside();
    EXPECT_TRUE(KeyWindowSubviews().empty());
    EXPECT_TRUE(IsStatusBarHidden()) << "hidden even though it was hidden before load showed it";
    EXPECT_EQ(s_WebViewPauses, std::vector<int32_t>{0});

    controller.load("https://example.invalid/again");
    EXPECT_EQ(KeyWindowSubviews().size(), 2u) << "shown again";
}

// A failing URL must not add markup to the error page.
TEST_F(WebViewControllerTest, TheErrorDescriptionIsEscapedAsHtmlText)
{
    WebViewController controller;
    NSError* error = NSError::errorWithDomain("NSURLErrorDomain", -1003,
                                              "no host <script>alert('x')</script> & \"more\"");
    controller.webViewDidFailLoadWithError(controller.webView(), error);
    error->Release();
    EXPECT_EQ(controller.webView()->shownHTML(),
              "<html><center><font size=+5 color='red'>An error occurred:<br>"
              "no host &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;more&quot;"
              "</font></center></html>");
}

TEST_F(WebViewControllerTest, DestroyingTheControllerTakesItsViewsOffTheWindow)
{
    {
        WebViewController controller;
        controller.load("https://example.invalid/");
    }
    EXPECT_TRUE(KeyWindowSubviews().empty());
}
