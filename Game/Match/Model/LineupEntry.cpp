#include "Game/Match/Model/LineupEntry.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void LineupPlayerEntry::Construct()
{
    ScriptingObject::Construct();
    m_BatterPosition = -1;
    m_BattingOrder = -1;
    m_PitcherPosition = -1;
    m_PitcherSlot = -1;
    m_ProgressValue = -1;
    m_GroupValues = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingObject*>>();
}

int32_t LineupPlayerEntry::ToIndex(int32_t n)
{
    return static_cast<uint32_t>(n) < static_cast<uint32_t>(kNoIndex) ? n : -1;
}

ScriptingArrayOf<int32_t>* LineupPlayerEntry::EnsureGroup(int32_t groupKey)
{
    ScriptingArrayOf<int32_t>* values = GetGroup(groupKey);
    if (values == nullptr)
    {
        values = ScriptNewArray<int32_t>(kGroupValues);
        m_GroupValues->Set(groupKey, values->AsArray());
    }
    return values;
}

void LineupPlayerEntry::SetGroupValue(int32_t groupKey, int32_t index, int32_t value)
{
    ScriptingArrayOf<int32_t>* values = EnsureGroup(groupKey);
    if (index >= 0 && index < kGroupValues)
        (*values)[index] = value & 0xFF;
}

void LineupPlayerEntry::AddValue(int32_t groupKey, int32_t index, int32_t value)
{
    ScriptingArrayOf<int32_t>* values = EnsureGroup(groupKey);
    if (index >= 0 && index < kGroupValues)
        (*values)[index] += value & 0xFF;
}

ScriptingArrayOf<int32_t>* LineupPlayerEntry::GetGroup(int32_t groupKey)
{
    ScriptingObject* values = nullptr;
    m_GroupValues->TryGetValue(groupKey, values);
    return values != nullptr ? ScriptingArrayOf<int32_t>::From(static_cast<ScriptingArrayPtr>(values)) : nullptr;
}

PlayerRecord* LineupPlayerEntry::CreateRecord()
{
    PlayerRecord* record = PlayerRecord::CreateById(m_PlayerId);
    if (record == nullptr)
        return nullptr;
    record->m_Stamina = m_Stamina;
    record->m_Condition = m_Condition;
    record->m_PitcherPosition = m_PitcherPosition;
    record->m_PitcherOrder = ToIndex(m_PitcherSlot);
    record->m_BatterPosition = m_BatterPosition;
    record->m_BattingOrder = ToIndex(m_BattingOrder);
    record->SetFormValue(m_FormCode);
    if (m_InstanceId > 0)
        record->set_InstanceId(m_InstanceId);
    if (m_ProgressValue >= 0)
    {
        record->RefreshProgress();
        record->get_Progress()->get_State()->set_Points(m_ProgressValue);
    }
    PlayerAbilitySet* table = record->get_ValueTable();
    m_GroupValues->ForEach([table](int32_t key, ScriptingObject* entry) {
        // The key made present and counted, as a reply's values are.
        table->Ensure(key, true);
        AbilitySet* group = table->TryGet(key);
        if (group == nullptr)
            return;
        ScriptingArrayOf<int32_t>* values = ScriptingArrayOf<int32_t>::From(static_cast<ScriptingArrayPtr>(entry));
        for (int32_t i = 0; i < kGroupValues; ++i)
            group->Set(i, (*values)[i]);
    });
    return record;
}

void TeamLineup::Construct()
{
    ScriptingObject::Construct();
    m_TeamName = ScriptingStringNew("");
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupPlayerEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupPlayerEntry");
NUVEX_SCRIPT_METHOD(Game::LineupPlayerEntry, ToIndex);
NUVEX_SCRIPT_METHOD(Game::LineupPlayerEntry, SetGroupValue);
NUVEX_SCRIPT_METHOD(Game::LineupPlayerEntry, AddValue);
NUVEX_SCRIPT_METHOD(Game::LineupPlayerEntry, GetGroup);
NUVEX_SCRIPT_METHOD(Game::LineupPlayerEntry, CreateRecord);
NUVEX_SCRIPT_LIST(Game::LineupPlayerEntry*);
NUVEX_SCRIPT_CLASS(Game::TeamLineup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamLineup");
