#include "ScriptApi/Core/PlayerPrefs.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
namespace
{
[[noreturn]] void PlayerPrefsRaiseRefused()
{
    ScriptingRaiseException(ScriptNew<PreferenceStoreException>());
}
}  // namespace

void PreferenceStoreException::Construct()
{
    m_Message = ScriptingStringNew(kMessage);
}

bool PlayerPrefs::TrySetInt(ScriptingStringPtr key, int32_t value)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr, int32_t)> s_Native{"NuvexEngine.PlayerPrefs::TrySetInt(System.String,System.Int32)"};
    return s_Native(key, value);
}

bool PlayerPrefs::TrySetFloat(ScriptingStringPtr key, float value)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr, float)> s_Native{"NuvexEngine.PlayerPrefs::TrySetFloat(System.String,System.Single)"};
    return s_Native(key, value);
}

bool PlayerPrefs::TrySetSetString(ScriptingStringPtr key, ScriptingStringPtr value)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.PlayerPrefs::TrySetSetString(System.String,System.String)"};
    return s_Native(key, value);
}

void PlayerPrefs::SetInt(ScriptingStringPtr key, int32_t value)
{
    if (!TrySetInt(key, value))
        PlayerPrefsRaiseRefused();
}

void PlayerPrefs::SetFloat(ScriptingStringPtr key, float value)
{
    if (!TrySetFloat(key, value))
        PlayerPrefsRaiseRefused();
}

void PlayerPrefs::SetString(ScriptingStringPtr key, ScriptingStringPtr value)
{
    if (!TrySetSetString(key, value))
        PlayerPrefsRaiseRefused();
}

int32_t PlayerPrefs::GetInt(ScriptingStringPtr key, int32_t defaultValue)
{
    static constinit BindingWrapper<int32_t(ScriptingStringPtr, int32_t)> s_Native{"NuvexEngine.PlayerPrefs::GetInt(System.String,System.Int32)"};
    return s_Native(key, defaultValue);
}

float PlayerPrefs::GetFloat(ScriptingStringPtr key, float defaultValue)
{
    static constinit BindingWrapper<float(ScriptingStringPtr, float)> s_Native{"NuvexEngine.PlayerPrefs::GetFloat(System.String,System.Single)"};
    return s_Native(key, defaultValue);
}

ScriptingStringPtr PlayerPrefs::GetString(ScriptingStringPtr key, ScriptingStringPtr defaultValue)
{
    static constinit BindingWrapper<ScriptingStringPtr(ScriptingStringPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.PlayerPrefs::GetString(System.String,System.String)"};
    return s_Native(key, defaultValue);
}

ScriptingStringPtr PlayerPrefs::GetString(ScriptingStringPtr key)
{
    return GetString(key, ScriptingStringNew(""));
}

bool PlayerPrefs::HasKey(ScriptingStringPtr key)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr)> s_Native{"NuvexEngine.PlayerPrefs::HasKey(System.String)"};
    return s_Native(key);
}

void PlayerPrefs::DeleteKey(ScriptingStringPtr key)
{
    static constinit BindingWrapper<void(ScriptingStringPtr)> s_Native{"NuvexEngine.PlayerPrefs::DeleteKey(System.String)"};
    s_Native(key);
}
}  // namespace NuvexEngine

#define PLAYERPREFS_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::PreferenceStoreException, ScriptingExceptionObject, PLAYERPREFS_CORE, "NuvexEngine", "PreferenceStoreException",
                   kScriptingClassPublic);
NUVEX_SCRIPT_CLASS(NuvexEngine::PlayerPrefs, ScriptingObject, PLAYERPREFS_CORE, "NuvexEngine", "PlayerPrefs", kScriptingClassPublic);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, TrySetInt);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, TrySetFloat);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, TrySetSetString);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, SetInt);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, SetFloat);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, SetString);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::PlayerPrefs, "GetInt", static_cast<int32_t (*)(ScriptingStringPtr, int32_t)>(&NuvexEngine::PlayerPrefs::GetInt));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::PlayerPrefs, "GetInt", static_cast<int32_t (*)(ScriptingStringPtr)>(&NuvexEngine::PlayerPrefs::GetInt));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::PlayerPrefs, "GetFloat", static_cast<float (*)(ScriptingStringPtr, float)>(&NuvexEngine::PlayerPrefs::GetFloat));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::PlayerPrefs, "GetFloat", static_cast<float (*)(ScriptingStringPtr)>(&NuvexEngine::PlayerPrefs::GetFloat));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::PlayerPrefs, "GetString",
                       static_cast<ScriptingStringPtr (*)(ScriptingStringPtr, ScriptingStringPtr)>(&NuvexEngine::PlayerPrefs::GetString));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::PlayerPrefs, "GetString", static_cast<ScriptingStringPtr (*)(ScriptingStringPtr)>(&NuvexEngine::PlayerPrefs::GetString));
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, HasKey);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerPrefs, DeleteKey);
#undef PLAYERPREFS_CORE
