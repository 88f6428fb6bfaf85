#pragma once
// The catalogues that name each data set's assets. SeasonTypeTable: one
// row per season type (id, name, day count, and the asset names of the
// set's roster groups and ability templates); SetSourceTable: one row per
// set id with the asset name of the set's slot list.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class SeasonTypeRow : public ScriptingObject
{
public:
    int32_t m_Id;                      // column 0
    ScriptingStringPtr m_Name;         // column 1
    int32_t m_DayCount;                // column 2
    ScriptingStringPtr m_GroupAsset;   // column 5: the SetGroupTable asset
    ScriptingStringPtr m_VariantAsset; // column 7: the SetVariantTable asset, or kNoDataText

    // Smaller id first (-1), larger after (1), equal ids 0.
    static int32_t CompareById(SeasonTypeRow* a, SeasonTypeRow* b);
};

// Season type rows, sorted by id after loading.
class SeasonTypeTable : public Singleton<SeasonTypeTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SeasonTypeTable";
    // The variant asset name of a season type whose set has no templates.
    static constexpr const char* kNoDataText = "none";

    ScriptingListOf<SeasonTypeRow*>* m_Rows;

    void Construct();
    // "SeasonTypeTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the season type; null with a log entry when missing.
    static SeasonTypeRow* GetRow(int32_t seasonTypeId);
};

class SetSourceRow : public ScriptingObject
{
public:
    int32_t m_Id;                    // column 0
    ScriptingStringPtr m_SlotAsset;  // column 2: the SetSlotTable asset
};

class SetSourceTable : public Singleton<SetSourceTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SetSourceTable";

    DataTableMap* m_Map;  // set id to row

    void Construct();
    // "SetSourceTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the set; null with a log entry when missing.
    static SetSourceRow* GetRow(int32_t setId);
};
}  // namespace Game
