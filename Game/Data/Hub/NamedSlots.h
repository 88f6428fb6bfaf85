#pragma once
// The named slots of the title flow's choice, kept by the data hub and
// refilled by the named-slots reply.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// One named slot of the title flow's choice: id, name and slot number 1-5.
class NamedSlot : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Name;
    int32_t m_SlotNumber;

    static NamedSlot* New(int32_t id, ScriptingStringPtr name, int32_t slotNumber);
};

// The named slots of reply 7403: a header of three values and two lists
// (keys 0 and 1), each kept in slot-number order.
class NamedSlotStore : public ScriptingObject
{
public:
    static constexpr int32_t kListCount = 2;
    static constexpr int32_t kSlotsPerList = 5;

    int32_t m_HeaderA;
    int32_t m_HeaderB;
    int32_t m_HeaderC;
    ScriptingListOf<NamedSlot*>* m_List0;
    ScriptingListOf<NamedSlot*>* m_List1;

    void SetHeader(int32_t a, int32_t b, int32_t c);
    void ClearLists();
    // Lists 0 and 1 (made on first use); another key adds nothing.
    void Add(int32_t key, NamedSlot* slot);
    ScriptingListOf<NamedSlot*>* GetList(int32_t key);
    // Each list by slot number (stable).
    void SortLists();
};
}  // namespace Game
