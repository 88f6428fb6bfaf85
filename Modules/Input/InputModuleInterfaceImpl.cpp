#include "Modules/Input/InputModuleInterfaceImpl.h"
#include "Modules/Input/NativeInputSystem.h"

void InputModuleInterfaceImpl::Initialize()
{
    GetNativeInputSystem().Initialize();
}

void InputModuleInterfaceImpl::Shutdown()
{
    GetNativeInputSystem().Shutdown();
}

void InputModuleInterfaceImpl::ReportDeviceConfigurationChanged(int32_t deviceId, double time)
{
    GetNativeInputSystem().ReportDeviceConfigurationChanged(deviceId, time);
}

double InputModuleInterfaceImpl::GetCurrentTime()
{
    return NativeInputSystem::GetCurrentTime();
}

void InputModuleInterfaceImpl::SetStopping(bool stopping)
{
    GetNativeInputSystem().SetStopping(stopping);
}

void InputModuleInterfaceImpl::QueueEvent(const NativeInputEventHeader* event)
{
    GetNativeInputSystem().QueueEvent(event);
}

void InputModuleInterfaceImpl::QueueEventWithValue(uint32_t type, int32_t deviceId, int32_t value, double time)
{
    GetNativeInputSystem().QueueEventWithValue(type, deviceId, value, time);
}

void InputModuleInterfaceImpl::ReportDeviceRemoved(int32_t deviceId, double time)
{
    GetNativeInputSystem().ReportDeviceRemoved(deviceId, time);
}

int32_t InputModuleInterfaceImpl::ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks)
{
    return GetNativeInputSystem().ReportNewDevice(description, callbacks);
}
