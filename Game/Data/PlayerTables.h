#pragma once
// The static player tables, each keyed by player id:
// - PlayerTable: one row per player card (24 columns), plus the rows of
//   each person (one person can appear as several cards);
// - PlayerExtraTable: the player's base detail values (player id, then one
//   integer per detail value);
// - PlayerSlotTable: the player's eight ability slots (player id, then for
//   slots 0 to 7 the slot id and its two values: 25 columns).
// Each is a registered data table (the match group) whose lookups answer
// null after a log entry for an unknown id. Loading follows the table
// pattern: a short row, a bad column or a repeated id stops the load with
// its error, the rows read before it stay.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class AbilitySlot;

class PlayerRow : public ScriptingObject
{
public:
    int32_t m_Id;             // 0: player id
    int32_t m_Column1;        // 1: kept, read by no table code
    int32_t m_GroupCode;      // 2: grouping code of a person's cards
    int32_t m_TemplateId;     // 3: key into other player tables
    int32_t m_PersonId;       // 4: the person; unique within a lineup
    int32_t m_BackNumber;     // 5
    int32_t m_RowCode;        // 6: the club code of the row
    int32_t m_PoolCode;       // 7: copied into the player pool's entries
    ScriptingStringPtr m_Name;  // 8
    int32_t m_OutfitNumber;   // 9: printed on the outfit
    int32_t m_Position;       // 10: position code 1 to 12
    int32_t m_StyleCode;      // 11
    int32_t m_StyleCode2;     // 12: tested instead of 11 for pitchers
    int32_t m_LookCode;       // 13
    int32_t m_LookVariant;    // 14
    ScriptingArrayOf<int32_t>* m_PartIds;        // 15-17
    ScriptingArrayOf<ScriptingStringPtr>* m_Texts;  // 18-21, kept
    int32_t m_Column22;       // kept
    int32_t m_Column23;       // kept

    void Construct();
};

class PlayerTable : public Singleton<PlayerTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerTable";
    static constexpr int32_t kColumnCount = 24;

    DataTableMap* m_Rows;
    // Person id -> ScriptingListOf<PlayerRow*>, file order within a list.
    DataTableMap* m_Persons;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool ReadRows(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void AddToPerson(int32_t personId, PlayerRow* row);

    static PlayerRow* GetRow(int32_t id);
    static ScriptingListOf<PlayerRow*>* GetRowsOfPerson(int32_t personId);
    // As GetRowsOfPerson, without the log entry for a person without rows.
    static ScriptingListOf<PlayerRow*>* FindRowsOfPerson(int32_t personId);
    static int32_t get_Count();
    static DataTableMap* get_Rows();
};

class PlayerExtraRow : public ScriptingObject
{
public:
    int32_t m_Id;
    // Base detail values by detail index (columns 1 onwards).
    ScriptingArrayOf<int32_t>* m_Values;
};

class PlayerExtraTable : public Singleton<PlayerExtraTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerExtraTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;

    static PlayerExtraRow* GetRow(int32_t id);
    static int32_t get_Count();
};

class PlayerSlotRow : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 8;

    int32_t m_Id;
    ScriptingArrayOf<AbilitySlot*>* m_Slots;
};

class PlayerSlotTable : public Singleton<PlayerSlotTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerSlotTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;

    static PlayerSlotRow* GetRow(int32_t id);
    static int32_t get_Count();
};
}  // namespace Game
