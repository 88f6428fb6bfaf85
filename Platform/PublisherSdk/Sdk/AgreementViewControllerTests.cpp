// The terms-agreement launcher and screens: when the agreement screen
// opens, its items, colours and layouts, agreeing, the terms pages and the
// customer centre.
#include "Platform/PublisherSdk/Sdk/AgreementViewController.h"

#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/Host/iOS/URLLoading/WebViewPageLoading.h"
#include "Platform/PublisherSdk/Sdk/CommonWebViewController.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr UIColorRGB kAgreementTestWhite{255, 255, 255};
constexpr UIColorRGB kAgreementTestGrey{166, 171, 189};

size_t AgreementTestRequests(const LoopbackPublisher::Service& service, const std::string& path)
{
    size_t count = 0;
    for (const auto& request : service.Requests())
        count += request.target.rfind(path, 0) == 0 ? 1 : 0;
    return count;
}
} // namespace

class AgreementScreenTest : public QMScreensTest
{
protected:
    // The agreement screen as the launcher opens it.
    AgreementViewController* OpenAgreement()
    {
        QMSupport::showAgreementView();
        if (!RunUntil([this] { return Presented<AgreementViewController>() != nullptr; }))
            return nullptr;
        return Presented<AgreementViewController>();
    }
};

TEST_F(AgreementScreenTest, AgreedTermsAreReportedAtOnceWithoutARequest)
{
    QMUtil::setCacheData("agreeterms", "1");
    QMSupport::showAgreementView();
    EXPECT_EQ(Heard("didAgreedTerms"), 1u);
    EXPECT_FALSE(QMSupport::sharedInstance().isFirstTime);
    Turns();
    EXPECT_EQ(AgreementTestRequests(*m_Service, "/terms/url"), 0u);
    EXPECT_EQ(Presented<AgreementViewController>(), nullptr);
}

TEST_F(AgreementScreenTest, UnagreedTermsFetchTheAddressesAndOpenTheScreen)
{
    for (const char* stored : {"", "0", "2"})
    {
        if (*stored != '\0')
            QMUtil::setCacheData("agreeterms", stored);
        AgreementViewController* screen = OpenAgreement();
        ASSERT_NE(screen, nullptr) << stored;
        EXPECT_TRUE(QMSupport::sharedInstance().isFirstTime);
        EXPECT_EQ(screen->modalPresentationStyle, kUIModalPresentationOverCurrentContext);
        EXPECT_FALSE(QMSupport::sharedInstance().termUrl1.empty());
        EXPECT_EQ(Heard("didAgreedTerms"), 0u);
        screen->UIViewController::dismissViewController(false, nullptr);
        Turns();
    }
    EXPECT_EQ(AgreementTestRequests(*m_Service, "/terms/url"), 3u);
}

TEST_F(AgreementScreenTest, AFailedAddressRequestShowsAndReportsNothing)
{
    m_Service->OverrideReply("GET", "/terms/url", "{\"code\":9}");
    QMSupport::showAgreementView();
    ASSERT_TRUE(RunUntil([] { return QMLog::sharedManager().logText().find("[getTermsUrls] response : ") != std::string::npos; }));
    Turns();
    EXPECT_EQ(Presented<AgreementViewController>(), nullptr);
    EXPECT_TRUE(m_Screens.heard.empty());
}

TEST_F(AgreementScreenTest, ItemsAndAgreeFollowTheTicksInBothLayouts)
{
    AgreementViewController* screen = OpenAgreement();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->viewVertical->hidden);
    EXPECT_TRUE(screen->viewHorizontal->hidden);
    struct Case
    {
        void (AgreementViewController::*action)();
        bool ticked[3];
        bool agreeActive;
        size_t nightPushCalls;
    };
    const Case cases[] = {
        {&AgreementViewController::pushCheck1, {true, false, false}, false, 0},
        {&AgreementViewController::pushCheck3, {true, false, true}, false, 1},
        {&AgreementViewController::pushCheck3, {true, false, false}, false, 1},
        {&AgreementViewController::pushCheck3, {true, false, true}, false, 2},
        {&AgreementViewController::pushCheck2, {true, true, true}, true, 2},
        {&AgreementViewController::pushSelectAll, {false, false, false}, false, 2},
        {&AgreementViewController::pushSelectAll, {true, true, true}, true, 3},
    };
    for (const Case& c : cases)
    {
        (screen->*c.action)();
        EXPECT_EQ(screen->isAgreedAll, c.agreeActive);
        EXPECT_EQ(Heard("didAgreedTermsAndNightPush"), c.nightPushCalls);
        for (const AgreementLayout* layout : {&screen->layoutV, &screen->layoutH})
        {
            const UIHostLabel* texts[] = {layout->labelText1, layout->labelText2, layout->labelText3};
            const UIHostImageButton* checks[] = {layout->buttonCheck1, layout->buttonCheck2, layout->buttonCheck3};
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(texts[i]->textColor, c.ticked[i] ? kAgreementTestWhite : kAgreementTestGrey) << i;
                EXPECT_EQ(checks[i]->image, c.ticked[i] ? "res.bundle/check_on.png" : "res.bundle/check_off.png") << i;
            }
            EXPECT_EQ(layout->labelAgreeAll->textColor, c.agreeActive ? kAgreementTestWhite : (UIColorRGB{30, 35, 53}));
            EXPECT_EQ(layout->buttonAgreeAll->backgroundColor, c.agreeActive ? (UIColorRGB{255, 132, 58}) : (UIColorRGB{153, 158, 176}));
        }
    }
}

TEST_F(AgreementScreenTest, AgreeingStoresDismissesReportsAndSends)
{
    m_Sdk->pushAlertMessage = "Night messages on";
    AgreementViewController* screen = OpenAgreement();
    ASSERT_NE(screen, nullptr);
    screen->pushCheck1();
    screen->pushAgree();
    EXPECT_EQ(Presented<AgreementViewController>(), screen) << "both required items are needed";
    NSRef<NSObject> none(QMUtil::getCacheData("agreeterms"));
    EXPECT_FALSE(none);
    screen->pushCheck2();
    screen->pushCheck3();
    m_Screens.heard.clear();
    screen->pushAgree();
    NSRef<NSObject> stored(QMUtil::getCacheData("agreeterms"));
    auto* text = dynamic_cast<NSString*>(stored.Get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->UTF8String(), "1");
    ASSERT_EQ(HostVisibleAlertViews().size(), 1u);
    EXPECT_EQ(HostVisibleAlertViews()[0]->message, "Night messages on");
    EXPECT_EQ(Presented<AgreementViewController>(), nullptr);
    EXPECT_EQ(m_Screens.heard, std::vector<std::string>{"didAgreedTerms"});
    EXPECT_TRUE(QMSupport::sharedInstance().isAgreedNightPush);
    EXPECT_TRUE(Logged("pushAgree - isAgreedNightPush : 1"));
    const std::string device = m_Sdk->getDevice()->mobileID;
    ASSERT_TRUE(RunUntil([&] { return m_Service->HasAgreement(device); }));
    EXPECT_TRUE(m_Service->AgreementOf(device).allowNight);
    EXPECT_TRUE(m_Service->AgreementOf(device).allowNotice);
}

TEST_F(AgreementScreenTest, AgreeingWithoutNightPushShowsNoAlert)
{
    m_Sdk->pushAlertMessage = "Night messages on";
    AgreementViewController* screen = OpenAgreement();
    ASSERT_NE(screen, nullptr);
    screen->pushCheck1();
    screen->pushCheck2();
    screen->pushAgree();
    EXPECT_TRUE(HostVisibleAlertViews().empty());
    EXPECT_EQ(Heard("didAgreedTerms"), 1u);
    EXPECT_FALSE(QMSupport::sharedInstance().isAgreedNightPush);
    const std::string device = m_Sdk->getDevice()->mobileID;
    ASSERT_TRUE(RunUntil([&] { return m_Service->HasAgreement(device); }));
    EXPECT_FALSE(m_Service->AgreementOf(device).allowNight);
}

TEST_F(AgreementScreenTest, TheLayoutAndTheAllowedOrientationsFollowTheScreen)
{
    for (int32_t setting : {0, 3})
    {
        m_Sdk->screenOrientation = setting;
        UIApplicationSetStatusBarOrientation(setting == 3 ? 3 : 1);
        AgreementViewController* screen = OpenAgreement();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->supportedInterfaceOrientations(), setting == 3 ? 24u : 2u);
        EXPECT_FALSE(screen->shouldAutorotate());
        EXPECT_TRUE(screen->prefersStatusBarHidden());
        EXPECT_EQ(screen->viewHorizontal->hidden, setting != 3);
        EXPECT_EQ(screen->viewVertical->hidden, setting == 3);
        screen->pushCheck1();
        UIApplicationSetStatusBarOrientation(setting == 3 ? 1 : 4);
        HostSetDeviceOrientation(setting == 3 ? 1 : 4);
        EXPECT_EQ(screen->viewHorizontal->hidden, setting == 3) << "the device turned";
        EXPECT_TRUE(screen->isChecked1) << "ticks stay";
        EXPECT_EQ(screen->layoutH.buttonCheck1->image, "res.bundle/check_on.png");
        screen->UIViewController::dismissViewController(false, nullptr);
        Turns();
    }
}

TEST_F(AgreementScreenTest, TermsPagesOpenOverTheScreenAndCloseThemselves)
{
    AgreementViewController* screen = OpenAgreement();
    ASSERT_NE(screen, nullptr);
    for (auto [action, address] : {std::pair{&AgreementViewController::pushText1, QMSupport::sharedInstance().termUrl1},
                                   std::pair{&AgreementViewController::pushText2, QMSupport::sharedInstance().termUrl2}})
    {
        (screen->*action)();
        auto* page = dynamic_cast<CommonWebViewController*>(screen->presentedViewController());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->webviewURL, address);
        EXPECT_FALSE(page->webviewMain->scrollEnabled);
        EXPECT_EQ(page->webviewMain->requestedURL(), address);
        EXPECT_EQ(page->webviewMain->lastRequest().timeoutInterval, 10.0);
        Turns();
        EXPECT_TRUE(page->webviewMain->PlayNavigationRequest(address + "#more", 0));
        EXPECT_FALSE(page->webviewMain->PlayNavigationRequest("CLOSE:", 0));
        EXPECT_EQ(screen->presentedViewController(), nullptr) << "back to the agreement screen";
        EXPECT_EQ(Presented<AgreementViewController>(), screen);
        Turns();
    }
}

TEST_F(AgreementScreenTest, TheCustomerCentreLoadsItsAddressAndClosesOnlyItself)
{
    QMSupport::showSupportView();
    auto* centre = Presented<SupportViewController>();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->modalPresentationStyle, kUIModalPresentationOverCurrentContext);
    const QMDevice& device = *m_Sdk->getDevice();
    const std::string expected = *m_Sdk->getPlatformBaseUrl() + "/Service/CSCenter/menu.aspx?pGameIdx=" + m_Sdk->getGameKey() +
                                 "&pUserKey=" + *m_Sdk->getUser()->platformUID() + "&pOS=1&pOS_Ver=" + device.osVersion +
                                 "&pDeviceType=" + device.mobileModel;
    EXPECT_EQ(centre->webviewMain->requestedURL(), expected);
    EXPECT_FALSE(centre->webviewMain->scrollEnabled);

    centre->dismissViewController(true, nullptr);
    EXPECT_EQ(Presented<SupportViewController>(), centre) << "other dismissals are ignored";

    EXPECT_FALSE(centre->webviewMain->PlayNavigationRequest("showwebview:https://Help.test/FAQ?Topic=A", 0));
    Turns();
    ASSERT_EQ(UIApplicationOpenedURLs().size(), 1u);
    EXPECT_EQ(UIApplicationOpenedURLs()[0], "https://Help.test/FAQ?Topic=A");
    EXPECT_EQ(Presented<SupportViewController>(), centre) << "the screen stays";
    EXPECT_TRUE(centre->webviewMain->PlayNavigationRequest(expected + "&page=2", 0));

    EXPECT_FALSE(centre->webviewMain->PlayNavigationRequest("close:", 0));
    EXPECT_TRUE(centre->forceClose);
    EXPECT_EQ(Presented<SupportViewController>(), nullptr);
}

TEST_F(AgreementScreenTest, TheCustomerCentrePagesComeFromTheService)
{
    SetUIWebViewPageLoader(m_PreviousLoader);
    InstallURLLoadingWebViewPageLoader();
    QMSupport::showSupportView();
    ASSERT_TRUE(RunUntil([] { return QMLog::sharedManager().logText().find("[webViewDidFinishLoad] reponse : ") != std::string::npos; }));
    EXPECT_EQ(AgreementTestRequests(*m_Service, "/Service/CSCenter/menu.aspx?"), 1u);
}
