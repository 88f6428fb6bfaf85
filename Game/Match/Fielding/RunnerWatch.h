#pragma once
// RunnerWatch: the fielder group's watch over the runners while the ball
// holder waits with nothing to do. Start records who heads for each base
// (1 to 3, 4 home plate) with his kind; the group polls the watch every
// frame (at most every 0.1 s of play clock the runners are looked at again)
// and decides the holder's next action whenever the runners differ from
// the recording. A recorded runner still in play (none of his run-state
// flags set) counts as a change at every poll, so the group decides again
// every 0.1 s while he runs.
//
// Times are play-clock seconds. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class FieldMover;
class FielderGroup;
class FielderMotion;

class RunnerWatch : public ScriptingObject
{
public:
    FielderGroup* m_Owner;
    bool m_Armed;
    // The waiting ball holder.
    FielderMotion* m_Holder;
    // Play-clock time of the last recording or poll.
    float m_LastPoll;
    // The recorded runner per base 1-4, and his kind.
    ScriptingDictionaryOf<int32_t, FieldMover*>* m_Runners;
    ScriptingDictionaryOf<int32_t, int32_t>* m_RunnerKinds;

    // Both maps, then Reset; no owner.
    void Construct();
    // With the group it serves.
    void Construct(FielderGroup* owner);
    static RunnerWatch* New(FielderGroup* owner);
    bool IsArmed() { return m_Armed; }
    bool get_Armed() { return m_Armed; }
    void set_Armed(bool value) { m_Armed = value; }
    void Disarm() { m_Armed = false; }
    // Disarmed, no holder, last poll 0, nothing recorded.
    virtual void Reset();
    // Records the runners heading for bases 1 to 4 whose flags are all
    // clear, with their kinds, for the holder; nothing without a holder.
    void Start(FielderMotion* holder);
    // True when the group should decide again: armed, more than 0.1 s of
    // play clock (`clock`, the group's) since the last poll, and the runners
    // changed (then they are recorded afresh).
    virtual bool Poll(float clock);
    bool HasChanged();

private:
    float GetClock();
};
}  // namespace Game
