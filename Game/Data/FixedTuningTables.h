#pragma once
// The fixed-size tuning arrays: ActorTuning, nine values the match actors
// read by index (filled from the first line of its text table, one value
// per column), and FieldTuningTable, ninety parameters for each of five
// variants (line i holds parameter i, one column per variant), read
// through FieldTuningVariant for the variant the match start selected
// (variant 2 until then). The computer decisions read it as their
// per-level tuning (CpuTuning).
//
// Index past the end: 0 (with an error log). A refused value (a first line
// longer than nine fields, a line past the ninetieth) logs a warning and
// the load goes on; a short line or a bad number stops the load with the
// values read so far kept (the data-table pattern).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ActorTuning : public Singleton<ActorTuning>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ActorTuning";
    static constexpr int32_t kCount = 9;

    ScriptingArrayOf<float>* m_Values;

    void Construct();
    // "<name> (<length> values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Every value back to 0.
    void Unload() override;
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // False (nothing stored) for an index below 0 or from 9.
    bool Set(int32_t index, float value);
    // 0 for an index from 9; a negative index raises IndexOutOfRangeException.
    static float Get(int32_t index);
};

class FieldTuningTable : public Singleton<FieldTuningTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "FieldTuningTable";
    static constexpr int32_t kVariantCount = 5;
    static constexpr int32_t kParameterCount = 90;

    // Array v holds the 90 parameters of variant v.
    ScriptingArrayOf<ScriptingArrayOf<float>*>* m_Values;

    void Construct();
    // "<name> (<variant count> variants)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // False for a parameter above 89; a negative parameter or a variant
    // outside 0 to 4 raises IndexOutOfRangeException.
    bool Set(int32_t parameter, int32_t variant, float value);
};

class FieldTuningVariant : public ScriptingObject
{
public:
    static inline int32_t s_Current = 2;
    static void Select(int32_t variant) { s_Current = variant; }
    // Parameter of the current variant; 0 (with an error log) for a
    // parameter from 90. A negative parameter or a variant outside 0 to 4
    // raises IndexOutOfRangeException.
    static float Get(int32_t parameter);
};
}  // namespace Game
