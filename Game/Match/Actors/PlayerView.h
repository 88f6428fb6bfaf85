#pragma once
// PlayerView: the view side of a match player. Set up whenever the player's
// model is shown (Setup, through RefreshAnimator), it finds or adds the
// engine animator on the model, gives it the controller of the player's
// role wrapped in an override controller (so that the player's own clips
// can replace the role's), binds the controller's player behaviours to the
// player and makes the PlayerAnimator through which all game code sets the
// animator's parameters. Between plays it puts the parameters back to the
// neutral pose of the role (ResetPose). It also keeps the two pose offsets
// of a pitcher's clip set (HoldPointA for the animator's form integer 1,
// HoldPointB otherwise).
//
// Roles are the player's field positions: 1 pitcher, 2 catcher, 3 to 9
// other fielders, 10 batter, 11 to 13 runners. The engine animator and
// override controller are reached through EngineAnimatorCalls; until the
// engine's animation modules answer it there is no animator, Setup's
// controller step answers false and the wrapper's writes go nowhere.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchPlayer;
class PlayerActor;
class PlayerAnimator;
class PlayerStateBehaviour;

class PlayerView : public ScriptingObject
{
public:
    // The fixed texts of the view (the script's literals).
    static constexpr const char* kCatcherReadyState = "Catcher_Ready";
    static constexpr const char* kFielderReadyTrigger = "FielderReady";
    // A player text holding these keeps the role's clips (batters, others).
    static constexpr const char* kBatterExclusion = "_NoBat";
    static constexpr const char* kOtherExclusion = "_NoPitch";

    MatchPlayer* m_Owner;
    PlayerAnimator* m_Animator;
    ScriptingObject* m_EngineAnimator;
    ScriptingArrayOf<PlayerStateBehaviour*>* m_Behaviours;
    ScriptingObject* m_Override;
    NuvexEngine::Vector3 m_HoldPointA;
    NuvexEngine::Vector3 m_HoldPointB;

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* owner);

    MatchPlayer* get_Owner() { return m_Owner; }
    void set_Owner(MatchPlayer* owner) { m_Owner = owner; }
    PlayerActor* get_Actor();
    PlayerAnimator* get_Animator() { return m_Animator; }
    bool HasAnimator() { return m_Animator != nullptr; }
    ScriptingObject* get_EngineAnimator() { return m_EngineAnimator; }
    ScriptingArrayOf<PlayerStateBehaviour*>* get_Behaviours() { return m_Behaviours; }
    ScriptingObject* get_Override() { return m_Override; }
    NuvexEngine::Vector3 get_HoldPointA() { return m_HoldPointA; }
    NuvexEngine::Vector3 get_HoldPointB() { return m_HoldPointB; }

    // Binds the animator wrapper (made on the first call, over the engine
    // animator found so far).
    virtual void Init();
    // The model was shown again: Setup.
    virtual void RefreshAnimator() { Setup(); }
    // Animator speed 0 and 1, each only while the engine animator exists.
    virtual void Pause();
    virtual void Resume();

    // Nothing for a player without a model; otherwise SetController with
    // the role's controller (the match's actor loader), ApplyClipOverrides,
    // BindBehaviours and CreateParams, in this order.
    void Setup();
    // False for a null controller, one that is not a runtime animator
    // controller, or a model without an animator; otherwise the animator
    // runs a new override controller over the controller: true.
    bool SetController(ScriptingObject* controller);
    // The player's clip set (GetClipSetKey) swapped in, then the animator
    // rebound; nothing without a set.
    void ApplyClipOverrides();
    // The same for a given set, whose name keys the pitcher's offsets.
    void ApplyClipOverridesFrom(ScriptingObject* clipSet);
    // The controller's player behaviours, each given the player.
    void BindBehaviours();
    // A new wrapper over the engine animator.
    void CreateParams();

    // The neutral pose of the role (fielders or batter and runners), then
    // the actor back onto its model's place.
    void ResetPose();
    void ResetFielderPose();
    void ResetBatterPose();
    // Plays a state from its start on a layer, while the animator exists.
    void PlayState(ScriptingStringPtr stateName, int32_t layer);

    // The player's text (without its role's exclusion text); else nothing
    // for a batter and the pitching style's clip-set key for the others.
    ScriptingStringPtr GetClipSetKey();
    // The first clip whose name holds the key (or the alternative, when
    // given) replaces the clip named `target`; false when none does.
    bool OverrideClip(ScriptingStringPtr key, ScriptingStringPtr alternative, ScriptingArrayOf<ScriptingObject*>* clips, ScriptingStringPtr target);
    void ApplyBatterOverrides(ScriptingObject* clipSet);
    void ApplyPitcherOverrides(ScriptingObject* clipSet, ScriptingStringPtr offsetsKey);

    // The clip-set key of a pitching style (0 to 5); empty for any other.
    static ScriptingStringPtr PitchingStyleKey(int32_t style);

private:
    void ApplySet(ScriptingObject* clipSet, ScriptingStringPtr offsetsKey);
};
}  // namespace Game
