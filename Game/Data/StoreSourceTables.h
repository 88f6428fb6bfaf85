#pragma once
// The least forms of the tables from which the game builds the player
// stores of clubs it makes itself, as those builders read them: a feature's
// squads (SquadMainTable, SquadSecondTable), the stages with their slot
// lists (StageTable) and the record sets of stage opponents
// (RecordSetTable). Their rows come through lookups their owning tables
// install; until one is installed every key has no rows. A lookup that
// finds nothing writes one log entry (the table, the key) and answers null.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// A squad member: player id, order and position (the second squad list
// reads the player id only).
class SquadRow : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_Order;
    int32_t m_Position;

    static SquadRow* New(int32_t playerId, int32_t order, int32_t position);
};

using SquadRows = ScriptingListOf<SquadRow*>;
using SquadRowsLookup = SquadRows* (*)(int32_t key);

class SquadMainTable : public ScriptingObject
{
public:
    static inline SquadRowsLookup s_Lookup = nullptr;
    static SquadRows* GetRows(int32_t key);
};

class SquadSecondTable : public ScriptingObject
{
public:
    static inline SquadRowsLookup s_Lookup = nullptr;
    static SquadRows* GetRows(int32_t key);
};

class StageRow : public ScriptingObject
{
public:
    int32_t m_Id;
    // The key of the stage's slot rows.
    int32_t m_SlotListKey;
};

// One slot of a stage: the slot number and the record set played there.
class StageSlotRow : public ScriptingObject
{
public:
    int32_t m_Slot;
    int32_t m_SetId;

    static StageSlotRow* New(int32_t slot, int32_t setId);
};

using StageSlotRows = ScriptingListOf<StageSlotRow*>;

class StageTable : public ScriptingObject
{
public:
    using RowLookup = StageRow* (*)(int32_t stageId);
    using SlotRowsLookup = StageSlotRows* (*)(int32_t slotListKey);
    static inline RowLookup s_RowLookup = nullptr;
    static inline SlotRowsLookup s_SlotRowsLookup = nullptr;

    // The first row of the stage list with the id.
    static StageRow* GetRow(int32_t stageId);
    static StageSlotRows* GetSlotRows(int32_t slotListKey);
};

// A record set entry: player id, order, position and form id.
class RecordSetEntry : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_Order;
    int32_t m_Position;
    int32_t m_FormId;

    static RecordSetEntry* New(int32_t playerId, int32_t order, int32_t position, int32_t formId);
};

class RecordSet : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Header;
    ScriptingListOf<RecordSetEntry*>* m_Entries;
};

class RecordSetTable : public ScriptingObject
{
public:
    using RowLookup = RecordSet* (*)(int32_t setId);
    static inline RowLookup s_RowLookup = nullptr;

    static RecordSet* GetRow(int32_t setId);
};
}  // namespace Game
