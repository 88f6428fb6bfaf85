#pragma once
// MoverConstants: the 65 float constants of base running (trigger
// distances, thresholds, durations in seconds and metres, the number of
// curve segments of a run path), read by index. The data is the first line
// of the asset only: cell i is value i. Cells past index 64 are logged, not
// stored; further lines are never read.
//
// Indexes the running code reads: 1 the lead below which a runner sent back
// just stands, 2-9 and 11 the trigger distances of run motions, 15 the
// trigger after a tag-up, 16 the default lead time for the camera (also the
// close-play window), 20 the automatic steal start, 22 the distance to
// first at which the go signal starts the batter's run, 23-25 the arrival
// motion thresholds, 27 the scramble back to the base, 28 the swing step's
// delay, 29-34 the batter's phase and swing times, 35 the hesitation time,
// 36 the remaining time at which a walk back turns into a dive, 39 the
// number of curve segments of a run path, 41 the second shape ratio of
// every runner, 44 and 45 the blends written when leaving the field, 47-64
// the swing times by batting zone and hand.
//
// All 0 until loaded; Unload keeps the values until the next load.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class MoverConstants : public Singleton<MoverConstants>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MoverConstants";
    static constexpr int32_t kCount = 65;
    // The index of the number of curve segments of a run path.
    static constexpr int32_t kSegmentCountIndex = 39;
    // The index of the second shape ratio of every runner's run paths.
    static constexpr int32_t kRatioBIndex = 41;

    ScriptingArrayOf<float>* m_Values;  // kCount values, 0 until loaded

    void Construct();

    // "MoverConstants (65 values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Does nothing: the values stay.
    void Unload() override;
    // Reads the asset's first row into the values; false when the asset
    // cannot be opened (nothing changes). A shorter row keeps the values it
    // does not reach; a cell past index 64 is logged (the description, the
    // index) and the others are kept.
    bool LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr assetName);

    // Stores the value and answers true; false, storing nothing, below 0 or
    // from 65 on.
    bool Set(int32_t index, float value);
    // The value at the index. Outside 0..64: a log entry (the description,
    // the index) and 0; callers carry on with 0.
    static float Get(int32_t index);
};
}  // namespace Game
