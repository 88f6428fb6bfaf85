#pragma once
// DelayedCallScheduler: named callbacks that run once the fielder group's
// play clock reaches their fire time (release the throw, let the ball
// arrive, end a fielder's pin). One static facility per process, owned by
// the fielder group of the current match: its play clock is the only time
// base, and the group ticks the scheduler once per frame while the clock
// runs. Names let the play logic ask whether a step is still pending and
// cancel it before it fires; several calls may share a name.
//
// A call stays in the list after it fired or was cancelled; only Clear and
// Reset empty the list. Without an owner nothing is kept and nothing runs.
// Keys compare by their text. Main thread only; callbacks run inside Tick.
#include "Game/Core/GameScriptClass.h"

class ScriptingSystemAction;

namespace Game
{
class FielderGroup;

class DelayedCall : public ScriptingObject
{
public:
    ScriptingStringPtr m_Key;
    // Play-clock seconds at which the call runs.
    float m_FireTime;
    ScriptingSystemAction* m_Callback;
    // Run or cancelled.
    bool m_Fired;

    using ScriptingObject::Construct;
    void Construct(ScriptingStringPtr key, ScriptingSystemAction* callback, float fireTime);

    // Runs the callback (when there is one), then marks the call fired,
    // once `now` has reached the fire time; nothing once fired.
    void Tick(float now);
};

class DelayedCallScheduler
{
public:
    static inline FielderGroup* s_Owner = nullptr;
    // Scheduling order.
    static inline ScriptingListOf<DelayedCall*>* s_Calls = nullptr;

    // The group whose play clock times the calls.
    static void Init(FielderGroup* group) { s_Owner = group; }
    // A new call firing `delay` seconds after the owner's play clock now;
    // dropped without an owner.
    static void Schedule(ScriptingStringPtr key, ScriptingSystemAction* callback, float delay);
    // Steps every call in list order with the owner's play clock; calls
    // added by a callback during the pass are stepped in the same pass.
    static void Tick();
    // Some call of that key has neither run nor been cancelled.
    static bool IsPending(ScriptingStringPtr key);
    // Marks every pending call of that key fired without running it.
    static void Cancel(ScriptingStringPtr key);
    // Drops every call.
    static void Clear();
    // No owner and an empty list.
    static void Reset();

    static FielderGroup* get_Owner() { return s_Owner; }
    static int32_t get_Count();

    // Whether two keys are the same text (two nulls are; a null and a text
    // are not).
    static bool KeysEqual(ScriptingStringPtr a, ScriptingStringPtr b);

private:
    static ScriptingListOf<DelayedCall*>* Calls();
};
}  // namespace Game
