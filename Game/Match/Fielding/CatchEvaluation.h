#pragma once
// CatchEvaluation: whether and how one fielder can catch the batted ball,
// and which catch motion fits a chosen catch.
//
// The evaluation (CatchEvaluation.cpp) walks the ball's catch windows (ten
// samples each), then its ground rolls (ten samples, refined between the
// last two), and sends a fielder who reaches neither to the ball's final
// point. It draws the fielder's two effort flags first (may stretch, may
// dive) and records on his unit the earliest ball times he could have
// reached with more effort (ReachTimeA, ReachTimeB). Otherwise it is
// deterministic, and it makes one CatchChoice per EvaluateFielder call.
//
// The motion selection (CatchMotionSelection.cpp) classes the catch (1 to
// 10), tests the rows of that class's condition table against it and draws
// one of the motions offered.
//
// Times are play-clock seconds, points field metres. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class CatchChoice;
class CatchConditionRow;
class CatchMotionRow;
class FielderMotion;
class TrajectoryBuilder;
struct CatchWindow;

class CatchEvaluation
{
public:
    // A new choice for the unit: a window catch, else a roll catch, else
    // the ball's final point (ReachMode 2, no earlier than the ball's end
    // time). Draws the unit's effort flags first.
    static CatchChoice* EvaluateFielder(TrajectoryBuilder* trajectory, FielderMotion* unit, ScriptingListOf<CatchWindow>* windows);
    // Whether the unit catches the ball in the window; `out` is filled as
    // a fresh choice (ReachMode 0) and holds the catch when true.
    static bool EvaluateWindow(TrajectoryBuilder* trajectory, FielderMotion* unit, const CatchWindow& window, CatchChoice* out);
    // Whether the unit fields the ball on roll segment `index`; `out` as
    // above.
    static bool EvaluateRollSegment(TrajectoryBuilder* trajectory, int32_t index, FielderMotion* unit, CatchChoice* out);

    // The unit's effort flags for this ball: two float draws in [0, 100],
    // always both, in this order; FlagA = RunValue1 above the first, FlagB
    // = RunValue2 above the second, never for the pitcher.
    static void RollReachFlags(FielderMotion* unit);
    // The speed needed from `from` to `to` in `time` lies above his sprint
    // speed and at most his run speed (he must stretch), or above his run
    // speed (he must dive), each for that distance.
    static bool NeedsStretch(FielderMotion* unit, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float time);
    static bool NeedsDive(FielderMotion* unit, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float time);

    // The catch motion of a choice with its motion kind (0 and null for a
    // missing choice, a dead fielder or one without a player).
    static CatchMotionRow* SelectCatchMotion(CatchChoice* choice, int32_t& motionKind);
    // The catch class 1 to 10 (first match wins: reflex, easy fly, after
    // the fence, then by reach and height).
    static int32_t GetCatchClass(CatchChoice* choice);
    // One motion drawn (an integer draw) among the rows whose conditions
    // all hold and whose motion exists; null when none.
    static CatchMotionRow* PickCatchMotion(ScriptingListOf<CatchConditionRow*>* rows, CatchChoice* choice);
    // Whether one condition (kind, value) leaves the row offered.
    static bool ConditionHolds(int32_t kind, int32_t value, CatchChoice* choice);
};
}  // namespace Game
