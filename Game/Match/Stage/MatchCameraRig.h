#pragma once
// The match camera's engine side as the camera director and the clip set
// reach it: the camera object and its camera component (lens and clip
// planes), the poses of scene objects, the presentation layer's camera
// motion components (target binding, move, aim, field-of-view and the two
// auxiliary tweens, made on the camera object on first use) and the camera
// object's legacy animation.
//
// The engine's camera component and legacy animation are not part of this
// build: the default rig has no camera object to offer (no scene object
// could carry a camera component), so the director's Initialize answers
// false and the director stays inert for the match; its other answers are
// zeros and no-ops. The engine's camera code installs a rig over
// GameObject.Find and the camera component; tests install a recording rig.
// Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class IMatchCameraRig
{
public:
    virtual ~IMatchCameraRig() = default;

    // GameObject.Find: the active scene object of that name, or null.
    virtual ScriptingObject* FindObject(ScriptingStringPtr name) = 0;
    // Whether the object carries a camera component.
    virtual bool HasCamera(ScriptingObject* cameraObject) = 0;
    virtual float GetFieldOfView(ScriptingObject* cameraObject) = 0;
    virtual void SetFieldOfView(ScriptingObject* cameraObject, float degrees) = 0;
    virtual void SetClipPlanes(ScriptingObject* cameraObject, float nearPlane, float farPlane) = 0;

    // Poses of scene objects (world position and rotation; the local pose
    // as a position and Euler angles in degrees).
    virtual NuvexEngine::Vector3 GetPosition(ScriptingObject* object) = 0;
    virtual void SetPosition(ScriptingObject* object, NuvexEngine::Vector3 position) = 0;
    virtual NuvexEngine::Quaternion GetRotation(ScriptingObject* object) = 0;
    virtual void SetLocalPose(ScriptingObject* object, NuvexEngine::Vector3 position, NuvexEngine::Vector3 euler) = 0;
    // Turns the forward axis toward a world point, world up.
    virtual void LookAt(ScriptingObject* object, NuvexEngine::Vector3 point) = 0;

    // The camera motion components of the camera object.
    // Target binding: shot key, target (null: none), offset, follow value.
    virtual void BindTarget(ScriptingObject* cameraObject, int32_t shotKey, ScriptingObject* target, NuvexEngine::Vector3 offset,
                            float followValue) = 0;
    // True with the bound target's position and the binding's offset when
    // the binding has a target.
    virtual bool GetBoundTarget(ScriptingObject* cameraObject, NuvexEngine::Vector3& position, NuvexEngine::Vector3& offset) = 0;
    virtual void MoveTween(ScriptingObject* cameraObject, NuvexEngine::Vector3 to, float value, float duration) = 0;
    virtual void StopMoveTween(ScriptingObject* cameraObject) = 0;
    virtual void AimTween(ScriptingObject* cameraObject, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to, float value, float duration) = 0;
    virtual void SetAimEnd(ScriptingObject* cameraObject, NuvexEngine::Vector3 to) = 0;
    // from below 0: from the current field of view.
    virtual void FovTween(ScriptingObject* cameraObject, float from, float to, float value, float duration) = 0;
    virtual void AuxTween(ScriptingObject* cameraObject, float a, float b, float c, float d) = 0;
    virtual void StopAuxTween2(ScriptingObject* cameraObject) = 0;

    // The camera object's legacy animation component, added when missing;
    // false when none can be had.
    virtual bool EnsureAnimation(ScriptingObject* cameraObject) = 0;
    virtual bool HasAnimationClip(ScriptingObject* cameraObject, ScriptingStringPtr name) = 0;
    // Resources.Load of an animation clip; null when missing or not a clip.
    virtual ScriptingObject* LoadAnimationClip(ScriptingStringPtr path) = 0;
    virtual void AddAnimationClip(ScriptingObject* cameraObject, ScriptingObject* clip, ScriptingStringPtr name) = 0;
    virtual bool HasAnimationState(ScriptingObject* cameraObject, ScriptingStringPtr name) = 0;
    virtual void PlayAnimation(ScriptingObject* cameraObject, ScriptingStringPtr name) = 0;
    virtual void StopAnimation(ScriptingObject* cameraObject) = 0;
};

// The installed rig, else the headless default.
IMatchCameraRig& MatchCameraRig();
// Null goes back to the default; the rig is not owned.
void SetMatchCameraRig(IMatchCameraRig* rig);
}  // namespace Game
