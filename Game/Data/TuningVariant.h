#pragma once
// The per-variant tuning of match play, in its least form: the table of
// 143 parameters for each of 5 variants (TuningVariantTable, all 0 until
// rows are set) and the static lookup of the current match's variant
// (TuningVariant, variant 2 until one is selected). Reading the text table
// and selecting the variant when a match starts come with the computer
// decisions; until then every parameter reads 0.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class TuningVariantTable : public Singleton<TuningVariantTable>
{
public:
    static constexpr int32_t kVariantCount = 5;
    static constexpr int32_t kParameterCount = 143;

    // Entry i of array v is parameter i of variant v.
    ScriptingArrayOf<ScriptingArrayOf<float>*>* m_Values;

    void Construct();
    // Parameter `index` of variants 0 and 1, and the third value for
    // variants 2, 3 and 4 alike; false (nothing written) for an index
    // outside 0 to 142.
    bool SetRow(int32_t index, float value0, float value1, float value2);
};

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
