#pragma once
// A cache of method lookups by name (the by-name calls of scripts): class
// and 32-bit name hash to the method the class or its bases has under that
// name, misses included. It keeps the name's hash, not the name; a miss
// also keeps a second hash of its name (another seed, in the bucket's spare
// word), so that a name that only shares the first hash is not answered
// with another name's miss.
//
// The map: open addressing over 32-byte buckets {hash of the key with its
// two low bits cleared (0xFFFFFFFF marks an empty bucket), the 16-byte key
// (class pointer, name hash, four zero bytes), the method}. The name hash is
// XXH32 of the name's bytes and the key's hash XXH32 of the key's bytes,
// both with seed 0x8f37154b. Probing moves 1, 2, 3... buckets on. At most
// two thirds of the buckets are used; when that is reached the map is
// rebuilt, at the same size while fewer than a third hold entries, else
// with twice the buckets. The first insertion makes 64 buckets.
//
// One process-wide cache, made at engine start-up and freed at shutdown,
// emptied when the engine resets its runtime state
// (GlobalCallbacks::resetRuntimeState). Main thread only.
#include <cstddef>
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

inline constexpr uint32_t kLazyScriptMethodHashSeed = 0x8f37154bu;

class LazyScriptMethodCache
{
public:
    LazyScriptMethodCache() = default;
    ~LazyScriptMethodCache();
    LazyScriptMethodCache(const LazyScriptMethodCache&) = delete;
    LazyScriptMethodCache& operator=(const LazyScriptMethodCache&) = delete;

    // The method of that name (any parameter count, instance or static) in
    // the class or its bases, or null. A miss is remembered too. Two names
    // of one class whose hashes collide share an entry: a remembered method
    // whose name is not the one asked for, or a miss remembered for another
    // name, is looked up afresh, so the answer is always right for the asked
    // name.
    ScriptingMethodPtr Lookup(ScriptingClassPtr klass, const char* name);
    // Forgets every entry and frees the buckets.
    void Clear();

    size_t GetEntryCount() const { return m_Count; }
    size_t GetBucketCount() const { return m_Buckets != nullptr ? static_cast<size_t>(m_Mask) + 1 : 0; }

    // Stores an entry as Lookup does after a lookup (for tests of the
    // probing and rebuild rules, with chosen name hashes).
    // `missCheck` is the second hash of the name of a miss (MissCheck).
    void Insert(ScriptingClassPtr klass, uint32_t nameHash, ScriptingMethodPtr method, uint32_t missCheck = 0);
    // The stored entry: true and the method when (class, hash) is present.
    bool Find(ScriptingClassPtr klass, uint32_t nameHash, ScriptingMethodPtr& method) const;

    static uint32_t HashName(const char* name);
    // The second hash a miss keeps of its name.
    static uint32_t MissCheck(const char* name);

private:
    struct Key
    {
        ScriptingClassPtr klass;
        uint32_t nameHash;
        uint32_t zero;
    };
    struct Bucket
    {
        uint32_t hash;
        uint32_t missCheck; // for a miss, MissCheck of its name
        Key key;
        ScriptingMethodPtr value;
    };
    static_assert(sizeof(Key) == 16, "the key is sixteen bytes");
    static_assert(sizeof(Bucket) == 32, "a bucket is thirty-two bytes");

    static uint32_t HashKey(const Key& key);
    // The bucket holding the key, or the empty bucket where it would go.
    Bucket* Probe(const Key& key, uint32_t hash) const;
    void Rebuild(size_t bucketCount);
    const Bucket* FindBucket(ScriptingClassPtr klass, uint32_t nameHash) const;

    Bucket* m_Buckets = nullptr;
    uint32_t m_Mask = 0;
    size_t m_Count = 0;
    // Empty buckets that may still be taken before a rebuild.
    size_t m_FreeBeforeRebuild = 0;
};

// The process-wide cache; null before engine start-up and after shutdown.
LazyScriptMethodCache* GetLazyScriptMethodCache();
