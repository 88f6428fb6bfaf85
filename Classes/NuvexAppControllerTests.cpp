#include "Classes/NuvexAppController.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "Classes/NuvexAppControllerTestSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "Platform/Host/iOS/HostNotifications.h"
#include "Platform/Host/iOS/HostSocialSignIn.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "Classes/Sensors/iPhone_Sensors.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Platform/PublisherSdk/Sdk/QMUser.h"
#include "PlatformDependent/iPhonePlayer/iPhoneNotifications.h"
#include "Runtime/Utilities/ProcessExit.h"

using appcontrollertest::AppControllerTest;
using appcontrollertest::EngineFrames;
using appcontrollertest::PauseMessages;

namespace
{
// The publisher SDK as a recorder of the calls the shell makes.
struct AppControllerRecordingSdk : QMSDK
{
    std::vector<std::string>* order = nullptr;
    QMUser* user = nullptr;
    void didReceiveLocalNotification(UIApplication*, UILocalNotification*) override { order->push_back("sdk"); }
    void didReceiveRemoteNotification(UIApplication*, NSMutableDictionary*) override { order->push_back("sdk"); }
    bool openURL(UIApplication*, NSString*, NSString*, NSObject*) override
    {
        order->push_back("sdk");
        return false;
    }
    QMUser* getUser() override { return user; }
};

// The SDK log's messages, without their time stamps.
std::vector<std::string> AppControllerSdkLogMessages()
{
    std::vector<std::string> messages;
    for (const std::string& entry : QMLog::sharedManager().logs())
        messages.push_back(entry.substr(entry.find("] ") + 2));
    return messages;
}


class AppControllerEventTest : public AppControllerTest
{
protected:
    void SetUp() override
    {
        AppControllerTest::SetUp();
        m_Sdk.order = &m_Order;
        m_PreviousSdk = SetQMSDK(&m_Sdk);
        QMLog::clearLogs();
    }
    void TearDown() override
    {
        for (int32_t token : m_Observers)
            RemoveNotificationObserver(token);
        SetQMSDK(nullptr);
        ClearNotificationStoresForTests();
        AppControllerTest::TearDown();
    }
    // Records the notification's name and keeps its user info.
    void Observe(const char* name)
    {
        m_Observers.push_back(AddNotificationObserver(name, [this](const NSNotification& n) {
            m_Order.push_back(n.name);
            m_Object = n.object;
            m_UserInfo = n.userInfo;
        }));
    }

    AppControllerRecordingSdk m_Sdk;
    QMSDK* m_PreviousSdk = nullptr;
    std::vector<std::string> m_Order;
    std::vector<int32_t> m_Observers;
    const void* m_Object = nullptr;
    const void* m_UserInfo = nullptr;
};
} // namespace

TEST_F(AppControllerTest, ResignPausesTheReadyEngineAfterOneMoreFrameAndSnapshotsOneTurnLater)
{
    GetNuvexShellState().applicationReady = true;
    const std::string printed = Printed([this] { m_Controller->applicationWillResignActive(m_Application); });
    EXPECT_EQ(printed, "-> applicationWillResignActive()\n");
    EXPECT_EQ(EngineFrames(), 1) << "the extra frame";
    EXPECT_TRUE(EngineIsPaused());
    EXPECT_TRUE(GetNuvexShellState().resignedActive);
    EXPECT_FALSE(GetNuvexShellState().pausedBeforeResign);
    EXPECT_TRUE(PauseMessages().empty()) << "scheduled for scripts, delivered by the next frame";
    EXPECT_EQ(m_Controller->snapshotView(), nullptr) << "not inside the callback";
    RunMainRunLoopTurn();
    EXPECT_NE(m_Controller->snapshotView(), nullptr);

    const std::string active = Printed([this] { m_Controller->applicationDidBecomeActive(m_Application); });
    EXPECT_EQ(active, "-> applicationDidBecomeActive()\n");
    EXPECT_FALSE(EngineIsPaused()) << "the shell resumes what it paused";
    EXPECT_FALSE(GetNuvexShellState().resignedActive);
    RunMainRunLoopTurn();
    EXPECT_EQ(m_Controller->snapshotView(), nullptr) << "removed on the next turn";
}

TEST_F(AppControllerTest, AnEnginePausedBeforeResignStaysPausedOnActivation)
{
    GetNuvexShellState().applicationReady = true;
    NuvexPause(1);  // script code paused it
    PauseMessages().clear();
    Printed([this] { m_Controller->applicationWillResignActive(m_Application); });
    EXPECT_TRUE(GetNuvexShellState().pausedBeforeResign);
    EXPECT_EQ(EngineFrames(), 0) << "no extra frame";
    RunMainRunLoopTurn();
    EXPECT_EQ(m_Controller->snapshotView(), nullptr);
    Printed([this] { m_Controller->applicationDidBecomeActive(m_Application); });
    EXPECT_TRUE(EngineIsPaused());
    EXPECT_TRUE(PauseMessages().empty()) << "NuvexPause(0) was not called";
}

TEST_F(AppControllerTest, ActivationBeforeTheSnapshotBlockRunsAddsNoSnapshot)
{
    GetNuvexShellState().applicationReady = true;
    Printed([this] {
        m_Controller->applicationWillResignActive(m_Application);
        m_Controller->applicationDidBecomeActive(m_Application);
    });
    RunMainRunLoopTurn();
    EXPECT_EQ(m_Controller->snapshotView(), nullptr);
}

TEST_F(AppControllerTest, ResignBeforeTheApplicationIsReadyOnlyMarksItResigned)
{
    Printed([this] { m_Controller->applicationWillResignActive(m_Application); });
    EXPECT_TRUE(GetNuvexShellState().resignedActive);
    EXPECT_FALSE(EngineIsPaused());
    EXPECT_EQ(EngineFrames(), 0);
}

TEST_F(AppControllerTest, TheFirstActivationSchedulesTheStartOnceForTheNextTurn)
{
    Printed([this] {
        m_Controller->applicationDidBecomeActive(m_Application);
        m_Controller->applicationDidBecomeActive(m_Application);
    });
    EXPECT_TRUE(GetNuvexShellState().startScheduled);
    EXPECT_EQ(GetPendingPerformCount(m_Controller), 1) << "a second activation schedules no second start";
    CancelPreviousPerformRequests(m_Controller);
}

TEST_F(AppControllerTest, StartingAReadyApplicationFailsTheAssertion)
{
    GetNuvexShellState().applicationReady = true;
    try
    {
        m_Controller->startNuvex(m_Application);
        ADD_FAILURE() << "no assertion";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.reason(), "[NuvexAppController startNuvex:] called after Nuvex has been initialized");
    }
}

TEST_F(AppControllerTest, ASubclassStillImplementingAnOldHookFailsTheAssertionAtLaunch)
{
    struct OldController : NuvexAppController
    {
        const char* className() const override { return "AppControllerOldSubclass"; }
    };
    const struct
    {
        const char* hook;
        const char* message;
    } cases[] = {
        {"createNuvexViewImpl", "createNuvexViewImpl is deprecated and will not be called. Override createNuvexView"},
        {"createViewHierarchyImpl", "createViewHierarchyImpl is deprecated and will not be called. Override willStartWithViewController"},
        {"createViewHierarchy", "createViewHierarchy is deprecated and will not be implemented. Use createUI"},
    };
    for (const auto& c : cases)
    {
        ClassAddInstanceMethod("AppControllerOldSubclass", c.hook, "v16@0:8");
        NuvexAppController* old = new OldController();
        try
        {
            old->applicationDidFinishLaunchingWithOptions(m_Application, nullptr);
            ADD_FAILURE() << c.hook;
        }
        catch (const NSException& e)
        {
            EXPECT_STREQ(e.reason(), c.message);
        }
        old->Release();
        ClassRemoveInstanceMethodForTests("AppControllerOldSubclass", c.hook);
    }
}

TEST_F(AppControllerTest, TheOtherLifecycleCallbacksPrintTheirLines)
{
    EXPECT_EQ(Printed([this] { m_Controller->applicationDidEnterBackground(m_Application); }), "-> applicationDidEnterBackground()\n");
    EXPECT_EQ(Printed([this] { m_Controller->applicationWillEnterForeground(m_Application); }), "-> applicationWillEnterForeground()\n");
    EXPECT_EQ(Printed([this] { m_Controller->applicationDidReceiveMemoryWarning(m_Application); }),
              "WARNING -> applicationDidReceiveMemoryWarning()\n");
}

TEST_F(AppControllerTest, AWindowWithoutRootControllerSupportsAllFourOrientations)
{
    m_Controller->willChangeStatusBarOrientation(m_Application, 3, 0.3);
    EXPECT_EQ(GetNuvexShellState().statusBarOrientationBits, 8u);
    EXPECT_EQ(m_Controller->supportedInterfaceOrientationsForWindow(m_Application, nullptr), kNuvexAllInterfaceOrientations);
    UIWindow window;
    EXPECT_EQ(m_Controller->supportedInterfaceOrientationsForWindow(m_Application, &window), kNuvexAllInterfaceOrientations);

    UIViewController* root = m_Controller->window()->rootViewController();
    ASSERT_NE(root, nullptr) << "the launch screen's controller";
    EXPECT_EQ(m_Controller->supportedInterfaceOrientationsForWindow(m_Application, m_Controller->window()),
              root->supportedInterfaceOrientations() | 8u)
        << "the root controller's mask with the status bar's orientation";
}

TEST_F(AppControllerTest, QuitRequestsStopRenderingAndCallTheHandlerElseExitWithZero)
{
    int handled = 0;
    m_Controller->setQuitHandler([&handled] { ++handled; });
    NuvexRequestQuit();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(GetNuvexShellState().resignedActive);

    static std::vector<int32_t> s_AppControllerExits;
    s_AppControllerExits.clear();
    const EngineExitFunction previous = SetEngineExitFunction([](int32_t status) { s_AppControllerExits.push_back(status); });
    m_Controller->setQuitHandler(nullptr);
    NuvexRequestQuit();
    SetEngineExitFunction(previous);
    EXPECT_EQ(s_AppControllerExits, std::vector<int32_t>{0});
    EXPECT_EQ(handled, 1);
}

TEST_F(AppControllerEventTest, ALocalNotificationIsPostedThenQueuedForTheEngineThenGivenToTheSdk)
{
    Observe("kNuvexDidReceiveLocalNotification");
    NSRef<UILocalNotification> notification(UILocalNotification::notification());
    notification->alertBody = "Game day";
    const size_t queued = GetLocalNotifications().size();
    m_Sdk.order = &m_Order;
    m_Controller->didReceiveLocalNotification(m_Application, notification.Get());
    EXPECT_EQ(m_Order, (std::vector<std::string>{"kNuvexDidReceiveLocalNotification", "sdk"}));
    EXPECT_EQ(m_Object, m_Controller);
    EXPECT_EQ(m_UserInfo, notification.Get());
    EXPECT_EQ(GetLocalNotifications().size(), queued + 1);
}

TEST_F(AppControllerEventTest, ARemoteNotificationWritesItsMessageIdAndPayloadToTheSdkLog)
{
    Observe("kNuvexDidReceiveRemoteNotification");
    NSRef<NSMutableDictionary> payload(NSMutableDictionary::dictionary());
    NSRef<NSString> id(NSString::stringWithUTF8String("m-17"));
    payload->setObject(id.Get(), "gcm.message_id");
    m_Controller->didReceiveRemoteNotification(m_Application, payload.Get());
    EXPECT_EQ(m_Order, (std::vector<std::string>{"kNuvexDidReceiveRemoteNotification", "sdk"}));
    const std::vector<std::string> log = AppControllerSdkLogMessages();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "[didReceiveRemoteNotification] Message ID: m-17");
    EXPECT_EQ(log[1], "[didReceiveRemoteNotification] {\n    gcm.message_id = m-17;\n}");
    EXPECT_EQ(GetRemoteNotifications().size(), 1u);
}

TEST_F(AppControllerEventTest, TheFetchVariantCallsTheCompletionHandlerWithNewDataBeforeTheSdk)
{
    Observe("kNuvexDidReceiveRemoteNotification");
    NSRef<NSMutableDictionary> payload(NSMutableDictionary::dictionary());
    m_Controller->didReceiveRemoteNotification(m_Application, payload.Get(), [this](int64_t result) {
        m_Order.push_back("handler " + std::to_string(result));
    });
    EXPECT_EQ(m_Order, (std::vector<std::string>{"kNuvexDidReceiveRemoteNotification", "handler 1", "sdk"}));
    EXPECT_TRUE(AppControllerSdkLogMessages().empty());
    m_Controller->didReceiveRemoteNotification(m_Application, payload.Get(), nullptr);  // no handler: fine
}

TEST_F(AppControllerEventTest, AnOpenedUrlIsPostedThenGivenToTheSdkWithTheControllerAsItsDelegate)
{
    Observe("kNuvexOnOpenURL");
    NSRef<NSString> url(NSString::stringWithUTF8String("nuvex://match/7"));
    EXPECT_TRUE(m_Controller->openURL(m_Application, url.Get(), nullptr, nullptr));
    EXPECT_NE(m_UserInfo, nullptr);
    EXPECT_EQ(m_Order, (std::vector<std::string>{"kNuvexOnOpenURL", "sdk"}));
    EXPECT_EQ(GetQMSDK().delegate(), m_Controller) << "the controller became the SDK's delegate";
}

TEST_F(AppControllerEventTest, TheOpenUrlUserInfoHoldsUrlSourceAndAnnotationWhenPresent)
{
    std::vector<std::string> keys;
    m_Observers.push_back(AddNotificationObserver("kNuvexOnOpenURL", [&keys](const NSNotification& n) {
        const auto* info = static_cast<const NSMutableDictionary*>(n.userInfo);
        for (size_t i = 0; i < info->count(); ++i)
            keys.push_back(info->keyAt(i));
    }));
    NSRef<NSString> url(NSString::stringWithUTF8String("nuvex://a"));
    NSRef<NSString> source(NSString::stringWithUTF8String("com.example.mail"));
    NSRef<NSNumber> annotation(NSNumber::numberWithInt(1));
    m_Controller->openURL(m_Application, url.Get(), nullptr, nullptr);
    EXPECT_EQ(keys, std::vector<std::string>{"url"});
    keys.clear();
    m_Controller->openURL(m_Application, url.Get(), source.Get(), annotation.Get());
    EXPECT_EQ(keys, (std::vector<std::string>{"url", "sourceApplication", "annotation"}));
}

TEST_F(AppControllerEventTest, ARegistrationFailureIsPostedKeptByTheEngineAndPrinted)
{
    Observe("kNuvexDidFailToRegisterForRemoteNotificationsWithError");
    NSRef<NSError> error(NSError::errorWithDomain("NSCocoaErrorDomain", 3010, "remote notifications are not supported"));
    const std::string printed =
        Printed([&] { m_Controller->didFailToRegisterForRemoteNotificationsWithError(m_Application, error.Get()); });
    EXPECT_EQ(printed, "\nFailed to register for remote notifications:\nremote notifications are not supported\n\n");
    EXPECT_EQ(m_Order, std::vector<std::string>{"kNuvexDidFailToRegisterForRemoteNotificationsWithError"});
    EXPECT_EQ(std::string(GetRemoteRegistrationError().c_str()), "remote notifications are not supported");
}

TEST_F(AppControllerEventTest, ARegisteredTokenReachesTheEngineAndTheSignedInUsersPushToken)
{
    Observe("kNuvexDidRegisterForRemoteNotificationsWithDeviceToken");
    QMUser user;
    ASSERT_FALSE(user.pushToken().has_value());
    m_Sdk.user = &user;
    const unsigned char bytes[] = {1, 2, 3};
    NSRef<NSData> token(NSData::dataWithBytes(bytes, sizeof(bytes)));
    m_Controller->didRegisterForRemoteNotificationsWithDeviceToken(m_Application, token.Get());
    EXPECT_EQ(m_Order, std::vector<std::string>{"kNuvexDidRegisterForRemoteNotificationsWithDeviceToken"});
    ASSERT_NE(GetRemoteDeviceToken(), nullptr) << "the engine keeps a copy";
    EXPECT_EQ(GetRemoteDeviceToken()->length(), sizeof(bytes));
    EXPECT_EQ(user.pushToken(), std::optional<std::string>("")) << "the push client has no token on this host";
    NSRef<NSString> fresh(NSString::stringWithUTF8String("reg-1"));
    m_Controller->didReceivePushRegistrationToken(fresh.Get());
    EXPECT_EQ(user.pushToken(), std::optional<std::string>("reg-1"));
    m_Sdk.user = nullptr;
}

TEST_F(AppControllerTest, ABackgroundBehaviourOtherThanZeroOrOneKeepsTheEngineRunningWithoutSnapshot)
{
    GetNuvexShellState().applicationReady = true;
    for (int32_t behavior : {-1, 2})
    {
        SCOPED_TRACE(behavior);
        m_PlayerSettings->GetDataForEditing().iosAppInBackgroundBehavior = behavior;
        Printed([this] { m_Controller->applicationWillResignActive(m_Application); });
        RunMainRunLoopTurn();
        EXPECT_EQ(EngineFrames(), 0);
        EXPECT_FALSE(EngineIsPaused());
        EXPECT_EQ(m_Controller->snapshotView(), nullptr);
        EXPECT_TRUE(GetNuvexShellState().resignedActive);
    }
    m_PlayerSettings->GetDataForEditing().iosAppInBackgroundBehavior = 1;
    Printed([this] { m_Controller->applicationWillResignActive(m_Application); });
    EXPECT_TRUE(EngineIsPaused()) << "behaviour 1 pauses like 0";
}

TEST_F(AppControllerTest, TheShellsEngineCallsReachTheControllerAndTheMainViewsOrientation)
{
    NuvexInstallEngineShellCalls();
    EXPECT_EQ(GetEngineShellCalls().requestQuit, &NuvexRequestQuit);
    EXPECT_EQ(GetEngineShellCalls().destroyDisplayLink, &NuvexDestroyDisplayLink);
    EXPECT_EQ(NuvexGetContentOrientation(), m_Controller->nuvexView()->contentOrientation());
    m_Controller->createDisplayLink();
    SetTargetFrameRate(20);
    EXPECT_EQ(m_Controller->nuvexDisplayLink()->preferredFramesPerSecond(), 20) << "script code's rate reaches the display link";
    SetTargetFrameRate(-1);
    SetContentOrientationProvider(nullptr);
    SetEngineShellCalls(EngineShellCalls());
}

TEST_F(AppControllerTest, TheHandOversReachTheSharedPublisherSdkFacade)
{
    ASSERT_EQ(&GetQMSDK(), &QMSDK::sharedManager()) << "no stand-in: the shell talks to the real facade";
    QMLog::clearLogs();
    ResetHostSocialSignInForTests();
    NSRef<NSString> url(NSString::stringWithUTF8String("fb123://authorize?from=facebook"));
    EXPECT_TRUE(m_Controller->openURL(m_Application, url.Get(), nullptr, nullptr));
    EXPECT_EQ(QMSDK::sharedManager().delegate(), m_Controller);
    EXPECT_EQ(FacebookLoginClient::sharedInstance().openedURLCount, 1) << "the facade routed the URL to the Facebook client";

    const char secret[] = "device-token-bytes";
    NSRef<NSData> token(NSData::dataWithBytes(secret, sizeof(secret) - 1));
    m_Controller->didRegisterForRemoteNotificationsWithDeviceToken(m_Application, token.Get());
    EXPECT_EQ(QMSDK::sharedManager().getUser()->pushToken(), "") << "the messaging client's token: none on this host";
    bool masked = false;
    for (const std::string& entry : QMLog::sharedManager().logs())
        masked = masked || entry.find(std::string("didRegisterForRemoteNotificationsWithDeviceToken : ") + kQMLogTokenMask) != std::string::npos;
    EXPECT_TRUE(masked);
    EXPECT_EQ(QMLog::sharedManager().logText().find(secret), std::string::npos);
    QMSDK::sharedManager().setDelegate(nullptr);
    ResetHostSocialSignInForTests();
    QMLog::clearLogs();
}
