#include "Classes/Shell/ShellEnvironment.h"
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/Player/Player.h"

namespace
{
constexpr const char* kShellEnvironmentVersions[kNuvexSystemVersionFlagCount] = {
    "8.0", "8.1", "8.2", "8.3", "9.0", "9.1", "10.0", "10.1", "10.2", "10.3", "11.0", "11.1", "11.2"};

std::atomic<bool> s_ShellEnvironmentVersionFlags[kNuvexSystemVersionFlagCount];
std::atomic<bool> s_ShellEnvironmentGyroscope{false};
std::atomic<bool> s_ShellEnvironmentStylusData{false};
std::atomic<NSUncaughtExceptionHandler> s_ShellEnvironmentPreviousHandler{nullptr};

// This build registers no native script modules; the table is empty.
const void* const s_ShellEnvironmentModuleTable[1] = {nullptr};

// One decimal digit run starting at `text`: its value's digits without
// leading zeros, and where the run ends.
std::string ShellEnvironmentDigitRun(const char*& text)
{
    while (*text == '0' && std::isdigit(static_cast<unsigned char>(text[1])))
        ++text;
    std::string digits;
    while (std::isdigit(static_cast<unsigned char>(*text)))
        digits += *text++;
    return digits;
}

// The platform prints an array of texts as "(\n    a,\n    b\n)".
std::string ShellEnvironmentArrayDescription(const std::vector<std::string>& items)
{
    std::string text = "(\n";
    for (size_t i = 0; i < items.size(); ++i)
    {
        text += "    " + items[i];
        text += i + 1 < items.size() ? ",\n" : "\n";
    }
    return text + ")";
}

void ShellEnvironmentIgnoreBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void ShellEnvironmentRuntimeInit(int argc, const char* const* argv)
{
    EngineRuntimeInit(argc, argv);
}

} // namespace

int32_t NuvexCompareVersionsNumerically(const char* left, const char* right)
{
    const char* a = left != nullptr ? left : "";
    const char* b = right != nullptr ? right : "";
    while (*a != '\0' && *b != '\0')
    {
        if (std::isdigit(static_cast<unsigned char>(*a)) && std::isdigit(static_cast<unsigned char>(*b)))
        {
            const std::string runA = ShellEnvironmentDigitRun(a);
            const std::string runB = ShellEnvironmentDigitRun(b);
            if (runA.size() != runB.size())
                return runA.size() < runB.size() ? -1 : 1;
            if (runA != runB)
                return runA < runB ? -1 : 1;
            continue;
        }
        if (*a != *b)
            return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b) ? -1 : 1;
        ++a;
        ++b;
    }
    if (*a == '\0' && *b == '\0')
        return 0;
    return *a == '\0' ? -1 : 1;
}

void NuvexSetSystemVersionFlags(const char* systemVersion)
{
    for (int32_t i = 0; i < kNuvexSystemVersionFlagCount; ++i)
        s_ShellEnvironmentVersionFlags[i].store(NuvexCompareVersionsNumerically(systemVersion, kShellEnvironmentVersions[i]) != -1);
}

bool NuvexSystemVersionAtLeast(NuvexSystemVersionFlag flag)
{
    if (flag < 0 || flag >= kNuvexSystemVersionFlagCount)
        return false;
    return s_ShellEnvironmentVersionFlags[flag].load();
}

bool NuvexGyroscopeEnabled()
{
    return s_ShellEnvironmentGyroscope.load();
}

bool NuvexStylusDataEnabled()
{
    return s_ShellEnvironmentStylusData.load();
}

void NuvexSetFeatureFlags()
{
    s_ShellEnvironmentGyroscope.store(true);
    s_ShellEnvironmentStylusData.store(false);
}

void NuvexInstallUncaughtExceptionLogger()
{
    NSUncaughtExceptionHandler current = NSGetUncaughtExceptionHandler();
    // Installing twice must not make the logger its own previous handler.
    if (current != &NuvexUncaughtExceptionLogger)
        s_ShellEnvironmentPreviousHandler.store(current);
    NSSetUncaughtExceptionHandler(&NuvexUncaughtExceptionLogger);
}

void NuvexUncaughtExceptionLogger(const NSException& exception)
{
    const std::string line = "Uncaught exception: " + exception.name() + ": " + exception.reason() + "\n" +
        ShellEnvironmentArrayDescription(exception.callStackSymbols());
    NSLogLine(line.c_str());
    if (NSUncaughtExceptionHandler previous = s_ShellEnvironmentPreviousHandler.load())
        previous(exception);
}

bool NuvexLogToSystemLog(int, const char* format, va_list args)
{
    if (format != nullptr)
    {
        va_list copy;
        va_copy(copy, args);
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (length >= 0)
        {
            std::string text(static_cast<size_t>(length) + 1, '\0');
            std::vsnprintf(text.data(), text.size(), format, args);
            text.resize(static_cast<size_t>(length));
            // The system log adds its own line end.
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            NSLogLine(text.c_str());
        }
    }
    // Handled: the engine's console does not print it again.
    return false;
}

bool NuvexTracerPidFromStatus(const std::string& statusText, int32_t& tracerPid)
{
    std::istringstream lines(statusText);
    std::string line;
    static constexpr char kTracerKey[] = "TracerPid:";
    while (std::getline(lines, line))
    {
        if (line.compare(0, sizeof(kTracerKey) - 1, kTracerKey) != 0)
            continue;
        const char* value = line.c_str() + sizeof(kTracerKey) - 1;
        char* end = nullptr;
        const long pid = std::strtol(value, &end, 10);
        if (end == value)
            return false;
        tracerPid = static_cast<int32_t>(pid);
        return true;
    }
    return false;
}

bool isDebuggerAttachedToConsole()
{
    // The kernel's process information for this process id.
    std::ifstream status("/proc/" + std::to_string(getpid()) + "/status");
    int32_t tracerPid = 0;
    bool known = false;
    if (status)
    {
        std::stringstream text;
        text << status.rdbuf();
        known = NuvexTracerPidFromStatus(text.str(), tracerPid);
    }
    AssertMsg(known, "isDebuggerAttachedToConsole: the process information query failed");
    return known && tracerPid != 0;
}

int32_t NuvexBackFillFrameInterval(int64_t framesPerSecond)
{
    // Single-precision division, as the platform's method did; a rate of 0
    // or less leaves the display link at every frame.
    if (framesPerSecond <= 0)
        return 1;
    return static_cast<int32_t>(60.0f / static_cast<float>(framesPerSecond));
}

void NuvexBackFillMissingMethods()
{
    struct BackFill
    {
        const char* className;
        const char* selector;
        const char* typeEncoding;
    };
    static constexpr BackFill kShellEnvironmentBackFills[] = {
        {"CADisplayLink", "setPreferredFramesPerSecond:", "v24@0:8q16"},
        {"UIScreen", "nativeScale", "d16@0:8"},
        {"UIScreen", "maximumFramesPerSecond", "q16@0:8"},
        {"UIView", "safeAreaInsets", "{UIEdgeInsets=dddd}16@0:8"},
    };
    for (const BackFill& fill : kShellEnvironmentBackFills)
    {
        if (!ClassInstancesRespondToSelector(fill.className, fill.selector))
            ClassAddInstanceMethod(fill.className, fill.selector, fill.typeEncoding);
    }
}

void NuvexPrepareShellEnvironment()
{
    NuvexInstallUncaughtExceptionLogger();
    NuvexSetSystemVersionFlags(UIDeviceSystemVersion().c_str());
    NuvexBackFillMissingMethods();
    if (!isDebuggerAttachedToConsole())
        SetLogConsoleCallback(&NuvexLogToSystemLog);
}

void NuvexRegisterModules()
{
}

const void* NuvexRegisteredModuleTable()
{
    return s_ShellEnvironmentModuleTable;
}

void NuvexTrap()
{
    std::abort();
}

NuvexProcessEntrySteps NuvexDefaultProcessEntrySteps()
{
    NuvexProcessEntrySteps steps;
    steps.startupTimeInit = &EngineStartupTimeInit;
    steps.prepareShellEnvironment = &NuvexPrepareShellEnvironment;
    steps.runtimeInit = &ShellEnvironmentRuntimeInit;
    steps.registerModules = &NuvexRegisterModules;
    steps.setFeatureFlags = &NuvexSetFeatureFlags;
    steps.ignoreBrokenPipes = &ShellEnvironmentIgnoreBrokenPipes;
    steps.applicationMain = &UIApplicationMain;
    return steps;
}

int NuvexProcessEntry(int argc, char** argv, const NuvexProcessEntrySteps& steps)
{
    steps.startupTimeInit();
    // The autorelease pool: objects here are reference counted, so the pool
    // has nothing to hold on this host.
    steps.prepareShellEnvironment();
    steps.runtimeInit(argc, argv);
    steps.registerModules();
    char line[96];
    std::snprintf(line, sizeof(line), "Registered native modules: table at %p", NuvexRegisteredModuleTable());
    NSLogLine(line);
    steps.setFeatureFlags();
    steps.ignoreBrokenPipes();
    steps.applicationMain(argc, argv, nullptr, "NuvexAppController");
    return 0;
}

void NuvexEnumerateCaptureDevices(void*, NuvexCaptureDeviceCallback)
{
}

void* NuvexInitCapture(int32_t, const void*)
{
    return nullptr;
}

void NuvexStartCapture(void*)
{
}

void NuvexPauseCapture(void*)
{
}

void NuvexStopCapture(void*)
{
}

void NuvexCaptureFrameSize(void*, int32_t*, int32_t*)
{
}

void NuvexCaptureReadPixels(void*, void*)
{
}

int32_t NuvexCaptureVideoRotationAngle(void*)
{
    return 0;
}

bool NuvexCaptureVerticallyMirrored(void*)
{
    return false;
}
