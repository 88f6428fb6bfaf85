#include "Runtime/ScriptBindings/CachingBindings.h"
#include <cstring>
#include <string>
#include "Runtime/Misc/CachingManager.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Utilities/Hash128.h"

namespace
{
void CachingRaise(const CachingError& error)
{
    ScriptingRaiseCorlibException("System", error.exceptionClass, "%s", error.message.c_str());
}

int CachingHexValue(uint16_t unit)
{
    if (unit >= '0' && unit <= '9')
        return unit - '0';
    if (unit >= 'a' && unit <= 'f')
        return unit - 'a' + 10;
    if (unit >= 'A' && unit <= 'F')
        return unit - 'A' + 10;
    return 0;
}

template<typename F>
void CachingAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace Caching_Bindings
{
bool Cache_IsValid(int32_t handle)
{
    return GetCachingManager().IsValidHandle(handle);
}

bool IsVersionCached(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, const Hash128* hash)
{
    ManagedStringArgument urlText(url);
    ManagedStringArgument nameText(assetBundleName);
    return GetCachingManager().IsCached(urlText.Utf8(), nameText.Utf8(), *hash);
}

bool MarkAsUsed(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, const Hash128* hash)
{
    ManagedStringArgument urlText(url);
    ManagedStringArgument nameText(assetBundleName);
    return GetCachingManager().MarkAsUsed(urlText.Utf8(), nameText.Utf8(), *hash);
}

void AddCache(ScriptingStringPtr path, int32_t readOnly, ScriptCacheHandle* out)
{
    ManagedStringArgument pathText(path);
    out->handle = GetCachingManager().AddCachePath(pathText.Utf8(), BindingBool(readOnly));
}

void GetCacheByPath(ScriptingStringPtr path, ScriptCacheHandle* out)
{
    CachingError error;
    {
        ManagedStringArgument pathText(path);
        out->handle = GetCachingManager().GetCacheHandleByPath(pathText.Utf8(), error);
    }
    if (error.exceptionClass != nullptr)
        CachingRaise(error);
}

void SetCurrentCacheForWriting(const ScriptCacheHandle* cache)
{
    CachingError error;
    GetCachingManager().SetCurrentCacheByHandle(cache->handle, error);
    if (error.exceptionClass != nullptr)
        CachingRaise(error);
}
} // namespace Caching_Bindings

namespace Hash128_Bindings
{
void Parse(ScriptingStringPtr text, Hash128* out)
{
    uint8_t bytes[16] = {};
    const int length = text != nullptr ? ScriptingStringLength(text) : 0;
    if (length >= 2)
    {
        const char16_t* units = ScriptingStringChars(text);
        const int count = length / 2 < 16 ? length / 2 : 16;
        for (int i = 0; i < count; ++i)
            bytes[i] = static_cast<uint8_t>(CachingHexValue(units[i * 2]) << 4 | CachingHexValue(units[i * 2 + 1]));
    }
    std::memcpy(static_cast<void*>(out), bytes, sizeof(bytes));
}

ScriptingStringPtr ToString(const Hash128* hash)
{
    return BindingStringResult(Hash128ToString(*hash));
}
} // namespace Hash128_Bindings

void RegisterCachingInternalCalls()
{
    CachingAdd("NuvexEngine.Cache::Cache_IsValid", &Caching_Bindings::Cache_IsValid);
    CachingAdd("NuvexEngine.Caching::IsVersionCached_Injected", &Caching_Bindings::IsVersionCached);
    CachingAdd("NuvexEngine.Caching::MarkAsUsed_Injected", &Caching_Bindings::MarkAsUsed);
    CachingAdd("NuvexEngine.Caching::AddCache_Injected", &Caching_Bindings::AddCache);
    CachingAdd("NuvexEngine.Caching::GetCacheByPath_Injected", &Caching_Bindings::GetCacheByPath);
    CachingAdd("NuvexEngine.Caching::set_currentCacheForWriting_Injected", &Caching_Bindings::SetCurrentCacheForWriting);
    CachingAdd("NuvexEngine.Hash128::Parse_Injected", &Hash128_Bindings::Parse);
    CachingAdd("NuvexEngine.Hash128::Internal_Hash128ToString_Injected", &Hash128_Bindings::ToString);
}
