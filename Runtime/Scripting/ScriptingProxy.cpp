#include "Runtime/Scripting/ScriptingProxy.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/ScriptingProxyRegistry.h"

namespace
{
void RegisterProxy(void* proxy)
{
    static_cast<ScriptingProxy*>(proxy)->RegisterWithRegistry();
}

void InitializeProxy(void* proxy)
{
    static_cast<ScriptingProxy*>(proxy)->Initialize();
}

void CleanupProxy(void* proxy)
{
    static_cast<ScriptingProxy*>(proxy)->Cleanup();
}
}  // namespace

void ScriptingProxy::Link()
{
    klass = nullptr;
    emptyArray.Acquire(nullptr, kManagedObjectHandleNone);
    RegisterInitCleanupCallbacks(&node, &RegisterProxy, nullptr, 0, this);
}

void ScriptingProxy::Unlink()
{
    UnregisterInitCleanupCallbacks(&node);
}

void ScriptingProxy::RegisterWithRegistry()
{
    if (ScriptingProxyRegistry* registry = GetScriptingProxyRegistry())
        registry->Register(GetName(), &InitializeProxy, &CleanupProxy, this);
}

void ScriptingProxy::Initialize()
{
    emptyArray.Release();
    klass = ScriptingClassFromName(m_Assembly, m_Namespace, m_ClassName);
    if (klass == nullptr)
        return;
    // The runtime raises only when it runs out of memory; the proxy then
    // keeps its class without an array rather than let that escape.
    ScriptingArrayPtr array = nullptr;
    try
    {
        array = ScriptingArrayNew(klass, 0, 0);
    }
    catch (...)
    {
        array = nullptr;
    }
    emptyArray.AcquireStrongCached(array);
}

void ScriptingProxy::Cleanup()
{
    klass = nullptr;
    emptyArray.Release();
}

void ObjectScriptingProxy::Initialize()
{
    cachedPtrField = nullptr;
    cachedPtrOffset = -1;
    ScriptingProxy::Initialize();
    if (klass == nullptr)
        return;
    cachedPtrField = ScriptingClassGetField(klass, "m_CachedPtr");
    cachedPtrOffset = cachedPtrField != nullptr ? ScriptingFieldGetOffset(cachedPtrField) : -1;
}

void ObjectScriptingProxy::Cleanup()
{
    ScriptingProxy::Cleanup();
    cachedPtrField = nullptr;
    cachedPtrOffset = -1;
}
