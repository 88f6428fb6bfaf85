#include "Game/Data/StoreSourceTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
template<class T>
T* StoreSourceFound(T* found, const char* table, int32_t key)
{
    if (found == nullptr)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = ScriptingStringNew(table);
        args->Begin()[1] = ScriptBox(key);
        Game::GameLog::ErrorFormat(ScriptingStringNew("{0}: no rows for {1}"), args);
    }
    return found;
}
}  // namespace

namespace Game
{
SquadRow* SquadRow::New(int32_t playerId, int32_t order, int32_t position)
{
    SquadRow* row = ScriptNew<SquadRow>();
    row->m_PlayerId = playerId;
    row->m_Order = order;
    row->m_Position = position;
    return row;
}

SquadRows* SquadMainTable::GetRows(int32_t key)
{
    return StoreSourceFound(s_Lookup != nullptr ? s_Lookup(key) : nullptr, "SquadMainTable", key);
}

SquadRows* SquadSecondTable::GetRows(int32_t key)
{
    return StoreSourceFound(s_Lookup != nullptr ? s_Lookup(key) : nullptr, "SquadSecondTable", key);
}

StageSlotRow* StageSlotRow::New(int32_t slot, int32_t setId)
{
    StageSlotRow* row = ScriptNew<StageSlotRow>();
    row->m_Slot = slot;
    row->m_SetId = setId;
    return row;
}

StageRow* StageTable::GetRow(int32_t stageId)
{
    // Missing stages are not logged by the stage list.
    return s_RowLookup != nullptr ? s_RowLookup(stageId) : nullptr;
}

StageSlotRows* StageTable::GetSlotRows(int32_t slotListKey)
{
    return StoreSourceFound(s_SlotRowsLookup != nullptr ? s_SlotRowsLookup(slotListKey) : nullptr, "StageTable", slotListKey);
}

RecordSetEntry* RecordSetEntry::New(int32_t playerId, int32_t order, int32_t position, int32_t formId)
{
    RecordSetEntry* entry = ScriptNew<RecordSetEntry>();
    entry->m_PlayerId = playerId;
    entry->m_Order = order;
    entry->m_Position = position;
    entry->m_FormId = formId;
    return entry;
}

RecordSet* RecordSetTable::GetRow(int32_t setId)
{
    return StoreSourceFound(s_RowLookup != nullptr ? s_RowLookup(setId) : nullptr, "RecordSetTable", setId);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SquadRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SquadRow");
NUVEX_SCRIPT_FIELD(Game::SquadRow, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::SquadRow, m_Order);
NUVEX_SCRIPT_FIELD(Game::SquadRow, m_Position);
NUVEX_SCRIPT_LIST(Game::SquadRow*);
NUVEX_SCRIPT_CLASS(Game::SquadMainTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SquadMainTable", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::SquadMainTable, GetRows);
NUVEX_SCRIPT_CLASS(Game::SquadSecondTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SquadSecondTable",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::SquadSecondTable, GetRows);
NUVEX_SCRIPT_CLASS(Game::StageRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageRow");
NUVEX_SCRIPT_FIELD(Game::StageRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::StageRow, m_SlotListKey);
NUVEX_SCRIPT_CLASS(Game::StageSlotRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageSlotRow");
NUVEX_SCRIPT_FIELD(Game::StageSlotRow, m_Slot);
NUVEX_SCRIPT_FIELD(Game::StageSlotRow, m_SetId);
NUVEX_SCRIPT_LIST(Game::StageSlotRow*);
NUVEX_SCRIPT_CLASS(Game::StageTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageTable", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::StageTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::StageTable, GetSlotRows);
NUVEX_SCRIPT_CLASS(Game::RecordSetEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordSetEntry");
NUVEX_SCRIPT_FIELD(Game::RecordSetEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::RecordSetEntry, m_Order);
NUVEX_SCRIPT_FIELD(Game::RecordSetEntry, m_Position);
NUVEX_SCRIPT_FIELD(Game::RecordSetEntry, m_FormId);
NUVEX_SCRIPT_LIST(Game::RecordSetEntry*);
NUVEX_SCRIPT_CLASS(Game::RecordSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordSet");
NUVEX_SCRIPT_FIELD(Game::RecordSet, m_Id);
NUVEX_SCRIPT_FIELD(Game::RecordSet, m_Header);
NUVEX_SCRIPT_FIELD(Game::RecordSet, m_Entries);
NUVEX_SCRIPT_CLASS(Game::RecordSetTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordSetTable", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::RecordSetTable, GetRow);
