#pragma once
// The native implementations behind the script class PlayerPrefs and
// Handheld.Vibrate: managed strings in and out, the preferences store
// (PlayerPrefs.h) behind. A null key or text reads as "". Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

namespace PlayerPrefs_Bindings
{
bool TrySetInt(ScriptingStringPtr key, int32_t value);
bool TrySetFloat(ScriptingStringPtr key, float value);
bool TrySetSetString(ScriptingStringPtr key, ScriptingStringPtr value);
int32_t GetInt(ScriptingStringPtr key, int32_t defaultValue);
float GetFloat(ScriptingStringPtr key, float defaultValue);
ScriptingStringPtr GetString(ScriptingStringPtr key, ScriptingStringPtr defaultValue);
bool HasKey(ScriptingStringPtr key);
void DeleteKey(ScriptingStringPtr key);
}  // namespace PlayerPrefs_Bindings

// Registers the eight under "NuvexEngine.PlayerPrefs::<name>", Vibrate
// under "NuvexEngine.Handheld::Vibrate", the Application members
// (ApplicationPlayerBindings.h), the device members of SystemInfo
// (SystemInfoBindings.h), the device and notification members
// (iOSDeviceBindings.h), then the input and exception-handler bindings
// (RegisterInputInternalCalls). The player's start-up calls it.
void RegisterIPhonePlayerInternalCalls();
