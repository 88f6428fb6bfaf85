#pragma once
// MatchValueRowHolder: the value rows a kept match carries (two flags, nine
// first and nine second values, three cell values per row), indexed from 0
// in the order they were added. A row index outside the rows is the
// runtime's index error (ArgumentOutOfRangeException), never a write
// outside them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchValueRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 9;
    static constexpr int32_t kCellCount = 3;

    bool m_Flag1;
    bool m_Flag2;
    ScriptingArrayOf<int32_t>* m_FirstValues;
    ScriptingArrayOf<int32_t>* m_SecondValues;
    ScriptingArrayOf<int32_t>* m_Cells;

    void Construct();
};

class MatchValueRowHolder : public ScriptingObject
{
public:
    ScriptingListOf<MatchValueRow*>* m_Rows;

    void Construct();
    // A new row with copies of the first nine values of each array (a
    // shorter or missing array leaves the rest 0); its cells 0.
    MatchValueRow* AddRow(bool flag1, bool flag2, ScriptingArrayOf<int32_t>* firstValues, ScriptingArrayOf<int32_t>* secondValues);
    int32_t get_Count();
    MatchValueRow* GetRow(int32_t index);
    // The row's three cells; the index error outside the rows.
    void SetCells(int32_t index, int32_t cell0, int32_t cell1, int32_t cell2);
};
}  // namespace Game
