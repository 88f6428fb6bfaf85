#pragma once
// FielderMotionPlanner: turns the fielding decisions of a play into the
// timed motion of one fielder's unit. It decides nothing itself: a catch
// choice (who, where, when, with which catch motion) becomes a cleared and
// refilled timeline of turns, runs, moves, animator cues and the ball-watch
// window on the catching fielder's unit, timed on the fielder group's play
// clock (0 when the ball is put in play).
//
// Catch planning (this file's PlanCatch and PlanCatchMotion) lays out the
// approach for the seven kinds of catch motion: 1 run straight to the
// stance, 2 run to the ball and catch on arrival, 3 catch in place, 4 run
// to a point and then to the stance, 5 nothing, 6 run to a set-up point
// and move into the catch, 7 play the ball off the fence. Side offsets are
// mirrored for a player with the hand flag set. Fielder orders (the
// coverage's covers, backups, cut-ins and walk-offs) become motion through
// ExecuteOrder (FielderMotionPlannerOrders.cpp). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class CatchChoice;
class CatchMotionRow;
class FielderGroup;
class FielderMotion;
class FielderOrder;
class TrajectoryBuilder;

class FielderMotionPlanner : public ScriptingObject
{
public:
    // The fielder carries on past a catch at the wall and stops this far
    // short of it.
    static constexpr float kFenceStopShort = 0.8f;

    FielderGroup* m_Owner;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);

    // Plans the catching fielder from play-clock time `start`: clears his
    // timeline, sets the catch window of his task and the two animator
    // parameters, lays out the approach, cues the catch motion's start
    // and, at the wall, the run on to the fence. Answers when the catch
    // motion is complete; 0 (the timeline cleared) without a choice.
    float PlanCatch(FielderMotion* unit, TrajectoryBuilder* ball, CatchChoice* choice, float start);
    // The approach of one kind (kindOverride, else the row's kind, 1
    // without a row) from start S to the catch at T on C with lead L;
    // answers its completion time.
    float PlanCatchMotion(FielderMotion* unit, TrajectoryBuilder* ball, CatchMotionRow* motion, int32_t kindOverride, float start, float catchTime,
                          const NuvexEngine::Vector3& catchPoint, float lead);
    // The turn after a catch (the throw motion planning fills it; nothing
    // until then).
    virtual void PlanCatchEnd(FielderMotion* /*unit*/) {}
    // A released fielder order turned into motion on its unit: the
    // cancellations at the head of its type, then the runs, moves, turns and
    // cues the type adds, timed from the order's start S to its arrival A.
    // Nothing for a null order or a unit that is gone; types 10, 21 and any
    // type outside 1 to 22 add nothing (FielderMotionPlannerOrders.cpp).
    virtual void ExecuteOrder(FielderOrder* order);
    // The point an ordered fielder looks at: the unit's focus point, or the
    // catch point of the open catch plan, the thrower while the unit takes
    // a throw, else the ball holder. With fullSearch false only the throw
    // reception is asked (a fielder stopping short).
    NuvexEngine::Vector3 GetLookPoint(FielderMotion* unit, bool fullSearch);
    // The cut-in of an order of type 18: a fielder where the batted ball
    // passes takes it as it goes by, when it comes low and near enough.
    void PlanCutIn(FielderMotion* unit, float start, const NuvexEngine::Vector3& target);
};
}  // namespace Game
