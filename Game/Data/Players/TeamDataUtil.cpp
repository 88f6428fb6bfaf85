#include "Game/Data/Players/TeamDataUtil.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/TeamValueTables.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/Players/LineupMemberData.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
bool TeamDataUtil::FindBoostEffect(PlayerRecord* player, ItemBoostRow* row, AbilitySet*& block)
{
    block = nullptr;
    if (player == nullptr || row == nullptr || row->m_Pairs == nullptr)
        return false;
    for (int32_t i = 0; i < row->m_Pairs->m_Size; ++i)
    {
        ItemBoostPair* pair = ScriptListGet(row->m_Pairs, i);
        SlotConditionRow* condition = SlotConditionTable::Find(pair->m_ConditionId);
        if (condition == nullptr || !condition->Matches(player))
            continue;
        AbilityBonusRow* effect = AbilityBonusTable::Find(pair->m_EffectId);
        if (effect == nullptr)
            continue;
        block = effect->m_Values;
        return true;
    }
    return false;
}

int32_t TeamDataUtil::GetPairValue(int32_t key, ScriptingArrayOf<int32_t>* keys, ScriptingArrayOf<int32_t>* values)
{
    if (keys == nullptr || values == nullptr)
        return 0;
    const int32_t count = keys->Length() < values->Length() ? keys->Length() : values->Length();
    for (int32_t i = 0; i < count; ++i)
        if ((*keys)[i] == key)
            return (*values)[i];
    return 0;
}

bool TeamDataUtil::AddItemEffects(int32_t itemId, AbilitySet*& block)
{
    if (block == nullptr)
        block = AbilitySet::Create();
    SlotItemRow* row = itemId > 0 ? SlotItemTable::Get(itemId) : nullptr;
    if (row == nullptr)
        return false;
    row->AddEffectsTo(block);
    return true;
}

void SetEntry::Construct(int32_t key, int32_t parentKey, int32_t value)
{
    ScriptingObject::Construct();
    m_Key = key;
    m_ParentKey = parentKey;
    m_Value = value;
}

namespace
{
SetEntry* TeamDataUtilFindSetEntry(ScriptingListOf<SetEntry*>* setRow, int32_t key)
{
    for (int32_t i = 0; i < setRow->m_Size; ++i)
        if (SetEntry* entry = ScriptListGet(setRow, i); entry != nullptr && entry->m_Key == key)
            return entry;
    return nullptr;
}

bool TeamDataUtilOwns(ScriptingListOf<int32_t>* ownedKeys, int32_t key)
{
    if (ownedKeys == nullptr)
        return false;
    for (int32_t i = 0; i < ownedKeys->m_Size; ++i)
        if (ScriptListGet(ownedKeys, i) == key)
            return true;
    return false;
}
}  // namespace

ScriptingDictionaryOf<int32_t, int32_t>* TeamDataUtil::CollectSetEntries(ScriptingListOf<SetEntry*>* setRow, ScriptingListOf<int32_t>* ownedKeys)
{
    if (setRow == nullptr)
        return nullptr;
    ScriptingDictionaryOf<int32_t, int32_t>* collected = ScriptNew<ScriptingDictionaryOf<int32_t, int32_t>>();
    for (int32_t i = 0; i < setRow->m_Size; ++i)
    {
        SetEntry* entry = ScriptListGet(setRow, i);
        if (entry == nullptr)
            continue;
        if (TeamDataUtilOwns(ownedKeys, entry->m_Key))
        {
            if (!collected->ContainsKey(entry->m_Key))
                collected->Add(entry->m_Key, entry->m_Value);
            continue;
        }
        // Up the parent chain; a chain can pass each entry of the row at
        // most once, so one that loops back ends after the row's length.
        int32_t key = entry->m_ParentKey;
        for (int32_t steps = 0; steps <= setRow->m_Size; ++steps)
        {
            int32_t held = 0;
            if (collected->TryGetValue(key, held))
            {
                collected->Set(key, held + entry->m_Value);
                break;
            }
            SetEntry* parent = TeamDataUtilFindSetEntry(setRow, key);
            if (parent == nullptr)
                break;
            key = parent->m_ParentKey;
        }
    }
    return collected->get_Count() > 0 ? collected : nullptr;
}

namespace
{
ScriptingDictionaryOf<int32_t, int32_t>* TeamDataUtilSetBonus(ScriptingListOf<PlayerRecord*>* players, bool filter, int32_t wanted)
{
    if (players == nullptr || players->m_Size == 0)
        return nullptr;
    PlayerRecord* first = ScriptListGet(players, 0);
    if (first == nullptr)
        return nullptr;
    for (int32_t i = 1; i < players->m_Size; ++i)
    {
        PlayerRecord* other = ScriptListGet(players, i);
        if (other == nullptr || other->get_Id() != first->get_Id())
            return nullptr;
    }
    const int32_t templateId = first->get_TemplateId();
    const int32_t personId = first->get_PersonId();
    if (templateId <= 0 || personId <= 0)
        return nullptr;
    ScriptingListOf<SetRowLine*>* lines = SetRowTable::GetRow(templateId);
    ScriptingListOf<SetEntry*>* row = ScriptListNew<SetEntry*>(lines->m_Size);
    for (int32_t i = 0; i < lines->m_Size; ++i)
    {
        SetRowLine* line = ScriptListGet(lines, i);
        SetEntry* entry = ScriptNew<SetEntry>();
        entry->Construct(line->m_Key, line->m_ParentKey, line->m_Value);
        ScriptListAdd(row, entry);
    }
    ScriptingDictionaryOf<int32_t, int32_t>* entries = TeamDataUtil::CollectSetEntries(row, PersonSetTable::GetKeys(personId));
    if (entries == nullptr)
        return nullptr;
    ScriptingDictionaryOf<int32_t, int32_t>* bonus = ScriptNew<ScriptingDictionaryOf<int32_t, int32_t>>();
    bool unmapped = false;
    entries->ForEach([&](int32_t key, int32_t value) {
        KeyValueRow* mapped = SetKeyTable::Find(key);
        if (mapped == nullptr)
        {
            unmapped = true;
            return;
        }
        if (filter && mapped->m_Value != wanted)
            return;
        const int32_t under = filter ? key : mapped->m_Value;
        int32_t held = 0;
        bonus->TryGetValue(under, held);
        bonus->Set(under, held + value);
    });
    if (unmapped || bonus->get_Count() == 0)
        return nullptr;
    return bonus;
}
}  // namespace

ScriptingDictionaryOf<int32_t, int32_t>* TeamDataUtil::GetSetBonus(ScriptingListOf<PlayerRecord*>* players)
{
    return TeamDataUtilSetBonus(players, false, 0);
}

ScriptingDictionaryOf<int32_t, int32_t>* TeamDataUtil::GetSetBonusOf(ScriptingListOf<PlayerRecord*>* players, int32_t wanted)
{
    return TeamDataUtilSetBonus(players, true, wanted);
}

void TeamDataUtil::SetMemberBonus(int32_t index, int32_t value, LineupMemberData* member)
{
    if (member != nullptr)
        member->SetBonus(3, index, value);
}

void TeamDataUtil::AddBlockBonus(int32_t kind, AbilitySet* block, LineupMemberData* member)
{
    if (block == nullptr || member == nullptr)
        return;
    for (int32_t i = 0; i < LineupMemberData::kBonusCount; ++i)
        member->AddBonus(kind, i, block->Get(i));
}

void TeamDataUtil::ApplySlotBonuses(ScriptingListOf<PlayerSlotEntry*>* pairs, LineupMemberData* member)
{
    if (member == nullptr)
        return;
    PlayerRecord* player = member->BuildPlayer();
    if (player == nullptr)
        return;
    player->RefreshProgress();
    PlayerSlotList* slots = player->get_Progress()->get_Items();
    if (pairs != nullptr)
        for (int32_t i = 0; i < pairs->m_Size; ++i)
            if (PlayerSlotEntry* pair = ScriptListGet(pairs, i))
                slots->Set(pair->m_Index, pair->m_Value);
    AddBlockBonus(4, slots->SumBonuses(), member);
}

void TeamDataUtil::ApplyEventBoost(int32_t eventId, ScriptingListOf<LineupMemberData*>* members)
{
    CoachBooster* boost = ScriptNew<CoachBooster>();
    boost->Start(eventId, 0);
    if (members == nullptr)
        return;
    for (int32_t i = 0; i < members->m_Size; ++i)
    {
        LineupMemberData* member = ScriptListGet(members, i);
        PlayerRecord* player = member != nullptr ? member->BuildPlayer() : nullptr;
        if (player == nullptr)
            continue;
        CoachSkillRow* group = boost->SkillFor(player);
        if (!CoachBooster::MatchesConditions(player, group))
            continue;
        if (AbilityBonusRow* effect = AbilityBonusTable::Find(group->m_BonusId))
            AddBlockBonus(0, effect->m_Values, member);
    }
}

void TeamDataUtil::ApplyItemBoost(int32_t, int32_t itemId, ScriptingListOf<LineupMemberData*>* members)
{
    if (itemId <= 0 || members == nullptr)
        return;
    ItemBoostRow* row = ItemBoostTable::Get(itemId);
    if (row == nullptr)
        return;
    for (int32_t i = 0; i < members->m_Size; ++i)
    {
        LineupMemberData* member = ScriptListGet(members, i);
        PlayerRecord* player = member != nullptr ? member->BuildPlayer() : nullptr;
        if (player == nullptr)
            continue;
        AbilitySet* block = AbilitySet::Create();
        AbilitySet* effect = nullptr;
        if (FindBoostEffect(player, row, effect))
            for (int32_t v = 0; v < LineupMemberData::kBonusCount; ++v)
                block->Add(v, effect->Get(v));
        AddBlockBonus(2, block, member);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SetEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetEntry");
NUVEX_SCRIPT_FIELD(Game::SetEntry, m_Key);
NUVEX_SCRIPT_FIELD(Game::SetEntry, m_ParentKey);
NUVEX_SCRIPT_FIELD(Game::SetEntry, m_Value);
NUVEX_SCRIPT_LIST(Game::SetEntry*);
NUVEX_SCRIPT_CLASS(Game::TeamDataUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamDataUtil");
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, GetPairValue);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, GetSetBonus);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, GetSetBonusOf);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, SetMemberBonus);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, AddBlockBonus);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, ApplySlotBonuses);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, ApplyEventBoost);
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, ApplyItemBoost);
// Maps from int32 to int32 (the set and reward dictionaries here, the
// runner watch's kinds in the match): registered once, with the lowest
// library that makes them.
NUVEX_SCRIPT_DICTIONARY(int32_t, int32_t);
