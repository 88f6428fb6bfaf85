#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"

namespace
{
constinit ManagedAttributeManager* s_ManagedAttributeManager = nullptr;

// AttributeHelperEngine's method with the class's System.Type; exceptions are
// logged by the call.
ScriptingObjectPtr CallAttributeHelper(ScriptingMethodPtr method, ScriptingClassPtr klass)
{
    if (method == nullptr || klass == nullptr)
        return nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    call.AddObject(ScriptingClassGetTypeObject(klass));
    ScriptingExceptionPtr exception = nullptr;
    return InvokeScriptMethod(call, &exception);
}

const CoreScriptingClasses* AttributeHelperTable()
{
    return GetCoreScriptingClasses();
}
} // namespace

ScriptingClassPtr ManagedAttributeManager::GetParentTypeDisallowingMultipleInclusion(ScriptingClassPtr klass)
{
    const CoreScriptingClasses* core = AttributeHelperTable();
    if (core == nullptr)
        return nullptr;
    return ScriptingTypeObjectGetClass(CallAttributeHelper(core->attributeHelperEngine_GetParentTypeDisallowingMultipleInclusion, klass));
}

ScriptingArrayPtr ManagedAttributeManager::GetRequiredComponents(ScriptingClassPtr klass)
{
    const CoreScriptingClasses* core = AttributeHelperTable();
    if (core == nullptr)
        return nullptr;
    return reinterpret_cast<ScriptingArrayPtr>(CallAttributeHelper(core->attributeHelperEngine_GetRequiredComponents, klass));
}

int32_t ManagedAttributeManager::GetDefaultExecutionOrderFor(ScriptingClassPtr klass)
{
    const CoreScriptingClasses* core = AttributeHelperTable();
    if (core == nullptr || core->attributeHelperEngine_GetDefaultExecutionOrderFor == nullptr || klass == nullptr)
        return 0;
    ScriptMethodCall call;
    call.InitWithMethod(core->attributeHelperEngine_GetDefaultExecutionOrderFor);
    call.AddObject(ScriptingClassGetTypeObject(klass));
    ScriptingExceptionPtr exception = nullptr;
    return InvokeScriptMethodInt(call, &exception);
}

void CreateManagedAttributeManager()
{
    if (s_ManagedAttributeManager == nullptr)
        s_ManagedAttributeManager = NUVEX_NEW(ManagedAttributeManager, kMemManagedAttributeManager)();
}

void DestroyManagedAttributeManager()
{
    if (s_ManagedAttributeManager != nullptr)
        NUVEX_DELETE(s_ManagedAttributeManager, kMemManagedAttributeManager);
    s_ManagedAttributeManager = nullptr;
}

ManagedAttributeManager* GetManagedAttributeManager()
{
    return s_ManagedAttributeManager;
}
