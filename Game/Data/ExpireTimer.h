#pragma once
// ExpireTimer: one instant on the device's local clock. Server replies give
// waiting times in whole seconds; their parsers start a timer when the reply
// is read and screens later ask for the time left or whether it has passed.
// "Now" is the local wall clock (ScriptingLocalNowTicks), read afresh by
// every call, so the timer follows the clock set forward or back; tests
// replace that clock. Two sentinels: the minimum date-time (expired since
// forever; a new timer holds it) and the maximum (never expires).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptTime.h"

namespace Game
{
class ExpireTimer : public ScriptingObject
{
public:
    ScriptingDateTime m_ExpireTime;

    // Expired at once: the minimum date-time.
    void Construct();

    ScriptingDateTime get_ExpireTime() { return m_ExpireTime; }
    // The expiry minus now (negative once expired); OverflowException when
    // the difference does not fit.
    ScriptingTimeSpan get_Remaining();
    // The expiry is at or before now.
    bool IsExpired();
    // Components of Remaining, truncated toward zero.
    int32_t get_RemainingDays() { return get_Remaining().get_Days(); }
    int32_t get_RemainingHours() { return get_Remaining().get_Hours(); }
    int32_t get_RemainingMinutes() { return get_Remaining().get_Minutes(); }
    int32_t get_RemainingSeconds() { return get_Remaining().get_Seconds(); }
    double get_TotalDays() { return get_Remaining().get_TotalDays(); }
    double get_TotalHours() { return get_Remaining().get_TotalHours(); }
    double get_TotalMinutes() { return get_Remaining().get_TotalMinutes(); }
    double get_TotalSeconds() { return get_Remaining().get_TotalSeconds(); }

    // Expiry = now + the time given. The span and float forms map the
    // minimum and maximum values to the two sentinels. An expiry outside
    // the representable range raises ArgumentOutOfRangeException
    // (OverflowException when the tick sum overflows) and keeps the old one.
    void StartSpan(ScriptingTimeSpan span);
    void StartFloat(float seconds);
    void Start(int32_t seconds);
    // hours * 3600 + minutes * 60 + seconds in 32-bit arithmetic, wrapping.
    void StartHms(int32_t hours, int32_t minutes, int32_t seconds);
};
}  // namespace Game
