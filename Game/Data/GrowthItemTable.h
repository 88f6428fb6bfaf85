#pragma once
// GrowthItemTable: what the growth item of a slot kind costs at each level.
// One row per line, 4 columns: 0 kind, 1 level, 2 cost (int32, in the
// growth currency), 3 amount (int64, shown in whole millions). Rows stay in
// file order; the first row of a (kind, level) answers. A line with too few
// columns or a column that is not a number fails the load with a log line
// naming the table; the rows before it stay.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class GrowthItemRow : public ScriptingObject
{
public:
    int32_t m_Kind;
    int32_t m_Level;
    int32_t m_Cost;
    int64_t m_Amount;
};

class GrowthItemTable : public Singleton<GrowthItemTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "GrowthItemTable";

    ScriptingListOf<GrowthItemRow*>* m_Rows;

    void Construct();

    // "GrowthItemTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The first row of the kind and level, or null (logged).
    static GrowthItemRow* Get(int32_t kind, int32_t level);
};
}  // namespace Game
