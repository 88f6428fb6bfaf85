#include "ScriptApi/Core/Events/InvokableCallList.h"
#include <vector>
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(NuvexEngine::Events::InvokableCallList, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine.Events", "InvokableCallList");
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::Events::InvokableCallList::CallArray, ScriptingObject, NuvexEngine::Events::InvokableCallList, "CallArray");
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::InvokableCallList::CallArray, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::InvokableCallList::CallArray, m_Size, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::InvokableCallList, m_PersistentCalls, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::InvokableCallList, m_RuntimeCalls, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::InvokableCallList, m_ExecutingCalls, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Events::InvokableCallList, m_NeedsUpdate, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, get_Count);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, AddPersistentCall);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, AddListener);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, RemoveListener);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, Clear);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, ClearPersistentCalls);
NUVEX_SCRIPT_METHOD(NuvexEngine::Events::InvokableCallList, PrepareInvoke);

namespace NuvexEngine::Events
{
BaseInvokableCall* InvokableCallList::CallArray::Get(int32_t index)
{
    if (index < 0 || index >= m_Size)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException",
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return m_Items->Begin()[index];
}

void InvokableCallList::CallArray::Add(BaseInvokableCall* call)
{
    int32_t capacity = m_Items != nullptr ? m_Items->Length() : 0;
    if (m_Size == capacity)
    {
        ScriptingArrayOf<BaseInvokableCall*>* grown = ScriptNewArray<BaseInvokableCall*>(capacity == 0 ? 4 : ScriptCheckedMul(capacity, 2));
        for (int32_t i = 0; i < m_Size; ++i)
            grown->Begin()[i] = m_Items->Begin()[i];
        m_Items = grown;
    }
    m_Items->Begin()[m_Size++] = call;
}

void InvokableCallList::CallArray::AddRange(CallArray* other)
{
    int32_t count = other->m_Size;  // fixed first: adding a list to itself
    for (int32_t i = 0; i < count; ++i)
        Add(other->m_Items->Begin()[i]);
}

void InvokableCallList::CallArray::Clear()
{
    for (int32_t i = 0; i < m_Size; ++i)
        m_Items->Begin()[i] = nullptr;  // no stale references for the collector
    m_Size = 0;
}

void InvokableCallList::Construct()
{
    ScriptingObject::Construct();
    m_PersistentCalls = ScriptNew<CallArray>();
    m_RuntimeCalls = ScriptNew<CallArray>();
    m_ExecutingCalls = ScriptNew<CallArray>();
    m_NeedsUpdate = true;
}

void InvokableCallList::AddPersistentCall(BaseInvokableCall* call)
{
    m_PersistentCalls->Add(call);
    m_NeedsUpdate = true;
}

void InvokableCallList::AddListener(BaseInvokableCall* call)
{
    m_RuntimeCalls->Add(call);
    m_NeedsUpdate = true;
}

void InvokableCallList::RemoveListener(ScriptingObject* target, ScriptingMethodInfo* method)
{
    // Every call is asked before anything is removed: a call that raises
    // leaves the list as it was.
    std::vector<bool> matched(static_cast<size_t>(m_RuntimeCalls->m_Size));
    for (int32_t i = 0; i < m_RuntimeCalls->m_Size; ++i)
        matched[static_cast<size_t>(i)] = m_RuntimeCalls->Get(i)->Matches(target, method);
    int32_t kept = 0;
    for (int32_t i = 0; i < m_RuntimeCalls->m_Size; ++i)
        if (!matched[static_cast<size_t>(i)])
            m_RuntimeCalls->m_Items->Begin()[kept++] = m_RuntimeCalls->m_Items->Begin()[i];
    for (int32_t i = kept; i < m_RuntimeCalls->m_Size; ++i)
        m_RuntimeCalls->m_Items->Begin()[i] = nullptr;
    m_RuntimeCalls->m_Size = kept;
    m_NeedsUpdate = true;
}

void InvokableCallList::Clear()
{
    m_RuntimeCalls->Clear();
    m_NeedsUpdate = true;
}

void InvokableCallList::ClearPersistentCalls()
{
    m_PersistentCalls->Clear();
    m_NeedsUpdate = true;
}

InvokableCallList::CallArray* InvokableCallList::PrepareInvoke()
{
    if (m_NeedsUpdate)
    {
        m_ExecutingCalls->Clear();
        m_ExecutingCalls->AddRange(m_PersistentCalls);
        m_ExecutingCalls->AddRange(m_RuntimeCalls);
        m_NeedsUpdate = false;
    }
    return m_ExecutingCalls;
}
}  // namespace NuvexEngine::Events
