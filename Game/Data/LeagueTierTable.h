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
    // The row's id (its place in the table, from 1), the text id of its
    // display name and the name of its icon sprite.
    int32_t m_Id;
    int32_t m_NameTextId;
    ScriptingStringPtr m_SpriteName;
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
    // The first row of the kind and tier level, or null.
    static LeagueTierRow* Get(int32_t kind, int32_t level);
    // That row's id; -1 when no row matches.
    static int32_t FindId(int32_t kind, int32_t level);
};
}  // namespace Game
