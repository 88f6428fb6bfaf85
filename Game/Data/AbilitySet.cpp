#include "Game/Data/AbilitySet.h"
#include <cmath>
#include "Game/Data/PlayerTables.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace
{
// The script code's unchecked 32-bit addition.
int32_t AbilitySetWrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

namespace Game
{
void AbilitySlot::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(2);
}

int32_t AbilitySlot::GetAverage()
{
    if (!get_IsActive())
        return 0;
    const int32_t sum = AbilitySetWrappingAdd((*m_Values)[0], (*m_Values)[1]);
    return sum > 0 ? sum / 2 : sum;
}

void AbilitySlot::ResetValues()
{
    (*m_Values)[0] = 0;
    (*m_Values)[1] = 0;
}

AbilitySlot* AbilitySlot::Clone()
{
    AbilitySlot* copy = ScriptNew<AbilitySlot>();
    copy->m_Id = m_Id;
    (*copy->m_Values)[0] = (*m_Values)[0];
    (*copy->m_Values)[1] = (*m_Values)[1];
    return copy;
}

void AbilitySet::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(kValueCount);
    m_Groups = ScriptNewArray<int32_t>(kGroupCount);
    m_Slots = ScriptNewArray<AbilitySlot*>(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i)
        (*m_Slots)[i] = ScriptNew<AbilitySlot>();
}

AbilitySet* AbilitySet::Create()
{
    return ScriptNew<AbilitySet>();
}

AbilitySet* AbilitySet::CreateWithSlotIds(ScriptingArrayOf<int32_t>* ids)
{
    if (ids == nullptr || ids->Length() != kSlotCount)
        return nullptr;
    AbilitySet* set = Create();
    for (int32_t i = 0; i < kSlotCount; ++i)
        (*set->m_Slots)[i]->m_Id = (*ids)[i];
    return set;
}

AbilitySet* AbilitySet::CreateForPlayer(int32_t playerId)
{
    if (PlayerTable::GetRow(playerId) == nullptr || PlayerExtraTable::GetRow(playerId) == nullptr)
        return nullptr;
    PlayerSlotRow* slots = PlayerSlotTable::GetRow(playerId);
    if (slots == nullptr)
        return nullptr;
    AbilitySet* set = Create();
    for (int32_t i = 0; i < kSlotCount; ++i)
        (*set->m_Slots)[i]->m_Id = ScriptNotNull((*ScriptNotNull(slots->m_Slots))[i])->m_Id;
    return set;
}

void AbilitySet::Set(int32_t index, int32_t value)
{
    if (index >= kValueCount)
        return;
    (*m_Values)[index] = value;
    RefreshGroupOf(index);
    RaiseChanged();
}

void AbilitySet::Add(int32_t index, int32_t delta)
{
    if (index >= kValueCount)
        return;
    Set(index, AbilitySetWrappingAdd((*m_Values)[index], delta));
    RaiseChanged();
}

void AbilitySet::SetAll(int32_t value)
{
    for (int32_t i = 0; i < kValueCount; ++i)
        Set(i, value);
}

void AbilitySet::AddAll(int32_t delta)
{
    for (int32_t i = 0; i < kValueCount; ++i)
        Add(i, delta);
}

int32_t AbilitySet::Get(int32_t index)
{
    if (index >= kValueCount)
        return -1;
    return (*m_Values)[index];
}

int32_t AbilitySet::GetGroup(int32_t index)
{
    if (index >= kGroupCount)
        return -1;
    return (*m_Groups)[index];
}

int32_t AbilitySet::GroupOf(int32_t index)
{
    return index >= 0 && index < 2 * kGroupCount ? index / 2 : kGroupCount;
}

int32_t AbilitySet::RefreshGroupOf(int32_t index)
{
    if (index < 0 || index >= 2 * kGroupCount)
        return -1;
    return RefreshGroup(index / 2);
}

int32_t AbilitySet::RefreshGroup(int32_t group)
{
    int32_t& target = (*m_Groups)[group];  // a group outside 0..9 raises here
    const int32_t sum = AbilitySetWrappingAdd(Get(2 * group), Get(2 * group + 1));
    // Single precision on purpose: the mean is taken the way the game's data
    // was tuned, then rounded half away from zero (std::round).
    const float mean = static_cast<float>(sum) * 0.5f;
    target = static_cast<int32_t>(std::round(mean));
    return target;
}

AbilitySlot* AbilitySet::ActiveSlot(int32_t index)
{
    if (index >= kSlotCount)
        return nullptr;
    AbilitySlot* slot = (*m_Slots)[index];
    return slot->get_IsActive() ? slot : nullptr;
}

void AbilitySet::SetSlot(int32_t index, int32_t value)
{
    if (AbilitySlot* slot = ActiveSlot(index))
    {
        slot->SetValue(0, value);
        slot->SetValue(1, value);
    }
}

void AbilitySet::SetSlotValue(int32_t index, int32_t which, int32_t value)
{
    if (AbilitySlot* slot = ActiveSlot(index))
        slot->SetValue(which, value);
}

void AbilitySet::SetFirstSlotValue(int32_t which, int32_t value)
{
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (AbilitySlot* slot = ActiveSlot(i))
        {
            slot->SetValue(which, value);
            return;
        }
}

void AbilitySet::AddSlot(int32_t index, int32_t delta)
{
    if (AbilitySlot* slot = ActiveSlot(index))
    {
        slot->SetValue(0, AbilitySetWrappingAdd(slot->GetValue(0), delta));
        slot->SetValue(1, AbilitySetWrappingAdd(slot->GetValue(1), delta));
    }
}

void AbilitySet::AddSlotValue(int32_t index, int32_t which, int32_t delta)
{
    if (AbilitySlot* slot = ActiveSlot(index))
        slot->SetValue(which, AbilitySetWrappingAdd(slot->GetValue(which), delta));
}

void AbilitySet::AddAllSlotsValue(int32_t which, int32_t delta)
{
    for (int32_t i = 0; i < kSlotCount; ++i)
        AddSlotValue(i, which, delta);
}

int32_t AbilitySet::GetSlotValue(int32_t index, int32_t which)
{
    AbilitySlot* slot = ActiveSlot(index);
    return slot != nullptr ? slot->GetValue(which) : 0;
}

int32_t AbilitySet::GetSlotAverage(int32_t index)
{
    if (index >= kSlotCount)
        return -1;
    return (*m_Slots)[index]->GetAverage();
}

int32_t AbilitySet::GetSlotsTotalAverage()
{
    int32_t sum = 0;
    int32_t active = 0;
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (AbilitySlot* slot = ActiveSlot(i))
        {
            sum = AbilitySetWrappingAdd(sum, AbilitySetWrappingAdd(slot->GetValue(0), slot->GetValue(1)));
            ++active;
        }
    return active > 0 ? sum / active : 0;
}

void AbilitySet::CopyFrom(AbilitySet* other)
{
    ScriptNotNull(other);
    for (int32_t g = 0; g < kGroupCount; ++g)
        (*m_Groups)[g] = (*other->m_Groups)[g];
    for (int32_t s = 0; s < kSlotCount; ++s)
    {
        AbilitySlot* to = (*m_Slots)[s];
        AbilitySlot* from = (*other->m_Slots)[s];
        to->m_Id = from->m_Id;
        to->SetValue(0, from->GetValue(0));
        to->SetValue(1, from->GetValue(1));
    }
    for (int32_t i = 0; i < kValueCount; ++i)
        (*m_Values)[i] = (*other->m_Values)[i];
    RaiseChanged();
}

void AbilitySet::Accumulate(AbilitySet* other)
{
    ScriptNotNull(other);
    for (int32_t g = 0; g < kGroupCount; ++g)
        (*m_Groups)[g] = AbilitySetWrappingAdd((*m_Groups)[g], (*other->m_Groups)[g]);
    for (int32_t s = 0; s < kSlotCount; ++s)
    {
        AbilitySlot* to = (*m_Slots)[s];
        AbilitySlot* from = (*other->m_Slots)[s];
        to->m_Id = from->m_Id;
        to->SetValue(0, from->GetValue(0));
        to->SetValue(1, from->GetValue(1));
    }
    for (int32_t i = 0; i < kValueCount; ++i)
        (*m_Values)[i] = AbilitySetWrappingAdd((*m_Values)[i], (*other->m_Values)[i]);
}

void AbilitySet::Clear()
{
    for (int32_t i = 0; i < kValueCount; ++i)
        (*m_Values)[i] = 0;
    for (int32_t g = 0; g < kGroupCount; ++g)
        (*m_Groups)[g] = 0;
    for (int32_t s = 0; s < kSlotCount; ++s)
        (*m_Slots)[s]->ResetValues();
    RaiseChanged();
}

void AbilitySet::RaiseChanged()
{
    if (m_Changed != nullptr)
        m_Changed->Invoke();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AbilitySlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AbilitySlot");
NUVEX_SCRIPT_FIELD(Game::AbilitySlot, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AbilitySlot, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, get_Id);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, set_Id);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, get_IsActive);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, get_Value0);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, get_Value1);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, GetValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, SetValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, GetAverage);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, ResetValues);
NUVEX_SCRIPT_METHOD(Game::AbilitySlot, Clone);

NUVEX_SCRIPT_CLASS(Game::AbilitySet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AbilitySet");
NUVEX_SCRIPT_FIELD(Game::AbilitySet, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AbilitySet, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AbilitySet, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AbilitySet, m_Changed, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, Create);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, CreateWithSlotIds);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, CreateForPlayer);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, get_Values);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, get_Groups);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, get_Slots);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, get_Changed);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, set_Changed);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, Set);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, Add);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, SetAll);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, AddAll);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, Get);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, GetGroup);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, GroupOf);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, RefreshGroupOf);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, RefreshGroup);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, SetSlot);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, SetSlotValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, SetFirstSlotValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, AddSlot);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, AddSlotValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, AddAllSlotsValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, GetSlotValue);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, GetSlotAverage);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, GetSlotsTotalAverage);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, CopyFrom);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, Accumulate);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, Clear);
NUVEX_SCRIPT_METHOD(Game::AbilitySet, RaiseChanged);
