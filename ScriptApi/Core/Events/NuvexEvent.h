#pragma once
// NuvexEngine.Events.NuvexEvent (no argument) and NuvexEvent<T0..T3>: the
// events scripts declare as fields, add listeners to and invoke. One
// template over the argument types; NuvexEvent<> is the argument-less event.
//
// Invoke walks the executing calls (persistent first, then runtime; see
// NuvexEventBase.h). A call of the event's own typed kind (its
// InvokableCall, a CachedInvokableCall included) is called through its
// typed invoke and allocates nothing; an argument-less InvokableCall is
// called without arguments; any other call gets the event's one reusable
// argument array, filled anew (value types boxed) for each such call.
#include <type_traits>
#include <utility>
#include "ScriptApi/Core/Events/InvokableCall.h"
#include "ScriptApi/Core/Events/NuvexEventBase.h"

namespace NuvexEngine::Events
{
// The type a parameter of T has in a listener method: T's own type, or for
// the shared reference instantiation the type argument the event's class
// (or the nearest base with type arguments) records; System.Object when
// none is recorded.
template<class T>
ScriptingTypePtr EventsParameterType(const ScriptingObject* self, int index)
{
    if constexpr (std::is_same_v<T, ScriptingObject*>)
    {
        for (ScriptingClassPtr k = self->GetScriptingClass(); k != nullptr; k = ScriptingClassGetParent(k))
            if (ScriptingClassGetGenericArgumentCount(k) > index)
            {
                ScriptingTypePtr type = ScriptingClassGetGenericArgument(k, index);
                if (ScriptingClassFromType(type) != ScriptingCanonClass())
                    return type;
                break;
            }
        return ScriptingClassGetType(ScriptingClassOf<ScriptingObject>());
    }
    else
        return ScriptingTypeOf<T>::Resolve();
}

template<class... T>
class NuvexEvent : public NuvexEventBase
{
public:
    typedef NuvexAction<T...> Action;
    typedef InvokableCall<T...> Call;
    static constexpr int kArity = sizeof...(T);
    static constexpr unsigned kGenericMask = EventsReferenceMask<T...>();
    typedef void (NuvexEvent::*ActionMember)(Action*);
    typedef void (NuvexEvent::*InvokeMember)(T...);

    // The reusable argument array: null until an invocation first needs it.
    ScriptingObjectArray* m_InvokeArray;

    void Construct()
    {
        m_InvokeArray = nullptr;
        NuvexEventBase::Construct();
    }

    void AddListener(Action* call) { AddCall(CreateActionCall(call)); }
    using NuvexEventBase::RemoveListener;
    // Removes every runtime call of the callback's target and method; a null
    // callback raises NullReferenceException.
    void RemoveListener(Action* call)
    {
        ScriptNotNull(call);
        NuvexEventBase::RemoveListener(call->GetTarget(), call->GetMethodInfo());
    }

    ScriptingMethodInfo* FindEventMethod(ScriptingStringPtr name, ScriptingObject* target) override
    {
        return FindWithParameterTypes(name, target, std::index_sequence_for<T...>{});
    }
    BaseInvokableCall* CreateEventCall(ScriptingObject* target, ScriptingMethodInfo* method) override
    {
        Call* call = EventsNew<Call>();
        call->Construct(target, method);
        return call;
    }
    static Call* CreateActionCall(Action* action)
    {
        Call* call = EventsNew<Call>();
        call->Construct(action);
        return call;
    }

    void Invoke(T... arguments)
    {
        InvokableCallList::CallArray* calls = PrepareInvoke();
        // The count is read again before each step: a re-entrant invocation
        // refills this same list.
        for (int32_t i = 0; i < calls->m_Size; ++i)
        {
            BaseInvokableCall* call = ScriptNotNull(calls->m_Items->Begin()[i]);
            const void* key = call->GetTypedInvokeKey();
            if (key == Call::TypedInvokeKey())
                static_cast<Call*>(call)->Invoke(arguments...);
            else if (key == InvokableCall<>::TypedInvokeKey())
                static_cast<InvokableCall<>*>(call)->Invoke();
            else
            {
                if (m_InvokeArray == nullptr)
                    m_InvokeArray = ScriptNewArray<ScriptingObject*>(kArity);
                FillArguments(std::index_sequence_for<T...>{}, arguments...);
                call->Invoke(m_InvokeArray);
            }
        }
    }

private:
    template<size_t... I>
    ScriptingMethodInfo* FindWithParameterTypes(ScriptingStringPtr name, ScriptingObject* target, std::index_sequence<I...>)
    {
        const ScriptingTypePtr types[kArity + 1] = {EventsParameterType<T>(this, static_cast<int>(I))..., nullptr};
        return FindListenerMethod(target, name, types, kArity);
    }
    template<size_t... I>
    void FillArguments(std::index_sequence<I...>, T... arguments)
    {
        ((m_InvokeArray->Begin()[I] = EventsBox(arguments)), ...);
    }
};
}  // namespace NuvexEngine::Events
