#pragma once
// MatchUmpire: one of the four umpires, scenery with calls. The crew makes
// each with the controller and initialises it with its id (14 the plate
// umpire, 15 to 17 the umpires beyond first to third base) and a model it
// has cloned; the umpire finds the model's animator and a few bones, stands
// at its post facing home plate and plays its idle state. The controller
// resets it, turns it to the ball every fixed step, pauses it with the match
// and shows the plate umpire's call; the crew shows base calls.
//
// The animator is reached through EngineAnimatorCalls and set through the
// PlayerAnimator wrapper, whose parameter calls act only while the animator
// is active and enabled. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class MatchController;
class PlayerAnimator;
class UmpireLookAt;

// The umpire animator's parameter names: member n of the parameter
// enumeration (0 to 3 the plate calls, 4 the defence's cue, 5 to 8 the
// base calls, 10 to 12 bools); a value without a member is its number.
struct UmpireAnimParams
{
    static ScriptingStringPtr Name(int32_t member);
};

class MatchUmpire : public ScriptingObject
{
public:
    static constexpr int32_t kPlateUmpire = 14;
    static constexpr int32_t kLastUmpire = 17;
    // The model's root bone (a path under the model) and the two bones
    // looked up by name in its hierarchy; the idle states.
    static constexpr const char* kRootBonePath = "Root";
    static constexpr const char* kBoneAName = "FootL";
    static constexpr const char* kBoneBName = "FootR";
    static constexpr const char* kPlateIdleState = "PlateIdle";
    static constexpr const char* kBaseIdleState = "BaseIdle";

    MatchController* m_Controller;
    NuvexEngine::GameObject* m_Model;
    NuvexEngine::GameObject* m_RootBone;
    NuvexEngine::GameObject* m_BoneA;
    NuvexEngine::GameObject* m_BoneB;
    // The engine animator (null when the model has none).
    ScriptingObject* m_Animator;
    PlayerAnimator* m_AnimatorControl;
    int32_t m_Id;
    UmpireLookAt* m_LookAt;
    // The second variant of the base calls; cleared by ResetPose.
    bool m_AltCall;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    NuvexEngine::GameObject* get_Model() { return m_Model; }
    void set_Model(NuvexEngine::GameObject* model) { m_Model = model; }
    NuvexEngine::GameObject* get_RootBone() { return m_RootBone; }
    void set_RootBone(NuvexEngine::GameObject* bone) { m_RootBone = bone; }
    NuvexEngine::GameObject* get_BoneA() { return m_BoneA; }
    void set_BoneA(NuvexEngine::GameObject* bone) { m_BoneA = bone; }
    NuvexEngine::GameObject* get_BoneB() { return m_BoneB; }
    void set_BoneB(NuvexEngine::GameObject* bone) { m_BoneB = bone; }
    ScriptingObject* get_Animator() { return m_Animator; }
    void set_Animator(ScriptingObject* animator) { m_Animator = animator; }
    PlayerAnimator* get_AnimatorControl() { return m_AnimatorControl; }
    int32_t get_Id() { return m_Id; }
    void set_Id(int32_t id) { m_Id = id; }
    UmpireLookAt* get_LookAt() { return m_LookAt; }
    void set_LookAt(UmpireLookAt* lookAt) { m_LookAt = lookAt; }
    bool get_AltCall() { return m_AltCall; }
    void set_AltCall(bool alt) { m_AltCall = alt; }

    // Takes the id and the model; false (with an error line) when the model
    // has no animator, and then nothing else is set. Otherwise binds the
    // animator's umpire behaviours, wraps the animator, finds the bones,
    // stands at the post and adds the look-at component.
    bool Init(int32_t id, NuvexEngine::GameObject* model);
    // The post of the id, facing home plate; nothing for a missing or
    // destroyed model.
    void PlaceAtPost();
    // Calls and flags cleared, the look-at off, the plate umpire told the
    // batter's hand, the idle state; back to the post unless keepPlace.
    void ResetPose(bool keepPlace);
    // Plays the named state on layer 0; without an animator only an error
    // line.
    void PlayState(ScriptingStringPtr stateName);
    // While the look-at component is enabled: its target is the ball and
    // the model turns toward the ball on the ground.
    void FaceBall();
    void PauseAnimation();
    void ResumeAnimation();
    // The plate call of a situation sub code (none for 2, 3, 8 to 13 and
    // codes outside 0 to 13).
    void ShowPlateCall(int32_t code);
    // The base call: out or safe, in the variant AltCall picks.
    void ShowBaseCall(bool out);

    // Drops the model onto the ground under the point (layer Ground), 5 cm
    // above it and never below height 0; a point whose x is not a number is
    // logged and changes nothing.
    void PlaceOnGround(NuvexEngine::Vector3 point);
    // PlaceOnGround at the root bone, then the root bone back to its
    // parent's origin.
    void SnapRootToGround();
    // The same with bone A, its height taken as 0 before the cast.
    void SnapBoneAToGround();
    NuvexEngine::Vector3 GetBoneAPosition();

private:
    void SetTrigger(int32_t member);
};
}  // namespace Game
