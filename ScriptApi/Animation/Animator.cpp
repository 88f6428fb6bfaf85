#include "ScriptApi/Animation/Animator.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
void Animator::SetLookAtPosition(const Vector3& lookAtPosition)
{
    SetLookAtPositionInternal(lookAtPosition);
}

void Animator::SetLookAtWeight(float weight)
{
    SetLookAtWeightInternal(weight, kDefaultBodyWeight, kDefaultHeadWeight, kDefaultEyesWeight, kDefaultClampWeight);
}

void Animator::SetLookAtPositionInternal(const Vector3& lookAtPosition)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, Vector3*)> s_Native{
        "NuvexEngine.Animator::SetLookAtPositionInternal_Injected(NuvexEngine.Vector3&)"};
    Vector3 position = lookAtPosition;
    s_Native(this, &position);
}

void Animator::SetLookAtWeightInternal(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, float, float, float, float, float)> s_Native{
        "NuvexEngine.Animator::SetLookAtWeightInternal(System.Single,System.Single,System.Single,System.Single,System.Single)"};
    s_Native(this, weight, bodyWeight, headWeight, eyesWeight, clampWeight);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::Animator, NuvexEngine::Behaviour, "NuvexEngine.AnimationModule.dll", "NuvexEngine", "Animator");
NUVEX_SCRIPT_METHOD(NuvexEngine::Animator, SetLookAtPosition);
NUVEX_SCRIPT_METHOD(NuvexEngine::Animator, SetLookAtWeight);
NUVEX_SCRIPT_METHOD(NuvexEngine::Animator, SetLookAtPositionInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::Animator, SetLookAtWeightInternal);
