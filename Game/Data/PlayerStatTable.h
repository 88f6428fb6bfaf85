#pragma once
// PlayerStatTable: a player's stat summary as the static data holds it, per
// player id: 22 figures, 0 to 9 batting and 10 to 21 pitching (11 the
// innings pitched in decimal innings). One row per line, 23 columns: the
// player id, then the 22 figures (single precision).
//
// A short row raises ArgumentOutOfRangeException, a bad number
// FormatException, a repeated id ArgumentException; the load stops there
// keeping the rows before.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class PlayerStatRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 22;

    int32_t m_Id;
    ScriptingArrayOf<float>* m_Values;

    void Construct();
};

class PlayerStatTable : public Singleton<PlayerStatTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerStatTable";

    DataTableMap* m_Rows;

    void Construct();

    // "PlayerStatTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the player id; null (logged with the table's name and the
    // id) when missing.
    static PlayerStatRow* GetRow(int32_t playerId);
    static DataTableMap* get_Rows();
};
}  // namespace Game
