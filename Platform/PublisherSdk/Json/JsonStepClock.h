#pragma once
// The stopwatch shared by every stepwise JSON writer (one per process): two
// stepwise prints advanced in alternation share one time budget and reset
// each other's clock. Main thread only, as the writers.
#include <cstdint>

class JsonStepClock
{
public:
    // The time source in seconds; the default reads the monotonic clock.
    // Tests install their own; null restores the default.
    typedef double (*TimeSource)();
    static void SetTimeSource(TimeSource source);

    // Stopwatch.Restart's halves as the writers use them: Reset stops and
    // zeroes, Start runs from the current elapsed time.
    static void Reset();
    static void Start();
    static double ElapsedSeconds();
    static bool IsRunning();
};
