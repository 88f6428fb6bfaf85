#include "PlatformDependent/iPhonePlayer/PlayerPrefs.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include <cstring>

std::string PlayerPrefs::StoredKey(const core::string& key)
{
    std::string stored(key.c_str(), key.size());
    for (char& c : stored)
        if (c == '@')
            c = '_';
    return stored;
}

bool PlayerPrefs::SetInt(const core::string& key, int32_t value)
{
    GetStandardUserDefaults().SetInteger(StoredKey(key), value);
    return true;
}

bool PlayerPrefs::SetFloat(const core::string& key, float value)
{
    GetStandardUserDefaults().SetFloat(StoredKey(key), value);
    return true;
}

bool PlayerPrefs::SetString(const core::string& key, const core::string& value)
{
    GetStandardUserDefaults().SetString(StoredKey(key), std::string(value.c_str(), value.size()));
    return true;
}

int32_t PlayerPrefs::GetInt(const core::string& key, int32_t defaultValue)
{
    const HostDefaultsValue* value = GetStandardUserDefaults().Find(StoredKey(key));
    if (!value || value->kind != HostDefaultsValue::kNumber || !value->typeCode ||
        !strchr("cCiIsSlLqQ", value->typeCode))
        return defaultValue;
    return int32_t(value->integer);
}

float PlayerPrefs::GetFloat(const core::string& key, float defaultValue)
{
    const HostDefaultsValue* value = GetStandardUserDefaults().Find(StoredKey(key));
    if (!value || value->kind != HostDefaultsValue::kNumber || (value->typeCode != 'f' && value->typeCode != 'd'))
        return defaultValue;
    return float(value->real);
}

core::string PlayerPrefs::GetString(const core::string& key, const core::string& defaultValue)
{
    const HostDefaultsValue* value = GetStandardUserDefaults().Find(StoredKey(key));
    if (!value || value->kind != HostDefaultsValue::kString)
        return defaultValue;
    return core::string(value->text.c_str(), value->text.size());
}

bool PlayerPrefs::HasKey(const core::string& key)
{
    return GetStandardUserDefaults().Find(StoredKey(key)) != nullptr;
}

void PlayerPrefs::DeleteKey(const core::string& key)
{
    GetStandardUserDefaults().Remove(StoredKey(key));
}

bool PlayerPrefs::Save()
{
    return GetStandardUserDefaults().Synchronize();
}
