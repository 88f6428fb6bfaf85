#include "Platform/PublisherSdk/QMSDK.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/HostNotificationCenter.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Records what the facade hands on to the push handling.
struct SdkTestPushReceiver : QMSDKPushReceiver
{
    std::vector<std::string> heard;
    void receiveLaunchNotification(UIApplication*, NSMutableDictionary*) override { heard.push_back("launch"); }
    void registerPushToken(NSData*) override { heard.push_back("token"); }
    void receiveNotification(UIApplication*, NSMutableDictionary*) override { heard.push_back("remote"); }
    void receiveLocalNotification(UIApplication*, UILocalNotification*) override { heard.push_back("local"); }
};

struct SdkTestAccountScreen : UIViewController, QMAccountInfoControls
{
    int updates = 0;
    void updateControls() override { ++updates; }
};

NSMutableDictionary* SdkTestParse(const std::string& text)
{
    return dynamic_cast<NSMutableDictionary*>(NSJSONSerializationJSONObjectWithData(text.data(), text.size(), nullptr));
}
} // namespace

TEST(QMSDK, TheSharedFacadeIsInstalledAndAnInstalledSdkReplacesItUntilRemoved)
{
    EXPECT_EQ(&GetQMSDK(), &QMSDK::sharedManager()) << "the shell reaches the real facade";
    EXPECT_NE(GetQMSDK().getUser(), nullptr) << "the user record is made with the facade";
    EXPECT_EQ(GetPushMessagingClient().registrationToken(), "") << "no push service: no token ever";
    struct SignedIn : QMSDK
    {
        bool openURL(UIApplication*, NSString*, NSString*, NSObject*) override { return true; }
    } installed;
    QMSDK* shared = SetQMSDK(&installed);
    EXPECT_TRUE(GetQMSDK().openURL(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(SetQMSDK(nullptr), &installed);
    EXPECT_EQ(&GetQMSDK(), shared);
}

TEST_F(QMPlatformTest, StartUpIsIgnoredWithoutAGameKeyOrARootController)
{
    m_Sdk->initSDK("", kQMServiceModeAlpha, m_RootController.get(), nullptr);
    m_Sdk->initSDK(kGameKey, kQMServiceModeAlpha, nullptr, nullptr);
    EXPECT_EQ(m_Sdk->getGameKey(), "");
    EXPECT_EQ(m_Sdk->getServiceMode(), kQMServiceModeBeta);
    EXPECT_TRUE(LogMessages().empty());
    EXPECT_TRUE(m_Service->Requests().empty());
}

TEST_F(QMPlatformTest, StartUpRunsItsStepsAndRestoresBothTokensAndThePlatformType)
{
    QMUtil::setCacheData(kQMCachePlatformType, "1");
    QMUtil::setCacheData(kQMCacheAccessToken, "stored-access");
    QMUtil::setCacheData(kQMCacheRefreshToken, "stored-refresh");
    m_Sdk->isLoginLink = true;
    m_Sdk->screenOrientation = 3;
    m_Sdk->initSDK(kGameKey, kQMServiceModeAlpha, m_RootController.get(), nullptr);
    EXPECT_EQ(m_Sdk->delegate(), &m_Delegate) << "no delegate given: the installed one stays";
    EXPECT_EQ(m_Sdk->getGameKey(), kGameKey);
    EXPECT_EQ(m_Sdk->appState, -1);
    EXPECT_EQ(m_Sdk->screenOrientation, 0);
    EXPECT_FALSE(m_Sdk->isLoginLink);
    EXPECT_EQ(m_Sdk->getPlatformType(), kQMPlatformTypeGoogle) << "from the cached \"platformtype\"";
    EXPECT_EQ(m_Sdk->getGameRootViewController(), m_RootController.get());
    EXPECT_EQ(m_Sdk->gameRootViewControllerOriginal(), m_RootController.get());
    EXPECT_EQ(GoogleSignInClient::sharedInstance().clientID, "1234-abc.apps.googleusercontent.com");
    EXPECT_TRUE(GoogleSignInClient::sharedInstance().shouldFetchBasicProfile);
    EXPECT_EQ(GoogleSignInClient::sharedInstance().delegate, m_Sdk.get());
    EXPECT_EQ(m_Sdk->getUser()->accessTokenPlatform(), "stored-access");
    EXPECT_EQ(m_Sdk->getUser()->refreshTokenPlatform(), "stored-refresh") << "a refresh after a restart needs it";
    const std::vector<std::string> expected = {"--------------------- QMSDK -----------------------", "SDK Version : 0.8.8(0)",
                                               "Service Mode : EServiceModeAlpha",
                                               "---------------------------------------------------", "addObservers"};
    std::vector<std::string> log = LogMessages();
    log.resize(expected.size());
    EXPECT_EQ(log, expected);
    EXPECT_EQ(m_Sdk->sdkVersion, "0.8.8");

    // The configuration document over HTTPS from the configured host.
    ASSERT_TRUE(RunUntil([this] { return m_Sdk->platformUrlAlpha.has_value(); }));
    const std::vector<LoopbackPublisher::RecordedRequest> requests = m_Service->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/config/info.json");
    EXPECT_EQ(QMSDK::configurationDocumentURL(), "https://" + m_Service->Host() + "/config/info.json");
    EXPECT_EQ(*m_Sdk->platformUrlAlpha, "https://" + m_Service->Host() + "/v1.0");
    EXPECT_EQ(*m_Sdk->platformUrlBeta, m_Service->BaseUrl());
    EXPECT_EQ(*m_Sdk->platformUrlReal, m_Service->BaseUrl());
    EXPECT_EQ(m_Sdk->getPlatformBaseUrl(), *m_Sdk->platformUrlAlpha);
}

TEST_F(QMPlatformTest, TheBannerNamesTheModeAndReadsTheBuildNumber)
{
    struct Case
    {
        int32_t mode;
        const char* version;  // null: no version file
        const char* modeLine;
        const char* versionLine;
    };
    const Case cases[] = {
        {kQMServiceModeBeta, "42\n", "Service Mode : EServiceModeBeta", "SDK Version : 0.8.8(42)"},
        {7, "42", "Service Mode : ", "SDK Version : 0.8.8(42)"},
        {kQMServiceModeAlpha, nullptr, "Service Mode : EServiceModeAlpha", "SDK Version : 0.8.8(0)"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(m_Shell.contents + "/res.bundle");
        if (c.version != nullptr)
        {
            std::filesystem::create_directories(m_Shell.contents + "/res.bundle");
            std::ofstream(m_Shell.contents + "/res.bundle/version") << c.version;
        }
        QMLog::clearLogs();
        m_Sdk->setServiceMode(c.mode);
        m_Sdk->showSDKVersionInfo();
        const std::vector<std::string> log = LogMessages();
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[1], c.versionLine) << c.mode;
        EXPECT_EQ(log[2], c.modeLine) << c.mode;
    }
}

TEST_F(QMPlatformTest, TheConfigurationDocumentSetsTheUsableEntriesAndKeepsTheRest)
{
    m_Sdk->platformUrlBeta = "https://kept:1";
    m_Sdk->applyServerInfo(nullptr);
    EXPECT_EQ(m_Sdk->platformUrlBeta, "https://kept:1") << "a network error keeps the URLs";
    EXPECT_TRUE(Logged("[checkServerInfo] response : (null)"));

    NSRef<NSMutableDictionary> document(SdkTestParse(R"({"ServerInfo":[
        {"type":"Alpha","ip":"a.example","port":"1"},
        {"type":"alpha","ip":"skipped.example","port":""},
        {"type":"REAL","ip":"r1.example","port":443},
        {"type":"real","ip":"r2.example","port":"8443"},
        {"type":"gamma","ip":"g.example","port":"1"},
        {"ip":"no-type.example","port":"1"}]})"));
    m_Sdk->applyServerInfo(document.Get());
    EXPECT_EQ(m_Sdk->platformUrlAlpha, "https://a.example/v1.0") << "any case; an empty port skips the entry";
    EXPECT_EQ(m_Sdk->platformUrlReal, "https://r2.example:8443") << "the later entry wins";
    EXPECT_EQ(m_Sdk->platformUrlBeta, "https://kept:1") << "not named: unchanged";

    m_Sdk->checkServerInfo("");
    EXPECT_EQ(GetQueuedMainBlockCount(), 0);
    EXPECT_TRUE(m_Service->Requests().empty()) << "an empty URL does nothing";
}

// A facade replaced and destroyed while its configuration request is still
// on its way: the late reply finds it gone and is dropped (no read of the
// freed facade, no log line of a reply applied).
TEST_F(QMPlatformTest, AConfigurationReplyAfterItsFacadeIsGoneIsDropped)
{
    auto replaced = std::make_unique<QMSDK>();
    // Not an address: its failure is queued on the main queue at once.
    replaced->checkServerInfo(std::string("https://a\0b/", 13));
    ASSERT_NE(GetQueuedMainBlockCount(), 0);
    replaced.reset();
    QMLog::clearLogs();
    while (GetQueuedMainBlockCount() != 0)
        RunMainRunLoopTurn();
    EXPECT_FALSE(Logged("[checkServerInfo] response : (null)"));
}

// The same for a platform request: its reply writes to the sending
// facade's user record, so a reply after that facade is gone is dropped.
TEST_F(QMPlatformTest, APlatformReplyAfterItsFacadeIsGoneIsDropped)
{
    auto replaced = std::make_unique<QMSDK>();
    QMSDK* installed = SetQMSDK(replaced.get());
    replaced->getDevice();
    bool answered = false;
    // Without a base URL the failure is queued on the main queue at once.
    QMPlatformAPI::agreeTerms(true, [&answered](bool) { answered = true; });
    SetQMSDK(installed);
    replaced.reset();
    while (GetQueuedMainBlockCount() != 0)
        RunMainRunLoopTurn();
    EXPECT_FALSE(answered);
}

TEST_F(QMPlatformTest, TheBaseUrlFollowsTheModeAndAnUnsetOneFailsARequestWithoutReply)
{
    m_Sdk->setServiceMode(kQMServiceModeReal);
    EXPECT_FALSE(m_Sdk->getPlatformBaseUrl().has_value());
    m_Sdk->setServiceMode(5);
    EXPECT_EQ(m_Sdk->getPlatformBaseUrl(), std::string());

    m_Sdk->setServiceMode(kQMServiceModeBeta);
    m_Sdk->getUser()->setProvider("1");
    int completions = 0;
    bool result = true;
    QMPlatformAPI::login([&](bool ok) {
        ++completions;
        result = ok;
    });
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    EXPECT_FALSE(result);
    EXPECT_TRUE(m_Service->Requests().empty());
}

TEST_F(QMPlatformTest, TheNameAndTypeTables)
{
    const std::pair<int32_t, const char*> names[] = {{1000, "Guest"},       {0, "Facebook"},  {1, "Google Plus"},
                                                     {1002, "Game Center"}, {-1, "Not yet logined."}, {10000, "Not yet logined."}};
    for (const auto& [type, name] : names)
    {
        m_Sdk->setPlatformType(type);
        EXPECT_EQ(m_Sdk->getPlatformName(), name) << type;
    }
    EXPECT_EQ(QMSDK::getPlatformName("1"), "Guest");
    EXPECT_EQ(QMSDK::getPlatformName("3"), "Facebook");
    EXPECT_EQ(QMSDK::getPlatformName("5"), "Google Plus");
    EXPECT_EQ(QMSDK::getPlatformName("7"), "Not yet logined.");
    EXPECT_EQ(QMSDK::getPlatformType("Game Center"), 1002);
    EXPECT_EQ(QMSDK::getPlatformType("Guest"), 1000);
    EXPECT_EQ(QMSDK::getPlatformType("Google Plus"), 1);
    EXPECT_EQ(QMSDK::getPlatformType("guest"), -1);
    EXPECT_EQ(QMSDK::getPlatformTypeForProvider("3"), 0);
    EXPECT_EQ(QMSDK::getPlatformTypeForProvider("5"), 1);
    EXPECT_EQ(QMSDK::getPlatformTypeForProvider(""), -1);
}

TEST_F(QMPlatformTest, ClearingThePlatformInfoForgetsTheProviderAndTheProfile)
{
    m_Sdk->setPlatformType(kQMPlatformTypeFacebook);
    QMUser& user = *m_Sdk->getUser();
    user.setAccessToken("social");
    user.setProvider("3");
    user.setAccessTokenPlatform("platform");
    m_Sdk->clearPlatformInfo();
    EXPECT_EQ(m_Sdk->getPlatformType(), -1);
    NSRef<NSObject> cached(QMUtil::getCacheData(kQMCachePlatformType));
    ASSERT_NE(dynamic_cast<NSString*>(cached.Get()), nullptr);
    EXPECT_EQ(static_cast<NSString*>(cached.Get())->UTF8String(), "-1");
    EXPECT_EQ(user.accessToken(), "");
    EXPECT_EQ(user.provider(), "1");
    EXPECT_EQ(user.accessTokenPlatform(), "platform") << "the profile clearing keeps the platform tokens";
}

TEST_F(QMPlatformTest, TheLaunchHookHandsOnToFacebookAndThePushHandling)
{
    SdkTestPushReceiver push;
    m_Sdk->setPushReceiver(&push);
    NSRef<NSMutableDictionary> options(NSMutableDictionary::dictionary());
    NSRef<NSMutableDictionary> payload(NSMutableDictionary::dictionary());
    options->setObject(payload.Get(), kQMLaunchOptionsRemoteNotificationKey);
    m_Sdk->didFinishLaunching(nullptr, options.Get());
    EXPECT_EQ(FacebookLoginClient::sharedInstance().launchCount, 1);
    EXPECT_EQ(push.heard, std::vector<std::string>{"launch"});
    m_Sdk->didFinishLaunching(nullptr, nullptr);
    EXPECT_EQ(push.heard.size(), 1u) << "no remote notification, nothing handed on";
    m_Sdk->setPushReceiver(nullptr);
}

TEST_F(QMPlatformTest, OpenUrlRoutesFacebookBeforeGoogle)
{
    GoogleSignInClient::sharedInstance().clientID = "1234-abc.apps.googleusercontent.com";
    auto open = [this](const char* text) {
        NSRef<NSString> url(text != nullptr ? NSString::stringWithUTF8String(text) : nullptr);
        return m_Sdk->openURL(nullptr, url.Get(), nullptr, nullptr);
    };
    EXPECT_FALSE(open(""));
    EXPECT_FALSE(open(nullptr));
    EXPECT_TRUE(open("fb123://authorize?facebook=1&google=1"));
    EXPECT_EQ(FacebookLoginClient::sharedInstance().openedURLCount, 1);
    EXPECT_EQ(GoogleSignInClient::sharedInstance().handledURLCount, 0) << "facebook goes first";
    EXPECT_TRUE(open("com.googleusercontent.apps.1234-abc:/oauth2callback?google"));
    EXPECT_FALSE(open("other://google-look-alike"));
    EXPECT_EQ(GoogleSignInClient::sharedInstance().handledURLCount, 2);
    EXPECT_FALSE(open("https://example.com/path"));
    EXPECT_TRUE(Logged("[openURL] url : https://example.com/path"));
}

TEST_F(QMPlatformTest, ThePushTokenIsMaskedAndHandedOnWithTheNotifications)
{
    SdkTestPushReceiver push;
    m_Sdk->setPushReceiver(&push);
    const char secret[] = "a1b2c3d4e5";
    NSRef<NSData> token(NSData::dataWithBytes(secret, sizeof(secret) - 1));
    m_Sdk->didRegisterForRemoteNotificationsWithDeviceToken(nullptr, token.Get());
    NSRef<NSMutableDictionary> payload(SdkTestParse(R"({"link":"x"})"));
    m_Sdk->didReceiveRemoteNotification(nullptr, payload.Get());
    m_Sdk->didReceiveLocalNotification(nullptr, nullptr);
    EXPECT_EQ(push.heard, (std::vector<std::string>{"token", "remote", "local"}));
    EXPECT_TRUE(Logged(std::string("didRegisterForRemoteNotificationsWithDeviceToken : ") + kQMLogTokenMask));
    EXPECT_EQ(QMLog::sharedManager().logText().find(secret), std::string::npos);
    EXPECT_EQ(LogMessages().back(), "didReceiveLocalNotification : (null)");
    m_Sdk->setPushReceiver(nullptr);
}

TEST_F(QMPlatformTest, TheLifecycleObserversSetTheApplicationStateOneSecondLater)
{
    m_Sdk->addObservers();
    PostNotification(kQMDidEnterBackgroundNotification);
    EXPECT_EQ(m_Sdk->appState, 2);
    PostNotification(kQMDidBecomeActiveNotification);
    EXPECT_EQ(m_Sdk->appState, 2) << "still the background until a second has passed";
    RunMainRunLoop(0.5);
    EXPECT_EQ(m_Sdk->appState, 2);
    RunMainRunLoop(0.6);
    EXPECT_EQ(m_Sdk->appState, 0);
    EXPECT_TRUE(Logged("applicationDidBecomeActive - application is active now."));
    PostNotification(kQMDidEnterBackgroundNotification);
    PostNotification(kQMWillEnterForegroundNotification);
    RunMainRunLoop(1.0);
    EXPECT_EQ(m_Sdk->appState, 0);
    EXPECT_TRUE(Logged("applicationWillEnterForeground - application is active now."));

    // From system 9 on the launch notification drives the launch hook.
    NSRef<NSMutableDictionary> options(NSMutableDictionary::dictionary());
    PostNotification(NSNotification{kQMDidFinishLaunchingNotification, nullptr, options.Get()});
    EXPECT_EQ(FacebookLoginClient::sharedInstance().launchCount, 1);
    EXPECT_TRUE(Logged("[addObservers] userInfo : {}"));
}

TEST_F(QMPlatformTest, BelowSystemNineTheLaunchHookRunsAtOnceAndTheLogoIsSkipped)
{
    SetUIDeviceSystemVersion("8.4");
    m_Sdk->addObservers();
    EXPECT_EQ(FacebookLoginClient::sharedInstance().launchCount, 1);
    EXPECT_TRUE(Logged("[addObservers] iOS version under 9.0"));
    PostNotification(kQMDidEnterBackgroundNotification);
    EXPECT_EQ(m_Sdk->appState, 2) << "the state observers are there on old systems too";
    m_Sdk->ShowLogoPopup(false);
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedShowLogo"});
}

TEST_F(QMPlatformTest, TheRootIsReplacedAndRestoredAndTheAccountScreenRefreshed)
{
    UIViewController other;
    m_Sdk->setGameRootViewController(m_RootController.get());
    m_Sdk->replacGameRootViewController(&other);
    EXPECT_EQ(m_Sdk->getGameRootViewController(), &other);
    m_Sdk->restoreGameRootViewController();
    EXPECT_EQ(m_Sdk->getGameRootViewController(), m_RootController.get());

    SdkTestAccountScreen screen;
    m_Sdk->updateAccountInfoViewController();
    m_Sdk->setAccountInfoViewController(&screen);
    m_Sdk->updateAccountInfoViewController();
    EXPECT_EQ(screen.updates, 1);
    m_Sdk->setAccountInfoViewController(nullptr);
}

TEST_F(QMPlatformTest, TheSignInClientsScreensAndTheLogMailGoOnTheRoot)
{
    m_Sdk->initSDK(kGameKey, kQMServiceModeBeta, m_RootController.get(), nullptr);
    ASSERT_EQ(GoogleSignInClient::sharedInstance().uiDelegate, m_Sdk.get());
    UIViewController signIn;
    GoogleSignInClient::sharedInstance().uiDelegate->signInPresentViewController(&signIn);
    EXPECT_EQ(m_RootController->presentedViewController(), &signIn);
    EXPECT_TRUE(Logged("[signIn] presentViewController - viewController : <UIViewController>"));
    GoogleSignInClient::sharedInstance().uiDelegate->signInDismissViewController(&signIn);
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    EXPECT_TRUE(Logged("[signIn] dismissViewController - viewController : <UIViewController>"));

    UIViewController mail;
    m_RootController->presentViewController(&mail, false, nullptr);
    m_Sdk->mailComposeControllerDidFinish(nullptr, 3);
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr) << "any result dismisses the composer";
}

TEST_F(QMPlatformTest, TheForwardingMethodsWriteTheirLogLines)
{
    m_Sdk->ShowBannerTestPopup();
    m_Sdk->ShowSupportView();
    m_Sdk->ShowAgreementView();
    m_Sdk->ShowBanner("lobby");
    m_Sdk->AgreePushNotification(true);
    m_Sdk->AgreeNightPushNotification(false);
    // The facade's own lines, in order, between the requests the two
    // agreements go on to (their lines start with the operation in
    // brackets).
    std::vector<std::string> own;
    for (const std::string& line : LogMessages())
        if (line.rfind("[", 0) != 0)
            own.push_back(line);
    // The banners' own line follows the facade's.
    EXPECT_EQ(own, (std::vector<std::string>{"ShowBannerTestPopup", "ShowSupportView", "ShowAgreementView", "ShowBanner - name : lobby",
                                             "showBanner - name : lobby", "AgreePushNotification : 1", "AgreeNightPushNotification : 0"}));
    // Each agreement's request line follows its facade line.
    const std::vector<std::string> lines = LogMessages();
    for (const auto& [facade, request] : {std::pair<std::string, std::string>{"AgreePushNotification : 1", "[agreePushNotification] url : (null) body : "},
                                          {"AgreeNightPushNotification : 0", "[agreeTerms] url : (null) body : "}})
    {
        auto at = std::find(lines.begin(), lines.end(), facade);
        ASSERT_TRUE(at != lines.end() && at + 1 != lines.end()) << facade;
        EXPECT_EQ((at + 1)->rfind(request, 0), 0u) << *(at + 1);
    }
    // Without a base URL neither has a reply; the push agreement still
    // ends in its callback.
    ASSERT_TRUE(RunUntil([this] { return !m_Delegate.heard.empty(); }));
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedAgreedPush"});
}
