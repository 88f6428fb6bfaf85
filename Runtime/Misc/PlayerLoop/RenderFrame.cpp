#include "Runtime/Misc/PlayerLoop/RenderFrame.h"

#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/ColorUtility.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/Argv.h"

namespace
{
bool s_RenderFrameNeedsPresent = true;
bool s_RenderFramePresentFirstFrame = true;
int32_t s_RenderFrameTargetFrameRate = -1;
const PresentCallbacks s_RenderFramePresentCallbacks = {};
FrameRenderingHooks s_RenderFrameHooks;

// Render textures unused for this many frames are released.
constexpr int32_t kRenderFrameUnusedRenderBufferFrames = 15;
// The colour-space value of linear rendering.
constexpr int32_t kRenderFrameLinearColorSpace = 1;

void RenderFrameCall(void (*hook)())
{
    if (hook != nullptr)
        hook();
}

void RenderFrameCallDisplay(void (*hook)(int32_t), int32_t displayIndex)
{
    if (hook != nullptr)
        hook(displayIndex);
}

void RenderFrameSetBackBufferActive()
{
    RenderFrameCall(s_RenderFrameHooks.setBackBufferActive);
}

// Only the main display draws: the shell keeps the others inactive.
bool RenderFrameIsDisplayActive(int32_t displayIndex)
{
    return displayIndex == 0;
}

// The device is usable, or made usable by its own recovery. A device whose
// recovery keeps claiming success while it stays invalid would hold the
// frame forever: after a few attempts the frame is given up.
bool RenderFrameEnsureValidDevice(GfxDevice& device)
{
    for (int attempt = 0; !device.IsValidState(); ++attempt)
    {
        if (attempt >= kRenderFrameMaxInvalidStateAttempts || !device.HandleInvalidState())
        {
            LogString("Skipped rendering frame because GfxDevice is in invalid state (device lost)");
            return false;
        }
    }
    return true;
}

void RenderFrameDisplay(GfxDevice& device, int32_t displayIndex)
{
    RenderFrameCallDisplay(s_RenderFrameHooks.selectScreenDisplay, displayIndex);
    device.SetActiveDisplay(displayIndex);
    RenderFrameCallDisplay(s_RenderFrameHooks.drawAllCameras, displayIndex);
    InvokeDisplayRenderedHook(displayIndex);
    const bool stereo = s_RenderFrameHooks.isStereoscopic != nullptr && s_RenderFrameHooks.isStereoscopic();
    RenderDisplayGUI(displayIndex);
    if (stereo)
    {
        device.SetStereoActiveEye(1);
        RenderDisplayGUI(displayIndex);
        device.SetStereoActiveEye(0);
    }
}

int32_t RenderFramePresentTiming()
{
    GfxDevice* device = GetGfxDeviceIfExists();
    return device != nullptr ? device->PresentsAfterDraw() : -1;
}

bool RenderFrameDeviceIsValid()
{
    GfxDevice* device = GetGfxDeviceIfExists();
    return device != nullptr && device->IsValidState();
}

void RenderFrameResetFrameStats()
{
    if (GfxDevice* device = GetGfxDeviceIfExists())
        device->ResetFrameStats();
}

void RenderFramePresentBeforeUpdate()
{
    if (RenderFramePresentTiming() == 0 && s_RenderFrameNeedsPresent)
        PresentFrame();
}

void RenderFrameWithoutPresent()
{
    RenderFrame(false);
}

void RenderFramePresentAfterDraw()
{
    const int32_t timing = RenderFramePresentTiming();
    GfxDevice* device = GetGfxDeviceIfExists();
    if (device != nullptr && device->IsInsideFrame())
        device->EndFrame();
    PresentAfterDrawDecision(timing);
}
} // namespace

void RenderFrame(bool presentNow)
{
    GfxDevice* device = GetGfxDeviceIfExists();
    if (device == nullptr || !RenderFrameEnsureValidDevice(*device))
        return;
    device->SetSRGBWrite(GetActiveColorSpace() == kRenderFrameLinearColorSpace);
    RenderFrameCall(s_RenderFrameHooks.updateCameraLists);
    RenderFrameSetBackBufferActive();
    if (!device->IsInsideFrame())
        device->BeginFrame();

    const int32_t displayCount =
        s_RenderFrameHooks.getDisplayCount != nullptr ? s_RenderFrameHooks.getDisplayCount() : 1;
    for (int32_t displayIndex = 0; displayIndex < displayCount; ++displayIndex)
    {
        if (RenderFrameIsDisplayActive(displayIndex))
            RenderFrameDisplay(*device, displayIndex);
    }

    device->SyncAllGeometryJobs();
    if (device->NeedsFrameSubmission())
    {
        device->ReleaseGeometryJobMemory();
        const uint32_t frameIndex =
            s_RenderFrameHooks.nextDynamicVBOFrameIndex != nullptr ? s_RenderFrameHooks.nextDynamicVBOFrameIndex() : 0;
        device->SubmitDynamicVBOFrame(frameIndex);
        RenderFrameCall(s_RenderFrameHooks.releaseFinishedGpuFences);
    }
    RenderFrameSetBackBufferActive();
    s_RenderFrameNeedsPresent = true;
    if (presentNow)
    {
        device->EndFrame();
        PresentFrame();
    }
    RenderFrameCallDisplay(s_RenderFrameHooks.selectScreenDisplay, 0);
}

void PresentFrame()
{
    IVRDevice* vrDevice = GetVRDeviceInterface();
    if (vrDevice != nullptr && vrDevice->PresentsFrames())
        return;
    if (GfxDevice* device = GetGfxDeviceIfExists())
    {
        device->SetInvertProjectionMatrix(false);
        device->PresentFrameOnDisplay(-1);
        RenderFrameCall(s_RenderFrameHooks.presentedToShell);
    }
    s_RenderFrameNeedsPresent = false;
}

void PresentAfterDrawDecision(int32_t presentTiming)
{
    const bool present = presentTiming == 1 || (presentTiming == 0 && s_RenderFramePresentFirstFrame);
    s_RenderFramePresentFirstFrame = false;
    if (present)
        PresentFrame();
}

void RenderDisplayGUI(int32_t displayIndex)
{
    GfxDevice* device = GetGfxDeviceIfExists();
    if (device == nullptr)
        return;
    const bool srgbWrite = device->GetSRGBWrite();
    device->SetSRGBWrite(false);
    InvokeDisplayGUIHook(displayIndex);
    device->SetSRGBWrite(srgbWrite);
}

void SendFrameStarted()
{
    for (PlayerLoopCallback hook : GetPlayerLoopCallbackTable().frameStartedHooks)
        RenderFrameCall(hook);
}

void SendFrameComplete(bool callHook)
{
    ScriptRunDelayedEndOfFrame();
    if (callHook)
        RenderFrameCall(GetPlayerLoopCallbackTable().frameCompleteHook);
}

void UpdateCanvases()
{
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    RenderFrameCall(table.updateCanvasesHooks[0]);
    RenderFrameCall(table.updateCanvasesHooks[1]);
}

void EmitCanvasGeometry()
{
    // The second hook first: its geometry must be ready before the first
    // one's.
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    RenderFrameCall(table.emitCanvasGeometryHooks[1]);
    RenderFrameCall(table.emitCanvasGeometryHooks[0]);
}

void InvokeDisplayRenderedHook(int32_t displayIndex)
{
    RenderFrameCallDisplay(GetPlayerLoopCallbackTable().displayRenderedHook, displayIndex);
}

void InvokeDisplayGUIHook(int32_t displayIndex)
{
    RenderFrameCallDisplay(GetPlayerLoopCallbackTable().displayGUIHook, displayIndex);
}

void CleanupCachedData()
{
    if (void (*release)(int32_t) = GetPlayerLoopCoreHooks().releaseUnusedRenderBuffers)
        release(kRenderFrameUnusedRenderBufferFrames);
    RenderFrameCall(GetPlayerLoopCallbackTable().cleanupCachedDataHook);
}

void SetTargetFrameRate(int32_t frameRate)
{
    s_RenderFrameTargetFrameRate = frameRate;
    RenderFrameCall(s_RenderFrameHooks.frameRateChanged);
}

int32_t GetTargetFrameRate()
{
    return s_RenderFrameTargetFrameRate;
}

const PresentCallbacks& GetPresentCallbacks()
{
    return s_RenderFramePresentCallbacks;
}

void SleepBriefly()
{
    Thread::Sleep(0.01);
}

bool FrameNeedsPresent()
{
    return s_RenderFrameNeedsPresent;
}

FrameRenderingHooks& GetFrameRenderingHooks()
{
    return s_RenderFrameHooks;
}

void InstallFrameRenderingLoopHooks()
{
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    hooks.presentBeforeUpdate = &RenderFramePresentBeforeUpdate;
    hooks.renderFrameWithoutPresent = &RenderFrameWithoutPresent;
    hooks.presentAfterDraw = &RenderFramePresentAfterDraw;
    hooks.presentsAfterDraw = &RenderFramePresentTiming;
    hooks.isDeviceValid = &RenderFrameDeviceIsValid;
    hooks.resetFrameStats = &RenderFrameResetFrameStats;
    hooks.isBatchMode = &IsBatchmode;
}

void RemoveFrameRenderingLoopHooks()
{
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    hooks.presentBeforeUpdate = nullptr;
    hooks.renderFrameWithoutPresent = nullptr;
    hooks.presentAfterDraw = nullptr;
    hooks.presentsAfterDraw = nullptr;
    hooks.isDeviceValid = nullptr;
    hooks.resetFrameStats = nullptr;
    hooks.isBatchMode = nullptr;
}

void ResetFrameRenderingState()
{
    s_RenderFrameNeedsPresent = true;
    s_RenderFramePresentFirstFrame = true;
    s_RenderFrameTargetFrameRate = -1;
    s_RenderFrameHooks = FrameRenderingHooks();
}
