#pragma once
// FieldingCoverage: who covers each base (1 to 3, 4 home plate, 5 the
// cut-off man), who backs him up, and the fielder orders that move every
// fielder who does not take the ball. The group's play steps call
// SetupFieldingCoverage with a play type (1 to 22); each type re-assigns
// covers and backups and gives orders. Orders are kept one current and one
// pending per fielding position and follow the play clock: a pending order
// is given when its start has passed (ReleasePendingOrders, every frame)
// and handed to the motion planner, and sent to the peer in a networked
// match. Orders are given, and play types other than the standard and the
// cut-off assignment worked, only while the user fields.
//
// Tables are arrays by key (bases 0 to 5, positions 0 to 9): an empty slot
// is a missing entry, so null is never stored and walks go in key order.
// Times are play-clock seconds, points field metres. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class DefenceFormationRow;
class FielderGroup;
class FielderMotion;
class FielderOrder;
class MatchPlayer;

class FieldingCoverage : public ScriptingObject
{
public:
    // Bases 0 to 5 (5 the cut-off slot); order keys 0 to 9 (0 a unit
    // without a player).
    static constexpr int32_t kBaseSlots = 6;
    static constexpr int32_t kOrderSlots = 10;
    static constexpr int32_t kCutOff = 5;
    static constexpr float kNoTime = 3.4028235e38f;

    FielderGroup* m_Owner;
    bool m_BasesToCover[kBaseSlots];
    // 1 on his way, 2 heading for the bag, 3 at the bag; 0 none.
    int32_t m_BaseStates[kBaseSlots];
    ScriptingArrayOf<FielderMotion*>* m_Covers;
    bool m_HasArrival[kBaseSlots];
    float m_ArrivalTimes[kBaseSlots];
    ScriptingArrayOf<FielderMotion*>* m_Backups;
    ScriptingArrayOf<FielderOrder*>* m_Orders;
    ScriptingArrayOf<FielderOrder*>* m_PendingOrders;
    // The base play types 17 and 18 work on; set by the group first.
    int32_t m_PendingBase;
    DefenceFormationRow* m_Formation;
    // The play type last worked; 0 after Clear.
    int32_t m_PlayType;

    // The empty tables, no owner; with one, the group it serves.
    void Construct();
    void Construct(FielderGroup* owner);
    static FieldingCoverage* New(FielderGroup* owner);
    int32_t get_PlayType() { return m_PlayType; }
    void set_PendingBase(int32_t base) { m_PendingBase = base; }
    int32_t get_PendingBase() { return m_PendingBase; }
    DefenceFormationRow* get_Formation() { return m_Formation; }

    // --- Tables -----------------------------------------------------------
    // A null unit removes the entry; bases outside 0-5 are ignored.
    void SetCover(int32_t base, FielderMotion* unit);
    void SetBackup(int32_t base, FielderMotion* unit);
    // The cover (or backup) of a base; base 5 is the cut-off man.
    virtual FielderMotion* GetBaseFielder(int32_t base, bool backup);
    // The base the unit covers (backs up); the last in base order, 0 none.
    int32_t GetCoveredBase(FielderMotion* unit);
    int32_t GetBackedUpBase(FielderMotion* unit);
    // Removes the unit's first backup entry in base order.
    void RemoveFromBackups(FielderMotion* unit);
    void SetBaseState(int32_t base, int32_t state);
    int32_t GetBaseState(int32_t base);
    void SetArrivalTime(int32_t base, float time);
    // kNoTime when none.
    float GetArrivalTime(int32_t base);
    bool IsBaseToCover(int32_t base) { return base >= 0 && base < kBaseSlots && m_BasesToCover[base]; }
    // Covers and backups too when asked; always the bases to cover, the
    // orders, arrivals and states, the pending base and the play type.
    virtual void Clear(bool clearCovers);

    // --- Play logic (FieldingCoverage.cpp) ------------------------------
    virtual void SetupFieldingCoverage(int32_t playType);
    // The bases that need a cover on an infield play (by the play code).
    void MarkBasesToCover();
    // Where and when the unit can cut in front of the ball before the
    // catch; false with (0, 0, 0) and -1.
    bool TryCutInPoint(FielderMotion* unit, NuvexEngine::Vector3& point, float& ballTime);
    void SendCoverBackToBag(int32_t base);
    void SendCoverToBag(int32_t base);

    // --- Orders (FielderOrders.cpp) ---------------------------------------
    // Replaces the unit's current order (removing its pending one) and
    // starts it; type 0 only removes. Nothing unless the user fields.
    void GiveOrder(FielderMotion* unit, int32_t type, const NuvexEngine::Vector3& point, float start);
    // Replaces the unit's pending order; type 0 only removes it.
    void QueueOrder(FielderMotion* unit, int32_t type, const NuvexEngine::Vector3& point, float start);
    FielderOrder* GetOrder(FielderMotion* unit);
    FielderOrder* GetPendingOrder(FielderMotion* unit);
    // The type's start step: base states, arrivals and queued follow-ups.
    void StartOrder(FielderOrder* order);
    // A new play: the stored start and arrival times shifted back by the
    // clock value (never a pending order's end).
    virtual void RebaseTimes(float clock);
    // Gives the pending orders that fell due (dropping those past their
    // end), then hands every fresh order over (and to the peer when
    // networked).
    virtual void ReleasePendingOrders(float clock);
    // The group's frame step of the orders.
    virtual void StepOrders(float clock) { ReleasePendingOrders(clock); }
    // Cuts the unit's pending order at t (removed when t is before its
    // start).
    void SetPendingEnd(FielderMotion* unit, float t);
    // A peer's order, straight to the motion planner (not stored, not
    // started). Dropped in play state 17, without a live unit at the
    // position, and for a type outside 1-22 or a value that is not finite.
    void SendDirectOrder(int32_t position, int32_t type, float start, float arrival, const NuvexEngine::Vector3& point);
    // The fielders on the formation's start points (the first baseman
    // holding a runner on first, the third baseman guarding with a runner
    // on third), each facing home plate; the outfield left alone when
    // infieldOnly. True.
    virtual bool PlaceFieldersAtStart(DefenceFormationRow* formation, bool infieldOnly, MatchPlayer* runnerOnFirst, MatchPlayer* runnerOnThird);

protected:
    // The fielder the pick-up phase hands the ball to (null until the
    // pick-up records one).
    virtual FielderMotion* GetPickupFielder() { return nullptr; }
    // A fresh order to the server, and to the motion planner.
    virtual void SendToServer(FielderOrder* order);
    virtual void HandOver(FielderOrder* order);

private:
    static int32_t OrderKey(FielderMotion* unit);
    bool IsUserFielding();
    float GetClock();
    void Refill(int32_t base, FielderMotion* holder);
    bool IsPhaseFielder(FielderMotion* unit);
    void CutOffCheck(FielderOrder* order);
    void WorkStandard();
    void WorkCutOffAssignment();
    void WorkBallInPlay();
    void WorkAfterCatch();
    void WorkThrow();
    void WorkThrowReleased();
    void WorkLooseThrow();
    void WorkCarry();
    void WorkLeaveField();
};
}  // namespace Game
