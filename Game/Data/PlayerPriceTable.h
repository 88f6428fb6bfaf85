#pragma once
// PlayerPriceTable: what a player sells for, by template. One row per line
// (5 columns): 0 template id, 1 price per overall point, 2 mode (1: the
// price grows with the player's overall rating), 3 flag (true above 0),
// 4 base price. Rows stay in file order; a template may have one row per
// flag value.
//
// A line with fewer than five columns or a column that is not a decimal
// number fails the load with a log line naming the table; the rows read
// before it stay.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class PlayerPriceRow : public ScriptingObject
{
public:
    int32_t m_TemplateId;
    int32_t m_PerOverall;
    int32_t m_Mode;
    bool m_Flag;
    int32_t m_BasePrice;
};

class PlayerPriceTable : public Singleton<PlayerPriceTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerPriceTable";

    ScriptingListOf<PlayerPriceRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear();

    // The first row of the template whose flag equals the flag; null when
    // none (silently: a template without a price is common).
    static PlayerPriceRow* Find(int32_t templateId, bool flag);
};
}  // namespace Game
