#pragma once
// The engine's one road for messages: errors, warnings, asserts and log lines
// become a DebugLogEntry and go to ReportDebugMessage, which prints them and
// tells the registered log callbacks. Nothing here stops the program.
#include <cstdint>
#include <cstdarg>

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
    kLogModeNoStackTrace = 0x40000,
    kLogModeImmediate = 0x400000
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

void ReportDebugMessage(const DebugLogEntry& entry);
void LogConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Called with each printed entry (null to stop); read atomically.
using LogEntryObserver = void (*)(const DebugLogEntry& entry);
void SetLogEntryObserver(LogEntryObserver observer);

// Reports `message` with the given mode (file "", line -1).
void DebugStringToFile(const char* message, int32_t mode, int32_t instanceID = 0);

#define ErrorString(msg) DebugStringToFile((msg), kLogModeError)
#define WarningString(msg) DebugStringToFile((msg), kLogModeScriptingWarning)
#define LogString(msg) DebugStringToFile((msg), kLogModeLog)
