#pragma once
// The growth grade table, in its least form: per template key whether a
// player at the top growth level may advance to the next grade. Its text
// table comes with the lobby screens; until then it holds the rows its
// owners add (none at first), and Find answers null.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class GrowthGradeRow : public ScriptingObject
{
public:
    int32_t m_Key;
    bool m_CanAdvance;
};

class GrowthGradeTable : public Singleton<GrowthGradeTable>
{
public:
    ScriptingListOf<GrowthGradeRow*>* m_Rows;

    void Construct();
    GrowthGradeRow* AddRow(int32_t key, bool canAdvance);
    void Clear();
    // The first row of the key (a linear search), or null.
    static GrowthGradeRow* Find(int32_t key);
};
}  // namespace Game
