#pragma once
// ExpireTimer: a deadline a number of seconds after it was started. It reads
// the time through a clock that tests replace (SetClock), so nothing here
// waits: a test moves its clock and asks again. The default clock is the
// system's wall clock in seconds.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ExpireTimer : public ScriptingObject
{
public:
    using Clock = double (*)();

    double m_Expiry;  // clock seconds

    // Expired at once: the expiry is the clock's start.
    void Construct();
    static ExpireTimer* New(int32_t seconds);

    // The expiry becomes now plus the seconds (0 or less: expired at once).
    void Start(int32_t seconds);
    // The expiry is not after now.
    bool IsExpired();
    bool IsRunning() { return !IsExpired(); }
    // Expiry minus now, 0 once expired.
    double GetRemaining();

    static double Now();
    // Null puts the system clock back.
    static void SetClock(Clock clock);
};
}  // namespace Game
