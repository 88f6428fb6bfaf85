#pragma once
// RunnerPlayApplier and BattedBallRunStart: what the runners do for the
// fielder group's outcome code when the ball is put in play and when a
// fielder first handles it. The code groups' rules arrive with the
// play-phase runner control; until then both take the code and change
// nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;

class RunnerPlayApplier : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }
    // Play-start handling of an outcome code; false when it was stopped.
    virtual bool Apply(bool holdFlag, int32_t code);
};

class BattedBallRunStart : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }
    // A fielder first handles the ball.
    virtual void Start(bool fielded, int32_t code);
};
}  // namespace Game
