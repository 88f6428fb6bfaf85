#pragma once
// What the player asks of an XR device (the module's slot: GetVRDeviceInterface
// in ModuleInterfaces.h). No XR module is built: the slot stays empty and
// every caller goes on as without a device. Main thread only.
#include <cstdint>

class IVRDevice
{
public:
    virtual ~IVRDevice() = default;
    // Whether the player's pause state may change from `oldState` to
    // `newState` (0 running, 1 partly paused, 2 paused).
    virtual bool AllowPauseChange(int32_t oldState, int32_t newState) = 0;
    // The player paused (true) or resumed (false).
    virtual void PauseChanged(bool paused) = 0;
    // Whether the device shows its own splash screen before the first scene,
    // and starting it (it loads the first scene when it ends).
    virtual bool ShouldShowSplashScreen() = 0;
    virtual void StartSplashScreen() = 0;
    // Whether the device presents the rendered frames itself.
    virtual bool PresentsFrames() = 0;
    // The headset's refresh rate in Hz (0 when it has none to offer).
    virtual float GetRefreshRate() { return 0.0f; }
};
