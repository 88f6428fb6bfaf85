#pragma once
// ExpBoostTable: the experience boosts a player can be given. One row per
// line, 3 integer columns: boost id, kind (1 to 3: the icon and effect
// group of its list cell), percent (the share of the experience the player
// needs at the current level). Rows stay in file order; repeated ids stay.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ExpBoostRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Kind;
    int32_t m_Percent;
};

class ExpBoostTable : public Singleton<ExpBoostTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ExpBoostTable";

    ScriptingListOf<ExpBoostRow*>* m_Rows;

    void Construct();

    // "ExpBoostTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The rows in file order (the list itself).
    static ScriptingListOf<ExpBoostRow*>* GetAll();
    // The experience a boost of `percent` gives a player who needs `need` at
    // the current level: need x (percent x 0.01), both in double precision,
    // rounded to the nearest integer with halves to the even neighbour (2.5
    // gives 2, 3.5 gives 4). 0 when need or the rate is not above 0. An
    // amount beyond the 32-bit range answers the largest 32-bit value.
    static int32_t GetBoostAmount(int32_t need, int32_t percent);
};
}  // namespace Game
