#pragma once
// The script manager's table of per-class script caches: an ordered map from
// a 64-bit key (the bitwise complement of the script class pointer) to the
// class's CodeScriptCache. The table holds one reference to every cache it
// lists; CodeScripts and script components that use a cache hold one each.
//
// Main thread only (the reference count itself is atomic: other threads may
// read it).
#include <atomic>
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/DynamicArray.h"

// The shared, reference-counted record a script class's components use. Only
// its identity and its reference count live here; the resolved message
// methods are the script message cache's.
class CodeScriptCache
{
public:
    // A new cache of the class holding one reference (the creator's).
    static CodeScriptCache* Create(ScriptingClassPtr klass);

    ScriptingClassPtr GetClass() const { return m_Class; }
    // The key of the class in the script manager's table.
    uint64_t GetKey() const { return KeyOf(m_Class); }
    static uint64_t KeyOf(ScriptingClassPtr klass) { return ~static_cast<uint64_t>(reinterpret_cast<uintptr_t>(klass)); }

    int32_t GetReferenceCount() const { return m_ReferenceCount.load(std::memory_order_acquire); }
    void Retain() { m_ReferenceCount.fetch_add(1, std::memory_order_relaxed); }
    // Atomic decrement; the cache is freed when the count reaches zero.
    void Release();

    // Freed by Release only.
    ~CodeScriptCache() = default;

private:
    explicit CodeScriptCache(ScriptingClassPtr klass) : m_Class(klass), m_ReferenceCount(1) {}

    ScriptingClassPtr m_Class;
    std::atomic<int32_t> m_ReferenceCount;
};

class ScriptCacheTable
{
public:
    ScriptCacheTable();
    // Releases the table's reference of every cache.
    ~ScriptCacheTable();
    ScriptCacheTable(const ScriptCacheTable&) = delete;
    ScriptCacheTable& operator=(const ScriptCacheTable&) = delete;

    // The cache of the class, or null.
    CodeScriptCache* Find(ScriptingClassPtr klass) const;
    // Lists the cache under its class and takes the table's reference; when
    // the class already has a cache, that one is kept. Answers the listed
    // cache.
    CodeScriptCache* Insert(CodeScriptCache* cache);
    // When the class's cache has more than one reference nothing happens;
    // otherwise it leaves the table and the table's reference is released,
    // which frees it.
    void Release(ScriptingClassPtr klass);
    size_t GetCount() const { return m_Entries.size(); }

private:
    struct Entry
    {
        uint64_t key;
        CodeScriptCache* cache;
    };
    const Entry* LowerBound(uint64_t key) const;

    // Sorted by key.
    dynamic_array<Entry> m_Entries;
};
