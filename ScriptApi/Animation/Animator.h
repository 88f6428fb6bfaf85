#pragma once
// NuvexEngine.Animator, as far as scripts use it so far: the look-at goal
// and weights of its inverse-kinematics pass. The members forward to the
// animation module's natives; until that module registers them, every call
// raises System.MissingMethodException with the binding's name. Main
// thread only.
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Animator : public Behaviour
{
public:
    // The point the character looks at during the pass.
    void SetLookAtPosition(const Vector3& lookAtPosition);
    // The look-at weight with the usual parts: body 0, head 1, eyes 0,
    // clamp 0.5.
    void SetLookAtWeight(float weight);

    static constexpr float kDefaultBodyWeight = 0.0f;
    static constexpr float kDefaultHeadWeight = 1.0f;
    static constexpr float kDefaultEyesWeight = 0.0f;
    static constexpr float kDefaultClampWeight = 0.5f;

    void SetLookAtPositionInternal(const Vector3& lookAtPosition);
    void SetLookAtWeightInternal(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight);
};
}  // namespace NuvexEngine
