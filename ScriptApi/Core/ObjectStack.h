#pragma once
// ObjectStack: a last-in, first-out stack of object references, as the
// class library's plain object stack; the immediate-mode GUI keeps its
// layout groups in one. Not locked.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class ObjectStack : public ScriptingObject
{
public:
    ScriptingArrayOf<ScriptingObject*>* m_Items;
    int32_t m_Count;

    int32_t get_Count() const { return m_Count; }
    void Push(ScriptingObjectPtr item);
    // The top item, removed; InvalidOperationException when empty.
    ScriptingObjectPtr Pop();
    // The top item, kept; InvalidOperationException when empty.
    ScriptingObjectPtr Peek();
    bool Contains(ScriptingObjectPtr item);
    void Clear();

    static constexpr const char* kEmptyMessage = "Stack empty.";
};
}  // namespace NuvexEngine
