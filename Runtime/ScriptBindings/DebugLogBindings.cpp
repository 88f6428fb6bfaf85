#include "Runtime/ScriptBindings/DebugLogBindings.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Threads/CurrentThread.h"

namespace
{
constexpr int32_t kDebugLogScriptFlag = 0x4000;

int32_t DebugLogContextInstanceID(ScriptingObjectPtr context)
{
    if (context == nullptr || !CurrentThreadIsMainThread())
        return 0;
    Object* native = BindingNativeOf(context);
    return native != nullptr ? native->GetInstanceID() : 0;
}

template<typename F>
void DebugLogAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace DebugLog_Bindings
{
int32_t LogTypeToMode(int32_t logType)
{
    switch (static_cast<uint32_t>(logType))
    {
    case kLogTypeError:
        return kLogModeScriptingError | kDebugLogScriptFlag;
    case kLogTypeWarning:
        return kLogModeScriptingWarning | kDebugLogScriptFlag;
    case kLogTypeLog:
        return 0x400 | kDebugLogScriptFlag;
    case kLogTypeException:
        return kLogModeException | kDebugLogScriptFlag;
    default: // assert, and whatever else a script passes
        return 0x200000 | kDebugLogScriptFlag;
    }
}

bool GetIsDebugBuild()
{
    BuildSettings* settings = GetBuildSettingsPtr();
    return settings != nullptr && settings->IsDebugBuild();
}

void InternalLog(int32_t logType, ScriptingStringPtr message, ScriptingObjectPtr context)
{
    ManagedStringArgument text(message);
    DebugLogEntry entry;
    entry.message = text.Utf8();
    entry.strippedStackTrace = "";
    entry.stackTrace = "";
    entry.errorNum = 0;
    entry.file = "Runtime/Export/Debug.bindings";
    entry.line = 43;
    entry.mode = LogTypeToMode(logType);
    entry.instanceID = DebugLogContextInstanceID(context);
    entry.identifier = 0;
    ReportDebugMessage(entry);
}

void InternalLogException(ScriptingExceptionPtr exception, ScriptingObjectPtr context)
{
    LogScriptingException(exception, DebugLogContextInstanceID(context), nullptr);
}
} // namespace DebugLog_Bindings

void RegisterDebugLogInternalCalls()
{
    DebugLogAdd("NuvexEngine.Debug::get_isDebugBuild", &DebugLog_Bindings::GetIsDebugBuild);
    DebugLogAdd("NuvexEngine.DebugLogHandler::Internal_Log", &DebugLog_Bindings::InternalLog);
    DebugLogAdd("NuvexEngine.DebugLogHandler::Internal_LogException", &DebugLog_Bindings::InternalLogException);
}
