#include "Runtime/ScriptBindings/ApplicationBindings.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Logging the exception of a failing callback would call the callback again.
thread_local bool t_Forwarding = false;
} // namespace

namespace Application_Bindings
{
void SetLogCallbackDefined(bool defined)
{
    LogMessageCallbacks& callbacks = GetGlobalCallbacks().logMessage;
    if (defined)
    {
        if (!callbacks.IsRegistered(&ForwardLogMessageToScripts))
            callbacks.Register(&ForwardLogMessageToScripts);
    }
    else
    {
        callbacks.Unregister(&ForwardLogMessageToScripts);
    }
}
} // namespace Application_Bindings

void ForwardLogMessageToScripts(const DebugLogEntry& entry, LogType type, bool flag)
{
    if (t_Forwarding || GetManagerBySlot(kScriptingManagerSlot) == nullptr || !ScriptingThreadIsAttached())
        return;
    ScriptingMethodPtr method = GetScriptBindingClasses().callLogCallback;
    if (method == nullptr)
        return;
    t_Forwarding = true;
    ScriptingStringPtr message = ScriptingStringNew(entry.message != nullptr ? entry.message : "");
    ScriptingStringPtr stackTrace = ScriptingStringNew(entry.stackTrace != nullptr ? entry.stackTrace : "");
    int32_t logType = static_cast<int32_t>(type);
    bool flagValue = flag;
    void* args[] = {message, stackTrace, &logType, &flagValue};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(method, nullptr, args, &exception);
    if (exception != nullptr)
        LogScriptingException(exception, 0, nullptr);
    t_Forwarding = false;
}
