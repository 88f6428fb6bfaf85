#include "Runtime/Scripting/ScriptingLoadCallbacks.h"
#include "Runtime/Utilities/CallbackArray.h"

namespace
{
// Constant-initialised: caches may register from any initialisation order.
constinit CallbackArray<> s_LoadCallbacks;
constinit CallbackArray<> s_UnloadCallbacks;

void RegisterOnce(CallbackArray<>& list, ScriptingLoadCallback function)
{
    if (function != nullptr && !list.IsRegistered(function))
        list.Register(function);
}

int LiveCount(const CallbackArrayBase& list)
{
    int count = 0;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetEntry(i).function != nullptr)
            ++count;
    return count;
}
}  // namespace

void RegisterScriptingLoadCallbacks(ScriptingLoadCallback build, ScriptingLoadCallback release)
{
    RegisterOnce(s_LoadCallbacks, build);
    RegisterOnce(s_UnloadCallbacks, release);
}

void InvokeScriptingLoadCallbacks()
{
    s_LoadCallbacks.Invoke();
}

void InvokeScriptingUnloadCallbacks()
{
    s_UnloadCallbacks.Invoke();
}

int GetScriptingLoadCallbackCount()
{
    return LiveCount(s_LoadCallbacks);
}

int GetScriptingUnloadCallbackCount()
{
    return LiveCount(s_UnloadCallbacks);
}
