#include "Platform/PublisherSdk/Json/JsonStepClock.h"
#include <chrono>

namespace
{
double JsonStepClockSteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

JsonStepClock::TimeSource g_JsonStepClockSource = &JsonStepClockSteadySeconds;
double g_JsonStepClockElapsed = 0.0;   // accumulated while stopped
double g_JsonStepClockStartedAt = 0.0;
bool g_JsonStepClockRunning = false;
}  // namespace

void JsonStepClock::SetTimeSource(TimeSource source)
{
    g_JsonStepClockSource = source != nullptr ? source : &JsonStepClockSteadySeconds;
    g_JsonStepClockElapsed = 0.0;
    g_JsonStepClockRunning = false;
}

void JsonStepClock::Reset()
{
    g_JsonStepClockElapsed = 0.0;
    g_JsonStepClockRunning = false;
}

void JsonStepClock::Start()
{
    if (g_JsonStepClockRunning)
        return;
    g_JsonStepClockStartedAt = g_JsonStepClockSource();
    g_JsonStepClockRunning = true;
}

double JsonStepClock::ElapsedSeconds()
{
    if (!g_JsonStepClockRunning)
        return g_JsonStepClockElapsed;
    return g_JsonStepClockElapsed + (g_JsonStepClockSource() - g_JsonStepClockStartedAt);
}

bool JsonStepClock::IsRunning()
{
    return g_JsonStepClockRunning;
}
