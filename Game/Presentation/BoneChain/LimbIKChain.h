#pragma once
// LimbIKChain: keeps the end of a limb (a hand on the bat, a foot on the
// ground) where the animation put it while a look-at chain turns the bones
// above the limb. Each frame the owner (BoneChainDynamics) asks every limb
// to record its pose (Prepare), turns its chain, then asks every limb to
// solve: a tip the turn has moved is pulled back to its recorded place by a
// chain solve, the limb's bend plane is turned back to the recorded one,
// the joints are rotated onto the solved positions and the tip gets back
// its recorded world rotation.
//
// Joint 0 is the tip, joint i + 1 the parent of joint i, joint count - 1 the
// limb's root. The tip must have count - 1 ancestors: the joints are found
// through parents without further checks (a missing one raises
// System.NullReferenceException). A count of 0 makes every operation do
// nothing. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Transform;
}

namespace Game
{
class LimbIKChain : public ScriptingObject
{
public:
    NuvexEngine::Transform* tip;
    // World rotation and position of the tip recorded by Prepare; the
    // position is the solve's target.
    NuvexEngine::Quaternion tipRotation;
    NuvexEngine::Vector3 tipPosition;
    // Joint count / 2 and joint count - 1 recorded by Prepare.
    NuvexEngine::Vector3 midPosition;
    NuvexEngine::Vector3 rootPosition;
    // The bend directions of the recorded and of the solved pose (the part
    // of the middle joint's offset perpendicular to the root-tip line); both
    // start at zero.
    NuvexEngine::Vector3 recordedBendNormal;
    NuvexEngine::Vector3 solvedBendNormal;
    // count - 1 entries: lengths[i] is the distance from joint i to joint
    // i + 1.
    ScriptingArrayOf<float>* lengths;
    float totalLength;
    int32_t count;

    // Three joints (hand, elbow, shoulder).
    void Construct();

    // Measures the joint distances: at start and whenever the owner's scale
    // changes.
    void MeasureLengths();
    // Records the animated pose; called before the look-at chain turns. A
    // straight limb keeps the bend normal recorded before.
    void Prepare();
    // Pulls the tip back when it moved by at least `tolerance` metres;
    // otherwise nothing changes and nothing is allocated.
    void Solve(uint8_t iterations, float tolerance);

    NuvexEngine::Vector3 MidJointPosition();
    NuvexEngine::Vector3 RootJointPosition();
    // The part of (mid - root) perpendicular to the root-tip line; zero for
    // a straight limb.
    static NuvexEngine::Vector3 BendNormal(const NuvexEngine::Vector3& root, const NuvexEngine::Vector3& mid, const NuvexEngine::Vector3& tip);
    // Swings the inner joints of solved positions (tip first) about the
    // tip-root line by the angle between the solved and the recorded bend
    // normal; the tip and the root stay. Normalises both bend normals.
    void RestoreBendPlane(ScriptingArrayOf<NuvexEngine::Vector3>* positions);

    static constexpr int32_t kDefaultCount = 3;

private:
    // The joint `steps` parents above the tip.
    NuvexEngine::Transform* JointAbove(int32_t steps);
};
}  // namespace Game
