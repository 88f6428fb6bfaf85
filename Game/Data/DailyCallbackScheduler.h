#pragma once
// DailyCallbackScheduler: runs the registered callbacks at the game's daily
// reset and then every day. The login reply gives the seconds until the next
// reset and starts the scheduler with them; the bootstrap ticks it every
// frame. Polled on the main thread, against the device's local clock.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptTime.h"

class ScriptingSystemAction;

namespace Game
{
class IntervalTimer;

// One registered callback with the id its owner removes it by.
class ScheduledCallback : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingSystemAction* m_Callback;  // may be null

    using ScriptingObject::Construct;
    void Construct(int32_t id, ScriptingSystemAction* callback);
    int32_t get_Id() { return m_Id; }
    // The callback, when set.
    void Invoke();
};

class DailyCallbackScheduler : public Singleton<DailyCallbackScheduler>
{
public:
    static constexpr int32_t kDaySeconds = 86400;

    ScriptingListOf<ScheduledCallback*>* m_Entries;  // registration order
    IntervalTimer* m_Timer;                          // null until started and after Reset

    void Construct();

    // Creates the entry list when missing, then empties it.
    void Init();
    // Empties the list and drops the timer.
    void Reset();
    // Starts the schedule when there is none: the first run seconds from
    // now, then daily. A running schedule is left as it is. A delay of 0 or
    // less (a reply at the reset moment, or a bad one) runs a second later,
    // since a period below one second would never fire.
    void Start(int32_t seconds);
    void Tick();
    void Add(ScheduledCallback* entry);
    // Removes every entry with that id.
    void Remove(int32_t id);
    // The next run's time; the minimum date-time before Start.
    ScriptingDateTime get_Expiry();
    // Whether the next run's time has passed; false before Start.
    bool get_IsDue();

    // The timer's callback: every entry in order (entries a callback adds
    // run in the same pass), then the schedule goes daily.
    void OnTimer();

private:
    ScriptingSystemAction* TimerCallback();
};
}  // namespace Game
