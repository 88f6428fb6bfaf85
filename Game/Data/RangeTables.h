#pragma once
// Band containers: a figure graded into points by the first band, in the
// order the bands were added, that holds it; 0 when none does.
// IntRangeTable bands are closed (lower <= x <= upper); FloatRangeTable
// bands are half-open (lower <= x < upper).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
struct IntRangeBand
{
    int32_t m_Lower;
    int32_t m_Upper;
    int32_t m_Points;
};

struct FloatRangeBand
{
    float m_Lower;
    float m_Upper;
    int32_t m_Points;
};

class IntRangeTable : public ScriptingObject
{
public:
    ScriptingListOf<IntRangeBand>* m_Bands;

    void Construct();
    void Add(int32_t lower, int32_t upper, int32_t points);
    int32_t get_Count();
    void Clear();
    // The points of the first band with lower <= x <= upper; 0 when none.
    int32_t Find(int32_t x);
};

class FloatRangeTable : public ScriptingObject
{
public:
    ScriptingListOf<FloatRangeBand>* m_Bands;

    void Construct();
    void Add(float lower, float upper, int32_t points);
    int32_t get_Count();
    void Clear();
    // The points of the first band with lower <= x < upper; 0 when none
    // (a figure that is not a number falls in no band).
    int32_t Find(float x);
};
}  // namespace Game
