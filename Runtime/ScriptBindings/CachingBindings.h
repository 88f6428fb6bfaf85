#pragma once
// The native sides of the script Cache, Caching and Hash128 classes: cache
// handles, version tests and use stamps over the engine's caching manager
// (Runtime/Misc/CachingManager.h), adding and finding caches, the cache new
// downloads are written to, and the 32-digit text of a 128-bit hash. The
// caching errors are raised as managed exceptions once the strings the call
// converted are released. Main thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

struct Hash128;

// The script Cache value: one cache handle, -1 for none.
struct ScriptCacheHandle
{
    int32_t handle;
};

namespace Caching_Bindings
{
bool Cache_IsValid(int32_t handle);
bool IsVersionCached(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, const Hash128* hash);
// Stamps the cached version and its cache with the current time; false when
// that version is not cached.
bool MarkAsUsed(ScriptingStringPtr url, ScriptingStringPtr assetBundleName, const Hash128* hash);
// "\" read as "/"; named after the text behind the last "/"; no expiration
// or space limit. `readOnly` is a script boolean.
void AddCache(ScriptingStringPtr path, int32_t readOnly, ScriptCacheHandle* out);
// -1 when no cache has the path; an empty or null path raises
// System.ArgumentException "Invalid empty input cache path.".
void GetCacheByPath(ScriptingStringPtr path, ScriptCacheHandle* out);
// System.InvalidOperationException "The input cache is invalid." or "The
// input cache '%s' is readonly."; the current cache stays then.
void SetCurrentCacheForWriting(const ScriptCacheHandle* cache);
} // namespace Caching_Bindings

namespace Hash128_Bindings
{
// Texts shorter than 2 characters give the zero hash; otherwise each pair of
// characters makes a byte (first character the high half), at most 16 bytes
// and at most half the length; a character that is not a hexadecimal digit
// counts as 0.
void Parse(ScriptingStringPtr text, Hash128* out);
// 32 lower-case digits, two per byte in memory order.
ScriptingStringPtr ToString(const Hash128* hash);
} // namespace Hash128_Bindings

// Registers the Cache, Caching and Hash128 internal calls.
void RegisterCachingInternalCalls();
