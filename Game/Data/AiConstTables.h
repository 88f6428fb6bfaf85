#pragma once
// The match's fixed-size constant tables: a float array of the table's size,
// all 0 until loaded, read by index all over the match code.
//
// Asset: only the first row is read; column i becomes entry i. Columns past
// the size are dropped, entries without a column keep their value (0 in a
// fresh table), and an asset without rows still loads. Decimals use the
// one fixed format whatever the locale; a bad one raises FormatException
// and ends the load. An asset that cannot be opened makes the load answer
// false.
//
// Unload keeps the values (a reload overwrites them). Get answers 0 for an
// index at or past the size (one GameLog.ErrorFormat entry: the table's
// Describe text, the index); a negative index is a caller's fault and
// raises IndexOutOfRangeException. Data/Tables/README.md says which index
// serves what.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// The key of the generic definition "ConstTable`1".
class ConstTableDefinition : public ScriptingObject
{
};

namespace ConstTableOps
{
// Reads the first row of the asset into `values` (see above).
bool LoadFirstRow(ScriptingArrayOf<float>* values, ScriptingStringPtr label, ScriptingStringPtr assetName);
bool Set(ScriptingArrayOf<float>* values, int32_t index, float value);
float Get(ScriptingArrayOf<float>* values, int32_t index, IDataTable* table);
ScriptingStringPtr Describe(const char* name, ScriptingArrayOf<float>* values);
}  // namespace ConstTableOps

// T names its asset (kAssetName) and its size (kSize).
template<class T>
class ConstTable : public Singleton<T>, public IDataTable
{
public:
    ScriptingArrayOf<float>* m_Values;

    void Construct()
    {
        Singleton<T>::Construct();
        m_Values = ScriptNewArray<float>(T::kSize);
    }
    // "<name> (<size> values)".
    ScriptingStringPtr Describe() override { return ConstTableOps::Describe(T::kAssetName, m_Values); }
    bool Load() override { return LoadFrom(DataTables::Label(), ScriptingStringNew(T::kAssetName)); }
    // The values stay.
    void Unload() override {}
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
    {
        return ConstTableOps::LoadFirstRow(m_Values, label, assetName);
    }
    // False for an index outside the array; otherwise stores the value.
    bool Set(int32_t index, float value) { return ConstTableOps::Set(m_Values, index, value); }
    static float Get(int32_t index)
    {
        T* table = Singleton<T>::get_Instance();
        return ConstTableOps::Get(table->m_Values, index, table);
    }
};

// Constants of ball flight, match control, the player actors and base
// running.
class PlayConstTable : public ConstTable<PlayConstTable>
{
public:
    static constexpr const char* kAssetName = "PlayConstTable";
    static constexpr int32_t kSize = 128;
};

// Ranges of the play-result processor's random outcomes.
class ResultConstTable : public ConstTable<ResultConstTable>
{
public:
    static constexpr const char* kAssetName = "ResultConstTable";
    static constexpr int32_t kSize = 54;
};
}  // namespace Game
