#include "Runtime/Utilities/Argv.h"
#include "Runtime/Logging/LogAssert.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
const StackTraceLogType kDefaults[kLogTypeCount] = {kStackTraceScriptOnly, kStackTraceScriptOnly,
                                                    kStackTraceScriptOnly, kStackTraceNone,
                                                    kStackTraceScriptOnly, kStackTraceScriptOnly};
std::vector<std::string> s_Warnings;
void RecordWarning(const DebugLogEntry& entry)
{
    if (GetLogTypeFromMode(entry.mode) == kLogTypeWarning)
        s_Warnings.push_back(entry.message);
}

class ArgvStackTraceOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_Warnings.clear();
        SetLogEntryObserver(&RecordWarning);
    }
    void TearDown() override
    {
        SetLogEntryObserver(nullptr);
        SetupCommandLineArguments(0, nullptr);
        for (int t = 0; t < kLogTypeCount; ++t)
        {
            SetStackTraceMode(static_cast<LogType>(t), kStackTraceNotSet);
            SetDefaultStackTraceMode(static_cast<LogType>(t), kDefaults[t]);
        }
    }

    static void Setup(std::vector<const char*> args)
    {
        args.insert(args.begin(), "player");
        SetupCommandLineArguments(static_cast<int>(args.size()), args.data());
    }

    static std::vector<int> Modes()
    {
        std::vector<int> modes;
        for (int t = 0; t < kLogTypeCount; ++t)
            modes.push_back(GetStackTraceMode(static_cast<LogType>(t)));
        return modes;
    }
};
}

TEST_F(ArgvStackTraceOptions, StackTraceLogTypeSetsEveryDefault)
{
    struct Row { const char* value; std::vector<int> modes; size_t warnings; };
    const Row rows[] = {
        {"None", {0, 0, 0, 0, 0, 0}, 0},
        {"ScriptOnly", {1, 1, 1, 1, 1, 1}, 0},
        {"Full", {2, 2, 2, 2, 2, 2}, 0},
        {"full", {1, 1, 1, 0, 1, 1}, 1}, // compared with case: ignored and reported
        {"Verbose", {1, 1, 1, 0, 1, 1}, 1},
    };
    for (const Row& r : rows)
    {
        TearDown();
        SetUp();
        Setup({"-stackTraceLogType", r.value});
        EXPECT_EQ(r.modes, Modes()) << r.value;
        EXPECT_EQ(r.warnings, s_Warnings.size()) << r.value;
        EXPECT_EQ(kStackTraceNotSet, GetConfiguredStackTraceMode(kLogTypeError)) << "only defaults change";
    }
}

TEST_F(ArgvStackTraceOptions, ForceFullStacktraceConfiguresTheNamedTypes)
{
    Setup({"-forceFullStacktrace", "Error", "Log", "-stackTraceLogType", "None"});
    EXPECT_EQ((std::vector<int>{2, 0, 0, 2, 0, 0}), Modes());
    EXPECT_EQ(kStackTraceFull, GetConfiguredStackTraceMode(kLogTypeError));
    EXPECT_EQ(kStackTraceFull, GetConfiguredStackTraceMode(kLogTypeLog));
    EXPECT_EQ(kStackTraceNotSet, GetConfiguredStackTraceMode(kLogTypeWarning));
    EXPECT_TRUE(s_Warnings.empty());
}

TEST_F(ArgvStackTraceOptions, UnknownTypeNamesAreReportedAndSkipped)
{
    Setup({"-forceFullStacktrace", "warning", "Exception", "Debug"});
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 2, 2}), Modes());
    ASSERT_EQ(1u, s_Warnings.size());
    EXPECT_NE(std::string::npos, s_Warnings[0].find("\"warning\""));
}

TEST_F(ArgvStackTraceOptions, OtherArgumentsLeaveModesAlone)
{
    Setup({"-batchmode", "-logFile", "out.txt"});
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 1, 1}), Modes());
    EXPECT_TRUE(HasCommandLineArgument("BATCHMODE"));
    EXPECT_EQ("out.txt", GetCommandLineArgumentValue("logFile"));
}
