#pragma once
// The ranked tier table, in its least form: rows of a ladder kind (3 or 4),
// a tier level, the tier's label and an inclusive range of points. Its text
// table comes with the lobby's ranked screens; until then it holds the rows
// added to it and Find answers null for an empty table.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class LeagueTierRow : public ScriptingObject
{
public:
    int32_t m_Kind;
    int32_t m_Level;
    ScriptingStringPtr m_Label;
    int32_t m_Minimum;
    int32_t m_Maximum;
};

class LeagueTierTable : public Singleton<LeagueTierTable>
{
public:
    ScriptingListOf<LeagueTierRow*>* m_Rows;

    void Construct();
    LeagueTierRow* AddRow(int32_t kind, int32_t level, ScriptingStringPtr label, int32_t minimum, int32_t maximum);
    void Clear();
    int32_t get_Count() { return m_Rows->m_Size; }
    // The first row, in table order, of the kind whose range holds the
    // score (both ends inclusive), or null.
    static LeagueTierRow* Find(int32_t kind, int32_t score);
};
}  // namespace Game
