#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "Runtime/Scripting/ScriptingApi.h"

const void* BindingSlot::Resolve()
{
    // Two map look-ups in the runtime, once per wrapper per run (or per call
    // while the native is missing).
    const void* function = RuntimeResolveInternalCall(m_Name);
    if (function == nullptr)
        RuntimeRaiseException(RuntimeGetMissingMethod(m_Name));
    m_Function.store(function, std::memory_order_release);
    return function;
}
