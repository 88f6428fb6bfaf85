#pragma once
// NuvexEngine.Events.InvokableCallList: the calls of one event. Persistent
// calls (built from the serialized listeners) and runtime calls (added by
// code) are kept apart; invocation walks a snapshot, the executing calls,
// made of the persistent calls followed by the runtime calls and rebuilt
// only when a change made it stale.
#include <cstdint>
#include "ScriptApi/Core/Events/BaseInvokableCall.h"

namespace NuvexEngine::Events
{
class InvokableCallList : public ScriptingObject
{
public:
    // A growable list of calls (the class library's list as the call list
    // uses it): elements from 0 to m_Size - 1 of m_Items.
    class CallArray : public ScriptingObject
    {
    public:
        ScriptingArrayOf<BaseInvokableCall*>* m_Items;
        int32_t m_Size;

        int32_t Count() const { return m_Size; }
        // Raises ArgumentOutOfRangeException outside 0 to Count() - 1.
        BaseInvokableCall* Get(int32_t index);
        void Add(BaseInvokableCall* call);
        void AddRange(CallArray* other);
        void Clear();
    };

    CallArray* m_PersistentCalls;
    CallArray* m_RuntimeCalls;
    CallArray* m_ExecutingCalls;
    bool m_NeedsUpdate;

    void Construct();
    int32_t get_Count() const { return m_PersistentCalls->m_Size + m_RuntimeCalls->m_Size; }

    void AddPersistentCall(BaseInvokableCall* call);
    void AddListener(BaseInvokableCall* call);
    // Removes every runtime call whose Matches answers true (all of them
    // are asked first); persistent calls stay.
    void RemoveListener(ScriptingObject* target, ScriptingMethodInfo* method);
    void Clear();
    void ClearPersistentCalls();
    // The executing calls, refreshed in place when stale: the list itself.
    CallArray* PrepareInvoke();
};
}  // namespace NuvexEngine::Events
