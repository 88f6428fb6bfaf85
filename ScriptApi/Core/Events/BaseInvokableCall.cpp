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

bool BaseInvokableCall::ShouldInvoke(ScriptingDelegate* callback)
{
    ScriptingObject* target = ScriptNotNull(callback)->GetTarget();
    if (target == nullptr)
        return true;  // a static method
    // One class comparison for the common case of a listener on a plain
    // script object would not save much: the parent walk is a few loads.
    if (ScriptingClassHasParent(target->GetScriptingClass(), EventsEngineObjectClassCached()))
        return NuvexEngine::Object::op_Inequality(static_cast<NuvexEngine::Object*>(target), nullptr);
    return true;
}

void BaseInvokableCall::CheckArgumentType(ScriptingObject* argument, ScriptingClassPtr type)
{
    if (argument == nullptr || ScriptingClassIsSubclassOf(argument->GetScriptingClass(), type))
        return;
    std::string message = "Passed argument of type '" + BaseInvokableCallTypeName(argument->GetScriptingClass()) + "' where type '" +
        BaseInvokableCallTypeName(type) + "' was expected.";
    ScriptingRaiseArgumentException("%s", message.c_str());
}

ScriptingClassPtr BaseInvokableCall::EventsEngineObjectClassCached()
{
    static ScriptingClassPtr s_Class = ScriptingClassOf<NuvexEngine::Object>();
    return s_Class;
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
