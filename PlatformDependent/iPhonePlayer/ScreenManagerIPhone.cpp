#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Logging/LogAssert.h"
#include <memory>

namespace
{
IPhoneScreenState s_IPhoneScreenState;
void (*s_ForceOrientationRefreshHook)() = nullptr;
void (*s_ScreenSizeChangedHook)() = nullptr;

bool ScreenIsPortrait(int32_t orientation)
{
    return orientation == 1 || orientation == 2;
}

bool ScreenIsLandscape(int32_t orientation)
{
    return orientation == 3 || orientation == 4;
}
}

namespace
{
std::unique_ptr<ScreenManagerIPhone> s_CreatedScreenManager;
}

ScreenManagerIPhone& CreateScreenManager()
{
    if (!s_CreatedScreenManager)
        s_CreatedScreenManager = std::make_unique<ScreenManagerIPhone>();
    SetScreenManager(s_CreatedScreenManager.get());
    SetInputScreenHeightProvider([] { return float(s_IPhoneScreenState.height); });
    return *s_CreatedScreenManager;
}

void DestroyScreenManager()
{
    if (!s_CreatedScreenManager)
        return;
    if (GetScreenManagerPtr() == s_CreatedScreenManager.get())
        SetScreenManager(nullptr);
    SetInputScreenHeightProvider(nullptr);
    s_CreatedScreenManager.reset();
}

IPhoneScreenState& GetIPhoneScreenState()
{
    return s_IPhoneScreenState;
}

void ResetIPhoneScreenStateForTests()
{
    s_IPhoneScreenState = IPhoneScreenState();
}

void SetForceOrientationRefreshHook(void (*hook)())
{
    s_ForceOrientationRefreshHook = hook;
}

ForceOrientationRefreshHook GetForceOrientationRefreshHook()
{
    return s_ForceOrientationRefreshHook;
}

void SetScreenSizeChangedHook(void (*hook)())
{
    s_ScreenSizeChangedHook = hook;
}

void ApplyRequestedResolutionOrientationFit(int32_t orientation)
{
    IPhoneScreenState& s = s_IPhoneScreenState;
    if (s.requestedWidth <= 0 || s.requestedHeight <= 0)
        return;
    if ((ScreenIsPortrait(orientation) && s.requestedHeight < s.requestedWidth) ||
        (ScreenIsLandscape(orientation) && s.requestedWidth < s.requestedHeight))
        std::swap(s.requestedWidth, s.requestedHeight);
}

void ScreenManagerIPhone::RequestResolution(int32_t width, int32_t height, bool fullscreen, int32_t refreshRate)
{
    ScreenManager::RequestResolution(width, height, fullscreen, refreshRate);
    s_IPhoneScreenState.requestedWidth = width;
    s_IPhoneScreenState.requestedHeight = height;
    ApplyRequestedResolutionOrientationFit(GetRequestedOrientation());
}

ScreenResolution ScreenManagerIPhone::GetCurrentResolution() const
{
    return ScreenResolution{s_IPhoneScreenState.width, s_IPhoneScreenState.height, 60};
}

int32_t ScreenManagerIPhone::GetScreenTimeout() const
{
    return GetMainScreenState().idleTimerDisabled ? -1 : 15;
}

void ScreenManagerIPhone::SetScreenTimeout(int32_t timeout)
{
    GetMainScreenState().idleTimerDisabled = timeout == -1;
}

int32_t ScreenManagerIPhone::GetWidth() const
{
    return s_IPhoneScreenState.width;
}

int32_t ScreenManagerIPhone::GetHeight() const
{
    return s_IPhoneScreenState.height;
}

ScreenRect ScreenManagerIPhone::GetSafeArea() const
{
    return s_IPhoneScreenState.safeArea;
}

float ScreenManagerIPhone::GetDPI() const
{
    return float(NuvexScreenDpi());
}

void ScreenManagerIPhone::RequestOrientation(int32_t orientation)
{
    ScreenManager::RequestOrientation(orientation);
    s_IPhoneScreenState.requestedOrientation = orientation;
    s_IPhoneScreenState.autorotating = orientation == 5;
    s_IPhoneScreenState.orientationRequestPending = true;
    ApplyRequestedResolutionOrientationFit(orientation);
}

int32_t ScreenManagerIPhone::GetScreenOrientation() const
{
    return s_IPhoneScreenState.orientation;
}

void ScreenManagerIPhone::SetScreenOrientation(int32_t)
{
    LogConsolePrintf("DO NOT CALL ScreenManagerIPhone::SetScreenOrientation\n");
}

void ScreenManagerIPhone::SetIsOrientationEnabled(uint32_t orientationBits, bool enabled)
{
    ScreenManager::SetIsOrientationEnabled(orientationBits, enabled);
    if (s_ForceOrientationRefreshHook)
        s_ForceOrientationRefreshHook();
}

int32_t ScreenManagerIPhone::UpdateScreenSize(int32_t width, int32_t height, int32_t orientation)
{
    IPhoneScreenState& s = s_IPhoneScreenState;
    s.systemWidth = width;
    s.systemHeight = height;
    s.orientation = orientation;
    if (orientation == 0)
        return 0;
    // The surface's shape wins over a reported orientation that contradicts it.
    if (height < width && ScreenIsPortrait(orientation))
        orientation = orientation == 1 ? 3 : 4;
    else if (width < height && ScreenIsLandscape(orientation))
        orientation = orientation == 3 ? 2 : 1;
    s.orientation = orientation;
    ApplyRequestedResolutionOrientationFit(orientation);
    s.width = s.requestedWidth > 0 ? s.requestedWidth : width;
    s.height = s.requestedHeight > 0 ? s.requestedHeight : height;
    return s.orientation;
}

void ScreenManagerIPhone::SetSafeArea(float x, float y, float width, float height)
{
    s_IPhoneScreenState.safeArea = ScreenRect{x, y, width, height};
}

int32_t ScreenManagerIPhone::GetRequestedOrientation() const
{
    return s_IPhoneScreenState.orientationRequestPending ? s_IPhoneScreenState.requestedOrientation
                                                         : s_IPhoneScreenState.orientation;
}

void ScreenManagerIPhone::SetScreenSizeFromRenderBuffers(int32_t width, int32_t height)
{
    s_IPhoneScreenState.width = width;
    s_IPhoneScreenState.height = height;
    if (s_ScreenSizeChangedHook)
        s_ScreenSizeChangedHook();
}

bool EngineOrientationRequested()
{
    return s_IPhoneScreenState.orientationRequestPending;
}

bool EngineIsAutorotating()
{
    return s_IPhoneScreenState.autorotating;
}

void EngineClearOrientationRequest()
{
    s_IPhoneScreenState.orientationRequestPending = false;
    s_IPhoneScreenState.requestedOrientation = 0;
}

bool EngineIsOrientationEnabled(int32_t orientation)
{
    ScreenManager* manager = GetScreenManagerPtr();
    return manager && manager->IsOrientationEnabled(orientation);
}

TouchScreenPoint TouchPointToScreen(double x, double y, const UIView& view)
{
    const IPhoneScreenState& s = s_IPhoneScreenState;
    double w = view.boundsWidth, h = view.boundsHeight;
    // A view without extent has no points to map; answer the origin rather
    // than dividing by zero.
    if (w <= 0.0 || h <= 0.0)
        return TouchScreenPoint{0.0f, 0.0f};
    return TouchScreenPoint{float(s.width * (x / w)), float(s.height * (1.0 - y / h))};
}
