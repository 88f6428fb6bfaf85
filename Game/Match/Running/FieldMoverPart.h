#pragma once
// FieldMoverPart: the base of the field mover's companion objects (its
// animation driver among them). It keeps the match controller, that
// controller's base-running logic and the owning mover, and reaches the
// mover's player and that player's view animator from them.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BaseRunningLogic;
class FieldMover;
class MatchController;
class MatchPlayer;
class PlayerAnimator;

class FieldMoverPart : public ScriptingObject
{
public:
    MatchController* m_Controller;
    BaseRunningLogic* m_BaseRunning;
    FieldMover* m_Mover;

    using ScriptingObject::Construct;
    // The controller, its base-running logic (null without a controller)
    // and the mover.
    void Construct(MatchController* controller, FieldMover* mover);

    MatchController* get_Controller() { return m_Controller; }
    BaseRunningLogic* get_BaseRunning() { return m_BaseRunning; }
    FieldMover* get_Mover() { return m_Mover; }
    // The mover's player; null without a mover or player.
    MatchPlayer* get_Player();
    // That player's view animator; null without one.
    PlayerAnimator* get_Animator();
};
}  // namespace Game
