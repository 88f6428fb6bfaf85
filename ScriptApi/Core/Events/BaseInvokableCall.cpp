#include "ScriptApi/Core/Events/BaseInvokableCall.h"
#include <string>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Events/InvokableCall.h"
#include "ScriptApi/Core/Object.h"

NUVEX_SCRIPT_CLASS(NuvexEngine::Events::BaseInvokableCall, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine.Events", "BaseInvokableCall",
    kScriptingClassAbstract);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::Events::BaseInvokableCall,
    static_cast<void (NuvexEngine::Events::BaseInvokableCall::*)(ScriptingObject*, ScriptingMethodInfo*)>(&NuvexEngine::Events::BaseInvokableCall::Construct));
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::Events::BaseInvokableCall, Invoke);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::Events::BaseInvokableCall, Matches);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::BaseInvokableCall, ShouldInvoke);

namespace
{
std::string BaseInvokableCallTypeName(ScriptingClassPtr klass)
{
    char* name = ScriptingTypeGetName(ScriptingClassGetType(klass));
    std::string text = name != nullptr ? name : "";
    ScriptingFree(name);
    return text;
}
}  // namespace

namespace NuvexEngine::Events
{
void BaseInvokableCall::Construct(ScriptingObject* target, ScriptingMethodInfo* method)
{
    ScriptingObject::Construct();
    if (target == nullptr)
        ScriptingRaiseArgumentNullException("target");
    if (method == nullptr)
        ScriptingRaiseArgumentNullException("function");
}

std::atomic<uintptr_t> BaseInvokableCall::s_LastTargetClass{0};

bool BaseInvokableCall::IsEngineObjectClassSlow(ScriptingClassPtr klass)
{
    const bool engineObject = ScriptingClassHasParent(klass, ScriptingClassOf<NuvexEngine::Object>());
    s_LastTargetClass.store(reinterpret_cast<uintptr_t>(klass) | (engineObject ? 1u : 0u), std::memory_order_relaxed);
    return engineObject;
}

void BaseInvokableCall::CheckArgumentType(ScriptingObject* argument, ScriptingClassPtr type)
{
    if (argument == nullptr || ScriptingClassIsSubclassOf(argument->GetScriptingClass(), type))
        return;
    std::string message = "Passed argument of type '" + BaseInvokableCallTypeName(argument->GetScriptingClass()) + "' where type '" +
        BaseInvokableCallTypeName(type) + "' was expected.";
    ScriptingRaiseArgumentException("%s", message.c_str());
}

ScriptingDelegate* EventsCastDelegate(ScriptingDelegate* value, ScriptingClassPtr target)
{
    if (value == nullptr || ScriptingClassIsSubclassOf(value->GetScriptingClass(), target))
        return value;
    std::string message = "Unable to cast object of type '" + BaseInvokableCallTypeName(value->GetScriptingClass()) + "' to type '" +
        BaseInvokableCallTypeName(target) + "'.";
    ScriptingRaiseCorlibException("System", "InvalidCastException", "%s", message.c_str());
}
}  // namespace NuvexEngine::Events
