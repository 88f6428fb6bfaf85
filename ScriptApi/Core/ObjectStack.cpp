#include "ScriptApi/Core/ObjectStack.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace NuvexEngine
{
void ObjectStack::Push(ScriptingObjectPtr item)
{
    const int32_t capacity = m_Items != nullptr ? m_Items->Length() : 0;
    if (m_Count == capacity)
    {
        ScriptingArrayOf<ScriptingObject*>* grown = ScriptNewArray<ScriptingObject*>(capacity == 0 ? 10 : ScriptCheckedMul(capacity, 2));
        for (int32_t i = 0; i < m_Count; ++i)
            (*grown)[i] = (*m_Items)[i];
        m_Items = grown;
    }
    (*m_Items)[m_Count++] = item;
}

ScriptingObjectPtr ObjectStack::Pop()
{
    if (m_Count == 0)
        ScriptingRaiseInvalidOperation(kEmptyMessage);
    ScriptingObjectPtr item = (*m_Items)[--m_Count];
    (*m_Items)[m_Count] = nullptr;  // let the collector have it
    return item;
}

ScriptingObjectPtr ObjectStack::Peek()
{
    if (m_Count == 0)
        ScriptingRaiseInvalidOperation(kEmptyMessage);
    return (*m_Items)[m_Count - 1];
}

bool ObjectStack::Contains(ScriptingObjectPtr item)
{
    for (int32_t i = 0; i < m_Count; ++i)
        if (ScriptObjectEquals((*m_Items)[i], item))
            return true;
    return false;
}

void ObjectStack::Clear()
{
    for (int32_t i = 0; i < m_Count; ++i)
        (*m_Items)[i] = nullptr;
    m_Count = 0;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::ObjectStack, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ObjectStack");
NUVEX_SCRIPT_FIELD(NuvexEngine::ObjectStack, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::ObjectStack, m_Count, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::ObjectStack, get_Count);
NUVEX_SCRIPT_METHOD(NuvexEngine::ObjectStack, Push);
NUVEX_SCRIPT_METHOD(NuvexEngine::ObjectStack, Pop);
NUVEX_SCRIPT_METHOD(NuvexEngine::ObjectStack, Peek);
NUVEX_SCRIPT_METHOD(NuvexEngine::ObjectStack, Contains);
NUVEX_SCRIPT_METHOD(NuvexEngine::ObjectStack, Clear);
