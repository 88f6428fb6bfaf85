#pragma once
// The engine's one road for messages: errors, warnings, asserts and log lines
// become a DebugLogEntry and go to ReportDebugMessage, which attaches a stack
// trace by the entry's log type, tells the log callbacks (global callback list
// `logMessage`) and the log handlers, and prints the text to the console in a
// fixed format. Nothing here stops the program: asserts and fatal-looking
// modes are printed like errors.
//
// Any thread may report. The host may redirect the console (a console
// callback, or another console file). Handler and callback lists change only
// at start-up and shutdown.
#include <cstdint>
#include <cstdarg>
#include <cstdio>

enum LogType : int32_t
{
    kLogTypeError = 0,
    kLogTypeAssert = 1,
    kLogTypeWarning = 2,
    kLogTypeLog = 3,
    kLogTypeException = 4,
    kLogTypeDebug = 5,
    kLogTypeCount = 6
};

// Mode words the engine passes.
enum LogMode : int32_t
{
    kLogModeError = 1,
    kLogModeAssert = 2,
    kLogModeLog = 4,
    kLogModeScriptingError = 0x100,
    kLogModeScriptingWarning = 0x200,
    kLogModeException = 0x20000,
    kLogModeNoStackTrace = 0x40000,
    kLogModeImmediate = 0x400000
};

// Per log type: which stack trace an entry gets.
enum StackTraceLogType : int32_t
{
    kStackTraceNotSet = -1, // configured mode only: no explicit choice
    kStackTraceNone = 0,
    kStackTraceScriptOnly = 1,
    kStackTraceFull = 2
};

struct DebugLogEntry
{
    const char* message = "";
    const char* strippedStackTrace = "";
    const char* stackTrace = "";
    int32_t errorNum = 0;
    const char* file = "";
    int32_t line = -1;
    int32_t mode = 0;
    int32_t instanceID = 0;
    int32_t identifier = 0;
    intptr_t context = 0;
    bool notifyCallbacks = true;
};

// Reports one entry. Null texts read as empty.
void ReportDebugMessage(const DebugLogEntry& entry);
// Builds an entry (notify callbacks set) and reports it.
void LogEntryFromString(const char* message, int32_t errorNum, const char* file, int32_t line, int32_t mode,
                        int32_t instanceID, int32_t identifier, intptr_t context);
// Plain console text at console level 5.
void LogConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The console path: the console callback first, then the console file.
void PrintConsoleText(int level, const char* format, va_list args);
// Prints `text` through LogConsolePrintf one line at a time, skipping empty
// lines and splitting lines longer than `lineWidth` characters (-1: 1023).
void PrintLongMessage(const char* text, int lineWidth);

// The log type of a mode word and the console level it prints at.
LogType GetLogTypeFromMode(int32_t mode);
int GetConsoleLevelFromMode(int32_t mode);
inline constexpr int kLogConsolePrintfLevel = 5;

// Called with each printed entry (null to stop); read atomically.
using LogEntryObserver = void (*)(const DebugLogEntry& entry);
void SetLogEntryObserver(LogEntryObserver observer);

// Answers whether the text should still go to the console file. Null removes it.
using LogConsoleCallback = bool (*)(int level, const char* format, va_list args);
void SetLogConsoleCallback(LogConsoleCallback callback);
// The file console text goes to; null means standard output.
void SetLogConsoleFile(FILE* file);

// Fills in the stack traces of entries whose type asks for script-only stack
// traces (see LogStackTrace.h). Null removes it.
struct StackTraceRequest;
using StackTraceProvider = void (*)(StackTraceRequest& request);
void SetStackTraceProvider(StackTraceProvider provider);

// Stack-trace modes, kept twice per type: the configured one (from the
// command line; -1 until set) and the effective one (initially 1 for every
// type but Log, which is 0). Out-of-range types are ignored (read as 0).
// Effective mode of every type whose configured mode is -1.
void SetStackTraceModeForAllTypes(StackTraceLogType mode);
// Effective mode of one type, when its configured mode is -1.
void SetDefaultStackTraceMode(LogType type, StackTraceLogType mode);
// Configured mode of one type, and the effective one unless `mode` is -1.
void SetStackTraceMode(LogType type, StackTraceLogType mode);
StackTraceLogType GetStackTraceMode(LogType type);
StackTraceLogType GetConfiguredStackTraceMode(LogType type);

// Log handlers receive each printed entry as (type, format, arguments), in
// registration order. Change the list at start-up and shutdown only.
using LogHandler = void (*)(LogType type, const char* format, va_list args);
void RegisterLogHandler(LogHandler handler);
void UnregisterLogHandler(LogHandler handler);
// Frees every handler node; engine shutdown calls it.
void DestroyLogHandlers();

// Reports `message` with the given mode (file "", line -1).
void DebugStringToFile(const char* message, int32_t mode, int32_t instanceID = 0);

#define ErrorString(msg) DebugStringToFile((msg), kLogModeError)
#define WarningString(msg) DebugStringToFile((msg), kLogModeScriptingWarning)
#define LogString(msg) DebugStringToFile((msg), kLogModeLog)
// Programmer errors: reported as asserts, never stopping the program.
#define AssertString(msg) DebugStringToFile((msg), kLogModeAssert)
#define AssertMsg(condition, msg)       \
    do                                  \
    {                                   \
        if (!(condition))               \
            AssertString(msg);          \
    } while (0)
