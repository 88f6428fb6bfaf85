#include "Platform/PublisherSdk/Sdk/QMLog.h"

#include "Platform/Host/iOS/HostDateFormatter.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/QMSDK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A fresh log in the beta service, a fixed clock at GMT+9 and the system
// log's lines caught.
class QMLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetQMSDK().setServiceMode(kQMServiceModeBeta);
        QMLog::sharedManager().setDelegate(nullptr);
        QMLog::clearLogs();
        SetNSDateClockForTests([] { return 1797551285.25; });  // 2026-12-17 23:48:05.250 GMT
        SetNSTimeZoneOffsetForTests([](double) { return 9 * 3600; });
        m_PreviousSink = SetSystemLogSink([this](const char* line) { m_SystemLines.push_back(line); });
    }
    void TearDown() override
    {
        SetSystemLogSink(m_PreviousSink);
        SetNSDateClockForTests(nullptr);
        SetNSTimeZoneOffsetForTests(nullptr);
        QMLog::sharedManager().setDelegate(nullptr);
        GetQMSDK().setServiceMode(kQMServiceModeBeta);
        QMLog::clearLogs();
    }

    std::vector<std::string> m_SystemLines;
    std::function<void(const char*)> m_PreviousSink;
};

// Records what the log tells it, with the log's size at that moment.
class QMLogRecordingDelegate : public QMLogDelegate
{
public:
    void didPushedLog(const std::string& entry) override
    {
        pushed.push_back(entry);
        sizeWhenTold.push_back(QMLog::sharedManager().logs().size());
    }
    void didClearedLog() override { ++cleared; }
    std::vector<std::string> pushed;
    std::vector<size_t> sizeWhenTold;
    int cleared = 0;
};

TEST_F(QMLogTest, AnEntryIsTheLocalTimeInBracketsAndTheFormattedMessage)
{
    QMLog::pushLog("[%@] code : %d", {"login", -1002});
    QMLog& log = QMLog::sharedManager();
    ASSERT_EQ(log.logs().size(), 1u);
    EXPECT_EQ(log.logs()[0], "[2026-12-18 08:48:05.250] [login] code : -1002");
    EXPECT_EQ(log.logText(), "[2026-12-18 08:48:05.250] [login] code : -1002\n");
    EXPECT_EQ(m_SystemLines, std::vector<std::string>{"[login] code : -1002"}) << "the system log gets the message alone";
    QMLog::pushLog(nullptr, {"x"});
    EXPECT_EQ(log.logs().size(), 1u) << "a missing format is ignored";
}

TEST_F(QMLogTest, APerCentSignInAValueIsWrittenNotInterpreted)
{
    const struct
    {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"name : %@", {"100%d %@ %s"}, "name : 100%d %@ %s"},
        {"%@ and %@", {"a%", "%%b"}, "a% and %%b"},
        {"100%% done", {}, "100% done"},
        {"left %@ %@", {"one"}, "left one %@"},
        {"odd %x %", {}, "odd %x %"},
    };
    for (const auto& c : cases)
    {
        std::string formatted;
        if (c.values.empty())
            formatted = QMLogFormat(c.format, {});
        else if (c.values.size() == 1)
            formatted = QMLogFormat(c.format, {c.values[0]});
        else
            formatted = QMLogFormat(c.format, {c.values[0], c.values[1]});
        EXPECT_EQ(formatted, c.expected) << c.format;
    }
    EXPECT_EQ(QMLogFormat("SDK Version : %d.%d.%d(%d)", {0, 8, 8, 12}), "SDK Version : 0.8.8(12)");
}

TEST_F(QMLogTest, TheLogKeepsTheNewestTenThousandEntries)
{
    QMLog& log = QMLog::sharedManager();
    for (int i = 0; i < 10001; ++i)
        log.addLogData("entry " + std::to_string(i));
    ASSERT_EQ(log.logs().size(), 10000u);
    EXPECT_EQ(log.logs().front(), "entry 1");
    EXPECT_EQ(log.logs().back(), "entry 10000");
    EXPECT_EQ(log.logText().rfind("entry 1\nentry 2\n", 0), 0u) << "the oldest entry went with its line break";
    log.popLogData();
    EXPECT_EQ(log.logText().rfind("entry 2\n", 0), 0u);
}

TEST_F(QMLogTest, TheDelegateIsToldBeforeTheEntryIsStoredAndClearingAnEmptyLogTellsNobody)
{
    QMLogRecordingDelegate delegate;
    QMLog::sharedManager().setDelegate(&delegate);
    QMLog::clearLogs();
    EXPECT_EQ(delegate.cleared, 0) << "nothing to clear";
    QMLog::pushLog("first");
    QMLog::pushLog("second");
    ASSERT_EQ(delegate.pushed.size(), 2u);
    EXPECT_EQ(delegate.pushed[1], "[2026-12-18 08:48:05.250] second");
    EXPECT_EQ(delegate.sizeWhenTold, (std::vector<size_t>{0, 1})) << "told before the entry was added";
    QMLog::clearLogs();
    EXPECT_EQ(delegate.cleared, 1);
    EXPECT_TRUE(QMLog::sharedManager().logs().empty());
    EXPECT_EQ(QMLog::sharedManager().logText(), "");
}

TEST_F(QMLogTest, TheRealServiceRecordsAndPrintsNothingOnEveryCall)
{
    QMLogRecordingDelegate delegate;
    QMLog& log = QMLog::sharedManager();
    log.setDelegate(&delegate);
    QMLog::pushLog("before");
    GetQMSDK().setServiceMode(kQMServiceModeReal);
    QMLog::pushLog("real %@", {"x"});
    log.addLogData("direct");
    log.popLogData();
    QMLog::clearLogs();
    EXPECT_EQ(log.logs().size(), 1u) << "the entry written before the mode changed stays";
    EXPECT_EQ(m_SystemLines, std::vector<std::string>{"before"});
    EXPECT_EQ(delegate.pushed.size(), 1u);
    EXPECT_EQ(delegate.cleared, 0);
    GetQMSDK().setServiceMode(kQMServiceModeAlpha);
    QMLog::pushLog("alpha");
    EXPECT_EQ(log.logs().size(), 2u) << "the mode is tested on every call";
}
} // namespace
