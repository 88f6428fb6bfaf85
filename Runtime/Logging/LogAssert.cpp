// Temporary stand-in until the full log sink lands: prints the message.
#include "Runtime/Logging/LogAssert.h"
#include <atomic>
#include <cstdio>

namespace
{
std::atomic<LogEntryObserver> s_Observer{nullptr};
}

void SetLogEntryObserver(LogEntryObserver observer) { s_Observer.store(observer); }

void ReportDebugMessage(const DebugLogEntry& entry)
{
    fprintf(stdout, "%s\n", entry.message);
    fflush(stdout);
    if (LogEntryObserver o = s_Observer.load())
        o(entry);
}

void LogConsolePrintf(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    vfprintf(stdout, format, ap);
    va_end(ap);
    fflush(stdout);
}

void DebugStringToFile(const char* message, int32_t mode, int32_t instanceID)
{
    DebugLogEntry e;
    e.message = message;
    e.mode = mode;
    e.instanceID = instanceID;
    ReportDebugMessage(e);
}
