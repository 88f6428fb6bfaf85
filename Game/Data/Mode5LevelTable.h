#pragma once
// Mode5LevelTable: the mode-5 feature's level table in its least form:
// rows of (level, kind, value) in table order, filled by whoever loads the
// feature's tables. FirstValue and LastValue answer the value of the first
// and of the last row of a (level, kind); 0 when the table has no such
// row. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class Mode5LevelRow : public ScriptingObject
{
public:
    int32_t m_Level;
    int32_t m_Kind;
    int32_t m_Value;
};

class Mode5LevelTable : public Singleton<Mode5LevelTable>
{
public:
    ScriptingListOf<Mode5LevelRow*>* m_Rows;

    void Construct();
    void AddRow(int32_t level, int32_t kind, int32_t value);
    void Clear();
    static int32_t FirstValue(int32_t level, int32_t kind);
    static int32_t LastValue(int32_t level, int32_t kind);
};
}  // namespace Game
