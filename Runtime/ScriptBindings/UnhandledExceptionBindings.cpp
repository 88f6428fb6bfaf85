#include "Runtime/ScriptBindings/UnhandledExceptionBindings.h"
#include <string>
#include "Platform/Host/iOS/UnhandledScriptExceptionRecord.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/CurrentThread.h"

namespace UnhandledExceptionHandler_Bindings
{
void NativeUnhandledExceptionHandler(ScriptingStringPtr managedExceptionType, ScriptingStringPtr managedExceptionMessage,
                                     ScriptingStringPtr managedExceptionStack)
{
    // Elsewhere the script runtime's own handling goes on.
    if (!CurrentThreadIsMainThread())
        return;
    const auto text = [](ScriptingStringPtr value) { return value != nullptr ? ScriptingStringToUtf8(value) : std::string(); };
    const std::string type = text(managedExceptionType);
    const std::string message = text(managedExceptionMessage);
    const std::string stack = text(managedExceptionStack);
    RecordUnhandledScriptException(type.c_str(), message.c_str(), stack.c_str());
    ExitProcessAbnormally();
}
} // namespace UnhandledExceptionHandler_Bindings

void RegisterUnhandledExceptionInternalCalls()
{
    AddInternalCall("NuvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler",
                    reinterpret_cast<const void*>(&UnhandledExceptionHandler_Bindings::NativeUnhandledExceptionHandler));
}
