#include "ScriptApi/Core/Events/NuvexEventBase.h"
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Events/BaseInvokableCall.h"
#include "ScriptApi/Core/Events/PersistentCall.h"

NUVEX_SCRIPT_CLASS(NuvexEngine::Events::NuvexEventBase, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine.Events", "NuvexEventBase",
    kScriptingClassAbstract | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::NuvexEventBase, m_Calls, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::NuvexEventBase, m_PersistentCalls, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::NuvexEventBase, m_TypeName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::NuvexEventBase, m_CallsDirty, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::Events::NuvexEventBase, FindEventMethod);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::Events::NuvexEventBase, CreateEventCall);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, PersistentCallCount);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, PersistentMethodNameAt);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, AddCall);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Events::NuvexEventBase, "RemoveListener",
    static_cast<void (NuvexEngine::Events::NuvexEventBase::*)(ScriptingObject*, ScriptingMethodInfo*)>(&NuvexEngine::Events::NuvexEventBase::RemoveListener));
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, RemoveAllListeners);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, MarkPersistentCallsDirty);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, RebuildPersistentCallsIfDirty);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, OnBeforeSerialize);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, OnAfterDeserialize);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::NuvexEventBase, ToString);

namespace
{
ScriptingStringPtr NuvexEventBaseTypeName(const ScriptingObject* event)
{
    return ScriptingStringNew(ScriptingClassGetAssemblyQualifiedName(event->GetScriptingClass()).c_str());
}

std::string NuvexEventBaseFullName(const ScriptingObject* event)
{
    char* name = ScriptingTypeGetName(ScriptingClassGetType(event->GetScriptingClass()));
    std::string text = name != nullptr ? name : "";
    ScriptingFree(name);
    return text;
}
}  // namespace

namespace NuvexEngine::Events
{
void NuvexEventBase::Construct()
{
    m_CallsDirty = true;
    ScriptingObject::Construct();
    m_Calls = ScriptNew<InvokableCallList>();
    m_PersistentCalls = ScriptNew<PersistentCallGroup>();
    m_TypeName = NuvexEventBaseTypeName(this);
}

int32_t NuvexEventBase::PersistentCallCount()
{
    return ScriptNotNull(m_PersistentCalls)->Count();
}

ScriptingStringPtr NuvexEventBase::PersistentMethodNameAt(int32_t index)
{
    PersistentCall* call = ScriptNotNull(m_PersistentCalls)->CallAt(index);
    return call != nullptr ? call->m_MethodName : ScriptingStringNew("");
}

void NuvexEventBase::AddCall(BaseInvokableCall* call)
{
    ScriptNotNull(m_Calls)->AddListener(call);
}

void NuvexEventBase::RemoveListener(ScriptingObject* target, ScriptingMethodInfo* method)
{
    ScriptNotNull(m_Calls)->RemoveListener(target, method);
}

void NuvexEventBase::RemoveAllListeners()
{
    ScriptNotNull(m_Calls)->Clear();
}

InvokableCallList::CallArray* NuvexEventBase::PrepareInvoke()
{
    RebuildPersistentCallsIfDirty();
    return ScriptNotNull(m_Calls)->PrepareInvoke();
}

ScriptingMethodInfo* NuvexEventBase::FindMethod(PersistentCall* call)
{
    ScriptNotNull(call);
    ScriptingClassPtr argumentType = EventsEngineObjectClass();
    if (call->m_Arguments != nullptr)
        argumentType = EventsFindArgumentType(call->m_Arguments->m_ObjectArgumentTypeName);
    return FindMethod(call->m_MethodName, call->m_Target, call->m_Mode, argumentType);
}

ScriptingMethodInfo* NuvexEventBase::FindMethod(ScriptingStringPtr name, ScriptingObject* target, PersistentCallMode mode, ScriptingClassPtr argumentType)
{
    ScriptingTypePtr type = nullptr;
    switch (mode)
    {
        case PersistentCallMode::EventDefined:
            return FindEventMethod(name, target);
        case PersistentCallMode::NoArgument:
            return FindListenerMethod(target, name, nullptr, 0);
        case PersistentCallMode::EngineObject:
            type = ScriptingClassGetType(argumentType != nullptr ? argumentType : EventsEngineObjectClass());
            break;
        case PersistentCallMode::Int32: type = ScriptingTypeOf<int32_t>::Resolve(); break;
        case PersistentCallMode::Single: type = ScriptingTypeOf<float>::Resolve(); break;
        case PersistentCallMode::String: type = ScriptingTypeOf<ScriptingStringPtr>::Resolve(); break;
        case PersistentCallMode::Boolean: type = ScriptingTypeOf<bool>::Resolve(); break;
        default: return nullptr;
    }
    return FindListenerMethod(target, name, &type, 1);
}

ScriptingMethodInfo* NuvexEventBase::FindListenerMethod(ScriptingObject* target, ScriptingStringPtr name, const ScriptingTypePtr* types, int count)
{
    if (target == nullptr || name == nullptr)
        return nullptr;
    std::string methodName = ScriptingStringToUtf8(name);
    ScriptingClassPtr objectClass = ScriptingClassOf<ScriptingObject>();
    const int flags = kScriptingBindingInstance | kScriptingBindingPublic | kScriptingBindingNonPublic;
    for (ScriptingClassPtr k = target->GetScriptingClass(); k != nullptr && k != objectClass; k = ScriptingClassGetParent(k))
    {
        ScriptingMethodPtr method = ScriptingClassGetMethodExact(k, methodName.c_str(), types, count, flags);
        if (method == nullptr)
            continue;
        bool agree = true;
        for (int i = 0; i < count && agree; ++i)
            agree = ScriptingTypeIsPrimitive(ScriptingMethodGetParamType(method, i)) == ScriptingTypeIsPrimitive(types[i]);
        if (agree)
            return ScriptingMethodGetInfoObject(method);
    }
    return nullptr;
}

void NuvexEventBase::MarkPersistentCallsDirty()
{
    ScriptNotNull(m_Calls)->ClearPersistentCalls();
    m_CallsDirty = true;
}

void NuvexEventBase::RebuildPersistentCallsIfDirty()
{
    if (!m_CallsDirty)
        return;
    ScriptNotNull(m_PersistentCalls)->AddCallsTo(m_Calls, this);
    m_CallsDirty = false;
}

void NuvexEventBase::OnAfterDeserialize()
{
    MarkPersistentCallsDirty();
    m_TypeName = NuvexEventBaseTypeName(this);
}

ScriptingStringPtr NuvexEventBase::ToString()
{
    std::string name = NuvexEventBaseFullName(this);
    return ScriptingStringNew((name + " " + name).c_str());
}
}  // namespace NuvexEngine::Events
