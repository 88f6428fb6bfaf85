// The publisher SDK's callbacks on their way to "QMListener".
#include "Classes/NuvexAppController.h"
#include "Classes/NuvexAppControllerTestSupport.h"

#include "Platform/Host/iOS/HostWindow.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Runtime/Scripting/SendMessageQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using appcontrollertest::AppControllerTest;

namespace
{
// The waiting send-messages as "object method [text]".
std::vector<std::string> SdkHandOverQueued()
{
    std::vector<std::string> queued;
    SendMessageQueuePeek::Each(GetSendMessageQueue(), [&queued](const SendMessageQueuePeek::Entry& entry) {
        queued.push_back(std::string(entry.objectName) + " " + entry.methodName + " [" + (entry.text != nullptr ? entry.text : "") + "]");
    });
    return queued;
}

std::string SdkHandOverLastLogLine()
{
    const auto& logs = QMLog::sharedManager().logs();
    return logs.empty() ? std::string() : logs.back().substr(logs.back().find("] ") + 2);
}

// An account-information screen that counts its refreshes.
class SdkHandOverAccountScreen : public UIViewController, public QMAccountInfoControls
{
public:
    void updateControls() override { ++updates; }
    int updates = 0;
};

class AppControllerSdkHandOverTest : public AppControllerTest
{
protected:
    void SetUp() override
    {
        AppControllerTest::SetUp();
        ProcessSendMessageQueue(GetSendMessageQueue());
        QMLog::clearLogs();
    }
    void TearDown() override
    {
        ProcessSendMessageQueue(GetSendMessageQueue());
        GetQMSDK().setAccountInfoViewController(nullptr);
        AppControllerTest::TearDown();
    }
};
} // namespace

TEST_F(AppControllerSdkHandOverTest, EachCallbackLogsItsLineAndQueuesItsMessageForQMListener)
{
    NuvexAppController& controller = *m_Controller;
    struct Case
    {
        std::function<void()> raise;
        const char* logLine;
        const char* queued;  // null: nothing queued
    };
    const Case cases[] = {
        {[&] { controller.didFinishedShowLogo(); }, "didFinishedShowLogo", "QMListener didFinishedShowLogo []"},
        {[&] { controller.didFinishedLogin(); }, "didFinishedLogin", "QMListener didFinishedLogin []"},
        {[&] { controller.didFinishedLoginForLink(); }, "didFinishedLoginForLink", "QMListener didFinishedLoginForLink []"},
        {[&] { controller.didFailedLogin(-1002); }, "didFailedLogin - code : -1002", "QMListener didFailedLogin [-1002]"},
        {[&] { controller.didFinishedLogout(); }, "didFinishedLogout", "QMListener didFinishedLogout []"},
        {[&] { controller.didFailedLogout(); }, "didFailedLogout", "QMListener didFailedLogout []"},
        {[&] { controller.didNotConnectedNetwork(); }, "didNotConnectedNetwork", nullptr},
        {[&] { controller.didAgreedTerms(); }, "didAgreedTerms", "QMListener didAgreedTerms []"},
        {[&] { controller.didAgreedTermsAndNightPush(); }, "didAgreedTermsAndNightPush", "QMListener didAgreedTermsAndNightPush []"},
        {[&] { controller.didFinishedAgreedPush(); }, "didFinishedAgreedPush", "QMListener didFinishedAgreedPush []"},
        {[&] { controller.didReceivePushUrl("https://example.com/p?id=1"); }, "didReceivePushUrl : https://example.com/p?id=1",
         "QMListener didReceivePushUrl [https://example.com/p?id=1]"},
        {[&] { controller.didFinishedBilling(-2); }, "didFinishedBilling : -2", "QMListener didFinishedBilling [-2]"},
        {[&] { controller.didFinishedGetAccountLinkStatus(); }, "didFinishedGetAccountLinkStatus", "QMListener didFinishedGetAccountLinkStatus []"},
        {[&] { controller.didReceivedBannerLink("game://shop"); }, "didReceivedBannerLink - linkURL : game://shop",
         "QMListener didReceivedBannerLink [game://shop]"},
        {[&] { controller.didFinishedBanner("login"); }, "didFinishedBanner - name : login", "QMListener didFinishedBanner [login]"},
        {[&] { controller.didFinishedGetAllProducts("[{\"a\":1}]"); }, "didFinishedGetAllProducts - list : [{\"a\":1}]",
         "QMListener didFinishedGetAllProducts [[{\"a\":1}]]"},
    };
    for (const Case& c : cases)
    {
        ProcessSendMessageQueue(GetSendMessageQueue());
        c.raise();
        EXPECT_EQ(SdkHandOverLastLogLine(), c.logLine);
        EXPECT_EQ(SdkHandOverQueued(), c.queued != nullptr ? std::vector<std::string>{c.queued} : std::vector<std::string>{}) << c.logLine;
    }
}

TEST_F(AppControllerSdkHandOverTest, CallbacksQueueInTheOrderRaisedThroughTheFacadesDelegate)
{
    SdkHandOverAccountScreen screen;
    GetQMSDK().setAccountInfoViewController(&screen);
    GetQMSDK().setDelegate(m_Controller);
    // Raised as the SDK raises them: through the facade's delegate.
    QMSDKTellDelegate(GetQMSDK().delegate(), "didFailedLogin:", [](QMSDKDelegate& d) { d.didFailedLogin(105); });
    QMSDKTellDelegate(GetQMSDK().delegate(), "didFinishedLogin", [](QMSDKDelegate& d) { d.didFinishedLogin(); });
    EXPECT_EQ(SdkHandOverQueued(), (std::vector<std::string>{"QMListener didFailedLogin [105]", "QMListener didFinishedLogin []"}));
    EXPECT_EQ(screen.updates, 1) << "a finished sign-in also refreshes the account screen";
    GetQMSDK().setDelegate(nullptr);
}
