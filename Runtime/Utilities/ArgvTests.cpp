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
        ParseCommandLine(0, nullptr);
        for (int t = 0; t < kLogTypeCount; ++t)
        {
            SetStackTraceMode(static_cast<LogType>(t), kStackTraceNotSet);
            SetDefaultStackTraceMode(static_cast<LogType>(t), kDefaults[t]);
        }
    }

    // The command line keeps the texts, so the fixture holds them.
    void Setup(std::vector<const char*> args)
    {
        m_Args = std::move(args);
        m_Args.insert(m_Args.begin(), "player");
        ParseCommandLine(static_cast<int>(m_Args.size()), m_Args.data());
    }
    std::vector<const char*> m_Args;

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
    EXPECT_EQ("out.txt", GetFirstCommandLineArgumentValue("logFile"));
}

TEST_F(ArgvStackTraceOptions, StackTraceValueIsTheFirstValueOnly)
{
    // "Full" is the option's second value: the first ("-") chooses nothing.
    Setup({"-stackTraceLogType", "-", "Full"});
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 1, 1}), Modes());
    EXPECT_EQ(1u, s_Warnings.size());
}

namespace
{
// Parses `args` (after a program name) for one test and clears the command
// line again at its end.
class ArgvCommandLine : public ::testing::Test
{
protected:
    void TearDown() override { ParseCommandLine(0, nullptr); }
    void Parse(std::vector<const char*> args)
    {
        m_Args = std::move(args);
        m_Args.insert(m_Args.begin(), "player");
        ParseCommandLine(static_cast<int>(m_Args.size()), m_Args.data());
    }
    std::vector<const char*> m_Args;
};
}

TEST_F(ArgvCommandLine, RunKindsFollowTheirOptions)
{
    struct Row { std::vector<const char*> args; bool batch; bool interactive; };
    const Row rows[] = {
        {{}, false, true},
        {{"-batchmode"}, true, false},
        {{"-BatchMode"}, true, false},
        {{"-runTests"}, false, false},
        {{"-runEditorTests"}, false, false},
        {{"-automated"}, false, false},
        {{"batchmode", "--batchmode", "-batchmodeX"}, false, true}, // the whole argument must match
    };
    for (const Row& r : rows)
    {
        Parse(r.args);
        EXPECT_EQ(r.batch, IsBatchmode()) << (r.args.empty() ? "(none)" : r.args[0]);
        EXPECT_EQ(r.interactive, IsInteractiveRun()) << (r.args.empty() ? "(none)" : r.args[0]);
    }
}

TEST_F(ArgvCommandLine, TheShellMayLeaveBatchModeLater)
{
    Parse({"-batchmode"});
    SetBatchmode(false);
    EXPECT_FALSE(IsBatchmode());
    EXPECT_TRUE(IsInteractiveRun());
}

TEST_F(ArgvCommandLine, ValuesRunUpToTheFirstNonValue)
{
    struct Row { std::vector<const char*> args; std::vector<std::string> values; std::string first; };
    const Row rows[] = {
        {{"-opt", "-", "-x"}, {"-"}, "-"},
        {{"-opt", "-5", "7", "-next", "8"}, {"-5", "7"}, "-5"},
        {{"-opt", "a", "", "b"}, {"a"}, "a"},
        {{"-opt"}, {}, ""},
        {{"-opt", "-value"}, {}, ""},
        {{"-other", "v"}, {}, ""},
        {{"-opt", "a", "-opt", "b"}, {"a"}, "a"}, // the first occurrence answers
        {{"-OPT", "0x10", "-0.5"}, {"0x10", "-0.5"}, "0x10"},
    };
    for (const Row& r : rows)
    {
        Parse(r.args);
        EXPECT_EQ(r.values, GetCommandLineArgumentValues("opt")) << r.args.size() << " arguments";
        EXPECT_EQ(r.first, GetFirstCommandLineArgumentValue("opt")) << r.args.size() << " arguments";
    }
}

TEST(ArgvValueRule, DigitAndHighByteEdges)
{
    struct Row { const char* text; bool value; };
    const Row rows[] = {
        {"", false},       {"-", true},        {"-0", true},  {"-9", true},
        {"-/", false},     {"-:", false},      {"-a", false}, {"--", false},
        {"-\x80", false}, {"-\xff", false},    {"x", true},   {"\x80", true},
        {"0", true},       {"-9abc", true},
    };
    for (const Row& r : rows)
    {
        const char* texts[] = {"player", r.text};
        EXPECT_EQ(r.value, IsCommandLineValue(1, texts)) << '"' << r.text << '"';
    }
}

TEST_F(ArgvStackTraceOptions, EachLogTypeNameForcesOnlyItsOwnType)
{
    const char* const names[kLogTypeCount] = {"Error", "Assert", "Warning", "Log", "Exception", "Debug"};
    for (int type = 0; type < kLogTypeCount; ++type)
    {
        TearDown();
        SetUp();
        Setup({"-forceFullStacktrace", names[type], "Verbose"});
        for (int other = 0; other < kLogTypeCount; ++other)
        {
            const StackTraceLogType expected = other == type ? kStackTraceFull : kStackTraceNotSet;
            EXPECT_EQ(expected, GetConfiguredStackTraceMode(static_cast<LogType>(other))) << names[type];
        }
        EXPECT_EQ(1u, s_Warnings.size()) << "the unknown name is reported";
    }
}

TEST_F(ArgvCommandLine, TheKeptArgumentsAreTheOnesParsed)
{
    Parse({"-frames", "5"});
    ASSERT_EQ(GetCommandLineArgumentCount(), 3);
    EXPECT_STREQ(GetCommandLineArguments()[2], "5");
    ParseCommandLine(0, nullptr);
    EXPECT_EQ(GetCommandLineArgumentCount(), 0);
}
