#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/LogStringOnce.h"
#include "Runtime/Utilities/RuntimeStatic.h"

namespace
{
struct LogOnceLine
{
    std::string message;
    int32_t mode;
    int32_t instanceID;
    int32_t line;
    bool operator==(const LogOnceLine&) const = default;
};

std::vector<LogOnceLine>& LogOnceLines()
{
    static std::vector<LogOnceLine> lines;
    return lines;
}

void LogOnceObserve(const DebugLogEntry& entry)
{
    LogOnceLines().push_back({entry.message, entry.mode, entry.instanceID, entry.line});
}

// Records every line reported while it lives; with `started` the remembered
// set exists as between engine start-up and shutdown.
class LogStringOnceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        LogOnceLines().clear();
        SetLogEntryObserver(&LogOnceObserve);
        GetLogMessageSetHolder().Create();
    }
    void TearDown() override
    {
        SetLogEntryObserver(nullptr);
        GetLogMessageSetHolder().Destroy();
    }
};
} // namespace

TEST_F(LogStringOnceTest, OneLinePerObjectModeAndText)
{
    LogStringOnce("Missing mesh", kLogModeError, 42);
    LogStringOnce("Missing mesh", kLogModeError, 42);
    LogStringOnce("Missing mesh", kLogModeError, 44);            // another object
    LogStringOnce("Missing mesh", kLogModeScriptingWarning, 42); // another mode
    LogStringOnce("Missing mesh!", kLogModeError, 42);           // another text
    LogStringOnce("Missing mesh", kLogModeError, 44);

    const std::vector<LogOnceLine> expected = {
        {"Missing mesh", kLogModeError, 42, 0},
        {"Missing mesh", kLogModeError, 44, 0},
        {"Missing mesh", kLogModeScriptingWarning, 42, 0},
        {"Missing mesh!", kLogModeError, 42, 0},
    };
    EXPECT_EQ(LogOnceLines(), expected);
}

TEST_F(LogStringOnceTest, ClearingLogsEachMessageOnceMore)
{
    LogStringOnce("Bad setting", kLogModeError, 7);
    ClearLogStringOnce();
    LogStringOnce("Bad setting", kLogModeError, 7);
    LogStringOnce("Bad setting", kLogModeError, 7);
    EXPECT_EQ(LogOnceLines().size(), 2u);
}

TEST_F(LogStringOnceTest, EveryCallLogsBeforeStartUpAndAfterShutdown)
{
    GetLogMessageSetHolder().Destroy(); // as after shutdown, and before start-up
    LogStringOnce("Repeated", kLogModeError, 1);
    LogStringOnce("Repeated", kLogModeError, 1);
    ClearLogStringOnce(); // nothing to clear, and it must not create the set
    EXPECT_FALSE(GetLogMessageSetHolder().IsCreated());
    LogStringOnce("Repeated", kLogModeError, 1);
    EXPECT_EQ(LogOnceLines().size(), 3u);

    GetLogMessageSetHolder().Create();
    LogStringOnce("Repeated", kLogModeError, 1);
    LogStringOnce("Repeated", kLogModeError, 1);
    EXPECT_EQ(LogOnceLines().size(), 4u);
}

TEST_F(LogStringOnceTest, TheSetIsTheLogSystemsUtilityStatic)
{
    RuntimeStaticBase& holder = GetLogMessageSetHolder();
    EXPECT_STREQ(holder.GetAreaName(), "Log System");
    EXPECT_STREQ(holder.GetObjectName(), "LogMessages");
    EXPECT_EQ(holder.GetLabel(), kMemUtility);
    EXPECT_EQ(holder.GetAlignment(), 16u);
}
