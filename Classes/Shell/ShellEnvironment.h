#pragma once
// The process entry and the shell's environment: what runs before the
// application machinery starts (the engine's clock and runtime, the logger
// for uncaught platform exceptions, the system version flags, methods older
// systems lack, the engine's log routing, the feature flags, broken pipes
// ignored), and the camera-capture hooks, which this build leaves disabled.
// Everything here runs on the main thread before any other shell thread,
// except the exception logger (whatever thread raised).
#include <cstdarg>
#include <cstdint>
#include <string>

class NSException;

// The system versions the shell asks about; a flag is true when the running
// system is that version or later.
enum NuvexSystemVersionFlag : int32_t
{
    kNuvexSystemVersion8_0,
    kNuvexSystemVersion8_1,
    kNuvexSystemVersion8_2,
    kNuvexSystemVersion8_3,
    kNuvexSystemVersion9_0,
    kNuvexSystemVersion9_1,
    kNuvexSystemVersion10_0,
    kNuvexSystemVersion10_1,
    kNuvexSystemVersion10_2,
    kNuvexSystemVersion10_3,
    kNuvexSystemVersion11_0,
    kNuvexSystemVersion11_1,
    kNuvexSystemVersion11_2,
    kNuvexSystemVersionFlagCount
};
bool NuvexSystemVersionAtLeast(NuvexSystemVersionFlag flag);
// Sets every flag from a version text, numerically ("10.10" is above "10.9").
void NuvexSetSystemVersionFlags(const char* systemVersion);
// `compare:options:` with the numeric search: runs of digits compare by
// value, other characters one by one; -1 ascending, 0 same, 1 descending.
int32_t NuvexCompareVersionsNumerically(const char* left, const char* right);

// Feature flags: gyroscope and device-motion use, stylus data.
bool NuvexGyroscopeEnabled();
bool NuvexStylusDataEnabled();
void NuvexSetFeatureFlags();

// Keeps the current uncaught-exception handler and installs the logger.
void NuvexInstallUncaughtExceptionLogger();
// Logs "Uncaught exception: <name>: <reason>\n<call-stack symbols>", then
// calls the handler it replaced, if any. It never ends the process itself.
void NuvexUncaughtExceptionLogger(const NSException& exception);

// Formats the engine's message into the system log; returns true (handled).
// The engine's log callback; the level is not used.
bool NuvexLogToSystemLog(int level, const char* format, va_list args);

// Whether a debugger traces this process (the tracer the kernel reports).
// The kernel query failing is a programming error (assertion).
bool isDebuggerAttachedToConsole();
// The tracer's process id from the kernel's status text of a process
// ("TracerPid:" line); false when the text has none.
bool NuvexTracerPidFromStatus(const std::string& statusText, int32_t& tracerPid);

// Exception logger, version flags (from the device's system version),
// back-fills of missing methods, and the engine's log routing when no
// debugger is attached.
void NuvexPrepareShellEnvironment();
// The back-fills alone. The frame interval a display link without
// `setPreferredFramesPerSecond:` takes for a rate (integer part of 60 / fps).
void NuvexBackFillMissingMethods();
int32_t NuvexBackFillFrameInterval(int64_t framesPerSecond);

// Native script modules: this build has none.
void NuvexRegisterModules();
const void* NuvexRegisteredModuleTable();

// Stops the process at once.
[[noreturn]] void NuvexTrap();

// The steps of the process entry, the real ones by default; tests swap
// them to watch the order.
struct NuvexProcessEntrySteps
{
    void (*startupTimeInit)() = nullptr;
    void (*prepareShellEnvironment)() = nullptr;
    void (*runtimeInit)(int argc, const char* const* argv) = nullptr;
    void (*registerModules)() = nullptr;
    void (*setFeatureFlags)() = nullptr;
    void (*ignoreBrokenPipes)() = nullptr;
    // UIApplicationMain(argc, argv, principal class name, delegate class
    // name): does not return while the application runs.
    int (*applicationMain)(int argc, char** argv, const char* principalClassName, const char* delegateClassName) = nullptr;
};
NuvexProcessEntrySteps NuvexDefaultProcessEntrySteps();
// The start sequence; returns 0.
int NuvexProcessEntry(int argc, char** argv, const NuvexProcessEntrySteps& steps);

// Camera capture, disabled in this build: no device, no capture handle.
using NuvexCaptureDeviceCallback = void (*)(void* list, const char* name, int32_t frontFacing);
void NuvexEnumerateCaptureDevices(void* list, NuvexCaptureDeviceCallback callback);
void* NuvexInitCapture(int32_t device, const void* settings);
void NuvexStartCapture(void* capture);
void NuvexPauseCapture(void* capture);
void NuvexStopCapture(void* capture);
void NuvexCaptureFrameSize(void* capture, int32_t* width, int32_t* height);
void NuvexCaptureReadPixels(void* capture, void* buffer);
int32_t NuvexCaptureVideoRotationAngle(void* capture);
bool NuvexCaptureVerticallyMirrored(void* capture);
