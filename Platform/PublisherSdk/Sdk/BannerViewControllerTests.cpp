// The banners of a place: the list fetch, one screen at a time, the page,
// the show and close animations on the run loop's clock, today's
// suppression, touches and links, and the banner test screen.
#include "Platform/PublisherSdk/Sdk/BannerViewController.h"

#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/URLLoading/WebViewPageLoading.h"
#include "Platform/PublisherSdk/Sdk/QMBanner.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

namespace
{
NSRef<NSObject> BannerListReply(const std::string& json)
{
    return NSRef<NSObject>(NSJSONSerializationJSONObjectWithData(json.data(), json.size(), nullptr));
}

std::string BannerEntry(const std::string& id, const std::string& type, const std::string& direction, const std::string& location,
                        const std::string& extra = "")
{
    return "{\"cPMIdx\":\"" + id + "\",\"cType\":\"" + type + "\",\"cDirection\":\"" + direction + "\",\"cLocation\":\"" + location +
           "\",\"cAccessUrl\":\"https://pages.test/banner/" + id + "\"" + extra + "}";
}
} // namespace

class BannerScreenTest : public QMScreensTest
{
protected:
    // Hands the place a reply as the platform would.
    void Receive(const std::string& json, const std::string& place = "main")
    {
        NSRef<NSObject> reply = BannerListReply(json);
        ASSERT_TRUE(reply) << json;
        QMPromotion::sharedInstance().receiveBanners(reply.Get(), place);
    }
    // The banner on screen after its page loaded and its wait passed.
    BannerViewController* ShownBanner()
    {
        Turns();
        RunMainRunLoop(0.3);
        return Presented<BannerViewController>();
    }
};

TEST_F(BannerScreenTest, NoReplyOrNoMatchingBannerFinishesThePlaceOnce)
{
    QMPromotion::sharedInstance().receiveBanners(nullptr, "main");
    EXPECT_EQ(Heard("didFinishedBanner:main"), 1u);
    Receive("[" + BannerEntry("b-1", "1", "H", "T") + ", 7, \"text\"]", "shop");
    EXPECT_EQ(Heard("didFinishedBanner:shop"), 1u) << "a sideways banner on an upright screen is dropped";
    Receive("{\"code\":0}", "ingame");
    EXPECT_EQ(Heard("didFinishedBanner:ingame"), 1u) << "a reply that is not a list is an empty one";
    EXPECT_EQ(Presented<BannerViewController>(), nullptr);
}

TEST_F(BannerScreenTest, TwoBannersShowOneAfterTheOtherAndFinishOnce)
{
    const int keptBefore = QMSDKKeptScreenCount();
    Receive("[" + BannerEntry("b-1", "1", "V", "T") + "," + BannerEntry("b-2", "2", "V", "C") + "]");
    auto* first = Presented<BannerViewController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->modalPresentationStyle, kUIModalPresentationOverCurrentContext);
    EXPECT_EQ(first->bannerInfo->bannerID, "b-1");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].url, "https://pages.test/banner/b-1") << "the top strip's page";
    EXPECT_EQ(first->webSlideTop->requestedURL(), pages[0].url);
    EXPECT_EQ(pages[0].cachePolicy, 1);
    EXPECT_EQ(pages[0].timeoutInterval, 10.0);
    EXPECT_TRUE(first->viewSlideTop->hidden) << "hidden while its page loads";

    Turns();  // the page finished
    RunMainRunLoop(0.29);
    EXPECT_FALSE(first->isShowBanner) << "shown only 0.3 s after its page finished";
    RunMainRunLoop(0.01);
    EXPECT_TRUE(first->isShowBanner);
    EXPECT_TRUE(first->isAnimating);
    EXPECT_FALSE(first->viewSlideTop->hidden);
    const double width = first->view()->bounds().width;
    EXPECT_EQ(first->viewSlideTop->frame(), (CGRect{0.0, 0.0, width, 100.0})) << "slid down from above";

    first->pushCloseBanner();
    EXPECT_TRUE(first->isShowBanner) << "a close during the show animation is ignored";
    RunMainRunLoop(0.5);
    EXPECT_FALSE(first->isAnimating);
    m_Window->setSafeAreaInsets(UIEdgeInsets{44.0, 0.0, 34.0, 0.0});
    first->pushCloseBanner();
    EXPECT_EQ(first->viewSlideTop->frame().y, -144.0) << "out above the key window's safe area";
    EXPECT_EQ(Presented<BannerViewController>(), first) << "it goes when its close animation ends";
    RunMainRunLoop(0.5);
    auto* second = Presented<BannerViewController>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->bannerInfo->bannerID, "b-2");
    EXPECT_EQ(Heard("didFinishedBanner:main"), 0u);

    ASSERT_EQ(ShownBanner(), second);
    EXPECT_FALSE(second->viewBigBasic->hidden) << "a centred panel";
    RunMainRunLoop(0.5);
    second->pushCloseBanner();
    EXPECT_EQ(Presented<BannerViewController>(), nullptr) << "a panel goes at once";
    EXPECT_EQ(Heard("didFinishedBanner:main"), 1u);
    Turns();
    EXPECT_EQ(QMSDKKeptScreenCount(), keptBefore) << "dismissed screens are let go of";
}

TEST_F(BannerScreenTest, PlacementsAndFramesFollowTheKind)
{
    struct Case
    {
        const char* type;
        const char* location;
        int32_t kind;
        const char* container;
    };
    m_Window->setSafeAreaInsets(UIEdgeInsets{44.0, 0.0, 34.0, 0.0});
    const Case cases[] = {{"1", "B", 2, "bottom"}, {"2", "F", 6, "full"}, {"4", "F", 11, "full"}, {"4", "C", 9, "basic"}};
    for (const Case& c : cases)
    {
        Receive("[" + BannerEntry("b-k", c.type, "V", c.location) + "]");
        BannerViewController* banner = ShownBanner();
        ASSERT_NE(banner, nullptr) << c.kind;
        EXPECT_EQ(banner->bannerType, c.kind);
        const std::string container = c.container;
        EXPECT_EQ(banner->viewSlideBottom->hidden, container != "bottom") << c.kind;
        EXPECT_EQ(banner->viewBigFull->hidden, container != "full") << c.kind;
        EXPECT_EQ(banner->viewBigBasic->hidden, container != "basic") << c.kind;
        EXPECT_EQ(banner->webViewForType(c.kind)->requestedURL(), "https://pages.test/banner/b-k");
        if (container == "bottom")
        {
            EXPECT_EQ(banner->viewSlideBottom->frame().y, banner->view()->bounds().height - 100.0) << "slid up from below";
            EXPECT_EQ(banner->rectBannerOriginal.height, 100.0);
        }
        RunMainRunLoop(0.5);
        banner->pushCloseBanner();
        if (container == "bottom")
        {
            EXPECT_EQ(banner->viewSlideBottom->frame().y, banner->view()->bounds().height + 34.0);
            RunMainRunLoop(0.5);
        }
        EXPECT_EQ(Presented<BannerViewController>(), nullptr) << c.kind;
        Turns();
    }
    EXPECT_EQ(Heard("didFinishedBanner:main"), 4u);
}

TEST_F(BannerScreenTest, ADisplayTimeClosesTheBannerByItself)
{
    Receive("[" + BannerEntry("b-1", "2", "V", "C", ",\"cShowSec\":\"3\"") + "]");
    BannerViewController* banner = ShownBanner();
    ASSERT_NE(banner, nullptr);
    RunMainRunLoop(3.49);
    EXPECT_TRUE(banner->isShowBanner);
    RunMainRunLoop(0.01);
    EXPECT_EQ(Presented<BannerViewController>(), nullptr) << "3.5 s after it started to appear";
    EXPECT_EQ(Heard("didFinishedBanner:main"), 1u);
}

TEST_F(BannerScreenTest, ASecondShowWhileShownOrAnimatingIsIgnored)
{
    Receive("[" + BannerEntry("b-1", "1", "V", "T") + "]");
    BannerViewController* banner = ShownBanner();
    ASSERT_NE(banner, nullptr);
    banner->viewSlideTop->setFrame(CGRect{0.0, 40.0, 320.0, 100.0});
    banner->showBanner(1);
    EXPECT_EQ(banner->viewSlideTop->frame().y, 40.0) << "ignored while animating";
    RunMainRunLoop(0.5);
    banner->showBanner(1);
    EXPECT_EQ(banner->viewSlideTop->frame().y, 40.0) << "ignored while shown";
}

TEST_F(BannerScreenTest, TodaysSuppressionPassesOverEachHiddenBanner)
{
    QMUtil::setCacheData(QMBannerTodayKey("b-1").c_str(), QMUtil::getCurrentDate().c_str());
    QMUtil::setCacheData(QMBannerTodayKey("b-2").c_str(), "2000-01-01");
    Receive("[" + BannerEntry("b-1", "2", "V", "C") + "," + BannerEntry("b-2", "2", "V", "C") + "]");
    EXPECT_EQ(Heard("didFinishedBanner:main"), 1u) << "the passed-over banner ends too";
    EXPECT_TRUE(Logged("[banner_b-1] banner is not showing for today."));
    BannerViewController* banner = ShownBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->bannerInfo->bannerID, "b-2") << "an entry of another day does not hide it";
    RunMainRunLoop(0.5);
    banner->pushCloseBanner();
    EXPECT_EQ(Heard("didFinishedBanner:main"), 2u);
}

TEST_F(BannerScreenTest, TheTodayBoxStoresItsEntryWhenTheCloseStarts)
{
    Receive("[" + BannerEntry("b-1", "1", "V", "T") + "," + BannerEntry("b-2", "2", "V", "F", ",\"cOneday\":\"0\"") + "]");
    BannerViewController* banner = ShownBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->buttonTodayBasic->hidden);
    EXPECT_EQ(banner->buttonTodayFull->image, "res.bundle/check_off.png");
    banner->pushToday();
    EXPECT_EQ(banner->buttonTodayBasic->image, "res.bundle/check_on.png");
    EXPECT_EQ(banner->buttonTodayFull->image, "res.bundle/check_on.png");
    RunMainRunLoop(0.5);
    banner->pushCloseBanner();
    NSRef<NSObject> stored(QMUtil::getCacheData("banner_b-1"));
    auto* text = dynamic_cast<NSString*>(stored.Get());
    ASSERT_NE(text, nullptr) << "stored before the close animation ends";
    EXPECT_EQ(text->UTF8String(), QMUtil::getCurrentDate());
    RunMainRunLoop(0.5);
    BannerViewController* second = Presented<BannerViewController>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->buttonTodayFull->hidden) << "a banner without the box";
    EXPECT_TRUE(second->labelTodayFull->hidden);
    NSRef<NSObject> other(QMUtil::getCacheData("banner_b-2"));
    EXPECT_FALSE(other) << "untouched banners store nothing";
}

TEST_F(BannerScreenTest, ATouchReportsStageOneAndFollowsTheLink)
{
    m_Service->AddBanner("elsewhere", "b-web", {});
    m_Service->AddBanner("elsewhere", "b-app", {});
    Receive("[" + BannerEntry("b-web", "2", "V", "C", ",\"cLinkType\":\"0\",\"cLinkUrl\":\"https://Shop.test/Item?id=A\"") + "," +
            BannerEntry("b-app", "2", "V", "C", ",\"cLinkType\":\"1\",\"cLinkUrl\":\"shop/gold\"") + "]");
    BannerViewController* banner = ShownBanner();
    ASSERT_NE(banner, nullptr);
    banner->pushTouchBanner();
    EXPECT_TRUE(UIApplicationOpenedURLs().empty()) << "opened on the next turn of the main queue";
    ASSERT_TRUE(RunUntil([this] { return m_Service->BannerActions().size() == 1; }));
    EXPECT_EQ(m_Service->BannerActions()[0].bannerID, "b-web");
    EXPECT_EQ(m_Service->BannerActions()[0].stage, "1");
    ASSERT_EQ(UIApplicationOpenedURLs().size(), 1u);
    EXPECT_EQ(UIApplicationOpenedURLs()[0], "https://Shop.test/Item?id=A");
    EXPECT_EQ(Presented<BannerViewController>(), banner) << "the banner stays";

    RunMainRunLoop(0.5);
    banner->pushCloseBanner();
    BannerViewController* app = ShownBanner();
    ASSERT_NE(app, nullptr);
    app->pushTouchBanner();
    EXPECT_EQ(Heard("didReceivedBannerLink:shop/gold"), 1u);
    ASSERT_TRUE(RunUntil([this] { return m_Service->BannerActions().size() == 2; }));
    EXPECT_EQ(UIApplicationOpenedURLs().size(), 1u) << "a game link opens nothing";
}

TEST_F(BannerScreenTest, AShowWebViewRequestOpensTheAddressAsWritten)
{
    Receive("[" + BannerEntry("b-1", "2", "V", "F") + "]");
    BannerViewController* banner = ShownBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->webBigFull->PlayNavigationRequest("ShowWebView:https://Example.test/Path?Q=Case", 0));
    Turns();
    ASSERT_EQ(UIApplicationOpenedURLs().size(), 1u);
    EXPECT_EQ(UIApplicationOpenedURLs()[0], "https://Example.test/Path?Q=Case") << "case-sensitive paths and queries kept";
    EXPECT_FALSE(banner->webBigFull->PlayNavigationRequest("showwebview:mailto:someone", 0));
    Turns();
    EXPECT_EQ(UIApplicationOpenedURLs().size(), 1u) << "only web addresses open";
    EXPECT_TRUE(banner->webBigFull->PlayNavigationRequest("https://pages.test/banner/next", 0));
    EXPECT_EQ(banner->webBigFull->requestedURL(), "https://pages.test/banner/next");
}

TEST_F(BannerScreenTest, ABannerWhosePageFailsClosesAndTheSequenceEnds)
{
    Receive("[" + BannerEntry("broken-1", "2", "V", "C") + "," + BannerEntry("b-2", "1", "V", "T") + "]");
    ASSERT_NE(Presented<BannerViewController>(), nullptr);
    Turns();
    BannerViewController* next = Presented<BannerViewController>();
    ASSERT_NE(next, nullptr) << "the next banner follows";
    EXPECT_EQ(next->bannerInfo->bannerID, "b-2");
    EXPECT_TRUE(Logged("Failed to load with error :The page could not be found."));

    Receive("[" + BannerEntry("broken-2", "2", "V", "C") + "]", "login");
    Turns();
    EXPECT_EQ(Heard("didFinishedBanner:login"), 0u) << "one screen at a time: the list waits for the screen on top";
}

TEST_F(BannerScreenTest, ALastBannerWhosePageFailsStillFinishesThePlace)
{
    Receive("[" + BannerEntry("broken-1", "2", "V", "C") + "]", "login");
    Turns();
    EXPECT_EQ(Presented<BannerViewController>(), nullptr);
    EXPECT_EQ(Heard("didFinishedBanner:login"), 1u);
}

TEST_F(BannerScreenTest, TheTestScreenBecomesTheRootAndAsksForThePlaceOfEachTag)
{
    m_Sdk->ShowBannerTestPopup();
    auto* test = Presented<BannerTestViewController>();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->modalPresentationStyle, kUIModalPresentationOverCurrentContext);
    EXPECT_EQ(m_Sdk->getGameRootViewController(), test);
    EXPECT_EQ(test->oldGameRootViewController, m_RootController.get());
    const std::pair<int64_t, const char*> tags[] = {{1, "login"}, {2, "main"}, {3, "shop"}, {4, "ingame"}};
    for (const auto& [tag, place] : tags)
    {
        test->pushButtons(tag);
        EXPECT_TRUE(Logged(std::string("showBanner - name : ") + place)) << tag;
    }
    const size_t before = QMLog::sharedManager().logs().size();
    test->pushButtons(5);
    EXPECT_EQ(QMLog::sharedManager().logs().size(), before + 1) << "only the orientation line for an unknown tag";
    ASSERT_TRUE(RunUntil([this] { return Heard("didFinishedBanner:ingame") == 1; })) << "the places have no banners";
    test->pushClose();
    EXPECT_EQ(m_Sdk->getGameRootViewController(), m_RootController.get());
    EXPECT_EQ(Presented<BannerTestViewController>(), nullptr);
}

TEST_F(BannerScreenTest, APlaceOfTheServiceShowsItsBannerPage)
{
    // The service's list and page, over the URL connection.
    SetUIWebViewPageLoader(m_PreviousLoader);
    InstallURLLoadingWebViewPageLoader();
    m_Service->AddBanner("main", "b-9",
                         {{"cType", "2"}, {"cDirection", "V"}, {"cLocation", "C"}, {"cAccessUrl", m_Service->BaseUrl() + "/banner/b-9"}});
    m_Sdk->ShowBanner("main");
    ASSERT_TRUE(RunUntil([this] {
        auto* banner = Presented<BannerViewController>();
        return banner != nullptr && Logged("[webViewDidFinishLoad] reponse : " + m_Service->BaseUrl() + "/banner/b-9");
    }));
    RunMainRunLoop(0.3);
    BannerViewController* banner = Presented<BannerViewController>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isShowBanner);
    RunMainRunLoop(0.5);
    banner->pushCloseBanner();
    EXPECT_EQ(Heard("didFinishedBanner:main"), 1u);
}
