#include "Classes/Shell/ShellEnvironment.h"
#include <csignal>
#include <cstdarg>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Runtime/Logging/LogAssert.h"

namespace
{
// Collects system log lines while alive.
class ShellEnvironmentLogLines
{
public:
    ShellEnvironmentLogLines()
    {
        m_Previous = SetSystemLogSink([this](const char* line) { lines.emplace_back(line); });
    }
    ~ShellEnvironmentLogLines() { SetSystemLogSink(m_Previous); }
    std::vector<std::string> lines;

private:
    std::function<void(const char*)> m_Previous;
};

std::vector<std::string> s_ShellEnvironmentCalls;
int s_ShellEnvironmentPreviousCalls = 0;

void ShellEnvironmentRecordingPrevious(const NSException&)
{
    ++s_ShellEnvironmentPreviousCalls;
}

bool ShellEnvironmentLogThrough(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool alsoToConsole = NuvexLogToSystemLog(3, format, args);
    va_end(args);
    return alsoToConsole;
}

class ShellEnvironment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_ShellEnvironmentCalls.clear();
        s_ShellEnvironmentPreviousCalls = 0;
        NSSetUncaughtExceptionHandler(nullptr);
    }
    void TearDown() override
    {
        NSSetUncaughtExceptionHandler(nullptr);
        ResetInstanceMethodsForTests();
        SetLogConsoleCallback(nullptr);
    }
};
} // namespace

TEST_F(ShellEnvironment, VersionsCompareByTheValueOfTheirNumbers)
{
    struct Case
    {
        const char* left;
        const char* right;
        int32_t expected;
    };
    const Case cases[] = {
        {"10.0", "10.0", 0},     {"10.10", "10.9", 1}, {"9.3", "10.0", -1}, {"10.0.2", "10.0", 1},
        {"10", "10.0", -1},      {"010.1", "10.1", 0}, {"11.2", "11.1", 1}, {"", "8.0", -1},
        {"6.1.0-generic", "6.1", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NuvexCompareVersionsNumerically(c.left, c.right), c.expected) << c.left << " vs " << c.right;
}

TEST_F(ShellEnvironment, VersionFlagsAreSetUpToTheRunningVersion)
{
    NuvexSetSystemVersionFlags("10.0.2");
    for (int32_t flag = kNuvexSystemVersion8_0; flag <= kNuvexSystemVersion10_0; ++flag)
        EXPECT_TRUE(NuvexSystemVersionAtLeast(static_cast<NuvexSystemVersionFlag>(flag))) << flag;
    for (int32_t flag = kNuvexSystemVersion10_1; flag < kNuvexSystemVersionFlagCount; ++flag)
        EXPECT_FALSE(NuvexSystemVersionAtLeast(static_cast<NuvexSystemVersionFlag>(flag))) << flag;

    NuvexSetSystemVersionFlags("11.2");
    EXPECT_TRUE(NuvexSystemVersionAtLeast(kNuvexSystemVersion11_2));
    NuvexSetSystemVersionFlags("7.1");
    EXPECT_FALSE(NuvexSystemVersionAtLeast(kNuvexSystemVersion8_0));
}

TEST_F(ShellEnvironment, UncaughtExceptionIsLoggedThenHandedToThePreviousHandler)
{
    NSSetUncaughtExceptionHandler(&ShellEnvironmentRecordingPrevious);
    NuvexInstallUncaughtExceptionLogger();
    NuvexInstallUncaughtExceptionLogger();  // not its own previous handler
    EXPECT_EQ(NSGetUncaughtExceptionHandler(), &NuvexUncaughtExceptionLogger);

    ShellEnvironmentLogLines log;
    NSGetUncaughtExceptionHandler()(NSException("NSRangeException", "index 3 beyond bounds", {"0 player main", "1 start"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Uncaught exception: NSRangeException: index 3 beyond bounds\n(\n    0 player main,\n    1 start\n)");
    EXPECT_EQ(s_ShellEnvironmentPreviousCalls, 1);
}

TEST_F(ShellEnvironment, UncaughtExceptionWithoutPreviousHandlerIsLoggedAndReturns)
{
    NuvexInstallUncaughtExceptionLogger();
    ShellEnvironmentLogLines log;
    NuvexUncaughtExceptionLogger(NSException("boom"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Uncaught exception: NSGenericException: boom\n(\n)");
    EXPECT_EQ(s_ShellEnvironmentPreviousCalls, 0);
}

TEST_F(ShellEnvironment, BackFillsOnlyWhatTheSystemLacksWithItsTypeEncoding)
{
    ClassAddInstanceMethod("UIView", "safeAreaInsets", "{UIEdgeInsets=dddd}16@0:8");
    ClassRemoveInstanceMethodForTests("CADisplayLink", "setPreferredFramesPerSecond:");
    ClassRemoveInstanceMethodForTests("UIScreen", "nativeScale");
    ClassRemoveInstanceMethodForTests("UIScreen", "maximumFramesPerSecond");
    ClassRemoveInstanceMethodForTests("UIView", "safeAreaInsets");
    EXPECT_FALSE(ClassInstancesRespondToSelector("UIScreen", "nativeScale"));

    NuvexBackFillMissingMethods();
    EXPECT_EQ(ClassInstanceMethodTypeEncoding("CADisplayLink", "setPreferredFramesPerSecond:"), "v24@0:8q16");
    EXPECT_EQ(ClassInstanceMethodTypeEncoding("UIScreen", "nativeScale"), "d16@0:8");
    EXPECT_EQ(ClassInstanceMethodTypeEncoding("UIScreen", "maximumFramesPerSecond"), "q16@0:8");
    EXPECT_EQ(ClassInstanceMethodTypeEncoding("UIView", "safeAreaInsets"), "{UIEdgeInsets=dddd}16@0:8");
    // A method the system has keeps its own.
    EXPECT_FALSE(ClassAddInstanceMethod("UIScreen", "nativeScale", "v16@0:8"));
    EXPECT_EQ(ClassInstanceMethodTypeEncoding("UIScreen", "nativeScale"), "d16@0:8");
}

TEST_F(ShellEnvironment, BackFilledFrameRateBecomesTheIntegerPartOfSixtyOverTheRate)
{
    EXPECT_EQ(NuvexBackFillFrameInterval(30), 2);
    EXPECT_EQ(NuvexBackFillFrameInterval(60), 1);
    EXPECT_EQ(NuvexBackFillFrameInterval(45), 1);
    EXPECT_EQ(NuvexBackFillFrameInterval(20), 3);
    EXPECT_EQ(NuvexBackFillFrameInterval(120), 0);
    EXPECT_EQ(NuvexBackFillFrameInterval(0), 1);
}

TEST_F(ShellEnvironment, EngineMessagesGoToTheSystemLogAsHandled)
{
    ShellEnvironmentLogLines log;
    EXPECT_FALSE(ShellEnvironmentLogThrough("loaded %d scenes in %s\n", 3, "Data"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "loaded 3 scenes in Data");
}

TEST_F(ShellEnvironment, TracerIsReadFromTheKernelsProcessStatus)
{
    int32_t tracer = -1;
    EXPECT_TRUE(NuvexTracerPidFromStatus("Name:\tplayer\nState:\tS\nTracerPid:\t4711\nUid:\t0\n", tracer));
    EXPECT_EQ(tracer, 4711);
    EXPECT_TRUE(NuvexTracerPidFromStatus("TracerPid:\t0\n", tracer));
    EXPECT_EQ(tracer, 0);
    EXPECT_FALSE(NuvexTracerPidFromStatus("Name:\tplayer\n", tracer));
    EXPECT_FALSE(NuvexTracerPidFromStatus("TracerPid:\t\n", tracer));
}

TEST_F(ShellEnvironment, PreparingRoutesTheEngineLogOnlyWithoutADebugger)
{
    const bool traced = isDebuggerAttachedToConsole();
    NuvexPrepareShellEnvironment();
    EXPECT_EQ(NSGetUncaughtExceptionHandler(), &NuvexUncaughtExceptionLogger);

    ShellEnvironmentLogLines log;
    LogConsolePrintf("routed line\n");
    if (traced)
        EXPECT_TRUE(log.lines.empty());
    else
        EXPECT_EQ(log.lines, std::vector<std::string>{"routed line"});
}

TEST_F(ShellEnvironment, ProcessEntryRunsTheStartSequenceInOrder)
{
    NuvexProcessEntrySteps steps;
    steps.startupTimeInit = [] { s_ShellEnvironmentCalls.push_back("time"); };
    steps.prepareShellEnvironment = [] { s_ShellEnvironmentCalls.push_back("prepare"); };
    steps.runtimeInit = [](int argc, const char* const* argv) {
        s_ShellEnvironmentCalls.push_back("runtime " + std::to_string(argc) + " " + argv[0]);
    };
    steps.registerModules = [] { s_ShellEnvironmentCalls.push_back("modules"); };
    steps.setFeatureFlags = [] { s_ShellEnvironmentCalls.push_back("features"); };
    steps.ignoreBrokenPipes = [] { s_ShellEnvironmentCalls.push_back("sigpipe"); };
    steps.applicationMain = [](int, char**, const char* principal, const char* delegate) {
        s_ShellEnvironmentCalls.push_back(std::string("app ") + (principal == nullptr ? "nil" : principal) + " " + delegate);
        return 7;
    };
    char program[] = "player";
    char* argv[] = {program, nullptr};
    ShellEnvironmentLogLines log;
    EXPECT_EQ(NuvexProcessEntry(1, argv, steps), 0);
    const std::vector<std::string> expected = {"time", "prepare", "runtime 1 player", "modules", "features", "sigpipe",
                                               "app nil NuvexAppController"};
    EXPECT_EQ(s_ShellEnvironmentCalls, expected);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Registered native modules"), std::string::npos);
}

TEST_F(ShellEnvironment, DefaultEntryStepsSetTheFlagsAndIgnoreBrokenPipes)
{
    const NuvexProcessEntrySteps steps = NuvexDefaultProcessEntrySteps();
    void (*const previous)(int) = std::signal(SIGPIPE, SIG_DFL);
    steps.ignoreBrokenPipes();
    EXPECT_EQ(std::signal(SIGPIPE, previous), SIG_IGN);
    steps.setFeatureFlags();
    EXPECT_TRUE(NuvexGyroscopeEnabled());
    EXPECT_FALSE(NuvexStylusDataEnabled());
}

TEST_F(ShellEnvironment, CameraCaptureReportsNoDeviceAndNoHandle)
{
    static int found = 0;
    NuvexEnumerateCaptureDevices(nullptr, [](void*, const char*, int32_t) { ++found; });
    EXPECT_EQ(found, 0);
    void* capture = NuvexInitCapture(0, nullptr);
    EXPECT_EQ(capture, nullptr);
    NuvexStartCapture(capture);
    NuvexPauseCapture(capture);
    NuvexStopCapture(capture);
    NuvexCaptureReadPixels(capture, nullptr);
    int32_t width = 17;
    int32_t height = 23;
    NuvexCaptureFrameSize(capture, &width, &height);
    EXPECT_EQ(width, 17);
    EXPECT_EQ(height, 23);
    EXPECT_EQ(NuvexCaptureVideoRotationAngle(capture), 0);
    EXPECT_FALSE(NuvexCaptureVerticallyMirrored(capture));
}
