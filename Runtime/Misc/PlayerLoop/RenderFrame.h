#pragma once
// The frame rendering driver: once per frame, in "PostLateUpdate", RenderFrame
// draws every active display through the current graphics device; the
// present follows separately, when the device says (PresentsAfterDraw: 0 at
// the start of the next frame, 1 right after drawing). Beside it, the
// dispatchers of the player loop's hooks (screen capture calls them too), the
// target frame rate the shell's display link follows, and the present-hook
// record handed to the device.
//
// Work of modules that are not built yet (the render manager and its
// cameras, render targets, the shell's display list, the GPU fences) is
// reached through FrameRenderingHooks; an empty hook does nothing. Main
// thread only.
#include <cstdint>

// Renders every active display; with `presentNow`, ends the device's frame
// and presents at once. A device that stays in an invalid state skips the
// frame with "Skipped rendering frame because GfxDevice is in invalid state
// (device lost)". Without a device nothing happens.
void RenderFrame(bool presentNow);
// Presents the rendered frame on every display (unless XR presents it).
void PresentFrame();
// The present decision after drawing, given the device's present timing:
// 1 presents, 0 presents only the very first frame, others never; the
// first-frame mark is cleared in every case.
void PresentAfterDrawDecision(int32_t presentTiming);
// One display's GUI pass, with sRGB writes off.
void RenderDisplayGUI(int32_t displayIndex);

// The hook dispatchers (null hooks are skipped).
void SendFrameStarted();
// The delayed calls of the end of the frame, then (with `callHook`) the
// frame-complete hook.
void SendFrameComplete(bool callHook);
void UpdateCanvases();
void EmitCanvasGeometry();
void InvokeDisplayRenderedHook(int32_t displayIndex);
void InvokeDisplayGUIHook(int32_t displayIndex);
// Temporary render textures unused for 15 frames are released, then the
// clean-up hook.
void CleanupCachedData();

// The frame rate script code asked for; -1 until set, 0 or less means the
// platform's default. Setting it tells the shell at once.
void SetTargetFrameRate(int32_t frameRate);
int32_t GetTargetFrameRate();

// Six present hooks the device's present receives; nothing fills them.
struct PresentCallbacks
{
    void* hooks[6];
};
const PresentCallbacks& GetPresentCallbacks();

// Sleeps the calling thread for 0.01 s (the preload manager waits with it).
void SleepBriefly();

// Whether the rendered frame still waits for its present.
bool FrameNeedsPresent();

// The frame driver's work in modules that are not built yet.
struct FrameRenderingHooks
{
    // Render manager: the per-frame update of its camera lists; every camera
    // of one display.
    void (*updateCameraLists)() = nullptr;
    void (*drawAllCameras)(int32_t displayIndex) = nullptr;
    // Makes the back buffer the render target (no texture, mip 0, face -1,
    // slice 0, flags 0).
    void (*setBackBufferActive)() = nullptr;
    // Screen manager: the display selection and the stereoscopic query
    // (null: not stereoscopic).
    void (*selectScreenDisplay)(int32_t displayIndex) = nullptr;
    bool (*isStereoscopic)() = nullptr;
    // The shell's display count (null: one display).
    int32_t (*getDisplayCount)() = nullptr;
    // The dynamic vertex buffers' next frame index (null: 0) and the GPU
    // fence pool's release of finished entries.
    uint32_t (*nextDynamicVBOFrameIndex)() = nullptr;
    void (*releaseFinishedGpuFences)() = nullptr;
    // The shell re-reads the target frame rate.
    void (*frameRateChanged)() = nullptr;
    // The device's present reached the shell, which presents its surfaces.
    void (*presentedToShell)() = nullptr;
};
FrameRenderingHooks& GetFrameRenderingHooks();

// Fills the player loop's present and device entries (present before
// update, the frame without present, present after draw, the device's
// present timing, validity and frame-statistics reset, and batch mode, in
// which nothing is drawn or presented) with this driver; Remove empties them
// again.
void InstallFrameRenderingLoopHooks();
void RemoveFrameRenderingLoopHooks();
// Back to the state of a new process: both present marks set, target frame
// rate -1, the hooks empty.
void ResetFrameRenderingState();

// Attempts of HandleInvalidState within one frame before it is skipped.
inline constexpr int kRenderFrameMaxInvalidStateAttempts = 3;
