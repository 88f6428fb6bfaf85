#pragma once
// LauncherPathTable: the pitch launcher's rows, by their place in the table
// from 0. Text table (kAssetName), one row per line: a label, then nine
// numbers: release point x, y, z; aim point x, y, z; break x, y; launch
// angle in degrees. A row of fewer than ten columns stops the load with the
// column index error; a missing table leaves it empty.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class LauncherPathRow : public ScriptingObject
{
public:
    ScriptingStringPtr m_Label;
    float m_StartX;
    float m_StartY;
    float m_StartZ;
    float m_EndX;
    float m_EndY;
    float m_EndZ;
    float m_BreakX;
    float m_BreakY;
    float m_AngleDegrees;
};

class LauncherPathTable : public ScriptingObject
{
public:
    static constexpr const char* kAssetName = "LauncherPathTable";
    static constexpr int32_t kColumns = 10;

    ScriptingListOf<LauncherPathRow*>* m_Rows;

    void Construct();
    // Empties the table and reads the rows; false when the table is missing.
    bool Load();
    // The row at the index, or null.
    LauncherPathRow* TryGetRow(int32_t index);
    int32_t Count();
};
}  // namespace Game
