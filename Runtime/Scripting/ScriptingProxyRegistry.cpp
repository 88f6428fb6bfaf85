#include "Runtime/Scripting/ScriptingProxyRegistry.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
constinit ScriptingProxyRegistry* s_Registry = nullptr;

void CreateRegistry(void*)
{
    if (s_Registry == nullptr)
        s_Registry = NUVEX_NEW(ScriptingProxyRegistry, kMemScriptingNativeRuntime)();
}

void DestroyRegistry(void*)
{
    NUVEX_DELETE(s_Registry, kMemScriptingNativeRuntime);
    s_Registry = nullptr;
}

// Order -1: the registry exists before the proxies (order 0) register.
StaticInitCleanup s_RegistryNode(&CreateRegistry, &DestroyRegistry, -1);
}  // namespace

// The engine's proxy lists link themselves from static initialisers; this
// reference keeps the linker from dropping them from a static library
// whenever the registry itself is linked in.
extern const bool g_ScriptingProxiesLinked;
[[gnu::used]] static const bool* const s_ProxyListsLinked = &g_ScriptingProxiesLinked;

ScriptingProxyRegistry::ScriptingProxyRegistry() : m_Entries(kMemDynamicArray)
{
    m_Entries.reserve(128);
}

void ScriptingProxyRegistry::Register(const char* name, ScriptingProxyFunction initialize, ScriptingProxyFunction cleanup,
                                      void* userData)
{
    m_Entries.push_back(Entry{name, initialize, cleanup, userData});
}

void ScriptingProxyRegistry::InitializeAll()
{
    // Index and count are read afresh each time: a function may register
    // more proxies, which may move the array.
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const Entry entry = m_Entries[i];
        if (entry.initialize != nullptr)
            entry.initialize(entry.userData);
    }
}

void ScriptingProxyRegistry::CleanupAll()
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const Entry entry = m_Entries[i];
        if (entry.cleanup != nullptr)
            entry.cleanup(entry.userData);
    }
}

ScriptingProxyRegistry* GetScriptingProxyRegistry()
{
    return s_Registry;
}
