#include "Runtime/DelayedCall/FrameClock.h"

namespace
{
IFrameClock s_StoppedClock;
IFrameClock* s_Clock = &s_StoppedClock;
} // namespace

IFrameClock& GetFrameClock()
{
    return *s_Clock;
}

void SetFrameClock(IFrameClock* clock)
{
    s_Clock = clock != nullptr ? clock : &s_StoppedClock;
}
