#pragma once
// The script side of the engine's download cache of asset bundles: Cache
// names one cache folder the engine knows (by its 32-bit handle),
// CachedAssetBundle one bundle version (a name and a 128-bit hash), and the
// static Caching asks whether a version is cached, marks it used, adds
// cache folders, finds a cache by path and picks the cache new downloads go
// to. Urls and paths are checked here before the engine is asked. Main
// thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/Hash128.h"

namespace NuvexEngine
{
struct Cache
{
    int32_t m_Handle;

    // Whether the engine still knows the cache.
    bool get_valid() const { return Cache_IsValid(m_Handle); }
    static bool Cache_IsValid(int32_t handle);
    // False unless `other` is a boxed Cache; then the handles compared.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const { return m_Handle; }
};

struct CachedAssetBundle
{
    ScriptingStringPtr m_Name;
    Hash128 m_Hash;

    void Construct(ScriptingStringPtr name, Hash128 hash)
    {
        m_Name = name;
        m_Hash = hash;
    }
    ScriptingStringPtr get_name() const { return m_Name; }
    Hash128 get_hash() const { return m_Hash; }
};

class Caching : public ScriptingObject
{
public:
    // System.ArgumentException for a null or empty url.
    static bool IsVersionCached(ScriptingStringPtr url, Hash128 hash);
    static bool IsVersionCached(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, Hash128 hash);
    static bool MarkAsUsed(ScriptingStringPtr url, Hash128 hash);
    static bool MarkAsUsed(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, Hash128 hash);
    // Checks the path (System.ArgumentNullException for null or empty,
    // System.ArgumentException for a missing directory outside the
    // streaming-assets folder, System.InvalidOperationException for a path
    // already added), then adds it, read-only under the streaming-assets
    // folder or when the folder is read-only.
    static Cache AddCache(ScriptingStringPtr cachePath);
    // The engine's cache at the path (the engine writes handle -1 for none).
    static Cache GetCacheByPath(ScriptingStringPtr cachePath);
    static void set_currentCacheForWriting(Cache value);

private:
    static Cache AddCache(ScriptingStringPtr cachePath, bool isReadonly);
};
}  // namespace NuvexEngine
