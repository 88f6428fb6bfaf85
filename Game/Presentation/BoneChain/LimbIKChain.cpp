#include "Game/Presentation/BoneChain/LimbIKChain.h"
#include "Game/App/Services/ChainSolver.h"
#include "Game/Presentation/BoneChain/BoneChainDynamics.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
using NuvexEngine::Quaternion;
using NuvexEngine::Transform;
using NuvexEngine::Vector3;

void LimbIKChain::Construct()
{
    ScriptingObject::Construct();
    count = kDefaultCount;
}

Transform* LimbIKChain::JointAbove(int32_t steps)
{
    Transform* joint = tip;
    for (int32_t i = 0; i < steps; ++i)
        joint = ScriptNotNull(joint)->get_parent();
    return ScriptNotNull(joint);
}

Vector3 LimbIKChain::MidJointPosition()
{
    return JointAbove(count / 2)->get_position();
}

Vector3 LimbIKChain::RootJointPosition()
{
    return JointAbove(count - 1)->get_position();
}

Vector3 LimbIKChain::BendNormal(const Vector3& root, const Vector3& mid, const Vector3& tip)
{
    const Vector3 a = mid - root;
    const Vector3 n = (tip - root).get_normalized();
    return a - n * a.get_magnitude() * Vector3::Dot(a.get_normalized(), n);
}

void LimbIKChain::MeasureLengths()
{
    if (count == 0)
        return;
    totalLength = 0.0f;
    lengths = ScriptNewArray<float>(count - 1);
    if (count == 1)
        return;
    Transform* joint = ScriptNotNull(tip);
    for (int32_t i = 0; i < count - 1; ++i)
    {
        Transform* parent = ScriptNotNull(joint->get_parent());
        const float length = (joint->get_position() - parent->get_position()).get_magnitude();
        (*lengths)[i] = length;
        totalLength += length;
        joint = parent;
    }
}

void LimbIKChain::Prepare()
{
    if (count == 0)
        return;
    Transform* end = ScriptNotNull(tip);
    tipRotation = end->get_rotation();
    tipPosition = end->get_position();
    midPosition = MidJointPosition();
    rootPosition = RootJointPosition();
    if (Vector3::Angle(midPosition - rootPosition, tipPosition - rootPosition) > NuvexEngine::Mathf::Epsilon)
        recordedBendNormal = BendNormal(rootPosition, midPosition, tipPosition);
}

void LimbIKChain::Solve(uint8_t iterations, float tolerance)
{
    if (count == 0)
        return;
    Transform* end = ScriptNotNull(tip);
    if ((end->get_position() - tipPosition).get_magnitude() < tolerance)
        return;

    ScriptingArrayOf<Transform*>* joints = ScriptNewArray<Transform*>(count);
    ScriptingArrayOf<Vector3>* positions = ScriptNewArray<Vector3>(count);
    ScriptingArrayOf<Vector3>* bones = ScriptNewArray<Vector3>(count - 1);
    Transform* joint = end;
    for (int32_t i = 0; i < count; ++i)
    {
        (*joints)[i] = ScriptNotNull(joint);
        (*positions)[i] = joint->get_position();
        if (i < count - 1)
        {
            joint = joint->get_parent();
            (*bones)[i] = (*positions)[i] - ScriptNotNull(joint)->get_position();
        }
    }
    const Vector3 root = (*positions)[count - 1];

    recordedBendNormal = BendNormal(rootPosition, midPosition, tipPosition);
    ChainSolver::Solve(positions, lengths, iterations, tipPosition, totalLength, tolerance);
    const Vector3 solvedMid = (*positions)[count / 2];
    if (Vector3::Angle(end->get_position() - root, solvedMid - root) > NuvexEngine::Mathf::Epsilon)
        solvedBendNormal = BendNormal(root, solvedMid, tipPosition);
    RestoreBendPlane(positions);

    // From the root down, each joint turned so that its bone points at the
    // solved place of the joint below. Only the tip's bone is measured
    // again: the others keep the directions they had before any turn.
    for (int32_t k = count - 2; k >= 0; --k)
    {
        (*bones)[0] = (*joints)[0]->get_position() - (*joints)[1]->get_position();
        const Vector3 solved = (*positions)[k] - (*positions)[k + 1];
        Transform* turned = (*joints)[k + 1];
        turned->set_rotation(BoneChainDynamics::FromToRotation((*bones)[k], solved) * turned->get_rotation());
    }
    end->set_rotation(tipRotation);
}

void LimbIKChain::RestoreBendPlane(ScriptingArrayOf<Vector3>* positions)
{
    if (solvedBendNormal == Vector3::get_zero())
        return;
    const float angle = Vector3::Angle(solvedBendNormal, recordedBendNormal);
    if (!(angle > 0.0f))
        return;
    ScriptingArrayOf<Vector3>& points = *ScriptNotNull(positions);
    Vector3 axis = points[count - 1] - points[0];
    solvedBendNormal.Normalize();
    recordedBendNormal.Normalize();
    // The swing turns the solved normal onto the recorded one: about the
    // tip-root line, in the sense of their cross product. (Taking the sense
    // from the cross product's y alone holds only for a limb hanging
    // straight down; a limb reaching sideways would swing its elbow to the
    // far side.)
    const Vector3 turn = Vector3::Cross(solvedBendNormal, recordedBendNormal);
    if (Vector3::Dot(turn, axis) < 0.0f)
        axis = -axis;
    const Quaternion q = BoneChainDynamics::AngleAxis(angle * Quaternion::kRadiansPerDegree, axis);
    for (int32_t i = count - 1; i >= 1; --i)
        points[i] = points[0] + q * (points[i] - points[0]);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LimbIKChain, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LimbIKChain", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, tip);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, tipRotation);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, tipPosition);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, midPosition);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, rootPosition);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, recordedBendNormal);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, solvedBendNormal);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, lengths);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, totalLength);
NUVEX_SCRIPT_FIELD(Game::LimbIKChain, count);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, MeasureLengths);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, Prepare);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, Solve);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, MidJointPosition);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, RootJointPosition);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, BendNormal);
NUVEX_SCRIPT_METHOD(Game::LimbIKChain, RestoreBendPlane);
NUVEX_SCRIPT_LIST(Game::LimbIKChain*);
