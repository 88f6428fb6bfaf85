#pragma once
// The platform's high-resolution tick clock and its time base, as the phone
// offers them: an absolute tick count that only moves forward, and the
// fraction (numerator / denominator) that turns ticks into nanoseconds. On
// this host the ticks are the monotonic clock's nanoseconds, so the time
// base is 1/1. Tests install a clock and a time base of their own. Any
// thread may read the clock; installing is for tests, before threads run.
#include <cstdint>

struct HostTimebaseInfo
{
    uint32_t numerator;
    uint32_t denominator;
};

// The current tick count.
uint64_t HostAbsoluteTime();
// The time base of the tick count.
HostTimebaseInfo HostGetTimebaseInfo();

// Null restores the monotonic clock.
using HostAbsoluteTimeFunction = uint64_t (*)();
HostAbsoluteTimeFunction SetHostAbsoluteTimeFunction(HostAbsoluteTimeFunction function);
