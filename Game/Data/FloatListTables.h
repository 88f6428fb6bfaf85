#pragma once
// The float lists the match arithmetic reads by index, in their least form:
// a list of values, Get answering 0 for an index outside it. Their text
// tables and their registration come with the at-bat simulation (the
// contest tables) and the aim tuning's owner; until then the lists stay
// empty and every Get answers 0.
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

template<class T>
class FloatListTable : public Singleton<T>
{
public:
    ScriptingListOf<float>* m_Values;

    void Construct()
    {
        Singleton<T>::Construct();
        m_Values = TuningTableOps::NewValues();
    }
    int32_t get_Count() { return m_Values->m_Size; }
    static float Get(int32_t index) { return TuningTableOps::Get(Singleton<T>::get_Instance()->m_Values, index); }
};

class DecisionTuningTable : public FloatListTable<DecisionTuningTable>
{
};

class DifferenceCurveTable : public FloatListTable<DifferenceCurveTable>
{
};

class AimTuning : public FloatListTable<AimTuning>
{
};
}  // namespace Game
