#pragma once
// LookAtTarget: makes an animated character look at a point, or at another
// scene object when one is set, through its animator's look-at goal during
// the engine's inverse-kinematics pass. The point, the target and the
// weight come from scene data or other code; match code sets the weight.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Animator;
class GameObject;
}

namespace Game
{
class LookAtTarget : public NuvexEngine::CodeBehaviour
{
public:
    NuvexEngine::Animator* m_Animator;
    NuvexEngine::Vector3 lookPosition;
    NuvexEngine::GameObject* target;
    float weight;

    static constexpr float kDefaultWeight = 0.3f;

    void Construct();
    // On wake-up: the component's own animator (none while the animation
    // module is absent).
    void Awake() { Init(); }
    void Init();
    void SetWeight(float value) { weight = value; }
    // The engine's inverse-kinematics callback: goal and weights for this
    // frame; nothing without an animator.
    void OnAnimatorIK(int32_t layerIndex);
};
}  // namespace Game
