#include "Game/Data/PitchUsage.h"
#include "Game/Data/AbilitySet.h"

namespace Game
{
void PitchUsage::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<PitchUsageEntry*>(0);
}

PitchUsage* PitchUsage::CreateForSlots(ScriptingArrayOf<AbilitySlot*>* slots)
{
    PitchUsage* usage = ScriptNew<PitchUsage>();
    const int32_t length = slots != nullptr ? slots->Length() : 0;
    for (int32_t i = 0; i < kSlotCount && i < length; ++i)
    {
        AbilitySlot* slot = (*slots)[i];
        if (slot != nullptr && slot->get_Id() > 0)
            usage->AddSlot(i, slot->get_Id());
    }
    return usage;
}

PitchUsageEntry* PitchUsage::Find(int32_t slotIndex)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (PitchUsageEntry* entry = m_Entries->m_Items->Begin()[i]; entry->m_SlotIndex == slotIndex)
            return entry;
    return nullptr;
}

void PitchUsage::AddSlot(int32_t slotIndex, int32_t kind)
{
    if (Find(slotIndex) != nullptr)
        return;
    PitchUsageEntry* entry = ScriptNew<PitchUsageEntry>();
    entry->m_SlotIndex = slotIndex;
    entry->m_Kind = kind;
    entry->m_Count = 0;
    ScriptListAdd(m_Entries, entry);
}

void PitchUsage::Increment(int32_t slotIndex)
{
    if (PitchUsageEntry* entry = Find(slotIndex))
        entry->m_Count = static_cast<int32_t>(static_cast<uint32_t>(entry->m_Count) + 1u);
}

int32_t PitchUsage::GetCount(int32_t slotIndex)
{
    PitchUsageEntry* entry = Find(slotIndex);
    return entry != nullptr ? entry->m_Count : 0;
}

int32_t PitchUsage::GetTotal()
{
    uint32_t total = 0;
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        total += static_cast<uint32_t>(m_Entries->m_Items->Begin()[i]->m_Count);
    return static_cast<int32_t>(total);
}

float PitchUsage::GetPercent(int32_t slotIndex)
{
    const int32_t count = GetCount(slotIndex);
    if (count == 0)
        return 0.0f;
    return static_cast<float>(count) / static_cast<float>(GetTotal()) * 100.0f;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchUsageEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchUsageEntry");
NUVEX_SCRIPT_FIELD(Game::PitchUsageEntry, m_SlotIndex);
NUVEX_SCRIPT_FIELD(Game::PitchUsageEntry, m_Kind);
NUVEX_SCRIPT_FIELD(Game::PitchUsageEntry, m_Count);
NUVEX_SCRIPT_LIST(Game::PitchUsageEntry*);

NUVEX_SCRIPT_CLASS(Game::PitchUsage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchUsage");
NUVEX_SCRIPT_FIELD(Game::PitchUsage, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, CreateForSlots);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, AddSlot);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, Increment);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, GetCount);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, GetTotal);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, GetPercent);
NUVEX_SCRIPT_METHOD(Game::PitchUsage, get_Entries);
