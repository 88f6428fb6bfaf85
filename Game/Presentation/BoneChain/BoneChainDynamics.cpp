#include "Game/Presentation/BoneChain/BoneChainDynamics.h"
#include <cmath>
#include <vector>
#include "Game/Presentation/BoneChain/LimbIKChain.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

constexpr float kBoneChainEpsilon = NuvexEngine::Mathf::Epsilon;
constexpr float kBoneChainHalfTurn = 3.1415927f;

// The direction a rotation turns about (zero for no turn).
Vector3 BoneChainTurnAxis(const Quaternion& q)
{
    return Vector3(q.x, q.y, q.z).get_normalized();
}

bool BoneChainAlive(NuvexEngine::Transform* transform)
{
    return NuvexEngine::Object::op_Implicit(transform);
}
}  // namespace

namespace Game
{
using NuvexEngine::Mathf;
using NuvexEngine::Transform;

void BoneChainDynamics::Construct()
{
    CodeBehaviour::Construct();
    upVector = Vector3::get_up();
    weight = 1.0f;
    smoothSpeed = kDefaultSmoothSpeed;
    ikTolerance = kDefaultIkTolerance;
    ikIterations = kDefaultIkIterations;
    isValid = true;
    bones = ScriptListNew<AimBone*>(0);
    limbs = ScriptListNew<LimbIKChain*>(0);
}

// ---------------------------------------------------------------------------
// Weight and fades
// ---------------------------------------------------------------------------

void BoneChainDynamics::SetWeight(float value)
{
    weight = Mathf::Clamp(value, 0.0f, 1.0f);
    weightVelocity = 0.0f;
}

void BoneChainDynamics::FadeIn(float duration, bool force)
{
    if (!(std::fabs(weight - 1.0f) > kBoneChainEpsilon))
    {
        weightVelocity = 0.0f;
        return;
    }
    if (!(std::fabs(weightVelocity) < kBoneChainEpsilon || force))
        return;
    // A fade of no time is a jump: an infinite velocity would turn the
    // weight into NaN on a frame of zero time (a paused game).
    if (!(duration > 0.0f))
    {
        SetWeight(1.0f);
        return;
    }
    weightVelocity = (1.0f - weight) / duration;
}

void BoneChainDynamics::FadeOut(float duration, bool force)
{
    if (!(std::fabs(weight) > kBoneChainEpsilon))
    {
        weightVelocity = 0.0f;
        return;
    }
    if (!(std::fabs(weightVelocity) < kBoneChainEpsilon || force))
        return;
    if (!(duration > 0.0f))
    {
        SetWeight(0.0f);
        return;
    }
    weightVelocity = -weight / duration;
}

bool BoneChainDynamics::IsFading()
{
    return std::fabs(weightVelocity) > kBoneChainEpsilon;
}

float BoneChainDynamics::FadeTimeLeft()
{
    if (!(std::fabs(weightVelocity) > kBoneChainEpsilon * 10.0f))
        return 0.0f;
    if (weightVelocity > 0.0f)
        return (1.0f - weight) / weightVelocity;
    return weight / weightVelocity;
}

// ---------------------------------------------------------------------------
// Rotation helpers
// ---------------------------------------------------------------------------

Quaternion BoneChainDynamics::AngleAxis(float radians, Vector3& axis)
{
    axis.Normalize();
    axis = axis * std::sin(radians * 0.5f);
    return Quaternion(axis.x, axis.y, axis.z, std::cos(radians * 0.5f));
}

Quaternion BoneChainDynamics::FromToRotation(const Vector3& from, const Vector3& to)
{
    const float theta = Vector3::Angle(from, to) * Quaternion::kRadiansPerDegree;
    // Opposite directions have no single turn axis, equal ones need none:
    // both turn about world up.
    Vector3 axis = std::fabs(theta - kBoneChainHalfTurn) < kBoneChainEpsilon || theta <= kBoneChainEpsilon ? Vector3::get_up()
                                                                                                          : Vector3::Cross(from, to);
    return AngleAxis(theta, axis);
}

Quaternion BoneChainDynamics::BlendRotation(const Quaternion& a, const Quaternion& b, float t)
{
    if (std::fabs(t - 1.0f) < kBoneChainEpsilon)
        return b;
    if (t < kBoneChainEpsilon)
        return a;
    return Quaternion::Slerp(a, b, t);
}

float BoneChainDynamics::RotationAngle(const Quaternion& q)
{
    // A product of unit rotations can carry w a rounding step past 1,
    // where the arc cosine has no value.
    return 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f));
}

float BoneChainDynamics::RotationAngle(const Quaternion& q, bool inDegrees)
{
    const float radians = RotationAngle(q);
    return inDegrees ? radians * Quaternion::kDegreesPerRadian : radians;
}

Vector3 BoneChainDynamics::AxisOf(Transform* transform, BoneAxis axis)
{
    Transform* bone = ScriptNotNull(transform);
    switch (axis)
    {
        case BoneAxis::Right:
            return bone->get_right();
        case BoneAxis::Up:
            return bone->get_up();
        case BoneAxis::Left:
            return -bone->get_right();
        case BoneAxis::Down:
            return -bone->get_up();
        case BoneAxis::Back:
            return -bone->get_forward();
        case BoneAxis::Forward:
        default:
            return bone->get_forward();
    }
}

// ---------------------------------------------------------------------------
// Engine hooks
// ---------------------------------------------------------------------------

void BoneChainDynamics::Start()
{
    lastScale = ScriptNotNull(get_transform())->get_localScale();
    const int32_t boneCount = ScriptListCount(bones);
    solvedLocalRotations = ScriptNewArray<Quaternion>(boneCount);
    previousLocalRotations = ScriptNewArray<Quaternion>(boneCount);

    isValid = true;
    for (int32_t i = 0; i < boneCount && isValid; ++i)
    {
        AimBone* aim = ScriptNotNull(ScriptListGet(bones, i));
        isValid = BoneChainAlive(aim->bone);
        for (int32_t c = 0; c < ScriptListCount(aim->children) && isValid; ++c)
            isValid = BoneChainAlive(ScriptNotNull(ScriptListGet(aim->children, c))->bone);
    }
    if (!isValid)
        return;

    for (int32_t i = 0; i < boneCount; ++i)
    {
        AimBone* aim = ScriptListGet(bones, i);
        aim->initialLocalRotation = aim->bone->get_localRotation();
        (*previousLocalRotations)[i] = aim->initialLocalRotation;
        for (int32_t c = 0; c < ScriptListCount(aim->children); ++c)
        {
            AimChildBone* child = ScriptListGet(aim->children, c);
            child->initialLocalRotation = child->bone->get_localRotation();
            child->lastRotation = child->bone->get_rotation();
        }
    }
    for (int32_t l = 0; l < ScriptListCount(limbs); ++l)
        ScriptNotNull(ScriptListGet(limbs, l))->MeasureLengths();
}

void BoneChainDynamics::Update()
{
    if (ScriptListCount(bones) > 0 && std::fabs(weightVelocity) > kBoneChainEpsilon && isValid)
    {
        weight += weightVelocity * NuvexEngine::Time::get_deltaTime();
        if (weightVelocity > 0.0f && weight > 1.0f)
        {
            weight = 1.0f;
            weightVelocity = 0.0f;
        }
        else if (weightVelocity < 0.0f && weight < 0.0f)
        {
            weight = 0.0f;
            weightVelocity = 0.0f;
        }
        return;
    }
    weightVelocity = 0.0f;
}

void BoneChainDynamics::RecordAnimatedPose()
{
    for (int32_t i = 0; i < ScriptListCount(bones); ++i)
    {
        AimBone* aim = ScriptListGet(bones, i);
        (*previousLocalRotations)[i] = aim->bone->get_localRotation();
        for (int32_t c = 0; c < ScriptListCount(aim->children); ++c)
        {
            AimChildBone* child = ScriptListGet(aim->children, c);
            child->lastRotation = child->bone->get_rotation();
        }
    }
}

void BoneChainDynamics::ApplyTurn(int32_t i, const Quaternion& turn, Quaternion* childDeltas)
{
    AimBone* aim = ScriptListGet(bones, i);
    Transform* bone = aim->bone;
    const Quaternion animated = bone->get_localRotation();
    bone->set_rotation(turn * bone->get_rotation());
    (*solvedLocalRotations)[i] = BlendRotation(animated, bone->get_localRotation(), weight);
    if (ScriptListCount(aim->children) > 0)
        childDeltas[i] = BlendRotation(Quaternion::get_identity(), turn, weight);
}

void BoneChainDynamics::LateUpdate()
{
    if (!isValid)
        return;
    if (weight < kBoneChainEpsilon)
    {
        RecordAnimatedPose();
        return;
    }
    const int32_t boneCount = ScriptListCount(bones);
    if (boneCount == 0)
        return;
    const int32_t limbCount = ScriptListCount(limbs);

    const Vector3 scale = ScriptNotNull(get_transform())->get_localScale();
    if (scale != lastScale)
    {
        for (int32_t l = 0; l < limbCount; ++l)
            ScriptNotNull(ScriptListGet(limbs, l))->MeasureLengths();
        lastScale = scale;
    }
    for (int32_t i = 0; i < boneCount; ++i)
    {
        AimBone* aim = ScriptListGet(bones, i);
        if (aim->restorePose)
            aim->bone->set_localRotation(aim->initialLocalRotation);
        for (int32_t c = 0; c < ScriptListCount(aim->children); ++c)
        {
            AimChildBone* child = ScriptListGet(aim->children, c);
            if (child->restorePose)
                child->bone->set_localRotation(child->initialLocalRotation);
        }
    }
    for (int32_t l = 0; l < limbCount; ++l)
        ScriptNotNull(ScriptListGet(limbs, l))->Prepare();

    // The chain walk. `current` is the first bone's aim and `desired` the
    // target, both seen from the bone being turned; a bone that cannot turn
    // all the way hands what is left to the next bone.
    std::vector<Quaternion> childDeltas(static_cast<size_t>(boneCount), Quaternion::get_identity());
    AimBone* first = ScriptListGet(bones, 0);
    const Vector3 rootAxis = AxisOf(first->bone, first->axis);
    Vector3 current = rootAxis;
    Vector3 desired = target - first->bone->get_position();
    uint8_t processed = 1;
    for (int32_t i = 0; i < boneCount; ++i)
    {
        AimBone* aim = ScriptListGet(bones, i);
        Transform* bone = aim->bone;
        Transform* parent = bone->get_parent();
        const bool hasParent = BoneChainAlive(parent);
        float limit = aim->maxAngle;
        Vector3 boneAxis;
        Vector3 parentAxis;
        if (hasParent)
        {
            boneAxis = AxisOf(bone, aim->axis);
            parentAxis = AxisOf(parent, aim->parentAxis);
            // A bone bent past its limit by the animation is not pulled
            // back; it only may not bend further.
            limit = Mathf::Max(limit, Vector3::Angle(boneAxis, parentAxis));
        }

        Quaternion turn = FromToRotation(current, desired);
        if (aim->upBias > 0.0f)
        {
            const float side = Mathf::Sign(Vector3::Cross(rootAxis, desired).y);
            Vector3 axis = Vector3::Lerp(BoneChainTurnAxis(turn), upVector * side, aim->upBias);
            turn = AngleAxis(RotationAngle(turn), axis);
        }
        if (!hasParent)
        {
            ApplyTurn(i, turn, childDeltas.data());
            break;
        }
        const float excess = Vector3::Angle(parentAxis, turn * boneAxis) - limit;
        if (excess <= 0.0f)
        {
            ApplyTurn(i, turn, childDeltas.data());
            break;
        }
        Vector3 axis = BoneChainTurnAxis(turn);
        ApplyTurn(i, AngleAxis(RotationAngle(turn) - excess * Quaternion::kRadiansPerDegree, axis), childDeltas.data());
        if (i == boneCount - 1)
            break;

        // Where the first bone's aim ray meets the target's distance, and
        // the target, both seen from the next bone.
        const Vector3 firstPosition = first->bone->get_position();
        const Vector3 offset = firstPosition - ScriptNotNull(ScriptListGet(bones, i + 1))->bone->get_position();
        const float reach = (target - firstPosition).get_magnitude();
        current = offset + AxisOf(first->bone, first->axis).get_normalized() * reach;
        desired = offset + (target - firstPosition);
        ++processed;
    }

    // Smoothing: the applied pose follows the solved one at smoothSpeed per
    // second; a partial weight blends towards its weighted solve.
    const float follow = (Mathf::Clamp(smoothSpeed * NuvexEngine::Time::get_deltaTime(), 0.0f, 1.0f) - 1.0f) * weight + 1.0f;
    const bool partialWeight = std::fabs(weight - 1.0f) > kBoneChainEpsilon;
    for (int32_t j = 0; j < boneCount; ++j)
    {
        Transform* bone = ScriptListGet(bones, j)->bone;
        const Quaternion goal = partialWeight && j < processed ? (*solvedLocalRotations)[j] : bone->get_localRotation();
        const Quaternion applied = BlendRotation((*previousLocalRotations)[j], goal, follow);
        bone->set_localRotation(applied);
        (*previousLocalRotations)[j] = applied;
    }

    for (int32_t k = 0; k < boneCount; ++k)
    {
        AimBone* aim = ScriptListGet(bones, k);
        for (int32_t c = 0; c < ScriptListCount(aim->children); ++c)
        {
            AimChildBone* child = ScriptListGet(aim->children, c);
            if (k < processed)
            {
                const Quaternion turned = BlendRotation(child->lastRotation, childDeltas[static_cast<size_t>(k)] * child->bone->get_rotation(), follow);
                child->bone->set_rotation(turned);
                child->lastRotation = turned;
            }
            else
            {
                child->lastRotation = child->bone->get_rotation();
            }
        }
    }

    for (int32_t l = 0; l < limbCount; ++l)
        ScriptListGet(limbs, l)->Solve(ikIterations, ikTolerance);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BoneChainDynamics, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoneChainDynamics");
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, lastScale);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, target);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, upVector);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, weight);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, smoothSpeed);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, weightVelocity);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, ikTolerance);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, ikIterations);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, drawDebug);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, isValid);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, bones);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, solvedLocalRotations);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, previousLocalRotations);
NUVEX_SCRIPT_FIELD(Game::BoneChainDynamics, limbs);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, get_Weight);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, SetWeight);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, FadeIn);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, FadeOut);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, IsFading);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, FadeTimeLeft);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, Start);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, Update);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, LateUpdate);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, AngleAxis);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, FromToRotation);
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, BlendRotation);
NUVEX_SCRIPT_METHOD_AS(Game::BoneChainDynamics, "RotationAngle", static_cast<float (*)(const NuvexEngine::Quaternion&)>(&Game::BoneChainDynamics::RotationAngle));
NUVEX_SCRIPT_METHOD_AS(Game::BoneChainDynamics, "RotationAngle", static_cast<float (*)(const NuvexEngine::Quaternion&, bool)>(&Game::BoneChainDynamics::RotationAngle));
NUVEX_SCRIPT_METHOD(Game::BoneChainDynamics, AxisOf);
