#pragma once
// Engine time measurement in platform ticks: read the tick clock, subtract,
// and convert the difference to nanoseconds with the platform's time base.
// The time base (numerator stored first, then denominator) is read once by
// a static initialiser; both are 0 until then, and every conversion gives 0
// while the denominator is 0. Any thread may read the clock and convert.
#include <cstdint>

uint64_t GetPlatformTicks();
// ticks * numerator / denominator in unsigned 64-bit arithmetic; 0 while
// the denominator is 0.
uint64_t TicksToNanoseconds(uint64_t ticks);
// Milliseconds of a tick difference as a double (nanoseconds * 1e-9 * 1000).
double TicksToMilliseconds(uint64_t ticks);

struct PlatformTimebase
{
    uint64_t numerator;
    uint64_t denominator;
};
PlatformTimebase GetPlatformTimebase();
// Tests: replaces the time base (and answers the previous one).
PlatformTimebase SetPlatformTimebaseForTests(PlatformTimebase timebase);
