#pragma once
// The phone's screen manager. The shell owns the real surface and reports
// its size, orientation and safe area through UpdateScreenSize and
// SetSafeArea; script code requests resolutions and orientations, which the
// shell reads back. A requested resolution always follows the orientation:
// portrait requests are taller than wide, landscape requests wider than
// tall. Main thread only.
//
// Orientations: 0 unknown, 1 portrait, 2 portrait upside down, 3 and 4 the
// landscapes, 5 automatic rotation (a request only).
#include "Runtime/Graphics/ScreenManager.h"

struct UIView;

// The shared screen state, initial values as listed.
struct IPhoneScreenState
{
    int32_t systemWidth = 0;
    int32_t systemHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
    ScreenRect safeArea{};
    int32_t orientation = 0;
    int32_t requestedWidth = -1;
    int32_t requestedHeight = -1;
    int32_t requestedOrientation = 0;
    bool orientationRequestPending = false;
    bool autorotating = false;
};
IPhoneScreenState& GetIPhoneScreenState();

class ScreenManagerIPhone : public ScreenManager
{
public:
    void RequestResolution(int32_t width, int32_t height, bool fullscreen, int32_t refreshRate) override;
    bool SetResolutionImmediate(int32_t, int32_t, bool, int32_t) override { return true; }
    ScreenResolution GetCurrentResolution() const override;
    // 15 while the idle timer runs, -1 while it is disabled.
    int32_t GetScreenTimeout() const override;
    // -1 keeps the device awake; any other value lets it sleep.
    void SetScreenTimeout(int32_t timeout) override;
    int32_t GetWidth() const override;
    int32_t GetHeight() const override;
    ScreenRect GetSafeArea() const override;
    float GetDPI() const override;
    void RequestOrientation(int32_t orientation) override;
    int32_t GetScreenOrientation() const override;
    // The shell alone sets the orientation: prints a warning, does nothing.
    void SetScreenOrientation(int32_t orientation) override;
    void SetIsOrientationEnabled(uint32_t orientationBits, bool enabled) override;

    // The surface size and orientation the shell reports; answers the
    // orientation the engine accepts (0 for an unknown orientation, which
    // leaves the size alone).
    int32_t UpdateScreenSize(int32_t width, int32_t height, int32_t orientation);
    void SetSafeArea(float x, float y, float width, float height);
    int32_t GetRequestedOrientation() const;
    void SetScreenSizeFromRenderBuffers(int32_t width, int32_t height);
};

// The engine's screen manager on the phone: creates it, installs it
// (SetScreenManager) and gives the input manager the screen height for GUI
// events. DestroyScreenManager withdraws and frees it.
ScreenManagerIPhone& CreateScreenManager();
void DestroyScreenManager();

// Swaps the requested size when it does not suit `orientation`.
void ApplyRequestedResolutionOrientationFit(int32_t orientation);

// Entry points the shell reads.
bool EngineOrientationRequested();
bool EngineIsAutorotating();
void EngineClearOrientationRequest();
bool EngineIsOrientationEnabled(int32_t orientation);

// A touch location in view points as engine screen pixels (y up).
struct TouchScreenPoint
{
    float x;
    float y;
};
TouchScreenPoint TouchPointToScreen(double x, double y, const UIView& view);

// The shell's refresh of the orientations its controller allows, and the
// cameras' recomputation after a size change; both do nothing until their
// owners install them.
void SetForceOrientationRefreshHook(void (*hook)());
using ForceOrientationRefreshHook = void (*)();
ForceOrientationRefreshHook GetForceOrientationRefreshHook();
void SetScreenSizeChangedHook(void (*hook)());

// Resets the screen state to its initial values. Tests only.
void ResetIPhoneScreenStateForTests();
