#pragma once
// A fixture for the usage-logging client: the platform fixture (defaults,
// keychain, bundle folder, reachable network, the loopback publisher
// service) with the bundle naming the service's three log base addresses
// and an application version, the SDK clock set by the test in whole
// milliseconds, and the client's shared state fresh.
#include "Platform/Host/iOS/HostDateFormatter.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/PublisherSdk/LogClient/SDKManager.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMPlatformTestFixture.h"

#include <string>
#include <vector>

class LogClientTest : public QMPlatformTest
{
protected:
    void SetUp() override
    {
        QMPlatformTest::SetUp();
        ASSERT_FALSE(m_Service->LogAlphaBaseUrl().empty());
        {
            HostUserDefaults info(m_Shell.contents + "/" + kHostBundleInfoFileName);
            info.SetString(kSDKLogAlphaUrlKey, m_Service->LogAlphaBaseUrl());
            info.SetString(kSDKLogBetaUrlKey, m_Service->LogBetaBaseUrl());
            info.SetString(kSDKLogRealUrlKey, m_Service->LogRealBaseUrl());
            info.SetString("CFBundleShortVersionString", "2.3");
            info.SetString("CFBundleVersion", "45");
            ASSERT_TRUE(info.Synchronize());
        }
        SetNSBundleMainBundlePath(m_Shell.contents);
        SetClockMilliseconds(kStart);
        SDKManager::sharedInstance() = SDKManager();
        QMLog::clearLogs();
    }
    void TearDown() override
    {
        SDKManager::sharedInstance() = SDKManager();
        SetNSDateClockForTests(nullptr);
        QMPlatformTest::TearDown();
    }

    // The SDK clock, in milliseconds since 1970 (values whose seconds are
    // exact binary fractions stay exact).
    static void SetClockMilliseconds(double milliseconds)
    {
        s_ClockSeconds = milliseconds / 1000.0;
        SetNSDateClockForTests([] { return s_ClockSeconds; });
    }
    // The network as reachability reports it: 0 not connected.
    static void SetReachable(bool reachable)
    {
        static const uint32_t kFlags[2] = {0u, 2u};
        SetHostReachabilityFlagsForTests(&kFlags[reachable ? 1 : 0]);
    }
    // Waits for the `count`-th response line of the operation.
    bool UntilResponses(const std::string& operation, size_t count = 1)
    {
        return RunUntil([&] { return Responses(operation).size() >= count; });
    }
    static std::vector<std::string> Responses(const std::string& operation)
    {
        std::vector<std::string> lines;
        const std::string prefix = "[" + operation + "] response : ";
        for (const std::string& line : LogMessages())
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line.substr(prefix.size()));
        return lines;
    }
    static std::string Cached(const char* key)
    {
        NSRef<NSObject> value(QMUtil::getCacheData(key));
        auto* text = dynamic_cast<NSString*>(value.Get());
        return text != nullptr ? text->UTF8String() : std::string("(none)");
    }

    // 2023-11-14 22:13:20 UTC, in whole seconds.
    static constexpr double kStart = 1700000000000.0;
    static inline double s_ClockSeconds = 0.0;
};
