#pragma once
// The native sides of the script PlayerPrefs class over the platform's
// preference store (IPlatformShell::GetPreferenceStore). A key is the script
// key in UTF-8 with every "@" replaced by "_". Getters give the stored value
// only when its kind fits (integer type codes for GetInt, exactly 'f' or 'd'
// for GetFloat, texts for GetString), else the caller's default. Nothing is
// flushed here; the store saves on its own schedule. Without a store the
// setters answer false and the getters their defaults. Main thread only.
#include <cstdint>
#include <string>

namespace PlayerPrefs_Bindings
{
// The store's key for a script key.
std::string PreferenceKey(const char* key);

bool TrySetInt(const char* key, int32_t value);
bool TrySetFloat(const char* key, float value);
bool TrySetSetString(const char* key, const char* value);
int32_t GetInt(const char* key, int32_t defaultValue);
float GetFloat(const char* key, float defaultValue);
// True with the stored text in `out`; false when the default applies.
bool GetString(const char* key, std::string& out);
bool HasKey(const char* key);
void DeleteKey(const char* key);
} // namespace PlayerPrefs_Bindings

// Registers the eight "NuvexEngine.PlayerPrefs::" internal calls.
void RegisterPlayerPrefsInternalCalls();
