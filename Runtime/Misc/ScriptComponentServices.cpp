#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/DynamicArray.h"

ScriptingClassPtr IScriptComponentServices::GetScriptClass(const Nuvex::Component&)
{
    return nullptr;
}
ScriptingClassPtr IScriptComponentServices::GetManagedClassForNativeType(const NativeTypeRecord* type)
{
    return GetScriptClassForNativeType(type);
}
bool IScriptComponentServices::IsScriptComponentBeingDestroyed(const Nuvex::Component&)
{
    return false;
}
Object* IScriptComponentServices::FindScriptForClass(ScriptingClassPtr)
{
    return nullptr;
}
Object* IScriptComponentServices::FindScriptByClassName(const char*)
{
    return nullptr;
}
Object* IScriptComponentServices::CreateScriptForClass(ScriptingClassPtr)
{
    return nullptr;
}
ScriptingClassPtr IScriptComponentServices::GetClassOfScript(Object*)
{
    return nullptr;
}
int32_t IScriptComponentServices::GetScriptClassStatus(Object*)
{
    return kScriptClassNotCompiled;
}
const char* IScriptComponentServices::GetScriptName(Object*)
{
    return "";
}
ScriptingClassPtr IScriptComponentServices::GetParentTypeDisallowingMultipleInclusion(ScriptingClassPtr)
{
    return nullptr;
}
void IScriptComponentServices::GetRequiredComponents(ScriptingClassPtr,
                                                     dynamic_array<ScriptingClassPtr, alignof(ScriptingClassPtr)>&)
{
}
void IScriptComponentServices::AssignScript(Nuvex::Component&, Object*, ScriptingClassPtr)
{
}
ScriptingClassPtr IScriptComponentServices::GetCodeBehaviourClass()
{
    return nullptr;
}
ScriptingObjectPtr IScriptComponentServices::GetOrCreateManagedWrapper(Object& object)
{
    return object.GetOrCreateManagedWrapper();
}
ScriptingObjectPtr IScriptComponentServices::GetComponentForScripting(Object&, ScriptingClassPtr, ScriptingExceptionPtr*)
{
    return nullptr;
}
void IScriptComponentServices::NotifyScriptObjectBeforeUnload(Nuvex::Component&)
{
}

namespace
{
IScriptComponentServices s_NoScripts;
IScriptComponentServices* s_Services = &s_NoScripts;
} // namespace

IScriptComponentServices& GetScriptComponentServices()
{
    return *s_Services;
}

void SetScriptComponentServices(IScriptComponentServices* services)
{
    s_Services = services != nullptr ? services : &s_NoScripts;
}

const char* GetScriptClassNameOf(const Nuvex::Component& component)
{
    ScriptingClassPtr klass = GetScriptComponentServices().GetScriptClass(component);
    return klass != nullptr ? ScriptingClassGetName(klass) : nullptr;
}

bool ComponentMatchesScriptClass(const Nuvex::Component& component, ScriptingClassPtr klass)
{
    IScriptComponentServices& services = GetScriptComponentServices();
    ScriptingClassPtr own = component.Is<CodeBehaviour>() ? services.GetScriptClass(component)
                                                          : services.GetManagedClassForNativeType(component.GetType());
    return own != nullptr && klass != nullptr && ScriptingClassIsSubclassOf(own, klass);
}
