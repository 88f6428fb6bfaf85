#include "ScriptApi/Core/DelegateCreation.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace NuvexEngineInternal
{
ScriptingDelegate* DelegateCreation::CreateDelegate(ScriptingMethodInfo* method, ScriptingClassPtr delegateType, ScriptingObjectPtr target)
{
    if (method == nullptr)
        ScriptingRaiseArgumentNullException("method");
    return ScriptingDelegateCreate(delegateType, target, method->m_Method);
}

ScriptingDelegate* DelegateCreation::CreateDelegate(ScriptingClassPtr delegateType, ScriptingMethodInfo* method)
{
    return CreateDelegate(method, delegateType, nullptr);
}

ScriptingMethodInfo* DelegateCreation::GetMethodInfo(ScriptingDelegate* del)
{
    if (del == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    return del->GetMethodInfo();
}
}  // namespace NuvexEngineInternal
