#pragma once
// The registry of script-class proxies: one process-wide list of {proxy name,
// initialise function, cleanup function, user data} entries. Proxies append
// themselves at engine start-up; the scripting manager initialises them all
// once the script assemblies are loaded and cleans them all up when scripting
// is torn down.
//
// The registry is created by a start-up callback of order -1 (so before any
// proxy registers, at order 0) and destroyed by that node's shutdown
// callback. Main thread only.
#include <cstdint>
#include "Runtime/Utilities/DynamicArray.h"

using ScriptingProxyFunction = void (*)(void* userData);

class ScriptingProxyRegistry
{
public:
    struct Entry
    {
        const char* name;  // zero-terminated, owned by the proxy
        ScriptingProxyFunction initialize;
        ScriptingProxyFunction cleanup;
        void* userData;
    };

    // Room for 128 entries is reserved; the array doubles when full.
    ScriptingProxyRegistry();

    // Appends one entry; no duplicate test.
    void Register(const char* name, ScriptingProxyFunction initialize, ScriptingProxyFunction cleanup, void* userData);
    // Calls every entry's initialise function in array order, skipping null
    // functions; entries appended meanwhile are called too.
    void InitializeAll();
    // The same over the cleanup functions.
    void CleanupAll();

    uint32_t GetCount() const { return static_cast<uint32_t>(m_Entries.size()); }
    const Entry& GetEntry(uint32_t index) const { return m_Entries[index]; }

private:
    dynamic_array<Entry> m_Entries;
};

// The registry; null before its start-up callback has run and after its
// shutdown callback.
ScriptingProxyRegistry* GetScriptingProxyRegistry();
