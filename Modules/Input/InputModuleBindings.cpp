#include "Modules/Input/InputModuleBindings.h"
#include "Modules/Input/NativeInputState.h"
#include "Runtime/Scripting/ScriptingApi.h"

void NativeInputSystem_Set_Custom_PropHasDeviceDiscoveredCallback(bool value)
{
    GetNativeInputState().SetHasDeviceDiscoveredCallback(value);
}

void RegisterInputModuleInternalCalls()
{
    AddInternalCall("NuvexEngineInternal.Input.NativeInputSystem::set_hasDeviceDiscoveredCallback",
                    reinterpret_cast<const void*>(&NativeInputSystem_Set_Custom_PropHasDeviceDiscoveredCallback));
}
