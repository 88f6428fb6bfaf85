#pragma once
// RunnerPlayApplier and BattedBallRunStart: what the runners do for the
// fielder group's outcome code (FieldingOutcomeCode 1-13) when the ball is
// put in play and when a fielder first handles it. The codes fall in four
// groups: 1-6 balls taken in the air (1-3 infield, 4-6 outfield: hold,
// part-way leads and tag-ups), 7, 8 and 13 ground balls to the infield
// (forced runners run at once), 9-11 balls through to the outfield (every
// runner runs one base), 12 no play for the runners. Neither keeps state:
// the flags live on the movers and on BaseRunningLogic.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BaseRunningLogic;
class MatchController;

class RunnerPlayApplier : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }
    // Play-start handling of an outcome code; false when the precheck
    // stopped it. Steal start times are cleared before and the steal
    // orders after any applied code.
    virtual bool Apply(bool holdFlag, int32_t code);
    // Ball in play: true unless held (then HoldOnPlay); not in play: only
    // code 13 goes on, any other holds the runners in place.
    bool Precheck(bool holdFlag, int32_t code);
    void ClearStealStartTimes();
    void ApplyAirBall(int32_t code);
    void ApplyGroundBall();
    void ApplyForcedAdvance();
    void FreezeRunnersForCode(int32_t code);
    void SetTagUps();
    void HoldRunnersInPlace();
    void HoldOnPlay(int32_t code);

private:
    BaseRunningLogic* Running();
    bool TwoOutAtStart();
    void SendEveryoneOneBase();
    void SetBatterHeld(bool held);
};

class BattedBallRunStart : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }
    // A fielder first handles the ball: every runner may run again; for
    // the air-ball codes 1, 2, 4, 5, 6 the runners decide again.
    virtual void Start(bool fielded, int32_t code);
    // Part-way runners go back, the others retry the tag-up race.
    void AdvanceOnHandling();
};
}  // namespace Game
