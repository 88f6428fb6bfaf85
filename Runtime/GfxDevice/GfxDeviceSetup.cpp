#include "Runtime/GfxDevice/GfxDevice.h"

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/RecordingGfxDevice.h"

namespace
{
// The device MakeGraphicsDevice made; the current device may be another one
// a test installed.
RecordingGfxDevice* s_GfxDeviceSetupDevice = nullptr;
}

bool MakeGraphicsDevice()
{
    if (s_GfxDeviceSetupDevice == nullptr)
        s_GfxDeviceSetupDevice = NUVEX_NEW(RecordingGfxDevice, kMemGfxDevice)();
    SetGfxDevice(s_GfxDeviceSetupDevice);
    return true;
}

void DestroyGraphicsDevice()
{
    if (s_GfxDeviceSetupDevice == nullptr)
        return;
    if (GetGfxDeviceIfExists() == s_GfxDeviceSetupDevice)
        SetGfxDevice(nullptr);
    NUVEX_DELETE(s_GfxDeviceSetupDevice, kMemGfxDevice);
    s_GfxDeviceSetupDevice = nullptr;
}
