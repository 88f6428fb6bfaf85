#pragma once
// The script manager's table of per-class script caches: an ordered map from
// a 64-bit key (the bitwise complement of the script class pointer) to the
// class's CodeScriptCache. The table holds one reference to every cache it
// lists; CodeScripts and script components that use a cache hold one each.
//
// Main thread only (the reference count itself is atomic: other threads may
// read it).
#include <cstdint>
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/DynamicArray.h"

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
    // The same for exactly this cache: nothing unless it is the one listed
    // for its class.
    void ReleaseIfOnlyListed(CodeScriptCache* cache);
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
