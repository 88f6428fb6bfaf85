#pragma once
// What the log sink hands its stack-trace provider (the scripting bridge
// installs one) for an entry whose log type asks for script-only stack traces.
#include <cstdint>
#include <string>

struct StackTraceRequest
{
    // In: the entry being reported.
    const char* message = "";
    int32_t errorNum = 0;
    int32_t mode = 0;
    int32_t instanceID = 0;
    // In and out: the entry's file and line; the provider may replace them.
    std::string file;
    int32_t line = -1;
    // Out: the stack trace without engine-internal frames, and the full one.
    std::string strippedStackTrace;
    std::string stackTrace;
};
