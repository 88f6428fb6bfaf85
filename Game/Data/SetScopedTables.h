#pragma once
// Tables that hold one data set at a time. A set is named by an integer set
// id (the current season type id); a catalogue row maps the id to the asset
// of the set's data. The first lookup for a set reads its asset, later
// lookups for the same id answer from memory, and a lookup for another id
// replaces the data unless the new id names the same asset.
//
// SetGroupTable: roster entries grouped by a group key (catalogue:
// SeasonTypeTable's group asset). SetVariantTable: ability templates
// (SeasonTypeTable's variant asset; kNoDataText means no set). SetSlotTable:
// entries sorted by group and order (SetSourceTable's slot asset).
//
// These singletons are made on first use and are not in the start-up list;
// the Load of SetVariantTable and SetSlotTable reads nothing.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class SetGroupRow : public ScriptingObject
{
public:
    int32_t m_GroupKey;                 // column 0
    int32_t m_PlayerId;                 // column 1; also the entry's instance id
    int32_t m_Placement;                // column 2
    int32_t m_SecondPlacement;          // column 3; 1..9 expected unique in a group
    int32_t m_FormLevel;                // column 4
    ScriptingArrayOf<int32_t>* m_Skills;  // columns 5, 6, 7: skill slots 0..2
};

using SetGroupRowList = ScriptingListOf<SetGroupRow*>;

class SetGroupStore : public ScriptingObject
{
public:
    DataTableMap* m_Groups;                 // group key to its SetGroupRowList
    ScriptingListOf<int32_t>* m_GroupOrder; // group keys in order of first appearance
    ScriptingStringPtr m_AssetName;         // null when cleared
    int32_t m_SetId;                        // 0 when cleared

    void Construct();
    void Clear();
    // Appends to the row's group, creating it on first appearance; a
    // repeated second placement of 9 or less is logged and still appended.
    void Add(SetGroupRow* row, IDataTable* table);
    SetGroupRowList* Group(int32_t groupKey);
};

class SetGroupTable : public Singleton<SetGroupTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SetGroupTable";

    SetGroupStore* m_Store;

    void Construct();
    // "SetGroupTable (<groups> groups)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // Makes the set current, reading its asset when needed; false when the
    // set has no catalogue row or its asset cannot be read.
    bool EnsureSet(int32_t setId);

    // The group's rows in file order; null with a log entry when the set
    // cannot be selected or has no such group.
    static SetGroupRowList* GetGroup(int32_t setId, int32_t groupKey);
    // The first row of the group with the player id; null when none.
    static SetGroupRow* Find(int32_t setId, int32_t groupKey, int32_t playerId);
    // The first row with the player id over all groups, in order of first
    // appearance; null when none (logged when the set cannot be selected).
    static SetGroupRow* FindAny(int32_t setId, int32_t playerId);
};

class SetVariantRow : public ScriptingObject
{
public:
    static constexpr int32_t kAbilityCount = 21;

    bool m_IsPitcher;                       // column 0 equals 0
    int32_t m_Growth;                       // column 1
    ScriptingArrayOf<int32_t>* m_Abilities; // columns 2..21 -> values 0..19; value 20 stays 0
};

using SetVariantRowList = ScriptingListOf<SetVariantRow*>;

class SetVariantStore : public ScriptingObject
{
public:
    SetVariantRowList* m_Rows;
    ScriptingStringPtr m_AssetName;  // null when cleared
    int32_t m_SetId;                 // 0 when cleared

    void Construct();
    void Clear();
};

class SetVariantTable : public Singleton<SetVariantTable>, public IDataTable
{
public:
    SetVariantStore* m_Store;

    void Construct();
    // "SetVariantTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    // Reads nothing: the rows come with the set.
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    bool EnsureSet(int32_t setId);

    static SetVariantRowList* GetRows(int32_t setId);
    // The first row, in file order, whose pitcher flag equals `pitcher`.
    static SetVariantRow* Find(int32_t setId, bool pitcher);
};

class SetSlotRow : public ScriptingObject
{
public:
    uint8_t m_Group;       // column 1: first sort key
    uint8_t m_Order;       // column 2: second sort key
    int32_t m_FirstId;     // column 3
    int32_t m_SecondId;    // column 4
    uint8_t m_FirstFlag;   // column 5
    uint8_t m_SecondFlag;  // column 6: expected 0
    int32_t m_Extra;       // column 7 when present, else 0

    // By group, then order, ascending.
    static int32_t Compare(SetSlotRow* a, SetSlotRow* b);
};

using SetSlotRowList = ScriptingListOf<SetSlotRow*>;

class SetSlotStore : public ScriptingObject
{
public:
    static constexpr int32_t kInitialRows = 2520;

    int32_t m_SetId;                 // 0 when cleared
    ScriptingStringPtr m_AssetName;  // the empty text when cleared
    SetSlotRowList* m_Rows;

    void Construct();
    void Clear();
};

class SetSlotTable : public Singleton<SetSlotTable>, public IDataTable
{
public:
    SetSlotStore* m_Store;

    void Construct();
    // "SetSlotTable (set <id>, <asset>, <rows> rows)".
    ScriptingStringPtr Describe() override;
    // Reads nothing: the rows come with the set.
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    bool EnsureSet(int32_t setId);

    static SetSlotRowList* GetRows(int32_t setId);
};
}  // namespace Game
