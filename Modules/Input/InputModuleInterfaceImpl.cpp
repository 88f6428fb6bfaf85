#include "Modules/Input/InputModuleInterfaceImpl.h"
#include "Modules/Input/NativeInputState.h"

void InputModuleInterfaceImpl::Initialize()
{
    GetNativeInputState().Initialize();
}

void InputModuleInterfaceImpl::Shutdown()
{
    GetNativeInputState().Shutdown();
}

void InputModuleInterfaceImpl::ReportDeviceConfigurationChanged(int32_t deviceId, double time)
{
    GetNativeInputState().ReportDeviceConfigurationChanged(deviceId, time);
}

double InputModuleInterfaceImpl::GetCurrentTime()
{
    return NativeInputState::GetCurrentTime();
}

void InputModuleInterfaceImpl::SetStopping(bool stopping)
{
    GetNativeInputState().SetStopping(stopping);
}

void InputModuleInterfaceImpl::QueueEvent(const NativeInputEventHeader* event)
{
    GetNativeInputState().QueueEvent(event);
}

void InputModuleInterfaceImpl::QueueEventWithValue(uint32_t type, int32_t deviceId, int32_t value, double time)
{
    GetNativeInputState().QueueEventWithValue(type, deviceId, value, time);
}

void InputModuleInterfaceImpl::ReportDeviceRemoved(int32_t deviceId, double time)
{
    GetNativeInputState().ReportDeviceRemoved(deviceId, time);
}

int32_t InputModuleInterfaceImpl::ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks)
{
    return GetNativeInputState().ReportNewDevice(description, callbacks);
}
