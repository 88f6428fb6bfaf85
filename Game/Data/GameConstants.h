#pragma once
// GameConstants: the 28 float tuning values the batted ball's sideways curve
// is judged by (BallPhysics::BallJudgement reads indices 0 to 27). The data
// is the first line of the asset only: cell i is value i. Cells past index 27
// are logged, not stored; further lines are never read.
//
// Not the integer constants of the lobby (IntConstantTable, which other
// parts of the design also call the game constants).
//
// Unload keeps the values: they stay until the next load overwrites them.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class GameConstants : public Singleton<GameConstants>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "GameConstants";
    static constexpr int32_t kCount = 28;

    ScriptingArrayOf<float>* m_Values;  // kCount values, 0 until loaded

    void Construct();

    // "GameConstants (28 values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Does nothing: the values stay.
    void Unload() override;
    // Reads the asset's first row into the values; false when the asset
    // cannot be opened (nothing changes). A row shorter than 28 cells keeps
    // the values it does not reach.
    bool LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr assetName);

    // Stores the value and answers true; false, storing nothing, below 0 or
    // from 28 on.
    bool Set(int32_t index, float value);
    // The value at the index. 28 or more: a log entry (the description, the
    // index) and 0. A negative index raises IndexOutOfRangeException.
    static float Get(int32_t index);
};
}  // namespace Game
