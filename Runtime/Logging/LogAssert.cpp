// Temporary stand-in until the full log sink lands: prints the message.
#include "Runtime/Logging/LogAssert.h"
#include <cstdio>

void ReportDebugMessage(const DebugLogEntry& entry)
{
    fprintf(stdout, "%s\n", entry.message);
    fflush(stdout);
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
