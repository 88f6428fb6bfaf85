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
class ThrowFlight;
class ThrowReception;
class BaseStepExecution;
class BallCarryExecution;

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
    // The turn after a catch: the catch-time cue at the unit's TaskTime and
    // a half-second handed turn from there towards the mound. Nothing for a
    // unit that is gone (FielderMotionPlannerThrows.cpp, as the four below).
    virtual void PlanCatchEnd(FielderMotion* unit);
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
    // The thrower's motion for a throw phase: his timeline cleared (the
    // ground snap kept), task 6, the motion parameter, the set cue and turn
    // before the start (unless a quick release), the release cue at the
    // start or, when the start has passed, a cross-fade into the throw
    // state part-way; then the turn of the motion's class (0 none, 1 to
    // the target, 2 and 3 side-arm at +-90 degrees, 4 back to the target).
    virtual void PlanThrow(ThrowFlight* flight);
    // The base step of a touch phase: task 11, a turn towards the bag that
    // lines the fielder up with the runner's path (bases 1 to 4 only), a
    // half-second move onto the base (home plate for 4 and any other
    // value) and the step cue.
    virtual void PlanBaseStep(BaseStepExecution* step);
    // The touch made: the out cue at the touch and the recover cue 0.8 s
    // later.
    virtual void PlanBaseStepResolved(BaseStepExecution* step);
    // The receiver of a throw phase meeting the ball at (mx, mz): task 9,
    // the receive motion's row into his task fields, MotionStartTime
    // written, a wide throw's approach, then either the timed move onto
    // the covered base with a watch window or the turn to the thrower, and
    // the abort cue with the receive motion.
    virtual void PlanReception(ThrowReception* reception, float mx, float mz);
    // The run of a wide throw's receiver to the meeting point X at 3 m/s,
    // there no later than the catch T, turning towards the thrower on
    // arrival; the run cue when there is time to run, the action cue when
    // the catch motion starts after the run's end.
    static void ApproachReception(FielderMotion* unit, const NuvexEngine::Vector3& x, float clock, float catchTime, float motionStart,
                                  const NuvexEngine::Vector3& throwerPoint);
    // The carrier's run with the ball: task 10, the run from A to B, the
    // turn back towards the mound a second after arriving, and the run,
    // arrival and recover cues (the arrival cue only for a carry to a base
    // he does not cover himself).
    virtual void PlanCarry(BallCarryExecution* carry);
    // The cut-in of an order of type 18: a fielder where the batted ball
    // passes takes it as it goes by, when it comes low and near enough.
    void PlanCutIn(FielderMotion* unit, float start, const NuvexEngine::Vector3& target);
};
}  // namespace Game
