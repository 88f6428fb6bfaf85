#pragma once
// A fixture for the SDK's screens: the platform fixture with a guest
// signed in at the loopback service, the game's root controller in a key
// window, an upright status bar, a delegate that also hears the banner and
// terms callbacks, and web pages from a page loader of the test's own:
// every page loads on the next turn of the main run loop unless its
// address holds "broken".
#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/Host/iOS/HostWebView.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMPromotion.h"
#include "Platform/PublisherSdk/Sdk/QMSDKViews.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"

class QMScreensTestDelegate : public QMPlatformTestDelegate
{
public:
    void didAgreedTerms() override { heard.push_back("didAgreedTerms"); }
    void didAgreedTermsAndNightPush() override { heard.push_back("didAgreedTermsAndNightPush"); }
    void didReceivedBannerLink(const std::string& link) override { heard.push_back("didReceivedBannerLink:" + link); }
    void didFinishedBanner(const std::string& location) override { heard.push_back("didFinishedBanner:" + location); }
    size_t Count(const std::string& callback) const { return static_cast<size_t>(std::count(heard.begin(), heard.end(), callback)); }
};

class QMScreensTest : public QMPlatformTest
{
protected:
    void SetUp() override
    {
        QMPlatformTest::SetUp();
        ResetHostWindowsForTests();
        ResetHostAlertsForTests();
        UIApplicationSetStatusBarOrientation(1);
        m_Window = std::make_unique<UIWindow>(CGRect{0.0, 0.0, 320.0, 568.0});
        m_Window->setRootViewController(m_RootController.get());
        m_Window->makeKeyAndVisible();
        StartSdk();
        m_Sdk->setDelegate(&m_Screens);
        QMUser& user = *m_Sdk->getUser();
        user.setProvider("1");
        user.setUid("screens-guest");
        user.setEmail("");
        bool done = false;
        QMPlatformAPI::setLoginEventHandler([](NSMutableDictionary*) {});
        QMPlatformAPI::login([&done](bool) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        QMPlatformAPI::setLoginEventHandler(nullptr);
        m_Service->ClearRequests();
        QMLog::clearLogs();
        m_PreviousLoader = SetUIWebViewPageLoader([this](const UIWebViewPageRequest& page, std::function<void(bool, const std::string&)> done) {
            pages.push_back(page);
            const bool loaded = page.url.find("broken") == std::string::npos;
            QueueMainBlock([done = std::move(done), loaded] { done(loaded, loaded ? "" : "The page could not be found."); });
        });
    }
    void TearDown() override
    {
        // Whatever is still up goes, and the screens with it.
        while (UIViewController* shown = m_RootController->presentedViewController())
        {
            if (auto* screen = dynamic_cast<QMSDKScreen*>(shown))
                screen->UIViewController::dismissViewController(false, nullptr);
            else
                m_RootController->dismissViewController(false, nullptr);
            Turns();
        }
        Turns();
        QMPromotion::sharedInstance().bannerList.clear();
        SetUIWebViewPageLoader(m_PreviousLoader);
        m_Sdk->setGameRootViewController(nullptr);
        ResetHostWindowsForTests();
        m_Window.reset();
        ResetHostAlertsForTests();
        ResetHostRunLoopForTests();
        QMPlatformTest::TearDown();
    }
    // Runs the main run loop's turns that are due now, without moving the
    // clock.
    static void Turns()
    {
        for (int i = 0; i < 100 && RunMainRunLoopTurn(); ++i)
        {
        }
    }
    // The screen the game's root presents, as a `T`.
    template<typename T>
    T* Presented() const
    {
        return dynamic_cast<T*>(m_RootController->presentedViewController());
    }
    size_t Heard(const std::string& callback) const { return m_Screens.Count(callback); }
    // The storyboard's scene `identifier` as a `T`, presented on the game's
    // root; null when it is not one.
    template<typename T>
    T* OpenScene(const char* identifier)
    {
        auto* screen = dynamic_cast<T*>(QMSDKInstantiateView(identifier));
        if (screen != nullptr)
            m_RootController->presentViewController(screen, true, nullptr);
        return screen;
    }

    QMScreensTestDelegate m_Screens;
    std::unique_ptr<UIWindow> m_Window;
    std::vector<UIWebViewPageRequest> pages;
    UIWebViewPageLoader m_PreviousLoader;
};
