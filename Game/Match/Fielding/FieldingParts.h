#pragma once
// The phases and planners the fielder group owns, in their least forms: each
// answers the two questions the group asks of a phase (is it active, is it
// done) and the hooks the group's frame step and reset call. The play code
// of each (the throw flight and reception, the base step,
// the carry, the pickup, the runner watch, the coverage, the throw and
// motion planners) fills the same class in place; until a part is created by
// FielderGroup::CreateParts its slot is null and the group treats it as
// inactive, its calls doing nothing. The catch plan, whose play code has
// landed, lives in CatchPlan.h on the same FieldingPhase base.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/RunnerWatch.h"

namespace Game
{
class FielderGroup;
class FielderMotion;

// A phase of a fielding play: open while active and not done.
class FieldingPhase : public ScriptingObject
{
public:
    FielderGroup* m_Owner;
    bool m_Active;
    bool m_Done;

    using ScriptingObject::Construct;
    void Construct(FielderGroup* owner);
    virtual bool IsActive() { return m_Active; }
    virtual bool IsDone() { return m_Done; }
    // Inactive and not done.
    virtual void Reset();
    bool IsOpen() { return IsActive() && !IsDone(); }
};

// CatchPlan, the catch of the ball in play, has its own header
// (CatchPlan.h).

// ThrowFlight and ThrowReception: ThrowFlight.h, ThrowReception.h.

// BaseStepExecution and BallCarryExecution: BaseStepExecution.h,
// BallCarryExecution.h.

// BallPickupExecution: BallPickupExecution.h.

// RunnerWatch, the runners' snapshot a waiting ball holder watches:
// RunnerWatch.h.

// FieldingCoverage, the covers, backups and fielder orders:
// FieldingCoverage.h.

// ThrowPlanner: ThrowPlanner.h.

// FielderMotionPlanner, whose catch planning has landed, has its own header
// (FielderMotionPlanner.h).
}  // namespace Game
