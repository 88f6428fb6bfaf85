#include "Runtime/Utilities/PlatformTicks.h"
#include "Platform/Host/iOS/HostMachTime.h"

namespace
{
PlatformTimebase s_PlatformTimebase = {0, 0};

// Static initialiser: the platform's time base, read once.
struct PlatformTimebaseReader
{
    PlatformTimebaseReader()
    {
        const HostTimebaseInfo info = HostGetTimebaseInfo();
        s_PlatformTimebase.numerator = info.numerator;
        s_PlatformTimebase.denominator = info.denominator;
    }
};
PlatformTimebaseReader s_PlatformTimebaseReader;
} // namespace

uint64_t GetPlatformTicks()
{
    return HostAbsoluteTime();
}

uint64_t TicksToNanoseconds(uint64_t ticks)
{
    if (s_PlatformTimebase.denominator == 0)
        return 0;
    return ticks * s_PlatformTimebase.numerator / s_PlatformTimebase.denominator;
}

double TicksToMilliseconds(uint64_t ticks)
{
    return static_cast<double>(TicksToNanoseconds(ticks)) * 1e-9 * 1000.0;
}

PlatformTimebase GetPlatformTimebase()
{
    return s_PlatformTimebase;
}

PlatformTimebase SetPlatformTimebaseForTests(PlatformTimebase timebase)
{
    const PlatformTimebase previous = s_PlatformTimebase;
    s_PlatformTimebase = timebase;
    return previous;
}
