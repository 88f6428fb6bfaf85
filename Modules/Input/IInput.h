#pragma once
// The input module's interface, through which other native modules (the
// platform's input devices, XR input) reach the native input bridge. The
// module publishes its implementation with SetInputInterface while it runs
// (ModuleInterfaces.h); null means the module is absent.
#include <cstdint>

class InputDeviceCallbacks;
struct NativeInputEventHeader;

// A device as its provider describes it; ReportNewDevice turns it into the
// device's JSON descriptor. `capabilities`, when not empty, is itself a
// compact JSON text.
struct InputDeviceDescription
{
    const char* interfaceName = "";
    const char* type = "";
    const char* product = "";
    const char* manufacturer = "";
    const char* serial = "";
    const char* version = "";
    const char* capabilities = "";
};

class IInput
{
public:
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void ReportDeviceConfigurationChanged(int32_t deviceId, double time) = 0;
    virtual double GetCurrentTime() = 0;
    virtual void SetStopping(bool stopping) = 0;
    virtual void QueueEvent(const NativeInputEventHeader* event) = 0;
    virtual void QueueEventWithValue(uint32_t type, int32_t deviceId, int32_t value, double time) = 0;
    virtual void ReportDeviceRemoved(int32_t deviceId, double time) = 0;
    // The new device's id, 0 when it could not be registered.
    virtual int32_t ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks) = 0;
    virtual ~IInput() = default;
};
