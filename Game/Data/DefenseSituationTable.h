#pragma once
// DefenseSituationTable: the rows the match controller walks when it
// chooses the fielding side's defensive setting. A row names a setting
// (its code) and holds 29 integer values, read by the controller as
// minimum and maximum pairs over the situation (the fielding side's score
// difference, inning, outs, strikes, balls), and an enabled flag.
//
// 32 decimal columns: id, code, the 29 values, enabled (any number but 0).
// Rows stay in file order; ids may repeat (lookups answer the first). A
// short row raises ArgumentOutOfRangeException, a column that is not a
// number FormatException: the load stops there keeping the rows before.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class DefenseSituationRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 29;

    int32_t m_Id;
    ScriptingArrayOf<int32_t>* m_Values;
    int32_t m_Code;
    bool m_Enabled;

    // Id -1, 29 values of 0, code 0, not enabled.
    void Construct();
};

class DefenseSituationTable : public Singleton<DefenseSituationTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "DefenseSituationTable";
    static constexpr int32_t kColumnCount = 32;

    ScriptingListOf<DefenseSituationRow*>* m_Rows;

    void Construct();

    // "DefenseSituationTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the rows (the table's Clear).
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear() { Unload(); }
    // The text the missing-row log entry carries: the row count.
    ScriptingStringPtr CountText() { return Describe(); }

    // The first row of the id; null and false when none.
    bool TryGetRow(int32_t id, DefenseSituationRow*& row);
    // The singleton's rows, in file order.
    static ScriptingListOf<DefenseSituationRow*>* GetRows();
    // The first row of the id; null after a log entry (the count text and
    // the id) when none.
    static DefenseSituationRow* Get(int32_t id);
    // The first row of the code; null when none.
    static DefenseSituationRow* FindByCode(int32_t code);
};
}  // namespace Game
