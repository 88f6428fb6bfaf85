#pragma once
// HubSlotTable: the numbered slots of the data hub's slot store, keyed by
// slot number (column 1; slots count from 1). One row per line, 5 columns:
//
//   0 int32 kept, 1 int32 slot number, 2 int32 kept (10 until the loader
//   sets it), 3 int64 kept, 4 unsigned byte: the slot starts open only
//   when it is 1 (outside 0..255 is an overflow error)
//
// The slot store makes get_Count entries and fills entry k - 1 from Get(k)
// for k = 1..count, so numbers that are not exactly 1..n leave entries
// empty and rows numbered above n unplaced.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class HubSlotRow : public ScriptingObject
{
public:
    static constexpr int32_t kDefaultValue = 10;

    int32_t m_RowId;    // column 0
    int32_t m_Slot;     // column 1, the key
    int32_t m_Value;    // column 2
    int64_t m_Amount;   // column 3
    bool m_Open;        // column 4 == 1

    void Construct();
};

class HubSlotTable : public Singleton<HubSlotTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "HubSlotTable";

    DataTableMap* m_Map;  // slot number to row

    void Construct();

    // "HubSlotTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // Null at once for 0 or below; otherwise the row, or null after one log
    // entry (the description, the number).
    static HubSlotRow* Get(int32_t slot);
    static int32_t get_Count();
};
}  // namespace Game
