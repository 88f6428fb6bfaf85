#include "ScriptApi/Core/Events/PersistentCall.h"
#include <algorithm>
#include <cstring>
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Events/InvokableCall.h"
#include "ScriptApi/Core/Events/InvokableCallList.h"
#include "ScriptApi/Core/Events/NuvexEventBase.h"
#include "ScriptApi/Core/Object.h"

#define PERSISTENT_CALL_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_ENUM(NuvexEngine::Events::PersistentCallMode, PERSISTENT_CALL_CORE, "NuvexEngine.Events", "PersistentCallMode");
NUVEX_SCRIPT_ENUM(NuvexEngine::Events::PersistentCallState, PERSISTENT_CALL_CORE, "NuvexEngine.Events", "PersistentCallState");

NUVEX_SCRIPT_CLASS(NuvexEngine::Events::ArgumentCache, ScriptingObject, PERSISTENT_CALL_CORE, "NuvexEngine.Events", "ArgumentCache", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::ArgumentCache, m_ObjectArgument, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::ArgumentCache, m_ObjectArgumentTypeName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::ArgumentCache, m_IntArgument, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::ArgumentCache, m_FloatArgument, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::ArgumentCache, m_StringArgument, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::ArgumentCache, m_BoolArgument, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, get_objectArgument);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, get_objectArgumentTypeName);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, get_intArgument);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, get_floatArgument);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, get_stringArgument);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, get_boolArgument);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, OnBeforeSerialize);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::ArgumentCache, OnAfterDeserialize);

NUVEX_SCRIPT_CLASS(NuvexEngine::Events::PersistentCall, ScriptingObject, PERSISTENT_CALL_CORE, "NuvexEngine.Events", "PersistentCall", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::PersistentCall, m_Target, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::PersistentCall, m_MethodName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::PersistentCall, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::PersistentCall, m_Arguments, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::PersistentCall, m_CallState, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, get_target);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, get_methodName);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, get_mode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, get_arguments);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, IsValid);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, CreateRuntimeCall);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCall, CreateObjectArgumentCall);

NUVEX_SCRIPT_CLASS(NuvexEngine::Events::PersistentCallGroup, ScriptingObject, PERSISTENT_CALL_CORE, "NuvexEngine.Events", "PersistentCallGroup",
    kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::PersistentCallGroup, m_Calls, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCallGroup, Count);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCallGroup, CallAt);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::PersistentCallGroup, AddCallsTo);
#undef PERSISTENT_CALL_CORE

namespace
{
// The parts of an assembly-qualified name after the assembly's own name.
const char* const kPersistentCallQualifierMarkers[] = {", Version=", ", Culture=", ", PublicKeyToken="};
// Names stored against the engine's old single assembly, which now forwards
// to its modules; such names are moved to the core module.
const char* const kPersistentCallFacadeMarker = ", NuvexEngine";
const char* const kPersistentCallFacadeSuffix = "NuvexEngine";
const char* const kPersistentCallCoreModule = ", NuvexEngine.CoreModule";
const char* const kPersistentCallCoreAssembly = "NuvexEngine.CoreModule, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

bool PersistentCallIsNullOrEmpty(ScriptingStringPtr text)
{
    return text == nullptr || ScriptingStringLength(text) == 0;
}

// A new CachedInvokableCall<T> with its constructor run.
template<class T>
NuvexEngine::Events::BaseInvokableCall* PersistentCallCached(NuvexEngine::Object* target, ScriptingMethodInfo* method, T argument)
{
    auto* call = NuvexEngine::Events::EventsNew<NuvexEngine::Events::CachedInvokableCall<T>>();
    call->Construct(target, method, argument);
    return call;
}
}  // namespace

namespace NuvexEngine::Events
{
ScriptingClassPtr EventsEngineObjectClass()
{
    return ScriptingClassOf<NuvexEngine::Object>();
}

ScriptingClassPtr EventsFindArgumentType(ScriptingStringPtr assemblyTypeName)
{
    if (PersistentCallIsNullOrEmpty(assemblyTypeName))
        return EventsEngineObjectClass();
    std::string name = ScriptingStringToUtf8(assemblyTypeName);
    ScriptingClassPtr found = nullptr;
    if (name.find(',') == std::string::npos)
        found = ScriptingClassFromAssemblyQualifiedName((name + ", " + kPersistentCallCoreAssembly).c_str());
    if (found == nullptr)
        found = ScriptingClassFromAssemblyQualifiedName(name.c_str());
    return found != nullptr ? found : EventsEngineObjectClass();
}

std::string ArgumentCache::TrimArgumentTypeName(const std::string& name)
{
    if (name.empty())
        return name;
    std::string result = name;
    size_t cut = std::string::npos;
    for (const char* marker : kPersistentCallQualifierMarkers)
        cut = std::min(cut, result.find(marker));
    if (cut != std::string::npos)
        result.erase(cut);
    size_t facade = result.find(kPersistentCallFacadeMarker);
    size_t suffixLength = strlen(kPersistentCallFacadeSuffix);
    if (facade != std::string::npos && result.size() >= suffixLength &&
        result.compare(result.size() - suffixLength, suffixLength, kPersistentCallFacadeSuffix) == 0)
        result.replace(facade, std::string::npos, kPersistentCallCoreModule);
    return result;
}

void ArgumentCache::TidyAssemblyTypeName()
{
    if (PersistentCallIsNullOrEmpty(m_ObjectArgumentTypeName))
        return;
    std::string name = ScriptingStringToUtf8(m_ObjectArgumentTypeName);
    std::string tidy = TrimArgumentTypeName(name);
    if (tidy != name)
        m_ObjectArgumentTypeName = ScriptingStringNew(tidy.c_str());
}

void PersistentCall::Construct()
{
    ScriptingObject::Construct();
    m_Mode = PersistentCallMode::EventDefined;
    m_Arguments = ScriptNew<ArgumentCache>();
    m_CallState = PersistentCallState::OnWhilePlaying;
}

bool PersistentCall::IsValid() const
{
    return NuvexEngine::Object::op_Inequality(m_Target, nullptr) && !PersistentCallIsNullOrEmpty(m_MethodName);
}

BaseInvokableCall* PersistentCall::CreateRuntimeCall(NuvexEventBase* event)
{
    if (m_CallState == PersistentCallState::Off || event == nullptr)
        return nullptr;
    ScriptingMethodInfo* method = event->FindMethod(this);
    if (method == nullptr)
        return nullptr;
    ArgumentCache* arguments = ScriptNotNull(m_Arguments);
    switch (m_Mode)
    {
        case PersistentCallMode::EventDefined:
            return event->CreateEventCall(m_Target, method);
        case PersistentCallMode::NoArgument:
        {
            InvokableCall<>* call = EventsNew<InvokableCall<>>();
            call->Construct(m_Target, method);
            return call;
        }
        case PersistentCallMode::EngineObject:
            return CreateObjectArgumentCall(m_Target, method, arguments);
        case PersistentCallMode::Int32:
            return PersistentCallCached<int32_t>(m_Target, method, arguments->m_IntArgument);
        case PersistentCallMode::Single:
            return PersistentCallCached<float>(m_Target, method, arguments->m_FloatArgument);
        case PersistentCallMode::String:
            return PersistentCallCached<ScriptingObject*>(m_Target, method, arguments->m_StringArgument);
        case PersistentCallMode::Boolean:
            return PersistentCallCached<bool>(m_Target, method, arguments->m_BoolArgument);
    }
    return nullptr;
}

BaseInvokableCall* PersistentCall::CreateObjectArgumentCall(NuvexEngine::Object* target, ScriptingMethodInfo* method, ArgumentCache* arguments)
{
    ScriptNotNull(arguments);
    ScriptingClassPtr argumentType = EventsFindArgumentType(arguments->m_ObjectArgumentTypeName);
    ScriptingTypePtr argument = ScriptingClassGetType(argumentType);
    ScriptingClassPtr callClass = ScriptingClassMakeGenericType(ScriptingClassOf<EventsGenericDefinition<2, 1>>(), &argument, 1);
    if (callClass == nullptr)
        return nullptr;
    const ScriptingTypePtr parameterTypes[] = {ScriptingClassGetType(EventsEngineObjectClass()),
        ScriptingClassGetType(ScriptingClassOf<ScriptingMethodInfo>()), argument};
    ScriptingMethodPtr constructor = ScriptingClassGetMethodExact(callClass, ".ctor", parameterTypes, 3, kScriptingBindingInstance | kScriptingBindingPublic);
    if (constructor == nullptr)
        return nullptr;
    NuvexEngine::Object* value = arguments->m_ObjectArgument;
    if (NuvexEngine::Object::op_Inequality(value, nullptr) && !ScriptingClassIsSubclassOf(value->GetScriptingClass(), argumentType))
        value = nullptr;
    ScriptingObjectPtr call = ScriptingObjectNew(callClass);
    if (call == nullptr)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    void* args[] = {target, method, value};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(constructor, call, args, &exception);
    if (exception != nullptr)
        ScriptingRaiseException(exception);
    return ScriptAs<BaseInvokableCall>(call);
}

void PersistentCallGroup::Construct()
{
    ScriptingObject::Construct();
    m_Calls = ScriptNewArray<PersistentCall*>(0);
}

PersistentCall* PersistentCallGroup::CallAt(int32_t index)
{
    if (index < 0 || index >= Count())
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException",
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return m_Calls->Begin()[index];
}

void PersistentCallGroup::AddCallsTo(InvokableCallList* calls, NuvexEventBase* event)
{
    ScriptingArrayOf<PersistentCall*>* listeners = m_Calls;
    int32_t count = listeners != nullptr ? listeners->Length() : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        PersistentCall* listener = listeners->Begin()[i];
        if (listener != nullptr && listener->IsValid())
            if (BaseInvokableCall* call = listener->CreateRuntimeCall(event))
                ScriptNotNull(calls)->AddPersistentCall(call);
        if (m_Calls != listeners)
            ScriptingRaiseInvalidOperation("Collection was modified; enumeration operation may not execute.");
    }
}
}  // namespace NuvexEngine::Events
