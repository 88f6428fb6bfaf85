#include "ScriptApi/Core/Caching.h"
#include <string>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
namespace
{
// The bundle name the two-argument version test and mark used pass.
constexpr const char* kCachingNoBundleName = "";

void CachingCheckUrl(ScriptingStringPtr url)
{
    if (url == nullptr || ScriptingStringToUtf8(url).empty())
        ScriptingRaiseArgumentException("%s", "Input AssetBundle url cannot be null or empty.");
}

bool CachingStartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

bool Cache::Cache_IsValid(int32_t handle)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.Cache::Cache_IsValid(System.Int32)"};
    return s_Native(handle);
}

bool Cache::Equals(ScriptingObjectPtr other) const
{
    const Cache* value = ScriptUnboxExact<Cache>(other);
    return value != nullptr && value->m_Handle == m_Handle;
}

bool Caching::IsVersionCached(ScriptingStringPtr url, Hash128 hash)
{
    CachingCheckUrl(url);
    return IsVersionCached(url, ScriptingStringNew(kCachingNoBundleName), hash);
}

bool Caching::IsVersionCached(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, Hash128 hash)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr, ScriptingStringPtr, Hash128*)> s_Native{
        "NuvexEngine.Caching::IsVersionCached_Injected(System.String,System.String,NuvexEngine.Hash128&)"};
    Hash128 local = hash;
    return s_Native(url, assetBundleName, &local);
}

bool Caching::MarkAsUsed(ScriptingStringPtr url, Hash128 hash)
{
    CachingCheckUrl(url);
    return MarkAsUsed(url, ScriptingStringNew(kCachingNoBundleName), hash);
}

bool Caching::MarkAsUsed(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, Hash128 hash)
{
    static constinit BindingWrapper<bool(ScriptingStringPtr, ScriptingStringPtr, Hash128*)> s_Native{
        "NuvexEngine.Caching::MarkAsUsed_Injected(System.String,System.String,NuvexEngine.Hash128&)"};
    Hash128 local = hash;
    return s_Native(url, assetBundleName, &local);
}

Cache Caching::AddCache(ScriptingStringPtr cachePath)
{
    const std::string path = cachePath != nullptr ? ScriptingStringToUtf8(cachePath) : std::string();
    if (path.empty())
        ScriptingRaiseArgumentNullException("cachePath");
    std::string slashed = path;
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    bool isReadonly = false;
    ScriptingStringPtr streamingAssets = Application::get_streamingAssetsPath();
    if (streamingAssets != nullptr && CachingStartsWith(slashed, ScriptingStringToUtf8(streamingAssets)))
        isReadonly = true;
    else
    {
        if (!ScriptDirectoryExists(cachePath))
            ScriptingRaiseArgumentException("Cache path '%s' doesn't exist.", path.c_str());
        isReadonly = ScriptFileAttributesReadOnly(cachePath);
    }
    if (GetCacheByPath(cachePath).get_valid())
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "Cache with path '%s' has already been added.", path.c_str());
    return AddCache(cachePath, isReadonly);
}

Cache Caching::GetCacheByPath(ScriptingStringPtr cachePath)
{
    static constinit BindingWrapper<void(ScriptingStringPtr, Cache*)> s_Native{"NuvexEngine.Caching::GetCacheByPath_Injected(System.String,NuvexEngine.Cache&)"};
    Cache result = {};
    s_Native(cachePath, &result);
    return result;
}

Cache Caching::AddCache(ScriptingStringPtr cachePath, bool isReadonly)
{
    static constinit BindingWrapper<void(ScriptingStringPtr, bool, Cache*)> s_Native{
        "NuvexEngine.Caching::AddCache_Injected(System.String,System.Boolean,NuvexEngine.Cache&)"};
    Cache result = {};
    s_Native(cachePath, isReadonly, &result);
    return result;
}

void Caching::set_currentCacheForWriting(Cache value)
{
    static constinit BindingWrapper<void(Cache*)> s_Native{"NuvexEngine.Caching::set_currentCacheForWriting_Injected(NuvexEngine.Cache&)"};
    Cache local = value;
    s_Native(&local);
}
}  // namespace NuvexEngine

#define CACHING_CORE "NuvexEngine.CoreModule.dll"
using CachingCacheStruct = NuvexEngine::Cache;
using CachingBundleStruct = NuvexEngine::CachedAssetBundle;
using CachingClass = NuvexEngine::Caching;
NUVEX_SCRIPT_STRUCT(CachingCacheStruct, CACHING_CORE, "NuvexEngine", "Cache", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(CachingCacheStruct, m_Handle, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(CachingCacheStruct, get_valid);
NUVEX_SCRIPT_METHOD(CachingCacheStruct, Cache_IsValid);
NUVEX_SCRIPT_METHOD_AS(CachingCacheStruct, "Equals", static_cast<bool (CachingCacheStruct::*)(ScriptingObjectPtr) const>(&CachingCacheStruct::Equals));
NUVEX_SCRIPT_METHOD(CachingCacheStruct, GetHashCode);

NUVEX_SCRIPT_STRUCT(CachingBundleStruct, CACHING_CORE, "NuvexEngine", "CachedAssetBundle", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(CachingBundleStruct, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(CachingBundleStruct, m_Hash, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(CachingBundleStruct, &CachingBundleStruct::Construct);
NUVEX_SCRIPT_METHOD(CachingBundleStruct, get_name);
NUVEX_SCRIPT_METHOD(CachingBundleStruct, get_hash);

NUVEX_SCRIPT_CLASS(CachingClass, ScriptingObject, CACHING_CORE, "NuvexEngine", "Caching", kScriptingClassPublic | kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD_AS(CachingClass, "IsVersionCached", static_cast<bool (*)(ScriptingStringPtr, NuvexEngine::Hash128)>(&CachingClass::IsVersionCached));
NUVEX_SCRIPT_METHOD_AS(CachingClass, "IsVersionCached",
                       static_cast<bool (*)(ScriptingStringPtr, ScriptingStringPtr, NuvexEngine::Hash128)>(&CachingClass::IsVersionCached));
NUVEX_SCRIPT_METHOD_AS(CachingClass, "MarkAsUsed", static_cast<bool (*)(ScriptingStringPtr, NuvexEngine::Hash128)>(&CachingClass::MarkAsUsed));
NUVEX_SCRIPT_METHOD_AS(CachingClass, "MarkAsUsed",
                       static_cast<bool (*)(ScriptingStringPtr, ScriptingStringPtr, NuvexEngine::Hash128)>(&CachingClass::MarkAsUsed));
NUVEX_SCRIPT_METHOD_AS(CachingClass, "AddCache", static_cast<NuvexEngine::Cache (*)(ScriptingStringPtr)>(&CachingClass::AddCache));
NUVEX_SCRIPT_METHOD(CachingClass, GetCacheByPath);
NUVEX_SCRIPT_METHOD(CachingClass, set_currentCacheForWriting);
#undef CACHING_CORE
