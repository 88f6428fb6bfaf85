#pragma once
// IntervalTimer: the timer record behind the game's one-shot and repeating
// timed callbacks. Its owner ticks it every frame; once the expiry moment on
// the device's local clock is reached the callback runs, and the timer either
// restarts (repeat) or goes idle. The local clock, not the game's scaled
// time, so paused or slowed game time does not delay it. A repeating timer
// drifts by up to one frame per period: the next expiry is taken from the
// tick that noticed the last one.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

class ScriptingSystemAction;

namespace Game
{
class ExpireTimer;

class IntervalTimer : public ScriptingObject
{
public:
    int32_t m_Seconds;  // the period; below 1 the timer is idle
    bool m_Active;
    bool m_Repeat;
    ExpireTimer* m_Expiry;
    ScriptingSystemAction* m_Callback;  // may be null

    // Idle: no period, not active, expired.
    void Construct();
    // Active, expiring seconds from now.
    void Construct(int32_t seconds, ScriptingSystemAction* callback, bool repeat);

    // Stores the period and callback and counts from now (repeat unchanged).
    void Start(int32_t seconds, ScriptingSystemAction* callback);
    // Idle: period 0, inactive, no callback, expiry now (repeat unchanged).
    void Stop();
    // False without a period; else whether the expiry has been reached.
    bool IsDue();
    bool get_Repeat() { return m_Repeat; }
    void set_Repeat(bool repeat) { m_Repeat = repeat; }
    bool get_Active() { return m_Active; }
    int32_t get_Seconds() { return m_Seconds; }
    ExpireTimer* get_Expiry() { return m_Expiry; }

    // Called every frame: when active with a period and due, runs the
    // callback, then restarts (repeat) or stops.
    void Tick();
};
}  // namespace Game
