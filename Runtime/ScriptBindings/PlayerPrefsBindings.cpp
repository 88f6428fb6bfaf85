#include "Runtime/ScriptBindings/PlayerPrefsBindings.h"
#include <cstring>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/PreferenceStore.h"

namespace
{
// The platform's integer type codes: char, short, int, long and long long,
// each signed and unsigned.
constexpr const char* kPlayerPrefsIntegerCodes = "cCiIsSlLqQ";

IPreferenceStore* PlayerPrefsStore()
{
    return GetPlatformShell().GetPreferenceStore();
}

bool PlayerPrefsFind(const char* key, PreferenceValue& value)
{
    IPreferenceStore* store = PlayerPrefsStore();
    return store != nullptr && store->Find(PlayerPrefs_Bindings::PreferenceKey(key).c_str(), value);
}

bool PlayerPrefsIsIntegerCode(char code)
{
    return code != '\0' && std::strchr(kPlayerPrefsIntegerCodes, code) != nullptr;
}

// Glue: script strings in, a null string read as the empty text.
bool PlayerPrefs_TrySetInt(ScriptingStringPtr key, int32_t value)
{
    return PlayerPrefs_Bindings::TrySetInt(ScriptingStringToUtf8(key).c_str(), value);
}
bool PlayerPrefs_TrySetFloat(ScriptingStringPtr key, float value)
{
    return PlayerPrefs_Bindings::TrySetFloat(ScriptingStringToUtf8(key).c_str(), value);
}
bool PlayerPrefs_TrySetSetString(ScriptingStringPtr key, ScriptingStringPtr value)
{
    return PlayerPrefs_Bindings::TrySetSetString(ScriptingStringToUtf8(key).c_str(), ScriptingStringToUtf8(value).c_str());
}
int32_t PlayerPrefs_GetInt(ScriptingStringPtr key, int32_t defaultValue)
{
    return PlayerPrefs_Bindings::GetInt(ScriptingStringToUtf8(key).c_str(), defaultValue);
}
float PlayerPrefs_GetFloat(ScriptingStringPtr key, float defaultValue)
{
    return PlayerPrefs_Bindings::GetFloat(ScriptingStringToUtf8(key).c_str(), defaultValue);
}
ScriptingStringPtr PlayerPrefs_GetString(ScriptingStringPtr key, ScriptingStringPtr defaultValue)
{
    std::string text;
    if (PlayerPrefs_Bindings::GetString(ScriptingStringToUtf8(key).c_str(), text))
        return ScriptingStringNewWithLength(text.data(), text.size());
    // The default goes through the engine's text like every argument: a
    // null default comes back as the empty text.
    const std::string fallback = ScriptingStringToUtf8(defaultValue);
    return ScriptingStringNewWithLength(fallback.data(), fallback.size());
}
bool PlayerPrefs_HasKey(ScriptingStringPtr key)
{
    return PlayerPrefs_Bindings::HasKey(ScriptingStringToUtf8(key).c_str());
}
void PlayerPrefs_DeleteKey(ScriptingStringPtr key)
{
    PlayerPrefs_Bindings::DeleteKey(ScriptingStringToUtf8(key).c_str());
}

template<typename F>
void PlayerPrefsAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace PlayerPrefs_Bindings
{
std::string PreferenceKey(const char* key)
{
    std::string out = key != nullptr ? key : "";
    for (char& c : out)
    {
        if (c == '@')
            c = '_';
    }
    return out;
}

bool TrySetInt(const char* key, int32_t value)
{
    IPreferenceStore* store = PlayerPrefsStore();
    if (store == nullptr)
        return false;
    store->SetInteger(PreferenceKey(key).c_str(), value);
    return true;
}

bool TrySetFloat(const char* key, float value)
{
    IPreferenceStore* store = PlayerPrefsStore();
    if (store == nullptr)
        return false;
    store->SetFloat(PreferenceKey(key).c_str(), value);
    return true;
}

bool TrySetSetString(const char* key, const char* value)
{
    IPreferenceStore* store = PlayerPrefsStore();
    if (store == nullptr)
        return false;
    store->SetString(PreferenceKey(key).c_str(), value != nullptr ? value : "");
    return true;
}

int32_t GetInt(const char* key, int32_t defaultValue)
{
    PreferenceValue value;
    if (!PlayerPrefsFind(key, value) || value.kind != PreferenceValue::kNumber || !PlayerPrefsIsIntegerCode(value.typeCode))
        return defaultValue;
    return static_cast<int32_t>(value.integer);
}

float GetFloat(const char* key, float defaultValue)
{
    PreferenceValue value;
    if (!PlayerPrefsFind(key, value) || value.kind != PreferenceValue::kNumber ||
        (value.typeCode != 'f' && value.typeCode != 'd'))
        return defaultValue;
    return static_cast<float>(value.real);
}

bool GetString(const char* key, std::string& out)
{
    PreferenceValue value;
    if (!PlayerPrefsFind(key, value) || value.kind != PreferenceValue::kText)
        return false;
    out = std::move(value.text);
    return true;
}

bool HasKey(const char* key)
{
    PreferenceValue value;
    return PlayerPrefsFind(key, value);
}

void DeleteKey(const char* key)
{
    if (IPreferenceStore* store = PlayerPrefsStore())
        store->Remove(PreferenceKey(key).c_str());
}
} // namespace PlayerPrefs_Bindings

void RegisterPlayerPrefsInternalCalls()
{
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::TrySetInt", &PlayerPrefs_TrySetInt);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::TrySetFloat", &PlayerPrefs_TrySetFloat);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::TrySetSetString", &PlayerPrefs_TrySetSetString);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::GetInt", &PlayerPrefs_GetInt);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::GetFloat", &PlayerPrefs_GetFloat);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::GetString", &PlayerPrefs_GetString);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::HasKey", &PlayerPrefs_HasKey);
    PlayerPrefsAdd("NuvexEngine.PlayerPrefs::DeleteKey", &PlayerPrefs_DeleteKey);
}
