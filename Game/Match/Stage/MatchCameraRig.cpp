#include "Game/Match/Stage/MatchCameraRig.h"

namespace Game
{
namespace
{
// No camera component and no legacy animation: no scene object could be
// the match camera, so none is looked up, and nothing else is ever asked.
class HeadlessMatchCameraRig final : public IMatchCameraRig
{
public:
    ScriptingObject* FindObject(ScriptingStringPtr) override { return nullptr; }
    bool HasCamera(ScriptingObject*) override { return false; }
    float GetFieldOfView(ScriptingObject*) override { return 0.0f; }
    void SetFieldOfView(ScriptingObject*, float) override {}
    void SetClipPlanes(ScriptingObject*, float, float) override {}
    NuvexEngine::Vector3 GetPosition(ScriptingObject*) override { return NuvexEngine::Vector3::get_zero(); }
    void SetPosition(ScriptingObject*, NuvexEngine::Vector3) override {}
    NuvexEngine::Quaternion GetRotation(ScriptingObject*) override { return NuvexEngine::Quaternion(); }
    void SetLocalPose(ScriptingObject*, NuvexEngine::Vector3, NuvexEngine::Vector3) override {}
    void LookAt(ScriptingObject*, NuvexEngine::Vector3) override {}
    void BindTarget(ScriptingObject*, int32_t, ScriptingObject*, NuvexEngine::Vector3, float) override {}
    bool GetBoundTarget(ScriptingObject*, NuvexEngine::Vector3&, NuvexEngine::Vector3&) override { return false; }
    void MoveTween(ScriptingObject*, NuvexEngine::Vector3, float, float) override {}
    void StopMoveTween(ScriptingObject*) override {}
    void AimTween(ScriptingObject*, NuvexEngine::Vector3, NuvexEngine::Vector3, float, float) override {}
    void SetAimEnd(ScriptingObject*, NuvexEngine::Vector3) override {}
    void FovTween(ScriptingObject*, float, float, float, float) override {}
    void AuxTween(ScriptingObject*, float, float, float, float) override {}
    void StopAuxTween2(ScriptingObject*) override {}
    bool EnsureAnimation(ScriptingObject*) override { return false; }
    bool HasAnimationClip(ScriptingObject*, ScriptingStringPtr) override { return false; }
    ScriptingObject* LoadAnimationClip(ScriptingStringPtr) override { return nullptr; }
    void AddAnimationClip(ScriptingObject*, ScriptingObject*, ScriptingStringPtr) override {}
    bool HasAnimationState(ScriptingObject*, ScriptingStringPtr) override { return false; }
    void PlayAnimation(ScriptingObject*, ScriptingStringPtr) override {}
    void StopAnimation(ScriptingObject*) override {}
};

HeadlessMatchCameraRig s_HeadlessMatchCameraRig;
IMatchCameraRig* s_InstalledMatchCameraRig = nullptr;
}  // namespace

IMatchCameraRig& MatchCameraRig()
{
    return s_InstalledMatchCameraRig != nullptr ? *s_InstalledMatchCameraRig : s_HeadlessMatchCameraRig;
}

void SetMatchCameraRig(IMatchCameraRig* rig) { s_InstalledMatchCameraRig = rig; }
}  // namespace Game
