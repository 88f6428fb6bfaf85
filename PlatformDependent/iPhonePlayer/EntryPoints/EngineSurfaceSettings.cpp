#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"
#include <algorithm>
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/PlayerSettings.h"

namespace
{
EngineQualityLevelProvider s_EngineQualityLevelProvider = nullptr;
const EngineScreenCapture* s_EngineScreenCapture = nullptr;
EngineCameraTargetsReleaser s_EngineCameraTargetsReleaser = nullptr;
constexpr int32_t kSurfaceMetalAPI = 4;
constexpr int32_t kSurfaceMaxSampleCount = 4;
constexpr int32_t kSurfaceDisplayP3Gamut = 3;
constexpr int32_t kSurfaceLinearColorSpace = 1;

// The current level of the loaded quality settings; false before they load.
bool SurfaceCurrentQualityLevel(EngineQualityLevel& out)
{
    const QualitySettings* settings = GetQualitySettingsPtr();
    if (settings == nullptr || settings->GetLevelCount() == 0)
        return false;
    const QualitySetting& level = settings->GetCurrentLevel();
    out.antiAliasing = level.antiAliasing;
    out.resolutionScalingFixedDPIFactor = level.resolutionScalingFixedDPIFactor;
    return true;
}

bool SurfaceHasGraphicsSettings()
{
    return GetGraphicsSettingsPtr() != nullptr;
}

// After a scene load: the current level again, no expensive changes.
void SurfaceApplyQualitySettings()
{
    if (QualitySettings* settings = GetQualitySettingsPtr())
        settings->ApplySettings(-1, false);
}
} // namespace

void SetEngineQualityLevelProvider(EngineQualityLevelProvider provider)
{
    s_EngineQualityLevelProvider = provider;
}

EngineQualityLevelProvider GetEngineQualityLevelProvider()
{
    return s_EngineQualityLevelProvider;
}

void InstallEngineQualitySettingsHooks()
{
    SetEngineQualityLevelProvider(&SurfaceCurrentQualityLevel);
    EngineInitializationHooks& hooks = GetEngineInitializationHooks();
    hooks.hasGraphicsSettings = &SurfaceHasGraphicsSettings;
    hooks.applyQualitySettings = &SurfaceApplyQualitySettings;
}

void RemoveEngineQualitySettingsHooks()
{
    SetEngineQualityLevelProvider(nullptr);
    EngineInitializationHooks& hooks = GetEngineInitializationHooks();
    hooks.hasGraphicsSettings = nullptr;
    hooks.applyQualitySettings = nullptr;
}

int32_t EngineMSAASampleCount(int32_t defaultCount)
{
    int32_t count = defaultCount;
    EngineQualityLevel level;
    if (s_EngineQualityLevelProvider && s_EngineQualityLevelProvider(level))
        count = level.antiAliasing;
    return std::clamp(count, 0, kSurfaceMaxSampleCount);
}

float EngineResolutionScalingFixedDPIFactor()
{
    EngineQualityLevel level;
    if (s_EngineQualityLevelProvider && s_EngineQualityLevelProvider(level))
        return level.resolutionScalingFixedDPIFactor;
    return 1.0f;
}

bool EngineDisableDepthAndStencil()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->GetData().disableDepthAndStencilBuffers;
}

bool EngineMetalFramebufferOnly()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->GetData().metalFramebufferOnly;
}

bool EngineUseSRGB()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->GetDesiredColorSpace() == kSurfaceLinearColorSpace;
}

bool EngineUseWideColor()
{
    // The active gamut is the first of the player's list the device runs.
    PlayerSettings* settings = GetPlayerSettingsPtr();
    if (settings == nullptr || settings->GetData().m_ColorGamuts.empty())
        return false;
    return settings->GetData().m_ColorGamuts[0] == kSurfaceDisplayP3Gamut;
}

void SetEngineScreenCapture(const EngineScreenCapture* capture)
{
    s_EngineScreenCapture = capture;
}

bool EngineScreenshotPending()
{
    return s_EngineScreenCapture != nullptr && s_EngineScreenCapture->isPending && s_EngineScreenCapture->isPending();
}

void EngineCaptureScreenshot()
{
    if (s_EngineScreenCapture != nullptr && s_EngineScreenCapture->capture)
        s_EngineScreenCapture->capture();
}

void SetEngineCameraTargetsReleaser(EngineCameraTargetsReleaser releaser)
{
    s_EngineCameraTargetsReleaser = releaser;
}

void EngineDisplayDisconnected(RenderSurfaceBase* color, RenderSurfaceBase* depth)
{
    const EngineShellCalls& shell = GetEngineShellCalls();
    const int32_t api = shell.selectedRenderingAPI ? shell.selectedRenderingAPI() : 0;
    if (api != kSurfaceMetalAPI)
    {
        if (GfxDevice* device = GetGfxDeviceIfExists())
            device->FinishRendering();
    }
    if (s_EngineCameraTargetsReleaser)
        s_EngineCameraTargetsReleaser(color, depth);
}
