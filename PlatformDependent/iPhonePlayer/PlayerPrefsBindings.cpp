#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "PlatformDependent/iPhonePlayer/ApplicationPlayerBindings.h"
#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include "PlatformDependent/iPhonePlayer/InputBindings.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefs.h"
#include "PlatformDependent/iPhonePlayer/SystemInfoBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include <string>

namespace
{
core::string PlayerPrefsBindingText(ScriptingStringPtr text)
{
    std::string utf8 = text ? ScriptingStringToUtf8(text) : std::string();
    return core::string(utf8.c_str(), utf8.size());
}
}

namespace PlayerPrefs_Bindings
{
bool TrySetInt(ScriptingStringPtr key, int32_t value)
{
    return PlayerPrefs::SetInt(PlayerPrefsBindingText(key), value);
}

bool TrySetFloat(ScriptingStringPtr key, float value)
{
    return PlayerPrefs::SetFloat(PlayerPrefsBindingText(key), value);
}

bool TrySetSetString(ScriptingStringPtr key, ScriptingStringPtr value)
{
    return PlayerPrefs::SetString(PlayerPrefsBindingText(key), PlayerPrefsBindingText(value));
}

int32_t GetInt(ScriptingStringPtr key, int32_t defaultValue)
{
    return PlayerPrefs::GetInt(PlayerPrefsBindingText(key), defaultValue);
}

float GetFloat(ScriptingStringPtr key, float defaultValue)
{
    return PlayerPrefs::GetFloat(PlayerPrefsBindingText(key), defaultValue);
}

ScriptingStringPtr GetString(ScriptingStringPtr key, ScriptingStringPtr defaultValue)
{
    core::string value = PlayerPrefs::GetString(PlayerPrefsBindingText(key), PlayerPrefsBindingText(defaultValue));
    return ScriptingStringNewWithLength(value.c_str(), value.size());
}

bool HasKey(ScriptingStringPtr key)
{
    return PlayerPrefs::HasKey(PlayerPrefsBindingText(key));
}

void DeleteKey(ScriptingStringPtr key)
{
    PlayerPrefs::DeleteKey(PlayerPrefsBindingText(key));
}
}  // namespace PlayerPrefs_Bindings

void RegisterIPhonePlayerInternalCalls()
{
    using namespace PlayerPrefs_Bindings;
    AddInternalCall("NuvexEngine.PlayerPrefs::TrySetInt", reinterpret_cast<const void*>(&TrySetInt));
    AddInternalCall("NuvexEngine.PlayerPrefs::TrySetFloat", reinterpret_cast<const void*>(&TrySetFloat));
    AddInternalCall("NuvexEngine.PlayerPrefs::TrySetSetString", reinterpret_cast<const void*>(&TrySetSetString));
    AddInternalCall("NuvexEngine.PlayerPrefs::GetInt", reinterpret_cast<const void*>(&GetInt));
    AddInternalCall("NuvexEngine.PlayerPrefs::GetFloat", reinterpret_cast<const void*>(&GetFloat));
    AddInternalCall("NuvexEngine.PlayerPrefs::GetString", reinterpret_cast<const void*>(&GetString));
    AddInternalCall("NuvexEngine.PlayerPrefs::HasKey", reinterpret_cast<const void*>(&HasKey));
    AddInternalCall("NuvexEngine.PlayerPrefs::DeleteKey", reinterpret_cast<const void*>(&DeleteKey));
    AddInternalCall("NuvexEngine.Handheld::Vibrate", reinterpret_cast<const void*>(&Vibrate));
    RegisterApplicationPlayerInternalCalls();
    RegisterSystemInfoInternalCalls();
    RegisterIOSDeviceInternalCalls();
    RegisterInputInternalCalls();
}
