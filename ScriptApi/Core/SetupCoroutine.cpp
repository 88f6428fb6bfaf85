#include "ScriptApi/Core/SetupCoroutine.h"
#include <string>

namespace NuvexEngine
{
void SetupCoroutine::InvokeMoveNext(ScriptingObject* enumerator, void* returnValueAddress)
{
    if (returnValueAddress == nullptr)
        ScriptingRaiseException(ScriptingCreateArgumentNullException("returnValueAddress"));
    ScriptingIEnumerator* iterator = dynamic_cast<ScriptingIEnumerator*>(ScriptNotNull(enumerator));
    if (iterator == nullptr)
        ScriptingRaiseException(ScriptingCreateArgumentException("The object does not implement IEnumerator."));
    *static_cast<uint8_t*>(returnValueAddress) = iterator->MoveNext() ? 1 : 0;
}

ScriptingObject* SetupCoroutine::InvokeMember(ScriptingObject* target, ScriptingStringPtr name, ScriptingObject* argument)
{
    ScriptNotNull(target);
    const std::string methodName = ScriptingStringToUtf8(name);
    const int parameters = argument != nullptr ? 1 : 0;
    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingObjectGetClass(target), methodName.c_str(), parameters,
                                                    kScriptingMethodInstanceOnly);
    if (method == nullptr)
        ScriptingRaiseException(RuntimeGetMissingMethod(
            ("Method '" + std::string(ScriptingClassGetName(ScriptingObjectGetClass(target))) + "." + methodName + "' not found.").c_str()));
    void* args[1] = {nullptr};
    if (argument != nullptr)
    {
        ScriptingClassPtr parameterClass = ScriptingClassFromType(ScriptingMethodGetParamType(method, 0));
        ScriptingClassPtr argumentClass = ScriptingObjectGetClass(argument);
        if (parameterClass == nullptr || !ScriptingClassIsSubclassOf(argumentClass, parameterClass))
            ScriptingRaiseException(ScriptingCreateArgumentException(
                "Object of type '%s' cannot be converted to type '%s'.", ScriptingClassGetName(argumentClass),
                parameterClass != nullptr ? ScriptingClassGetName(parameterClass) : "?"));
        args[0] = ScriptingClassIsValueType(parameterClass) ? ScriptingObjectUnbox(argument) : static_cast<void*>(argument);
    }
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = ScriptingInvokeMethod(method, target, args, &exception);
    if (exception != nullptr)
        ScriptingRaiseException(exception);
    return result;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::SetupCoroutine, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "SetupCoroutine",
                   kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::SetupCoroutine, InvokeMoveNext);
NUVEX_SCRIPT_METHOD(NuvexEngine::SetupCoroutine, InvokeMember);
