#pragma once
// The proxies of the engine's script API types (ScriptingProxy.h), grouped by
// the module whose assembly holds the type: 167 of the core module and 76 of
// sixteen further modules. They link themselves when the program loads; the
// scripting manager reaches them only through the proxy registry. This
// header is for inspection (tests, diagnostics) and for modules that keep
// proxy lists of their own.
#include "Runtime/Scripting/ScriptingProxy.h"

struct ScriptingProxyModule
{
    const char* assembly;
    ScriptingProxy* const* proxies;
    int count;
};

// Links (at load) and unlinks (at exit) every proxy of a module.
void RegisterScriptingProxies(const ScriptingProxyModule& module);
void UnregisterScriptingProxies(const ScriptingProxyModule& module);

// The engine's proxy modules, core first; `count` receives their number.
const ScriptingProxyModule* GetScriptingProxyModules(int& count);
// The proxy of NuvexEngine.Object.
ObjectScriptingProxy& GetObjectScriptingProxy();
