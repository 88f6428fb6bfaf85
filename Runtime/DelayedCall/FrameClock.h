#pragma once
// The clocks and the frame counter of the time manager, as the delayed call
// manager reads them. The time manager installs itself when it loads;
// without one every clock reads 0 and the frame count stays 0. Tests install
// a clock they drive by hand. Main thread only.
#include <cstdint>

class IFrameClock
{
public:
    virtual ~IFrameClock() = default;
    // Seconds: the fixed-step clock, the frame clock, and the current time
    // (the fixed-step time while a fixed step runs, the frame time otherwise).
    virtual double GetFixedTime() const { return 0.0; }
    virtual double GetFrameTime() const { return 0.0; }
    virtual double GetCurrentTime() const { return 0.0; }
    // Incremented once per frame, at the start of the frame's time update.
    virtual int32_t GetFrameCount() const { return 0; }
};

IFrameClock& GetFrameClock();
// Installs the time manager's clock (null restores the stand-in). The caller
// keeps it alive.
void SetFrameClock(IFrameClock* clock);
