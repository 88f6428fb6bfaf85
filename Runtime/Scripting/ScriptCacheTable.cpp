#include "Runtime/Scripting/ScriptCacheTable.h"
#include "Runtime/Allocator/MemoryMacros.h"

ScriptCacheTable::ScriptCacheTable() : m_Entries(kMemScriptManager)
{
}

ScriptCacheTable::~ScriptCacheTable()
{
    // Emptied first: a release that leaves a cache with one reference asks
    // the table again, which must then no longer list it.
    dynamic_array<Entry> entries(kMemScriptManager);
    entries.swap(m_Entries);
    for (const Entry& entry : entries)
        entry.cache->Release();
}

const ScriptCacheTable::Entry* ScriptCacheTable::LowerBound(uint64_t key) const
{
    const Entry* first = m_Entries.begin();
    size_t count = m_Entries.size();
    while (count > 0)
    {
        const size_t half = count / 2;
        if (first[half].key < key)
        {
            first += half + 1;
            count -= half + 1;
        }
        else
            count = half;
    }
    return first;
}

CodeScriptCache* ScriptCacheTable::Find(ScriptingClassPtr klass) const
{
    const uint64_t key = CodeScriptCache::KeyOf(klass);
    const Entry* entry = LowerBound(key);
    return entry != m_Entries.end() && entry->key == key ? entry->cache : nullptr;
}

CodeScriptCache* ScriptCacheTable::Insert(CodeScriptCache* cache)
{
    const uint64_t key = cache->GetKey();
    const Entry* at = LowerBound(key);
    if (at != m_Entries.end() && at->key == key)
        return at->cache;
    cache->Retain();
    m_Entries.insert(m_Entries.begin() + (at - m_Entries.begin()), Entry{key, cache});
    return cache;
}

void ScriptCacheTable::ReleaseIfOnlyListed(CodeScriptCache* cache)
{
    const Entry* at = LowerBound(cache->GetKey());
    if (at == m_Entries.end() || at->cache != cache)
        return;
    Release(cache->GetClass());
}

void ScriptCacheTable::Release(ScriptingClassPtr klass)
{
    const uint64_t key = CodeScriptCache::KeyOf(klass);
    const Entry* at = LowerBound(key);
    if (at == m_Entries.end() || at->key != key || at->cache->GetReferenceCount() > 1)
        return;
    CodeScriptCache* cache = at->cache;
    m_Entries.erase(m_Entries.begin() + (at - m_Entries.begin()));
    cache->Release();
}
