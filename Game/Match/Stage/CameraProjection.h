#pragma once
// The projections of a camera as the match interface uses them: world to
// screen point, screen to world point, world to viewport point and viewport
// to world point (3D vectors; screen points in pixels with z the distance in
// front of the camera, viewport points 0 to 1), and the camera's world
// position. A camera is a scene object carrying a camera component: the
// match camera director's camera object or the interface camera of the main
// screen holder.
//
// The engine's camera component is not part of this build: the default
// projection knows no camera (IsCamera answers false for every object, so
// the match screen functions answer their "no camera" values) and projects
// everything to zero. The engine's camera code installs the real one; the
// tests install a pinhole camera. Main thread only.
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class ICameraProjection
{
public:
    virtual ~ICameraProjection() = default;

    // Whether the object is alive and carries a camera component; null or a
    // destroyed object is no camera.
    virtual bool IsCamera(ScriptingObject* camera) = 0;
    virtual NuvexEngine::Vector3 GetPosition(ScriptingObject* camera) = 0;
    virtual NuvexEngine::Vector3 WorldToScreenPoint(ScriptingObject* camera, NuvexEngine::Vector3 point) = 0;
    virtual NuvexEngine::Vector3 ScreenToWorldPoint(ScriptingObject* camera, NuvexEngine::Vector3 point) = 0;
    virtual NuvexEngine::Vector3 WorldToViewportPoint(ScriptingObject* camera, NuvexEngine::Vector3 point) = 0;
    virtual NuvexEngine::Vector3 ViewportToWorldPoint(ScriptingObject* camera, NuvexEngine::Vector3 point) = 0;
};

// The installed projection, else the headless default.
ICameraProjection& CameraProjection();
// Null goes back to the default; the projection is not owned.
void SetCameraProjection(ICameraProjection* projection);
}  // namespace Game
