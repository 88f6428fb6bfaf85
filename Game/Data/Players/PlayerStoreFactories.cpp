// The PlayerStore factories: stores of the clubs the game makes itself from
// its tables (preset lineups, session rosters, squads, stage opponents and
// per-set team presets).
#include <algorithm>
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Data/StoreSourceTables.h"
#include "Game/Data/TeamLineupTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// The preset's growth value and its ability values (at most the group's 21)
// onto a record whose progress is built.
void PlayerStoreFactoriesApplyPreset(Game::PlayerRecord* record, Game::SetVariantRow* preset)
{
    if (Game::PlayerProgress* progress = record->get_Progress(); progress != nullptr && progress->get_State() != nullptr)
        progress->get_State()->set_Points(preset->m_Growth);
    Game::AbilitySet* group = record->GetGroup(3);
    if (group == nullptr || preset->m_Abilities == nullptr)
        return;
    const int32_t count = std::min(preset->m_Abilities->Length(), Game::SetVariantRow::kAbilityCount);
    for (int32_t i = 0; i < count; ++i)
        group->Set(i, (*preset->m_Abilities)[i]);
}
}  // namespace

namespace Game
{
bool PlayerStore::FillFromLineupTable(PlayerStore*& store, int32_t lineupId)
{
    if (store == nullptr)
        store = ScriptNew<PlayerStore>();
    TeamLineupRows* preset = TeamLineupTable::GetLineup(lineupId);
    TeamRosterRows* roster = preset == nullptr ? TeamRosterTable::GetRows(lineupId) : nullptr;
    if (preset == nullptr && roster == nullptr)
        return false;
    store->Clear();
    const int32_t count = preset != nullptr ? preset->m_Size : roster->m_Size;
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerRecord* record = nullptr;
        if (preset != nullptr)
        {
            TeamLineupRow* row = ScriptListGet(preset, i);
            record = store->AddMain(row->m_PlayerId, row->m_PlayerId, row->m_AssignedOrder, row->m_AssignedPosition);
        }
        else
        {
            TeamRosterRow* row = ScriptListGet(roster, i);
            record = store->AddMain(row->m_PlayerId, row->m_PlayerId, row->m_BattingOrder, row->m_Position);
        }
        if (record == nullptr)
        {
            store->Clear();
            return false;
        }
        PlayerRecord::ApplyFormLevel(record, SessionSlotTable::GetValueA(record->get_Id()));
    }
    return true;
}

PlayerStore* PlayerStore::CreateFromTableKey(int32_t key)
{
    return CreateFromPresetRows(LocalizedText::GetRowValue(key));
}

PlayerStore* PlayerStore::CreateFromPresetRows(int32_t presetId)
{
    TeamLineupRows* rows = TeamLineupTable::GetLineup(presetId);
    if (rows == nullptr)
        return nullptr;
    PlayerStore* store = ScriptNew<PlayerStore>();
    store->Clear();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        TeamLineupRow* row = ScriptListGet(rows, i);
        PlayerRecord* record = store->AddMain(row->m_PlayerId, row->m_PlayerId, row->m_AssignedOrder, row->m_AssignedPosition);
        if (record == nullptr)
        {
            store->Clear();
            return nullptr;
        }
        record->RefreshProgress();
    }
    return store;
}

PlayerStore* PlayerStore::CreateWithReserves(int32_t presetId, int32_t secondLimit, int32_t reserveLimit)
{
    PlayerStore* store = CreateFromPresetRows(presetId);
    if (store == nullptr)
        return nullptr;
    store->set_SecondLimit(secondLimit);
    store->set_ReserveLimit(reserveLimit);
    if (TeamLineupRows* reserves = TeamLineupTable::GetLineup(kReserveLineupId))
    {
        for (int32_t i = 0; i < reserves->m_Size; ++i)
        {
            const int32_t playerId = ScriptListGet(reserves, i)->m_PlayerId;
            store->AddReserve(playerId, playerId);
        }
    }
    return store;
}

PlayerStore* PlayerStore::CreateFromTeamPreset(int32_t setId, int32_t teamId)
{
    SetGroupRowList* rows = SetGroupTable::GetGroup(setId, teamId);
    if (rows == nullptr || rows->m_Size == 0)
        return nullptr;
    PlayerStore* store = ScriptNew<PlayerStore>();
    store->Clear();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        SetGroupRow* row = ScriptListGet(rows, i);
        PlayerRecord* record = store->AddMain(row->m_PlayerId, row->m_PlayerId, row->m_Placement, row->m_SecondPlacement);
        if (record == nullptr)
        {
            store->Clear();
            return nullptr;
        }
        PlayerRecord::ApplyFormLevel(record, row->m_FormLevel);
        record->RefreshProgress();
        if (row->m_Skills != nullptr)
            for (int32_t item = 0; item < row->m_Skills->Length(); ++item)
                record->get_Progress()->get_Items()->Set(item, (*row->m_Skills)[item]);
        if (SetVariantRow* preset = SetVariantTable::Find(setId, record->IsPitcher()))
            PlayerStoreFactoriesApplyPreset(record, preset);
    }
    return store;
}

PlayerStore* PlayerStore::CreateForTeam(int32_t teamId)
{
    // Team 0 is no club: nothing to look up.
    return teamId > 0 ? CreateFromPresetRows(teamId) : nullptr;
}

PlayerStore* PlayerStore::CreateFromSquadLists(int32_t key)
{
    SquadRows* main = SquadMainTable::GetRows(key);
    if (main == nullptr || main->m_Size == 0)
        return nullptr;
    PlayerStore* store = ScriptNew<PlayerStore>();
    store->Clear();
    for (int32_t i = 0; i < main->m_Size; ++i)
    {
        SquadRow* row = ScriptListGet(main, i);
        if (store->AddMain(row->m_PlayerId, row->m_PlayerId, row->m_Order, row->m_Position) == nullptr)
        {
            store->Clear();
            return nullptr;
        }
    }
    SquadRows* second = SquadSecondTable::GetRows(key);
    if (second == nullptr || second->m_Size == 0)
        return nullptr;
    for (int32_t i = 0; i < second->m_Size; ++i)
    {
        const int32_t playerId = ScriptListGet(second, i)->m_PlayerId;
        if (store->AddSecond(playerId, playerId) == nullptr)
        {
            store->Clear();
            return nullptr;
        }
    }
    return store;
}

PlayerStore* PlayerStore::CreateForStage(int32_t stageId, int32_t slot, int32_t& headerValue, int32_t& setId)
{
    headerValue = 0;
    setId = 0;
    StageRow* stage = StageTable::GetRow(stageId);
    if (stage == nullptr)
        return nullptr;
    if (StageSlotRows* slots = StageTable::GetSlotRows(stage->m_SlotListKey))
        for (int32_t i = 0; i < slots->m_Size; ++i)
            if (StageSlotRow* row = ScriptListGet(slots, i); row->m_Slot == slot)
                setId = row->m_SetId;
    RecordSet* recordSet = RecordSetTable::GetRow(setId);
    if (recordSet == nullptr)
        return nullptr;
    headerValue = recordSet->m_Header;
    PlayerStore* store = nullptr;
    return FillFromRecordSet(recordSet, store) ? store : nullptr;
}

PlayerStore* PlayerStore::CreateFromRecordSet(int32_t setId, int32_t& headerValue)
{
    headerValue = -1;
    RecordSet* recordSet = RecordSetTable::GetRow(setId);
    if (recordSet == nullptr)
        return nullptr;
    headerValue = recordSet->m_Header;
    PlayerStore* store = nullptr;
    return FillFromRecordSet(recordSet, store) ? store : nullptr;
}

bool PlayerStore::FillFromRecordSet(RecordSet* recordSet, PlayerStore*& store)
{
    if (store == nullptr)
        store = ScriptNew<PlayerStore>();
    store->Clear();
    ScriptingListOf<RecordSetEntry*>* entries = recordSet->m_Entries;
    for (int32_t i = 0; entries != nullptr && i < entries->m_Size; ++i)
    {
        RecordSetEntry* entry = ScriptListGet(entries, i);
        PlayerRecord* record = store->AddMain(entry->m_PlayerId, entry->m_PlayerId, entry->m_Order, entry->m_Position);
        if (record == nullptr)
        {
            store->Clear();
            return false;
        }
        PlayerRecord::ApplyFormLevel(record, entry->m_FormId);
    }
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::PlayerStore, FillFromLineupTable);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateFromTableKey);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateFromPresetRows);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateWithReserves);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateFromTeamPreset);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateFromSquadLists);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateForTeam);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateForStage);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, CreateFromRecordSet);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FillFromRecordSet);
