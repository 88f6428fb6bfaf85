#pragma once
// StageLinks: what the camera director and the announcer ask of the ball,
// the fielder group and the defence beyond what their least forms hold: the
// ball's trajectory and landing marker, the fielders' catch plan, the
// players' scene objects and actor positions, and the defence's actions,
// poses and catcher display. The default links answer from the match
// objects where those already know the answer (the catch plan's kind, the
// actors, the defence's reactions) and "nothing" otherwise; the ball,
// fielder and defence code install fuller links, tests recording ones.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchController;
class MatchPlayer;

class StageLinks : public ScriptingObject
{
public:
    // The ball's trajectory: its first point and hang time (seconds).
    virtual NuvexEngine::Vector3 BallFirstPoint(MatchController* controller);
    virtual float BallHangTime(MatchController* controller);
    // True with the landing marker's position when the ball has one.
    virtual bool BallLandingMarker(MatchController* controller, NuvexEngine::Vector3& position);
    // The fielder group's catch plan: whether there is one, whether it is
    // a catch (kind 2), its catch point and its two timing values.
    virtual bool HasCatchPlan(MatchController* controller);
    virtual bool ExpectsCatch(MatchController* controller);
    virtual NuvexEngine::Vector3 CatchPoint(MatchController* controller);
    virtual void CatchTimes(MatchController* controller, float& first, float& second);
    // The group's point the camera watches while the ball flies without a catch view.
    virtual NuvexEngine::Vector3 FielderGroupPoint(MatchController* controller);
    // A player's model object (null without an actor) and actor position.
    virtual ScriptingObject* PlayerObject(MatchPlayer* player);
    virtual NuvexEngine::Vector3 ActorPosition(MatchPlayer* player);
    virtual void SetActorPosition(MatchPlayer* player, NuvexEngine::Vector3 position);
    // DefenseGroup.PlayReaction / PlayAction (position, value, variant, true, 0).
    virtual void PlayReaction(MatchController* controller, int32_t position, int32_t value, int32_t variant);
    virtual void PlayAction(MatchController* /*controller*/, int32_t /*position*/, int32_t /*value*/, int32_t /*variant*/) {}
    // DefenseGroup.ResetPose: a fielder turns toward home plate.
    virtual void ResetPose(MatchController* /*controller*/, MatchPlayer* /*player*/) {}
    // The catcher's display refresh after a view change: his outfit's
    // RefreshForCamera (false, true), which reads the shot flag itself.
    virtual void RefreshCatcherDisplay(MatchController* controller, MatchPlayer* catcher, bool shotFlagB);

    static inline StageLinks* s_Current = nullptr;
    // The installed links, or the default ones.
    static StageLinks* get_Current();
    static void set_Current(StageLinks* links) { s_Current = links; }
};
}  // namespace Game
