#pragma once
// A fixture for the SDK facade and the platform requests: the utilities'
// fixture (defaults, keychain, bundle folder and clock of the test's own),
// a facade of the test's own installed in place of the shared one, a
// recording delegate, the network reachable, and the loopback publisher
// service over HTTPS with the test's identity as the only trust anchor.
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostSocialSignIn.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/Host/iOS/URLLoading/SecurityTrust.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMBilling.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMSupport.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"
#include "Tools/LoopbackPublisherService/LoopbackPublisherService.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Hears every callback, in order, by selector.
class QMPlatformTestDelegate : public QMSDKDelegate
{
public:
    void didFinishedLogin() override { heard.push_back("didFinishedLogin"); }
    void didFailedLogin(int32_t code) override { heard.push_back("didFailedLogin:" + std::to_string(code)); }
    void didFinishedShowLogo() override { heard.push_back("didFinishedShowLogo"); }
    void didFinishedLogout() override { heard.push_back("didFinishedLogout"); }
    void didFailedLogout() override { heard.push_back("didFailedLogout"); }
    void didFinishedGetAccountLinkStatus() override { heard.push_back("didFinishedGetAccountLinkStatus"); }
    void didFinishedLoginForLink() override { heard.push_back("didFinishedLoginForLink"); }
    void didFinishedAgreedPush() override { heard.push_back("didFinishedAgreedPush"); }
    void didFinishedGetAllProducts(const std::string& products) override { heard.push_back("didFinishedGetAllProducts:" + products); }
    std::vector<std::string> heard;
};

class QMPlatformTest : public QMUtilTest
{
protected:
    void SetUp() override
    {
        QMUtilTest::SetUp();
        ResetHostSocialSignInForTests();
        QMSupport::sharedInstance() = QMSupport();
        QMBilling::sharedInstance() = QMBilling();
        SetUIDeviceSystemVersion("11.2");
        m_Sdk = std::make_unique<QMSDK>();
        m_PreviousSdk = SetQMSDK(m_Sdk.get());
        m_Sdk->setServiceMode(kQMServiceModeBeta);
        m_Sdk->setDelegate(&m_Delegate);
        const uint32_t reachable = 2;
        SetHostReachabilityFlagsForTests(&reachable);
        m_Identity = LoopbackHttp::MakeTlsIdentity("127.0.0.1", false);
        m_Anchors = m_Root + "/anchors.pem";
        std::ofstream(m_Anchors) << m_Identity.authorityPem;
        m_PreviousAnchors = GetSystemTrustAnchorsFile();
        SetSystemTrustAnchorsFile(m_Anchors);
        m_Service = std::make_unique<LoopbackPublisher::Service>(m_Identity, kGameKey);
        ASSERT_TRUE(m_Service->IsRunning());
        // The bundle names the service as the configuration host.
        std::filesystem::create_directories(m_Shell.contents);
        {
            HostUserDefaults info(m_Shell.contents + "/" + kHostBundleInfoFileName);
            info.SetString(kQMSettingConfigHostKey, m_Service->Host());
            info.SetString(kQMGoogleClientIDKey, "1234-abc.apps.googleusercontent.com");
            ASSERT_TRUE(info.Synchronize());
        }
        SetNSBundleMainBundlePath(m_Shell.contents);
        m_RootController = std::make_unique<UIViewController>();
    }
    void TearDown() override
    {
        m_Service.reset();
        m_Sdk->removeObservers();
        SetQMSDK(nullptr);
        m_Sdk.reset();
        SetNSBundleMainBundlePath("");
        SetSystemTrustAnchorsFile(m_PreviousAnchors);
        SetHostReachabilityFlagsForTests(nullptr);
        SetUIDeviceSystemVersion(nullptr);
        ResetHostSocialSignInForTests();
        QMSupport::sharedInstance() = QMSupport();
        QMBilling::sharedInstance() = QMBilling();
        QMUtilTest::TearDown();
    }

    // Turns the main run loop until `done` holds (completions arrive from
    // connection threads as main-queue blocks). A lost completion fails the
    // test after a minute instead of hanging it; nothing is timed.
    template<typename Done>
    bool RunUntil(Done done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done())
        {
            if (GetQueuedMainBlockCount() != 0)
                RunMainRunLoopTurn();
            else if (std::chrono::steady_clock::now() > giveUp)
                return false;
            else
                std::this_thread::yield();
        }
        return true;
    }
    // Starts the facade the way the game does and waits for the
    // configuration document.
    void StartSdk(int32_t mode = kQMServiceModeBeta)
    {
        m_Sdk->initSDK(kGameKey, mode, m_RootController.get(), nullptr);
        ASSERT_TRUE(RunUntil([this] { return m_Sdk->platformUrlBeta.has_value(); }));
    }
    // The log's messages without their time stamps.
    static std::vector<std::string> LogMessages()
    {
        std::vector<std::string> messages;
        for (const std::string& entry : QMLog::sharedManager().logs())
            messages.push_back(entry.substr(entry.find("] ") + 2));
        return messages;
    }
    static bool Logged(const std::string& message)
    {
        for (const std::string& line : LogMessages())
            if (line == message)
                return true;
        return false;
    }

    static constexpr const char kGameKey[] = "game-key-1";
    std::unique_ptr<QMSDK> m_Sdk;
    QMSDK* m_PreviousSdk = nullptr;
    QMPlatformTestDelegate m_Delegate;
    LoopbackHttp::TlsIdentity m_Identity;
    std::string m_Anchors;
    std::string m_PreviousAnchors;
    std::unique_ptr<LoopbackPublisher::Service> m_Service;
    std::unique_ptr<UIViewController> m_RootController;
};
