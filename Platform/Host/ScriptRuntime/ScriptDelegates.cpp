// Multicast delegates: creation with the signature check, combination,
// removal, the invocation list, and the interlocked exchange on reference
// fields that event fields are built on.
//
// A delegate of one entry carries its target, method and invoker. A
// delegate of several keeps them in an array of single-entry delegates and
// carries the last entry's target, method and invoker itself, so that
// Target and Method read back the last entry, as the class library does.
#include "Runtime/Scripting/ScriptDelegate.h"
#include <atomic>
#include <cstring>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingMethod* DelegateInvokeMethodOf(ScriptingClass* delegateClass)
{
    for (ScriptingClass* c = delegateClass; c != nullptr; c = c->parent)
        for (ScriptingMethod* m : c->methods)
            if (strcmp(m->name, "Invoke") == 0 && !(m->attributes & kScriptingMethodStatic))
                return m;
    return nullptr;
}

// A method parameter accepts what the delegate passes: the same type, or
// for references a base class (a shared instantiation's __Canon stands for
// any reference type).
bool DelegateParameterFits(ScriptingType* delegateParam, ScriptingType* methodParam)
{
    if (delegateParam == methodParam)
        return true;
    if (delegateParam == nullptr || methodParam == nullptr || delegateParam->byRef || methodParam->byRef)
        return false;
    if (ScriptingClassIsValueType(delegateParam->klass) || ScriptingClassIsValueType(methodParam->klass))
        return false;
    if (delegateParam->klass == ScriptingCanonClass())
        return true;
    return ScriptingClassIsSubclassOf(delegateParam->klass, methodParam->klass);
}

bool DelegateMethodFits(ScriptingClass* delegateClass, ScriptingMethod* method)
{
    ScriptingMethod* invoke = DelegateInvokeMethodOf(delegateClass);
    if (invoke == nullptr || invoke->paramCount != method->paramCount)
        return false;
    if (method->returnType != invoke->returnType)
        return false;
    for (int i = 0; i < method->paramCount; ++i)
        if (!DelegateParameterFits(invoke->paramTypes[i], method->paramTypes[i]))
            return false;
    return true;
}

ScriptingDelegate* DelegateNewOfClass(ScriptingClass* klass)
{
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    if (object == nullptr)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    return static_cast<ScriptingDelegate*>(object);
}

void DelegateCopyEntry(ScriptingDelegate* to, const ScriptingDelegate* from)
{
    to->m_Target = from->m_Target;
    to->m_Method = from->m_Method;
    to->m_Invoker = from->m_Invoker;
}

bool DelegateEntriesEqual(const ScriptingDelegate* a, const ScriptingDelegate* b)
{
    return a->m_Target == b->m_Target && a->m_Method == b->m_Method;
}

// A delegate of the class over entries [begin, end) of `entries`; null when
// empty, the entry itself when one.
ScriptingDelegate* DelegateFromEntries(ScriptingClass* klass, ScriptingDelegate** entries, int32_t count)
{
    if (count == 0)
        return nullptr;
    if (count == 1)
        return entries[0];
    ScriptingArrayOf<ScriptingDelegate*>* list = ScriptNewArray<ScriptingDelegate*>(count);
    for (int32_t i = 0; i < count; ++i)
        list->Begin()[i] = entries[i];
    ScriptingDelegate* result = DelegateNewOfClass(klass);
    result->m_Entries = list;
    result->m_EntryCount = count;
    DelegateCopyEntry(result, entries[count - 1]);
    return result;
}
}  // namespace

ScriptingMethodInfo* ScriptingDelegate::GetMethodInfo() const
{
    return ScriptingMethodGetInfoObject(m_Method);
}

int32_t ScriptingDelegate::GetEntryCount() const
{
    return m_Entries == nullptr ? 1 : m_EntryCount;
}

ScriptingDelegate* ScriptingDelegate::GetEntry(int32_t index)
{
    if (index < 0 || index >= GetEntryCount())
        ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("Index was outside the bounds of the array."));
    return m_Entries == nullptr ? this : m_Entries->Begin()[index];
}

ScriptingArrayOf<ScriptingDelegate*>* ScriptingDelegate::GetInvocationList()
{
    int32_t count = GetEntryCount();
    ScriptingArrayOf<ScriptingDelegate*>* list = ScriptNewArray<ScriptingDelegate*>(count);
    for (int32_t i = 0; i < count; ++i)
        list->Begin()[i] = GetEntry(i);
    return list;
}

ScriptingDelegate* ScriptingDelegateCreate(ScriptingClassPtr delegateClass, ScriptingObjectPtr target, ScriptingMethodPtr method)
{
    if (delegateClass == nullptr)
        ScriptingRaiseArgumentNullException("type");
    if (method == nullptr)
        ScriptingRaiseArgumentNullException("method");
    ScriptRuntime::EnsureLinked();
    if (!ScriptingClassHasParent(delegateClass, ScriptingClassOf<ScriptingDelegate>()) || delegateClass == ScriptingClassOf<ScriptingDelegate>())
        ScriptingRaiseArgumentException("Type must derive from Delegate.");
    bool isStatic = (method->attributes & kScriptingMethodStatic) != 0;
    bool targetFits = isStatic ? target == nullptr
                               : target != nullptr && (method->klass->kind != kScriptingKindClass || ScriptingClassHasParent(target->GetScriptingClass(), method->klass));
    if (!targetFits || !DelegateMethodFits(delegateClass, method))
        ScriptingRaiseArgumentException("Cannot bind to the target method because its signature is not compatible with that of the delegate type.");
    ScriptingDelegate* d = DelegateNewOfClass(delegateClass);
    d->m_Target = target;
    d->m_Method = method;
    d->m_Invoker = method->invoker;  // virtual C++ members dispatch to the target's override
    d->m_Entries = nullptr;
    d->m_EntryCount = 1;
    return d;
}

ScriptingDelegate* ScriptingDelegateCombine(ScriptingDelegate* a, ScriptingDelegate* b)
{
    if (a == nullptr)
        return b;
    if (b == nullptr)
        return a;
    if (a->GetScriptingClass() != b->GetScriptingClass())
        ScriptingRaiseArgumentException("Delegates must be of the same type.");
    int32_t countA = a->GetEntryCount();
    int32_t countB = b->GetEntryCount();
    ScriptingArrayOf<ScriptingDelegate*>* list = ScriptNewArray<ScriptingDelegate*>(ScriptCheckedAdd(countA, countB));
    for (int32_t i = 0; i < countA; ++i)
        list->Begin()[i] = a->GetEntry(i);
    for (int32_t i = 0; i < countB; ++i)
        list->Begin()[countA + i] = b->GetEntry(i);
    ScriptingDelegate* result = DelegateNewOfClass(a->GetScriptingClass());
    result->m_Entries = list;
    result->m_EntryCount = countA + countB;
    DelegateCopyEntry(result, b->GetEntry(countB - 1));
    return result;
}

ScriptingDelegate* ScriptingDelegateRemove(ScriptingDelegate* source, ScriptingDelegate* value)
{
    if (source == nullptr)
        return nullptr;
    if (value == nullptr)
        return source;
    if (source->GetScriptingClass() != value->GetScriptingClass())
        return source;  // nothing of another class can occur in it
    int32_t n = source->GetEntryCount();
    int32_t m = value->GetEntryCount();
    for (int32_t start = n - m; start >= 0; --start)
    {
        bool match = true;
        for (int32_t j = 0; j < m && match; ++j)
            match = DelegateEntriesEqual(source->GetEntry(start + j), value->GetEntry(j));
        if (!match)
            continue;
        if (n - m <= 1)
            return n == m ? nullptr : source->GetEntry(start == 0 ? m : 0);
        ScriptingArrayOf<ScriptingDelegate*>* rest = ScriptNewArray<ScriptingDelegate*>(n - m);
        int32_t k = 0;
        for (int32_t i = 0; i < n; ++i)
            if (i < start || i >= start + m)
                rest->Begin()[k++] = source->GetEntry(i);
        return DelegateFromEntries(source->GetScriptingClass(), rest->Begin(), n - m);
    }
    return source;
}

ScriptingObjectPtr ScriptingInterlockedCompareExchange(ScriptingObjectPtr* location, ScriptingObjectPtr value, ScriptingObjectPtr comparand)
{
    if (location == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    std::atomic_ref<ScriptingObjectPtr> field(*location);
    field.compare_exchange_strong(comparand, value, std::memory_order_seq_cst);
    return comparand;  // the value found: comparand itself on success
}
