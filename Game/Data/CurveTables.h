#pragma once
// The curve tables: four lists of single-precision constants that the match
// interpolates by player ratings (batting and pitching decisions, actor
// movement, fielder and runner behaviours). Each asset has one value per
// row (column 0; further columns are ignored) and exactly the table's count
// of rows: any other count leaves the list empty and the load fails; an
// asset that cannot be opened fails and leaves the list as it was.
//
// Get answers the value for 0 <= index < count. At or past the count it
// writes one GameLog.ErrorFormat entry (the table's Describe text, the
// index) and answers 0 (so an empty or rejected table answers 0 for all).
// A negative index is a caller's fault: it raises the list's
// ArgumentOutOfRangeException ("index").
// Data/Tables/README.md says which index serves what.
#include <cstdint>
#include "Game/Data/TuningTables.h"

namespace Game
{
// The key of the generic definition "CurveTable`1".
class CurveTableDefinition : public ScriptingObject
{
};

namespace CurveTableOps
{
// An index at or past the end: logged with the table, 0.
float Missing(int32_t index, IDataTable* table);
// Only the upper end is answered softly: a negative index goes on to the
// list's own range check, as a caller's fault.
inline float Get(ScriptingListOf<float>* values, int32_t index, IDataTable* table)
{
    return index < values->m_Size ? ScriptListGet(values, index) : Missing(index, table);
}
}  // namespace CurveTableOps

// T names its asset (kAssetName) and its exact count (kCount). The load
// rule and the Describe text are the tuning tables'.
template<class T>
class CurveTable : public Singleton<T>, public IDataTable
{
public:
    ScriptingListOf<float>* m_Values;

    void Construct()
    {
        Singleton<T>::Construct();
        m_Values = TuningTableOps::NewValues();
    }
    ScriptingStringPtr Describe() override { return TuningTableOps::Describe(T::kAssetName, m_Values); }
    bool Load() override { return LoadFrom(DataTables::Label(), ScriptingStringNew(T::kAssetName)); }
    void Unload() override { ScriptListClear(m_Values); }
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
    {
        return TuningTableOps::LoadFile(m_Values, label, assetName, T::kCount);
    }
    int32_t get_Count() { return m_Values->m_Size; }
    static float Get(int32_t index)
    {
        T* table = Singleton<T>::get_Instance();
        return CurveTableOps::Get(table->m_Values, index, table);
    }
};

// Ranges of the batting decisions (swing, contact, power).
class BattingCurveTable : public CurveTable<BattingCurveTable>
{
public:
    static constexpr const char* kAssetName = "BattingCurveTable";
    static constexpr int32_t kCount = 68;
};

// Ranges of the player actors' movement.
class MovementCurveTable : public CurveTable<MovementCurveTable>
{
public:
    static constexpr const char* kAssetName = "MovementCurveTable";
    static constexpr int32_t kCount = 44;
};

// Ranges of the pitch planning.
class PitchingCurveTable : public CurveTable<PitchingCurveTable>
{
public:
    static constexpr const char* kAssetName = "PitchingCurveTable";
    static constexpr int32_t kCount = 20;
};

// Ranges of the fielder and runner behaviours.
class FielderCurveTable : public CurveTable<FielderCurveTable>
{
public:
    static constexpr const char* kAssetName = "FielderCurveTable";
    static constexpr int32_t kCount = 33;
};
}  // namespace Game
