// The script components' answers to the object lifecycle (component rules,
// destruction, script-binding helpers), to the data-object factory of the
// wrappers and to cloning and the unused-asset collector. Installed by the
// CodeBehaviour class's start-up callback, removed by its shutdown callback.
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
CodeBehaviour* AsCodeBehaviour(const Nuvex::Component& component)
{
    return component.Is<CodeBehaviour>() ? static_cast<CodeBehaviour*>(const_cast<Nuvex::Component*>(&component)) : nullptr;
}

CodeScript* AsCodeScript(Object* script)
{
    return script != nullptr && script->Is<CodeScript>() ? static_cast<CodeScript*>(script) : nullptr;
}

class CodeBehaviourComponentServices final : public IScriptComponentServices
{
public:
    ScriptingClassPtr GetScriptClass(const Nuvex::Component& component) override
    {
        const CodeBehaviour* behaviour = AsCodeBehaviour(component);
        const CodeScriptCache* cache = behaviour != nullptr ? behaviour->GetScriptCache() : nullptr;
        return cache != nullptr ? cache->GetClass() : nullptr;
    }
    bool IsScriptComponentBeingDestroyed(const Nuvex::Component& component) override
    {
        const CodeBehaviour* behaviour = AsCodeBehaviour(component);
        return behaviour != nullptr && behaviour->IsDestroying();
    }
    Object* FindScriptForClass(ScriptingClassPtr klass) override { return FindCodeScriptByClass(klass); }
    Object* FindScriptByClassName(const char* name) override { return FindCodeScriptByFullName(name); }
    Object* CreateScriptForClass(ScriptingClassPtr klass) override { return CreateCodeScriptForClass(klass); }
    ScriptingClassPtr GetClassOfScript(Object* script) override
    {
        const CodeScript* codeScript = AsCodeScript(script);
        return codeScript != nullptr ? codeScript->GetClass() : nullptr;
    }
    int32_t GetScriptClassStatus(Object* script) override
    {
        const CodeScript* codeScript = AsCodeScript(script);
        return codeScript != nullptr ? codeScript->GetScriptKind() : kScriptKindNotInitialized;
    }
    const char* GetScriptName(Object* script) override
    {
        const CodeScript* codeScript = AsCodeScript(script);
        if (codeScript == nullptr)
            return "";
        const char* name = codeScript->GetName();
        return name[0] != '\0' ? name : codeScript->GetScriptClassName().c_str();
    }
    ScriptingClassPtr GetParentTypeDisallowingMultipleInclusion(ScriptingClassPtr klass) override
    {
        ManagedAttributeManager* attributes = GetManagedAttributeManager();
        return attributes != nullptr ? attributes->GetParentTypeDisallowingMultipleInclusion(klass) : nullptr;
    }
    void GetRequiredComponents(ScriptingClassPtr klass, dynamic_array<ScriptingClassPtr, alignof(ScriptingClassPtr)>& out) override
    {
        ManagedAttributeManager* attributes = GetManagedAttributeManager();
        ScriptingArrayPtr types = attributes != nullptr ? attributes->GetRequiredComponents(klass) : nullptr;
        if (types == nullptr)
            return;
        const int count = ScriptingArrayLength(types);
        for (int i = 0; i < count; ++i)
            out.push_back(ScriptingTypeObjectGetClass(ScriptingArrayGetObject(types, i)));
    }
    void AssignScript(Nuvex::Component& component, Object* script, ScriptingClassPtr klass) override
    {
        CodeBehaviour* behaviour = AsCodeBehaviour(component);
        if (behaviour == nullptr)
            return;
        if (CodeScript* codeScript = AsCodeScript(script))
            behaviour->SetScript(codeScript->GetInstanceID(), nullptr);
        else
            behaviour->SetScriptClass(klass, nullptr);
    }
    ScriptingClassPtr GetCodeBehaviourClass() override
    {
        const CoreScriptingClasses* core = GetCoreScriptingClasses();
        return core != nullptr ? core->codeBehaviour : nullptr;
    }
    void NotifyScriptObjectBeforeUnload(Nuvex::Component& component) override
    {
        if (CodeBehaviour* behaviour = AsCodeBehaviour(component))
            behaviour->DisableScriptableObject();
    }
};

CodeBehaviourComponentServices s_CodeBehaviourComponentServices;

bool CodeBehaviourBindScriptClass(Object& behaviour, ScriptingClassPtr klass, ScriptingObjectPtr instance)
{
    if (!behaviour.Is<CodeBehaviour>())
        return false;
    const int32_t instanceID = behaviour.GetInstanceID();
    static_cast<CodeBehaviour&>(behaviour).SetScriptClass(klass, instance);
    // The constructor may have destroyed it.
    return GetLoadedObjectByInstanceID(instanceID) == &behaviour && static_cast<CodeBehaviour&>(behaviour).GetInstance() != nullptr;
}

bool CodeBehaviourIsDataObject(const Object& behaviour)
{
    return behaviour.Is<CodeBehaviour>() && static_cast<const CodeBehaviour&>(behaviour).IsScriptableObject();
}

void CodeBehaviourCopyScriptForClone(Object& clone, Object& source)
{
    if (clone.Is<CodeBehaviour>() && source.Is<CodeBehaviour>())
        static_cast<CodeBehaviour&>(clone).CopyScriptFrom(static_cast<CodeBehaviour&>(source));
}

int32_t CodeBehaviourScriptInstanceID(Object& behaviour)
{
    return behaviour.Is<CodeBehaviour>() ? static_cast<CodeBehaviour&>(behaviour).GetScriptInstanceID() : 0;
}

ScriptingObjectPtr CodeBehaviourManagedInstance(Object& behaviour)
{
    return behaviour.Is<CodeBehaviour>() ? static_cast<CodeBehaviour&>(behaviour).GetInstance() : nullptr;
}

void CodeBehaviourNotifyBeforeUnload(Object& behaviour)
{
    if (behaviour.Is<CodeBehaviour>())
        static_cast<CodeBehaviour&>(behaviour).DisableScriptableObject();
}
} // namespace

namespace
{
void CodeBehaviourForEachCoroutineEnumerator(Object& behaviour, void (*visit)(ScriptingObjectPtr enumerator, void* userData),
                                             void* userData)
{
    if (!behaviour.Is<CodeBehaviour>())
        return;
    for (const Coroutine* coroutine = static_cast<CodeBehaviour&>(behaviour).GetCoroutines().first; coroutine != nullptr;
         coroutine = coroutine->m_Next)
        if (ScriptingObjectPtr enumerator = coroutine->GetEnumerator())
            visit(enumerator, userData);
}
} // namespace

void InstallCodeBehaviourServices()
{
    SetScriptComponentServices(&s_CodeBehaviourComponentServices);
    ScriptBehaviourBinding binding;
    binding.bindScriptClass = &CodeBehaviourBindScriptClass;
    binding.isDataObject = &CodeBehaviourIsDataObject;
    SetScriptBehaviourBinding(binding);
    // The liveness scan stays with its own owner.
    ScriptObjectServices objects = GetScriptObjectServices();
    objects.forEachCoroutineEnumerator = &CodeBehaviourForEachCoroutineEnumerator;
    objects.copyScriptForClone = &CodeBehaviourCopyScriptForClone;
    objects.getScriptInstanceID = &CodeBehaviourScriptInstanceID;
    objects.getManagedInstance = &CodeBehaviourManagedInstance;
    objects.notifyBeforeUnload = &CodeBehaviourNotifyBeforeUnload;
    SetScriptObjectServices(objects);
}

void UninstallCodeBehaviourServices()
{
    if (&GetScriptComponentServices() == &s_CodeBehaviourComponentServices)
        SetScriptComponentServices(nullptr);
    SetScriptBehaviourBinding(ScriptBehaviourBinding());
    ScriptObjectServices objects = GetScriptObjectServices();
    objects.copyScriptForClone = nullptr;
    objects.getScriptInstanceID = nullptr;
    objects.getManagedInstance = nullptr;
    objects.notifyBeforeUnload = nullptr;
    objects.forEachCoroutineEnumerator = nullptr;
    SetScriptObjectServices(objects);
}
