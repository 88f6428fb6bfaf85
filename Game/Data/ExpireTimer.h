#pragma once
// ExpireTimer: one expiry moment. Start (seconds) sets it to now plus the
// seconds; it has expired once the expiry is at or before now. "Now" is the
// local clock in seconds, read through an installable clock so tests set
// the time instead of waiting for it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ExpireTimer : public ScriptingObject
{
public:
    using Clock = double (*)();

    double m_Expiry;  // clock seconds

    // Expired at once: the expiry starts at the clock's zero.
    void Construct();

    void Start(int32_t seconds);
    bool IsExpired();
    // Expiry minus now, in seconds (negative once expired).
    double GetRemaining();
    double get_Expiry() { return m_Expiry; }

    // The clock every timer reads; null puts the system clock back.
    static void SetClock(Clock clock);
    static double Now();
};
}  // namespace Game
