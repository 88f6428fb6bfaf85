#pragma once
// A fixture for the sign-in flow: the platform fixture with the SDK
// started against the loopback publisher service, which also stands for
// the social provider's profile host, the login replies going to the
// sign-in flow itself, and helpers to move the run loop's virtual clock
// past the delayed start.
#include "Platform/Host/iOS/HostSocialSignIn.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/Sdk/QMManager.h"
#include "Platform/PublisherSdk/Sdk/QMPlatformAPI.h"
#include "Platform/PublisherSdk/Sdk/QMSocialObject.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"

#include <string>
#include <vector>

class QMSignInTest : public QMPlatformTest
{
protected:
    void SetUp() override
    {
        QMPlatformTest::SetUp();
        m_QuietSink = SetSystemLogSink([this](const char* line) { m_SystemLog += line; });
        {
            HostUserDefaults info(m_Shell.contents + "/" + kHostBundleInfoFileName);
            info.SetString(kQMSettingGraphHostKey, m_Service->Host());
            ASSERT_TRUE(info.Synchronize());
        }
        SetNSBundleMainBundlePath(m_Shell.contents);
        StartSdk();
        m_Service->ClearRequests();
        QMLog::clearLogs();
    }
    void TearDown() override
    {
        ExpectNoTokenLogged();
        SetSystemLogSink(m_QuietSink);
        QMPlatformTest::TearDown();
    }

    // Past the two-second start.
    static void PassTheDelayedStart() { RunMainRunLoop(kQMManagerAutoLoginDelay); }
    // Turns the run loop until the delegate heard `count` callbacks in all.
    bool UntilHeard(size_t count = 1)
    {
        return RunUntil([this, count] { return m_Delegate.heard.size() >= count; });
    }
    // Runs what is due now, and waits for every reply in flight: the
    // service answered each request it recorded once its completion ran.
    void Drain()
    {
        while (RunMainRunLoopTurn())
        {
        }
    }
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const LoopbackPublisher::RecordedRequest& request : m_Service->Requests())
            paths.push_back(request.target.substr(0, request.target.find('?')));
        return paths;
    }
    static std::string Cached(const char* key)
    {
        NSRef<NSObject> value(QMUtil::getCacheData(key));
        auto* text = dynamic_cast<NSString*>(value.Get());
        return text != nullptr ? text->UTF8String() : std::string("(none)");
    }
    // A guest signed in through the flow.
    void SignInAsGuest()
    {
        m_Delegate.heard.clear();
        m_Sdk->Login(kQMPlatformTypeGuest);
        PassTheDelayedStart();
        ASSERT_TRUE(UntilHeard());
        ASSERT_EQ(m_Delegate.heard, std::vector<std::string>{"didFinishedLogin"});
        m_Delegate.heard.clear();
        m_Service->ClearRequests();
    }
    // Secrets of the test's own that must not reach a log either.
    void ExpectNoTokenLogged()
    {
        const std::string& log = QMLog::sharedManager().logText();
        std::vector<std::string> secrets = m_Service->IssuedTokens();
        secrets.insert(secrets.end(), m_Secrets.begin(), m_Secrets.end());
        for (const std::string& token : secrets)
        {
            EXPECT_EQ(log.find(token), std::string::npos) << "a token in the SDK log";
            EXPECT_EQ(m_SystemLog.find(token), std::string::npos) << "a token in the system log";
        }
    }

    std::vector<std::string> m_Secrets;
    std::string m_SystemLog;
    std::function<void(const char*)> m_QuietSink;
};
