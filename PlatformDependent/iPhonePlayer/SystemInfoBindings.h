#pragma once
// The native implementations behind the device members of the script class
// SystemInfo, over the phone's device information (iPhoneDeviceInfo.h),
// whose texts are read once and kept for the run. Main thread only.
#include "Runtime/Scripting/ScriptingApi.h"

namespace SystemInfo_Bindings
{
// "<system name> <system version>".
ScriptingStringPtr GetOperatingSystem();
// Always 0, the family "other".
int GetOperatingSystemFamily();
// The vendor identifier as a UUID text; null when the device gives none.
ScriptingStringPtr GetDeviceUniqueIdentifier();
// The hardware model ("hw.machine").
ScriptingStringPtr GetDeviceModel();
} // namespace SystemInfo_Bindings

// Registers the four under "NuvexEngine.SystemInfo::<name>"
// (RegisterIPhonePlayerInternalCalls calls it).
void RegisterSystemInfoInternalCalls();
