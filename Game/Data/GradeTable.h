#pragma once
// The grade table, in its least form: rows of a rank, an inclusive value
// range and the grade's name (label). Its text table comes with the match
// presentation; until then it holds no rows and FindForValue answers null.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class GradeRow : public ScriptingObject
{
public:
    int32_t m_Rank;
    int32_t m_Minimum;
    int32_t m_Maximum;
    ScriptingStringPtr m_Label;
};

class GradeTable : public Singleton<GradeTable>
{
public:
    ScriptingListOf<GradeRow*>* m_Rows;

    void Construct();
    GradeRow* AddRow(int32_t rank, int32_t minimum, int32_t maximum, ScriptingStringPtr label);
    void Clear();
    int32_t get_Count() { return m_Rows->m_Size; }
    // The first row with minimum <= value <= maximum, or null.
    static GradeRow* FindForValue(int32_t value);
};
}  // namespace Game
