#include "Game/Data/Hub/NamedSlots.h"
#include <algorithm>
#include <vector>
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
NamedSlot* NamedSlot::New(int32_t id, ScriptingStringPtr name, int32_t slotNumber)
{
    NamedSlot* slot = ScriptNew<NamedSlot>();
    slot->m_Id = id;
    slot->m_Name = name;
    slot->m_SlotNumber = slotNumber;
    return slot;
}

void NamedSlotStore::SetHeader(int32_t a, int32_t b, int32_t c)
{
    m_HeaderA = a;
    m_HeaderB = b;
    m_HeaderC = c;
}

void NamedSlotStore::ClearLists()
{
    for (ScriptingListOf<NamedSlot*>* list : {m_List0, m_List1})
        if (list != nullptr)
            ScriptListClear(list);
}

ScriptingListOf<NamedSlot*>* NamedSlotStore::GetList(int32_t key)
{
    if (key == 0)
        return m_List0;
    return key == 1 ? m_List1 : nullptr;
}

void NamedSlotStore::Add(int32_t key, NamedSlot* slot)
{
    if (key != 0 && key != 1)
        return;
    ScriptingListOf<NamedSlot*>*& list = key == 0 ? m_List0 : m_List1;
    if (list == nullptr)
        list = ScriptListNew<NamedSlot*>(kSlotsPerList);
    ScriptListAdd(list, slot);
}

void NamedSlotStore::SortLists()
{
    for (ScriptingListOf<NamedSlot*>* list : {m_List0, m_List1})
    {
        if (list == nullptr)
            continue;
        std::vector<NamedSlot*> slots;
        for (int32_t i = 0; i < ScriptListCount(list); ++i)
            slots.push_back(ScriptListGet(list, i));
        std::stable_sort(slots.begin(), slots.end(), [](NamedSlot* a, NamedSlot* b) { return a->m_SlotNumber < b->m_SlotNumber; });
        ScriptListClear(list);
        for (NamedSlot* slot : slots)
            ScriptListAdd(list, slot);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::NamedSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NamedSlot");
NUVEX_SCRIPT_FIELD(Game::NamedSlot, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NamedSlot, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NamedSlot, m_SlotNumber, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::NamedSlotStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NamedSlotStore");
NUVEX_SCRIPT_FIELD(Game::NamedSlotStore, m_HeaderA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NamedSlotStore, m_HeaderB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NamedSlotStore, m_HeaderC, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NamedSlotStore, m_List0, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NamedSlotStore, m_List1, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NamedSlotStore, SetHeader);
NUVEX_SCRIPT_METHOD(Game::NamedSlotStore, ClearLists);
NUVEX_SCRIPT_METHOD(Game::NamedSlotStore, Add);
NUVEX_SCRIPT_METHOD(Game::NamedSlotStore, GetList);
NUVEX_SCRIPT_METHOD(Game::NamedSlotStore, SortLists);
NUVEX_SCRIPT_LIST(Game::NamedSlot*);
