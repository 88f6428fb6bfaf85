#include "Game/Match/Stage/CameraProjection.h"

namespace
{
using NuvexEngine::Vector3;

class CameraProjectionNone final : public Game::ICameraProjection
{
public:
    bool IsCamera(ScriptingObject*) override { return false; }
    Vector3 GetPosition(ScriptingObject*) override { return Vector3(0.0f, 0.0f, 0.0f); }
    Vector3 WorldToScreenPoint(ScriptingObject*, Vector3) override { return Vector3(0.0f, 0.0f, 0.0f); }
    Vector3 ScreenToWorldPoint(ScriptingObject*, Vector3) override { return Vector3(0.0f, 0.0f, 0.0f); }
    Vector3 WorldToViewportPoint(ScriptingObject*, Vector3) override { return Vector3(0.0f, 0.0f, 0.0f); }
    Vector3 ViewportToWorldPoint(ScriptingObject*, Vector3) override { return Vector3(0.0f, 0.0f, 0.0f); }
};

CameraProjectionNone g_CameraProjectionNone;
Game::ICameraProjection* g_CameraProjectionInstalled = nullptr;
}  // namespace

namespace Game
{
ICameraProjection& CameraProjection()
{
    return g_CameraProjectionInstalled != nullptr ? *g_CameraProjectionInstalled : g_CameraProjectionNone;
}

void SetCameraProjection(ICameraProjection* projection)
{
    g_CameraProjectionInstalled = projection;
}
}  // namespace Game
