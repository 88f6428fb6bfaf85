#include "Game/Core/QMSDKBridge.h"
#include "Platform/Host/iOS/HostAnalytics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/GameOptions.h"
#include "Game/Data/BannerSequence.h"
#include "Game/Net/SdkUser.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Platform/PublisherSdk/Bridge/QMSDKListener.h"
#include "Platform/PublisherSdk/Bridge/QMSDKNativeBridge.h"
#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Debug.h"

namespace BridgeFlowTest
{
// The game's per-request callbacks, counted.
class Caller : public ScriptingObject
{
public:
    static std::vector<std::string>& Calls()
    {
        static std::vector<std::string> s_Calls;
        return s_Calls;
    }
    void OnSucceeded() { Calls().push_back("succeeded"); }
    void OnFailed() { Calls().push_back("failed"); }
    void OnFailedAgain() { Calls().push_back("failed again"); }
    void OnLinked() { Calls().push_back("linked"); }
};
}  // namespace BridgeFlowTest

NUVEX_SCRIPT_CLASS(BridgeFlowTest::Caller, ScriptingObject, "QMSDKBridgeFlow.Tests.dll", "BridgeFlowTest", "Caller");
NUVEX_SCRIPT_METHOD(BridgeFlowTest::Caller, OnSucceeded);
NUVEX_SCRIPT_METHOD(BridgeFlowTest::Caller, OnFailed);
NUVEX_SCRIPT_METHOD(BridgeFlowTest::Caller, OnFailedAgain);
NUVEX_SCRIPT_METHOD(BridgeFlowTest::Caller, OnLinked);

namespace
{
using BridgeFlowTest::Caller;
using Game::QMSDKBridge;

ScriptingSystemAction* BridgeFlowNote(const char* method)
{
    return static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), ScriptNew<Caller>(),
                                                                       ScriptingFindMethod(ScriptingClassOf<Caller>(), method, 0)));
}

// A facade whose user record the test chooses (null: no user).
class BridgeFlowTestSDK : public QMSDK
{
public:
    QMUser* getUser() override { return user.get(); }
    std::unique_ptr<QMUser> user;
};

// The recording UI that also keeps the last popup's answer callback.
class BridgeFlowUi : public Game::RecordingGameUi
{
public:
    void ShowMessagePopupAnswered(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second, Game::DialogAnswer* close) override
    {
        answer = close;
        RecordingGameUi::ShowMessagePopupAnswered(type, first, second, close);
    }
    Game::DialogAnswer* answer = nullptr;
};

class BridgeFlowOptions : public Game::IGameOptionsStore
{
public:
    bool TryGetInt(int32_t, int32_t&) override { return false; }
    void SetInt(int32_t option, int32_t value) override { calls.push_back(std::to_string(option) + "=" + std::to_string(value)); }
    std::vector<std::string> calls;
};

// The settings asset as start-up finds it: a live object (its native
// pointer a marker) without the engine's resources.
int s_BridgeFlowSettingsNative;
QMSDKSettings* BridgeFlowSettings(const char* gameKey, const char* modeText, bool landscape)
{
    auto* settings = static_cast<QMSDKSettings*>(ScriptingObjectNew(ScriptingClassOf<QMSDKSettings>()));
    settings->m_CachedPtr = &s_BridgeFlowSettingsNative;
    settings->gameKey = ScriptingStringNew(gameKey);
    settings->serviceModeText = ScriptingStringNew(modeText);
    settings->landscapeOrientation = landscape;
    QMSDKSettings::instance = settings;
    return settings;
}

// The engine log of the listener's handlers: nowhere here (every test of
// this executable installs a function that drops the line).
void BridgeFlowEngineLog(NuvexEngine::LogType, ScriptingStringPtr, NuvexEngine::Object*) {}

// A message delivered the way the drain does: the listener's handler of
// that name, called by name through the runtime. Answers the raised
// exception's text ("" for none).
std::string BridgeFlowDeliver(QMSDKListener* listener, const char* message, const char* text)
{
    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<QMSDKListener>(), message, 1);
    if (method == nullptr)
        return "no handler";
    void* args[] = {ScriptingStringNew(text)};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(method, listener, args, &exception);
    return exception != nullptr ? ScriptingExceptionGetMessage(exception) : std::string();
}

std::tm BridgeFlowMarch5th2019()
{
    std::tm date{};
    date.tm_year = 2019 - 1900;
    date.tm_mon = 2;
    date.tm_mday = 5;
    date.tm_hour = 9;
    return date;
}

class QMSDKBridgeFlowTest : public QMUtilPresentationTest
{
protected:
    void SetUp() override
    {
        QMUtilPresentationTest::SetUp();
        GameUiTesting::EngineStandIns::Install();
        GameUiTesting::EngineStandIns::Get().Clear();
        QMSDKSettings::instance = nullptr;
        Game::Singleton<Game::SceneLoader>::s_Instance = nullptr;
        QMSDKBridgeHooks hooks;
        hooks.login = [this](int32_t type) { calls.push_back("login " + std::to_string(type)); return loginAnswer; };
        hooks.loginForLink = [this](int32_t type, bool checkLinked) {
            calls.push_back("loginForLink " + std::to_string(type) + (checkLinked ? " checked" : " unchecked"));
            return type;
        };
        hooks.logout = [this] { calls.push_back("logout"); return true; };
        hooks.getAccountLinkStatus = [this] { calls.push_back("getAccountLinkStatus"); };
        hooks.usageLogForLogin = [this](const std::string& key) { calls.push_back("logForLogin " + key); };
        hooks.usageLogForActive = [this](const std::string& key) { calls.push_back("logForActive " + key); };
        hooks.usageSetServiceMode = [this](int32_t mode) { calls.push_back("usageSetServiceMode " + std::to_string(mode)); };
        hooks.rootViewController = [this] { return &root; };
        SetQMSDKBridgeHooks(hooks);
        m_Previous = SetQMSDK(&sdk);
        Game::SetGameUi(&ui);
        Game::SetGameOptionsStore(&options);
        QMSDKListener::ClearCallbacks();
        Game::BannerSequence::Reset();
        QMSDKBridge::currentPlatformType = 0;
        QMSDKBridge::loginSucceededCallback = nullptr;
        QMSDKBridge::loginFailedCallback = nullptr;
        QMSDKBridge::linkFinishedCallback = nullptr;
        QMSDKBridge::awaitingLoginBanner = false;
        Caller::Calls().clear();
        QMLog::clearLogs();
        m_PreviousAnalytics = SetHostAnalyticsSetUserIDFunction(nullptr);
        HostAnalyticsInstallRecorder();
        HostAnalyticsClearRecord();
    }
    void TearDown() override
    {
        Game::SetQMSDKBridgeClock(nullptr);
        SetHostAnalyticsSetUserIDFunction(m_PreviousAnalytics);
        HostAnalyticsClearRecord();
        QMSDKSettings::instance = nullptr;
        Game::SetGameOptionsStore(nullptr);
        Game::SetGameUi(nullptr);
        QMSDKListener::ClearCallbacks();
        SetQMSDK(m_Previous == &QMSDK::sharedManager() ? nullptr : m_Previous);
        SetQMSDKBridgeHooks(QMSDKBridgeHooks());
        QMUtilPresentationTest::TearDown();
    }
    QMUser& User()
    {
        if (!sdk.user)
            sdk.user = std::make_unique<QMUser>();
        return *sdk.user;
    }
    std::string Log() const
    {
        std::string all;
        for (const std::string& entry : QMLog::sharedManager().logs())
            all += entry + "\n";
        return all;
    }
    bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }
    static std::string Text(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : std::string("<unset>"); }
    std::vector<std::string> Scenes() const
    {
        std::vector<std::string> scenes;
        for (const std::string& event : GameUiTesting::EngineStandIns::Get().events)
            if (event.rfind("LoadScene", 0) == 0)
                scenes.push_back(event);
        return scenes;
    }
    static std::string SceneEvent(int32_t scene) { return std::string("LoadScene ") + Game::SceneIdName(static_cast<Game::SceneId>(scene)); }

    BridgeFlowTestSDK sdk;
    UIViewController root;
    BridgeFlowUi ui;
    BridgeFlowOptions options;
    std::vector<std::string> calls;
    int32_t loginAnswer = 1;

private:
    QMSDK* m_Previous = nullptr;
    HostAnalyticsSetUserIDFunction m_PreviousAnalytics = nullptr;
};

TEST_F(QMSDKBridgeFlowTest, GetUserReadsTheUserTextIntoANewObject)
{
    struct Case
    {
        const char* name;
        std::function<void(QMUser&)> fill;
        std::function<void(Game::SdkUser*)> check;
    };
    const Case cases[] = {
        {"plain guest",
         [](QMUser& u) { u.setUid("g-1"); u.setPlatformUID("P-77"); u.setProvider("1"); u.setIsAgreedPush(false); },
         [](Game::SdkUser* user) {
             EXPECT_EQ(Text(user->get_id()), "g-1");
             EXPECT_EQ(Text(user->get_platformUID()), "P-77");
             EXPECT_EQ(Text(user->get_provider()), "1");
             EXPECT_FALSE(user->get_isLinked()) << "no isLinked member";
             EXPECT_FALSE(user->get_isAgreedPush()) << "no isAgreedPush member";
             EXPECT_FALSE(user->get_isAgreedNightPush());
             EXPECT_EQ(user->get_paymentKey(), nullptr);
         }},
        {"linked and agreed",
         [](QMUser& u) { u.setUid("g-2"); u.setIsLinked(true); u.setIsAgreedPush(true); u.setIsAgreedNightPush(true); u.setPaymentKey("pay-1"); },
         [](Game::SdkUser* user) {
             EXPECT_TRUE(user->get_isLinked());
             EXPECT_TRUE(user->get_isAgreedPush());
             EXPECT_TRUE(user->get_isAgreedNightPush());
             EXPECT_EQ(Text(user->get_paymentKey()), "pay-1");
         }},
        {"empty email stays unset",
         [](QMUser& u) { u.setUid("g-3"); u.setEmail(""); },
         [](Game::SdkUser* user) { EXPECT_EQ(user->get_email(), nullptr); }},
    };
    for (const Case& c : cases)
    {
        sdk.user = std::make_unique<QMUser>();
        c.fill(*sdk.user);
        Game::SdkUser* first = QMSDKBridge::GetUser();
        ASSERT_NE(first, nullptr) << c.name;
        c.check(first);
        EXPECT_EQ(Text(first->get_rawJson()), sdk.user->toJSONString()) << c.name << ": the raw text is kept";
        EXPECT_NE(QMSDKBridge::GetUser(), first) << c.name << ": a new object per call";
    }
    sdk.user.reset();
    EXPECT_EQ(QMSDKBridge::GetUser(), nullptr) << "no user text";
}

TEST_F(QMSDKBridgeFlowTest, GetUserNeverLogsTheTokensOrThePaymentKey)
{
    User().setUid("g-1");
    User().setAccessToken("secret-access");
    User().setRefreshTokenPlatform("secret-refresh");
    User().setGameToken("secret-game");
    User().setPaymentKey("secret-pay");
    ASSERT_NE(QMSDKBridge::GetUser(), nullptr);
    EXPECT_TRUE(LogHas("g-1")) << Log();
    EXPECT_FALSE(LogHas("secret")) << Log();
}

TEST_F(QMSDKBridgeFlowTest, LoginShowsTheIndicatorAndReplacesOnlyTheGivenCallbacks)
{
    loginAnswer = 1000;
    EXPECT_EQ(QMSDKBridge::Login(1000, BridgeFlowNote("OnSucceeded"), BridgeFlowNote("OnFailed")), 1000);
    EXPECT_EQ(QMSDKBridge::currentPlatformType, 1000);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"WaitIndicator 1 "});
    loginAnswer = -1;
    EXPECT_EQ(QMSDKBridge::Login(QMSDKBridge::kAutoPlatformType, nullptr, nullptr), -1) << "auto with nothing remembered";
    EXPECT_EQ(QMSDKBridge::currentPlatformType, QMSDKBridge::kAutoPlatformType);
    EXPECT_EQ(calls, (std::vector<std::string>{"login 1000", "login 10000"}));

    // The kept failure callback answers a later failure.
    QMSDKBridge::OnLoginFailed(ScriptingStringNew("-7"));
    EXPECT_EQ(Caller::Calls(), std::vector<std::string>{"failed"});
    QMSDKBridge::Login(1, nullptr, BridgeFlowNote("OnFailedAgain"));
    QMSDKBridge::OnLoginFailed(ScriptingStringNew("-7"));
    EXPECT_EQ(Caller::Calls(), (std::vector<std::string>{"failed", "failed again"}));
}

TEST_F(QMSDKBridgeFlowTest, LoginForLinkLogoutAndResetKeepTheirState)
{
    QMSDKBridge::LoginForLink(0, true, BridgeFlowNote("OnLinked"));
    EXPECT_EQ(QMSDKBridge::currentPlatformType, 0);
    EXPECT_NE(QMSDKBridge::linkFinishedCallback, nullptr);
    EXPECT_TRUE(LogHas("LoginForLink type : 0, checkLinked : True")) << Log();
    QMSDKBridge::LogoutWithIndicator();
    EXPECT_EQ(calls, (std::vector<std::string>{"loginForLink 0 checked", "logout"}));
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"WaitIndicator 1 "});
    QMSDKBridge::ResetLoginState();
    EXPECT_EQ(QMSDKBridge::currentPlatformType, -1);
    EXPECT_TRUE(QMSDKBridge::awaitingLoginBanner);
}

TEST_F(QMSDKBridgeFlowTest, InitSdkReadsTheSettingsAndMapsTheModeName)
{
    struct Case
    {
        const char* modeText;
        bool landscape;
        int32_t mode;
        int32_t orientation;
    };
    const Case cases[] = {
        {"real", true, 1, 3}, {"REAL", false, 1, 1}, {"Beta", true, 0, 3}, {"alpha", true, -1, 3}, {"staging", true, -1, 3}, {"", false, -1, 1},
    };
    for (const Case& c : cases)
    {
        BridgeFlowSettings("game-key-1", c.modeText, c.landscape);
        QMSDKListener::onFinishedLogin = BridgeFlowNote("OnSucceeded");
        sdk.setServiceMode(99);
        QMLog::clearLogs();
        QMSDKBridge::InitSDK();
        EXPECT_EQ(sdk.getServiceMode(), c.mode) << c.modeText;
        EXPECT_EQ(QMSDKListener::onFinishedLogin, nullptr) << c.modeText << ": the slots are emptied";
        EXPECT_EQ(sdk.screenOrientation, c.orientation) << c.modeText << "\n" << Log();
    }
}

TEST_F(QMSDKBridgeFlowTest, InitializeInstallsTheDefaultsAndAwaitsTheLoginBanner)
{
    BridgeFlowSettings("game-key-1", "real", true);
    QMSDKBridge::Initialize();
    EXPECT_TRUE(QMSDKBridge::awaitingLoginBanner);
    EXPECT_NE(QMSDKListener::onFinishedLogin, nullptr);
    EXPECT_NE(QMSDKListener::onFinishedLoginForLink, nullptr);
    EXPECT_NE(QMSDKListener::onFailedLogin, nullptr);
    EXPECT_NE(QMSDKListener::onFinishedLogout, nullptr);
    EXPECT_NE(QMSDKListener::onFailedLogout, nullptr);
    EXPECT_NE(QMSDKListener::onFinishedBilling, nullptr);
    EXPECT_NE(QMSDKListener::onFinishedGetAccountLinkStatus, nullptr);
    EXPECT_NE(QMSDKListener::onFinishedBanner, nullptr);
    EXPECT_EQ(QMSDKListener::onFinishedShowLogo, nullptr);
    EXPECT_EQ(QMSDKListener::onReceivePushUrl, nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"usageSetServiceMode 1"});
}

TEST_F(QMSDKBridgeFlowTest, ShowAgreementWritesTodaysDateWithoutLeadingZeros)
{
    Game::SetQMSDKBridgeClock(&BridgeFlowMarch5th2019);
    QMSDKBridge::ShowAgreement();
    EXPECT_TRUE(LogHas("as of 2019-3-5.")) << Log();
}

TEST_F(QMSDKBridgeFlowTest, TheSignInCallbackComesOnceWhenTheLoginBannerEnds)
{
    User().setUid("g-1");
    User().setPlatformUID("P-1");
    User().setIsAgreedPush(true);
    QMSDKBridge::awaitingLoginBanner = true;
    QMSDKBridge::Login(1, BridgeFlowNote("OnSucceeded"), nullptr);
    calls.clear();
    QMSDKBridge::OnLoginFinished();
    EXPECT_TRUE(Caller::Calls().empty()) << "not before the banner has ended";
    EXPECT_EQ(calls, (std::vector<std::string>{"getAccountLinkStatus", "logForActive nuvex-baseball", "logForLogin nuvex-baseball"}));
    EXPECT_EQ(options.calls, (std::vector<std::string>{"24=1", "27=0"}));
    EXPECT_TRUE(LogHas("iosShowBanner")) << Log();
    const HostAnalyticsUserRecord analytics = HostAnalyticsRecordedUser();
    EXPECT_EQ(analytics.calls, 1) << "the usage-analytics kit hears of the sign-in once";
    EXPECT_EQ(analytics.userID, "P-1");
    EXPECT_EQ(analytics.first, -1);
    EXPECT_EQ(analytics.second, -1);
    EXPECT_EQ(analytics.third, -1);

    QMSDKBridge::OnBannerFinished(ScriptingStringNew("login"));
    QMSDKBridge::OnBannerFinished(ScriptingStringNew("login"));
    EXPECT_EQ(Caller::Calls(), std::vector<std::string>{"succeeded"});
    EXPECT_TRUE(Scenes().empty());
    QMSDKBridge::OnBannerFinished(ScriptingStringNew("main"));
    EXPECT_EQ(Scenes(), std::vector<std::string>{SceneEvent(1)});
}

TEST_F(QMSDKBridgeFlowTest, ASignInWithoutAUserNamesNobodyToTheAnalyticsKit)
{
    sdk.user.reset();
    QMSDKBridge::OnLoginFinished();
    EXPECT_EQ(HostAnalyticsRecordedUser().calls, 0);
    EXPECT_TRUE(options.calls.empty());
}

TEST_F(QMSDKBridgeFlowTest, AFailedSignInShowsTheCodeInItsMessage)
{
    struct Case
    {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"-1002", "ShowMessage 0 The network is not available. (-1002)"},
        {"-5", "ShowMessage 0 Sign-in failed. (-5)"},
    };
    for (const Case& c : cases)
    {
        ui.Calls().clear();
        QMSDKBridge::OnLoginFailed(ScriptingStringNew(c.code));
        EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"WaitIndicator 0 ", c.message})) << c.code;
    }
}

TEST_F(QMSDKBridgeFlowTest, TheLinkPopupNamesTheAccountsAndItsAnswersSignInAgain)
{
    struct Case
    {
        const char* name;
        std::function<void(QMUser&)> fill;
        const char* popup;
        bool switches;
    };
    const Case cases[] = {
        {"linked",
         [](QMUser& u) { u.setProvider("5"); u.setIsLinked(true); u.setEmail("a@b.c"); u.setUid("u-1"); u.setPlatformUID("P-9"); },
         "MessagePopup 2 Google account a@b.c is already linked to game account P-9.\nSwitch to the game account of Google account a@b.c? | ", true},
        {"guest",
         [](QMUser& u) { u.setProvider("1"); u.setUid("{{g}}"); },
         "MessagePopup 2 The guest account will be linked to Guest account {g}. Continue? | ", false},
        {"other provider",
         [](QMUser& u) { u.setProvider("3"); u.setUid("f-1"); u.setEmail("f@b.c"); },
         "MessagePopup 2 Facebook account f@b.c will be linked. Continue? | ", false},
        {"device account shows its id",
         [](QMUser& u) { u.setProvider("2"); u.setUid("d-1"); u.setEmail("d@b.c"); },
         "MessagePopup 2 Device account d-1 will be linked. Continue? | ", false},
    };
    for (const Case& c : cases)
    {
        sdk.user = std::make_unique<QMUser>();
        c.fill(*sdk.user);
        ui.Calls().clear();
        ui.answer = nullptr;
        calls.clear();
        GameUiTesting::EngineStandIns::Get().events.clear();
        QMSDKBridge::linkFinishedCallback = BridgeFlowNote("OnLinked");
        Caller::Calls().clear();
        QMSDKBridge::OnLinkFinished();
        EXPECT_EQ(ui.Calls(), std::vector<std::string>{c.popup}) << c.name;
        EXPECT_EQ(Caller::Calls(), std::vector<std::string>{"linked"}) << c.name;
        ASSERT_NE(ui.answer, nullptr) << c.name;

        calls.clear();
        ui.answer->Invoke(0);
        EXPECT_TRUE(calls.empty()) << c.name << ": declining restores the sign-in only";
        EXPECT_TRUE(Scenes().empty()) << c.name;
        QMSDKBridge::currentPlatformType = 1;
        loginAnswer = 1;
        ui.answer->Invoke(1);
        EXPECT_EQ(calls, std::vector<std::string>{c.switches ? "login 1" : "loginForLink 1 unchecked"}) << c.name;
        EXPECT_EQ(Scenes(), std::vector<std::string>{SceneEvent(2)}) << c.name;
    }
}

TEST_F(QMSDKBridgeFlowTest, SignOutOutcomesAndBilling)
{
    QMSDKBridge::OnLogoutFinished();
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"WaitIndicator 0 ", "MessagePopup 0 You have signed out. | "}));
    ASSERT_NE(ui.answer, nullptr);
    ui.answer->Invoke(0);
    EXPECT_TRUE(Scenes().empty());
    ui.answer->Invoke(1);
    EXPECT_EQ(Scenes(), std::vector<std::string>{SceneEvent(2)});

    ui.Calls().clear();
    QMSDKBridge::OnLogoutFailed();
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"WaitIndicator 0 ", "ShowMessage 0 Sign-out failed. Please try again."}));

    User().setPaymentKey("secret-pay");
    QMLog::clearLogs();
    QMSDKBridge::OnBillingFinished(ScriptingStringNew("-2"));
    EXPECT_TRUE(LogHas("OnBillingFinished : -2"));
    EXPECT_FALSE(LogHas("GetUser")) << "a cancelled purchase reads no user";
    QMSDKBridge::OnBillingFinished(ScriptingStringNew("0"));
    EXPECT_TRUE(LogHas("purchase payment key : (set)")) << Log();
    EXPECT_FALSE(LogHas("secret")) << Log();
}
TEST_F(QMSDKBridgeFlowTest, TheListenersMessagesReachTheDefaultCallbacksAfterStartUp)
{
    AddInternalCall("NuvexEngine.DebugLogHandler::Internal_Log", reinterpret_cast<const void*>(&BridgeFlowEngineLog));
    BridgeFlowSettings("game-key-1", "real", true);
    QMSDKBridge::Initialize();
    auto* listener = ScriptNew<QMSDKListener>();
    User().setUid("g-1");
    User().setPlatformUID("P-1");

    // A refused sign-in: the popup with the code, then the game's callback.
    QMSDKBridge::Login(0, BridgeFlowNote("OnSucceeded"), BridgeFlowNote("OnFailed"));
    ui.Calls().clear();
    EXPECT_EQ(BridgeFlowDeliver(listener, "didFailedLogin", "-3"), "");
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"WaitIndicator 0 ", "ShowMessage 0 Sign-in failed. (-3)"}));
    EXPECT_EQ(Caller::Calls(), std::vector<std::string>{"failed"});

    // A guest sign-in: the sign-in banner, then the game's callback once.
    Caller::Calls().clear();
    EXPECT_EQ(BridgeFlowDeliver(listener, "didFinishedLogin", ""), "");
    EXPECT_TRUE(Caller::Calls().empty());
    EXPECT_EQ(BridgeFlowDeliver(listener, "didFinishedBanner", "login"), "");
    EXPECT_EQ(BridgeFlowDeliver(listener, "didFinishedBanner", "login"), "");
    EXPECT_EQ(Caller::Calls(), std::vector<std::string>{"succeeded"});

    // A billing result that is no integer ends its handler with an error.
    EXPECT_NE(BridgeFlowDeliver(listener, "didFinishedBilling", "not a result"), "");
    EXPECT_EQ(BridgeFlowDeliver(listener, "didFinishedGetAccountLinkStatus", ""), "") << "the next message is handled";
}
}  // namespace
