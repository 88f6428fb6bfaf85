// The usage-logging client against the loopback publisher service: the
// records, their addresses, the banner, the connection rule, the active
// period and play time.
#include "Platform/PublisherSdk/LogClient/SDKManager.h"

#include "Platform/Host/iOS/HostIdentifierForVendor.h"
#include "Platform/PublisherSdk/LogClient/testing/LogClientTestFixture.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace
{
size_t LogClientTestCount(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}
} // namespace

class SDKManagerTest : public LogClientTest
{
protected:
    // Calls `logForActive:` at `milliseconds`; answers whether it sent a
    // record (then after its reply arrived).
    bool ActiveAt(double milliseconds)
    {
        SetClockMilliseconds(milliseconds);
        const size_t responses = Responses("logForActive").size();
        SDKManager::logForActive("build-1");
        if (LogMessages().back() == "[logForActive] Duplicate APIs will not be called within 1 minute.")
            return false;
        return UntilResponses("logForActive", responses + 1);
    }
};

TEST_F(SDKManagerTest, ALoginRecordCarriesItsSixTextMembersAndNoHeaderFields)
{
    SDKManager::logForLogin("build-77");
    ASSERT_TRUE(UntilResponses("logForLogin"));
    const std::vector<LoopbackPublisher::LogRecord> records = m_Service->LogRecords();
    ASSERT_EQ(records.size(), 1u);
    const LoopbackPublisher::LogRecord& record = records[0];
    EXPECT_EQ(record.server, "beta") << "the client starts in beta";
    const std::map<std::string, std::string> expected = {
        {"build_type", "ios"}, {"log_type", "login"},       {"log_value", ""},
        {"build_id", "build-77"}, {"uuid", UIDeviceIdentifierForVendor()}, {"app_version", "2.3(45)"}};
    EXPECT_EQ(record.members, expected);
    rapidjson::Document body;
    body.Parse(record.body.c_str());
    ASSERT_TRUE(body.IsObject());
    EXPECT_EQ(body.MemberCount(), 6u) << "six members, every one a text";
    EXPECT_NE(record.body.find('\n'), std::string::npos) << "pretty-printed";
    for (const auto& [name, value] : record.headers)
        EXPECT_EQ(value.find("application/json"), std::string::npos) << name << ": the SDK's JSON fields are not sent";
    EXPECT_TRUE(Logged("[logForLogin] url : " + m_Service->LogBetaBaseUrl() + "/api/log.aspx body : " + record.body));
    EXPECT_NE(Responses("logForLogin")[0].find("\"code\""), std::string::npos) << "the parsed reply";
    EXPECT_TRUE(Logged("[getDeviceUUID]] uuid : " + UIDeviceIdentifierForVendor()));
}

TEST_F(SDKManagerTest, TheBaseAddressFollowsTheServiceMode)
{
    struct Case
    {
        int32_t mode;
        const char* server;
    };
    for (const Case& c : {Case{0, "beta"}, Case{1, "real"}, Case{-1, "alpha"}, Case{7, "real"}})
    {
        m_Service->ClearLogRecords();
        QMLog::clearLogs();
        SDKManager::setServiceMode(c.mode);
        EXPECT_TRUE(Logged("[setServiceMode] serviceMode : " + std::to_string(c.mode)));
        SDKManager::logForLogin("b");
        ASSERT_TRUE(UntilResponses("logForLogin")) << c.mode;
        const auto records = m_Service->LogRecords();
        ASSERT_EQ(records.size(), 1u) << c.mode;
        EXPECT_EQ(records[0].server, c.server) << c.mode;
    }
    EXPECT_EQ(m_Service->LogAlphaBaseUrl().rfind("http://", 0), 0u) << "alpha is plain HTTP";
}

TEST_F(SDKManagerTest, TheBaseAddressesAreSettingsWithDefaults)
{
    SetNSBundleMainBundlePath(m_Root + "/no-bundle");
    struct Case
    {
        int32_t mode;
        const char* address;
    };
    for (const Case& c : {Case{-1, kSDKLogAlphaUrlDefault}, Case{0, kSDKLogBetaUrlDefault}, Case{1, kSDKLogRealUrlDefault}})
    {
        SDKManager::sharedInstance().serviceMode = c.mode;
        EXPECT_EQ(SDKManager::getHostUrl(), c.address);
    }
    EXPECT_EQ(SDKManager::getAppVersion(), "(null)((null))") << "a bundle without the version keys";
}

TEST_F(SDKManagerTest, TheVersionBannerIsWrittenOncePerRunWithTheResourceNumber)
{
    const std::string resources = m_Shell.contents + "/log.bundle";
    std::filesystem::create_directories(resources);
    std::ofstream(resources + "/version") << "42\n";
    SDKManager::setServiceMode(-1);
    SDKManager::getHostUrl();
    SDKManager::getHostUrl();
    const std::vector<std::string> lines = LogMessages();
    EXPECT_EQ(LogClientTestCount(lines, "SDK Version : 1.0.1(42)"), 1u);
    EXPECT_EQ(LogClientTestCount(lines, "Service Mode : ALPHA"), 1u);
    EXPECT_EQ(LogClientTestCount(lines, std::string(52, '-')), 1u);

    struct Case
    {
        const char* contents;  // null: no file
        int32_t mode;
        const char* version;
        const char* modeLine;
    };
    for (const Case& c : {Case{nullptr, 0, "SDK Version : 1.0.1(0)", "Service Mode : BETA"},
                          Case{"not a number", 3, "SDK Version : 1.0.1(0)", "Service Mode : REAL"},
                          Case{"7 and more", 1, "SDK Version : 1.0.1(7)", "Service Mode : REAL"}})
    {
        SDKManager::sharedInstance() = SDKManager();  // a new run
        std::filesystem::remove(resources + "/version");
        if (c.contents != nullptr)
            std::ofstream(resources + "/version") << c.contents;
        SDKManager::sharedInstance().serviceMode = c.mode;
        QMLog::clearLogs();
        SDKManager::getHostUrl();
        EXPECT_TRUE(Logged(c.version)) << c.version;
        EXPECT_TRUE(Logged(c.modeLine)) << c.modeLine;
    }
}

TEST_F(SDKManagerTest, WithoutAConnectionEachRecordIsDroppedWithItsLine)
{
    SetReachable(false);
    SDKManager::logForLogin("b");
    SDKManager::logForActive("b");
    EXPECT_TRUE(SDKManager::sharedInstance().isActived) << "the period opens before the connection is looked at";
    SDKManager::logForPlaytime("b");
    EXPECT_FALSE(SDKManager::sharedInstance().isActived);
    EXPECT_EQ(LogMessages(), (std::vector<std::string>{"[logForLogin] Network is not connected.", "[logForActive] Network is not connected.",
                                                       "[logForPlaytime] Network is not connected."}))
        << "no banner either: no address was asked for";
    EXPECT_EQ(Cached(kQMCacheActiveStart), "(none)");
    EXPECT_TRUE(m_Service->LogRecords().empty());
}

TEST_F(SDKManagerTest, AnUnknownStatusCountsAsConnected)
{
    SetUIDeviceSystemVersion("8.4");  // no reachability status: -1
    SetReachable(false);
    SDKManager::logForLogin("b");
    ASSERT_TRUE(UntilResponses("logForLogin"));
    EXPECT_EQ(m_Service->LogRecords().size(), 1u);
}

TEST_F(SDKManagerTest, AnActiveRecordAtMostOnceAMinuteAlsoAcrossARestart)
{
    EXPECT_EQ(Cached(kQMCacheActiveSent), "(none)");
    EXPECT_TRUE(ActiveAt(kStart)) << "the very first run sends";
    EXPECT_EQ(Cached(kQMCacheActiveSent), "1700000000000");
    EXPECT_EQ(Cached(kQMCacheActiveStart), "1700000000000");
    EXPECT_FALSE(ActiveAt(kStart + 60000.0)) << "exactly one minute later";
    EXPECT_TRUE(Logged("[logForActive] diff : 60000.000000"));
    EXPECT_EQ(Cached(kQMCacheActiveStart), "1700000060000") << "the period restarts all the same";
    EXPECT_EQ(Cached(kQMCacheActiveSent), "1700000000000");
    EXPECT_TRUE(ActiveAt(kStart + 60001.0)) << "just past the minute";

    // A new run: the two keys come back from the defaults' file.
    SDKManager::sharedInstance() = SDKManager();
    auto reread = std::make_unique<HostUserDefaults>(m_Root + "/Library/Preferences/defaults.txt");
    SetStandardUserDefaults(reread.get());
    m_Defaults = std::move(reread);
    EXPECT_FALSE(ActiveAt(kStart + 90000.0)) << "within a minute of the last record, in another run";
    EXPECT_TRUE(ActiveAt(kStart + 130000.0));
    const auto records = m_Service->LogRecords();
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records)
    {
        EXPECT_EQ(record.members.at("log_type"), "active");
        EXPECT_EQ(record.members.at("log_value"), "");
    }
}

TEST_F(SDKManagerTest, PlayTimeMeasuresTheOpenPeriodOnceInWholeMilliseconds)
{
    SDKManager::logForPlaytime("b");
    EXPECT_TRUE(LogMessages().empty()) << "no open period: not a trace";

    ASSERT_TRUE(ActiveAt(kStart));
    EXPECT_FALSE(ActiveAt(kStart + 10000.0)) << "a second start within the minute sends nothing";
    SetClockMilliseconds(kStart + 15000.0 + 234.375);
    SDKManager::logForPlaytime("build-9");
    EXPECT_TRUE(Logged("[logForPlaytime] playtime : 5234")) << "measured from the second start";
    EXPECT_EQ(Cached(kQMCacheActiveStart), "1700000015234");
    ASSERT_TRUE(UntilResponses("logForPlaytime"));
    const size_t lines = LogMessages().size();
    SDKManager::logForPlaytime("build-9");
    EXPECT_EQ(LogMessages().size(), lines) << "the period is closed: the second call sends and writes nothing";
    const auto records = m_Service->LogRecords();
    ASSERT_EQ(records.size(), 2u) << "one active, one play time: the second play time is ignored";
    EXPECT_EQ(records[1].members.at("log_type"), "playtime");
    EXPECT_EQ(records[1].members.at("log_value"), "5234");
    EXPECT_EQ(records[1].members.at("build_id"), "build-9");
}

TEST_F(SDKManagerTest, PlayTimeWithoutAStartOrWithABackwardClockSendsNothing)
{
    // The period opened while nothing could be stored.
    SetReachable(false);
    SDKManager::logForActive("b");
    SetReachable(true);
    QMLog::clearLogs();
    SDKManager::logForPlaytime("b");
    EXPECT_EQ(LogMessages(), std::vector<std::string>{"[logForPlaytime] pt is 0."});

    ASSERT_TRUE(ActiveAt(kStart));
    SetClockMilliseconds(kStart - 5000.0);
    QMLog::clearLogs();
    SDKManager::logForPlaytime("b");
    EXPECT_EQ(LogMessages(), std::vector<std::string>{"[logForPlaytime] ts2 is higher than ts."});
    EXPECT_EQ(Cached(kQMCacheActiveStart), "1699999995000") << "the period restarts now";
    EXPECT_EQ(m_Service->LogRecords().size(), 1u);
}

TEST_F(SDKManagerTest, AReplyThatIsNotJsonOrNoReplyLeavesTheResponseLineEmpty)
{
    m_Service->OverrideReply("POST", "/log/beta/api/log.aspx", "not json");
    SDKManager::logForLogin("b");
    ASSERT_TRUE(UntilResponses("logForLogin"));
    EXPECT_EQ(Responses("logForLogin")[0], "(null)");

    {
        HostUserDefaults info(m_Shell.contents + "/" + kHostBundleInfoFileName);
        info.SetString(kSDKLogBetaUrlKey, "http://127.0.0.1:1");
        ASSERT_TRUE(info.Synchronize());
    }
    SetNSBundleMainBundlePath(m_Shell.contents);
    SDKManager::logForActive("b");
    ASSERT_TRUE(UntilResponses("logForActive"));
    EXPECT_EQ(Responses("logForActive")[0], "(null)") << "a transport failure";
}
