#pragma once
// The per-variant tuning of match play: the table of 143 parameters for
// each of 5 variants (TuningVariantTable, all 0 until loaded) and the
// static lookup of the current match's variant (TuningVariant, variant 2
// until a match start selects the variant of its rules).
//
// The text table has one row per parameter in parameter order and three
// columns: variant 0, variant 1, and a value that serves variants 2, 3
// and 4 alike. Rows past parameter 142 are ignored one by one; a short row
// or a bad number stops the load (the data-table pattern) with the rows
// before it kept.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TuningVariantTable : public Singleton<TuningVariantTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TuningVariantTable";
    static constexpr int32_t kVariantCount = 5;
    static constexpr int32_t kParameterCount = 143;

    // Entry i of array v is parameter i of variant v.
    ScriptingArrayOf<ScriptingArrayOf<float>*>* m_Values;

    void Construct();
    // "<name> (<variant count> variants)", for the log texts.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Every parameter of every variant back to 0.
    void Unload() override;
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Parameter `index` of variants 0 and 1, and the third value for
    // variants 2, 3 and 4 alike; false (nothing written) for an index
    // outside 0 to 142.
    bool SetRow(int32_t index, float value0, float value1, float value2);
};

// Read as the computer's zone tuning (CpuZoneTuning) by the decisions.
class TuningVariant : public ScriptingObject
{
public:
    static inline int32_t s_Current = 2;
    static void Select(int32_t variant) { s_Current = variant; }
    // Parameter `index` of the current variant; 0 for an index of 143 or
    // more. A variant outside 0 to 4 or a negative index raises
    // IndexOutOfRangeException.
    static float Get(int32_t index);
};
}  // namespace Game
