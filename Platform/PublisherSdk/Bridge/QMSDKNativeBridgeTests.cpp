#include "Platform/PublisherSdk/Bridge/QMSDKNativeBridge.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "Game/Core/UsageLog.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/LogClient/SDKManager.h"
#include "Platform/PublisherSdk/Sdk/AccountInfoViewController.h"
#include "Platform/PublisherSdk/Sdk/LogViewController.h"
#include "Platform/PublisherSdk/Sdk/LoginViewController.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

namespace
{
// A facade whose user record the test chooses (null: no user).
class NativeBridgeTestSDK : public QMSDK
{
public:
    QMUser* getUser() override { return user; }
    QMUser* user = nullptr;
};

// Every hook records its call as one line.
class QMSDKNativeBridgeTest : public QMUtilPresentationTest
{
protected:
    void SetUp() override
    {
        QMUtilPresentationTest::SetUp();
        QMSDKBridgeHooks hooks;
        hooks.login = [this](int32_t type) { calls.push_back("login " + std::to_string(type)); return type; };
        hooks.loginForLink = [this](int32_t type, bool checkLinked) {
            calls.push_back("loginForLink " + std::to_string(type) + (checkLinked ? " checked" : " unchecked"));
            return type;
        };
        hooks.showLoginPopup = [this] { calls.push_back("showLoginPopup"); };
        hooks.logout = [this] { calls.push_back("logout"); return true; };
        hooks.getAccountLinkStatus = [this] { calls.push_back("getAccountLinkStatus"); };
        hooks.sendLocalPush = [this](double delay, const std::string& message, const std::string* sound) {
            calls.push_back("sendLocalPush " + std::to_string(delay) + " [" + message + "]" + (sound != nullptr ? " sound [" + *sound + "]" : ""));
        };
        hooks.purchaseItem = [this](const std::string& id) { calls.push_back("purchaseItem [" + id + "]"); };
        hooks.usageLogForLogin = [this](const std::string& key) { calls.push_back("logForLogin [" + key + "]"); };
        hooks.usageLogForActive = [this](const std::string& key) { calls.push_back("logForActive [" + key + "]"); };
        hooks.usageLogForPlaytime = [this](const std::string& key) { calls.push_back("logForPlaytime [" + key + "]"); };
        hooks.usageSetServiceMode = [this](int32_t mode) { calls.push_back("usageSetServiceMode " + std::to_string(mode)); };
        hooks.instantiateScreen = [this](const std::string& id) -> UIViewController* {
            calls.push_back("instantiate " + id);
            screens.push_back(std::make_unique<UIViewController>());
            return screens.back().get();
        };
        hooks.rootViewController = [this] { return rootAvailable ? &root : nullptr; };
        SetQMSDKBridgeHooks(hooks);
        m_Previous = SetQMSDK(&sdk);
    }
    void TearDown() override
    {
        SetQMSDK(m_Previous == &QMSDK::sharedManager() ? nullptr : m_Previous);
        SetQMSDKBridgeHooks(QMSDKBridgeHooks());
        QMUtilPresentationTest::TearDown();
    }
    // The returned block as text, then freed (ASan checks it is a heap
    // block of its own).
    static std::string Take(char* block)
    {
        EXPECT_NE(block, nullptr);
        if (block == nullptr)
            return "<null>";
        std::string text(block);
        std::free(block);
        return text;
    }
    bool LogHas(const std::string& line) const
    {
        for (const std::string& entry : QMLog::sharedManager().logs())
            if (entry.find(line) != std::string::npos)
                return true;
        return false;
    }
    std::string CachedMode() const
    {
        NSRef<NSObject> cached{QMUtil::getCacheData(kQMCacheServiceMode)};
        auto* text = dynamic_cast<NSString*>(cached.Get());
        return text != nullptr ? text->UTF8String() : std::string("<none>");
    }

    NativeBridgeTestSDK sdk;
    UIViewController root;
    bool rootAvailable = true;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<UIViewController>> screens;

private:
    QMSDK* m_Previous = nullptr;
};

TEST_F(QMSDKNativeBridgeTest, EachFunctionReachesItsOperationWithItsArgumentsConverted)
{
    struct Case
    {
        const char* name;
        std::function<void()> call;
        const char* expected;
    };
    std::string transient = "key-1";
    const Case cases[] = {
        {"iosLogin", [] { EXPECT_EQ(iosLogin(1000), 1000); }, "login 1000"},
        {"iosLoginForLink", [] { EXPECT_EQ(iosLoginForLink(1, true), 1); }, "loginForLink 1 checked"},
        {"iosLoginForLink false", [] { iosLoginForLink(0, false); }, "loginForLink 0 unchecked"},
        {"iosShowLoginPopup", [] { iosShowLoginPopup(); }, "showLoginPopup"},
        {"iosLogout", [] { EXPECT_TRUE(iosLogout()); }, "logout"},
        {"iosGetAccountLinkStatus", [] { iosGetAccountLinkStatus(); }, "getAccountLinkStatus"},
        {"iosSendLocalPush", [] { iosSendLocalPush(30, "hello %d"); }, "sendLocalPush 30.000000 [hello %d]"},
        {"iosSendLocalPush null", [] { iosSendLocalPush(-5, nullptr); }, "sendLocalPush -5.000000 []"},
        {"iosSendLocalPushWithSound", [] { iosSendLocalPushWithSound(7, "m", "ding.caf"); }, "sendLocalPush 7.000000 [m] sound [ding.caf]"},
        {"iosSendLocalPushWithSound null", [] { iosSendLocalPushWithSound(7, "m", nullptr); }, "sendLocalPush 7.000000 [m] sound []"},
        {"iosPurchaseItem", [] { iosPurchaseItem("com.game.gold100"); }, "purchaseItem [com.game.gold100]"},
        {"iosPurchaseItem null", [] { iosPurchaseItem(nullptr); }, "purchaseItem []"},
        {"sdkLogForLogin", [&] {
             sdkLogForLogin(transient.c_str());
             transient.assign("overwritten");  // the argument was copied
         },
         "logForLogin [key-1]"},
        {"sdkLogForActive", [] { sdkLogForActive("k"); }, "logForActive [k]"},
        {"sdkLogForPlaytime", [] { sdkLogForPlaytime(nullptr); }, "logForPlaytime []"},
        {"sdkSetServiceMode", [] { sdkSetServiceMode(1); }, "usageSetServiceMode 1"},
    };
    for (const Case& c : cases)
    {
        calls.clear();
        c.call();
        EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(QMSDKNativeBridgeTest, WithoutTheirOwnersTheOperationsLogAndAnswerTheirFailure)
{
    SetQMSDKBridgeHooks(QMSDKBridgeHooks());
    EXPECT_EQ(iosLogin(1000), kQMPlatformTypeNone);
    EXPECT_EQ(iosLoginForLink(1, true), kQMPlatformTypeNone);
    EXPECT_FALSE(iosLogout());
    iosShowLoginPopup();
    iosSendLocalPush(1, "m");
    iosPurchaseItem("p");
    sdkLogForLogin("k");
    sdkSetServiceMode(0);
    iosShowLogViewer();
    for (const char* line : {"[Login] not available", "[LoginForLink] not available", "[Logout] not available", "[ShowLoginPopup] not available",
                             "[SendLocalPushNotification] not available", "[purchaseItem] not available", "[logForLogin] not available",
                             "[setServiceMode] not available", "no screen \"LogViewer\""})
        EXPECT_TRUE(LogHas(line)) << line;
}

TEST_F(QMSDKNativeBridgeTest, TheServiceModeTextIsCachedPerModeAndReadBackWithAnAlphaFallback)
{
    EXPECT_EQ(Take(iosGetServiceMode()), "alpha") << "nothing cached";
    EXPECT_TRUE(LogHas("[iosGetServiceMode] serviceMode : (null)"));
    struct Case
    {
        int32_t mode;
        const char* cached;
    };
    for (const Case& c : {Case{0, "BETA"}, Case{1, "REAL"}, Case{-1, "ALPHA"}})
    {
        iosSetServiceMode(c.mode);
        EXPECT_EQ(sdk.getServiceMode(), c.mode);
        EXPECT_EQ(Take(iosGetServiceMode()), c.cached);
    }
    iosSetServiceMode(0);
    iosSetServiceMode(5);
    EXPECT_EQ(sdk.getServiceMode(), 5) << "the SDK still gets an unknown mode";
    EXPECT_EQ(CachedMode(), "BETA") << "and nothing is cached for it";
    EXPECT_EQ(Take(iosGetServiceMode()), "BETA");
    EXPECT_TRUE(LogHas("[iosGetServiceMode] serviceMode : BETA"));
    QMUtil::setCacheData(kQMCacheServiceMode, "");
    EXPECT_EQ(Take(iosGetServiceMode()), "alpha") << "an empty text counts as none";
}

TEST_F(QMSDKNativeBridgeTest, ClearingAllCacheDataResetsTheModeAndSaysSo)
{
    iosSetServiceMode(1);
    iosClearAllCacheData();
    EXPECT_EQ(sdk.getServiceMode(), kQMServiceModeAlpha);
    ASSERT_FALSE(HostVisibleAlertViews().empty());
    EXPECT_EQ(HostVisibleAlertViews().back()->message, "모든 케시 데이터 삭제 완료");
    EXPECT_EQ(CachedMode(), "<none>");
    EXPECT_EQ(Take(iosGetServiceMode()), "alpha");
}

TEST_F(QMSDKNativeBridgeTest, TheUserComesAsItsWholeJsonTextOrAnEmptyHeapText)
{
    EXPECT_EQ(Take(iosGetUser()), "") << "no user";
    QMUser user;
    user.setUid("u-1");
    user.setAccessTokenPlatform("platform-token-secret");
    sdk.user = &user;
    const std::string text = Take(iosGetUser());
    EXPECT_EQ(text, user.toJSONString());
    EXPECT_NE(text.find("platform-token-secret"), std::string::npos) << "tokens included";
    EXPECT_FALSE(LogHas("platform-token-secret")) << "never logged";
}

TEST_F(QMSDKNativeBridgeTest, HeapCopiesAreOwnBlocksAndNullStaysNull)
{
    EXPECT_EQ(MakeHeapStringCopy(nullptr), nullptr);
    char* empty = MakeHeapStringCopy("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], '\0');
    std::free(empty);
    const char source[] = "타자 %s";
    char* copy = MakeHeapStringCopy(source);
    EXPECT_NE(copy, source);
    EXPECT_STREQ(copy, source);
    std::free(copy);
}

TEST_F(QMSDKNativeBridgeTest, LogLinesCarryTheirValuesAsGiven)
{
    iosPushLog("100% done %d %@");
    EXPECT_TRUE(LogHas("100% done %d %@"));
    iosPushLog(nullptr);
    iosShowAgreementView("night push?");
    EXPECT_EQ(sdk.pushAlertMessage, "night push?");
    EXPECT_TRUE(LogHas("iosShowAgreementView - message : night push?"));
    iosShowBanner("lobby");
    EXPECT_TRUE(LogHas("iosShowBanner - name : lobby"));
    iosSetScreenOrientation(3);
    EXPECT_EQ(sdk.screenOrientation, 3);
    EXPECT_TRUE(LogHas("[iosSetScreenOrientation] orientation : 3"));
    iosShowBannerTestPopup();
    iosShowSupportView();
    EXPECT_TRUE(LogHas("iosShowBannerTestPopup"));
    EXPECT_TRUE(LogHas("iosShowSupportView"));
}

TEST_F(QMSDKNativeBridgeTest, ScreensArePresentedAndTheAccountScreenBecomesTheGameRoot)
{
    iosSetGameRootViewController();
    EXPECT_EQ(sdk.getGameRootViewController(), &root);

    iosShowLogViewer();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(root.presentedViewController(), screens[0].get());
    root.dismissViewController(false, nullptr);

    iosShowAccountInfo();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"instantiate LogViewer", "instantiate AccountInfo"}));
    EXPECT_EQ(root.presentedViewController(), screens[1].get());
    EXPECT_EQ(sdk.getGameRootViewController(), screens[1].get());
    EXPECT_EQ(sdk.gameRootViewControllerOriginal(), &root);
    EXPECT_EQ(sdk.accountInfoViewController(), screens[1].get());
    root.dismissViewController(false, nullptr);

    UIViewController other;
    sdk.setGameRootViewController(&other);
    rootAvailable = false;
    iosSetGameRootViewController();
    EXPECT_EQ(sdk.getGameRootViewController(), &other) << "nothing without a root controller";
}

TEST_F(QMSDKNativeBridgeTest, TheDefaultRootIsTheKeyWindowsRootController)
{
    SetQMSDKBridgeHooks(QMSDKBridgeHooks());
    iosSetGameRootViewController();
    EXPECT_EQ(sdk.getGameRootViewController(), nullptr) << "no window yet";
    {
        UIWindow window(CGRect{});
        window.setRootViewController(&root);
        window.makeKeyAndVisible();
        iosSetGameRootViewController();
        window.setRootViewController(nullptr);
    }
    EXPECT_EQ(sdk.getGameRootViewController(), &root);
}

class QMSDKNativeBridgePromptTest : public QMSDKNativeBridgeTest
{
protected:
    void SetUp() override
    {
        QMSDKNativeBridgeTest::SetUp();
        sdk.setGameRootViewController(&root);
        sdk.oldPlatformName = "Guest";
        user.setProvider("3");
        user.setPlatformUID("fb-22");
        user.setCachedPlatformUID("guest-11");
        sdk.user = &user;
    }
    UIAlertController* Alert() { return dynamic_cast<UIAlertController*>(root.presentedViewController()); }
    QMUser user;
};

TEST_F(QMSDKNativeBridgePromptTest, WithoutAUserNothingIsAsked)
{
    sdk.user = nullptr;
    iosLinkAccountWithPrompt();
    EXPECT_EQ(Alert(), nullptr);
}

TEST_F(QMSDKNativeBridgePromptTest, ALinkedIdentityOffersBothAccountsAndSignsInWithTheChosenOne)
{
    user.setIsLinked(true);
    struct Case
    {
        size_t pressed;
        const char* expected;
    };
    for (const Case& c : {Case{0, "login 1000"}, Case{1, "login 0"}})
    {
        calls.clear();
        iosLinkAccountWithPrompt();
        EXPECT_EQ(sdk.curPlatformName, "Facebook");
        UIAlertController* alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "기존 연동 이력이 있는 계정입니다. 아래에서 로그인을 하시고자 하는 계정을 선택하십시요.");
        EXPECT_EQ(ActionTitles(root), (std::vector<std::string>{"Guest(guest-11)", "Facebook(fb-22)"}));
        alert->HostPressAction(c.pressed);
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    }
    EXPECT_TRUE(LogHas("didFinishedLoginForLink - user.isLinked : 1"));
}

TEST_F(QMSDKNativeBridgePromptTest, AnUnlinkedIdentityLinksOnYesAndGoesBackOtherwise)
{
    user.setIsLinked(false);
    sdk.setPlatformType(kQMPlatformTypeGoogle);
    struct Case
    {
        size_t pressed;
        const char* expected;
    };
    for (const Case& c : {Case{0, "loginForLink 1 unchecked"}, Case{1, "login 1000"}})
    {
        calls.clear();
        iosLinkAccountWithPrompt();
        UIAlertController* alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "기존 연동 이력이 없습니다. 계속 연동을 진행하시겠습니까?");
        EXPECT_EQ(ActionTitles(root), (std::vector<std::string>{"예", "아니오"}));
        alert->HostPressAction(c.pressed);
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    }
    EXPECT_TRUE(LogHas("didFinishedLoginForLink - user.isLinked : 0"));
}

TEST_F(QMSDKNativeBridgeTest, TheGamesUsageLogReachesTheUsageNativesOnceTheBridgeIsLinked)
{
    Game::UsageLog::LogForLogin(ScriptingStringNew("game-log-key"));
    Game::UsageLog::LogForActive(ScriptingStringNew("game-log-key"));
    Game::UsageLog::SetServiceMode(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"logForLogin [game-log-key]", "logForActive [game-log-key]", "usageSetServiceMode 0"}));
}

TEST(QMSDKNativeBridgeDeathTest, ForceAbortEndsTheProcessWithSIGABRT)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(iosForceAbort(), ::testing::KilledBySignal(SIGABRT), "");
}
}  // namespace

// The bridge over the real facade and the loopback publisher service.
class QMSDKNativeBridgeFacadeTest : public QMPlatformTest
{
protected:
    void SetUp() override
    {
        QMPlatformTest::SetUp();
        QMSDKBridgeHooks hooks;
        hooks.rootViewController = [this] { return m_RootController.get(); };
        SetQMSDKBridgeHooks(hooks);
    }
    void TearDown() override
    {
        SetQMSDKBridgeHooks(QMSDKBridgeHooks());
        QMPlatformTest::TearDown();
    }
};

TEST_F(QMSDKNativeBridgeFacadeTest, StartingTheSdkHandsTheKeyModeAndRootAndKeepsTheDelegate)
{
    iosInitSDK(nullptr, kQMServiceModeAlpha);
    EXPECT_EQ(m_Sdk->getGameKey(), "") << "a null key is the empty key: the SDK does not start";

    std::string key = kGameKey;
    iosInitSDK(key.c_str(), kQMServiceModeAlpha);
    key.assign("changed after the call");
    EXPECT_EQ(m_Sdk->getGameKey(), kGameKey);
    EXPECT_EQ(m_Sdk->getServiceMode(), kQMServiceModeAlpha);
    EXPECT_EQ(m_Sdk->getGameRootViewController(), m_RootController.get());
    EXPECT_EQ(m_Sdk->delegate(), &m_Delegate) << "the delegate installed at launch stays";
    ASSERT_TRUE(RunUntil([this] { return m_Sdk->platformUrlAlpha.has_value(); }));
    EXPECT_EQ(m_Service->Requests().at(0).target, "/config/info.json");

    iosSetServiceMode(kQMServiceModeBeta);
    EXPECT_EQ(m_Sdk->getServiceMode(), kQMServiceModeBeta);
    char* mode = iosGetServiceMode();
    EXPECT_STREQ(mode, "BETA");
    std::free(mode);

    m_Sdk->getUser()->setAccessTokenPlatform("platform-secret");
    char* user = iosGetUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(std::string(user), m_Sdk->getUser()->toJSONString());
    std::free(user);
    for (const std::string& line : LogMessages())
        EXPECT_EQ(line.find("platform-secret"), std::string::npos) << line;
}

TEST_F(QMSDKNativeBridgeFacadeTest, StartingTheSdkHandsSignInSignOutAndTheLinkStatusToTheFlow)
{
    EXPECT_EQ(iosLogin(kQMPlatformTypeGuest), kQMPlatformTypeNone) << "before the SDK starts there is no sign-in";
    QMLog::clearLogs();
    iosInitSDK(kGameKey, kQMServiceModeBeta);
    ASSERT_TRUE(RunUntil([this] { return m_Sdk->platformUrlBeta.has_value(); }));
    m_Sdk->getUser()->setPushToken(std::string("push-1"));

    EXPECT_EQ(iosLogin(kQMPlatformTypeGuest), kQMPlatformTypeGuest);
    ASSERT_TRUE(RunUntil([this] { return !m_Delegate.heard.empty(); }));
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogin"});
    EXPECT_FALSE(m_Sdk->getUser()->platformUID().value_or("").empty());

    m_Delegate.heard.clear();
    iosGetAccountLinkStatus();
    ASSERT_TRUE(RunUntil([this] { return !m_Delegate.heard.empty(); }));
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedGetAccountLinkStatus"});

    m_Delegate.heard.clear();
    EXPECT_EQ(iosLoginForLink(7, true), 7) << "an unknown provider: nothing starts";
    EXPECT_TRUE(m_Sdk->isLoginLink && m_Sdk->isCheckLinked);

    m_Delegate.heard.clear();
    EXPECT_TRUE(iosLogout());
    ASSERT_TRUE(RunUntil([this] { return !m_Delegate.heard.empty(); }));
    EXPECT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogout"});
    for (const std::string& line : LogMessages())
        EXPECT_EQ(line.find("not available"), std::string::npos) << line;
    for (const std::string& token : m_Service->IssuedTokens())
        EXPECT_EQ(QMLog::sharedManager().logText().find(token), std::string::npos);
}

TEST_F(QMSDKNativeBridgeFacadeTest, StartingTheSdkKeepsASignInHookAlreadyInstalled)
{
    QMSDKBridgeHooks hooks;
    hooks.rootViewController = [this] { return m_RootController.get(); };
    hooks.login = [](int32_t) { return 77; };
    SetQMSDKBridgeHooks(hooks);
    iosInitSDK(kGameKey, kQMServiceModeBeta);
    EXPECT_EQ(iosLogin(kQMPlatformTypeGuest), 77);
    EXPECT_TRUE(iosLogout()) << "the empty members got the facade's";
}

TEST_F(QMSDKNativeBridgeFacadeTest, StartingTheSdkInstallsTheStoryboardScreensAndTheSignInChoice)
{
    iosInitSDK(kGameKey, kQMServiceModeBeta);
    ASSERT_TRUE(RunUntil([this] { return m_Sdk->platformUrlBeta.has_value(); }));
    auto turns = [] {
        for (int i = 0; i < 100 && RunMainRunLoopTurn(); ++i)
        {
        }
    };

    iosShowLoginPopup();
    auto* login = dynamic_cast<LoginViewController*>(m_RootController->presentedViewController());
    ASSERT_NE(login, nullptr) << "the sign-in choice on the game root";
    login->pushClose();
    turns();

    iosShowAccountInfo();
    auto* account = dynamic_cast<AccountInfoViewController*>(m_RootController->presentedViewController());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(m_Sdk->getGameRootViewController(), account) << "the account screen becomes the SDK's game root";
    EXPECT_EQ(m_Sdk->accountInfoViewController(), account);
    account->pushClose();
    EXPECT_EQ(m_Sdk->getGameRootViewController(), m_RootController.get());
    EXPECT_EQ(m_Sdk->accountInfoViewController(), nullptr);
    turns();

    iosShowLogViewer();
    auto* viewer = dynamic_cast<LogViewController*>(m_RootController->presentedViewController());
    ASSERT_NE(viewer, nullptr) << "the log viewer on the application's root";
    viewer->pushClose();
    turns();
    for (const std::string& line : LogMessages())
        EXPECT_EQ(line.find("not available"), std::string::npos) << line;
}

TEST_F(QMSDKNativeBridgeFacadeTest, StartingTheSdkInstallsTheUsageLoggingClient)
{
    sdkLogForLogin("early");
    EXPECT_TRUE(Logged("[logForLogin] not available in this build")) << "before the SDK starts";
    iosInitSDK(kGameKey, kQMServiceModeBeta);
    ASSERT_TRUE(RunUntil([this] { return m_Sdk->platformUrlBeta.has_value(); }));
    const SDKManager saved = SDKManager::sharedInstance();
    const uint32_t unreachable = 0;
    SetHostReachabilityFlagsForTests(&unreachable);
    QMLog::clearLogs();
    sdkSetServiceMode(kQMServiceModeReal);
    EXPECT_EQ(SDKManager::sharedInstance().serviceMode, kQMServiceModeReal);
    sdkLogForLogin("k");
    sdkLogForActive("k");
    EXPECT_TRUE(SDKManager::sharedInstance().isActived);
    sdkLogForPlaytime("k");
    EXPECT_FALSE(SDKManager::sharedInstance().isActived);
    EXPECT_EQ(LogMessages(), (std::vector<std::string>{"[setServiceMode] serviceMode : 1", "[logForLogin] Network is not connected.",
                                                       "[logForActive] Network is not connected.", "[logForPlaytime] Network is not connected."}));
    SDKManager::sharedInstance() = saved;
}
