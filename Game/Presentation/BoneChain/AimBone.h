#pragma once
// The bones a look-at chain turns (BoneChainDynamics): each chain bone with
// its pointing axis, its angle limit and the pull of its turn axis towards
// up, and the child bones that follow a chain bone's turn while keeping
// their own world orientation (eyes, for example). Filled from the player
// model's scene data; the chain records the start pose in them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"

namespace NuvexEngine
{
class Transform;
}

namespace Game
{
// A bone-local direction: the bone's right, up or forward vector, or their
// negations. Values outside 0 to 5 read as Forward.
enum class BoneAxis : int32_t
{
    Right = 0,
    Up = 1,
    Forward = 2,
    Left = 3,
    Down = 4,
    Back = 5
};

class AimChildBone : public ScriptingObject
{
public:
    // Local rotation at start (restored when restorePose is set).
    NuvexEngine::Quaternion initialLocalRotation;
    // World rotation applied last frame: the start of this frame's blend.
    NuvexEngine::Quaternion lastRotation;
    NuvexEngine::Transform* bone;
    bool restorePose;

    void SetInitialLocalRotation(const NuvexEngine::Quaternion& value) { initialLocalRotation = value; }
    NuvexEngine::Quaternion GetInitialLocalRotation() { return initialLocalRotation; }
    void SetLastRotation(const NuvexEngine::Quaternion& value) { lastRotation = value; }
    NuvexEngine::Quaternion GetLastRotation() { return lastRotation; }
};

class AimBone : public ScriptingObject
{
public:
    NuvexEngine::Quaternion initialLocalRotation;
    NuvexEngine::Transform* bone;
    // Degrees: the largest angle allowed between this bone's axis and its
    // parent's axis.
    float maxAngle;
    // 0 to 1: how far the bone's turn axis is pulled towards the chain's up
    // vector.
    float upBias;
    BoneAxis axis;
    // The parent bone's axis that `axis` is measured against.
    BoneAxis parentAxis;
    // Reset to initialLocalRotation before every solve.
    bool restorePose;
    ScriptingListOf<AimChildBone*>* children;

    // maxAngle 90, an empty child list.
    void Construct();

    void SetInitialLocalRotation(const NuvexEngine::Quaternion& value) { initialLocalRotation = value; }
    NuvexEngine::Quaternion GetInitialLocalRotation() { return initialLocalRotation; }

    static constexpr float kDefaultMaxAngle = 90.0f;
};
}  // namespace Game
