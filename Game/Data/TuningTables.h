#pragma once
// The tuning tables: the numeric constants of play, ball flight, results,
// match flow and running, each a list of single-precision values read by a
// fixed index. An asset has one value per row (column 0; further columns
// are ignored) and exactly the table's count of rows; any other count
// leaves the table empty and its load fails. Get answers 0 for an index
// outside the values held (an empty or rejected table answers 0 for all).
// Data/Tables/README.md says which index serves what.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// The key of the generic definition "TuningTable`1".
class TuningTableDefinition : public ScriptingObject
{
};

namespace TuningTableOps
{
bool LoadFile(ScriptingListOf<float>* values, ScriptingStringPtr label, ScriptingStringPtr assetName, int32_t count);
// The value at index; 0 outside the values. Inline: the match reads
// tuning values in every formula of every pitch.
inline float Get(ScriptingListOf<float>* values, int32_t index)
{
    if (index < 0 || index >= values->m_Size)
        return 0.0f;
    return values->m_Items->Begin()[index];
}
ScriptingStringPtr Describe(const char* name, ScriptingListOf<float>* values);
ScriptingListOf<float>* NewValues();
}  // namespace TuningTableOps

// T names its asset (kAssetName) and its exact count (kCount).
template<class T>
class TuningTable : public Singleton<T>, public IDataTable
{
public:
    ScriptingListOf<float>* m_Values;

    void Construct()
    {
        Singleton<T>::Construct();
        m_Values = TuningTableOps::NewValues();
    }
    ScriptingStringPtr Describe() override { return TuningTableOps::Describe(T::kAssetName, m_Values); }
    bool Load() override { return LoadFile(DataTables::Label(), ScriptingStringNew(T::kAssetName)); }
    void Unload() override { ScriptListClear(m_Values); }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
    {
        return TuningTableOps::LoadFile(m_Values, label, assetName, T::kCount);
    }
    int32_t get_Count() { return m_Values->m_Size; }
    static float Get(int32_t index) { return TuningTableOps::Get(Singleton<T>::get_Instance()->m_Values, index); }
};

class PlayTuning : public TuningTable<PlayTuning>
{
public:
    static constexpr const char* kAssetName = "PlayTuning";
    static constexpr int32_t kCount = 74;
};

class BallTuning : public TuningTable<BallTuning>
{
public:
    static constexpr const char* kAssetName = "BallTuning";
    static constexpr int32_t kCount = 24;
};

class ResultTuning : public TuningTable<ResultTuning>
{
public:
    static constexpr const char* kAssetName = "ResultTuning";
    static constexpr int32_t kCount = 27;
};

class MatchTuning : public TuningTable<MatchTuning>
{
public:
    static constexpr const char* kAssetName = "MatchTuning";
    static constexpr int32_t kCount = 55;
};

class RunningTuning : public TuningTable<RunningTuning>
{
public:
    static constexpr const char* kAssetName = "RunningTuning";
    static constexpr int32_t kCount = 23;
};

// The ten values of the at-bat simulation (Data/Tables/README.md): 0 to 6
// the highlight choice, 7 to 9 the pitch count of a simulated at-bat.
class TenValueTuning : public TuningTable<TenValueTuning>
{
public:
    static constexpr const char* kAssetName = "TenValueTuning";
    static constexpr int32_t kCount = 10;
};

// The form bonuses of a player's abilities: four runs of five values, one
// per form code 4 down to 0 (Data/Tables/README.md).
class FormBonusTable : public TuningTable<FormBonusTable>
{
public:
    static constexpr const char* kAssetName = "FormBonusTable";
    static constexpr int32_t kCount = 20;
};
}  // namespace Game
