#pragma once
// The input module's native implementations of the script API.
// Registered once with the script runtime, with the other internal calls.

// "NuvexEngineInternal.Input.NativeInputSystem::set_hasDeviceDiscoveredCallback".
void RegisterInputModuleInternalCalls();
// The native side of that setter: the script input system tells the bridge
// whether it listens for newly discovered devices. Main thread.
void NativeInputSystem_Set_Custom_PropHasDeviceDiscoveredCallback(bool value);
