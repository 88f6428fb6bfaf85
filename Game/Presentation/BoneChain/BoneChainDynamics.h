#pragma once
// BoneChainDynamics: a player model's look-at chain. After animation (in
// the component's late update) it turns a chain of bones (head, neck,
// spine, for example) so that the first bone's axis points at a world
// target: each bone turns as far as its angle limit allows and hands the
// rest of the turn to the next bone. The solved pose is blended with the
// animated one by a weight that can fade in and out, smoothed from frame to
// frame, carried over to child bones that keep their own world orientation,
// and followed by the limb chains, which pull hands and feet back to where
// the animation had put them.
//
// The target, the weight and the other settings come from the model's scene
// data or from the presentation code that owns the model. A bone or child
// bone without a transform at start leaves the component inert. Main thread
// only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Presentation/BoneChain/AimBone.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class LimbIKChain;

class BoneChainDynamics : public NuvexEngine::CodeBehaviour
{
public:
    // The component's local scale when the limbs were last measured.
    NuvexEngine::Vector3 lastScale;
    // The world point to look at.
    NuvexEngine::Vector3 target;
    NuvexEngine::Vector3 upVector;
    // 0 the animated pose, 1 the solved pose.
    float weight;
    // Per second: how fast the applied pose follows the solved one.
    float smoothSpeed;
    // Change of the weight per second while fading.
    float weightVelocity;
    // Handed to every limb's solve: metres, and the most solver rounds.
    float ikTolerance;
    uint8_t ikIterations;
    // Kept for the scene data; it draws nothing.
    bool drawDebug;
    bool isValid;
    // From the bone that must point at the target onwards.
    ScriptingListOf<AimBone*>* bones;
    // This frame's solved local rotations, blended by the weight.
    ScriptingArrayOf<NuvexEngine::Quaternion>* solvedLocalRotations;
    // The local rotations applied last frame.
    ScriptingArrayOf<NuvexEngine::Quaternion>* previousLocalRotations;
    ScriptingListOf<LimbIKChain*>* limbs;

    static constexpr float kDefaultSmoothSpeed = 5.0f;
    static constexpr float kDefaultIkTolerance = 0.005f;
    static constexpr uint8_t kDefaultIkIterations = 20;

    // Up (0, 1, 0), weight 1, smoothing 5 per second, IK tolerance 0.005 m
    // and 20 rounds, valid, empty bone and limb lists.
    void Construct();

    float get_Weight() { return weight; }
    // Clamped to [0, 1]; stops a fade.
    void SetWeight(float value);
    // Starts fading to 1 over `duration` seconds unless a fade is already
    // running (`force` replaces it); at weight 1 it stops any fade. A
    // duration of 0 or less sets the weight at once.
    void FadeIn(float duration, bool force);
    // As FadeIn, towards 0.
    void FadeOut(float duration, bool force);
    bool IsFading();
    // Seconds until the fade ends; negative while fading out; 0 when no
    // fade runs.
    float FadeTimeLeft();

    // Records the start pose and measures the limbs; a missing bone or
    // child transform makes the component inert.
    void Start();
    // Moves the weight along a running fade.
    void Update();
    // Turns the chain, smooths, turns the child bones and solves the limbs.
    void LateUpdate();

    // The rotation of `radians` about `axis`; the axis is normalised and
    // scaled by sin(radians / 2) in the caller's variable.
    static NuvexEngine::Quaternion AngleAxis(float radians, NuvexEngine::Vector3& axis);
    // The shortest turn from one direction to another; opposite or equal
    // directions turn about world up (a half or a zero turn).
    static NuvexEngine::Quaternion FromToRotation(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // b at t = 1, a at t = 0, the spherical blend between.
    static NuvexEngine::Quaternion BlendRotation(const NuvexEngine::Quaternion& a, const NuvexEngine::Quaternion& b, float t);
    // The turn angle of a unit rotation, 2 acos(w): radians, or degrees
    // when asked.
    static float RotationAngle(const NuvexEngine::Quaternion& q);
    static float RotationAngle(const NuvexEngine::Quaternion& q, bool inDegrees);
    // The world direction of a bone-local axis.
    static NuvexEngine::Vector3 AxisOf(NuvexEngine::Transform* transform, BoneAxis axis);

private:
    // Records the animated pose as last frame's, so a fade-in starts from it.
    void RecordAnimatedPose();
    // Turns bone i by the world rotation `turn` and records the weighted
    // local result and, for a bone with children, the weighted turn.
    void ApplyTurn(int32_t i, const NuvexEngine::Quaternion& turn, NuvexEngine::Quaternion* childDeltas);
};
}  // namespace Game
