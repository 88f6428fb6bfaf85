#pragma once
// The float lists the match arithmetic reads by index: a list of values in
// file order (one float in column 0 of each row, any number of rows), Get
// answering 0 for an index at or past the count. Loading appends; Unload
// empties the list. A short row or a bad number ends the load with the
// rows before it kept (the data-table pattern). The contest tables
// (DecisionTuningTable, DifferenceCurveTable) are registered with the
// match tables; AimTuning waits for the aim tuning's owner.
//
// DecisionTuningTable: entries 0 and 1 bound an ability contest's
// difference; 5 and 8 are aim factors in percent.
// DifferenceCurveTable: the contest curve, a percentage by the rounded
// difference counted from entry 0 of DecisionTuningTable.
// AimTuning: entries 4 to 7 are the ability ranges of the aim circle.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/TuningTables.h"

namespace Game
{
// The key of the generic definition "FloatListTable`1".
class FloatListTableDefinition : public ScriptingObject
{
};

namespace FloatListTableOps
{
// Appends column 0 of every row; false when the asset is missing.
bool LoadFile(ScriptingListOf<float>* values, ScriptingStringPtr label, ScriptingStringPtr assetName);
}  // namespace FloatListTableOps

// T names its asset (kAssetName).
template<class T>
class FloatListTable : public Singleton<T>, public IDataTable
{
public:
    ScriptingListOf<float>* m_Values;

    void Construct()
    {
        Singleton<T>::Construct();
        m_Values = TuningTableOps::NewValues();
    }
    // "<name> (<count> values)".
    ScriptingStringPtr Describe() override { return TuningTableOps::Describe(T::kAssetName, m_Values); }
    bool Load() override { return LoadFile(DataTables::Label(), ScriptingStringNew(T::kAssetName)); }
    void Unload() override { ScriptListClear(m_Values); }
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
    {
        return FloatListTableOps::LoadFile(m_Values, label, assetName);
    }
    int32_t get_Count() { return m_Values->m_Size; }
    static float Get(int32_t index) { return TuningTableOps::Get(Singleton<T>::get_Instance()->m_Values, index); }
};

class DecisionTuningTable : public FloatListTable<DecisionTuningTable>
{
public:
    static constexpr const char* kAssetName = "DecisionTuningTable";
};

class DifferenceCurveTable : public FloatListTable<DifferenceCurveTable>
{
public:
    static constexpr const char* kAssetName = "DifferenceCurveTable";
};

class AimTuning : public FloatListTable<AimTuning>
{
public:
    static constexpr const char* kAssetName = "AimTuning";
};

// The play modes' time scales by entry (the options' speed table).
class SpeedTuning : public FloatListTable<SpeedTuning>
{
public:
    static constexpr const char* kAssetName = "SpeedTuning";
};

// The engine-driven mode's waits: entries 10 to 16 for states 29 to 31
// and 33 to 36.
class AutoPlayTuning : public FloatListTable<AutoPlayTuning>
{
public:
    static constexpr const char* kAssetName = "AutoPlayTuning";
};

// The engine-driven mode's batted ball of a hit: launch angle range
// (entries 0, 1), spray angle range (2, 3), exit speed at the centre and at
// the lines (4, 5).
class BattedBallTuning : public FloatListTable<BattedBallTuning>
{
public:
    static constexpr const char* kAssetName = "BattedBallTuning";
};
}  // namespace Game
