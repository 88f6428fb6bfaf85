#pragma once
// The surface settings the shell reads when it builds or checks a display
// surface, and the screenshot hook of presentation.
#include <cstdint>

struct RenderSurfaceBase;

// The current quality level's values that surfaces need. Until the quality
// settings exist no provider is installed and the defaults apply.
struct EngineQualityLevel
{
    int32_t antiAliasing = 0;
    float resolutionScalingFixedDPIFactor = 1.0f;
};
using EngineQualityLevelProvider = bool (*)(EngineQualityLevel& out);
void SetEngineQualityLevelProvider(EngineQualityLevelProvider provider);
EngineQualityLevelProvider GetEngineQualityLevelProvider();

// What start-up reads of the quality and graphics settings managers: the
// quality level provider above (the current level of the QualitySettings),
// and the engine's hooks that ask whether the GraphicsSettings exist and
// re-apply the current quality level after a scene load. Installed before
// the global managers load, removed at shut-down.
void InstallEngineQualitySettingsHooks();
void RemoveEngineQualitySettingsHooks();

// The quality level's anti-aliasing sample count, or `defaultCount` without
// quality settings; clamped to 0..4.
int32_t EngineMSAASampleCount(int32_t defaultCount);
// The quality level's fixed-DPI factor (1 without quality settings).
float EngineResolutionScalingFixedDPIFactor();
bool EngineDisableDepthAndStencil();
bool EngineMetalFramebufferOnly();
// True in linear colour space.
bool EngineUseSRGB();
// True when the active colour gamut is Display P3 (3).
bool EngineUseWideColor();

// A screen-capture implementation: whether a capture waits for the next
// present, and the capture from the bound read framebuffer.
struct EngineScreenCapture
{
    bool (*isPending)() = nullptr;
    void (*capture)() = nullptr;
};
void SetEngineScreenCapture(const EngineScreenCapture* capture);
// False without a capture implementation.
bool EngineScreenshotPending();
void EngineCaptureScreenshot();

// A display went away: on OpenGL ES the GPU finishes first; then every
// camera rendering into `color` or `depth` loses its target surfaces
// (through the camera code's releaser; none is installed until cameras
// render into surfaces).
void EngineDisplayDisconnected(RenderSurfaceBase* color, RenderSurfaceBase* depth);
using EngineCameraTargetsReleaser = void (*)(RenderSurfaceBase* color, RenderSurfaceBase* depth);
void SetEngineCameraTargetsReleaser(EngineCameraTargetsReleaser releaser);
