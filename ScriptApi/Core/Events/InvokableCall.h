#pragma once
// NuvexEngine.Events.InvokableCall (no argument) and InvokableCall<T0..T3>:
// an event entry that wraps a callback; CachedInvokableCall<T0>: the entry
// of a persistent listener whose argument was fixed when the data was made.
//
// Every form is one template over its argument types. Reference-type
// arguments share the instantiation over ScriptingObject* (registered over
// System.__Canon); its argument checks use the type argument its class
// records (a class closed over a reference type at run time) and pass any
// object otherwise.
#include <type_traits>
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/DelegateCreation.h"
#include "ScriptApi/Core/Events/BaseInvokableCall.h"
#include "ScriptApi/Core/Events/NuvexAction.h"
#include "ScriptApi/Core/Object.h"

namespace NuvexEngine::Events
{
// Keys of the generic definitions ("InvokableCall`1" ...): kind 0 actions,
// 1 calls, 2 cached calls, 3 events; never instantiated.
template<int Kind, int Arity>
class EventsGenericDefinition : public ScriptingObject
{
};

// Bit i set when argument i is a reference type (shared instantiation).
template<class... T>
constexpr unsigned EventsReferenceMask()
{
    unsigned mask = 0;
    unsigned bit = 1;
    ((mask |= std::is_same_v<T, ScriptingObject*> ? bit : 0u, bit <<= 1), ...);
    return mask;
}

// The class an argument of type T must be an instance of (index: its
// position among the type arguments).
template<class T>
ScriptingClassPtr EventsArgumentClass(const ScriptingObject* self, int index)
{
    if constexpr (std::is_same_v<T, ScriptingObject*>)
    {
        ScriptingTypePtr type = ScriptingClassGetGenericArgument(self->GetScriptingClass(), index);
        ScriptingClassPtr klass = type != nullptr ? ScriptingClassFromType(type) : nullptr;
        return klass == nullptr || klass == ScriptingCanonClass() ? ScriptingClassOf<ScriptingObject>() : klass;
    }
    else
        return ScriptingClassOf<T>();
}

// Element to argument: a reference by a checked cast, a value by unboxing
// (a null element raises NullReferenceException).
template<class T>
T EventsArgumentFrom(ScriptingObject* element, ScriptingClassPtr klass)
{
    if constexpr (std::is_pointer_v<T>)
        return static_cast<T>(ScriptingCastChecked(element, klass));
    else
    {
        if (element == nullptr)
            ScriptingRaiseEmptyNullReferenceException();
        return *static_cast<T*>(ScriptingObjectUnbox(element));
    }
}

template<class T>
ScriptingObject* EventsBox(const T& value)
{
    if constexpr (std::is_pointer_v<T>)
        return value;
    else
        return ScriptBox(value);
}

// `value` as the delegate class C: null and instances of C pass; anything
// else raises InvalidCastException "Unable to cast object of type 'X' to
// type 'Y'.".
ScriptingDelegate* EventsCastDelegate(ScriptingDelegate* value, ScriptingClassPtr target);

// A new object of T (no constructor run); the caller runs one.
template<class T>
T* EventsNew()
{
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<T>());
    if (object == nullptr)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    return static_cast<T*>(object);
}

template<class... T>
class InvokableCall : public BaseInvokableCall
{
public:
    typedef NuvexAction<T...> Action;
    static constexpr int kArity = sizeof...(T);
    static constexpr unsigned kGenericMask = EventsReferenceMask<T...>();
    typedef void (InvokableCall::*TypedInvokeMember)(T...);
    typedef void (InvokableCall::*TargetConstructMember)(ScriptingObject*, ScriptingMethodInfo*);
    typedef void (InvokableCall::*ActionConstructMember)(Action*);
    typedef void (InvokableCall::*ArrayInvokeMember)(ScriptingObjectArray*);

    // The listener; null while empty.
    Action* m_Listener;

    void Construct() { BaseInvokableCall::Construct(); }
    // A callback bound to target and method (raises ArgumentException when
    // the method does not fit the callback type).
    void Construct(ScriptingObject* target, ScriptingMethodInfo* method)
    {
        BaseInvokableCall::Construct(target, method);
        ScriptingDelegate* created = NuvexEngineInternal::DelegateCreation::CreateDelegate(method, ScriptingClassOf<Action>(), target);
        AddToListener(static_cast<Action*>(EventsCastDelegate(created, ScriptingClassOf<Action>())));
    }
    void Construct(Action* action)
    {
        BaseInvokableCall::Construct();
        AddToListener(action);
    }

    // The listener field's add and remove: compare-and-exchange loops, so
    // concurrent changes of one call lose nothing.
    void AddToListener(Action* value) { UpdateListener(value, true); }
    void RemoveFromListener(Action* value) { UpdateListener(value, false); }

    void Invoke(ScriptingObjectArray* arguments) override
    {
        if constexpr (kArity == 0)
        {
            (void)arguments;
            Invoke();
        }
        else
        {
            if (arguments == nullptr)
                ScriptingRaiseEmptyNullReferenceException();
            if (arguments->Length() != kArity)
                ScriptingRaiseArgumentException("Wrong number of event arguments: %d expected", kArity);
            InvokeChecked(arguments, std::index_sequence_for<T...>{});
        }
    }

    // Calls the listener unless its target is a destroyed engine object.
    virtual void Invoke(T... arguments)
    {
        if (ShouldInvoke(m_Listener))
            m_Listener->Invoke(arguments...);
    }

    bool Matches(ScriptingObject* target, ScriptingMethodInfo* method) override
    {
        ScriptNotNull(m_Listener);
        return m_Listener->GetTarget() == target && method != nullptr && m_Listener->GetMethod() == method->m_Method;
    }

    const void* GetTypedInvokeKey() const override { return &s_TypedInvokeKey; }
    static const void* TypedInvokeKey() { return &s_TypedInvokeKey; }

private:
    static inline const char s_TypedInvokeKey = 0;

    void UpdateListener(Action* value, bool add)
    {
        Action* read = m_Listener;
        for (;;)
        {
            ScriptingDelegate* changed = add ? ScriptingDelegateCombine(read, value) : ScriptingDelegateRemove(read, value);
            Action* next = static_cast<Action*>(EventsCastDelegate(changed, ScriptingClassOf<Action>()));
            Action* found = ScriptInterlockedCompareExchange(&m_Listener, next, read);
            if (found == read)
                return;
            read = found;
        }
    }

    template<size_t... I>
    void InvokeChecked(ScriptingObjectArray* arguments, std::index_sequence<I...>)
    {
        ScriptingObject** elements = arguments->Begin();
        const ScriptingClassPtr classes[] = {EventsArgumentClass<T>(this, static_cast<int>(I))...};
        (CheckArgumentType(elements[I], classes[I]), ...);
        if (!ShouldInvoke(m_Listener))
            return;
        m_Listener->Invoke(EventsArgumentFrom<T>(elements[I], classes[I])...);
    }
};

template<class T0>
class CachedInvokableCall : public InvokableCall<T0>
{
public:
    static constexpr unsigned kGenericMask = EventsReferenceMask<T0>();
    typedef void (CachedInvokableCall::*ConstructMember)(NuvexEngine::Object*, ScriptingMethodInfo*, T0);
    typedef void (CachedInvokableCall::*TypedInvokeMember)(T0);
    typedef void (CachedInvokableCall::*ArrayInvokeMember)(ScriptingObjectArray*);

    // The stored argument, passed whatever the event passes.
    T0 m_Arg1;

    void Construct() { InvokableCall<T0>::Construct(); }
    void Construct(NuvexEngine::Object* target, ScriptingMethodInfo* method, T0 argument)
    {
        InvokableCall<T0>::Construct(static_cast<ScriptingObject*>(target), method);
        m_Arg1 = argument;
    }

    void Invoke(ScriptingObjectArray*) override { InvokableCall<T0>::Invoke(m_Arg1); }
    void Invoke(T0) override { InvokableCall<T0>::Invoke(m_Arg1); }
};
}  // namespace NuvexEngine::Events
