#include "ScriptApi/Core/UnhandledExceptionHandler.h"
#include <string>
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
ScriptingUnhandledExceptionEventHandler* UnhandledExceptionHandler::s_Handler = nullptr;

void UnhandledExceptionHandler::RegisterUECatcher()
{
    if (s_Handler == nullptr)
        s_Handler = static_cast<ScriptingUnhandledExceptionEventHandler*>(
            ScriptingDelegateCreate(ScriptingClassOf<ScriptingUnhandledExceptionEventHandler>(), nullptr,
                                    ScriptingFindMethodByName(ScriptingClassOf<UnhandledExceptionHandler>(), "OnUnhandledException")));
    ScriptingAppDomain::get_CurrentDomain()->add_UnhandledException(s_Handler);
}

void UnhandledExceptionHandler::OnUnhandledException(ScriptingObject*, ScriptingUnhandledExceptionEventArgs* args)
{
    static ScriptingClassPtr s_ExceptionClass = ScriptingClassFromName("mscorlib.dll", "System", "Exception");
    ScriptingObject* thrown = ScriptNotNull(args)->get_ExceptionObject();
    if (thrown == nullptr || !ScriptingClassHasParent(ScriptingObjectGetClass(thrown), s_ExceptionClass))
    {
        NativeUnhandledExceptionHandler(nullptr, nullptr, nullptr);
        return;
    }
    ScriptingExceptionObject* exception = static_cast<ScriptingExceptionObject*>(thrown);
    LogExceptionChain(exception);
    ScriptingClassPtr klass = ScriptingObjectGetClass(exception);
    const char* ns = ScriptingClassGetNamespace(klass);
    const std::string typeName = ns != nullptr && ns[0] != '\0' ? std::string(ns) + "." + ScriptingClassGetName(klass) : ScriptingClassGetName(klass);
    NativeUnhandledExceptionHandler(ScriptingStringNew(typeName.c_str()), exception->m_Message, exception->m_StackTrace);
}

void UnhandledExceptionHandler::LogExceptionChain(ScriptingExceptionObject* exception)
{
    for (ScriptingExceptionObject* link = exception; link != nullptr; link = link->m_InnerException)
        Debug::LogException(link);
}

void UnhandledExceptionHandler::NativeUnhandledExceptionHandler(ScriptingStringPtr managedExceptionType, ScriptingStringPtr managedExceptionMessage,
                                                                ScriptingStringPtr managedExceptionStack)
{
    static constinit BindingWrapper<void(ScriptingStringPtr, ScriptingStringPtr, ScriptingStringPtr)> s_Native{
        "NuvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler(System.String,System.String,System.String)"};
    s_Native(managedExceptionType, managedExceptionMessage, managedExceptionStack);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::UnhandledExceptionHandler, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "UnhandledExceptionHandler",
                   kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::UnhandledExceptionHandler, s_Handler, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::UnhandledExceptionHandler, RegisterUECatcher);
NUVEX_SCRIPT_METHOD(NuvexEngine::UnhandledExceptionHandler, OnUnhandledException);
NUVEX_SCRIPT_METHOD(NuvexEngine::UnhandledExceptionHandler, LogExceptionChain);
NUVEX_SCRIPT_METHOD(NuvexEngine::UnhandledExceptionHandler, NativeUnhandledExceptionHandler);
