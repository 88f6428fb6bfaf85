#pragma once
// ThrowPlanner: what the fielder who holds (or is about to hold) the ball
// can do with it, and which of it he does. PlanActions fills one PlayAction
// per target slot (1-3 the bases, 4 home plate, 5 the cut-off man) with how
// the ball gets there and when: a throw (or short toss) to the fielder
// covering the target, a relay through the cut-off man, a carry, or a touch
// of the base the holder covers himself; by chance a long throw goes wide
// or is thrown to bounce. ChooseAction compares each slot's time left with
// the runner heading there, preferring the most advanced base the ball wins
// and recognising double plays and a tag play at the holder's own base.
//
// Times are play-clock seconds of the fielder group. Random draws come from
// the engine's shared generator in a fixed order (slots 5 down to 1, the
// wide draw before the bounce draw). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FielderGroup;
class FielderMotion;
class FieldMover;
class PlayAction;

// What the planner reads of the catch under way and of a loose ball's
// pick-up.
struct ThrowPlannerCatch
{
    // The catch plan is active and not done.
    bool open;
    // The plan has a current choice (the fields below are its).
    bool hasChoice;
    NuvexEngine::Vector3 startPoint;
    NuvexEngine::Vector3 catchPoint;
    float catchTime;
    // Its catch motion row is a running catch.
    bool runningCatch;
    bool onTheFly;
    bool endsPlay;
};

class ThrowPlanner : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 7;

    FielderGroup* m_Owner;
    // Slot 0 stays null; 1-6 hold an action each (6 is never written).
    ScriptingArrayOf<PlayAction*>* m_Slots;
    // The slot picked by the last choice; 0 none.
    int32_t m_Chosen;
    // When the ball holder is ready to act; the largest float after a
    // reset. Only grows during one plan.
    float m_ReadyTime;
    // The choice picked the first throw of a double play.
    bool m_FollowUp;

    void Construct();
    static ThrowPlanner* New(FielderGroup* group);
    // Slots 1-6 emptied, no choice, ReadyTime the largest float.
    virtual void Reset();

    PlayAction* GetSlot(int32_t slot);
    int32_t get_Chosen() { return m_Chosen; }
    float get_ReadyTime() { return m_ReadyTime; }
    bool get_FollowUp() { return m_FollowUp; }

    // Fills slots 1 to 5 for `holder` (visited 5, 4, 3, 2, 1). Nothing is
    // written for a holder that is null or destroyed.
    void PlanActions(FielderMotion* holder);
    // The action to carry out, or null: none with more than two outs or
    // without base-running logic. `userFielding`: the fielding team is the
    // user's; `base`: the base the caller's step asked for (0 none).
    PlayAction* ChooseAction(bool userFielding, int32_t base);
    // The most advanced base the ball wins (the close base for an infield
    // holder, the cut-off man for an outfielder), or null.
    PlayAction* ChooseByRunners();
    // Seconds the ball still needs in a slot's action (from the catch time
    // of an on-the-fly catch under way); the largest float outside 1-6.
    float GetTimeLeft(int32_t slot, bool forced);
    // The end of a slot's action at the play clock; the largest float
    // outside 1-6.
    float GetEndTime(int32_t slot);

    // The catch under way (the group's catch plan: whether it is open, and
    // its current choice) and the pick-up of a loose ball (the started
    // pick-up phase's point and time; false when none is started).
    virtual void ReadCatch(ThrowPlannerCatch& out);
    virtual bool ReadPickup(NuvexEngine::Vector3& catchPoint, float& catchTime);

private:
    bool Preconditions(int32_t& outs);
    FieldMover* RunnerFor(int32_t base);
    float Left(int32_t base, FieldMover* runner);
    bool Wins(int32_t base, FieldMover* runner);
    bool Close(int32_t base, FieldMover* runner);
    // A double play's total through `first` (2 or 4): the time left there,
    // the turn and the relay leg from `from` to first base.
    float DoublePlayTotal(int32_t first, FieldMover* runner, const NuvexEngine::Vector3& from);

public:
    // The current throw, as a peer's throw sets it up (Setup, in
    // FieldingCompanions.cpp), and its arrival on the play clock.
    class ThrowRecord* m_CurrentThrow;
    float m_CurrentArrival;
    void Setup(class FieldBall* ball, class FieldBall* secondBall, int32_t base, bool flag1, bool flag2, bool flag3, int32_t fielderKey,
               NuvexEngine::Vector3 target, float startTime, float value2, float flightTime, float value4, float value5, float value6);
    class ThrowRecord* get_CurrentThrow() { return m_CurrentThrow; }
};
}  // namespace Game
