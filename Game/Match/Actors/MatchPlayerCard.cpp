#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchGearEntry::Construct(int32_t slot, int32_t itemId)
{
    ScriptingObject::Construct();
    m_Slot = slot;
    m_ItemId = itemId;
}

void MatchPlayerCard::Construct()
{
    ScriptingObject::Construct();
    m_InstanceId = 0;
    m_PlayerId = 0;
    m_Value = 0;
    m_ByteValues = ScriptNewArray<int32_t>(kByteValueCount);
    m_Growth = ScriptNewArray<int32_t>(kGrowthCount);
    m_Gear = ScriptNewArray<int32_t>(kGearSlots);
    m_ValueSet3 = nullptr;
    m_ValueSet4 = nullptr;
    m_ClassValue = 0;
    SetByteValue(1, -1);
    for (int32_t n = 5; n <= kByteValueCount; ++n)
        SetByteValue(n, -1);
}

int32_t MatchPlayerCard::GetByteValue(int32_t n)
{
    return n >= 1 && n <= kByteValueCount ? m_ByteValues->Begin()[n - 1] : 0;
}

void MatchPlayerCard::SetByteValue(int32_t n, int32_t value)
{
    if (n >= 1 && n <= kByteValueCount)
        m_ByteValues->Begin()[n - 1] = value;
}

void MatchPlayerCard::SetGrowthValue(int32_t index, int32_t value)
{
    if (index >= 0 && index < kGrowthCount)
        m_Growth->Begin()[index] = value;
}

int32_t MatchPlayerCard::GetGrowthValue(int32_t index)
{
    return index >= 0 && index < kGrowthCount ? m_Growth->Begin()[index] : 0;
}

void MatchPlayerCard::ApplyGear(ScriptingListOf<MatchGearEntry*>* gear)
{
    const int32_t count = gear != nullptr ? ScriptListCount(gear) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        MatchGearEntry* entry = ScriptListGet(gear, i);
        if (entry != nullptr && entry->m_Slot >= 0 && entry->m_Slot < kGearSlots)
            m_Gear->Begin()[entry->m_Slot] = entry->m_ItemId;
    }
}

int32_t MatchPlayerCard::GetGearItem(int32_t slot)
{
    return slot >= 0 && slot < kGearSlots ? m_Gear->Begin()[slot] : 0;
}

void MatchPlayerCard::SetValueSet(int32_t set, const int32_t* values, int32_t count, int32_t classValue)
{
    if (set != 3 && set != 4)
        return;
    ScriptingArrayOf<int32_t>* target = ScriptNewArray<int32_t>(kGrowthCount);
    for (int32_t i = 0; i < kGrowthCount; ++i)
        target->Begin()[i] = values != nullptr && i < count ? values[i] : 0;
    (set == 3 ? m_ValueSet3 : m_ValueSet4) = target;
    m_ClassValue = classValue;
}

int32_t MatchPlayerCard::GetSetValue(int32_t set, int32_t index)
{
    ScriptingArrayOf<int32_t>* values = set == 3 ? m_ValueSet3 : (set == 4 ? m_ValueSet4 : nullptr);
    return values != nullptr && index >= 0 && index < kGrowthCount ? values->Begin()[index] : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchGearEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchGearEntry");
NUVEX_SCRIPT_FIELD(Game::MatchGearEntry, m_Slot);
NUVEX_SCRIPT_FIELD(Game::MatchGearEntry, m_ItemId);
NUVEX_SCRIPT_LIST(Game::MatchGearEntry*);
NUVEX_SCRIPT_CLASS(Game::MatchPlayerCard, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchPlayerCard");
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_Value);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_ByteValues);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_Growth);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_Gear);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_ValueSet3);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_ValueSet4);
NUVEX_SCRIPT_FIELD(Game::MatchPlayerCard, m_ClassValue);
NUVEX_SCRIPT_LIST(Game::MatchPlayerCard*);
