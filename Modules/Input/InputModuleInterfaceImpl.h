#pragma once
// The input module's implementation of IInput: every operation forwards to
// the bridge's state record (GetNativeInputState).
#include "Modules/Input/IInput.h"

class InputModuleInterfaceImpl : public IInput
{
public:
    void Initialize() override;
    void Shutdown() override;
    void ReportDeviceConfigurationChanged(int32_t deviceId, double time) override;
    double GetCurrentTime() override;
    void SetStopping(bool stopping) override;
    void QueueEvent(const NativeInputEventHeader* event) override;
    void QueueEventWithValue(uint32_t type, int32_t deviceId, int32_t value, double time) override;
    void ReportDeviceRemoved(int32_t deviceId, double time) override;
    int32_t ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks) override;
};
