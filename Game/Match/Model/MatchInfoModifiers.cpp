// MatchInfo's in-match conditions: adding, removing and judging them, the
// draw of a match's conditions from the condition table and their saved
// form in the condition store's key/value slots.
#include <chrono>
#include <random>
#include "Game/Data/MatchConditionTable.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/ConditionStore.h"
#include "Game/Match/Model/KeyValueRecord.h"
#include "Game/Match/Model/MatchCondition.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchInfo::AddModifier(MatchCondition* condition)
{
    if (m_Modifiers != nullptr)
        m_Modifiers->Add(condition);
}

bool MatchInfo::RemoveModifier(int32_t id)
{
    return m_Modifiers != nullptr && m_Modifiers->Remove(id);
}

void MatchInfo::ApplyModifiers(ScriptingObject* context, int32_t value)
{
    if (m_Modifiers != nullptr && m_Modifiers->HasAny())
        m_Modifiers->EvaluateAll(context, value);
}

int32_t MatchInfo::DrawModifiers(int32_t slot)
{
    ScriptNotNull(m_Modifiers)->Remove(-1);
    int32_t count = 0;
    int32_t group = 0;
    GetModifierDrawCounts(count, group);
    DrawSideModifiers(1, count, group);
    DrawSideModifiers(2, count, group);
    return SaveModifiers(slot);
}

void MatchInfo::GetModifierDrawCounts(int32_t& count, int32_t& group)
{
    switch (ScriptNotNull(m_Rules)->m_StartInning)
    {
        case 9: count = 1; group = 1; break;
        case 6: count = 3; group = 4; break;
        case 1: count = 5; group = 9; break;
        default: count = 0; group = 0; break;
    }
}

int32_t MatchInfo::DrawSeed()
{
    if (s_DrawSeed != nullptr)
        return s_DrawSeed();
    // The low 32 bits of the clock's ticks: a new sequence on every draw.
    return static_cast<int32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void MatchInfo::DrawSideModifiers(int32_t side, int32_t count, int32_t group)
{
    ScriptingListOf<MatchConditionRow*>* byGroup = MatchConditionTable::FindByGroup(group);
    ScriptingListOf<MatchConditionRow*>* candidates = ScriptListNew<MatchConditionRow*>(byGroup->m_Size);
    for (int32_t i = 0; i < byGroup->m_Size; ++i)
        if (MatchConditionRow* row = ScriptListGet(byGroup, i); row->m_SubMode == m_SubMode && row->m_Side == side)
            ScriptListAdd(candidates, row);

    // The rows chosen, by exclusive key and by id in the order of choosing.
    auto* byKey = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingObject*>>();
    byKey->Construct(0, nullptr);
    ScriptingListOf<int32_t>* chosenIds = ScriptListNew<int32_t>(count > 0 ? count : 0);

    // A draw that hits a taken key draws again, so the loop can only reach
    // the count when the candidates hold that many distinct keys: it stops
    // once every distinct key of the side is taken.
    auto* distinct = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingObject*>>();
    distinct->Construct(0, nullptr);
    for (int32_t i = 0; i < candidates->m_Size; ++i)
        distinct->Set(ScriptListGet(candidates, i)->m_ExclusiveKey, nullptr);
    const int32_t target = count < distinct->get_Count() ? count : distinct->get_Count();

    std::mt19937 generator(static_cast<uint32_t>(DrawSeed()));
    std::uniform_int_distribution<int32_t> index(0, candidates->m_Size > 0 ? candidates->m_Size - 1 : 0);
    while (candidates->m_Size > 0 && chosenIds->m_Size < target)
    {
        MatchConditionRow* row = ScriptListGet(candidates, index(generator));
        if (byKey->ContainsKey(row->m_ExclusiveKey))
            continue;
        byKey->Add(row->m_ExclusiveKey, row);
        ScriptListAdd(chosenIds, row->m_Id);
    }

    ScriptingListOf<MatchCondition*>* drawn = ScriptListNew<MatchCondition*>(chosenIds->m_Size);
    for (int32_t i = 0; i < chosenIds->m_Size; ++i)
        ScriptListAdd(drawn, MatchCondition::New(ScriptListGet(chosenIds, i), 0));
    ScriptListSort(drawn, [](MatchCondition* a, MatchCondition* b) { return CompareModifiers(a, b); });
    for (int32_t i = 0; i < drawn->m_Size; ++i)
        AddModifier(ScriptListGet(drawn, i));
}

int32_t MatchInfo::CompareModifiers(MatchCondition* a, MatchCondition* b)
{
    const int32_t keyA = ScriptNotNull(ScriptNotNull(a)->m_Row)->m_ExclusiveKey;
    const int32_t keyB = ScriptNotNull(ScriptNotNull(b)->m_Row)->m_ExclusiveKey;
    return keyA < keyB ? -1 : (keyA > keyB ? 1 : 0);
}

ScriptingListOf<KeyValueRecord*>* MatchInfo::BuildModifierRecords(int32_t slot)
{
    ScriptingListOf<MatchCondition*>* items = ScriptNotNull(m_Modifiers)->m_Items;
    ScriptingListOf<KeyValueRecord*>* records = ScriptListNew<KeyValueRecord*>(items->m_Size);
    for (int32_t i = 0; i < items->m_Size; ++i)
    {
        MatchCondition* condition = ScriptListGet(items, i);
        if (condition == nullptr || !condition->HasRow())
            continue;
        KeyValueRecord* record = ScriptNew<KeyValueRecord>();
        record->Fill(ConditionKeyText::Get(slot, i, 0), condition->m_Row->m_Id, ConditionKeyText::Get(slot, i, 1), condition->GetValue(),
                     ConditionKeyText::Get(slot, i, 2), slot, ConditionKeyText::Get(slot, i, 3), i);
        ScriptListAdd(records, record);
    }
    return records;
}

int32_t MatchInfo::SaveModifiers(int32_t slot)
{
    ConditionStore* store = ConditionStore::get_Instance();
    store->Store(kModifierStoreKind, slot, BuildModifierRecords(slot));
    return store->Report(kModifierStoreKind, slot);
}

int32_t MatchInfo::SaveModifiersEach(int32_t slot)
{
    ConditionStore* store = ConditionStore::get_Instance();
    ScriptingListOf<KeyValueRecord*>* records = BuildModifierRecords(slot);
    for (int32_t i = 0; i < records->m_Size; ++i)
        store->StoreOne(kModifierStoreKind, slot, ScriptListGet(records, i));
    return store->Report(kModifierStoreKind, slot);
}

bool MatchInfo::LoadModifiers(int32_t slot)
{
    MatchConditionList* list = ScriptNotNull(m_Modifiers);
    list->Remove(-1);
    KeyValueSlotStore* store = dynamic_cast<KeyValueSlotStore*>(ConditionStore::get_Instance()->GetStore(kModifierStoreKind));
    if (store == nullptr)
        return list->HasAny();
    ScriptingListOf<KeyValueRecord*>* records = store->GetRecords(slot);
    if (records == nullptr)
        return false;
    for (int32_t i = 0; i < records->m_Size; ++i)
    {
        KeyValueRecord* record = ScriptListGet(records, i);
        list->Add(MatchCondition::New(record->GetValue(0), record->GetValue(1)));
    }
    return list->HasAny();
}

bool MatchInfo::HasStoredModifiers(int32_t slot)
{
    return ConditionStore::get_Instance()->HasRecords(kModifierStoreKind, slot);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::MatchInfo, AddModifier);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, RemoveModifier);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, ApplyModifiers);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, DrawModifiers);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, DrawSideModifiers);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, SaveModifiers);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, SaveModifiersEach);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, LoadModifiers);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, HasStoredModifiers);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, CompareModifiers);
