#include "Runtime/Scripting/Behaviours/LazyScriptMethodCache.h"
// xxHash's functions compiled into this file, so that the hash of the
// sixteen-byte key is specialised for its constant length: a lookup hashes
// twice and the library call would cost as much as the rest of it.
#define XXH_INLINE_ALL
#include <xxhash.h>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
constexpr uint32_t kLazyScriptEmptyBucket = 0xFFFFFFFFu;
constexpr size_t kLazyScriptFirstBucketCount = 64;

LazyScriptMethodCache* s_LazyScriptMethodCache = nullptr;

void ClearLazyScriptMethodCache()
{
    if (s_LazyScriptMethodCache != nullptr)
        s_LazyScriptMethodCache->Clear();
}

void CreateLazyScriptMethodCache(void*)
{
    if (s_LazyScriptMethodCache == nullptr)
        s_LazyScriptMethodCache = NUVEX_NEW(LazyScriptMethodCache, kMemLazyScriptCache)();
    GetGlobalCallbacks().resetRuntimeState.Register(&ClearLazyScriptMethodCache);
}

void DestroyLazyScriptMethodCache(void*)
{
    GetGlobalCallbacks().resetRuntimeState.Unregister(&ClearLazyScriptMethodCache);
    NUVEX_DELETE(s_LazyScriptMethodCache, kMemLazyScriptCache);
    s_LazyScriptMethodCache = nullptr;
}

StaticInitCleanup s_LazyScriptMethodCacheLifetime(&CreateLazyScriptMethodCache, &DestroyLazyScriptMethodCache, 0);

// At most two thirds of the buckets hold entries.
size_t LazyScriptUsableBuckets(size_t bucketCount)
{
    return bucketCount * 2 / 3;
}
} // namespace

LazyScriptMethodCache::~LazyScriptMethodCache()
{
    Clear();
}

uint32_t LazyScriptMethodCache::HashName(const char* name)
{
    return XXH32(name, strlen(name), kLazyScriptMethodHashSeed);
}

uint32_t LazyScriptMethodCache::MissCheck(const char* name)
{
    return XXH32(name, strlen(name), ~kLazyScriptMethodHashSeed);
}

uint32_t LazyScriptMethodCache::HashKey(const Key& key)
{
    // The two low bits are the markers' (an empty bucket is all ones).
    return XXH32(&key, sizeof(key), kLazyScriptMethodHashSeed) & ~3u;
}

LazyScriptMethodCache::Bucket* LazyScriptMethodCache::Probe(const Key& key, uint32_t hash) const
{
    uint32_t index = (hash >> 2) & m_Mask;
    for (uint32_t step = 1;; ++step)
    {
        Bucket& bucket = m_Buckets[index];
        if (bucket.hash == kLazyScriptEmptyBucket)
            return &bucket;
        if (bucket.hash == hash && bucket.key.klass == key.klass && bucket.key.nameHash == key.nameHash)
            return &bucket;
        // Steps of 1, 2, 3...: over a power-of-two table every bucket is reached.
        index = (index + step) & m_Mask;
    }
}

void LazyScriptMethodCache::Rebuild(size_t bucketCount)
{
    Bucket* old = m_Buckets;
    const size_t oldCount = GetBucketCount();
    m_Buckets = static_cast<Bucket*>(NUVEX_MALLOC(kMemLazyScriptCache, bucketCount * sizeof(Bucket)));
    m_Mask = static_cast<uint32_t>(bucketCount - 1);
    for (size_t i = 0; i < bucketCount; ++i)
        m_Buckets[i].hash = kLazyScriptEmptyBucket;
    for (size_t i = 0; i < oldCount; ++i)
    {
        const Bucket& entry = old[i];
        if (entry.hash == kLazyScriptEmptyBucket)
            continue;
        *Probe(entry.key, entry.hash) = entry;
    }
    m_FreeBeforeRebuild = LazyScriptUsableBuckets(bucketCount) - m_Count;
    if (old != nullptr)
        NUVEX_FREE(kMemLazyScriptCache, old);
}

void LazyScriptMethodCache::Insert(ScriptingClassPtr klass, uint32_t nameHash, ScriptingMethodPtr method, uint32_t missCheck)
{
    if (m_Buckets == nullptr)
        Rebuild(kLazyScriptFirstBucketCount);
    const Key key{klass, nameHash, 0};
    const uint32_t hash = HashKey(key);
    Bucket* bucket = Probe(key, hash);
    if (bucket->hash != kLazyScriptEmptyBucket)
    {
        bucket->missCheck = missCheck;
        bucket->value = method;
        return;
    }
    if (m_FreeBeforeRebuild == 0)
    {
        const size_t buckets = GetBucketCount();
        Rebuild(m_Count < buckets / 3 ? buckets : buckets * 2);
        bucket = Probe(key, hash);
    }
    bucket->hash = hash;
    bucket->missCheck = missCheck;
    bucket->key = key;
    bucket->value = method;
    ++m_Count;
    --m_FreeBeforeRebuild;
}

const LazyScriptMethodCache::Bucket* LazyScriptMethodCache::FindBucket(ScriptingClassPtr klass, uint32_t nameHash) const
{
    if (m_Buckets == nullptr)
        return nullptr;
    const Key key{klass, nameHash, 0};
    const Bucket* bucket = Probe(key, HashKey(key));
    return bucket->hash == kLazyScriptEmptyBucket ? nullptr : bucket;
}

bool LazyScriptMethodCache::Find(ScriptingClassPtr klass, uint32_t nameHash, ScriptingMethodPtr& method) const
{
    const Bucket* bucket = FindBucket(klass, nameHash);
    if (bucket == nullptr)
        return false;
    method = bucket->value;
    return true;
}

ScriptingMethodPtr LazyScriptMethodCache::Lookup(ScriptingClassPtr klass, const char* name)
{
    if (klass == nullptr || name == nullptr)
        return nullptr;
    const uint32_t nameHash = HashName(name);
    if (const Bucket* bucket = FindBucket(klass, nameHash))
    {
        // The entry may belong to another name with the same hash: only a
        // method of the asked name, or a miss of the asked name, is answered.
        ScriptingMethodPtr method = bucket->value;
        if (method != nullptr ? strcmp(ScriptingMethodGetName(method), name) == 0 : bucket->missCheck == MissCheck(name))
            return method;
        return ScriptingFindMethod(klass, name, -1, 0);
    }
    ScriptingMethodPtr method = ScriptingFindMethod(klass, name, -1, 0);
    Insert(klass, nameHash, method, method == nullptr ? MissCheck(name) : 0);
    return method;
}

void LazyScriptMethodCache::Clear()
{
    if (m_Buckets != nullptr)
        NUVEX_FREE(kMemLazyScriptCache, m_Buckets);
    m_Buckets = nullptr;
    m_Mask = 0;
    m_Count = 0;
    m_FreeBeforeRebuild = 0;
}

LazyScriptMethodCache* GetLazyScriptMethodCache()
{
    return s_LazyScriptMethodCache;
}

#undef XXH_INLINE_ALL
